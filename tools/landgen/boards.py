"""The puzzle boards: the tile-swap boards, the dot-path board and the button-order board."""
import math

from . import world
from .containers import content_placement
from .shapes import circle, layer, line, place, rect, rgrad, text, vgrad

FACE_COLORS = ["#3a3f55", "#e05a4f", "#e8b84a", "#4aa3d8", "#7dc25a", "#9a5ad6", "#d65ab5", "#53c7c7"]
# Where the dots of the dot board stand, dot 1 first.
DOTS = [(-90, -100), (0, -100), (90, -100), (-135, -40), (-45, -40), (45, -40), (135, -40),
        (-90, 20), (0, 20), (90, 20), (-90, 90), (0, 90), (90, 90), (160, 90)]


def faces(board):
    return max(board["initial"] + board["solved"])


def tile_positions(board):
    t = board["tiles"]
    kind = board["neighbourKind"]
    if kind == "wheel":  # six round one in the middle
        return [(80 * math.cos(-math.pi / 2 + i * math.pi / 3), 80 * math.sin(-math.pi / 2 + i * math.pi / 3))
                for i in range(6)] + [(0, 0)]
    if kind == "3x3 grid":
        return [(-60 + (i % 3) * 60, -60 + (i // 3) * 60) for i in range(9)]
    if kind == "row with jumps":
        return [(-120 + i * 60, 0) for i in range(t)]
    cols = 4 if t > 9 else t if t <= 4 else 4
    rows = (t + cols - 1) // cols
    return [(-(cols - 1) * 30 + (i % cols) * 60, -(rows - 1) * 30 + (i // cols) * 60) for i in range(t)]


def frame_art(w, h):
    return [layer([rect(-w / 2, -h / 2, w, h, fill=vgrad(-h / 2, h / 2, "#2c3350", "#14161f"), stroke="gold", width=3,
                        r=14)], frames=[1, 1]),
            layer([rect(-w / 2, -h / 2, w, h, fill="#1d2233", stroke="gold", width=3, r=14),
                   circle(0, 0, 60, fill=rgrad(0, 0, 60, "#ffe9a8", "#1d223300"))], frames=[2, 2])]


def content_of(instance):
    return world.BOARD_CONTENT[int(instance[3:])]


def add_tile_boards(symbols, rules):
    for f in sorted({faces(b) for b in rules.tile_boards.values()}):
        symbols.add(f"Face{f}", frames=f,
                    art=[layer([rect(-24, -24, 48, 48, fill=FACE_COLORS[i], stroke="bone", width=2, r=8)]
                               + ([] if i == 0 else [text(str(i), 0, 7, 18, "ink", "center", True)]),
                               frames=[i + 1, i + 1]) for i in range(f)])
    for name, board in rules.tile_boards.items():
        symbols.add(f"Board_{name}", frames=2, cls="TileSwapBoard", art=frame_art(280, 280),
                    children=[place(f"Face{faces(board)}", f"b{i + 1}", x, y, frames=[1, 1])
                              for i, (x, y) in enumerate(tile_positions(board))]
                    + [content_placement(content_of(name), frames=[2, 2])])


def add_dot_board(symbols, rules):
    board = rules.dot_board
    symbols.add("Dot", frames=2, art=[layer([circle(0, 0, 13, fill="slate", stroke="bone", width=2)], frames=[1, 1]),
                                      layer([circle(0, 0, 15, fill="gold", stroke="paper", width=2)], frames=[2, 2])])
    for i, (a, b) in enumerate(board["segments"], 1):
        (x0, y0), (x1, y1) = DOTS[a - 1], DOTS[b - 1]
        symbols.add(f"Segment{i}", art=[layer([line([x0, y0, x1, y1], "gold", 6)])])
    symbols.add(f"Board_{board['instance']}", frames=2, cls="DotPathBoard", art=frame_art(380, 260),
                children=[place(f"Segment{i}", f"h{i}", frames=[1, 1]) for i in range(1, len(board["segments"]) + 1)]
                + [place("Dot", f"b{i + 1}", x, y, frames=[1, 1]) for i, (x, y) in enumerate(DOTS[:board["dots"]])]
                + [content_placement(content_of(board["instance"]), frames=[2, 2])])


def add_button_board(symbols, rules):
    board = rules.button_board
    buttons = len(board["order"])
    symbols.add("SequenceButton", frames=2,
                art=[layer([circle(0, 0, 26, fill="dusk", stroke="bone", width=3)], frames=[1, 1]),
                     layer([circle(0, 0, 26, fill="gold", stroke="paper", width=3)], frames=[2, 2])])
    symbols.add(f"Board_{board['instance']}", frames=2, cls="ButtonSequenceBoard", art=frame_art(300, 200),
                children=[place("SequenceButton", f"w{i}", -105 + (i - 1) * 70, 0, frames=[1, 1])
                          for i in range(1, buttons + 1)]
                + [content_placement(content_of(board["instance"]), frames=[2, 2])])


def add(symbols, rules):
    add_tile_boards(symbols, rules)
    add_dot_board(symbols, rules)
    add_button_board(symbols, rules)
