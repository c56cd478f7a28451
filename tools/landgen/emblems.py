"""The signs of the gates: a lock or board that waits for something carries, on a dark lamp beside
its dials or tiles, the sign of what it waits for; the clue or socket it waits for carries the same
sign. A clue scene's sign is a thing of that scene; a socket's is the item it takes."""
from .shapes import circle, cog, layer, line, place, poly, rect, star

# The label of a clue scene -> the thing of that scene its sign shows.
SCENE_SIGNS = {"s5": "cup", "s6": "leaf", "s9": "frame", "s10": "book", "s11": "bucket", "s16": "bell", "s20": "note",
               "s22": "star", "s25": "door"}
ITEM_SIGNS = {14: "key", 15: "lantern", 16: "gear", 17: "crystal"}


def gate_sign(rules, gate):
    """The sign of a gate flag: a clue scene's thing, or the item its socket takes."""
    if gate in rules.clue_frame:
        return SCENE_SIGNS[rules.frames.label_of(rules.clue_frame[gate])]
    socket = next(s for s in rules.sockets.values() if s["flag"] == gate)
    return ITEM_SIGNS[socket["item"]]


def sign(kind, x=0, y=0, k=1.0, colour="gold"):
    """A sign about 40 px across at k = 1, centred on x, y."""
    def pts(p):
        return [x + v * k if i % 2 == 0 else y + v * k for i, v in enumerate(p)]

    if kind == "cup":
        return [poly(pts([-16, -10, 16, -10, 12, 12, -12, 12]), fill=colour),
                circle(x + 18 * k, y - 1 * k, 6 * k, stroke=colour, width=3 * k), line(pts([-20, 16, 20, 16]), colour, 3 * k)]
    if kind == "leaf":
        return [poly(pts([0, -20, 14, -6, 10, 10, 0, 20, -10, 10, -14, -6]), fill=colour),
                line(pts([0, -14, 0, 22]), "ink", 2 * k)]
    if kind == "frame":
        return [rect(x - 18 * k, y - 14 * k, 36 * k, 28 * k, stroke=colour, width=5 * k),
                poly(pts([-10, 8, -2, -4, 4, 4, 8, 0, 12, 8]), fill=colour)]
    if kind == "book":
        return [poly(pts([-20, -14, -2, -10, -2, 16, -20, 12]), fill=colour),
                poly(pts([20, -14, 2, -10, 2, 16, 20, 12]), fill=colour)]
    if kind == "bucket":
        return [poly(pts([-14, -6, 14, -6, 10, 16, -10, 16]), fill=colour),
                line(pts([-14, -6, -10, -18, 10, -18, 14, -6]), colour, 3 * k)]
    if kind == "bell":
        return [poly(pts([0, -18, 8, -12, 10, 4, 16, 12, -16, 12, -10, 4, -8, -12]), fill=colour),
                circle(x, y + 16 * k, 4 * k, fill=colour)]
    if kind == "note":
        return [circle(x - 8 * k, y + 12 * k, 7 * k, fill=colour), rect(x - 2 * k, y - 18 * k, 4 * k, 30 * k, fill=colour),
                poly(pts([2, -18, 14, -10, 14, -4, 2, -10]), fill=colour)]
    if kind == "star":
        return [poly(star(x, y, 20 * k, 8 * k), fill=colour)]
    if kind == "door":
        return [poly(pts([-12, 18, -12, -8, 0, -18, 12, -8, 12, 18]), fill=colour), circle(x + 6 * k, y + 4 * k, 2.5 * k, fill="ink")]
    if kind == "key":
        return [circle(x - 10 * k, y, 7 * k, stroke=colour, width=4 * k), line(pts([-3, 0, 18, 0, 18, 7]), colour, 4 * k)]
    if kind == "lantern":
        return [rect(x - 9 * k, y - 12 * k, 18 * k, 26 * k, fill=colour), line(pts([-6, -16, 0, -20, 6, -16]), colour, 3 * k)]
    if kind == "gear":
        return [poly(cog(x, y, 19 * k), fill=colour), circle(x, y, 5 * k, fill="ink")]
    # crystal
    return [poly(pts([0, -20, 10, -6, 6, 18, -6, 18, -10, -6]), fill=colour), line(pts([0, -20, 0, 18]), "ink", 1.5 * k)]


def lamp(kind, x, y, k=1.0):
    """The dark lamp of a gate, its sign dim in it: what the lock or board waits for."""
    return [circle(x, y, 28 * k, fill="#0b0c12", stroke="gold", width=3 * k),
            circle(x, y, 22 * k, fill="#1d2233")] + sign(kind, x, y, 0.8 * k, "#8d97b5")


def lit_lamp(kind, x, y, k=1.0):
    """The same lamp once its gate is open: lit, its sign dark on the light."""
    return [circle(x, y, 28 * k, fill="gold", stroke="paper", width=3 * k),
            circle(x, y, 22 * k, fill="#fff6c8")] + sign(kind, x, y, 0.8 * k, "#7a5a1e")


def gate_lamp(symbols, rules, gate, x, y, k=1.0):
    """The lamp of a gate as a clip of its own, dark on frame 1 and lit on frame 2, which the game
    lights once the gate is open."""
    kind = gate_sign(rules, gate)
    name = f"GateLamp_{kind}"
    if name not in symbols.table:
        symbols.add(name, frames=2, cls="GateLamp",
                    art=[layer(lamp(kind, 0, 0), frames=[1, 1]), layer(lit_lamp(kind, 0, 0), frames=[2, 2])])
    return place(name, "lamp", x, y, frames=[1, 1], scale=round(k, 3))
