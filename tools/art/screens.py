#!/usr/bin/env python3
"""Writes the art of the start, about, ending and score screens (content/land/art/views/startPage.svg,
aboutpage.svg, fin.svg, gameover.svg). The start and about screens fill the stage (no inventory bar
on them); the ending and score screens stop at the bar like the scenes. Their words are drawn by the
generator, so the middle of each picture stays calm and dark enough (light on "fin") for them."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from parts import arch_path, bricks, candle, contact, glow, hills, moon, stars, tree, vignette  # noqa: E402
from svg import Picture, circle, ellipse, line, path, poly, rect  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "land", "art", "views")
W = 1280


def wall_of_the_land(p, y, h, colour, seed=1):
    """The land's long wall seen from outside, with towers, from y down h px."""
    out = [rect(0, y, W, h, fill=colour)]
    x = 0
    while x < W:
        out.append(rect(x, y - 18, 44, 20, fill=colour))
        x += 70
    for tx in (90, 420, 860, 1190):
        out += [rect(tx - 40, y - 90, 80, h + 90, fill=colour), rect(tx - 48, y - 100, 96, 16, fill=colour)]
        for k in range(3):
            out.append(rect(tx - 48 + k * 36, y - 118, 24, 20, fill=colour))
        out.append(path(arch_path(tx - 8, y - 60, 16, 30), fill="gold", alpha=0.8))
    return out


def start_page():
    p = Picture(W, 720)
    p.add(rect(0, 0, W, 720, fill=p.linear(0, 0, 0, 720, [(0, "#0b0c12"), (0.55, "#1d2233"), (1, "#46506e")])))
    p.add(stars(0, 0, W, 460, 110, seed=41), moon(p, 1040, 110, 34))
    p.add(hills(p, 560, "#232842", seed=3, amp=50, n=6, bottom=720))
    p.add(wall_of_the_land(p, 590, 130, "#14161f"))
    # the gate in the middle of the wall, a lamp burning over it
    p.add(path(arch_path(590, 540, 100, 180), fill="#2a2620"), path(arch_path(600, 550, 80, 170), fill="wood.0"),
          line([640, 550, 640, 720], "gold", 2, 0.7), circle(640, 520, 60, fill=p.radial(640, 520, 60, [(0, "gold", 0.5), (1, "gold", 0)])),
          circle(640, 522, 6, fill="#fff6c8"))
    p.add(vignette(p, 0.5, 720))
    return p


def about_page():
    p = Picture(W, 720)
    p.add(rect(0, 0, W, 720, fill="#1d2233"))
    # a dim study: two windows on the night, a desk's edge with candles and an open map
    for x in (60, 1080):
        p.add(path(arch_path(x, 110, 140, 260), fill=p.linear(0, 110, 0, 370, [(0, "night"), (1, "dusk")])),
              path(arch_path(x, 110, 140, 260), stroke="wood.0", width=10), line([x + 70, 180, x + 70, 370], "wood.0", 4),
              line([x, 270, x + 140, 270], "wood.0", 4))
        p.add(stars(x + 10, 130, x + 130, 260, 8, seed=x))
    p.add(rect(0, 600, W, 120, fill="wood.0"), rect(0, 600, W, 8, fill="wood.2"))
    p.add(poly([380, 720, 460, 612, 820, 612, 900, 720], fill="parchment", alpha=0.85),
          path("M470 660 q60 -30 120 0 t120 -10 t100 20", stroke="teal", width=3, alpha=0.6),
          circle(700, 680, 6, fill="rust"))
    p.add(candle(p, 150, 640, 60), candle(p, 1130, 640, 50))
    p.add(vignette(p, 0.55, 720))
    return p


def fin():
    p = Picture(W, 600)
    p.add(rect(0, 0, W, 600, fill="#2a2620"))
    p.add(bricks(0, 0, W, 600, "#1a1a20", rows=tuple(range(8, 600, 28)), w=80, h=28, alpha=0.9, seed=85))
    # the way out: the door thrown open on dawn fields, light flooding in
    x, y, w, h = 300, 40, 680, 560
    p.add(path(arch_path(x - 30, y - 20, w + 60, h + 20), fill="#4a4438"))
    p.add(path(arch_path(x, y, w, h), fill=p.linear(0, y, 0, y + h, [(0, "#fff6c8"), (0.55, "#f3d27a"), (1, "#e8b84a")])))
    p.add(path(f"M{x} 480 Q{x + 200} 430 {x + 340} 455 Q{x + 500} 470 {x + w} 440 L{x + w} 600 L{x} 600 Z", fill="#c8c890",
               alpha=0.8),
          path(f"M{x + 250} 600 Q{x + 330} 520 {x + 340} 470 L{x + 350} 470 Q{x + 380} 520 {x + 440} 600 Z", fill="#fff6c8"))
    p.add(circle(640, 462, 46, fill="#ffffff"), glow(640, 470, 240, "#ffffff", 0.8))
    # the two leaves swung back against the wall
    p.add(poly([x - 10, y + 180, x - 150, y + 120, x - 150, 600, x - 10, 600], fill="wood.0", stroke="ink", width=3),
          poly([x + w + 10, y + 180, x + w + 150, y + 120, x + w + 150, 600, x + w + 10, 600], fill="wood.1", stroke="ink", width=3))
    for k in (0.3, 0.75):
        yy = y + 120 + (600 - y - 120) * k
        p.add(line([x - 148, yy, x - 12, yy + 40], "iron.1", 8), line([x + w + 148, yy, x + w + 12, yy + 40], "iron.1", 8))
    p.add(path(arch_path(x, y, w, h), stroke="ink", width=4))
    p.add(poly([x, 600, x + w, 600, x + w + 300, 600, x - 300, 600], fill="gold"),
          poly([x + 60, 600, x + w - 60, 600, x + w + 200, 600, x - 200, 600], fill="gold"))
    p.add(poly([x, 598, x + w, 598, 1280, 600, 0, 600], fill="#fff6c8", alpha=0.5))
    return p


def game_over():
    p = Picture(W, 600)
    p.add(rect(0, 0, W, 600, fill=p.linear(0, 0, 0, 600, [(0, "#14161f"), (0.5, "#2c3350"), (0.82, "#d9822b"), (1, "#e8b84a")])))
    p.add(stars(0, 0, W, 250, 60, seed=86))
    p.add(glow(640, 520, 300, "#fff6c8", 0.8))
    # the walled land left behind in the distance, the road running out of it towards the player
    p.add(wall_of_the_land(p, 470, 60, "#2a2430"))
    p.add(hills(p, 520, "#3a3a30", seed=7, amp=30), hills(p, 560, "#24302a", seed=2, amp=24))
    p.add(path("M600 600 Q630 540 636 500 L644 500 Q660 540 700 600 Z", fill="plaster.1", alpha=0.7))
    p.add(tree(120, 600, 0.9, seed=8), tree(1170, 600, 0.8, seed=9))
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("startPage", start_page), ("aboutpage", about_page), ("fin", fin), ("gameover", game_over)):
        data = make().svg()
        with open(os.path.join(OUT, f"{name}.svg"), "w") as f:
            f.write(data)
        print(f"{name}: {len(data) // 1024} KB")


if __name__ == "__main__":
    main()
