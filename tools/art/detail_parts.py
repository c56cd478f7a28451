"""Shared pieces of the close-ups and detail views: walls, floors, mounts, cards and small props.

Light comes from the upper left: tops and left faces take a material's light tone, right faces and
undersides its shadow tone; things hung on a wall cast their shadow 6 px right and 8 px down.
"""
import math
import random

from detail_svg import MATERIALS, circle, ellipse, group, line, path, poly, rect

W, H = 1280, 600


def tones(mat):
    return MATERIALS[mat]


# ---------------------------------------------------------------- walls and floors
def wall(p, mat, floor_mat=None, floor_y=540, seed=0, courses="blocks", top="dusk", dim=False):
    """A close wall of one material, quiet in the middle, a few courses drawn at its edges. A dim
    wall takes its material's shadow tone, so that a light material stays behind what is used."""
    sh, base, light = tones(mat)
    if dim:
        sh, base, light = "#0b0c12", sh, base
    rnd = random.Random(seed)
    out = [rect(0, 0, W, H, fill=p.linear(0, 0, 0, floor_y, [(0, top), (0.35, base), (1, base)]))]
    if courses == "blocks":
        for row in range(0, floor_y // 60 + 1):
            y = row * 60 + 8
            off = (row % 2) * 70
            for x in range(-off, W, 140):
                if 230 < x < 930 and 80 < y < floor_y - 80:
                    continue  # the middle of the wall stays quiet
                if rnd.random() < 0.45:
                    out.append(rect(x + 4, y, 132, 52, stroke=sh, width=1.5, r=3, alpha=0.7))
                    out.append(line([x + 6, y + 2, x + 130, y + 2], light, 1.5, 0.25))
    elif courses == "planks":
        for x in range(0, W, 96):
            out.append(line([x, 0, x, floor_y], sh, 2, 0.8))
            if x < 200 or x > 1060:
                for k in range(2):
                    y0 = rnd.randint(80, floor_y - 120)
                    out.append(path(f"M{x + 20} {y0} q 12 30 0 60", stroke=sh, width=1.5, alpha=0.6))
    elif courses == "panels":
        out.append(rect(0, floor_y - 150, W, 150, fill=sh, alpha=0.55))
        out.append(line([0, floor_y - 150, W, floor_y - 150], light, 3, 0.5))
        for x in range(40, W, 240):
            out.append(rect(x, floor_y - 128, 200, 108, stroke=light, width=1.5, r=6, alpha=0.35))
    if floor_mat:
        fs, fb, fl = tones(floor_mat)
        out.append(rect(0, floor_y, W, H - floor_y, fill=p.linear(0, floor_y, 0, H, [(0, fb), (1, fs)])))
        out.append(line([0, floor_y, W, floor_y], "ink", 2, 0.7))
    return out


def vignette(p, alpha=0.55):
    return rect(0, 0, W, H, fill=p.radial(560, 260, 820, [(0, "shadow", 0), (0.6, "shadow", 0), (1, "shadow", alpha)]))


def night_sky(p, seed=0, horizon=600):
    rnd = random.Random(seed)
    out = [rect(0, 0, W, H, fill=p.linear(0, 0, 0, horizon, [(0, "night"), (1, "dusk")]))]
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(60, horizon - 40)
        if 240 < x < 1040 and 100 < y < 500:
            continue
        out.append(circle(x, y, rnd.choice([1.2, 1.6, 2.2]), fill="glass", alpha=rnd.uniform(0.4, 0.9)))
    return out


def cave(p, seed=0):
    """The sea cave of the Hidden Cove: rock all round, water at the foot."""
    sh, base, light = tones("stone")
    ws, wb, wl = tones("water")
    out = [rect(0, 0, W, H, fill=p.linear(0, 0, 0, H, [(0, "#1d2a2a"), (1, sh)]))]
    out.append(poly([0, 0, 260, 0, 200, 180, 140, 420, 60, 600, 0, 600], fill=sh))
    out.append(poly([1280, 0, 1010, 0, 1090, 200, 1150, 430, 1230, 600, 1280, 600], fill=sh))
    out.append(line([260, 0, 200, 180, 140, 420, 60, 600], "teal", 2, 0.4))
    out.append(rect(0, 540, W, 60, fill=p.linear(0, 540, 0, 600, [(0, wb), (1, ws)])))
    for x in range(40, W, 160):
        out.append(line([x, 560, x + 60, 560], wl, 2, 0.5))
    return out


# ---------------------------------------------------------------- mounts for worked objects
def niche(p, x, y, w, h, mat="stone"):
    """An arched niche cut into the wall."""
    sh, base, light = tones(mat)
    r = w / 2
    d = f"M{x} {y + h} V{y + r} A{r} {r} 0 0 1 {x + w} {y + r} V{y + h} Z"
    inner = f"M{x + 18} {y + h} V{y + r} A{r - 18} {r - 18} 0 0 1 {x + w - 18} {y + r} V{y + h} Z"
    return [path(d, fill=light, stroke=sh, width=2), path(inner, fill=p.linear(0, y, 0, y + h, [(0, "shadow"), (1, sh)])),
            rect(x - 20, y + h, w + 40, 26, fill=base, stroke=sh, width=2, r=4),
            line([x - 18, y + h + 3, x + w + 18, y + h + 3], light, 2, 0.7)]


def table_top(p, x, y, w, h, mat="wood"):
    """A table seen from a little above: its top, its front edge and two legs."""
    sh, base, light = tones(mat)
    return [ellipse(x + w / 2 + 8, y + h + 70, w * 0.55, 18, fill="shadow", alpha=0.4),
            rect(x + 30, y + h, 24, 70, fill=sh), rect(x + w - 54, y + h, 24, 70, fill=sh),
            poly([x, y + 20, x + w, y + 20, x + w, y + h, x, y + h], fill=base, stroke=sh, width=2),
            rect(x, y, w, 28, fill=light, stroke=sh, width=2, r=4),
            line([x + 40, y + 60, x + w - 40, y + 60], sh, 1.5, 0.5)]


def hanging_cloth(p, x, y, w, h, mat="cloth", border="brass"):
    sh, base, light = tones(mat)
    bs, bb, bl = tones(border)
    hem = " ".join(f"L{x + w - i * w / 8} {y + h + (10 if i % 2 else 0)}" for i in range(9))
    return [rect(x - 30, y - 18, w + 60, 18, fill=tones("wood")[1], stroke=tones("wood")[0], width=2, r=8),
            path(f"M{x + 6} {y + 8} H{x + w + 6} V{y + h + 8} H{x + 6} Z", fill="shadow", alpha=0.3),
            path(f"M{x} {y} H{x + w} V{y + h} {hem} Z", fill=base, stroke=sh, width=2),
            rect(x + 16, y + 16, w - 32, h - 32, stroke=bb, width=4, r=6),
            poly([x + w - 70, y, x + w, y, x + w, y + h, x + w - 40, y + h], fill=sh, alpha=0.5),
            rect(x + 8, y, 14, h, fill=light, alpha=0.4)]


# ---------------------------------------------------------------- cards for the words
def text_box(lines, size=24, leading=32):
    width = max(len(t) for t in lines) * size * 0.56 + 64
    height = len(lines) * leading + 36
    return width, height


def note_card(p, cx, y, lines, seed=0, tilt=-1.5):
    """A sheet of parchment for a note or letter; the words are drawn over it by the land generator."""
    w, h = text_box(lines)
    x0, y0 = cx - w / 2, y - 24 - 18
    ps, pb, pl = tones("plaster")
    body = [rect(x0 + 8, y0 + 10, w, h, fill="shadow", alpha=0.35, r=4),
            rect(x0, y0, w, h, fill="parchment", stroke=ps, width=1.5, r=4),
            poly([x0 + w - 34, y0 + h, x0 + w, y0 + h - 34, x0 + w, y0 + h], fill=pb),
            line([x0 + 4, y0 + 4, x0 + w - 6, y0 + 4], "paper", 2, 0.7)]
    # a pin, and a quill mark that says: this is a letter, not a clue
    body += [circle(cx, y0 + 2, 7, fill="rust", stroke="ink", width=1.5), circle(cx - 2, y0, 2.5, fill="paper", alpha=0.7),
             quill(x0 + 28, y0 + h - 22, 0.6)]
    return group(body, f"rotate({tilt} {cx} {y0 + h / 2})")


def quill(x, y, k=1.0):
    return group([path("M0 0 C 20 -30 50 -50 80 -60 C 60 -40 40 -20 0 0 Z", fill="bone", stroke="plaster.0", width=1.5),
                  line([0, 0, 50, -38], "plaster.0", 1.5)], f"translate({x} {y}) scale({k})")


def clue_tag(p, cx, y, lines, kind="lock"):
    """A brass label under a clue, with the sign of what it is for: a padlock or a tile board."""
    w, h = text_box(lines)
    w += 60
    x0, y0 = cx - w / 2, y - 24 - 14
    bs, bb, bl = tones("brass")
    out = [rect(x0 + 6, y0 + 8, w, h - 8, fill="shadow", alpha=0.35, r=10),
           rect(x0, y0, w, h - 8, fill="#0b0c12", stroke=bb, width=3, r=10, alpha=0.85),
           line([x0 + 12, y0 + 4, x0 + w - 12, y0 + 4], bl, 1.5, 0.5)]
    ix, iy = x0 + 34, y0 + (h - 8) / 2
    if kind == "lock":
        out += [path(f"M{ix - 9} {iy - 2} v-8 a9 9 0 0 1 18 0 v8", stroke="gold", width=3),
                rect(ix - 13, iy - 3, 26, 20, fill="gold", stroke="ink", width=1.5, r=3), circle(ix, iy + 6, 3, fill="ink")]
    else:
        for k in range(4):
            out.append(rect(ix - 13 + (k % 2) * 14, iy - 11 + (k // 2) * 14, 12, 12, fill="gold", stroke="ink", width=1, r=2))
    return out


def clue_mount(p, cx, cy, w, h, mat="brass"):
    """The frame the clue plaque sits in: a recessed panel with four rivets."""
    sh, base, light = tones(mat)
    x0, y0 = cx - w / 2, cy - h / 2
    out = [rect(x0 + 6, y0 + 8, w, h, fill="shadow", alpha=0.35, r=16),
           rect(x0, y0, w, h, fill=base, stroke="ink", width=2, r=16),
           rect(x0 + 12, y0 + 12, w - 24, h - 24, fill=sh, r=10),
           line([x0 + 16, y0 + 3, x0 + w - 16, y0 + 3], light, 2, 0.8)]
    for rx, ry in ((x0 + 6 + 6, y0 + 12), (x0 + w - 12, y0 + 12), (x0 + 12, y0 + h - 12), (x0 + w - 12, y0 + h - 12)):
        out.append(circle(rx, ry, 4, fill=light, stroke=sh, width=1))
    return out


# ---------------------------------------------------------------- small props
def lantern(p, x, y, lit=True):
    bs, bb, bl = tones("brass")
    out = [line([x, y - 70, x, y - 40], "iron.0", 3)]
    if lit:
        out.append(p.glow(x, y, 150, "gold", 0.3))
    out += [poly([x - 22, y - 40, x + 22, y - 40, x + 16, y - 30, x - 16, y - 30], fill=bb, stroke="ink", width=2),
            rect(x - 18, y - 30, 36, 50, fill="gold" if lit else "slate", stroke="ink", width=2, r=4),
            line([x - 6, y - 28, x - 6, y + 18], bb, 2), line([x + 6, y - 28, x + 6, y + 18], bb, 2),
            poly([x - 20, y + 20, x + 20, y + 20, x + 14, y + 30, x - 14, y + 30], fill=bb, stroke="ink", width=2)]
    return out


def key(x, y, k=1.0, color="brass", tag=None, angle=0):
    s, b, l = tones(color)
    items = [circle(0, 0, 14, stroke=b, width=6), circle(0, 0, 14, stroke="ink", width=1, alpha=0.5),
             rect(12, -3.5, 52, 7, fill=b, stroke="ink", width=1, r=2),
             rect(48, 2, 6, 12, fill=b), rect(58, 2, 6, 9, fill=b),
             line([-10, -8, -2, -13], l, 2, 0.8)]
    return group(items, f"translate({x} {y}) rotate({angle}) scale({k})")


def gear(cx, cy, r, teeth=10, mat="brass", hole=0.35):
    s, b, l = tones(mat)
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.8
        pts += [cx + rr * math.cos(a - 0.12), cy + rr * math.sin(a - 0.12), cx + rr * math.cos(a + 0.12), cy + rr * math.sin(a + 0.12)]
    return [poly(pts, fill=b, stroke=s, width=2), circle(cx, cy, r * hole, fill=s),
            path(f"M{cx - r * 0.55} {cy - r * 0.3} A{r * 0.62} {r * 0.62} 0 0 1 {cx - r * 0.1} {cy - r * 0.62}", stroke=l, width=2)]


def wren(x, y, k=1.0, color="wood"):
    """The land's sign: a small round bird with its tail cocked."""
    s, b, l = tones(color)
    return group([ellipse(0, 0, 34, 24, fill=b, stroke="ink", width=2),
                  poly([22, -6, 52, -34, 40, -2], fill=b, stroke="ink", width=2),
                  circle(-26, -14, 15, fill=b, stroke="ink", width=2),
                  poly([-40, -16, -54, -12, -40, -9], fill="gold", stroke="ink", width=1),
                  circle(-30, -17, 3, fill="ink"), path("M-10 -8 q 14 10 28 2", stroke=l, width=2),
                  line([-4, 22, -8, 36], "ink", 2), line([8, 22, 6, 36], "ink", 2)], f"translate({x} {y}) scale({k})")

