#!/usr/bin/env python3
"""Writes the art of the views that hang from main scenes (close-ups, detail views and the spare
corners of the frame map) to content/land/art/views/<label>.svg.

A close-up shows its lock, board or socket (placed by the land generator at 640, 300) set into a
piece of its parent scene: the same materials and key colour, quiet round the object. A detail view
shows its object; a clue view frames the clue plaque the generator draws at 640, 300 and carries a
brass tag naming what the clue is for, a story view carries a pinned note whose words the
generator draws (tools/landgen/story.py). Run: python3 tools/art/detail_views.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(1, os.path.join(os.path.dirname(__file__), ".."))
from detail_parts import (W, H, cave, clue_mount, clue_tag, gear, hanging_cloth, key, lantern,  # noqa: E402
                          niche, night_sky, note_card, quill, table_top, tones, vignette, wall, wren)
from detail_svg import Picture, circle, ellipse, group, line, path, poly, rect  # noqa: E402
import board_mounts  # noqa: E402
import lock_mounts  # noqa: E402
from landgen import rules  # noqa: E402
from landgen.story import TEXTS  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "land", "art", "views")

# parent scene looks: wall material, wall courses, floor material, top colour, key colour
LOOKS = {
    "gate": ("brick", "blocks", "stone", "dusk", "brick.1"),
    "hall": ("stone", "panels", "wood", "#3a2a44", "plum"),
    "cloister": ("stone", "blocks", "stone", "#1f3550", "sky"),
    "boathouse": ("wood", "planks", "water", "#16283a", "water.1"),
    "tea": ("plaster", "panels", "wood", "#3a2430", "rose"),
    "study": ("foliage", "panels", "wood", "#1e3326", "moss"),
    "cove": None,
    "stair": ("plaster", "blocks", "wood", "#3a3320", "gold"),
    "ash": ("stone", "blocks", "stone", "#2a2a2e", "stone.2"),
    "library": ("brick", "panels", "wood", "#3a1c1c", "rust"),
    "well": ("stone", "blocks", "stone", "#1d2a33", "stone.1"),
    "cellar": ("brick", "blocks", "stone", "#1a140f", "amber"),
    "garden": ("stone", "blocks", "stone", "#233024", "bone"),
    "loft": ("wood", "planks", "wood", "#2e2433", "brass.1"),
    "orchard": None,
    "bell": ("stone", "blocks", "stone", "#1d2233", "mist"),
    "spider": ("iron", "blocks", "iron", "#202028", "iron.2"),
    "vault": ("iron", "blocks", "iron", "#141418", "iron.1"),
    "star": None,
    "music": ("cloth", "panels", "wood", "#2a2030", "cloth.0"),
    "map": ("plaster", "panels", "wood", "#2a2a20", "parchment"),
    "observatory": None,
    "chinoiserie": ("cloth", "panels", "wood", "#301c20", "rust"),
    "workshop": ("wood", "planks", "wood", "#262422", "wood.1"),
    "lastdoor": ("stone", "blocks", "stone", "#14161f", "gold"),
}


DIM = {"tea", "stair", "map", "music", "chinoiserie", "study"}  # light materials kept behind


def room(p, look, seed=0, floor_y=540):
    mat, courses, floor, top, _ = LOOKS[look]
    return wall(p, mat, floor, floor_y, seed, courses, top, look in DIM)


def sky_room(p, seed):
    return night_sky(p, seed) + [rect(0, 540, W, 60, fill=tones("stone")[0]), line([0, 540, W, 540], "ink", 2, 0.7)]


def orchard(p, seed):
    fs, fb, fl = tones("foliage")
    out = [rect(0, 0, W, H, fill=p.linear(0, 0, 0, 420, [(0, "#203020"), (1, "#6b7f4a")]))]
    for x, r in ((90, 150), (300, 120), (1000, 140), (1200, 160)):
        out += [rect(x - 14, 300, 28, 250, fill="wood.0"), circle(x, 250, r, fill=fs), circle(x - r * 0.3, 220, r * 0.6, fill=fb)]
    out += [rect(0, 470, W, 130, fill=p.linear(0, 470, 0, 600, [(0, fb), (1, fs)])), line([0, 470, W, 470], fs, 2)]
    return out


def backdrop(p, look, seed):
    if look == "cove":
        return cave(p, seed)
    if look in ("star", "observatory"):
        return sky_room(p, seed)
    if look == "orchard":
        return orchard(p, seed)
    return room(p, look, seed)


# ---------------------------------------------------------------- close-ups
def closeup(label, look, kind, size, extra=None, seed=0):
    p = Picture()
    p.add(backdrop(p, look, seed))
    w, h = size
    if kind == "lock":
        p.add(lock_mounts.MOUNTS[label](p))
    elif kind == "board":
        p.add(board_mounts.MOUNTS[label](p, w, h))
    elif kind == "socket":
        p.add(niche(p, 640 - w / 2, 300 - h / 2, w, h))
    if extra:
        p.add(extra(p))
    p.add(vignette(p))
    return p


def lamps_cellar(p):
    return lantern(p, 190, 200) + lantern(p, 1090, 200)


def webs(p):
    out = []
    for cx, cy, sx in ((0, 56, 1), (W, 56, -1)):
        for k in range(1, 6):
            out.append(path(f"M{cx} {cy + k * 40} Q{cx + sx * k * 30} {cy + k * 30} {cx + sx * k * 40} {cy}",
                            stroke="mist", width=1.5, alpha=0.5))
        for a in range(0, 91, 22):
            r = math.radians(a)
            out.append(line([cx, cy, cx + sx * 230 * math.cos(r), cy + 230 * math.sin(r)], "mist", 1.5, 0.5))
    return out


def tower_window(p):
    return [path("M1040 460 V210 A70 70 0 0 1 1180 210 V460 Z", fill=p.linear(0, 140, 0, 460, [(0, "dusk"), (1, "mist")]),
                 stroke="stone.0", width=3),
            line([1110, 140, 1110, 460], "stone.0", 4), line([1040, 300, 1180, 300], "stone.0", 4)]


def well_rim(p):
    s, b, l = tones("stone")
    return [ellipse(640, 560, 560, 50, fill=s), rect(80, 500, 1120, 60, fill=b, stroke=s, width=2),
            line([80, 503, 1200, 503], l, 2, 0.7)]


def curtains(p):
    s, b, l = tones("cloth")
    out = []
    for x0, sx in ((0, 1), (W, -1)):
        for k in range(4):
            x = x0 + sx * (k * 40)
            out.append(path(f"M{x} 0 Q{x + sx * 30} 300 {x + sx * 10} 600 H{x + sx * 40} Q{x + sx * 60} 300 {x + sx * 40} 0 Z",
                            fill=b if k % 2 else s))
    return out


def tool_wall(p):
    s, b, l = tones("wood")
    i = tones("iron")
    out = []
    for x, y in ((120, 160), (170, 330), (1120, 150), (1160, 330)):
        out += [circle(x, y - 40, 4, fill=l)]
    out += [rect(100, 120, 16, 110, fill=i[1], stroke="ink", width=1.5), rect(84, 100, 48, 26, fill=i[2], stroke="ink", width=1.5, r=3),
            path("M1110 110 l40 0 l-6 120 l-28 0 Z", fill=i[1], stroke="ink", width=1.5),
            rect(150, 290, 60, 14, fill=l, stroke=s, width=1.5), path("M1140 290 h50 v80 h-50 Z", fill=b, stroke=s, width=1.5)]
    return out


def stars_dome(p):
    return [path("M0 600 V200 Q640 -40 1280 200 V600", stroke="mist", width=2, alpha=0.3)]


def banister(p):
    s, b, l = tones("wood")
    out = [line([0, 470, 1280, 330], b, 12), line([0, 466, 1280, 326], l, 3, 0.7)]
    for x in range(40, 1280, 90):
        if 280 < x < 1000:
            continue
        y = 470 - x * 140 / 1280
        out.append(rect(x - 6, y, 12, 600 - y, fill=s))
    return out


def shelves(p):
    s, b, l = tones("wood")
    out = []
    for x0 in (40, 1040):
        for row in range(4):
            y = 110 + row * 110
            out.append(rect(x0, y + 90, 200, 12, fill=b, stroke=s, width=1.5))
            rnd = random.Random(row + x0)
            x = x0 + 6
            while x < x0 + 190:
                bw = rnd.randint(14, 26)
                bh = rnd.randint(60, 86)
                out.append(rect(x, y + 90 - bh, bw, bh, fill=rnd.choice(["cloth.1", "cloth.0", "rust", "plum", "brass.0"]),
                                stroke="ink", width=1, alpha=0.9))
                x += bw + 2
    return out


def sea_chest(p):
    s, b, l = tones("wood")
    return [rect(250, 440, 780, 120, fill=b, stroke=s, width=2, r=8), line([250, 470, 1030, 470], s, 1.5)]


def tea_dresser(p):
    return [rect(80, 420, 140, 10, fill="wood.2"), rect(1060, 420, 140, 10, fill="wood.2")] + [
        path(f"M{x} 420 v-22 a14 10 0 0 0 28 0 v22 Z", fill="rose", stroke="ink", width=1.5) for x in (100, 150, 1080, 1140)]


def paintings(p):
    out = []
    for x in (60, 1070):
        out += [rect(x, 150, 150, 190, stroke="brass.1", width=8), rect(x + 10, 160, 130, 170, fill="stone.0", alpha=0.6)]
    return out


def map_table(p):
    return table_top(p, 250, 470, 780, 60, "wood")


def telescope_slit(p):
    return [rect(1040, 56, 120, 480, fill="shadow", alpha=0.5)]


NOOK_WAY = (150, 520)  # where a close-up keeps its way straight back to its scene or nook


def nook_way(p, mat="stone"):
    """An opening at the lower left, the way back down into the hidden nook."""
    s, b, l = tones(mat)
    x, y = NOOK_WAY
    return [path(f"M{x - 95} 600 V{y - 60} A95 95 0 0 1 {x + 95} {y - 60} V600 Z", fill=l, stroke=s, width=2),
            path(f"M{x - 75} 600 V{y - 60} A75 75 0 0 1 {x + 75} {y - 60} V600 Z",
                 fill=p.linear(0, y - 130, 0, 600, [(0, "shadow"), (1, "#2c3350")])),
            p.glow(x, 590, 90, "gold", 0.25)] + [
        rect(x - 70 + k * 6, 560 - k * 22, 140 - k * 12, 8, fill=b, alpha=0.7 - k * 0.15) for k in range(3)]


def cove_way(p):
    return nook_way(p, "stone")


def gate_way(p):
    return nook_way(p, "brick")


def cellar_way(p):
    return lamps_cellar(p) + nook_way(p, "brick")


CLOSEUPS = {  # view: (look, kind, mount size, extra)
    "s27": ("hall", "board", (520, 500), None),
    "s29": ("gate", "lock", (760, 380), None),
    "s31": ("gate", "lock", (560, 330), gate_way),
    "s35": ("cloister", "board", (500, 360), None),
    "s39": ("hall", "lock", (760, 380), None),
    "s41": ("ash", "board", (620, 500), paintings),
    "s43": ("ash", "lock", (560, 330), paintings),
    "s45": ("library", "board", (520, 500), shelves),
    "s47": ("stair", "board", (520, 500), banister),
    "s49": ("cove", "lock", (620, 330), cove_way),
    "s51": ("well", "lock", (620, 330), well_rim),
    "s53": ("bell", "lock", (560, 330), tower_window),
    "s55": ("spider", "lock", (800, 380), webs),
    "s57": ("cellar", "board", (600, 380), cellar_way),
    "s59": ("observatory", "board", (520, 500), telescope_slit),
    "s61": ("workshop", "lock", (560, 330), tool_wall),
    "s64": ("map", "board", (580, 450), None),
    "s66": ("star", "board", (700, 480), stars_dome),
    "s68": ("music", "board", (520, 440), curtains),
    "s69": ("workshop", "board", (640, 280), tool_wall),
    "s70": ("well", "socket", (300, 300), well_rim),
}


# ---------------------------------------------------------------- detail views
def clue_view(view, look, obj, seed=0, kind="lock"):
    """A view whose clue plaque (drawn by the generator at 640, 300) is framed by its object."""
    p = Picture()
    p.add(backdrop(p, look, seed))
    p.add(obj(p))
    _, x, y, lines = TEXTS[view]
    p.add(clue_tag(p, x, y, lines, kind))
    p.add(vignette(p, 0.45))
    return p


def story_view(view, look, obj, seed=0):
    p = Picture()
    p.add(backdrop(p, look, seed))
    p.add(obj(p))
    _, x, y, lines = TEXTS[view]
    p.add(note_card(p, x, y, lines, seed))
    p.add(vignette(p, 0.45))
    return p


# -- the objects of the clue views
def lintel(p):
    s, b, l = tones("brick")
    out = [rect(120, 150, 60, 390, fill=b, stroke=s, width=2), rect(1100, 150, 60, 390, fill=b, stroke=s, width=2),
           rect(80, 170, 1120, 260, fill="shadow", alpha=0.3, r=10),
           rect(70, 160, 1140, 260, fill=b, stroke=s, width=2, r=8), rect(70, 160, 1140, 16, fill=l, r=6),
           poly([1160, 160, 1210, 160, 1210, 420, 1160, 420], fill=s, alpha=0.6)]
    for x in (150, 1130):  # carved rosettes
        out += [circle(x, 290, 40, fill=s), circle(x, 290, 26, fill=b), circle(x - 6, 284, 8, fill=l)]
    out += clue_mount(p, 640, 290, 600, 200, "stone")
    return out


def tapestry(p):
    out = hanging_cloth(p, 330, 100, 620, 320, "cloth", "brass")
    out += [wren(430, 370, 0.7, "brass"), wren(850, 370, 0.7, "brass")]
    return out


def cracked_window(p):
    s, b, l = tones("stone")
    out = [path("M360 540 V200 A280 150 0 0 1 920 200 V540 Z", fill=b, stroke=s, width=2),
           path("M390 530 V210 A250 130 0 0 1 890 210 V530 Z", fill=p.linear(0, 80, 0, 530, [(0, "#1f3550"), (1, "sky")])),
           path("M700 90 L660 200 L700 260 L640 330", stroke="paper", width=2.5, alpha=0.8),
           path("M660 200 L600 170", stroke="paper", width=2, alpha=0.6)]
    for x in range(420, 880, 60):
        out.append(line([x, 120, x, 530], s, 2, 0.6))
    return out


def map_fragment(p):
    ps, pb, pl = tones("plaster")
    return [poly([330, 120, 960, 100, 940, 250, 975, 420, 350, 440, 300, 300], fill="shadow", alpha=0.3),
            poly([320, 110, 950, 92, 930, 240, 965, 410, 340, 430, 290, 290], fill="parchment", stroke=ps, width=2),
            path("M340 150 q80 60 40 140 t60 120", stroke="water.1", width=3, alpha=0.6),
            path("M900 130 q-40 100 20 200", stroke="brick.1", width=3, alpha=0.5),
            line([360, 380, 420, 380, 420, 400], "brick.0", 2, 0.6)] + clue_mount(p, 640, 290, 230, 230, "wood")


def torn_letter(p):
    ps, pb, pl = tones("plaster")
    return [poly([420, 110, 880, 100, 860, 200, 890, 300, 850, 420, 430, 430], fill="shadow", alpha=0.3),
            poly([410, 100, 870, 92, 850, 190, 880, 290, 840, 410, 420, 420], fill="parchment", stroke=ps, width=2),
            line([450, 140, 820, 140], ps, 2, 0.5), line([450, 170, 760, 170], ps, 2, 0.5),
            line([450, 380, 800, 380], ps, 2, 0.5)]


def jars(p):
    """Six jars set round a turned tray, as the wheel board's tiles stand round its hub."""
    s, b, l = tones("wood")
    out = [ellipse(648, 312, 250, 250, fill="shadow", alpha=0.35), circle(640, 300, 245, fill=b, stroke=s, width=2),
           circle(640, 300, 228, stroke=l, width=2, alpha=0.6), circle(640, 300, 124, fill="wood.0")]
    colours = ["teal", "rust", "sage", "amber", "plum", "sky"]
    for k, c in enumerate(colours):
        a = math.radians(-90 + 60 * k + 30)
        x, y = 640 + 180 * math.cos(a), 300 + 180 * math.sin(a) + 30  # the lowest clear of the tag
        out += [ellipse(x + 4, y + 2, 30, 8, fill="shadow", alpha=0.4),
                path(f"M{x - 26} {y} v-52 q0 -16 9 -20 h34 q9 4 9 20 v52 Z", fill=c, stroke="ink", width=2, alpha=0.9),
                rect(x - 18, y - 84, 36, 11, fill="bone", stroke="ink", width=1.5, r=3),
                rect(x - 15, y - 44, 30, 22, fill="parchment", r=3),
                line([x - 20, y - 66, x - 20, y - 10], "paper", 2, 0.4)]
    return out


def statue(p):
    s, b, l = tones("stone")
    fs, fb, fl = tones("foliage")
    return [ellipse(648, 540, 300, 20, fill="shadow", alpha=0.4),
            rect(390, 420, 500, 120, fill=b, stroke=s, width=2, r=6), rect(390, 420, 500, 12, fill=l),
            path("M560 420 C540 300 560 200 600 150 C580 120 600 80 640 80 C680 80 700 120 680 150 C720 200 740 300 720 420 Z",
                 fill=l, stroke=s, width=2),
            path("M680 150 C720 200 740 300 720 420 H660 C690 300 680 200 650 150 Z", fill=b, alpha=0.8),
            path("M560 420 q20 -40 60 -30 q30 10 60 -10 q20 10 40 40 Z", fill=fb, alpha=0.9),
            path("M600 150 q-10 -20 10 -30", stroke=fs, width=4),
            ellipse(520, 330, 40, 26, fill=l, stroke=s, width=2), ellipse(760, 330, 40, 26, fill=b, stroke=s, width=2)
            ] + clue_mount(p, 640, 300, 260, 140, "stone")


def bell_rope(p):
    s, b, l = tones("cloth")
    out = tower_window(p)
    out += [line([640, 56, 640, 600], "brass.0", 16), line([636, 56, 636, 600], "brass.2", 4, 0.7)]
    for y in (120, 500):
        out += [ellipse(640, y, 20, 14, fill="brass.1", stroke="ink", width=1.5)]
    out += clue_mount(p, 640, 300, 300, 170, "wood")
    return out


def web(p):
    out = []
    for a in range(0, 360, 30):
        r = math.radians(a)
        out.append(line([640, 300, 640 + 600 * math.cos(r), 300 + 330 * math.sin(r)], "mist", 2, 0.55))
    for k in range(1, 7):
        rr = 150 + k * 60
        pts = []
        for a in range(0, 361, 30):
            r = math.radians(a)
            pts += [640 + rr * math.cos(r), 300 + rr * 0.55 * math.sin(r)]
        out.append(line(pts, "mist", 1.5, 0.45))
    out += clue_mount(p, 640, 300, 300, 150, "iron")
    return out


def music_sheet(p):
    s, b, l = tones("wood")
    out = [line([640, 420, 640, 560], s, 10), line([560, 570, 640, 520, 720, 570], s, 8),
           rect(330, 110, 620, 320, fill="shadow", alpha=0.3, r=6), rect(320, 100, 620, 320, fill="parchment", stroke="plaster.0", width=2, r=6),
           rect(300, 410, 660, 18, fill=b, stroke=s, width=2, r=4)]
    for y0 in (130, 400):
        for k in range(5):
            out.append(line([350, y0 + k * 7, 910, y0 + k * 7], "plaster.0", 1.5, 0.8))
    return out


def telescope(p):
    bs, bb, bl = tones("brass")
    out = [line([400, 560, 520, 400, 640, 560], "wood.0", 10), line([520, 400, 520, 560], "wood.0", 8),
           group([rect(-260, -30, 420, 60, fill=bb, stroke="ink", width=3, r=8), rect(-260, -30, 420, 12, fill=bl, r=6),
                  rect(160, -40, 70, 80, fill=bb, stroke="ink", width=3, r=8), rect(-300, -20, 40, 40, fill=bs, stroke="ink", width=2)],
                 "translate(300 470) rotate(-24)"),
           circle(640, 300, 170, fill=p.radial(600, 260, 200, [(0, "dusk"), (1, "shadow")])),
           circle(640, 300, 170, stroke="brass.1", width=16), circle(640, 300, 178, stroke="ink", width=2),
           path("M500 200 A170 170 0 0 1 600 134", stroke="paper", width=3, alpha=0.5)]
    return out


def work_bench(p):
    out = table_top(p, 120, 440, 1040, 60, "wood")
    out += [rect(150, 380, 90, 60, fill="iron.1", stroke="ink", width=2, r=4)] + gear(1100, 400, 34, 10, "brass")
    out += clue_mount(p, 480, 300, 280, 200, "wood") + clue_mount(p, 800, 300, 260, 200, "wood")
    return out


CLUE_VIEWS = {  # view: (look, object, what the clue is for)
    "s26": ("gate", lintel, "lock"), "s32": ("hall", tapestry, "lock"), "s33": ("cloister", cracked_window, "board"),
    "s38": ("stair", map_fragment, "board"), "s40": ("ash", torn_letter, "lock"), "s42": ("library", jars, "board"),
    "s46": ("garden", statue, "lock"), "s52": ("bell", bell_rope, "lock"), "s54": ("spider", web, "lock"),
    "s58": ("music", music_sheet, "board"), "s62": ("observatory", telescope, "board"), "s65": ("workshop", work_bench, "lock"),
}


# -- the objects of the story views (the note sits at the right, the object at the left)
def weathered_plaque(p):
    s, b, l = tones("brass")
    x0, y0, w, h = 330, 110, 620, 250
    out = [rect(x0 + 8, y0 + 10, w, h, fill="shadow", alpha=0.35, r=20),
           rect(x0, y0, w, h, fill=p.linear(x0, y0, x0 + w, y0 + h, [(0, l), (0.35, b), (1, s)]), stroke="ink", width=2, r=20),
           rect(x0 + 16, y0 + 16, w - 32, h - 32, stroke=s, width=3, r=12)]
    for k in range(9):  # verdigris weathering along the foot
        out.append(ellipse(x0 + 60 + k * 62, y0 + h - 10 - (k % 3) * 3, 26, 7, fill="teal", alpha=0.5))
    for rx, ry in ((x0 + 30, y0 + 30), (x0 + w - 30, y0 + 30), (x0 + 30, y0 + h - 30), (x0 + w - 30, y0 + h - 30)):
        out += [circle(rx, ry, 8, fill=l, stroke=s, width=2)]
    out += [wren(640, 440, 1.0, "brass")]
    return out


def ledger(p):
    ps, pb, pl = tones("plaster")
    cs, cb, cl = tones("cloth")
    out = table_top(p, 60, 470, 1160, 50, "wood")
    out += [poly([120, 150, 620, 130, 1180, 150, 1180, 470, 620, 450, 120, 470], fill=cs, stroke="ink", width=2),
            poly([140, 160, 620, 142, 620, 440, 140, 456], fill="parchment", stroke=ps, width=1.5),
            poly([620, 142, 1160, 160, 1160, 456, 620, 440], fill="paper", stroke=ps, width=1.5),
            line([620, 142, 620, 440], ps, 2)]
    for k in range(9):
        y = 190 + k * 28
        out.append(line([170, y, 590, y - 4], ps, 1.5, 0.7))
    out += [line([200, 180, 200, 440], "rust", 1.5, 0.6)]
    out += [circle(520, 498, 22, fill="ink", stroke="iron.2", width=2), quill(514, 480, 1.6)]
    return out


def painted_tile(p):
    x0, y0, s = 140, 120, 380
    out = [rect(x0 + 8, y0 + 10, s, s, fill="shadow", alpha=0.35, r=10),
           rect(x0, y0, s, s, fill="paper", stroke="ink", width=2, r=10),
           rect(x0 + 16, y0 + 16, s - 32, s - 32, stroke="water.1", width=6, r=6)]
    # the house by the river and the open road, in tile blue
    out += [path(f"M{x0 + 40} {y0 + 280} Q{x0 + 190} {y0 + 230} {x0 + 340} {y0 + 270}", stroke="water.1", width=10),
            path(f"M{x0 + 190} {y0 + 340} L{x0 + 230} {y0 + 240} L{x0 + 250} {y0 + 200}", stroke="water.0", width=5),
            poly([x0 + 90, y0 + 220, x0 + 90, y0 + 160, x0 + 130, y0 + 120, x0 + 170, y0 + 160, x0 + 170, y0 + 220],
                 fill="sky", stroke="water.0", width=3),
            rect(x0 + 120, y0 + 180, 20, 40, fill="water.0"),
            circle(x0 + 290, y0 + 90, 30, stroke="water.1", width=4), wren(x0 + 280, y0 + 190, 0.55, "water")]
    return out


def key_wall(p):
    ws, wb, wl = tones("wood")
    out = [rect(108, 98, 560, 400, fill="shadow", alpha=0.35, r=8), rect(100, 90, 560, 400, fill=wb, stroke=ws, width=2, r=8),
           rect(100, 90, 560, 12, fill=wl, r=6)]
    places = ["GATE", "HALL", "CLOISTER", "BOATS", "TEA", "STUDY", "COVE", "STAIR", "GALLERY", "LIBRARY", "WELL", ""]
    for k, name in enumerate(places):
        x, y = 170 + (k % 4) * 130, 150 + (k // 4) * 120
        out += [circle(x, y, 5, fill="iron.2", stroke="ink", width=1.5)]
        if name:
            out.append(key(x, y + 16, 0.8, "brass" if k % 3 else "iron", angle=90))
            out.append(rect(x + 12, y + 30, 40, 22, fill="parchment", stroke="plaster.0", width=1, r=3))
        else:  # one hook empty
            out.append(path(f"M{x - 14} {y + 20} h28 v40 h-28 Z", stroke="wood.2", width=1.5, alpha=0.6))
    return out


def rusted_gauge(p):
    s, b, l = tones("iron")
    cx, cy = 360, 290
    out = [line([cx, 420, cx, 600], s, 22), line([0, 470, cx - 10, 470], s, 26),
           circle(cx + 8, cy + 10, 170, fill="shadow", alpha=0.35), circle(cx, cy, 170, fill=b, stroke="ink", width=3),
           circle(cx, cy, 140, fill="bone", stroke=s, width=3)]
    for k in range(11):
        a = math.radians(150 + k * 24)
        out.append(line([cx + 120 * math.cos(a), cy + 120 * math.sin(a), cx + 135 * math.cos(a), cy + 135 * math.sin(a)], "ink", 3))
    out += [path(f"M{cx - 120} {cy + 60} A130 130 0 0 1 {cx - 60} {cy - 110}", stroke="water.1", width=8, alpha=0.8),
            path(f"M{cx + 60} {cy - 110} A130 130 0 0 1 {cx + 120} {cy + 60}", stroke="rust", width=8, alpha=0.8),
            line([cx, cy, cx - 96, cy + 40], "ink", 6), circle(cx, cy, 12, fill="ink")]
    for k in range(6):
        out.append(ellipse(cx - 100 + k * 40, cy + 130 - (k % 2) * 20, 22, 10, fill="rust", alpha=0.6))
    for k in range(12):  # chalked tallies on the wall
        out.append(line([120 + k * 14, 90, 116 + k * 14, 140], "paper", 2.5, 0.6))
    return out


def stopped_clock(p):
    s, b, l = tones("brass")
    cx, cy = 360, 300  # hung below the roof beam
    out = [line([0, 80, 1280, 80], "wood.0", 24), line([0, 72, 1280, 72], "wood.2", 3, 0.6),
           circle(cx + 8, cy + 10, 200, fill="shadow", alpha=0.35), circle(cx, cy, 200, fill=b, stroke="ink", width=3),
           circle(cx, cy, 172, fill="paper", stroke=s, width=3)]
    for k in range(12):
        a = math.radians(k * 30 - 90)
        out.append(rect(cx + 150 * math.cos(a) - 5, cy + 150 * math.sin(a) - 12, 10, 24, fill="ink",
                        r=2) if k % 3 == 0 else circle(cx + 152 * math.cos(a), cy + 152 * math.sin(a), 5, fill="ink"))
    out += [line([cx, cy, cx + 90 * math.cos(math.radians(30)), cy + 90 * math.sin(math.radians(30))], "ink", 9),  # four
            line([cx, cy, cx + 140 * math.cos(math.radians(210)), cy + 140 * math.sin(math.radians(210))], "ink", 5),  # ten to
            circle(cx, cy, 12, fill="brass.1", stroke="ink", width=2),
            path(f"M{cx - 60} {cy - 150} l30 70 l-20 40", stroke="iron.1", width=2.5, alpha=0.8)]
    return out


def birds_nest(p):
    fs, fb, fl = tones("foliage")
    ws, wb, wl = tones("wood")
    out = [path("M0 380 Q200 340 420 360 T700 330", stroke=ws, width=28), path("M120 356 q60 -60 120 -70", stroke=ws, width=12)]
    for x, y in ((160, 300), (520, 310), (640, 300)):
        out.append(ellipse(x, y, 46, 22, fill=fb, stroke=fs, width=2))
    out += [ellipse(368, 372, 170, 50, fill="shadow", alpha=0.35), ellipse(360, 360, 160, 60, fill=wb, stroke=ws, width=2),
            ellipse(360, 340, 124, 34, fill=ws)]
    for k in range(12):
        a = math.radians(k * 30)
        out.append(path(f"M{360 + 150 * math.cos(a)} {360 + 50 * math.sin(a)} q{20 * math.sin(a)} 10 {-30 * math.cos(a)} 12",
                        stroke=wl, width=2))
    out += [ellipse(320, 334, 22, 16, fill="sky", stroke="ink", width=1.5), ellipse(364, 330, 22, 16, fill="sky", stroke="ink", width=1.5),
            group([rect(-40, -12, 80, 24, fill="parchment", stroke="plaster.0", width=1.5, r=10), line([-10, -12, -10, 12], "rust", 3)],
                  "translate(420 326) rotate(-20)")]
    return out


def star_chart(p):
    ps, pb, pl = tones("plaster")
    out = [rect(128, 108, 520, 400, fill="shadow", alpha=0.35, r=6), rect(120, 100, 520, 400, fill="dusk", stroke="parchment", width=3, r=6),
           circle(380, 300, 170, stroke="parchment", width=1.5, alpha=0.5), circle(380, 300, 110, stroke="parchment", width=1.5, alpha=0.3)]
    wren_stars = [(300, 250), (340, 230), (380, 260), (430, 250), (470, 220), (400, 300)]
    for a, b in zip(wren_stars, wren_stars[1:]):
        out.append(line([a[0], a[1], b[0], b[1]], "parchment", 1.5, 0.6))
    for x, y in wren_stars:
        out.append(circle(x, y, 5, fill="glass"))
    rnd = random.Random(5)
    for _ in range(40):
        out.append(circle(rnd.uniform(140, 620), rnd.uniform(120, 480), 1.6, fill="glass", alpha=0.6))
    return out


def compass_rose(p):
    cx, cy = 370, 300
    out = [circle(cx + 8, cy + 10, 200, fill="shadow", alpha=0.35), circle(cx, cy, 200, fill="parchment", stroke="plaster.0", width=2),
           circle(cx, cy, 170, stroke="brick.1", width=2), circle(cx, cy, 120, stroke="brick.1", width=1.5, alpha=0.6)]
    for k in range(8):
        a = math.radians(k * 45 - 90)
        r = 165 if k % 2 == 0 else 100
        b1, b2 = a - math.radians(8 if k % 2 == 0 else 10), a + math.radians(8 if k % 2 == 0 else 10)
        for half, c in ((b1, "brick.0"), (b2, "brick.1")):
            out.append(poly([cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), cx + 30 * math.cos(half), cy + 30 * math.sin(half)],
                            fill=c, stroke="ink", width=1))
    # west, and all round: the wall, drawn as a ring of merlons
    for k in range(24):
        a = math.radians(k * 15)
        out.append(rect(cx + 186 * math.cos(a) - 5, cy + 186 * math.sin(a) - 5, 10, 10, fill="stone.1"))
    return out


def lacquer_box(p):
    s, b, l = tones("cloth")
    out = table_top(p, 60, 460, 700, 50, "wood")
    out += [poly([200, 200, 700, 200, 676, 64, 224, 64], fill=l, stroke="ink", width=3),  # the lid, open
            poly([214, 192, 686, 192, 666, 76, 234, 76], fill=b),
            poly([234, 180, 666, 180, 650, 90, 250, 90], stroke="gold", width=3),
            circle(450, 135, 26, stroke="gold", width=3),
            poly([140, 250, 640, 250, 700, 200, 200, 200], fill="#2a0f0c", stroke="ink", width=2),
            rect(140, 250, 500, 210, fill=b, stroke="ink", width=3),
            poly([640, 250, 700, 200, 700, 410, 640, 460], fill=s, stroke="ink", width=2),
            rect(180, 280, 420, 150, stroke="gold", width=3, r=4), circle(390, 355, 36, stroke="gold", width=3),
            path("M372 355 q18 -26 36 0 q-18 26 -36 0", fill="gold"),
            line([142, 254, 142, 456], "cloth.2", 2, 0.6),
            group([rect(-90, -30, 180, 60, fill="parchment", stroke="plaster.0", width=1.5, r=3),
                   line([-90, 0, 90, 0], "plaster.0", 1.5, 0.6)], "translate(430 222) rotate(-6)")]
    return out


def moon_gate(p):
    """The moon gate of the Chinoiserie, and through it the moon over the hills beyond the wall."""
    cx, cy, r = 380, 300, 190
    lq = ("#5e1c18", "#a8492e")

    def land(y, bumps, fill):
        """A band of land seen through the gate: a ridge at y, closed by the gate's lower arc."""
        half = math.sqrt(r * r - (y - cy) ** 2)
        x0, x1 = cx - half, cx + half
        d = f"M{x0:.1f} {y}"
        step = (x1 - x0) / len(bumps)
        for k, b in enumerate(bumps):
            d += f" Q{x0 + step * (k + 0.5):.1f} {y - b} {x0 + step * (k + 1):.1f} {y}"
        return path(d + f" A{r} {r} 0 0 1 {x0:.1f} {y} Z", fill=fill)

    out = [circle(cx + 10, cy + 12, r + 26, fill="shadow", alpha=0.35),
           circle(cx, cy, r, fill=p.linear(0, cy - r, 0, cy + r, [(0, "#1d2233"), (1, "#b06a5a")]))]
    rnd = random.Random(23)
    for _ in range(14):
        a, d = rnd.uniform(math.pi * 1.05, math.pi * 1.95), rnd.uniform(40, r - 30)
        out.append(circle(cx + d * math.cos(a), cy + d * math.sin(a), 1.6, fill="glass", alpha=0.7))
    mx, my = cx + 70, cy - 80
    out += [p.glow(mx, my, 90, "glass", 0.3), circle(mx, my, 30, fill="paper"),
            circle(mx + 10, my - 4, 25, fill="#000000", alpha=0.1)]
    out += [land(cy + 30, (50, 80, 40), "#5a3a48"), land(cy + 80, (30, 20, 45, 25), "#3a2430")]
    # the wall, a dark crenellated line across the near land
    wy = cy + 120
    half = math.sqrt(r * r - (wy - cy) ** 2)
    d = f"M{cx - half:.1f} {wy}"
    for k in range(int(2 * half // 24)):
        d += " v-10 h12 v10 h12"
    out += [path(d + f" L{cx + half:.1f} {wy} A{r} {r} 0 0 1 {cx - half:.1f} {wy} Z", fill="#1d1418"),
            circle(cx, cy, r + 12, stroke=lq[0], width=24), circle(cx, cy, r + 25, stroke="gold", width=3),
            circle(cx, cy, r, stroke="gold", width=1.5, alpha=0.6)]
    return out


def keyhole(p):
    s, b, l = tones("stone")
    i = tones("iron")
    cx, cy = 360, 300
    out = [rect(168, 78, 400, 460, fill="shadow", alpha=0.35, r=16), rect(160, 70, 400, 460, fill=i[1], stroke="ink", width=2, r=16),
           rect(160, 70, 400, 14, fill=i[2], r=8)]
    for rx, ry in ((190, 100), (530, 100), (190, 500), (530, 500)):
        out.append(circle(rx, ry, 9, fill=i[2], stroke="ink", width=1.5))
    out += [circle(cx, cy - 40, 60, fill=i[0]), poly([cx - 34, cy - 10, cx + 34, cy - 10, cx + 50, cy + 120, cx - 50, cy + 120], fill=i[0]),
            circle(cx, cy - 40, 40, fill="#9aa0a8"), poly([cx - 20, cy - 20, cx + 20, cy - 20, cx + 30, cy + 100, cx - 30, cy + 100], fill="#9aa0a8"),
            path(f"M{cx - 24} {cy - 56} q20 -14 40 0", stroke="paper", width=2, alpha=0.5)]
    for k in range(4):  # scratches of the filling
        out.append(line([cx - 30 + k * 14, cy + 10, cx - 18 + k * 14, cy + 90], "#6a7080", 1.5))
    return out


def vault_seal(p):
    i = tones("iron")
    cx, cy = 430, 270
    out = [circle(cx + 8, cy + 10, 215, fill="shadow", alpha=0.4), circle(cx, cy, 215, fill=i[1], stroke="ink", width=3),
           circle(cx, cy, 188, stroke=i[0], width=6)]
    for k in range(16):
        a = math.radians(k * 22.5)
        out.append(circle(cx + 202 * math.cos(a), cy + 202 * math.sin(a), 7, fill=i[2], stroke="ink", width=1))
    rnd = random.Random(3)
    blob = []
    for k in range(18):
        a = math.radians(k * 20)
        r = 92 + rnd.uniform(-10, 10)
        blob += [cx + r * math.cos(a), cy + r * math.sin(a)]
    out += [poly(blob, fill="rust", stroke="cloth.0", width=2), circle(cx, cy, 66, fill="cloth.0"), circle(cx, cy, 60, fill="rust"),
            path(f"M{cx - 40} {cy - 28} L{cx - 20} {cy + 34} L{cx} {cy - 6} L{cx + 20} {cy + 34} L{cx + 40} {cy - 28}",
                 stroke="cloth.2", width=9), path(f"M{cx - 60} {cy - 40} a70 70 0 0 1 40 -30", stroke="cloth.2", width=3, alpha=0.6)]
    return out


def vault_with_way(p):
    return vault_seal(p) + nook_way(p, "iron")


STORY_VIEWS = {  # view: (look, object)
    "s28": ("chinoiserie", moon_gate),
    "s30": ("gate", None), "s34": ("boathouse", ledger), "s36": ("tea", painted_tile), "s37": ("study", key_wall),
    "s44": ("well", rusted_gauge), "s48": ("loft", stopped_clock), "s50": ("orchard", birds_nest), "s56": ("star", star_chart),
    "s60": ("map", compass_rose), "s63": ("chinoiserie", lacquer_box), "s67": ("lastdoor", keyhole), "s71": ("vault", vault_with_way),
}


def plaque_view():
    """The weathered plaque: its words are cast in it, so no pinned note, only the plaque."""
    p = Picture()
    p.add(backdrop(p, "gate", 34))
    p.add(weathered_plaque(p))
    p.add(vignette(p, 0.45))
    return p


def ledger_view():
    """The ledger's lines are written on its right-hand page."""
    p = Picture()
    p.add(backdrop(p, "boathouse", 38))
    p.add(ledger(p))
    p.add(vignette(p, 0.4))
    return p


# -- views no hotspot leads to yet: a quiet corner of the wall, a bench and a lamp
def quiet_corner(seed):
    p = Picture()
    looks = ["gate", "hall", "cloister", "well", "garden", "bell", "workshop", "cellar", "library", "stair"]
    p.add(backdrop(p, looks[seed % len(looks)], seed))
    s, b, l = tones("wood")
    p.add(niche(p, 520, 160, 240, 300, "stone"))
    p.add(lantern(p, 640, 330))
    p.add(ellipse(648, 556, 260, 14, fill="shadow", alpha=0.4), rect(400, 500, 480, 20, fill=l, stroke=s, width=2, r=4),
          rect(430, 520, 20, 36, fill=s), rect(830, 520, 20, 36, fill=s))
    p.add(vignette(p))
    return p


SPECIAL = {"s30": plaque_view, "s34": ledger_view}  # the words are on the object itself


def views(frames):
    """label -> picture; each view's frame number seeds its picture's scatter."""
    out = {}
    for label, (look, kind, size, extra) in CLOSEUPS.items():
        out[label] = closeup(label, look, kind, size, extra, frames.frame_of(label))
    for label, (look, obj, kind) in CLUE_VIEWS.items():
        out[label] = clue_view(label, look, obj, frames.frame_of(label), kind)
    for label, (look, obj) in STORY_VIEWS.items():
        seed = frames.frame_of(label)
        out[label] = SPECIAL.get(label, lambda: story_view(label, look, obj, seed))()
    for label in frames.labels("spare"):
        out[label] = quiet_corner(frames.frame_of(label))
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = views(rules.load().frames)
    for label, pic in pictures.items():
        with open(os.path.join(OUT, f"{label}.svg"), "w") as f:
            f.write(pic.svg())
    print(f"wrote {len(pictures)} views to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
