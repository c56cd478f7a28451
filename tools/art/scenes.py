#!/usr/bin/env python3
"""Writes the art of the 25 main scenes, content/land/art/views/s1.svg to s25.svg.

Each scene is drawn from the shared parts in parts.py, composed around the places where the
generator puts its hotspots, holders, locks and items (docs/art-guide.md lists them)."""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from parts import *  # noqa: E402,F401,F403
from parts import H, W, FLOOR  # noqa: E402
from svg import Picture, circle, ellipse, group, line, path, poly, rect  # noqa: E402
from stands import FLOORS, stands  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from landgen import rules  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "land", "art", "views")
SCENES = {}


def scene(label):
    def register(f):
        SCENES[label] = f
        return f
    return register


def flagstones(p, y0, stone, seed=5, rows=4):
    """An outdoor floor of flagstones from y0 to the bottom."""
    rnd = random.Random(seed)
    out = [rect(0, y0, W, H - y0, fill=p.linear(0, y0, 0, H, [(0, mix(stone[1], stone[0], 0.5)), (1, stone[1])]))]
    ys = [y0 + (H - y0) * (k / rows) ** 1.3 for k in range(rows + 1)]
    for j in range(rows):
        a, b = ys[j], ys[j + 1]
        out.append(line([0, b, W, b], stone[0], 1.5, 0.7))
        n = 6 + j * 2
        off = rnd.uniform(0, 1)
        for i in range(n):
            x = (i + off) * W / n
            out.append(line([x, a, x + (x - 640) * 0.15, b], stone[0], 1.5, 0.6))
            if rnd.random() < 0.35:  # a worn, lit top edge on a few stones
                x1 = x + W / n * rnd.uniform(0.3, 0.7)
                out.append(line([x + 4, a + 2, x1, a + 2], stone[2], 1.5, 0.35))
    return out


def niche(x, y, w, h, stone, depth="#00000055"):
    """A recess in a wall that frames a thing standing in it; x, y its top-left."""
    return [path(arch_path(x, y, w, h), fill=stone[0]), path(arch_path(x + 6, y + 6, w - 12, h - 6), fill=depth),
            path(arch_path(x, y, w, h), stroke=stone[0], width=2),
            line([x + 4, y + h, x + 4, y + w / 2], stone[2], 2, 0.5), rect(x - 8, y + h, w + 16, 10, fill=stone[2])]


def plinth(x, y, w, h, stone):
    """A block a thing stands on; (x, y) the middle of its top."""
    return [contact(x, y + h, w * 1.1), rect(x - w / 2, y, w, h, fill=stone[1]),
            rect(x + w / 6, y, w / 3, h, fill=stone[0], alpha=0.6), rect(x - w / 2 - 6, y - 8, w + 12, 10, fill=stone[2]),
            rect(x - w / 2, y, w, h, stroke=stone[0], width=2)]


def crenels(y, colour, w=60, gap=30):
    out = []
    x = 0
    while x < W:
        out.append(rect(x, y - 24, w, 26, fill=colour))
        x += w + gap
    return out


# ---------------------------------------------------------------- the scenes
@scene("s1")
def gate_court(p):
    br, st, wd = tones("brick"), tones("stone"), tones("wood")
    p.add(sky(p, "night", "#8d6a5a", 420))
    p.add(stars(0, 60, W, 140, 24, seed=11))
    p.add(rect(0, 120, W, 300, fill=br[1]), crenels(122, br[1]), line([0, 120, W, 120], br[2], 3, 0.5))
    p.add(bricks(0, 130, W, 410, br[0], rows=(140, 164, 188, 380), seed=2))
    p.add(rect(0, 395, W, 20, fill=br[0], alpha=0.5))
    # the great gate, its doors shut
    p.add(path(arch_path(470, 90, 340, 330), fill=st[1]), path(arch_path(490, 110, 300, 310), fill=wd[0]))
    for i in range(6):
        x = 490 + i * 50
        p.add(rect(x + 3, 110, 44, 310, fill=wd[1] if i % 2 else mix(wd[1], wd[0], 0.3)))
    p.add(path(arch_path(490, 110, 300, 310), stroke="ink", width=2))
    p.add(line([640, 110, 640, 420], "ink", 3, 0.6))
    for y in (200, 375):
        p.add(rect(492, y, 296, 14, fill="iron.1"), rect(492, y, 296, 4, fill="iron.2"))
        for x in range(510, 790, 46):
            p.add(circle(x, y + 7, 4, fill="iron.2"))
    p.add(path(arch_path(470, 90, 340, 330), stroke=st[0], width=4))
    for k in range(9):
        a = 3.1416 * (k + 0.5) / 9
        import math
        cx, cy = 640 - 170 * math.cos(a) * 0.98, 260 - 168 * math.sin(a)
        p.add(circle(cx, cy, 5, fill=st[2], alpha=0.6))
    # a side door on the left under its carved lintel
    p.add(rect(120, 232, 120, 183, fill="#00000066"), rect(130, 242, 100, 173, fill=wd[0]))
    p.add(rect(100, 210, 160, 28, fill=st[2], stroke=st[0], width=2))
    for x in range(112, 250, 22):
        p.add(path(f"M{x} 230 q5 -14 10 0", stroke=st[0], width=1.5))
    p.add(niche(250, 250, 100, 150, br))
    # wall lamps beside the gate
    for x in (420, 860):
        p.add(wall_light(p, x, 240, 120), rect(x - 4, 236, 8, 30, fill="iron.1"), circle(x, 232, 12, fill="#fff6c8"),
              poly([x - 14, 222, x + 14, 222, x, 206], fill="iron.1"))
    # a pillar that carries the small lock on the right
    p.add(pillar(980, 250, 415, 90, "stone"))
    p.add(flagstones(p, 415, st))
    p.add(contact(640, 420, 360, 18, 0.35))
    p.add(vignette(p, 0.35))


@scene("s2")
def long_hall(p):
    wall, fl = ("#3a2440", "#5a3a66", "#7a4a80"), tones("wood")
    p.add(room(p, wall, fl, back=(420, 860), floor_y=380))
    # pillars receding down the hall on both sides
    for k, t in enumerate((0.0, 0.35, 0.58, 0.72)):
        for side in (-1, 1):
            x = 640 + side * (620 - 400 * t ** 0.8) if k else 640 + side * 560
            top = 0
            bottom = 600 - 220 * t ** 0.9 if k else 600
            w = 70 * (1 - t * 0.8)
            p.add(pillar(x, top + 60 * t, bottom, w, "stone", capital=k > 0))
    # a window at the far end and the runner carpet
    p.add(window(p, 570, 120, 140, 200, sky=("dusk", "#c98a6a"), frame="stone"))
    p.add(poly([590, 380, 690, 380, 820, 600, 460, 600], fill="cloth.1"),
          poly([604, 380, 676, 380, 780, 600, 500, 600], stroke="gold", width=3, alpha=0.6))
    for x in (470, 810):
        p.add(lamp_hanging(p, x, 150, 0, glow=110))
    p.add(frame_picture(p, 230, 130, 130, 90, "#2c3350"), frame_picture(p, 930, 130, 130, 90, "#46506e"))
    p.add(vignette(p))


@scene("s3")
def blue_cloister(p):
    st, bl = tones("stone"), ("#1f3550", "#3d6f9a", "#7fb6d9")
    p.add(sky(p, "#1f3550", "#6f9cc2", 420))
    # the garth beyond the arcade: grass and a small fountain
    p.add(rect(0, 330, W, 90, fill="foliage.0"), grass(0, W, 400, "foliage.1", seed=3, count=60))
    p.add(ellipse(640, 390, 120, 20, fill=bl[0]), rect(628, 330, 24, 60, fill=st[2]), ellipse(640, 330, 40, 10, fill=st[2]),
          line([640, 320, 640, 300], "glass", 3, 0.7))
    # the arcade: arches on slender columns
    p.add(rect(0, 60, W, 70, fill=bl[1]), line([0, 130, W, 130], bl[0], 3))
    for i in range(6):
        x = i * 220 - 20
        p.add(path(f"M{x} 130 L{x + 200} 130 L{x + 200} 200 A100 100 0 0 0 {x} 200 Z", fill=bl[1]))
    for i in range(7):
        x = i * 220 - 20
        p.add(pillar(x - 10, 190, 420, 30, "stone"))
    # blue tiles along the arcade's frieze
    for x in range(0, W, 40):
        p.add(rect(x + 4, 74, 32, 32, fill=bl[2] if (x // 40) % 2 else "glass", alpha=0.8),
              poly([x + 20, 78, x + 32, 90, x + 20, 102, x + 8, 90], fill=bl[0], alpha=0.6))
    p.add(tiles(tones("stone"), n=10, back=(0, W), floor_y=420, rows=(455, 500, 560), checker="#46506e"))
    p.add(vignette(p, 0.35))


@scene("s4")
def boathouse(p):
    wd, wt = tones("wood"), tones("water")
    p.add(rect(0, 0, W, H, fill=wd[0]))
    # the roof's rafters and the open water door at the back
    p.add(poly([0, 60, 640, 0, W, 60, W, 300, 0, 300], fill=mix(wd[0], wd[1], 0.4)))
    p.add(rect(430, 150, 420, 230, fill=p.linear(0, 150, 0, 380, [(0, "dusk"), (1, "#5a7a8a")])))
    p.add(hills(p, 330, "#26384a", seed=2, amp=20), rect(430, 150, 420, 230, stroke=wd[0], width=10))
    # the middle post of the water door carries the hatch in the wall
    p.add(rect(590, 150, 100, 232, fill=wd[1], stroke=wd[0], width=2), rect(650, 150, 40, 232, fill=wd[0], alpha=0.6),
          line([594, 380, 594, 154], wd[2], 2, 0.6))
    for x in (40, 200, 400, 880, 1080, 1240):
        p.add(rect(x - 10, 60, 20, 330, fill=wd[1]), rect(x + 2, 60, 8, 330, fill=wd[0], alpha=0.6))
    p.add(beam(0, 140, W, 140, 18), beam(0, 60, 640, 0, 16), beam(640, 0, W, 60, 16))
    # water in the slip and planks either side
    p.add(water(p, 380, 600, seed=7))
    p.add(poly([0, 380, 360, 380, 300, 600, 0, 600], fill=wd[1]), poly([920, 380, W, 380, W, 600, 980, 600], fill=wd[1]))
    for k in range(1, 6):
        y = 380 + k * 44
        p.add(line([0, y, 360 - k * 12, y], wd[0], 2), line([920 + k * 12, y, W, y], wd[0], 2))
    p.add(line([360, 380, 300, 600], wd[2], 3), line([920, 380, 980, 600], wd[2], 3))
    for x in (360, 920):
        p.add(rect(x - 9, 360, 18, 240, fill=wd[1], stroke="ink", width=2))
    # the hull on its trestles, keel up, half over the water
    p.add(ellipse(980, 430, 150, 14, fill="shadow", alpha=0.4))
    p.add(path("M820 420 Q980 300 1150 420 Z", fill=wd[2]), path("M840 420 Q980 330 1130 420", stroke=wd[0], width=2),
          path("M820 420 Q980 300 1150 420 Z", stroke="ink", width=2))
    p.add(lamp_hanging(p, 640, 110, 0, glow=150))
    p.add(vignette(p, 0.4))


@scene("s5")
def tea_room(p):
    wall, fl = ("#5e3440", "#8a5060", "#d27a8c"), tones("wood")
    p.add(room(p, wall, fl))
    p.add(rect(130, 0, 1020, 150, fill=mix(wall[1], wall[2], 0.2)), line([130, 150, 1150, 150], "paper", 2, 0.3))
    for x in range(150, 1150, 60):
        p.add(circle(x + 30, 100, 10, fill=wall[2], alpha=0.4))
    p.add(window(p, 560, 172, 160, 180, sky=("#3a2430", "#e8a07a"), frame="wood"))
    p.add(curtain(560, 170, 362, 60, "cloth", 1), curtain(720, 170, 362, 60, "cloth", -1))
    # a dresser of cups on the right wall, a tea table in the middle
    p.add(rect(1180, 160, 100, 260, fill=fl[1]))
    for y in (220, 290):
        p.add(rect(1170, y, 110, 8, fill=fl[2]))
        for x in (1190, 1230, 1265):
            p.add(path(f"M{x - 12} {y - 20} h24 l-4 20 h-16 Z", fill="paper", stroke="ink", width=1.5))
    p.add(planks(fl))
    p.add(rug(640, 500, 520, 110, "cloth.0", "gold"))
    p.add(contact(640, 470, 220), rect(560, 420, 160, 12, fill=fl[2], stroke="ink", width=2),
          rect(570, 432, 10, 40, fill=fl[1]), rect(700, 432, 10, 40, fill=fl[1]))
    p.add(path("M615 420 q0 -26 25 -26 q25 0 25 26 Z", fill="paper", stroke="ink", width=2),
          path("M665 404 q14 0 10 12", stroke="ink", width=2), path("M615 404 l-16 -8", stroke="ink", width=2))
    p.add(lamp_hanging(p, 880, 100, 0, colour="amber", glow=160))
    p.add(vignette(p))


@scene("s6")
def green_study(p):
    wall, fl = ("#1e3326", "#3d5e3a", "#6b8f5a"), tones("wood")
    p.add(room(p, wall, fl))
    # panelling below a rail, a door at the back, a desk with its lamp
    p.add(rect(130, 250, 1020, 165, fill=mix(wall[1], wall[0], 0.3)), line([130, 250, 1150, 250], wall[2], 3, 0.6))
    for x in range(150, 1150, 110):
        p.add(rect(x, 270, 90, 125, stroke=wall[0], width=2), line([x + 2, 393, x + 2, 272, x + 88, 272], wall[2], 1.5, 0.4))
    p.add(doorway(p, 580, 130, 120, 285, inside="#14201a", frame="wood", arched=False))
    p.add(shelf_books(760, 200, 150, seed=4), shelf_books(760, 130, 150, seed=9))
    # the wall of keys on the left wall
    p.add(rect(40, 200, 80, 100, fill="wood.1", stroke="ink", width=2))
    for k in range(6):
        x, y = 54 + (k % 3) * 26, 220 + (k // 3) * 44
        p.add(circle(x, y, 3, fill="brass.2"), line([x, y, x, y + 22], "brass.1", 3), circle(x, y + 6, 5, stroke="brass.1", width=2))
    p.add(planks(fl))
    p.add(contact(1000, 470, 250), rect(880, 400, 250, 16, fill=fl[2], stroke="ink", width=2),
          rect(890, 416, 60, 60, fill=fl[1], stroke=fl[0], width=2), rect(1070, 416, 50, 60, fill=fl[1], stroke=fl[0], width=2))
    p.add(wall_light(p, 1040, 360, 120), line([1020, 400, 1040, 350, 1060, 350], "brass.0", 4),
          path("M1040 330 h40 l-10 -30 h-20 Z", fill="moss", stroke="ink", width=2))
    p.add(rug(640, 520, 420, 90, "#2a3324", "sage"))
    p.add(vignette(p))


@scene("s7")
def hidden_cove(p):
    rock = ("#1a2426", "#2e3e40", "#4e6664")
    p.add(sky(p, "#0f2230", "#2f6a7a", 380))
    p.add(moon(p, 700, 150, 26, "glass"), stars(420, 70, 900, 250, 20, seed=7))
    p.add(water(p, 330, 470, seed=3))
    # the beach, then the cave's mouth framing everything
    p.add(path("M0 470 Q640 420 1280 470 L1280 600 L0 600 Z", fill="#8f8470"),
          path("M0 500 Q640 455 1280 500 L1280 600 L0 600 Z", fill="#6e6450"))
    rnd = random.Random(5)
    for _ in range(22):
        x, y = rnd.uniform(0, W), rnd.uniform(490, 590)
        p.add(ellipse(x, y, rnd.uniform(6, 16), rnd.uniform(3, 6), fill="#4e4638", alpha=0.7))
    p.add(path("M0 0 L1280 0 L1280 600 L1180 600 Q1220 380 1120 220 Q980 60 640 70 Q300 60 170 220 Q60 380 110 600 "
               "L0 600 Z", fill=rock[1]))
    p.add(path("M1280 0 L1280 600 L1180 600 Q1220 380 1120 220 Q980 60 640 70 L640 0 Z", fill=rock[0], alpha=0.5))
    p.add(path("M110 600 Q60 380 170 220 Q300 60 640 70 Q980 60 1120 220 Q1220 380 1180 600", stroke=rock[2], width=3,
               alpha=0.6))
    for x, y, r in ((120, 150, 50), (1150, 120, 60), (60, 420, 40), (1230, 460, 45)):
        p.add(circle(x, y, r, fill=rock[2], alpha=0.25))
    # rocks the holder and the lock are set into
    for d in ("M150 480 Q140 360 200 300 Q300 230 400 290 Q450 360 430 480 Z",
              "M890 480 Q880 340 930 300 Q990 270 1050 300 Q1090 360 1080 480 Z"):
        p.add(path(d, fill=rock[1], stroke=rock[0], width=2))
    p.add(path("M215 300 Q300 240 390 295", stroke=rock[2], width=3, alpha=0.6),
          path("M940 300 Q990 275 1040 300", stroke=rock[2], width=3, alpha=0.6),
          ellipse(300, 484, 150, 14, fill="shadow", alpha=0.4), ellipse(995, 484, 110, 12, fill="shadow", alpha=0.4))
    p.add(lantern(p, 800, 540, 1.0))
    p.add(vignette(p, 0.5))


@scene("s8")
def yellow_stair(p):
    wall, st = ("#7a5a1e", "#c2a04a", "#e8c870"), tones("wood")
    p.add(room(p, wall, tones("wood")))
    p.add(rect(130, 0, 1020, 60, fill=wall[0], alpha=0.4))
    # the stair climbs from the floor to the landing under the way on
    steps = 9
    for i in range(steps):
        y = 415 - i * 34
        w = 320 - i * 14
        x = 640 - w / 2
        p.add(rect(x, y - 34, w, 34, fill=mix(st[1], st[0], 0.3 * (i % 2))), rect(x, y - 34, w, 6, fill=st[2]))
    p.add(rect(470, 60, 340, 60, fill=mix(wall[1], wall[0], 0.4)))
    for side in (-1, 1):
        for i in range(steps + 1):
            x = 640 + side * (170 - i * 7)
            y = 415 - i * 34
            p.add(line([x, y, x, y - 50], "brass.0", 4))
        p.add(line([640 + side * 170, 365, 640 + side * 107, 59], "brass.1", 8),
              line([640 + side * 170, 362, 640 + side * 107, 56], "brass.2", 2))
    p.add(window(p, 170, 60, 70, 130, sky=("#3a3320", "#e8b84a"), frame="wood"))
    p.add(planks(st))
    p.add(hung([24, 214, 104, 206, 110, 262, 30, 270]), poly([24, 214, 104, 206, 110, 262, 30, 270], fill="parchment"),
          path("M34 250 q20 -24 36 -8 t34 -18", stroke="teal", width=2), circle(66, 214, 4, fill="rust"))
    p.add(wall_light(p, 640, 120, 240, strength=0.25))
    p.add(vignette(p, 0.4))


@scene("s9")
def ash_gallery(p):
    wall, fl = ("#3a3a40", "#5a5a62", "#8e8e96"), tones("stone")
    p.add(room(p, wall, fl))
    # a skylight, empty frames on the walls, ash drifted on the floor
    p.add(poly([470, 0, 810, 0, 780, 40, 500, 40], fill="mist", alpha=0.3))
    p.add(rect(470, 56, 340, 100, fill=p.linear(640, 56, 640, 415, [(0, "paper", 0.18), (1, "paper", 0)])))
    for x, y, w, h in ((440, 110, 120, 90), (720, 110, 130, 100)):
        p.add(hung([x, y, x + w, y, x + w, y + h, x, y + h]), rect(x, y, w, h, stroke="bone", width=10),
              rect(x + 6, y + 6, w - 12, h - 12, fill=wall[0], alpha=0.5), rect(x, y, w, h, stroke="ink", width=2))
    p.add(doorway(p, 850, 60, 100, 170, inside="#1a1a1e", frame="stone"))
    p.add(tiles(fl, n=8))
    rnd = random.Random(9)
    for _ in range(16):
        x, y = rnd.uniform(100, 1180), rnd.uniform(430, 590)
        p.add(ellipse(x, y, rnd.uniform(20, 60), rnd.uniform(4, 9), fill="bone", alpha=0.35))
    p.add(vignette(p, 0.45))


@scene("s10")
def red_library(p):
    wall, fl = ("#3a1c1c", "#6e2a22", "#a8492e"), tones("wood")
    p.add(room(p, wall, fl))
    # bookcases fill the side walls and the top of the back wall; the middle stays open
    for y in (120, 200, 280, 360):
        p.add(shelf_books(0, y, 120, seed=y), shelf_books(1160, y, 120, seed=y + 1))
    p.add(shelf_books(140, 130, 1000, seed=3))
    p.add(rect(130, 140, 1020, 4, fill="#000000", alpha=0.3))
    p.add(shelf_books(470, 270, 340, seed=8), shelf_books(470, 360, 340, seed=12))
    p.add(rect(460, 150, 10, 265, fill=fl[1]), rect(810, 150, 10, 265, fill=fl[1]))
    # the library ladder leaning on the shelves
    p.add(line([760, 415, 800, 150], fl[2], 7), line([830, 415, 870, 150], fl[2], 7))
    for k in range(1, 8):
        t = k / 8
        p.add(line([760 + 40 * t, 415 - 265 * t, 830 + 40 * t, 415 - 265 * t], fl[2], 5))
    p.add(planks(fl))
    p.add(rug(640, 510, 560, 100, "cloth.0", "gold"))
    p.add(lamp_hanging(p, 760, 200, 150, glow=170))
    p.add(vignette(p))


@scene("s11")
def well_yard(p):
    st, wd = tones("stone"), tones("wood")
    p.add(sky(p, "#1d2a33", "#5a7a8a", 300))
    p.add(rect(0, 140, W, 280, fill=mix(st[1], st[0], 0.3)), crenels(142, mix(st[1], st[0], 0.3)))
    p.add(bricks(0, 150, W, 410, st[0], rows=(160, 184, 360, 384), seed=4))
    # a rusted gauge and its pipe on the wall at the left
    p.add(line([120, 420, 120, 230, 260, 230], "rust", 10), circle(180, 230, 26, fill="bone", stroke="rust", width=6),
          line([180, 230, 192, 216], "ink", 3))
    p.add(flagstones(p, 415, st, seed=8, rows=5))
    # the well: a round wall of stone with its winch and roof
    p.add(contact(640, 440, 340, 26))
    p.add(rect(470, 300, 340, 140, fill=st[1]), ellipse(640, 300, 170, 34, fill=st[2]), ellipse(640, 302, 140, 24, fill="#0b0c12"))
    p.add(rect(700, 300, 110, 140, fill=st[0], alpha=0.6), ellipse(640, 440, 170, 30, fill=st[1]))
    for y in (340, 380):
        p.add(path(f"M470 {y} Q640 {y + 30} 810 {y}", stroke=st[0], width=1.5))
    p.add(path("M470 300 L470 440 Q640 470 810 440 L810 300", stroke="ink", width=2))
    p.add(rect(484, 185, 18, 125, fill=wd[1], stroke="ink", width=2), rect(778, 185, 18, 125, fill=wd[1], stroke="ink", width=2))
    p.add(poly([450, 200, 640, 145, 830, 200, 810, 210, 640, 165, 470, 210], fill=wd[2], stroke="ink", width=2))
    p.add(rect(502, 222, 276, 12, fill=wd[1]), line([640, 234, 640, 262], "bone", 3))
    p.add(vignette(p, 0.4))


@scene("s12")
def lamp_cellar(p):
    br = ("#3a2418", "#5a3a26", "#8a5a3a")
    p.add(rect(0, 0, W, H, fill=br[0]))
    # three brick vaults, each with its lamp
    for cx in (300, 640, 980):
        p.add(path(f"M{cx - 170} 420 L{cx - 170} 200 A170 150 0 0 1 {cx + 170} 200 L{cx + 170} 420 Z", fill=br[1]))
        p.add(path(f"M{cx - 170} 200 A170 150 0 0 1 {cx + 170} 200", stroke=br[2], width=8, alpha=0.7))
        p.add(bricks(cx - 165, 210, cx + 165, 410, br[0], rows=(210, 236), seed=cx))
    for cx in (130, 470, 810, 1150):
        p.add(pillar(cx, 160, 420, 40, "brick", capital=False))
    p.add(flagstones(p, 415, tones("brick"), seed=2))
    for x in (470, 810):
        p.add(lamp_hanging(p, x, 150, 56, colour="amber", glow=180))
    # barrels under the middle vault
    for x, y in ((590, 415), (690, 415), (640, 340)):
        p.add(contact(x, y, 90) if y > 400 else "", ellipse(x, y - 38, 44, 40, fill="wood.1", stroke="ink", width=2),
              ellipse(x, y - 38, 30, 27, stroke="wood.0", width=3), circle(x, y - 38, 5, fill="wood.0"))
    p.add(vignette(p, 0.55))


@scene("s13")
def stone_garden(p):
    bone = ("#6e695c", "#8f8a7a", "#a39c88")
    p.add(sky(p, "#233024", "#7a9a6a", 330))
    p.add(hills(p, 300, "#3a5040", seed=4, amp=30), hills(p, 330, "#2c4030", seed=9, amp=20))
    p.add(rect(0, 330, W, 90, fill="foliage.0"))
    for x in range(0, W, 70):
        p.add(circle(x + 35, 330, 40, fill="foliage.1"), circle(x + 25, 322, 18, fill="foliage.2", alpha=0.5))
    # raked gravel, standing stones and the statue under its moss
    p.add(rect(0, 400, W, 200, fill=bone[2]))
    for k in range(9):
        y = 410 + k * 21
        p.add(path(f"M0 {y} Q320 {y - 6} 640 {y} T1280 {y}", stroke=bone[0], width=1.5, alpha=0.7))
    for x, y, rx in ((900, 530, 60), (150, 560, 40)):
        p.add(ellipse(x, y, rx + 20, rx / 2.5 + 8, fill=bone[1]), ellipse(x, y, rx + 40, rx / 2.5 + 16, stroke=bone[0], width=1.5))
        p.add(ellipse(x - 4, y - 10, rx, rx / 2.5, fill="stone.1", stroke="ink", width=2))
    p.add(contact(640, 420, 220, 20), path("M540 420 L560 200 Q640 170 720 200 L740 420 Z", fill="stone.1"),
          path("M680 190 Q720 200 720 200 L740 420 L690 420 Z", fill="stone.0", alpha=0.7),
          path("M540 420 L560 200 Q640 170 720 200 L740 420 Z", stroke="stone.0", width=2))
    for x, h in ((420, 150), (470, 100), (820, 120)):
        p.add(contact(x, 420, 50), rect(x - 22, 420 - h, 44, h, fill="stone.1", r=14), rect(x + 6, 420 - h, 16, h, fill="stone.0", r=8))
    p.add(contact(1180, 420, 90), rect(1140, 360, 80, 60, fill="stone.1"),
          path("M1150 360 L1150 250 Q1180 170 1210 250 L1210 360 Z", fill="stone.2", stroke="stone.0", width=2),
          circle(1180, 200, 26, fill="stone.2", stroke="stone.0", width=2),
          path("M1156 230 Q1170 215 1190 225 Q1205 240 1208 270 L1196 300 Q1180 260 1156 260 Z", fill="moss", alpha=0.85),
          circle(1170, 190, 14, fill="moss", alpha=0.8))
    p.add(vignette(p, 0.35))


@scene("s14")
def clock_loft(p):
    wd, br = tones("wood"), tones("brass")
    p.add(rect(0, 0, W, H, fill="#2e2433"))
    # the roof's slopes and the great clock face seen from behind, lit by the dusk outside
    p.add(poly([0, 420, 0, 300, 640, -40, 1280, 300, 1280, 420], fill="#3e3045"))
    import math
    cx, cy, r = 860, 250, 160
    p.add(glow(cx, cy, r + 40, "gold", 0.35, 4),
          circle(cx, cy, r, fill=p.radial(cx - 40, cy - 40, r, [(0, "#fff6c8"), (1, "#e2c88a")])),
          circle(cx, cy, r, stroke=br[0], width=14), circle(cx, cy, r - 8, stroke=br[2], width=2))
    for k in range(12):
        a = math.pi * 2 * k / 12
        x0, y0 = cx + math.cos(a) * (r - 20), cy + math.sin(a) * (r - 20)
        x1, y1 = cx + math.cos(a) * (r - 44), cy + math.sin(a) * (r - 44)
        p.add(line([x0, y0, x1, y1], "ink", 6 if k % 3 == 0 else 3, 0.7))
    p.add(line([cx, cy, cx - 60, cy - 90], "ink", 8), line([cx, cy, cx + 110, cy + 20], "ink", 5), circle(cx, cy, 12, fill=br[1]))
    # the roof beams cross in front of it
    p.add(beam(0, 300, 640, -40, 26), beam(640, -40, 1280, 300, 26), beam(0, 150, 1280, 150, 20))
    p.add(beam(420, 150, 420, 420, 24), beam(60, 330, 60, 420, 22))
    # a gear wheel on the left wall
    cgx, cgy = 160, 260
    teeth = []
    for k in range(24):
        a = math.pi * 2 * k / 24
        rr = 56 if k % 2 == 0 else 46
        teeth += [cgx + math.cos(a) * rr, cgy + math.sin(a) * rr]
    p.add(poly(teeth, fill=br[1], stroke="ink", width=2), circle(cgx, cgy, 18, fill=br[0]))
    p.add(rect(0, 415, W, 185, fill=wd[1]), planks(wd, back=(0, W)))
    p.add(vignette(p, 0.45))


@scene("s15")
def orchard(p):
    fo = tones("foliage")
    p.add(sky(p, "#203020", "#c8c890", 360))
    p.add(hills(p, 330, "#4a6a3a", seed=3, amp=40), hills(p, 360, "#3a5a30", seed=6, amp=24))
    p.add(rect(0, 360, W, 240, fill=p.linear(0, 360, 0, 600, [(0, "#4a6a3a"), (1, fo[1])])))
    # a path from the near gate up to the far one
    p.add(path("M560 600 Q600 450 630 360 L650 360 Q690 450 740 600 Z", fill="plaster.0", alpha=0.55))
    p.add(rect(0, 340, 420, 30, fill="stone.1"), rect(860, 340, 420, 30, fill="stone.1"),
          line([0, 340, 420, 340], "stone.2", 3), line([860, 340, 1280, 340], "stone.2", 3))
    for x, y, s, seed in ((530, 350, 0.5, 1), (760, 350, 0.55, 2), (120, 380, 0.7, 3)):
        p.add(tree(x, y, s, fruit="rust", seed=seed))
    p.add(tree(1040, 470, 1.25, fruit="#e8a33d", seed=4))
    # the bird's nest in the big tree's fork
    p.add(ellipse(1100, 235, 30, 12, fill="wood.1", stroke="ink", width=2), path("M1075 232 q25 10 50 0", stroke="wood.0", width=2))
    p.add(tree(1250, 420, 0.8, fruit="rust", seed=6))
    p.add(grass(0, W, 560, fo[2], seed=5, count=70), grass(0, W, 460, fo[0], seed=8, count=40))
    p.add(vignette(p, 0.3))


@scene("s16")
def bell_tower(p):
    st, wd = tones("stone"), tones("wood")
    import math
    p.add(room(p, ("#2e3038", "#4a4e5e", "#8d97b5"), wd, back=(200, 1080)))
    p.add(bricks(200, 60, 1080, 415, st[0], rows=(70, 94, 118, 330, 354, 378), seed=6))
    # the tower window open to the night, and the bell hung in its frame before it
    p.add(window(p, 700, 70, 300, 330, sky=("night", "#9aa0c0"), frame="stone", bars=False))
    p.add(stars(710, 90, 990, 300, 14, seed=2))
    p.add(beam(680, 100, 1020, 100, 22), beam(700, 100, 700, 415, 20), beam(1000, 100, 1000, 415, 20))
    cx = 850
    p.add(line([cx, 110, cx, 140], "iron.1", 6),
          path(f"M{cx - 30} 140 Q{cx - 40} 250 {cx - 100} 300 L{cx + 100} 300 Q{cx + 40} 250 {cx + 30} 140 Z",
               fill=p.linear(cx - 100, 0, cx + 100, 0, [(0, "brass.2"), (0.5, "brass.1"), (1, "brass.0")]), stroke="ink",
               width=3),
          ellipse(cx, 300, 100, 12, fill="brass.0", stroke="ink", width=2), circle(cx + 6, 318, 12, fill="iron.1"))
    # the bell rope comes down through the floor at the left
    p.add(line([96, 56, 96, 360], "parchment", 6), line([99, 56, 99, 360], "plaster.0", 2))
    for y in range(250, 350, 16):
        p.add(rect(89, y, 14, 10, fill="rust" if (y // 16) % 2 else "paper", r=3))
    p.add(planks(wd, back=(200, 1080)))
    p.add(rect(560, 470, 160, 70, fill=wd[0], stroke="ink", width=2), line([640, 470, 640, 540], "wood.2", 2, 0.5))
    p.add(vignette(p, 0.45))


@scene("s17")
def spider_walk(p):
    ir = tones("iron")
    p.add(rect(0, 0, W, H, fill="#141418"))
    p.add(disc_steps(640, 200, 760, "#3a3a48", "#141418"))
    # the walk: boards over the dark, between two rails, going away to a far door
    p.add(poly([440, 600, 840, 600, 690, 250, 590, 250], fill="wood.1"))
    for k in range(12):
        t = (k / 12) ** 1.6
        y = 600 - 350 * t
        x0, x1 = 440 + 150 * t, 840 - 150 * t
        p.add(line([x0, y, x1, y], "wood.0", 2))
    p.add(doorway(p, 600, 150, 80, 100, inside="#0b0c12", frame="iron", arched=False, light="gold"))
    for side in (-1, 1):
        x0, x1 = 640 + side * 200, 640 + side * 50
        p.add(line([x0, 430, x1, 200], ir[1], 6), line([x0, 600, x1, 250], ir[1], 4))
        for k in range(6):
            t = k / 6
            x = x0 + (x1 - x0) * t
            p.add(line([x, 600 - 350 * t, x, 430 - 230 * t], ir[2], 5 - 3 * t))
    # webs strung across the corners and between the rails
    p.add(web(0, 56, 260, spokes=6, rings=5, a0=0, arc=1.5708), web(1280, 56, 280, spokes=6, rings=5, a0=1.5708, arc=1.5708))
    p.add(web(1150, 420, 110, alpha=0.4), web(120, 470, 90, alpha=0.4))
    p.add(line([1150, 310, 1150, 56], "paper", 1, 0.4), circle(1150, 312, 8, fill="ink"))
    p.add(vignette(p, 0.5))


@scene("s18")
def sealed_vault(p):
    import math
    ir, st = tones("iron"), tones("stone")
    p.add(rect(0, 0, W, H, fill="#1c1c22"))
    p.add(bricks(0, 56, W, 600, "#2e2e38", rows=tuple(range(60, 420, 30)), w=90, h=30, alpha=0.8, seed=3))
    p.add(rect(0, 415, W, 185, fill="#23232b"), flagstones(p, 415, ("#1c1c22", "#2e2e38", "#46465a"), seed=4))
    cx, cy, r = 640, 300, 240
    p.add(contact(cx, 420 + 100, 500, 30, 0.5))
    p.add(circle(cx, cy, r + 26, fill=st[0]), circle(cx, cy, r, fill=p.radial(cx - 80, cy - 80, r * 1.3,
                                                                                     [(0, ir[2]), (1, ir[0])])))
    for k in range(24):
        a = 2 * math.pi * k / 24
        p.add(circle(cx + math.cos(a) * (r - 16), cy + math.sin(a) * (r - 16), 6, fill=ir[2], stroke="ink", width=1.5))
    p.add(circle(cx, cy, r, stroke="ink", width=3), circle(cx, cy, r - 40, stroke=ir[0], width=4),
          circle(cx, cy, r - 38, stroke=ir[2], width=1.5, alpha=0.5))
    for a in (0.5, 2.6, 4.2):
        p.add(line([cx + math.cos(a) * (r + 4), cy + math.sin(a) * (r + 4), cx + math.cos(a) * (r + 60),
                    cy + math.sin(a) * (r + 60)], ir[1], 20))
    p.add(rect(cx + r - 10, cy - 60, 50, 120, fill=ir[1], stroke="ink", width=2))
    p.add(vignette(p, 0.55))


@scene("s19")
def star_room(p):
    import math
    p.add(rect(0, 0, W, H, fill="#0c1024"))
    # the dome open to the sky: ribs meet round the oculus
    p.add(disc_steps(640, 60, 560, "#3a4a8a", "#0c1024"))
    p.add(stars(0, 56, W, 420, 90, seed=19))
    p.add(moon(p, 1010, 150, 22))
    # the dome's ribs rise from its rim towards the oculus
    for k in range(-4, 5):
        x0 = 640 + k * 170
        p.add(path(f"M{x0} 420 Q{640 + k * 150} 150 {640 + k * 40} 56", stroke="slate", width=8 - abs(k), alpha=0.5))
    p.add(path("M0 420 L0 300 Q640 560 1280 300 L1280 420 Z", fill="#1c2030"))
    p.add(rect(0, 415, W, 185, fill="#1c2030"))
    p.add(ellipse(640, 505, 520, 80, fill="#232842"), ellipse(640, 505, 440, 62, stroke="gold", width=2, alpha=0.4))
    pts = []
    for k in range(16):
        a = math.pi * 2 * k / 16
        rr = 300 if k % 2 == 0 else 110
        pts += [640 + math.cos(a) * rr, 505 + math.sin(a) * rr * 0.15]
    p.add(poly(pts, fill="gold", alpha=0.25))
    p.add(circle(640, 330, 128, fill="#14182e", stroke="slate", width=3), circle(640, 330, 150, stroke="gold", width=2, alpha=0.5))
    p.add(vignette(p, 0.4))


@scene("s20")
def music_room(p):
    wall, fl = ("#3a1a1c", "#5e2420", "#8a3a30"), tones("wood")
    p.add(room(p, wall, fl))
    # organ pipes along the back wall at the right, a music stand with its sheet
    for i in range(9):
        x = 760 + i * 34
        h = 250 - abs(i - 4) * 24
        p.add(rect(x, 330 - h, 24, h, fill=p.linear(x, 0, x + 24, 0, [(0, "brass.2"), (1, "brass.0")]), stroke="ink", width=1.5))
        p.add(path(f"M{x + 4} {330 - h * 0.2} h16 l-4 8 h-8 Z", fill="ink"))
    p.add(rect(740, 330, 330, 85, fill=fl[1], stroke="ink", width=2), rect(756, 345, 298, 14, fill="paper"))
    for x in range(758, 1054, 14):
        p.add(line([x, 345, x, 359], "ink", 1.5))
    p.add(curtain(130, 0, 330, 110, "cloth", 1), curtain(1150, 0, 330, 110, "cloth", -1))
    p.add(line([1110, 262, 1110, 415], "iron.0", 4), line([1090, 415, 1110, 395, 1130, 415], "iron.0", 3),
          poly([1070, 216, 1150, 216, 1140, 266, 1080, 266], fill="parchment", stroke="ink", width=2))
    for y in (228, 240, 252):
        p.add(line([1082, y, 1138, y], "ink", 1.5, 0.6))
    p.add(planks(fl), rug(640, 520, 480, 90, "cloth.0", "gold"))
    p.add(lamp_hanging(p, 500, 110, 0, glow=160))
    p.add(vignette(p))


@scene("s21")
def map_room(p):
    import math
    wall, fl = ("#5a4a30", "#8a7a50", "#b8a878"), tones("wood")
    p.add(room(p, wall, fl))
    # charts pinned on the walls, a globe, the map table
    for x, y, w, h, seed in ((410, 80, 150, 110, 1), (725, 80, 160, 120, 2), (150, 220, 60, 120, 3), (1070, 220, 60, 110, 4)):
        rnd = random.Random(seed)
        p.add(hung([x, y, x + w, y, x + w, y + h, x, y + h]), rect(x, y, w, h, fill="parchment", stroke="plaster.0", width=2))
        d = f"M{x + 10} {y + h * 0.5}"
        for k in range(1, 7):
            d += f" L{x + 10 + (w - 20) * k / 6:.0f} {y + h * (0.3 + 0.4 * rnd.random()):.0f}"
        p.add(path(d, stroke="teal", width=2), circle(x + w * 0.7, y + h * 0.7, 4, fill="rust"))
    p.add(contact(780, 415, 110), line([760, 415, 780, 380, 800, 415], "wood.0", 4),
          circle(780, 330, 50, fill=p.radial(765, 315, 50, [(0, "sky"), (1, "teal")]), stroke="ink", width=2),
          path("M745 320 q20 -14 40 4 q10 14 -8 24 q-20 4 -32 -28 Z", fill="moss"), path("M780 280 A50 50 0 0 1 780 380", stroke="brass.1", width=4))
    p.add(planks(fl))
    # the compass rose set in the floor
    pts = []
    for k in range(16):
        a = math.pi * 2 * k / 16 - math.pi / 2
        rr = 150 if k % 4 == 0 else 90 if k % 2 == 0 else 40
        pts += [430 + math.cos(a) * rr * 0.8, 535 + math.sin(a) * rr * 0.26]
    p.add(ellipse(430, 535, 136, 45, fill="wood.0", alpha=0.6), poly(pts, fill="brass.1", alpha=0.7),
          ellipse(430, 535, 136, 45, stroke="brass.2", width=2, alpha=0.6))
    p.add(contact(1000, 470, 260), rect(880, 390, 260, 16, fill=fl[2], stroke="ink", width=2),
          rect(890, 406, 16, 64, fill=fl[1]), rect(1114, 406, 16, 64, fill=fl[1]),
          poly([900, 392, 1120, 392, 1110, 384, 910, 384], fill="parchment"))
    p.add(lamp_hanging(p, 1000, 120, 0, glow=150))
    p.add(vignette(p))


@scene("s22")
def observatory(p):
    import math
    p.add(rect(0, 0, W, H, fill="#1c2030"))
    # the dome with its slit open on the night
    p.add(path("M0 420 L0 200 Q640 -120 1280 200 L1280 420 Z", fill="#2c3350"))
    for k in range(1, 8):
        x = 640 + (k - 4) * 170
        p.add(path(f"M{x} 420 Q{640 + (x - 640) * 0.8} 100 640 40", stroke="#1d2233", width=4))
    p.add(path("M560 420 L560 56 L720 56 L720 420 Z", fill=p.linear(0, 56, 0, 420, [(0, "#0c1020"), (1, "#4a5a9a")])))
    p.add(stars(565, 60, 715, 400, 26, seed=22))
    p.add(rect(548, 56, 12, 364, fill="slate"), rect(720, 56, 12, 364, fill="#1d2233"))
    p.add(rect(0, 415, W, 185, fill="#232842"), tiles(("#1c2030", "#232842", "#2c3350"), n=10, back=(0, W)))
    # the telescope on its mount, pointing up into the slit
    cx, cy = 1000, 415
    p.add(contact(cx, cy, 200, 22), poly([cx - 80, cy, cx - 20, cy - 150, cx + 20, cy - 150, cx + 80, cy], fill="iron.1",
                                            stroke="ink", width=2))
    x0, y0, x1, y1 = 1030, 270, 745, 120   # eyepiece end, mouth end
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = (y1 - y0) / length, -(x1 - x0) / length
    w0, w1 = 22, 36
    p.add(poly([x0 + nx * w0, y0 + ny * w0, x1 + nx * w1, y1 + ny * w1, x1 - nx * w1, y1 - ny * w1, x0 - nx * w0,
                y0 - ny * w0], fill=p.linear(x0 - nx * 30, y0 - ny * 30, x0 + nx * 30, y0 + ny * 30,
                                              [(0, "brass.2"), (1, "brass.0")]), stroke="ink", width=3))
    for t in (0.3, 0.7, 0.97):
        xa, ya = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        ww = w0 + (w1 - w0) * t + 4
        p.add(line([xa + nx * ww, ya + ny * ww, xa - nx * ww, ya - ny * ww], "brass.0", 8))
    p.add(ellipse(x1, y1, 12, w1, fill="#0c1020", stroke="brass.2", width=3).replace("<ellipse", f'<ellipse transform="rotate({math.degrees(math.atan2(y1 - y0, x1 - x0)):.0f} {x1} {y1})"'))
    p.add(rect(x0 - 8, y0 - 10, 40, 20, fill="brass.0", stroke="ink", width=2))
    p.add(circle(cx, cy - 150, 20, fill="iron.2", stroke="ink", width=2))
    p.add(vignette(p, 0.4))


@scene("s23")
def chinoiserie(p):
    lq, gd = ("#5e1c18", "#a8492e", "#d27a6a"), "gold"
    p.add(room(p, ("#301c20", "#5e2420", "#8a3a30"), tones("wood")))
    # lacquer screens along the walls, a moon gate onto a dusk garden
    for x in range(140, 1150, 110):
        if 520 < x < 880:
            continue
        p.add(rect(x, 90, 100, 300, fill=lq[1], stroke=gd, width=2), rect(x + 10, 100, 80, 280, stroke=gd, width=1.5, alpha=0.6))
        p.add(path(f"M{x + 20} 300 q30 -40 60 0 M{x + 30} 200 q20 -30 40 0", stroke=gd, width=2, alpha=0.7))
    p.add(circle(700, 260, 170, fill="#1d2233"), circle(700, 260, 160, fill=p.linear(0, 100, 0, 420, [(0, "#b06a5a"), (1, "#301c20")])))
    p.add(path("M551.7 320 Q620 280 700 300 Q780 316 848.3 320 A160 160 0 0 1 551.7 320 Z", fill="#3a2430"),
          circle(760, 200, 18, fill="paper", alpha=0.8))
    p.add(circle(700, 260, 170, stroke=lq[0], width=20), circle(700, 260, 180, stroke=gd, width=3))
    for x in (420, 960):
        p.add(line([x, 56, x, 120], "ink", 2), ellipse(x, 150, 32, 38, fill="ember", stroke="ink", width=2),
              ellipse(x, 150, 18, 38, stroke="rust", width=2), rect(x - 14, 108, 28, 8, fill="ink"),
              rect(x - 14, 186, 28, 8, fill="ink"), wall_light(p, x, 150, 90, "ember", 0.3))
    p.add(planks(tones("wood")), rug(640, 515, 520, 90, lq[0], gd))
    p.add(vignette(p))


@scene("s24")
def workshop(p):
    wd = tones("wood")
    p.add(room(p, ("#3e2a1e", "#5a4030", "#8a6a4a"), wd))
    for x in range(140, 1150, 40):
        p.add(line([x, 56, x, 415], wd[0], 1.5, 0.5))
    # a tool board over the bench: saw, hammer, pliers drawn as silhouettes
    p.add(group([
        rect(470, 110, 340, 170, fill="wood.2", stroke="ink", width=2),
        path("M500 140 h110 l-10 40 h-100 Z", fill="iron.2", stroke="ink", width=2), rect(500, 138, 30, 44, fill="wood.1"),
        rect(640, 130, 12, 110, fill="wood.1", stroke="ink", width=1.5), rect(620, 128, 52, 22, fill="iron.1", stroke="ink", width=1.5),
        path("M700 130 l20 60 l10 50 M740 130 l-20 60 l-10 50", stroke="iron.1", width=6),
        rect(760, 140, 30, 110, fill="iron.1", stroke="ink", width=1.5),
    ], transform="translate(0 48)"))
    p.add(contact(640, 415, 400), rect(450, 330, 380, 24, fill=wd[2], stroke="ink", width=2),
          rect(465, 354, 20, 61, fill=wd[1]), rect(795, 354, 20, 61, fill=wd[1]), rect(485, 380, 310, 10, fill=wd[1]))
    p.add(rect(520, 300, 60, 30, fill="iron.1", stroke="ink", width=2), circle(700, 318, 14, fill="brass.1", stroke="ink", width=2))
    p.add(window(p, 170, 90, 90, 140, sky=("#262422", "#c8a878"), frame="wood", arched=False))
    p.add(planks(wd))
    rnd = random.Random(3)
    for _ in range(14):
        p.add(path(f"M{rnd.uniform(300, 980):.0f} {rnd.uniform(430, 590):.0f} q8 -6 16 0", stroke="wood.2", width=2, alpha=0.6))
    p.add(lamp_hanging(p, 900, 90, 0, glow=180))
    p.add(vignette(p))


@scene("s25")
def last_door(p):
    st = ("#1a1a20", "#2a2620", "#4a4438")
    p.add(sky(p, "#14161f", "#2c3350", 420), stars(0, 56, W, 200, 40, seed=25))
    p.add(rect(0, 80, W, 340, fill=st[1]), crenels(82, st[1]))
    p.add(bricks(0, 90, W, 415, st[0], rows=tuple(range(100, 415, 28)), w=80, h=28, alpha=0.8, seed=9))
    # the tall door, its light coming through the seams
    p.add(glow(640, 260, 360, "gold", 0.35))
    p.add(path(arch_path(500, 70, 280, 345), fill=st[2]), path(arch_path(520, 90, 240, 325), fill="wood.0"))
    p.add(path(arch_path(520, 90, 240, 325), stroke="gold", width=3), line([640, 90, 640, 415], "gold", 4))
    p.add(path(arch_path(500, 70, 280, 345), stroke="ink", width=3))
    for y in (160, 330):
        p.add(rect(524, y, 232, 12, fill="iron.1"))
    p.add(circle(620, 260, 8, fill="brass.1", stroke="ink", width=2), circle(660, 260, 8, fill="brass.1", stroke="ink", width=2))
    p.add(poly([520, 415, 760, 415, 860, 600, 420, 600], fill="gold", alpha=0.15))
    p.add(rect(0, 415, W, 185, fill=st[1], alpha=0.0), flagstones(p, 415, st, seed=11))
    p.add(poly([540, 415, 740, 415, 820, 600, 460, 600], fill="gold", alpha=0.18))
    p.add(vignette(p, 0.5))


# Each scene's key light: where its source is (lamp, window, moon, fire), its colour and reach.
LIGHTS = {
    "s1": (640, 230, "gold", 720), "s2": (640, 190, "gold", 680), "s3": (640, 280, "glass", 760),
    "s4": (640, 110, "gold", 700), "s5": (760, 200, "amber", 720), "s6": (1050, 330, "gold", 760),
    "s7": (700, 150, "mist", 760), "s8": (640, 130, "gold", 720), "s9": (640, 20, "mist", 760),
    "s10": (760, 200, "gold", 700), "s11": (640, 120, "mist", 760), "s12": (640, 160, "amber", 700),
    "s13": (640, 160, "paper", 800), "s14": (860, 250, "gold", 720), "s15": (640, 180, "paper", 820),
    "s16": (850, 220, "mist", 720), "s17": (260, 60, "mist", 760), "s18": (640, 120, "mist", 700),
    "s19": (640, 60, "glass", 760), "s20": (500, 110, "gold", 720), "s21": (1000, 120, "gold", 760),
    "s22": (640, 180, "mist", 700), "s23": (700, 220, "amber", 720), "s24": (900, 90, "gold", 760),
    "s25": (640, 260, "gold", 720),
}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", help="the wrenholt-cli that prints the rule tables (for the things' sizes)")
    ap.add_argument("labels", nargs="*", help="only these scenes")
    args = ap.parse_args()
    under = stands(rules.load(args.cli))
    os.makedirs(OUT, exist_ok=True)
    only = set(args.labels)
    for label, draw in SCENES.items():
        if only and label not in only:
            continue
        p = Picture()
        draw(p)
        n = int(label[1:])
        p.add(under.get(n, []))
        x, y, colour, reach = LIGHTS[label]
        p.add(key_light(p, x, y, colour, reach, floor_y=FLOORS.get(n, FLOOR)))
        data = p.svg()
        with open(os.path.join(OUT, f"{label}.svg"), "w") as f:
            f.write(data)
        print(f"{label}: {len(data) // 1024} KB")


if __name__ == "__main__":
    main()
