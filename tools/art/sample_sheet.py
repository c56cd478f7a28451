"""Writes docs/art-sample.svg, the art guide's sample sheet: palette, materials, light, lines."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from palette import MATERIALS, NAMED  # noqa: E402
from svg import Picture, circle, ellipse, group, line, path, poly, rect  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "art-sample.svg")


def label(t, x, y, size=14, fill="paper", anchor="start"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" fill="{NAMED.get(fill, fill)}" '
            f'text-anchor="{anchor}">{t}</text>')


def crate(p, x, y, s):
    """A wooden crate lit from the upper left, standing on the floor at (x, y)."""
    sh, base, light = MATERIALS["wood"]
    d = s * 0.35
    return [ellipse(x + 8 + d / 2, y + 2, s * 0.6 + d / 2, 12, fill="shadow", alpha=0.4),
            poly([x - s / 2, y, x + s / 2, y, x + s / 2, y - s, x - s / 2, y - s], fill=base),
            poly([x + s / 2, y, x + s / 2 + d, y - d * 0.6, x + s / 2 + d, y - s - d * 0.6, x + s / 2, y - s], fill=sh),
            poly([x - s / 2, y - s, x + s / 2, y - s, x + s / 2 + d, y - s - d * 0.6, x - s / 2 + d, y - s - d * 0.6],
                 fill=light),
            line([x - s / 2 + 8, y - s / 3, x + s / 2 - 8, y - s / 3], sh, 1.5),
            line([x - s / 2 + 8, y - 2 * s / 3, x + s / 2 - 8, y - 2 * s / 3], sh, 1.5),
            poly([x - s / 2, y, x + s / 2, y, x + s / 2 + d, y - d * 0.6, x + s / 2 + d, y - s - d * 0.6,
                  x - s / 2 + d, y - s - d * 0.6, x - s / 2, y - s], stroke="ink", width=3),
            line([x - s / 2 + 2, y - 3, x - s / 2 + 2, y - s + 2, x + s / 2 - 4, y - s + 2], "paper", 1.5, 0.4)]


def main():
    p = Picture(1280, 720)
    p.add(rect(0, 0, 1280, 720, fill="night"))
    p.add(label("Wrenholt: the art guide's sample sheet", 40, 44, 26, "gold"))
    # the named palette
    p.add(label("palette", 40, 84, 16, "mist"))
    for i, (name, hexv) in enumerate(NAMED.items()):
        x, y = 40 + (i % 10) * 120, 96 + (i // 10) * 86
        p.add(rect(x, y, 108, 48, fill=name, stroke="#000000", width=1, r=6),
              label(name, x, y + 64, 13), label(hexv, x, y + 80, 12, "mist"))
    # materials as three tones
    p.add(label("materials: shadow, base, light", 40, 284, 16, "mist"))
    for i, (name, tones) in enumerate(MATERIALS.items()):
        x, y = 40 + i * 134, 296
        for j, t in enumerate(tones):
            p.add(rect(x + j * 38, y, 38, 44, fill=t))
        p.add(rect(x, y, 114, 44, stroke="#000000", width=1), label(name, x, y + 62, 13))
    # light: a crate on the floor and a plaque on the wall
    p.add(label("light from the upper left, shadows to the lower right", 40, 404, 16, "mist"))
    p.add(rect(40, 416, 400, 270, fill=MATERIALS["stone"][0]),
          rect(40, 416, 400, 170, fill=p.linear(0, 416, 0, 586, [(0, "dusk"), (1, MATERIALS["stone"][1])])),
          rect(40, 586, 400, 100, fill=MATERIALS["wood"][0]),
          line([40, 586, 440, 586], "ink", 2, 0.7))
    p.add(crate(p, 170, 640, 90))
    plaque = [320, 470, 400, 470, 400, 530, 320, 530]
    p.add(poly([x + (6 if k % 2 == 0 else 8) for k, x in enumerate(plaque)], fill="shadow", alpha=0.3),
          poly(plaque, fill=MATERIALS["brass"][1], stroke="ink", width=3),
          line([322, 528, 322, 472, 398, 472], "paper", 1.5, 0.4))
    p.add(path("M70 440 L120 490", stroke="gold", width=4), poly([120, 490, 104, 486, 116, 474], fill="gold"),
          circle(62, 432, 10, fill="gold"))
    # line weights
    p.add(label("lines", 480, 404, 16, "mist"))
    rows = [("3 px ink: what the player uses", "ink", 3, "#c08f2e"), ("2 px shadow tone: architecture",
            MATERIALS["stone"][0], 2, MATERIALS["stone"][1]), ("1.5 px: inner detail", MATERIALS["wood"][0], 1.5,
            MATERIALS["wood"][1]), ("no line: far planes", None, 0, "slate")]
    for i, (t, col, w, fill) in enumerate(rows):
        y = 430 + i * 64
        p.add(rect(480, y, 90, 44, fill=fill, stroke=col, width=w, r=4), label(t, 586, y + 28, 14))
    # a small scene by the rules: a niche in a stone wall holding a brass-bound chest under a lamp
    p.add(label("a prop in its quiet place", 860, 404, 16, "mist"))
    st = MATERIALS["stone"]
    p.add(rect(860, 416, 380, 270, fill=st[1]),
          rect(860, 416, 380, 270, fill=p.radial(960, 450, 260, [(0, "gold", 0.3), (1, "gold", 0)])),
          rect(860, 616, 380, 70, fill=MATERIALS["wood"][0]), line([860, 616, 1240, 616], "ink", 2, 0.7))
    for k in range(5):
        p.add(rect(864 + (k % 2) * 40, 424 + k * 34, 60, 30, stroke=st[0], width=1.5))
        p.add(rect(1176 - (k % 2) * 40, 424 + k * 34, 60, 30, stroke=st[0], width=1.5))
    p.add(path("M990 616 L990 500 A60 60 0 0 1 1110 500 L1110 616 Z", fill=st[0], stroke=st[0], width=2))
    p.add(path("M996 616 L996 502 A54 54 0 0 1 1104 502", stroke=st[2], width=2, alpha=0.6))
    wood, brass = MATERIALS["wood"], MATERIALS["brass"]
    p.add(ellipse(1058, 618, 56, 10, fill="shadow", alpha=0.4),
          rect(1005, 560, 90, 56, fill=wood[1]), rect(1005, 548, 90, 18, fill=wood[2], r=6),
          rect(1080, 560, 15, 56, fill=wood[0]),
          rect(1041, 572, 18, 20, fill=brass[1], stroke="ink", width=2),
          rect(1005, 548, 90, 68, stroke="ink", width=3, r=4),
          line([1008, 612, 1008, 552, 1090, 552], "paper", 1.5, 0.4))
    p.add(line([935, 416, 935, 440], "iron.1", 2), circle(935, 452, 12, fill="gold", stroke="ink", width=2),
          circle(935, 452, 30, fill=p.radial(935, 452, 30, [(0, "#fff6c8", 0.6), (1, "gold", 0)])))
    with open(OUT, "w") as f:
        f.write(p.svg())
    print(f"wrote {os.path.normpath(OUT)}")


main()
