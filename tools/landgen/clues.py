"""The clues: every lock's and board's solution drawn where the rules put its clue (the scene that
sets its clue flag) or, for those without a clue flag, in a detail view near it. Beside the
drawing goes a record of what each clue shows, which `wrenholt-cli --check-content` holds against
the rule tables."""
from . import boards, emblems, views
from .containers import GRID_COLORS, glyph, grid_mark
from .shapes import circle, layer, line, rect, text

CLUE_SPOT = (1090, 470)  # free in most of the scenes that show a clue
# (lock or board, x, y, view label); None: the scene that sets its clue flag.
PLACES = [
    ("drw1", 900, 300, None), ("puz1", 900, 300, None), ("drw5", 960, 515, None), ("puz3", 640, 480, None),
    ("drw7", 1090, 505, None), ("puz5", *CLUE_SPOT, None), ("drw16", *CLUE_SPOT, None),
    ("puz9", *CLUE_SPOT, None), ("puz10", 1080, 490, None),
    ("drw2", 640, 300, "s26"), ("drw4", 640, 300, "s32"), ("drw6", 640, 300, "s40"), ("drw8", 640, 300, "s46"),
    ("drw13", 640, 300, "s52"), ("drw14", 640, 300, "s54"), ("drw17", 480, 300, "s65"), ("puz8", 800, 300, "s65"),
    ("bwa1", 640, 300, "s38"), ("puz2", 640, 300, "s33"), ("puz4", 640, 300, "s42"), ("puz6", 640, 300, "s58"),
    ("puz7", 640, 300, "s62"),
]


CAPTION = 23  # 12 CSS px on a phone
CHAR_W = 0.56 * CAPTION


def plaque(x, y, w, h, caption=()):
    """A dark plaque for a clue; under it, in the scenes that set a clue flag, the words that say
    what it is for. Returns its shapes and the centre the drawing goes round."""
    w = max(w, max((len(t) for t in caption), default=0) * CHAR_W + 40)
    h += len(caption) * 28
    x = min(max(x, w / 2 + 8), 1280 - w / 2 - 8)
    y = min(y, 592 - h / 2)
    shapes = [rect(x - w / 2, y - h / 2, w, h, fill="#0b0c12cc", stroke="parchment", width=2, r=10)]
    for i, t in enumerate(caption):
        shapes.append(text(t, x, y + h / 2 - 12 - (len(caption) - 1 - i) * 28, CAPTION, "parchment", "center"))
    return shapes, x, y - len(caption) * 14


def lock_clue(lock, x, y, caption):
    signs = lock["solution"]
    per_row = 7
    rows = (len(signs) + per_row - 1) // per_row
    cols = min(len(signs), per_row)
    shapes, x, y = plaque(x, y, cols * 40 + 40, rows * 40 + 30, caption)
    for i, f in enumerate(signs):
        r, c = divmod(i, per_row)
        shapes.append(glyph(f, x - (cols - 1) * 20 + c * 40, y - (rows - 1) * 20 + r * 40, 1.3))
    return shapes, signs


def board_clue(board, x, y, caption):
    faces = board["solved"]
    k = 0.62
    pos = boards.tile_positions(board)
    span_x = max(abs(p[0]) for p in pos) * 2 * k + 44
    span_y = max(abs(p[1]) for p in pos) * 2 * k + 44
    shapes, x, y = plaque(x, y, span_x + 30, span_y + 30, caption)
    for i, (tx, ty) in enumerate(pos):
        f = faces[i]
        shapes.append(rect(x + tx * k - 17, y + ty * k - 17, 34, 34, fill=boards.FACE_COLORS[f - 1],
                           stroke="bone", width=1.5, r=5))
        if f > 1:
            shapes += boards.pips(f - 1, x + tx * k, y + ty * k, 0.62)
    return shapes, faces


def figure_clue(rules, x, y, caption):
    k = 0.6
    shapes, x, y = plaque(x, y, 230, 170, caption)
    walk = rules.figure_walk()
    segments = rules.dot_board["segments"]
    drawn = []
    for a, b in zip(walk, walk[1:]):
        (x0, y0), (x1, y1) = boards.DOTS[a - 1], boards.DOTS[b - 1]
        shapes.append(line([x + x0 * k, y + 5 + y0 * k, x + x1 * k, y + 5 + y1 * k], "gold", 4))
        drawn.append(next(i for i, s in enumerate(segments, 1) if sorted(s) == sorted([a, b])))
    for dx, dy in boards.DOTS[:rules.dot_board["dots"]]:
        shapes.append(circle(x + dx * k, y + 5 + dy * k, 5, fill="bone"))
    return shapes, drawn


def grid_clue(grid, x, y, caption):
    shapes, x, y = plaque(x, y, 170, 170, caption)
    for i, colour in enumerate(grid["solution"]):
        cx, cy = x - 51 + (i % 4) * 34, y - 51 + (i // 4) * 34
        shapes.append(rect(cx - 15, cy - 15, 30, 30, fill=GRID_COLORS[colour - 1], r=4))
        shapes.append(grid_mark(colour, cx, cy, 0.6))
    return shapes, grid["solution"]


def order_clue(board, x, y, caption):
    """Over the place of each button, its turn in the order."""
    numerals = ["I", "II", "III", "IV", "V", "VI"]
    order = board["order"]
    n = len(order)
    shapes, x, y = plaque(x, y, n * 60 + 30, 70, caption)
    for i in range(n):
        cx = x - (n - 1) * 30 + i * 60
        shapes.append(circle(cx, y, 24, fill="gold", stroke="paper", width=2))
        shapes.append(text(numerals[order.index(i + 1)], cx, y + 8, 23, "ink", "center", True))
    return shapes, order


def clue(rules, what, x, y, caption=()):
    if what.startswith("drw"):
        return lock_clue(rules.locks[what], x, y, caption)
    if what == rules.grid["instance"]:
        return grid_clue(rules.grid, x, y, caption)
    if what == rules.dot_board["instance"]:
        return figure_clue(rules, x, y, caption)
    if what == rules.button_board["instance"]:
        return order_clue(rules.button_board, x, y, caption)
    return board_clue(rules.tile_boards[what], x, y, caption)


def where(rules, what):
    """The title of the scene a lock or board stands in."""
    return rules.frames.title(views.where_shown(what))


def gate_words(rules, what):
    """In the scene that sets a clue flag: which lock or board it is for, and that it waits for it."""
    kind = "lock" if what.startswith("drw") else "board"
    title = where(rules, what)
    return [f"{title[4:] if title.startswith('The ') else title}'s {kind}", "wakes once this is seen"]


def gate_of(rules, what):
    if what in rules.locks:
        return rules.locks[what]["gate"]
    if what == rules.grid["instance"]:
        return None
    return rules.board(int(what[3:])).get("clue")


def drawn(rules):
    """(root frame, lock or board, its shapes, what it shows) for every clue, in the order of PLACES."""
    out = []
    for what, x, y, label in PLACES:
        gated = label is None
        frame = rules.frames.frame_of(label) if label else rules.clue_frame[gate_of(rules, what)]
        shapes, shows = clue(rules, what, x, y, gate_words(rules, what) if gated else ())
        if gated:  # the sign of this scene, the same the waiting lock or board shows on its dark lamp
            box = shapes[0]["rect"]
            sign = emblems.SCENE_SIGNS[rules.frames.label_of(frame)]
            shapes += [circle(box[0] + 4, box[1] + 4, 22, fill="#0b0c12", stroke="gold", width=2.5)]
            shapes += emblems.sign(sign, box[0] + 4, box[1] + 4, 0.75, "gold")
        out.append((frame, what, shapes, shows))
    return out


def add(rules):
    """The clue layers of the root, and the record of what each shows."""
    by_frame, record = {}, []
    for frame, what, shapes, shows in drawn(rules):
        by_frame.setdefault(frame, []).extend(shapes)
        record.append({"frame": frame, "for": what, "shows": shows})
    return [layer(shapes, frames=[f, f]) for f, shapes in by_frame.items()], record
