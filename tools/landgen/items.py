"""Icons of the set pieces and the single items, and their symbols Piece1.. and Item14..."""
import math

from .extents import of_shapes
from .shapes import circle, cog, ellipse, hit, layer, line, poly, rect

SET_COLORS = ["#e05a4f", "#e8a33d", "#e3d44a", "#7dc25a", "#3fae8f", "#4aa3d8", "#5a6fd6",
              "#9a5ad6", "#d65ab5", "#b9805a", "#8fa0a8", "#f0f0f0", "#53c7c7"]
# Thirteen small objects for thirteen sets, each its own outline, so that no two sets are told
# apart by colour alone (a player who cannot tell red from green still knows a feather from a leaf).
SET_SHAPES = ["feather", "acorn", "coin", "leaf", "shell", "bottle", "bell", "pawn", "ring", "spool",
              "thimble", "candle", "fish"]
# Pieces and items are found by a finger at the smallest scale they stand at: a holder's (0.75), or
# for the "Small" ones held by locks and boards, the scale those stand at in their scenes (0.55).
THING_HIT = (90, 110)
SMALL_THING_HIT = (124, 150)
ITEM_ART = {14: "key", 15: "lantern", 16: "gear", 17: "crystal"}
# At size 1 an object reaches about UNIT px from its centre: at the bar's 0.9 it fills most of a
# 70 px slot.
UNIT = 31
# Wherever the props draw a thing (loose, in a place, as a hollow, in a socket) it is drawn at this
# size, so that its shapes repeat and the land's documents compress them once.
THING_SIZE = 0.85
EDGE = 2.5  # the outline of a thing the player uses


def shade(colour, f):
    """The colour darkened (f < 1) or lightened towards white (f > 1)."""
    v = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    v = [c * f for c in v] if f <= 1 else [c + (255 - c) * (f - 1) for c in v]
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in v)


def _scaled(s):
    def pts(p):
        return [v * s for v in p]
    return pts


def feather(c, s):
    p = _scaled(s)
    vane = p([-0.62, 0.7, -0.5, 0.18, -0.22, -0.35, 0.18, -0.78, 0.62, -0.95, 0.52, -0.55, 0.66, -0.5, 0.32,
              -0.05, 0.42, 0.0, 0.05, 0.38, -0.2, 0.62, -0.5, 0.8])
    return [poly(vane, fill=c, stroke="ink", width=EDGE),
            poly(p([0.62, -0.95, 0.52, -0.55, 0.66, -0.5, 0.32, -0.05, 0.42, 0.0, 0.05, 0.38, -0.2, 0.62, -0.5, 0.8]),
                 fill=shade(c, 0.7)),
            line(p([-0.95, 1.0, -0.55, 0.62, 0.0, 0.0, 0.6, -0.92]), "bone", 3),
            line(p([-0.95, 1.0, -0.55, 0.62]), "ink", 1.5),
            line(p([-0.3, -0.1, 0.02, -0.5]), "#ffffff", 1.5, 0.5)]


def acorn(c, s):
    p = _scaled(s)
    cap = shade(c, 0.55)
    return [poly(p([-0.55, -0.1, -0.5, 0.35, -0.3, 0.72, 0.0, 0.95, 0.3, 0.72, 0.5, 0.35, 0.55, -0.1]), fill=c,
                 stroke="ink", width=EDGE),
            poly(p([0.25, 0.0, 0.42, 0.35, 0.22, 0.72, 0.0, 0.95, 0.2, 0.45]), fill=shade(c, 0.8)),
            poly(p([-0.72, -0.05, -0.6, -0.45, -0.3, -0.66, 0.3, -0.66, 0.6, -0.45, 0.72, -0.05, 0.4, 0.05,
                    -0.4, 0.05]), fill=cap, stroke="ink", width=EDGE),
            line(p([-0.45, -0.3, 0.45, -0.3]), shade(c, 0.35), 1.5),
            line(p([-0.55, -0.12, 0.55, -0.12]), shade(c, 0.35), 1.5),
            rect(-0.08 * s, -0.98 * s, 0.16 * s, 0.36 * s, fill=shade(c, 0.4), stroke="ink", width=1.5, r=2),
            line(p([-0.3, 0.2, -0.25, 0.5]), "#ffffff", 2, 0.45)]


def coin(c, s):
    """A coin lying tilted towards the eye: its face, and the milled edge below it."""
    out = [ellipse(-0.95 * s, -0.42 * s, 1.9 * s, 1.08 * s, fill=shade(c, 0.6), stroke="ink", width=EDGE),
           ellipse(-0.95 * s, -0.66 * s, 1.9 * s, 1.08 * s, fill=c, stroke="ink", width=EDGE),
           ellipse(-0.72 * s, -0.5 * s, 1.44 * s, 0.76 * s, stroke=shade(c, 0.6), width=2)]
    for k in range(5):  # the milling
        x = (-0.6 + k * 0.3) * s
        out.append(line([x, 0.32 * s - abs(x) * 0.3, x, 0.5 * s - abs(x) * 0.3], shade(c, 0.4), 1.5))
    # the wren struck on its face
    out += [poly([-0.45 * s, -0.12 * s, -0.2 * s, -0.3 * s, 0.1 * s, -0.16 * s, 0.45 * s, -0.36 * s, 0.3 * s, 0.0,
                  -0.2 * s, 0.02 * s], fill=shade(c, 0.65)),
            line([-0.5 * s, -0.48 * s, -0.1 * s, -0.56 * s], "#ffffff", 2, 0.6)]
    return out


def leaf(c, s):
    p = _scaled(s)
    return [line(p([-0.55, 0.95, -0.3, 0.55]), shade(c, 0.5), 4),
            poly(p([-0.3, 0.55, -0.78, 0.1, -0.75, -0.45, -0.35, -0.82, 0.2, -0.95, 0.72, -0.88, 0.7, -0.4,
                    0.45, 0.12, 0.05, 0.5]), fill=c, stroke="ink", width=EDGE),
            poly(p([-0.3, 0.55, 0.72, -0.88, 0.7, -0.4, 0.45, 0.12, 0.05, 0.5]), fill=shade(c, 0.75)),
            line(p([-0.3, 0.55, 0.6, -0.75]), shade(c, 0.45), 2),
            line(p([-0.05, 0.18, -0.45, -0.1]), shade(c, 0.45), 1.5),
            line(p([0.1, 0.05, 0.45, -0.05]), shade(c, 0.45), 1.5),
            line(p([0.32, -0.3, 0.55, -0.45]), shade(c, 0.45), 1.5)]


def shell(c, s):
    """A scallop: ribs fanning from its hinge, a wavy lip, two ears at its foot."""
    lip = []
    for i in range(11):
        a = math.pi * (1.08 + 0.84 * i / 10)
        r = 0.95 if i % 2 == 0 else 0.86
        lip += [r * s * math.cos(a), 0.55 * s + r * s * math.sin(a) * 1.3]
    hinge = [0.2 * s, 0.62 * s, 0.45 * s, 0.95 * s, -0.45 * s, 0.95 * s, -0.2 * s, 0.62 * s]
    out = [poly(hinge, fill=shade(c, 0.7), stroke="ink", width=EDGE),
           poly(lip + [0.2 * s, 0.7 * s, -0.2 * s, 0.7 * s], fill=c, stroke="ink", width=EDGE)]
    for i in range(1, 10, 2):
        out.append(line([0, 0.68 * s, lip[2 * i], lip[2 * i + 1]], shade(c, 0.6), 2))
    out.append(line([-0.55 * s, -0.2 * s, -0.25 * s, -0.55 * s], "#ffffff", 2, 0.5))
    return out


def bottle(c, s):
    """A bottle with a long neck and its cork, a label on its belly."""
    p = _scaled(s)
    return [poly(p([-0.14, -0.72, -0.14, -0.2, -0.55, 0.1, -0.55, 0.95, 0.55, 0.95, 0.55, 0.1, 0.14, -0.2, 0.14,
                    -0.72]), fill=c, stroke="ink", width=EDGE),
            poly(p([0.3, 0.08, 0.55, 0.1, 0.55, 0.95, 0.3, 0.95]), fill=shade(c, 0.7)),
            rect(-0.19 * s, -1.0 * s, 0.38 * s, 0.32 * s, fill="#a0744a", stroke="ink", width=2, r=2),
            rect(-0.42 * s, 0.32 * s, 0.84 * s, 0.38 * s, fill="#e2d3ad", stroke="ink", width=1.5, r=2),
            line(p([-0.4, 0.16, -0.4, 0.24]), "#ffffff", 3, 0.6),
            line(p([-0.42, 0.78, -0.42, 0.86]), "#ffffff", 3, 0.5)]


def bell(c, s):
    p = _scaled(s)
    return [rect(-0.12 * s, -1.0 * s, 0.24 * s, 0.42 * s, fill="#6e4a30", stroke="ink", width=2, r=3),
            poly(p([-0.32, -0.62, 0.32, -0.62, 0.45, -0.35, 0.5, 0.25, 0.9, 0.62, -0.9, 0.62, -0.5, 0.25, -0.45,
                    -0.35]), fill=c, stroke="ink", width=EDGE),
            poly(p([0.15, -0.62, 0.32, -0.62, 0.45, -0.35, 0.5, 0.25, 0.9, 0.62, 0.4, 0.62, 0.25, 0.2]),
                 fill=shade(c, 0.7)),
            line(p([-0.62, 0.45, 0.62, 0.45]), shade(c, 1.35), 2),
            circle(0.0, 0.8 * s, 0.17 * s, fill=shade(c, 0.6), stroke="ink", width=2),
            line(p([-0.28, -0.4, -0.32, 0.15]), "#ffffff", 2, 0.5)]


def pawn(c, s):
    p = _scaled(s)
    return [poly(p([-0.88, 0.98, 0.88, 0.98, 0.88, 0.76, 0.5, 0.62, 0.18, 0.05, 0.42, -0.05, 0.42, -0.18, 0.15, -0.25,
                    -0.15, -0.25, -0.42, -0.18, -0.42, -0.05, -0.18, 0.05, -0.5, 0.62, -0.88, 0.76]),
                 fill=c, stroke="ink", width=EDGE),
            circle(0, -0.6 * s, 0.38 * s, fill=c, stroke="ink", width=EDGE),
            poly(p([0.12, 0.05, 0.5, 0.62, 0.88, 0.76, 0.88, 0.98, 0.4, 0.98, 0.3, 0.6]), fill=shade(c, 0.7)),
            line(p([-0.88, 0.78, 0.88, 0.78]), shade(c, 0.6), 1.5),
            circle(-0.12 * s, -0.7 * s, 0.1 * s, fill="#ffffff", alpha=0.5)]


def ring(c, s):
    """A finger ring, a stone set on top."""
    return [circle(0, 0.2 * s, 0.66 * s, stroke="ink", width=0.34 * s + 5),
            circle(0, 0.2 * s, 0.66 * s, stroke=c, width=0.34 * s),
            line([-0.45 * s, 0.7 * s, 0.3 * s, 0.78 * s], shade(c, 0.65), 3),
            poly([-0.36 * s, -0.5 * s, -0.2 * s, -0.98 * s, 0.2 * s, -0.98 * s, 0.36 * s, -0.5 * s, 0, -0.3 * s],
                 fill="#b9e3f0", stroke="ink", width=EDGE),
            poly([-0.2 * s, -0.98 * s, 0.2 * s, -0.98 * s, 0, -0.3 * s], fill="#ffffff", alpha=0.5),
            line([-0.55 * s, -0.05 * s, -0.25 * s, -0.35 * s], "#ffffff", 2, 0.5)]


def spool(c, s):
    """A reel of thread: two wooden flanges wider than the thread wound between, a loose end."""
    out = [rect(-0.95 * s, -0.95 * s, 1.9 * s, 0.24 * s, fill="#a0744a", stroke="ink", width=EDGE, r=3),
           rect(-0.95 * s, 0.71 * s, 1.9 * s, 0.24 * s, fill="#6e4a30", stroke="ink", width=EDGE, r=3),
           rect(-0.22 * s, -0.71 * s, 0.44 * s, 1.42 * s, fill="#6e4a30"),
           poly([-0.6 * s, -0.71 * s, 0.6 * s, -0.71 * s, 0.4 * s, 0, 0.6 * s, 0.71 * s, -0.6 * s, 0.71 * s, -0.4 * s, 0],
                fill=c, stroke="ink", width=EDGE)]
    for k in range(3):
        y = (-0.4 + k * 0.4) * s
        out.append(line([-0.45 * s, y, 0.45 * s, y + 0.12 * s], shade(c, 0.65), 1.5))
    out += [line([0.5 * s, 0.3 * s, 0.8 * s, 0.5 * s], c, 3),
            line([-0.42 * s, -0.6 * s, -0.3 * s, -0.1 * s], "#ffffff", 2, 0.35)]
    return out


def thimble(c, s):
    """A thimble: a dome dimpled all over, tapering to its rolled rim."""
    dome = [(0.5 * s * math.cos(a), -0.35 * s + 0.6 * s * math.sin(a)) for a in (math.pi * (1 + i / 12) for i in range(13))]
    outline = [-0.62 * s, 0.8 * s] + [v for p in dome for v in p] + [0.62 * s, 0.8 * s]
    out = [poly(outline, fill=c, stroke="ink", width=EDGE),
           poly([0.3 * s, -0.82 * s, 0.5 * s, -0.35 * s, 0.62 * s, 0.8 * s, 0.32 * s, 0.8 * s], fill=shade(c, 0.7)),
           rect(-0.7 * s, 0.6 * s, 1.4 * s, 0.3 * s, fill=shade(c, 0.8), stroke="ink", width=EDGE, r=6)]
    for x, y in ((-0.1, -0.6), (0.1, -0.6), (-0.2, -0.3), (0.0, -0.3), (0.2, -0.3), (-0.1, 0.0), (0.1, 0.0),
                 (-0.2, 0.3), (0.0, 0.3), (0.2, 0.3)):
        out.append(circle(x * s, y * s, 0.055 * s, fill=shade(c, 0.5)))
    out.append(line([-0.32 * s, -0.55 * s, -0.42 * s, 0.45 * s], "#ffffff", 2, 0.5))
    return out


def candle(c, s):
    p = _scaled(s)
    return [poly(p([0.0, -1.0, 0.16, -0.72, 0.1, -0.56, -0.1, -0.56, -0.16, -0.72]), fill="#e8b84a", stroke="ink",
                 width=2),
            poly(p([0.0, -0.86, 0.06, -0.68, -0.06, -0.68]), fill="#fff6c8"),
            line(p([0.0, -0.56, 0.0, -0.46]), "ink", 2),
            rect(-0.24 * s, -0.46 * s, 0.48 * s, 1.16 * s, fill=c, stroke="ink", width=EDGE, r=2),
            poly(p([0.08, -0.46, 0.24, -0.46, 0.24, 0.7, 0.08, 0.7]), fill=shade(c, 0.78)),
            poly(p([-0.24, -0.44, -0.24, -0.2, -0.14, -0.12, -0.06, -0.3]), fill=shade(c, 0.88)),
            ellipse(-0.8 * s, 0.62 * s, 1.6 * s, 0.36 * s, fill="#c08f2e", stroke="ink", width=EDGE),
            ellipse(-0.5 * s, 0.64 * s, 1.0 * s, 0.16 * s, fill="#7a5a1e"),
            line(p([-0.14, -0.36, -0.14, 0.5]), "#ffffff", 2, 0.5)]


def fish(c, s):
    p = _scaled(s)
    return [poly(p([0.55, 0.0, 0.98, -0.5, 0.9, 0.0, 0.98, 0.5]), fill=shade(c, 0.75), stroke="ink", width=EDGE),
            poly(p([-0.95, 0.05, -0.75, -0.28, -0.35, -0.46, 0.05, -0.45, 0.4, -0.25, 0.62, 0.0, 0.4, 0.25, 0.05,
                    0.4, -0.35, 0.4, -0.75, 0.25]), fill=c, stroke="ink", width=EDGE),
            poly(p([-0.2, -0.44, 0.0, -0.7, 0.25, -0.36]), fill=shade(c, 0.75), stroke="ink", width=2),
            line(p([-0.45, -0.3, -0.38, 0.0, -0.45, 0.3]), shade(c, 0.55), 2),
            circle(-0.66 * s, -0.06 * s, 0.08 * s, fill="ink"),
            line(p([-0.1, 0.18, 0.3, 0.1]), shade(c, 0.6), 1.5),
            line(p([-0.2, -0.3, 0.2, -0.28]), "#ffffff", 2, 0.5)]


PIECE_ART = {"feather": feather, "acorn": acorn, "coin": coin, "leaf": leaf, "shell": shell, "bottle": bottle,
             "bell": bell, "pawn": pawn, "ring": ring, "spool": spool, "thimble": thimble, "candle": candle,
             "fish": fish}


def piece_shapes(k, size=1.0):
    """Icon of set k (1-based), centred on 0,0, about 2 UNIT px across at size 1: a soft glow of
    its colour, then its object; shapes drawn whole (no alpha) make its outline, the hollow of a
    place."""
    c = SET_COLORS[k - 1]
    s = UNIT * size
    glow = circle(0, 0, s + 4, fill={"radial": [0, 0, s + 6], "stops": [[0, c], [1, "#00000000"]]}, alpha=0.3)
    return rounded([glow] + PIECE_ART[SET_SHAPES[k - 1]](c, s))


GEOMETRY = ("polygon", "line", "rect", "ellipse")


def rounded(shapes):
    """The shapes with their points on whole pixels: the eye does not see the difference at these
    sizes, and every land document is read before the first picture."""
    def whole(v):
        return [round(x) for x in v]

    out = []
    for s in shapes:
        s = dict(s)
        for key in GEOMETRY:
            if key in s:
                s[key] = whole(s[key])
        if isinstance(s.get("fill"), dict) and "radial" in s["fill"]:
            s["fill"] = dict(s["fill"], radial=whole(s["fill"]["radial"]))
        out.append(s)
    return out


def key(s):
    p = _scaled(s)
    return [circle(-0.55 * s, -0.45 * s, 0.38 * s, stroke="ink", width=0.2 * s + 5),
            circle(-0.55 * s, -0.45 * s, 0.38 * s, stroke="#e8b84a", width=0.2 * s),
            line(p([-0.28, -0.18, 0.78, 0.88]), "ink", 0.2 * s + 5),
            line(p([-0.28, -0.18, 0.78, 0.88]), "#c08f2e", 0.2 * s),
            poly(p([0.38, 0.48, 0.62, 0.24, 0.8, 0.42, 0.68, 0.54, 0.8, 0.66, 0.62, 0.72]), fill="#c08f2e",
                 stroke="ink", width=2),
            line(p([-0.8, -0.62, -0.6, -0.8]), "#fff6c8", 2, 0.7)]


def lantern(s):
    p = _scaled(s)
    return [line(p([-0.3, -0.72, -0.25, -1.0, 0.25, -1.0, 0.3, -0.72]), "ink", 3.5),
            poly(p([-0.5, -0.55, -0.3, -0.75, 0.3, -0.75, 0.5, -0.55]), fill="#7a5a1e", stroke="ink", width=2),
            rect(-0.42 * s, -0.55 * s, 0.84 * s, 1.2 * s, fill="#e8b84a", stroke="ink", width=EDGE, r=3),
            poly(p([0.0, -0.35, 0.18, 0.1, 0.0, 0.32, -0.18, 0.1]), fill="#ff6a3d"),
            poly(p([0.0, -0.1, 0.08, 0.12, 0.0, 0.26, -0.08, 0.12]), fill="#fff6c8"),
            line(p([-0.2, -0.55, -0.2, 0.65]), "#7a5a1e", 2),
            line(p([0.2, -0.55, 0.2, 0.65]), "#7a5a1e", 2),
            poly(p([-0.58, 0.65, 0.58, 0.65, 0.45, 0.92, -0.45, 0.92]), fill="#7a5a1e", stroke="ink", width=2)]


def gear(s):
    return [poly(cog(0, 0, s, 9), fill="#8d97b5", stroke="ink", width=EDGE),
            circle(0, 0, 0.5 * s, fill="#46506e"),
            circle(0, 0, 0.22 * s, fill="#14161f"),
            circle(-0.2 * s, -0.52 * s, 0.08 * s, fill="#ffffff", alpha=0.5)]


def crystal(s):
    """A cluster of three six-sided points on a rock: no diamond, no cross."""
    p = _scaled(s)
    return [poly(p([-0.8, 0.95, -0.65, 0.6, 0.65, 0.6, 0.8, 0.95]), fill="#46506e", stroke="ink", width=2),
            # the side points lean out, so that the cluster's head is three spikes, not a dome
            poly(p([-0.62, 0.68, -0.98, -0.05, -0.95, -0.42, -0.68, -0.22, -0.22, 0.68]), fill="#7fb6d9",
                 stroke="#14161f", width=2),
            poly(p([0.22, 0.68, 0.68, -0.3, 0.95, -0.55, 0.98, -0.15, 0.62, 0.68]), fill="#7fb6d9", stroke="#14161f",
                 width=2),
            poly(p([-0.3, 0.7, -0.3, -0.6, 0.0, -1.0, 0.3, -0.6, 0.3, 0.7]), fill="#b9e3f0", stroke="#14161f",
                 width=EDGE),
            poly(p([0.0, -1.0, 0.3, -0.6, 0.3, 0.7, 0.05, 0.7, 0.05, -0.6]), fill="#3d8c8a"),
            line(p([-0.18, -0.55, -0.18, 0.4]), "#ffffff", 2, 0.6)]


ITEM_DRAW = {"key": key, "lantern": lantern, "gear": gear, "crystal": crystal}


def item_shapes(n, size=1.0):
    """Icon of item n, centred on 0,0, drawn to the same size as a set's."""
    return rounded(ITEM_DRAW[ITEM_ART[n]](UNIT * size))


def set_of(piece):
    """The set K of a piece named "Gobj" + (K + 1) + p."""
    return int(piece[4]) - 1 if len(piece) <= 6 else int(piece[4:6]) - 1


def contact_shadow(shapes):
    """The soft shadow a thing casts on what it lies on, under its lowest point and a little to the
    right, as the props' piers cast theirs. It lives in the thing's own symbol, so that it goes when
    the thing is picked up; the bar, the dragged copy and the journal draw the thing without it."""
    x0, _, x1, bottom = of_shapes([s for s in shapes if "alpha" not in s])  # its outline, not its glow
    w, cx = (x1 - x0) * 0.8, (x0 + x1) / 2 + 3
    return rounded([ellipse(cx - w / 2 - 4, bottom - 7, w + 10, 15, fill="shadow", alpha=0.28),
                    ellipse(cx - w / 2 + 3, bottom - 3, w - 6, 8, fill="shadow", alpha=0.4)])


def lying(shapes, tap):
    return [layer(contact_shadow(shapes) + shapes + [hit(*tap)])]


def add(symbols, rules):
    for k in rules.sets:
        shapes = piece_shapes(k, THING_SIZE)
        symbols.add(f"Piece{k}", art=lying(shapes, THING_HIT))
        symbols.add(f"Piece{k}Small", art=lying(shapes, SMALL_THING_HIT))
    for n in rules.items:
        symbols.add(f"Item{n}", art=lying(item_shapes(n, THING_SIZE), THING_HIT))
