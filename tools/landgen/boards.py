"""The puzzle boards: the tile-swap boards, the dot-path board and the button-order board."""
import math

from . import emblems, items, world
from .containers import content_placement, symbol_of
from .shapes import TAP_H, TAP_W, circle, hit, layer, line, place, rect, rgrad, text, vgrad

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


def pips(n, x=0, y=0, k=1.0, colour="ink"):
    """A face's number as dots, as on a die: the tile is told by its count, not its colour alone."""
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
             7: [(-1, -1), (1, -1), (-1, 0), (0, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    return [circle(x + dx * 11 * k, y + dy * 11 * k, 4.5 * k, fill=colour) for dx, dy in spots]


BOXES = {}  # board -> the box its frame takes, x0 y0 x1 y1 in its own space
WORDS = {}  # board -> how its tiles move, written under it in its close-up
MOVE_WORDS = {"all": "a tile jumps to any empty cell", "wheel": "round the ring, or through the hub",
              "row with jumps": "a slide, or a hop over one", "3x3 grid": "a slide to the cell beside"}
TILE_HIT = 56  # at the close-up's scale of 1.5, a finger's size


def layout_box(points, margin):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def grooves(board, pos):
    """The ways a tile may travel, drawn under the tiles: one tray where any tile goes anywhere,
    else a groove for every pair of neighbours, arched where it passes over another tile."""
    if board["neighbourKind"] == "all":
        x0, y0, x1, y1 = layout_box(pos, 30)
        return [rect(x0, y0, x1 - x0, y1 - y0, fill="#0b0c12", stroke="#8d97b5", width=2, r=14, alpha=0.8)]
    out = []
    for a, near in enumerate(board["neighbours"], 1):
        for b in near:
            if b < a:
                continue
            (xa, ya), (xb, yb) = pos[a - 1], pos[b - 1]
            between = [p for i, p in enumerate(pos) if i not in (a - 1, b - 1)
                       and abs((xb - xa) * (p[1] - ya) - (yb - ya) * (p[0] - xa)) < 1
                       and min(xa, xb) - 1 <= p[0] <= max(xa, xb) + 1 and min(ya, yb) - 1 <= p[1] <= max(ya, yb) + 1]
            if between:  # a hop: an arch over the tile between
                mx, my = (xa + xb) / 2, (ya + yb) / 2 - 44
                pts = []
                for t in range(9):
                    u = t / 8
                    pts += [(1 - u) ** 2 * xa + 2 * u * (1 - u) * mx + u * u * xb,
                            (1 - u) ** 2 * (ya - 24) + 2 * u * (1 - u) * (my - 10) + u * u * (yb - 24)]
                out.append(line(pts, "#8d97b5", 4))
            else:
                out += [line([xa, ya, xb, yb], "#0b0c12", 16), line([xa, ya, xb, yb], "#46506e", 8)]
    return out


# Each board's tray in a material of its scene, mid to dark so its tiles stand out: top, foot, rim
# and the corner it is cut with.
TRAYS = {"puz1": ("#3e2440", "#1d1420", "#c08f2e", 14), "puz2": ("#1f3550", "#12283a", "#b9e3f0", 4),
         "puz3": ("#3b3f4d", "#14161f", "#e8b84a", 2), "puz4": ("#5e2420", "#2a100e", "#e8b84a", 24),
         "puz5": ("#3e2a1e", "#1a120c", "#a0744a", 40), "puz6": ("#5e2420", "#14161f", "#cfc6b0", 10),
         "puz7": ("#1d2233", "#0b0c12", "#c08f2e", 60), "puz8": ("#3e2a1e", "#23262e", "#6a7080", 6),
         "puz9": ("#1d2233", "#0b0c12", "#8d97b5", 20), "puz10": ("#5a3a30", "#2c1c16", "#e2d3ad", 8)}


def frame_art(w, h, cy=0, under=(), tray=("#2c3350", "#14161f", "gold", 14)):
    top, bottom = cy - h / 2, cy + h / 2
    c0, c1, rim, r = tray
    r = min(r, w / 2, h / 2)
    closed = [rect(-w / 2, top, w, h, fill=vgrad(top, bottom, c0, c1), stroke=rim, width=3, r=r),
              line([-w / 2 + r, top + 3, w / 2 - r, top + 3], "paper", 1.5, 0.4)] + list(under)
    return [layer(closed, frames=[1, 1]),
            layer([rect(-w / 2, top, w, h, fill=c1, stroke=rim, width=3, r=r),
                   circle(0, cy, 60, fill=rgrad(0, cy, 60, "#ffe9a8", "#1d223300"))], frames=[2, 2])]


LAMP_BAND = 52  # on a gated board, the dark lamp of the clue it waits for


WORDS_SIZE = 24
CLOSEUP_SCALES = {"puz9": 1.3}  # the dot board is tall; its dots stay a finger's size at this scale
BOARD_CLOSEUP_SCALE = 1.5


def words_width(words):
    """About what the renderers' sans font takes for the words at their size."""
    return len(words) * WORDS_SIZE * 0.6


def board_frame(symbols, rules, board, pos, margin, under=()):
    """A frame fitted round the tiles, as wide as the words its close-up writes under it, with,
    when the board waits for a clue, the lamp of that clue at its head. Returns its art, its box
    and the lamp (a list of none or one child)."""
    x0, y0, x1, y1 = layout_box(pos, margin)
    inst = board["instance"]
    half = (words_width(WORDS[inst]) / 2 + 16) / CLOSEUP_SCALES.get(inst, BOARD_CLOSEUP_SCALE)
    x0, x1 = min(x0, -x1, -half), max(x1, -x0, half)
    lamp = []
    if board.get("clue"):  # at the head of a wide board, beside a tall one
        if y1 - y0 >= x1 - x0:
            x0, x1 = x0 - LAMP_BAND, x1 + LAMP_BAND
        else:
            y0 -= LAMP_BAND
        lamp = [emblems.gate_lamp(symbols, rules, board["clue"], x1 - 34, y0 + 32, 0.8)]
    return frame_art(x1 - x0, y1 - y0, (y0 + y1) / 2, under, TRAYS[inst]), (x0, y0, x1, y1), lamp


def content_of(instance):
    return world.HOLDS[instance]


def content(instance):
    return content_placement(content_of(instance), frames=[2, 2])


def add_tile_boards(symbols, rules):
    for f in sorted({faces(b) for b in rules.tile_boards.values()}):
        symbols.add(f"Face{f}", frames=f,
                    art=[layer([rect(-24, -24, 48, 48, fill=FACE_COLORS[i], stroke="bone", width=2, r=8), hit(TILE_HIT, TILE_HIT)]
                               + ([] if i == 0 else pips(i)), frames=[i + 1, i + 1]) for i in range(f)])
    for name, board in rules.tile_boards.items():
        pos = tile_positions(board)
        tiles = [place(f"Face{faces(board)}", f"b{i + 1}", x, y, frames=[1, 1]) for i, (x, y) in enumerate(pos)]
        margin = 44 if board["neighbourKind"] == "all" else 50
        WORDS[name] = MOVE_WORDS[board["neighbourKind"]]
        art, box, lamp = board_frame(symbols, rules, board, pos, margin, grooves(board, pos))
        BOXES[name] = box
        symbols.add(symbol_of(name), frames=2, cls="TileSwapBoard", art=art, children=tiles + lamp + [content(name)])


def add_dot_board(symbols, rules):
    board = rules.dot_board
    symbols.add("Dot", frames=2, art=[layer([circle(0, 0, 13, fill="slate", stroke="bone", width=2)], frames=[1, 1]),
                                      layer([circle(0, 0, 15, fill="gold", stroke="paper", width=2)], frames=[2, 2]),
                                      layer([hit(52, 64)])])
    for i, (a, b) in enumerate(board["segments"], 1):
        (x0, y0), (x1, y1) = DOTS[a - 1], DOTS[b - 1]
        symbols.add(f"Segment{i}", art=[layer([line([x0, y0, x1, y1], "gold", 6)])])
    dots = DOTS[:board["dots"]]
    paths = [line([*DOTS[a - 1], *DOTS[b - 1]], "#46506e", 4) for a, b in board["segments"]]
    name = board["instance"]
    WORDS[name] = "draw one line along the grooves"
    art, box, lamp = board_frame(symbols, rules, board, dots, 40, paths)
    BOXES[name] = box
    symbols.add(symbol_of(name), frames=2, cls="DotPathBoard", art=art,
                children=[place(f"Segment{i}", f"h{i}", frames=[1, 1]) for i in range(1, len(board["segments"]) + 1)]
                + [place("Dot", f"b{i + 1}", x, y, frames=[1, 1]) for i, (x, y) in enumerate(dots)] + lamp
                + [content(name)])


def add_button_board(symbols, rules):
    board = rules.button_board
    buttons = len(board["order"])
    symbols.add("SequenceButton", frames=2,
                art=[layer([circle(0, 0, 26, fill="dusk", stroke="bone", width=3)], frames=[1, 1]),
                     layer([circle(0, 0, 26, fill="gold", stroke="paper", width=3)], frames=[2, 2]),
                     layer([hit(60, 60)])])
    pos = [(-105 + (i - 1) * 70, 0) for i in range(1, buttons + 1)]
    name = board["instance"]
    WORDS[name] = "press them in their order"
    art, box, lamp = board_frame(symbols, rules, board, pos, 60)
    BOXES[name] = box
    symbols.add(symbol_of(name), frames=2, cls="ButtonSequenceBoard", art=art,
                children=[place("SequenceButton", f"w{i}", x, y, frames=[1, 1]) for i, (x, y) in enumerate(pos, 1)]
                + lamp + [content(name)])


def add(symbols, rules):
    symbols.add("LookCover", kind="button", art=[layer([hit(100, 100)])])
    add_tile_boards(symbols, rules)
    add_dot_board(symbols, rules)
    add_button_board(symbols, rules)
    add_words(symbols)


def cover(inst, closeup, x, y, scale, frame):
    """Over a board as it stands in its scene: one hotspot to its close-up, where it is worked at a
    finger's size. Its tiles there are too small for a finger."""
    x0, y0, x1, y1 = BOXES[inst]
    return place("LookCover", closeup, x + (x0 + x1) / 2 * scale, y + (y0 + y1) / 2 * scale, frames=[frame, frame],
                 scale=[round(max((x1 - x0) * scale, TAP_W) / 100, 3), round(max((y1 - y0) * scale, TAP_H) / 100, 3)],
                 enlarges=inst)



WORDS_BELOW = 34  # from a board's foot to the baseline of its words, clear of their ascent


def add_words(symbols):
    """How each board's tiles move, as a label its close-up lays under the board, large enough to
    read there, and clear of the prize a solved board shows."""
    for inst, words in WORDS.items():
        symbols.add(f"Words_{inst}", art=[layer([text(words, 0, 0, WORDS_SIZE, "parchment", "center")])])


def words_over(inst, x, y, scale, frame):
    if inst not in WORDS:
        return None
    foot = max(BOXES[inst][3], items.SMALL_THING_HIT[1] / 2)  # the frame's, or the prize's below it
    # The game hides it, by this name, once the board is solved.
    return place(f"Words_{inst}", f"{inst}_words", x, y + foot * scale + WORDS_BELOW, frames=[frame, frame])
