"""The clues: every lock's and board's solution drawn where the rules put its clue (the scene that
sets its clue flag) or, for those without a clue flag, in a detail view near it. Beside the
drawing goes a record of what each clue shows, which `wrenholt-cli --check-content` holds against
the rule tables."""
from . import boards
from .containers import GRID_COLORS, glyph
from .shapes import circle, layer, line, rect, text

CLUE_SPOT = (1090, 470)  # free in most of the scenes that show a clue
# (lock or board, x, y, root frame); frame None: the scene that sets its clue flag.
PLACES = [
    ("drw1", 900, 300, None), ("puz1", 900, 300, None), ("drw5", 900, 510, None), ("puz3", 470, 200, None),
    ("drw7", *CLUE_SPOT, None), ("puz5", *CLUE_SPOT, None), ("drw16", *CLUE_SPOT, None),
    ("puz9", *CLUE_SPOT, None), ("puz10", *CLUE_SPOT, None),
    ("drw2", 640, 300, 30), ("drw4", 640, 300, 36), ("drw6", 640, 300, 44), ("drw8", 640, 300, 50),
    ("drw13", 640, 300, 56), ("drw14", 640, 300, 58), ("drw17", 480, 300, 69), ("puz8", 800, 300, 69),
    ("bwa1", 640, 300, 42), ("puz2", 640, 300, 37), ("puz4", 640, 300, 46), ("puz6", 640, 300, 62),
    ("puz7", 640, 300, 66),
]


def plaque(x, y, w, h, caption):
    return [rect(x - w / 2, y - h / 2, w, h, fill="#0b0c12cc", stroke="parchment", width=2, r=10),
            text(caption, x, y + h / 2 - 10, 13, "parchment", "center", alpha=0.8)]


def lock_clue(lock, x, y):
    signs = lock["solution"]
    per_row = 7
    rows = (len(signs) + per_row - 1) // per_row
    w = min(len(signs), per_row) * 30 + 30
    shapes = plaque(x, y, w, rows * 30 + 36, "scratched signs")
    for i, f in enumerate(signs):
        r, c = divmod(i, per_row)
        shapes.append(glyph(f, x - (min(len(signs), per_row) - 1) * 15 + c * 30, y - rows * 15 + 8 + r * 30, 0.8))
    return shapes, signs


def board_clue(board, x, y):
    faces = board["solved"]
    k = 0.42
    shapes = plaque(x, y, 170, 170, "a painted pattern")
    for i, (tx, ty) in enumerate(boards.tile_positions(board)):
        f = faces[i]
        shapes.append(rect(x + tx * k - 11, y - 10 + ty * k - 11, 22, 22, fill=boards.FACE_COLORS[f - 1],
                           stroke="bone", width=1, r=4))
        if f > 1:
            shapes.append(text(str(f - 1), x + tx * k, y - 10 + ty * k + 5, 12, "ink", "center", True))
    return shapes, faces


def figure_clue(rules, x, y):
    k = 0.45
    shapes = plaque(x, y, 200, 150, "a figure in one line")
    walk = rules.figure_walk()
    segments = rules.dot_board["segments"]
    drawn = []
    for a, b in zip(walk, walk[1:]):
        (x0, y0), (x1, y1) = boards.DOTS[a - 1], boards.DOTS[b - 1]
        shapes.append(line([x + x0 * k, y - 10 + y0 * k, x + x1 * k, y - 10 + y1 * k], "gold", 3))
        drawn.append(next(i for i, s in enumerate(segments, 1) if sorted(s) == sorted([a, b])))
    for dx, dy in boards.DOTS[:rules.dot_board["dots"]]:
        shapes.append(circle(x + dx * k, y - 10 + dy * k, 4, fill="bone"))
    return shapes, drawn


def grid_clue(grid, x, y):
    shapes = plaque(x, y, 150, 160, "rows of colour")
    for i, colour in enumerate(grid["solution"]):
        shapes.append(rect(x - 44 + (i % 4) * 22, y - 58 + (i // 4) * 22, 20, 20, fill=GRID_COLORS[colour - 1], r=3))
    return shapes, grid["solution"]


def order_clue(board, x, y):
    """Over the place of each button, its turn in the order."""
    numerals = ["I", "II", "III", "IV", "V", "VI"]
    order = board["order"]
    shapes = plaque(x, y, 230, 90, "left to right")
    for i in range(len(order)):
        shapes.append(circle(x - 75 + i * 50, y - 12, 16, fill="gold", stroke="paper", width=2))
        shapes.append(text(numerals[order.index(i + 1)], x - 75 + i * 50, y - 6, 14, "ink", "center", True))
    return shapes, order


def clue(rules, what, x, y):
    if what.startswith("drw"):
        return lock_clue(rules.locks[what], x, y)
    if what == rules.grid["instance"]:
        return grid_clue(rules.grid, x, y)
    if what == rules.dot_board["instance"]:
        return figure_clue(rules, x, y)
    if what == rules.button_board["instance"]:
        return order_clue(rules.button_board, x, y)
    return board_clue(rules.tile_boards[what], x, y)


def gate_of(rules, what):
    if what in rules.locks:
        return rules.locks[what]["gate"]
    if what == rules.grid["instance"]:
        return None
    return rules.board(int(what[3:])).get("clue")


def add(rules):
    """The clue layers of the root, and the record of what each shows."""
    by_frame, record = {}, []
    for what, x, y, frame in PLACES:
        frame = frame or rules.clue_frame[gate_of(rules, what)]
        shapes, shows = clue(rules, what, x, y)
        by_frame.setdefault(frame, []).extend(shapes)
        record.append({"frame": frame, "for": what, "shows": shows})
    return [layer(shapes, frames=[f, f]) for f, shapes in by_frame.items()], record
