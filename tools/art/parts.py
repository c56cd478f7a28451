"""Shared pieces of the land's views, drawn by the rules of docs/art-guide.md: light from the upper
left, shadows to the lower right, 2 px lines on architecture, none on far planes."""

import math
import random

from palette import MATERIALS, c
from svg import circle, ellipse, group, line, path, poly, rect

W, H = 1280, 600
FLOOR = 415          # where the back wall meets the floor in rooms
VP = (640, 300)      # the vanishing point of rooms and halls
BACK = (130, 1150)   # the back wall's left and right edges


def tones(m):
    return MATERIALS[m]


def shade(hexv, k):
    """hexv darkened (k < 1) or lightened towards white (k > 1)."""
    r, g, b = (int(hexv[i:i + 2], 16) for i in (1, 3, 5))
    if k <= 1:
        r, g, b = (int(v * k) for v in (r, g, b))
    else:
        t = min(1, k - 1)
        r, g, b = (int(v + (255 - v) * t) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def mix(a, b, t):
    a, b = c(a), c(b)
    va = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    vb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(x + (y - x) * t):02x}" for x, y in zip(va, vb))


def to_vp(x, y, t):
    """The point t of the way from (x, y) to the vanishing point."""
    return x + (VP[0] - x) * t, y + (VP[1] - y) * t


# ---------------------------------------------------------------- rooms
def room(p, wall, floor, side=None, ceiling=None, back=BACK, floor_y=FLOOR):
    """A room in one-point perspective: back wall, two side walls, floor. Colours are (dark, base, light)."""
    l, r = back
    side = side or wall
    out = [rect(0, 0, W, H, fill=wall[1])]
    # the left wall faces away from the light, the right wall towards it
    out.append(poly([0, 0, l, 0, l, floor_y, 0, H], fill=mix(side[1], side[0], 0.55)))
    out.append(poly([W, 0, r, 0, r, floor_y, W, H], fill=mix(side[1], side[2], 0.25)))
    out.append(poly([l, floor_y, r, floor_y, W, H, 0, H],
                    fill=p.linear(0, floor_y, 0, H, [(0, mix(floor[1], floor[0], 0.4)), (1, floor[1])])))
    out.append(line([0, H, l, floor_y, r, floor_y, W, H], "ink", 2, 0.6))
    out.append(line([l, 0, l, floor_y], "ink", 2, 0.5))
    out.append(line([r, 0, r, floor_y], "ink", 2, 0.35))
    if ceiling:
        out.append(poly([0, 0, W, 0, r, 56, l, 56], fill=ceiling))
    return out


def glow(cx, cy, r, colour="gold", strength=0.3, steps=8):
    """A soft pool of light: discs of one colour, each adding a little towards the middle. Cheaper
    to draw than a radial gradient of the same size."""
    return [circle(cx, cy, r * (1 - 0.8 * k / steps), fill=colour, alpha=strength / steps * 1.4) for k in range(steps)]


def key_light(p, x, y, colour="gold", reach=700, strength=0.26, dark=0.5, floor_y=FLOOR, steps=6):
    """The scene's one light falling off from its source (x, y) across walls and floor: tinted
    near it, darkening ring by ring with distance, and a pool on the floor below it. Flat rings
    and discs, each one fill, as cut paper: radial gradients over the whole picture doubled
    librsvg's time for a view."""
    def oval(rx):
        ry = rx * 0.8
        return f"M{x - rx:.0f} {y}A{rx:.0f} {ry:.0f} 0 1 0 {x + rx:.0f} {y}A{rx:.0f} {ry:.0f} 0 1 0 {x - rx:.0f} {y}Z"

    # each ring darker than the one inside it, and no pixel painted by more than one ring
    out = []
    radii = [reach * (0.45 + 1.05 * k / (steps - 1)) for k in range(steps)]
    for k, rx in enumerate(radii):
        outer = oval(radii[k + 1]) if k + 1 < steps else f"M0 0H{W}V{H}H0Z"
        out.append(f'<path fill-rule="evenodd" d="{outer} {oval(rx)}" fill="#0b0c12" '
                   f'fill-opacity="{dark * (k + 1) / steps:.3f}"/>')
    out += glow(x, y, reach * 0.55, colour, strength * 0.5, steps=2)
    pool = reach * 0.5
    out += [ellipse(x, floor_y + 70, pool * (1 - 0.25 * k), pool * 0.26 * (1 - 0.25 * k), fill=colour,
                    alpha=strength * 0.45) for k in range(2)]
    return out


def disc_steps(cx, cy, r, inner, outer, steps=12):
    """A disc shading from its rim to its middle in flat rings, as a cheap radial gradient."""
    return [circle(cx, cy, r * (1 - 0.85 * k / steps), fill=mix(outer, inner, k / (steps - 1))) for k in range(steps)]


def wall_light(p, cx, cy, r, colour="gold", strength=0.3):
    return glow(cx, cy, r, colour, strength)


def planks(floor, n=9, back=BACK, floor_y=FLOOR):
    """Floor boards running towards the back wall, with a few cross joints."""
    l, r = back
    out = []
    for i in range(1, n):
        xb = l + (r - l) * i / n
        xf = -200 + (W + 400) * i / n
        out.append(line([xb, floor_y, xf, H], floor[0], 1.5, 0.7))
    for y in (450, 505, 570):
        t = (y - floor_y) / (H - floor_y)
        out.append(line([l - l * t, y, r + (W - r) * t, y], floor[0], 1.5, 0.35))
    # a little grain along a few boards, at the edges of the floor where it does not crowd the play
    rnd = random.Random(n * 7 + floor_y)
    for i in (1, 2, n - 2, n - 1):
        for _ in range(2):
            t = rnd.uniform(0.25, 0.9)
            xb, xf = l + (r - l) * (i + 0.5) / n, -200 + (W + 400) * (i + 0.5) / n
            x, y = xb + (xf - xb) * t, floor_y + (H - floor_y) * t
            dx, dy = (xf - xb) * 0.08, (H - floor_y) * 0.08
            out.append(path(f"M{x:.0f} {y:.0f} q{dx * 0.5 + 6:.0f} {dy * 0.5:.0f} {dx:.0f} {dy:.0f}", stroke=floor[2],
                            width=1.5, alpha=0.35))
    return out


def tiles(floor, n=8, rows=(440, 475, 520, 580), back=BACK, floor_y=FLOOR, checker=None):
    """A tiled floor in perspective; checker fills alternate tiles with that colour."""
    l, r = back
    out = []

    def at(i, y):
        t = (y - floor_y) / (H - floor_y)
        xb = l + (r - l) * i / n
        xf = -200 + (W + 400) * i / n
        return xb + (xf - xb) * t
    ys = [floor_y] + list(rows) + [H]
    if checker:
        for j in range(len(ys) - 1):
            for i in range(n):
                if (i + j) % 2 == 0:
                    y0, y1 = ys[j], ys[j + 1]
                    out.append(poly([at(i, y0), y0, at(i + 1, y0), y0, at(i + 1, y1), y1, at(i, y1), y1],
                                    fill=checker, alpha=0.5))
    for i in range(1, n):
        out.append(line([at(i, floor_y), floor_y, at(i, H), H], floor[0], 1.5, 0.6))
    for y in rows:
        out.append(line([at(0, y), y, at(n, y), y], floor[0], 1.5, 0.6))
    return out


def bricks(x0, y0, x1, y1, colour, rows=(), w=56, h=24, alpha=0.5, seed=1):
    """A few courses of bricks, sketched at the edges of a wall so its middle stays quiet."""
    rnd = random.Random(seed)
    out = []
    for k, y in enumerate(rows):
        x = x0 + (k % 2) * w / 2
        while x < x1 - w / 2:
            if rnd.random() < 0.6:
                out.append(rect(x, y, w - 4, h - 4, stroke=colour, width=1.5, alpha=alpha))
            x += w
    return out


def skirting(colour, y=FLOOR, back=BACK, hgt=16):
    l, r = back
    return [rect(l, y - hgt, r - l, hgt, fill=colour), line([l, y - hgt, r, y - hgt], "paper", 1.5, 0.15)]


# ---------------------------------------------------------------- architecture
def arch_path(x, y, w, h):
    """A round-headed opening, x, y its top-left, h its full height."""
    r = w / 2
    return f"M{x} {y + h} L{x} {y + r} A{r} {r} 0 0 1 {x + w} {y + r} L{x + w} {y + h} Z"


def window(p, x, y, w, h, sky=("dusk", "mist"), frame="wood", arched=True, bars=True, glow=None):
    """A window in a wall: sky seen through it, a frame, glazing bars, light on the sill."""
    fr = tones(frame)
    d = arch_path(x, y, w, h) if arched else f"M{x} {y} h{w} v{h} h{-w} Z"
    out = [path(d, fill=p.linear(0, y, 0, y + h, [(0, sky[0]), (1, sky[1])]))]
    if glow:
        out.append(path(d, fill=glow, alpha=0.25))
    if bars:
        out.append(line([x + w / 2, y + (w / 2 if arched else 0), x + w / 2, y + h], fr[1], 4))
        for k in (1, 2):
            yy = y + h * k / 3 + (w / 6 if arched else 0)
            out.append(line([x, yy, x + w, yy], fr[1], 3))
    out.append(path(d, stroke=fr[0], width=8))
    out.append(path(d, stroke=fr[2], width=2, alpha=0.6))
    out.append(rect(x - 10, y + h, w + 20, 10, fill=fr[2]))
    out.append(rect(x - 10, y + h + 10, w + 20, 5, fill=fr[0]))
    return out


def doorway(p, x, y, w, h, inside="#0b0c12", frame="stone", arched=True, light=None):
    fr = tones(frame)
    d = arch_path(x, y, w, h) if arched else f"M{x} {y} h{w} v{h} h{-w} Z"
    out = [path(d, fill=inside)]
    if light:
        out.append(path(d, fill=p.linear(0, y, 0, y + h, [(0, light, 0), (1, light, 0.5)])))
    out.append(path(d, stroke=fr[0], width=10))
    out.append(path(d, stroke=fr[2], width=2, alpha=0.5))
    return out


def pillar(x, top, bottom, w, stone="stone", capital=True):
    st = tones(stone)
    out = [rect(x - w / 2, top, w, bottom - top, fill=st[1]),
           rect(x + w / 6, top, w / 3, bottom - top, fill=st[0], alpha=0.7),
           rect(x - w / 2 + 3, top, 4, bottom - top, fill=st[2], alpha=0.6)]
    if capital:
        out += [rect(x - w / 2 - 8, top, w + 16, 16, fill=st[2]), rect(x - w / 2 - 8, top + 12, w + 16, 6, fill=st[0]),
                rect(x - w / 2 - 10, bottom - 18, w + 20, 18, fill=st[1]),
                rect(x + w / 6, bottom - 18, w / 2 + 10, 18, fill=st[0], alpha=0.6)]
    out.append(rect(x - w / 2, top, w, bottom - top, stroke=st[0], width=2))
    return out


def beam(x0, y0, x1, y1, w, wood="wood"):
    """A roof beam from one point to another, lit on its upper edge."""
    wd = tones(wood)
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * w / 2, math.cos(a) * w / 2
    return [poly([x0 - nx, y0 - ny, x1 - nx, y1 - ny, x1 + nx, y1 + ny, x0 + nx, y0 + ny], fill=wd[1],
                 stroke=wd[0], width=2),
            line([x0 + nx * 0.6, y0 + ny * 0.6, x1 + nx * 0.6, y1 + ny * 0.6], wd[0], w / 3, 0.6),
            line([x0 - nx * 0.8, y0 - ny * 0.8, x1 - nx * 0.8, y1 - ny * 0.8], wd[2], 2, 0.7)]


def stair(x, y, steps, dx, dy, depth, material="wood"):
    """Steps climbing from (x, y) by (dx, dy) each, depth their tread seen from the front."""
    m = tones(material)
    out = []
    for i in range(steps):
        sx, sy = x + dx * i, y - dy * i
        out.append(rect(sx, sy - dy, depth, dy, fill=m[1] if i % 2 == 0 else mix(m[1], m[0], 0.2)))
        out.append(rect(sx, sy - dy, depth, 5, fill=m[2]))
    return out


# ---------------------------------------------------------------- furniture and things
def contact(x, y, w, h=16, alpha=0.4):
    """The contact shadow of a thing standing at (x, y), w wide at its base."""
    return ellipse(x + 8, y + 2, w * 0.6, h / 2, fill="shadow", alpha=alpha)


def hung(points, alpha=0.3):
    """The wall shadow of a thing hung flat on a wall, its outline as a point list."""
    return poly([v + (6 if k % 2 == 0 else 8) for k, v in enumerate(points)], fill="shadow", alpha=alpha)


def glow_of(x, y, r, colour):
    return glow(x, y, r, colour, 0.28) + glow(x, y, r * 0.35, "#fff6c8", 0.3, 3)


def lamp_hanging(p, x, y, chain_top=0, colour="gold", glow=140):
    out = [line([x, chain_top, x, y - 22], "iron.0", 2),
           glow_of(x, y, glow, colour),
           poly([x - 16, y - 22, x + 16, y - 22, x + 22, y + 8, x - 22, y + 8], fill="brass.0", stroke="ink", width=2),
           ellipse(x, y + 8, 18, 10, fill="#fff6c8"), circle(x, y + 4, 7, fill="gold"),
           line([x - 14, y - 18, x - 19, y + 4], "paper", 1.5, 0.5)]
    return out


def lantern(p, x, y, s=1.0, glow=110):
    """A standing lantern whose base is at (x, y)."""
    w, h = 34 * s, 56 * s
    return [globals()["glow"](x, y - h / 2, glow, "gold", 0.3),
            contact(x, y, w),
            rect(x - w / 2, y - h, w, h, fill="#fff6c8", stroke="ink", width=2.5, r=4),
            rect(x - w / 2 + 5, y - h + 6, w - 10, h - 12, fill="gold", alpha=0.8),
            line([x, y - h + 4, x, y - 4], "iron.1", 2.5),
            poly([x - w / 2 - 4, y - h, x + w / 2 + 4, y - h, x, y - h - 16 * s], fill="iron.1", stroke="ink", width=2),
            rect(x - w / 2 - 3, y - 6, w + 6, 6, fill="iron.1")]


def candle(p, x, y, h=40):
    return [circle(x, y - h - 8, 44, fill=p.radial(x, y - h - 8, 44, [(0, "gold", 0.4), (1, "gold", 0)])),
            rect(x - 6, y - h, 12, h, fill="parchment", stroke="plaster.0", width=1.5),
            path(f"M{x} {y - h - 20} Q{x + 7} {y - h - 8} {x} {y - h - 2} Q{x - 7} {y - h - 8} {x} {y - h - 20} Z",
                 fill="amber"), ellipse(x, y - h - 7, 2.5, 5, fill="#fff6c8")]


def shelf_books(x, y, w, seed=1, palette=("rust", "cloth.0", "plum", "moss", "brass.1", "teal", "wood.2")):
    """A shelf board at y with a row of books standing on it."""
    rnd = random.Random(seed)
    out = []
    bx = x + 4
    while bx < x + w - 14:
        bw = rnd.randint(10, 18)
        bh = rnd.randint(44, 62)
        col = c(rnd.choice(palette))
        if rnd.random() < 0.12:
            bx += bw + 6  # a gap on the shelf
            continue
        lean = rnd.random() < 0.08
        if lean:
            out.append(poly([bx, y, bx + bw, y, bx + bw + 14, y - bh + 4, bx + 14, y - bh], fill=col))
        else:
            out.append(rect(bx, y - bh, bw, bh, fill=col))
            out.append(rect(bx + bw - 4, y - bh, 4, bh, fill="#000000", alpha=0.25))
            out.append(rect(bx + 2, y - bh + 8, bw - 4, 3, fill="gold", alpha=0.5))
        bx += bw + 1
    out.append(rect(x - 6, y, w + 12, 10, fill="wood.1"))
    out.append(rect(x - 6, y, w + 12, 3, fill="wood.2"))
    out.append(rect(x - 6, y + 10, w + 12, 4, fill="#000000", alpha=0.3))
    return out


def frame_picture(p, x, y, w, h, inside, frame="brass"):
    fr = tones(frame)
    pts = [x, y, x + w, y, x + w, y + h, x, y + h]
    return [hung(pts), rect(x, y, w, h, fill=fr[1]), rect(x + 8, y + 8, w - 16, h - 16, fill=inside),
            rect(x, y, w, h, stroke=fr[0], width=2), line([x + 2, y + h - 2, x + 2, y + 2, x + w - 2, y + 2], fr[2], 2)]


def rug(cx, cy, w, h, fill, border):
    return [ellipse(cx, cy, w / 2, h / 2, fill=fill), ellipse(cx, cy, w / 2 - 12, h / 2 - 6, stroke=border, width=3),
            ellipse(cx, cy, w / 2, h / 2, stroke="#000000", width=2, alpha=0.3)]


def curtain(x, top, bottom, w, cloth="cloth", side=1):
    cl = tones(cloth)
    out = [path(f"M{x} {top} L{x + w * side} {top} Q{x + w * 0.6 * side} {(top + bottom) / 2} {x + w * 0.8 * side} "
                f"{bottom} L{x} {bottom} Z", fill=cl[1])]
    for k in (0.25, 0.5, 0.75):
        out.append(line([x + w * k * side, top, x + w * k * 0.8 * side, bottom], cl[0], 3, 0.6))
    out.append(rect(min(x, x + w * side) - 4, top - 6, w + 8, 10, fill="brass.1"))
    return out


# ---------------------------------------------------------------- outdoors
def sky(p, top, bottom, y1=H):
    return rect(0, 0, W, y1, fill=p.linear(0, 0, 0, y1, [(0, top), (1, bottom)]))


def stars(x0, y0, x1, y1, count, seed=3, colour="glass"):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.choice((1.2, 1.5, 1.5, 2, 2.5))
        out.append(circle(x, y, r, fill=colour, alpha=rnd.uniform(0.5, 1)))
        if r >= 2.5:
            out.append(line([x - 6, y, x + 6, y], colour, 1.5, 0.6))
            out.append(line([x, y - 6, x, y + 6], colour, 1.5, 0.6))
    return out


def moon(p, x, y, r, colour="paper"):
    return [circle(x, y, r * 3, fill=p.radial(x, y, r * 3, [(0, "glass", 0.25), (1, "glass", 0)])),
            circle(x, y, r, fill=colour), circle(x + r * 0.35, y - r * 0.15, r * 0.85, fill="#000000", alpha=0.12),
            circle(x - r * 0.3, y - r * 0.2, r * 0.18, fill="#000000", alpha=0.08)]


def hills(p, y, colour, seed=1, amp=30, n=7, bottom=H):
    rnd = random.Random(seed)
    xs = [i * W / n for i in range(n + 1)]
    d = f"M0 {bottom} L0 {y}"
    for i in range(n):
        x0, x1 = xs[i], xs[i + 1]
        d += f" Q{(x0 + x1) / 2} {y - rnd.uniform(0.3, 1) * amp} {x1} {y + rnd.uniform(-0.3, 0.3) * amp}"
    d += f" L{W} {bottom} Z"
    return path(d, fill=colour)


def tree(x, y, s=1.0, leaf="foliage", trunk="wood", fruit=None, seed=1):
    """A round fruit tree standing at (x, y)."""
    rnd = random.Random(seed)
    lf, tk = tones(leaf), tones(trunk)
    out = [contact(x, y, 110 * s, 20 * s),
           poly([x - 10 * s, y, x - 6 * s, y - 120 * s, x + 6 * s, y - 120 * s, x + 12 * s, y], fill=tk[1],
                stroke=tk[0], width=2),
           rect(x + 2 * s, y - 118 * s, 6 * s, 116 * s, fill=tk[0], alpha=0.6),
           line([x, y - 90 * s, x - 34 * s, y - 130 * s], tk[1], 7 * s),
           line([x + 2 * s, y - 100 * s, x + 40 * s, y - 140 * s], tk[1], 6 * s)]
    blobs = [(-40, -160, 52), (35, -170, 56), (0, -205, 58), (-60, -195, 40), (60, -205, 42), (0, -150, 48)]
    for bx, by, r in blobs:
        out.append(circle(x + bx * s, y + by * s, r * s, fill=lf[0]))
    for bx, by, r in blobs:
        out.append(circle(x + (bx - 6) * s, y + (by - 6) * s, r * 0.86 * s, fill=lf[1]))
    for bx, by, r in blobs[:4]:
        out.append(circle(x + (bx - 16) * s, y + (by - 16) * s, r * 0.4 * s, fill=lf[2], alpha=0.8))
    if fruit:
        for _ in range(9):
            bx, by, r = rnd.choice(blobs)
            a = rnd.uniform(0, 2 * math.pi)
            fx, fy = x + (bx + math.cos(a) * r * 0.6) * s, y + (by + math.sin(a) * r * 0.6) * s
            out.append(circle(fx, fy, 7 * s, fill=fruit, stroke="ink", width=1.5))
            out.append(circle(fx - 2 * s, fy - 2 * s, 2 * s, fill="paper", alpha=0.6))
    return out


def grass(x0, x1, y, colour, seed=2, count=30, h=14):
    rnd = random.Random(seed)
    d = ""
    for _ in range(count):
        x = rnd.uniform(x0, x1)
        yy = y + rnd.uniform(-8, 8)
        hh = h * rnd.uniform(0.6, 1.2)
        d += f"M{x:.0f} {yy:.0f} l{-4} {-hh:.0f} M{x:.0f} {yy:.0f} l{3} {-hh * 0.8:.0f} "
    return path(d, stroke=colour, width=2)


def water(p, y0, y1, seed=4, dark="water.0", base="water.1", light="water.2"):
    rnd = random.Random(seed)
    out = [rect(0, y0, W, y1 - y0, fill=p.linear(0, y0, 0, y1, [(0, base), (1, dark)]))]
    for k in range(int((y1 - y0) / 18)):
        y = y0 + 10 + k * 18 + rnd.uniform(-3, 3)
        x = rnd.uniform(-50, W)
        while x < W:
            ww = rnd.uniform(30, 90)
            out.append(line([x, y, x + ww, y], light, 2, 0.35 + 0.2 * rnd.random()))
            x += ww + rnd.uniform(60, 200)
    return out


def web(x, y, r, spokes=8, rings=4, colour="paper", alpha=0.55, a0=0.0, arc=2 * math.pi):
    """A spider's web centred at (x, y); arc < 2 pi makes a corner web."""
    out = []
    ends = [(x + r * math.cos(a0 + arc * i / (spokes - (0 if arc >= 2 * math.pi else 1))),
             y + r * math.sin(a0 + arc * i / (spokes - (0 if arc >= 2 * math.pi else 1)))) for i in range(spokes)]
    for ex, ey in ends:
        out.append(line([x, y, ex, ey], colour, 1.5, alpha))
    for k in range(1, rings + 1):
        f = k / rings
        pts = []
        for i, (ex, ey) in enumerate(ends):
            pts += [x + (ex - x) * f, y + (ey - y) * f]
        if arc >= 2 * math.pi:
            pts += pts[:2]
        d = f"M{pts[0]:.1f} {pts[1]:.1f}"
        for i in range(2, len(pts), 2):
            mx = (pts[i - 2] + pts[i]) / 2 + (x - (pts[i - 2] + pts[i]) / 2) * 0.12
            my = (pts[i - 1] + pts[i + 1]) / 2 + (y - (pts[i - 1] + pts[i + 1]) / 2) * 0.12
            d += f" Q{mx:.1f} {my:.1f} {pts[i]:.1f} {pts[i + 1]:.1f}"
        out.append(path(d, stroke=colour, width=1.5, alpha=alpha))
    return out


def title_band():
    """What the generator's title band covers: kept plain, so nothing is drawn here."""
    return []


def vignette(p, strength=0.45, h=H, steps=5):
    """Darkened edges: rings between the picture's border and ellipses shrinking towards the middle."""
    out = []
    for k in range(steps):
        rx, ry = 900 - k * 70, h * 0.85 - k * h * 0.06
        cx, cy = 640, h / 2
        out.append(f'<path fill-rule="evenodd" d="M0 0H{W}V{h}H0Z M{cx - rx} {cy}A{rx} {ry} 0 1 0 {cx + rx} {cy}'
                   f'A{rx} {ry} 0 1 0 {cx - rx} {cy}Z" fill="#0b0c12" fill-opacity="{strength / steps:.3f}"/>')
    return out


def fmt_group(items, dx=0, dy=0, s=1.0):
    return group(items, transform=f"translate({dx} {dy}) scale({s})" if s != 1 else f"translate({dx} {dy})")
