"""How each dial lock is built: its own body, material and dials, so that no two read as one slab
recoloured. A lock's body fills the box the rules' layout gives it (its dials keep their places and
their hit areas); its open frame shows the mechanism thrown: bolts drawn, a stone slid, a hasp
hanging loose."""
import math

from art.palette import MATERIALS

from .items import rounded
from .shapes import circle, ellipse, hit, line, poly, rect, rgrad, vgrad

INK, HOLLOW = "#14161f", "#0b0c12"
# Each lock and the look of its place: a carved lintel at the gate, a ship's brass in the cove ...
LOCK_LOOKS = {"drw1": "iron_box", "drw2": "lintel", "drw4": "cabinet", "drw5": "ship", "drw6": "plinth",
              "drw7": "winch", "drw8": "tablet", "drw13": "bronze", "drw14": "grille", "drw16": "vault",
              "drw17": "chest"}


def tones(name):
    return MATERIALS[name]


def _bevel(x0, y0, w, h, mat, r):
    s, b, l = tones(mat)
    return [rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, l, s), stroke=INK, width=3, r=r),
            rect(x0 + 8, y0 + 8, w - 16, h - 16, fill=b, r=max(0, r - 6)),
            line([x0 + r + 2, y0 + 3, x0 + w - r - 2, y0 + 3], "paper", 1.5, 0.4)]


def _rivets(points, mat):
    s, b, l = tones(mat)
    return [c for x, y in points for c in (circle(x, y, 5, fill=l, stroke=s, width=1.5),)]


# ---------------------------------------------------------------- bodies: closed, open
def iron_box(w, h):
    x0, y0 = -w / 2, -h / 2
    s, b, l = tones("iron")
    closed = _bevel(x0, y0, w, h, "iron", 6)
    for y in (y0 + 4, y0 + h - 14):  # the straps round it
        closed += [rect(x0 - 8, y, w + 16, 10, fill=tones("iron")[2], stroke=INK, width=2, r=2)]
    closed += _rivets([(x0 + 14, y0 + 22), (x0 + w - 14, y0 + 22), (x0 + 14, y0 + h - 22), (x0 + w - 14, y0 + h - 22)],
                      "iron")
    # the hasp across the dials' top, shut
    closed += [rect(-20, y0 - 18, 40, 30, fill=l, stroke=INK, width=2.5, r=4), circle(0, y0 - 4, 6, fill=HOLLOW)]
    opened = _bevel(x0, y0, w, h, "iron", 6) + [rect(x0 + 14, y0 + 14, w - 28, h - 28, fill=rgrad(0, 0, w / 2, "#3c414d", HOLLOW), r=4),
                                               # the hasp thrown back, hanging on its hinge
                                               rect(-20, y0 - 44, 40, 30, fill=l, stroke=INK, width=2.5, r=4),
                                               line([0, y0 - 14, 0, y0 + 4], INK, 4)]
    return closed, opened


def lintel(w, h):
    """A carved stone lintel: a keystone over its middle, the dials cut into its face."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = tones("brick")
    slab = [rect(x0 - 24, y0, w + 48, h, fill=vgrad(y0, y0 + h, l, s), stroke=INK, width=3, r=3),
            rect(x0 - 12, y0 + 10, w + 24, h - 20, stroke=s, width=2, r=2),
            line([x0 - 20, y0 + 3, x0 + w + 20, y0 + 3], "paper", 1.5, 0.4)]
    for x in (x0 - 12, x0 + w + 12):  # carved rosettes at its ends
        slab += [circle(x, 0, 9, fill=s), circle(x, 0, 4, fill=l)]
    key = [poly([-34, y0 + 2, 34, y0 + 2, 26, y0 - 30, -26, y0 - 30], fill=l, stroke=INK, width=3),
           line([-14, y0 - 20, 14, y0 - 20], s, 2)]
    closed = slab + key
    # open: the keystone raised out of the lintel, the dark slot it stood in below it
    opened = slab + [rect(x0, y0 + 14, w, h - 28, fill=rgrad(0, 0, w / 2, "#5a3a30", HOLLOW), r=2),
                     rect(-34, y0 - 8, 68, 12, fill=HOLLOW),
                     poly([-34, y0 - 24, 34, y0 - 24, 26, y0 - 56, -26, y0 - 56], fill=l, stroke=INK, width=3)]
    return closed, opened


def cabinet(w, h):
    """A lacquered cabinet front in the hall's plum, brass corners and a brass escutcheon."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = "#3e2440", "#7a4a80", "#a070a6"
    closed = [rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, l, s), stroke=INK, width=3, r=10),
              rect(x0 + 10, y0 + 10, w - 20, h - 20, fill=b, stroke=s, width=2, r=6),
              line([x0 + 14, y0 + 3, x0 + w - 14, y0 + 3], "paper", 1.5, 0.4)]
    bs, bb, bl = tones("brass")
    for cx, cy, sx, sy in ((x0, y0, 1, 1), (x0 + w, y0, -1, 1), (x0, y0 + h, 1, -1), (x0 + w, y0 + h, -1, -1)):
        closed.append(poly([cx, cy, cx + 34 * sx, cy, cx, cy + 34 * sy], fill=bb, stroke=INK, width=2))
    closed += [line([0, y0 + 10, 0, y0 + h - 10], s, 3)]  # the meeting of its two doors
    opened = [rect(x0, y0, w, h, fill=s, stroke=INK, width=3, r=10),
              rect(x0 + 10, y0 + 10, w - 20, h - 20, fill=rgrad(0, 0, w / 2, "#5e2420", HOLLOW), r=6),
              # the two doors folded back at its sides
              poly([x0, y0, x0 - 40, y0 + 14, x0 - 40, y0 + h - 14, x0, y0 + h], fill=b, stroke=INK, width=2),
              poly([x0 + w, y0, x0 + w + 40, y0 + 14, x0 + w + 40, y0 + h - 14, x0 + w, y0 + h], fill=b, stroke=INK, width=2)]
    return closed, opened


def ship(w, h):
    """A ship's brass: a rounded brass plate, riveted all round, a porthole at each end."""
    x0, y0 = -w / 2, -h / 2
    bs, bb, bl = tones("brass")
    plate = [rect(x0 - 30, y0, w + 60, h, fill=vgrad(y0, y0 + h, bl, bs), stroke=INK, width=3, r=h / 2),
             rect(x0 - 20, y0 + 10, w + 40, h - 20, stroke=bs, width=2, r=h / 2 - 10)]
    plate += _rivets([(x0 + k * w / 4, y0 + 5) for k in range(1, 4)] + [(x0 + k * w / 4, y0 + h - 5) for k in range(1, 4)],
                     "brass")
    for x in (x0 - 4, x0 + w + 4):
        plate += [circle(x, 0, 20, fill="#2f6a7a", stroke=INK, width=3), ellipse(x - 12, -12, 12, 8, fill="#b9e3f0", alpha=0.6)]
    closed = plate + [line([x0 + 10, 0, x0 + w - 10, 0], bs, 2, 0.6)]
    opened = plate + [rect(x0 + 12, y0 + 14, w - 24, h - 28, fill=rgrad(0, 0, w / 2, "#12283a", HOLLOW), r=h / 2 - 14),
                      # the bar that held it, swung up on its pin
                      line([x0 - 4, 0, x0 + 60, y0 - 26], bb, 8), line([x0 - 4, 0, x0 + 60, y0 - 26], INK, 1.5)]
    return closed, opened


def plinth(w, h):
    """A grey stone plinth under a pediment: the gallery's marble, a slate face for the dials."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = tones("stone")
    body = [rect(x0 - 16, y0 + h - 12, w + 32, 20, fill=s, stroke=INK, width=2.5, r=2),
            rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, l, b), stroke=INK, width=3),
            poly([x0 - 16, y0 + 2, w / 2 + 16, y0 + 2, 0, y0 - 40], fill=l, stroke=INK, width=3),
            poly([x0 + 20, y0 - 4, w / 2 - 20, y0 - 4, 0, y0 - 28], fill=b)]
    closed = body + [rect(x0 + 10, y0 + 10, w - 20, h - 20, fill="#46506e", r=2)]
    opened = body + [rect(x0 + 10, y0 + 10, w - 20, h - 20, fill=rgrad(0, 0, w / 2, "#3b3f4d", HOLLOW)),
                     # the slate face slid down into the foot
                     rect(x0 + 10, y0 + h - 6, w - 20, 14, fill="#46506e", stroke=INK, width=2)]
    return closed, opened


def winch(w, h):
    """A block of the well's stone banded with iron, the winch's crank at its side."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = tones("stone")
    i = tones("iron")
    body = [rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, l, s), stroke=INK, width=3, r=4)]
    for k in range(1, 4):  # its courses
        body.append(line([x0 + 6, y0 + k * h / 4, x0 + w - 6, y0 + k * h / 4], s, 1.5, 0.7))
    body += [rect(x0 - 6, y0 + 6, 12, h - 12, fill=i[1], stroke=INK, width=2), rect(x0 + w - 6, y0 + 6, 12, h - 12, fill=i[1],
                                                                                      stroke=INK, width=2)]
    crank = [line([x0 + w + 6, 0, x0 + w + 30, 0, x0 + w + 30, -34], i[2], 7), circle(x0 + w + 30, -38, 7, fill="#6e4a30", stroke=INK)]
    closed = body + [rect(x0 + 14, y0 + 10, w - 28, h - 20, fill=i[0], r=6)] + crank
    # open: the crank turned down, the pawl lifted off its ratchet
    opened = body + [rect(x0 + 14, y0 + 10, w - 28, h - 20, fill=rgrad(0, 0, w / 2, "#23262e", HOLLOW), r=6),
                     line([x0 + w + 6, 0, x0 + w + 30, 0, x0 + w + 30, 34], i[2], 7),
                     circle(x0 + w + 30, 38, 7, fill="#6e4a30", stroke=INK)]
    return closed, opened


def tablet(w, h):
    """The garden's tablet: pale stone with a rounded head, moss at its foot."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = "#8f8470", "#cfc6b0", "#e2d3ad"
    outline = [x0, y0 + h, x0, y0 + 10, x0 + 30, y0 - 14, w / 2 - 30, y0 - 14, w / 2, y0 + 10, w / 2, y0 + h]
    body = [poly(outline, fill=vgrad(y0 - 14, y0 + h, l, s), stroke=INK, width=3),
            line([x0 + 32, y0 - 11, w / 2 - 32, y0 - 11], "paper", 1.5, 0.5)]
    for k in range(4):
        body.append(ellipse(x0 + 6 + k * (w - 40) / 3, y0 + h - 12, 34, 14, fill="#5b7d4a" if k % 2 else "#90b07a", alpha=0.9))
    closed = body + [rect(x0 + 12, y0 + 8, w - 24, h - 28, fill=b, stroke=s, width=2, r=4)]
    opened = body + [rect(x0 + 12, y0 + 8, w - 24, h - 28, fill=rgrad(0, 0, w / 2, "#5a3a30", HOLLOW), r=4)]
    return closed, opened


def bronze(w, h):
    """The bell tower's bronze, gone green at its edges, arched like the tower's window."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = "#5a3d1e", "#9a6a32", "#c8944a"
    arch = [x0, y0 + h]
    for k in range(13):
        a = math.pi * (1 + k / 12)
        arch += [w / 2 * math.cos(a), y0 + 16 + 40 * math.sin(a)]
    arch += [w / 2, y0 + h]
    body = [poly(arch, fill=vgrad(y0 - 24, y0 + h, l, s), stroke=INK, width=3)]
    for k in range(3):
        body.append(ellipse(x0 + 10 + k * (w - 50) / 2, y0 + h - 14, 40, 10, fill="#3d8c8a", alpha=0.6))
    body.append(circle(0, y0 - 10, 9, fill=b, stroke=INK, width=2))  # the boss that holds the clapper
    closed = body + [rect(x0 + 12, y0 + 12, w - 24, h - 28, fill=s, r=8)]
    opened = body + [rect(x0 + 12, y0 + 12, w - 24, h - 28, fill=rgrad(0, 0, w / 2, s, HOLLOW), r=8),
                     line([0, y0 - 10, 26, y0 + 20], INK, 4)]  # the latch's tongue fallen aside
    return closed, opened


def grille(w, h):
    """An iron grille strung with the walk's webs, its cams set in the crossings."""
    x0, y0 = -w / 2, -h / 2
    i = tones("iron")
    frame = [rect(x0, y0, w, h, fill=HOLLOW, stroke=i[2], width=8, r=2), rect(x0, y0, w, h, stroke=INK, width=2)]
    bars = []
    x = x0 + 17 + 72  # between the dials' columns
    while x < x0 + w - 30:
        bars.append(line([x, y0 + 4, x, y0 + h - 4], i[1], 4))
        x += 72
    for y in (y0 + h / 2,):
        bars.append(line([x0 + 4, y, x0 + w - 4, y], i[1], 4))
    webs = []
    for cx, cy, sx, sy in ((x0, y0, 1, 1), (x0 + w, y0, -1, 1)):
        for r in (26, 44, 62):
            webs.append(line([cx + sx * r, cy, cx + sx * r * 0.7, cy + sy * r * 0.7, cx, cy + sy * r], "#8d97b5", 1.5, 0.6))
        webs.append(line([cx, cy, cx + sx * 70, cy + sy * 70], "#8d97b5", 1.5, 0.6))
    closed = [rect(x0 + 4, y0 + 4, w - 8, h - 8, fill=i[0])] + bars + frame + webs
    # open: the bolt drawn back out of the frame's side
    opened = [rect(x0 + 4, y0 + 4, w - 8, h - 8, fill=rgrad(0, 0, w / 2, "#23262e", HOLLOW))] + frame + webs + [
        rect(x0 + w - 4, -10, 60, 20, fill=i[2], stroke=INK, width=2, r=3)]
    return closed, opened


def vault(w, h):
    """A steel plate of the vault, its four bolts shot out into the masonry."""
    x0, y0 = -w / 2, -h / 2
    i = tones("iron")
    plate = [rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, "#8e94a6", i[0]), stroke=INK, width=3, r=4),
             rect(x0 + 10, y0 + 10, w - 20, h - 20, fill=i[1], stroke=i[0], width=2, r=2)]
    plate += _rivets([(x0 + 10 + k * (w - 20) / 4, y0 + 5) for k in range(5)] +
                     [(x0 + 10 + k * (w - 20) / 4, y0 + h - 5) for k in range(5)], "iron")

    def bolts(out):
        d = 34 if out else 4
        return [rect(x0 - d - 10, y - 9, 24, 18, fill="#8e94a6", stroke=INK, width=2, r=3) for y in (-h / 4, h / 4)] + [
            rect(x0 + w + d - 14, y - 9, 24, 18, fill="#8e94a6", stroke=INK, width=2, r=3) for y in (-h / 4, h / 4)]

    closed = bolts(True) + plate
    opened = bolts(False) + [rect(x0, y0, w, h, fill=i[0], stroke=INK, width=3, r=4),
                             rect(x0 + 10, y0 + 10, w - 20, h - 20, fill=rgrad(0, 0, w / 2, "#3c414d", HOLLOW), r=2)]
    return closed, opened


def chest(w, h):
    """The workshop's tool chest: planks, brass corners, a handle at each end."""
    x0, y0 = -w / 2, -h / 2
    s, b, l = tones("wood")
    bs, bb, bl = tones("brass")
    body = [rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, l, s), stroke=INK, width=3, r=4)]
    for k in range(1, 3):
        body.append(line([x0 + 4, y0 + k * h / 3, x0 + w - 4, y0 + k * h / 3], s, 1.5))
    for cx, cy in ((x0, y0), (x0 + w - 20, y0), (x0, y0 + h - 20), (x0 + w - 20, y0 + h - 20)):
        body.append(rect(cx, cy, 20, 20, fill=bb, stroke=INK, width=2, r=2))
    for x in (x0 - 14, x0 + w + 14):
        body.append(rect(x - 6, -16, 12, 32, fill=bs, stroke=INK, width=2, r=5))
    closed = body + [rect(x0 + 14, y0 + 10, w - 28, h - 20, fill=s, r=3)]
    # open: the lid's front lifted clear, its lip showing above
    opened = body + [rect(x0 + 14, y0 + 10, w - 28, h - 20, fill=rgrad(0, 0, w / 2, "#3e2a1e", HOLLOW), r=3),
                     rect(x0 + 6, y0 - 24, w - 12, 18, fill=l, stroke=INK, width=2.5, r=3)]
    return closed, opened


BODIES = {"iron_box": iron_box, "lintel": lintel, "cabinet": cabinet, "ship": ship, "plinth": plinth,
          "winch": winch, "tablet": tablet, "bronze": bronze, "grille": grille, "vault": vault, "chest": chest}


def body(look, w, h):
    """The closed and open art of a lock of this look, each with the lock's whole box to hit."""
    closed, opened = BODIES[look](w, h)
    return rounded(closed + [hit(w, h)]), rounded(opened + [hit(w, h)])


# ---------------------------------------------------------------- dials
def _carved(g, dx=1.5, colour=None):
    """A symbol cut into a face: its shape in shadow, then in its colour a little up and left."""
    cut = dict(g)
    cut["fill"] = HOLLOW
    cut = _moved(cut, dx, dx)
    return [cut, g if colour is None else dict(g, fill=colour)]


def _moved(s, dx, dy):
    s = dict(s)
    if "polygon" in s:
        s["polygon"] = [round(v + (dx if i % 2 == 0 else dy), 2) for i, v in enumerate(s["polygon"])]
    elif "rect" in s:
        x, y, w, h = s["rect"]
        s["rect"] = [x + dx, y + dy, w, h]
    elif "ellipse" in s:
        x, y, w, h = s["ellipse"]
        s["ellipse"] = [x + dx, y + dy, w, h]
    return s


def dial_face(look, w, h, g):
    """A dial of this look, w x h round its centre, showing the symbol g."""
    return rounded(_dial_face(look, w, h, g))


def _dial_face(look, w, h, g):
    x0, y0 = -w / 2, -h / 2
    if look in ("lintel", "plinth", "tablet"):  # a stone block turned in its slot, the symbol cut in
        s, b, l = {"lintel": tones("brick"), "plinth": ("#23262e", "#46506e", "#8d97b5"),
                   "tablet": ("#8f8470", "#cfc6b0", "#e2d3ad")}[look]
        return [rect(x0, y0, w, h, fill=vgrad(y0, y0 + h, l, s), stroke=INK, width=2.5, r=3),
                rect(x0 + 6, y0 + 6, w - 12, h - 12, fill=b, r=2)] + _carved(g, 2)
    if look in ("ship", "bronze", "winch"):  # a round boss or bezel
        rim = {"ship": tones("brass"), "bronze": ("#5a3d1e", "#9a6a32", "#c8944a"), "winch": tones("iron")}[look]
        face = {"ship": "#12283a", "bronze": "#2a1c10", "winch": "#14161f"}[look]
        out = [circle(0, 0, w / 2, fill=vgrad(-w / 2, w / 2, rim[2], rim[0]), stroke=INK, width=2.5),
               circle(0, 0, w / 2 - 7, fill=face)]
        if look == "winch":  # a spoked iron wheel
            out += [line([-w / 2 + 8, 0, -20, 0], rim[1], 4), line([20, 0, w / 2 - 8, 0], rim[1], 4)]
        if look == "ship":
            out.append(ellipse(-w / 2 + 12, -w / 2 + 10, 18, 10, fill="#b9e3f0", alpha=0.35))
        return out + [g]
    if look in ("chest", "cabinet"):  # a drum turned on its axle, knurled at its edges
        s, b, l = tones("brass") if look == "chest" else ("#8f8470", "#cfc6b0", "#f3ecd8")
        out = [rect(x0 + 4, y0, w - 8, h, fill=vgrad(y0, y0 + h, s, s), stroke=INK, width=2.5, r=6),
               rect(x0 + 4, y0 + 12, w - 8, h - 24, fill=vgrad(y0 + 12, y0 + h - 12, l, b), r=2)]
        for k in range(3):
            x = x0 + 14 + k * (w - 28) / 2
            out += [line([x, y0 + 3, x, y0 + 9], INK, 1.5), line([x, y0 + h - 9, x, y0 + h - 3], INK, 1.5)]
        return out + _carved(g, 1.5)
    # iron: a cam or tumbler, dark with a bright rim
    i = tones("iron")
    return [rect(x0, y0, w, h, fill=i[0], stroke=i[2], width=2.5, r=8 if look == "iron_box" else 2),
            rect(x0 + 5, y0 + 5, w - 10, h - 10, fill=vgrad(y0, y0 + h, i[1], INK), r=5),
            line([x0 + 8, y0 + 4, x0 + w - 8, y0 + 4], "paper", 1.5, 0.3)] + [g]
