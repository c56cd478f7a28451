"""Icons of the set pieces and the single items, and their symbols Piece1.. and Item14..."""
import math

from .shapes import circle, cog, hit, layer, line, poly, rect, star

SET_COLORS = ["#e05a4f", "#e8a33d", "#e3d44a", "#7dc25a", "#3fae8f", "#4aa3d8", "#5a6fd6",
              "#9a5ad6", "#d65ab5", "#b9805a", "#8fa0a8", "#f0f0f0", "#53c7c7"]
# Thirteen shapes for thirteen sets, so that no two sets are told apart by colour alone.
SET_SHAPES = ["gem", "disc", "star", "leaf", "drop", "square", "moon", "heart", "ring", "sun", "triangle",
              "cross", "hexagon"]
# Pieces and items are found by a finger at the smallest scale they stand at: a holder's (0.75), or
# for the "Small" ones held by locks and boards, the scale those stand at in their scenes (0.55).
THING_HIT = (90, 110)
SMALL_THING_HIT = (124, 150)
ITEM_ART = {14: "key", 15: "lantern", 16: "gear", 17: "crystal"}


def piece_shapes(k, size=1.0):
    """Icon of set k (1-based), centred on 0,0, about 44 px across at size 1."""
    c = SET_COLORS[k - 1]
    kind = SET_SHAPES[k - 1]
    s = 22 * size
    out = [circle(0, 0, s + 4, fill={"radial": [0, 0, s + 6], "stops": [[0, c], [1, "#00000000"]]}, alpha=0.35)]
    if kind == "gem":
        out.append(poly([0, -s, s * 0.8, -s * 0.2, 0, s, -s * 0.8, -s * 0.2], fill=c, stroke="ink", width=2))
        out.append(poly([0, -s, s * 0.3, -s * 0.2, 0, s, -s * 0.3, -s * 0.2], fill="#ffffff", alpha=0.25))
    elif kind == "disc":
        out.append(circle(0, 0, s * 0.85, fill=c, stroke="ink", width=2))
        out.append(circle(0, 0, s * 0.4, fill="#ffffff", alpha=0.3))
    elif kind == "star":
        out.append(poly(star(0, 0, s, s * 0.45), fill=c, stroke="ink", width=2))
    elif kind == "leaf":
        out.append(poly([0, -s, s * 0.7, -s * 0.1, s * 0.3, s * 0.7, 0, s, -s * 0.3, s * 0.7, -s * 0.7, -s * 0.1],
                        fill=c, stroke="ink", width=2))
        out.append(line([0, -s * 0.8, 0, s * 0.9], "ink", 1.5))
    elif kind == "drop":
        out.append(poly([0, -s, s * 0.7, s * 0.2, s * 0.45, s * 0.75, 0, s, -s * 0.45, s * 0.75, -s * 0.7, s * 0.2],
                        fill=c, stroke="ink", width=2))
    elif kind == "square":
        out.append(rect(-s * 0.75, -s * 0.75, s * 1.5, s * 1.5, fill=c, stroke="ink", width=2, r=5 * size))
    elif kind == "moon":
        out.append(circle(0, 0, s * 0.85, fill=c, stroke="ink", width=2))
        out.append(circle(s * 0.35, -s * 0.2, s * 0.6, fill="night"))
    elif kind == "heart":
        out.append(poly([0, s * 0.9, -s * 0.85, 0, -s * 0.85, -s * 0.45, -s * 0.45, -s * 0.8, 0, -s * 0.45,
                         s * 0.45, -s * 0.8, s * 0.85, -s * 0.45, s * 0.85, 0], fill=c, stroke="ink", width=2))
    elif kind == "ring":
        out.append(circle(0, 0, s * 0.85, stroke="ink", width=s * 0.55 + 4))
        out.append(circle(0, 0, s * 0.85, stroke=c, width=s * 0.55))
    elif kind == "sun":
        out.append(poly(star(0, 0, s, s * 0.7, 12), fill=c, stroke="ink", width=2))
        out.append(circle(0, 0, s * 0.45, stroke="ink", width=2))
    elif kind == "triangle":
        out.append(poly([0, -s, s * 0.95, s * 0.75, -s * 0.95, s * 0.75], fill=c, stroke="ink", width=2))
    elif kind == "cross":
        a, b = s * 0.32, s * 0.9
        out.append(poly([-a, -b, a, -b, a, -a, b, -a, b, a, a, a, a, b, -a, b, -a, a, -b, a, -b, -a, -a, -a],
                        fill=c, stroke="ink", width=2))
    else:  # hexagon
        out.append(poly([p for i in range(6) for p in (s * 0.9 * math.cos(math.pi / 3 * i), s * 0.9 * math.sin(math.pi / 3 * i))],
                        fill=c, stroke="ink", width=2))
    return out


def item_shapes(n, size=1.0):
    s = 22 * size
    kind = ITEM_ART[n]
    if kind == "key":
        return [circle(-s * 0.45, 0, s * 0.45, fill=None, stroke="gold", width=5 * size),
                line([0, 0, s, 0], "gold", 5 * size), line([s * 0.7, 0, s * 0.7, s * 0.4], "gold", 4 * size),
                line([s * 0.95, 0, s * 0.95, s * 0.35], "gold", 4 * size)]
    if kind == "lantern":
        return [rect(-s * 0.45, -s * 0.6, s * 0.9, s * 1.3, fill="amber", stroke="ink", width=2, r=4),
                circle(0, 0, s * 0.3, fill="gold"), line([-s * 0.3, -s * 0.8, 0, -s, s * 0.3, -s * 0.8], "bone", 3)]
    if kind == "gear":
        return [poly(cog(0, 0, s), fill="mist", stroke="ink", width=2), circle(0, 0, s * 0.3, fill="ink")]
    return [poly([0, -s, s * 0.5, -s * 0.2, s * 0.3, s, -s * 0.3, s, -s * 0.5, -s * 0.2], fill="glass",
                 stroke="teal", width=2), poly([0, -s, s * 0.15, 0, 0, s], fill="#ffffff", alpha=0.4)]


def set_of(piece):
    """The set K of a piece named "Gobj" + (K + 1) + p."""
    return int(piece[4]) - 1 if len(piece) <= 6 else int(piece[4:6]) - 1


def add(symbols, rules):
    for k in rules.sets:
        symbols.add(f"Piece{k}", art=[layer(piece_shapes(k) + [hit(*THING_HIT)])])
        symbols.add(f"Piece{k}Small", art=[layer(piece_shapes(k) + [hit(*SMALL_THING_HIT)])])
    for n in rules.items:
        symbols.add(f"Item{n}", art=[layer(item_shapes(n) + [hit(*THING_HIT)])])
