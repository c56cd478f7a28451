"""What each board's close-up sets its board in, w x h round (640, 300): a thing of its scene, each
its own (a banner in the hall, a gilt frame in the gallery, a barrel's head in the cellar, a music
stand ...). The board is drawn over it by the land generator."""
import math

from detail_parts import tones
from detail_svg import circle, ellipse, line, path, poly, rect

CX, CY = 640, 300


def _box(w, h):
    return CX - w / 2, CY - h / 2


def banner(p, w, h):
    """A plum banner hung from a brass rod, its foot cut in a swallowtail."""
    x0, y0 = _box(w, h)
    bs, bb, bl = tones("brass")
    return [rect(x0 - 40, y0 - 14, w + 80, 16, fill=bb, stroke="ink", width=2, r=8),
            circle(x0 - 40, y0 - 6, 12, fill=bl, stroke="ink", width=2), circle(x0 + w + 40, y0 - 6, 12, fill=bl, stroke="ink", width=2),
            poly([x0 + 8, y0 + 10, x0 + w + 8, y0 + 10, x0 + w + 8, y0 + h + 18, CX + 8, y0 + h - 6, x0 + 8, y0 + h + 18],
                 fill="shadow", alpha=0.35),
            poly([x0, y0, x0 + w, y0, x0 + w, y0 + h + 10, CX, y0 + h - 14, x0, y0 + h + 10], fill="#5a3460", stroke="ink",
                 width=2),
            poly([x0 + w - 50, y0, x0 + w, y0, x0 + w, y0 + h + 10, x0 + w - 50, y0 + h - 4], fill="#3e2440", alpha=0.7),
            line([x0 + 18, y0 + 10, x0 + 18, y0 + h - 14], "#a070a6", 3, 0.6),
            rect(x0 + 16, y0 + 16, w - 32, h - 90, stroke=bb, width=3, r=4)]


def tiled(p, w, h):
    """A panel of the cloister's blue tiles, the board set in its middle."""
    x0, y0 = _box(w, h)
    cols, rows = int(w // 50), int(h // 50) + 1
    out = [rect(x0 + 6, y0 + 8, cols * 50 + 2, rows * 50 + 2, fill="shadow", alpha=0.3),
           rect(x0, y0, cols * 50 + 2, rows * 50 + 2, fill="paper", stroke="ink", width=2)]
    for i in range(cols):
        for j in range(rows):
            if 0 < i < cols - 1 and 0 < j < rows - 1:
                continue
            x, y = x0 + 4 + i * 50, y0 + 4 + j * 50
            out.append(rect(x, y, 44, 44, fill="water.1" if (i + j) % 2 else "sky", r=3))
            out.append(circle(x + 22, y + 22, 8, stroke="paper", width=2, alpha=0.7))
    out.append(rect(x0 + 52, y0 + 52, cols * 50 - 102, rows * 50 - 102, fill="water.0", stroke="ink", width=2))
    return out


def gilt(p, w, h):
    """One of the gallery's empty frames, gilt and carved, hung on its cord."""
    x0, y0 = _box(w, h)
    bs, bb, bl = tones("brass")
    out = [line([CX, y0 - 4, CX - 120, y0 + 30], bs, 2), line([CX, y0 - 4, CX + 120, y0 + 30], bs, 2),
           circle(CX, y0 - 6, 6, fill=bl, stroke="ink", width=1.5),
           rect(x0 + 8, y0 + 10, w, h, fill="shadow", alpha=0.35),
           rect(x0, y0, w, h, fill=p.linear(x0, y0, x0 + w, y0 + h, [(0, bl), (0.5, bb), (1, bs)]), stroke="ink", width=3),
           rect(x0 + 26, y0 + 26, w - 52, h - 52, fill="stone.0", stroke=bs, width=3)]
    for cx, cy in ((x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)):  # carved corners
        out += [circle(cx, cy, 26, fill=bb, stroke="ink", width=2), circle(cx, cy, 12, fill=bl)]
    return out


def lectern(p, w, h):
    """A library's book stand: the board leans on its slanted rest, a post and foot below."""
    s, b, l = tones("wood")
    x0, y0 = _box(w, h)
    return [ellipse(CX + 8, 548, 200, 12, fill="shadow", alpha=0.45),
            rect(CX - 20, y0 + h - 10, 40, 560 - (y0 + h), fill=b, stroke="ink", width=2),
            poly([CX - 140, 548, CX + 140, 548, CX + 100, 520, CX - 100, 520], fill=s, stroke="ink", width=2),
            poly([x0 - 20, y0 + h + 10, x0 + w + 20, y0 + h + 10, x0 + w, y0 + h - 30, x0, y0 + h - 30], fill=l,
                 stroke="ink", width=2),
            rect(x0 + 30, y0 + 20, w - 60, h - 50, fill=s, stroke="ink", width=2, r=6)]


def landing(p, w, h):
    """An arched niche in the stair's yellow plaster, its sill below the grid."""
    x0, y0 = _box(w, h)
    r = w / 2
    return [path(f"M{x0} {y0 + h} V{y0 + r * 0.6} A{r} {r * 0.6} 0 0 1 {x0 + w} {y0 + r * 0.6} V{y0 + h} Z", fill="#c2a85a",
                 stroke="ink", width=2),
            path(f"M{x0 + 24} {y0 + h} V{y0 + r * 0.6} A{r - 24} {r * 0.6 - 24} 0 0 1 {x0 + w - 24} {y0 + r * 0.6} V{y0 + h} Z",
                 fill=p.linear(0, y0, 0, y0 + h, [(0, "#3a3320"), (1, "#6b5a2e")])),
            rect(x0 - 20, y0 + h, w + 40, 24, fill="wood.1", stroke="ink", width=2, r=3)]


def barrel(p, w, h):
    """The head of a great barrel lying in the cellar, its hoops round it."""
    s, b, l = tones("wood")
    i = tones("iron")
    rx, ry = w / 2 + 20, h / 2 + 50
    out = [ellipse(CX + 10, CY + 14, rx + 24, ry + 20, fill="shadow", alpha=0.4),
           ellipse(CX, CY, rx + 22, ry + 22, fill=i[1], stroke="ink", width=3),
           ellipse(CX, CY, rx, ry, fill=b, stroke="ink", width=2)]
    for k in range(-5, 6):
        x = CX + k * rx / 5.5
        half = ry * math.sqrt(max(0, 1 - ((x - CX) / rx) ** 2))
        out.append(line([x, CY - half, x, CY + half], s, 2))
    out += [path(f"M{CX - rx * 0.8} {CY - ry * 0.5} A{rx} {ry} 0 0 1 {CX - rx * 0.2} {CY - ry * 0.95}", stroke=l, width=3,
                 alpha=0.6)]
    return out


def quadrant(p, w, h):
    """An astronomer's case: a dark panel, and behind the board's head the graduated brass arc
    the stars are read on."""
    bs, bb, bl = tones("brass")
    x0, y0 = _box(w, h)
    r, cy = 280, CY + 40  # its top clear of the title band
    out = [path(f"M{CX - r} {cy} A{r} {r} 0 0 1 {CX + r} {cy} H{CX + r - 40} A{r - 40} {r - 40} 0 0 0 {CX - r + 40} {cy} Z",
                fill=p.linear(CX - r, 0, CX + r, 0, [(0, bl), (0.5, bb), (1, bs)]), stroke="ink", width=3)]
    for k in range(19):
        a = math.pi * (1 + k / 18)
        out.append(line([CX + (r - 40) * math.cos(a), cy + (r - 40) * math.sin(a), CX + (r - (22 if k % 3 else 10)) * math.cos(a),
                         cy + (r - (22 if k % 3 else 10)) * math.sin(a)], bs, 2))
    out += [rect(x0 + 8, CY - 60 + 10, w, h / 2 + 110, fill="shadow", alpha=0.35),
            rect(x0, CY - 60, w, h / 2 + 110, fill="night", stroke=bs, width=3, r=8)]
    return out


def pinned_chart(p, w, h):
    """A chart pinned to the map room's wall behind the board, the words below it on the wall."""
    x0, y0 = _box(w, h)
    top, foot = 62, 488
    out = [poly([x0 - 30 + 8, top + 18, x0 + w + 30 + 8, top + 8, x0 + w + 40 + 8, foot + 8, x0 - 20 + 8, foot + 12],
                fill="shadow", alpha=0.3),
           poly([x0 - 30, top + 10, x0 + w + 30, top, x0 + w + 40, foot, x0 - 20, foot + 4], fill="parchment",
                stroke="plaster.0", width=2),
           path(f"M{x0 - 10} {top + 80} q120 -40 200 30 t220 -10", stroke="water.1", width=3, alpha=0.6),
           path(f"M{x0 + 20} {foot - 30} q160 30 300 -20", stroke="brick.1", width=3, alpha=0.5)]
    for x, y in ((x0 - 18, top + 20), (x0 + w + 18, top + 12), (x0 + w + 26, foot - 12), (x0 - 8, foot - 8)):
        out += [circle(x, y, 7, fill="rust", stroke="ink", width=1.5), circle(x - 2, y - 2, 2.5, fill="paper", alpha=0.7)]
    return out


def sky_arch(p, w, h):
    """The star room's arched window on the night, its stone mullions round the board."""
    x0, y0 = _box(w, h)
    s, b, l = tones("stone")
    r = w / 2
    return [path(f"M{x0 - 30} {y0 + h + 20} V{y0 + r * 0.4} A{r + 30} {r * 0.4 + 30} 0 0 1 {x0 + w + 30} {y0 + r * 0.4} "
                 f"V{y0 + h + 20} Z", fill=b, stroke="ink", width=2),
            path(f"M{x0} {y0 + h} V{y0 + r * 0.4} A{r} {r * 0.4} 0 0 1 {x0 + w} {y0 + r * 0.4} V{y0 + h} Z",
                 fill=p.linear(0, y0, 0, y0 + h, [(0, "night"), (1, "dusk")])),
            rect(x0 - 50, y0 + h + 20, w + 100, 24, fill=l, stroke="ink", width=2)]


def music_stand(p, w, h):
    """A music stand: the board on its slanted rack, its stem and three feet."""
    s, b, l = tones("iron")
    x0, y0 = _box(w, h)
    foot = y0 + h
    return [ellipse(CX + 8, 560, 160, 10, fill="shadow", alpha=0.4),
            line([CX, foot, CX, 540], b, 10), line([CX - 120, 560, CX, 530, CX + 120, 560], b, 8), line([CX, 530, CX, 560], b, 8),
            rect(x0 - 10, y0 - 10, w + 20, h + 20, fill=s, stroke="ink", width=2, r=6),
            rect(x0 - 24, foot, w + 48, 20, fill=l, stroke="ink", width=2, r=4)]


def pegboard(p, w, h):
    """A pegboard on the workshop wall, the board hung on two of its pegs."""
    x0, y0 = _box(w, h)
    s, b, l = tones("wood")
    out = [rect(x0 - 60 + 8, y0 - 50 + 10, w + 120, h - 10, fill="shadow", alpha=0.3),
           rect(x0 - 60, y0 - 50, w + 120, h - 10, fill="#8f7a5a", stroke="ink", width=2)]
    for i in range(int((w + 100) // 40) + 1):
        for j in range(int((h - 30) // 40) + 1):
            out.append(circle(x0 - 50 + i * 40, y0 - 40 + j * 40, 3.5, fill=s))
    out += [rect(x0 + 60, y0 - 30, 12, 30, fill="iron.2"), rect(x0 + w - 72, y0 - 30, 12, 30, fill="iron.2")]
    return out


MOUNTS = {"s27": banner, "s35": tiled, "s41": gilt, "s45": lectern, "s47": landing, "s57": barrel, "s59": quadrant, "s64": pinned_chart,
          "s66": sky_arch, "s68": music_stand, "s69": pegboard}
