"""The clues: every lock's and board's solution drawn where the rules put its clue (the scene that
sets its clue flag) or, for those without a clue flag, in a detail view near it. Beside the
drawing goes a record of what each clue shows, which `wrenholt-cli --check-content` holds against
the rule tables."""
from . import boards, emblems, views
from .containers import GRID_COLORS, glyph, grid_mark
from .shapes import circle, layer, line, rect, text

CLUE_SPOT = (1090, 470)  # free in most of the scenes that show a clue
KEY_SPOTS = {"puz2": (1040, 530), "puz8": (230, 150)}  # free in the scene of each board whose clue needs a key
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


def marks(n, x, y):
    """n gold marks in a slot, laid as on a die so a glance counts them."""
    return [rect(x - 17, y - 17, 34, 34, stroke="bone", width=1.5, r=6)], boards.pips(n, x, y, 1.0, "gold")


def count_clue(lock, x, y, caption):
    """In the place of each dial, marks as many as the number of its symbol: the player counts
    them and steps the dial to that symbol. Records the marks it draws."""
    signs = lock["solution"]
    per_row = 7
    rows = (len(signs) + per_row - 1) // per_row
    cols = min(len(signs), per_row)
    shapes, x, y = plaque(x, y, cols * 44 + 36, rows * 44 + 26, caption)
    counted = []
    for i, f in enumerate(signs):
        r, c = divmod(i, per_row)
        slot, drawn = marks(f, x - (cols - 1) * 22 + c * 44, y - (rows - 1) * 22 + r * 44)
        shapes += slot + drawn
        counted.append(len(drawn))
    return shapes, counted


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


def face_tile(f, x, y, k=1.0):
    shapes = [rect(x - 17 * k, y - 17 * k, 34 * k, 34 * k, fill=boards.FACE_COLORS[f - 1], stroke="bone",
                   width=1.5, r=5 * k)]
    return shapes + (boards.pips(f - 1, x, y, 0.62 * k) if f > 1 else [])


def sign_tile(g, x, y):
    return [rect(x - 17, y - 17, 34, 34, fill="bone", stroke="parchment", width=1.5, r=5), grid_mark(g, x, y, 0.9)]


def key_of(board):
    """Which face each sign stands for: every face of the board once, each by another sign than
    its own number, so the key must be read."""
    faces = sorted(set(board["solved"]))
    return {i: faces[i % len(faces)] for i in range(1, len(faces) + 1)}


def key_clue(board, x, y, caption):
    """The board's finished layout in signs, not faces: the key in the board's own scene says
    which face each sign stands for. Records the signs and the key it draws."""
    key = key_of(board)
    sign_for = {face: sign for sign, face in key.items()}
    k = 0.62
    pos = boards.tile_positions(board)
    span_x = max(abs(p[0]) for p in pos) * 2 * k + 44
    span_y = max(abs(p[1]) for p in pos) * 2 * k + 44
    shapes, x, y = plaque(x, y, span_x + 30, span_y + 30, caption)
    shown = []
    for i, (tx, ty) in enumerate(pos):
        shown.append(sign_for[board["solved"][i]])
        shapes += sign_tile(shown[-1], x + tx * k, y + ty * k)
    return shapes, shown, key


def key_card(key, x, y):
    """The key: each sign beside the face it stands for."""
    n = len(key)
    shapes, x, y = plaque(x, y, n * 118 + 10, 60, ["Each sign stands for a tile"])
    for i, (sign, face) in enumerate(sorted(key.items())):
        cx = x - (n - 1) * 59 + i * 118
        shapes += sign_tile(sign, cx - 30, y)
        shapes.append(text("=", cx, y + 8, 23, "parchment", "center", True))
        shapes += face_tile(face, cx + 30, y)
    return shapes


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


def turns_clue(board, x, y, caption):
    """Over the place of each button, marks as many as its turn in the order. Records the marks
    it draws, button by button from the left."""
    order = board["order"]
    n = len(order)
    shapes, x, y = plaque(x, y, n * 60 + 30, 116, caption)
    counted = []
    for i in range(n):
        cx = x - (n - 1) * 30 + i * 60
        slot, drawn = marks(order.index(i + 1) + 1, cx, y - 24)
        shapes += slot + drawn + [circle(cx, y + 30, 20, fill="gold", stroke="paper", width=2)]
        counted.append(len(drawn))
    return shapes, counted


def clue(rules, what, x, y, caption=()):
    """The drawing of the clue, what it shows, and the step of thought it asks with that step's
    other inputs (none for a clue that shows its answer plainly)."""
    step = rules.doc.get("clueSteps", {}).get(what, "")
    if step == "count":
        return (*count_clue(rules.locks[what], x, y, caption), {"step": step})
    if step == "turns":
        return (*turns_clue(rules.button_board, x, y, caption), {"step": step})
    if step == "key":
        shapes, shown, key = key_clue(rules.tile_boards[what], x, y, caption)
        return shapes, shown, {"step": step, "key": {str(k): v for k, v in key.items()},
                               "keyFrame": rules.frames.frame_of(views.where_shown(what))}
    if step:
        raise SystemExit(f"make_land: the rules ask the clue for {what} a step no drawing knows: {step}")
    return (*plain_clue(rules, what, x, y, caption), {})


def plain_clue(rules, what, x, y, caption):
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
    """(root frame, lock or board, its shapes, what it shows, the step it asks) for every clue, in
    the order of PLACES."""
    out = []
    for what, x, y, label in PLACES:
        gated = label is None
        frame = rules.frames.frame_of(label) if label else rules.clue_frame[gate_of(rules, what)]
        shapes, shows, asks = clue(rules, what, x, y, gate_words(rules, what) if gated else ())
        if gated:  # the sign of this scene, the same the waiting lock or board shows on its dark lamp
            box = shapes[0]["rect"]
            sign = emblems.SCENE_SIGNS[rules.frames.label_of(frame)]
            shapes += [circle(box[0] + 4, box[1] + 4, 22, fill="#0b0c12", stroke="gold", width=2.5)]
            shapes += emblems.sign(sign, box[0] + 4, box[1] + 4, 0.75, "gold")
        out.append((frame, what, shapes, shows, asks))
    return out


def add(rules):
    """The clue layers of the root, and the record of what each shows."""
    by_frame, record = {}, []
    for frame, what, shapes, shows, asks in drawn(rules):
        if "keyFrame" in asks:  # beside the board in its own scene
            by_frame.setdefault(asks["keyFrame"], []).extend(
                key_card({int(k): v for k, v in asks["key"].items()}, *KEY_SPOTS[what]))
        by_frame.setdefault(frame, []).extend(shapes)
        record.append({"frame": frame, "for": what, **asks, "shows": shows})
    return [layer(shapes, frames=[f, f]) for f, shapes in by_frame.items()], record
