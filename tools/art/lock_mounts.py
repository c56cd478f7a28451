"""What each lock's close-up sets its lock in: a piece of its scene built round it, each its own
(a gateway under the lintel, a hull under the ship's brass, a bell frame, a work bench ...). The
lock itself is drawn over it by the land generator at (640, 300), its size given here; the mount
draws the shadow it casts on what it hangs on or stands on."""
import math

from detail_parts import table_top, tones
from detail_svg import circle, ellipse, line, path, rect

# close-up: the lock's box at its close-up's scale, w x h round (640, 300)
LOCK_BOX = {"s29": (671, 231), "s31": (433, 134), "s39": (592, 231), "s43": (354, 134), "s49": (513, 134), "s51": (513, 134),
            "s53": (354, 134), "s55": (592, 231), "s61": (354, 134)}


def hung_shadow(label, dx=6, dy=8):
    w, h = LOCK_BOX[label]
    return rect(640 - w / 2 + dx, 300 - h / 2 + dy, w, h, fill="shadow", alpha=0.3, r=6)


def gateway(p):
    """Under the lintel: two jambs and the dark passage of the gate, its bars half seen."""
    s, b, l = tones("brick")
    out = [rect(330, 400, 620, 140, fill=p.linear(0, 400, 0, 540, [(0, "shadow"), (1, "#2c3350")]))]
    for x in range(370, 930, 44):
        out += [rect(x, 410, 10, 130, fill="iron.1"), line([x + 2, 412, x + 2, 538], "iron.2", 1.5, 0.6)]
    out.append(rect(330, 440, 620, 10, fill="iron.1"))
    for x0 in (240, 950):
        out += [rect(x0, 380, 90, 160, fill=b, stroke=s, width=2), rect(x0, 380, 14, 160, fill=l, alpha=0.6),
                line([x0, 450, x0 + 90, 450], s, 1.5)]
    out.append(hung_shadow("s29", 8, 10))
    return out


def gate_planks(p):
    """The great gate itself: oak planks, iron straps, studs."""
    s, b, l = tones("wood")
    i = tones("iron")
    out = [rect(286, 56, 830, 484, fill=b, stroke="ink", width=2)]
    for x in range(286, 1116, 83):
        out += [line([x, 56, x, 540], s, 2), line([x + 4, 56, x + 4, 540], l, 1.5, 0.4)]
    for y in (110, 470):
        out += [rect(276, y, 850, 30, fill=i[1], stroke="ink", width=2), line([278, y + 3, 1124, y + 3], i[2], 1.5, 0.6)]
        out += [circle(x, y + 15, 6, fill=i[2], stroke="ink", width=1) for x in range(320, 1110, 90)]
    out.append(hung_shadow("s31"))
    return out


def hall_cabinet(p):
    """A tall cabinet standing on the hall's floor, its cornice above, two pillars beside it."""
    s, b, l = tones("wood")
    out = []
    for x in (70, 1130):
        out += [rect(x, 56, 80, 484, fill="stone.1", stroke="stone.0", width=2), rect(x, 56, 14, 484, fill="stone.2", alpha=0.5),
                rect(x - 12, 500, 104, 40, fill="stone.0")]
    out += [ellipse(648, 548, 360, 14, fill="shadow", alpha=0.4),
            rect(300, 150, 680, 380, fill=s, stroke="ink", width=2, r=4),
            rect(280, 118, 720, 34, fill=b, stroke="ink", width=2, r=3), rect(280, 118, 720, 8, fill=l, alpha=0.7),
            rect(320, 500, 40, 44, fill=s, stroke="ink", width=2), rect(920, 500, 40, 44, fill=s, stroke="ink", width=2),
            rect(320, 430, 640, 60, fill=b, stroke="ink", width=1.5, r=3), circle(640, 460, 8, fill="brass.1")]
    out.append(hung_shadow("s39"))
    return out


def pedestal(p):
    """A column's foot in the ash: the plinth stands on it; ash lies drifted round."""
    s, b, l = tones("stone")
    out = [ellipse(656, 544, 260, 18, fill="shadow", alpha=0.45),
           rect(470, 367, 340, 173, fill=p.linear(470, 0, 810, 0, [(0, l), (0.4, b), (1, s)]), stroke="ink", width=2),
           rect(440, 500, 400, 40, fill=b, stroke="ink", width=2), line([442, 503, 838, 503], l, 1.5, 0.6)]
    for k in range(4):
        out.append(line([500 + k * 90, 380, 500 + k * 90, 495], s, 1.5, 0.6))
    for x, w in ((300, 160), (920, 200), (600, 120)):
        out.append(path(f"M{x - w / 2} 540 Q{x} {500 - w / 8} {x + w / 2} 540 Z", fill="#7a7a80", alpha=0.8))
    return out


def hull(p):
    """The cove's upturned hull, its planks curving; the brass plate is bolted to it."""
    s, b, l = tones("wood")
    out = [path("M150 540 C150 200 400 90 640 90 C880 90 1130 200 1130 540 Z", fill=b, stroke="ink", width=3)]
    for k in range(1, 7):
        y = 90 + k * 64
        out.append(path(f"M{150 + k * 4} {540} C{160 + k * 10} {y + 150} {400} {y} 640 {y} C880 {y} {1120 - k * 10} "
                        f"{y + 150} {1130 - k * 4} 540", stroke=s, width=2))
    out += [path("M200 540 C200 230 420 120 640 116", stroke=l, width=3, alpha=0.5),
            path("M640 90 C880 90 1130 200 1130 540 H1060 C1060 240 860 130 640 118 Z", fill=s, alpha=0.45)]
    out.append(hung_shadow("s49"))
    return out


def well_winch(p):
    """The well seen close: its round wall, two posts and the roller with its rope."""
    s, b, l = tones("stone")
    ws, wb, wl = tones("wood")
    out = [rect(160, 420, 960, 120, fill=b, stroke="ink", width=2),
           ellipse(640, 420, 480, 54, fill=s, stroke="ink", width=2), ellipse(640, 420, 420, 34, fill="shadow")]
    for k in range(7):
        out.append(line([200 + k * 140, 470, 200 + k * 140, 540], s, 1.5))
    for x in (220, 1030):
        out += [rect(x, 100, 30, 340, fill=wb, stroke="ink", width=2), rect(x, 100, 8, 340, fill=wl, alpha=0.6)]
    out += [rect(210, 120, 860, 34, fill=wb, stroke="ink", width=2, r=16), line([230, 128, 1050, 128], wl, 2, 0.6)]
    for x in range(420, 870, 14):
        out.append(line([x, 120, x + 8, 154], ws, 1.5))
    out += [line([640, 154, 640, 233], "bone", 3), hung_shadow("s51")]
    return out


def bell_frame(p):
    """The bell's timber frame: two posts, beams and braces, the bell's lip overhead."""
    s, b, l = tones("wood")
    out = [path("M420 56 Q430 130 380 170 H900 Q850 130 860 56 Z", fill="#9a6a32", stroke="ink", width=3),
           ellipse(640, 170, 260, 18, fill="#5a3d1e", stroke="ink", width=2),
           path("M450 60 Q460 120 420 160", stroke="#c8944a", width=3, alpha=0.6)]
    for x in (300, 950):
        out += [rect(x, 56, 36, 484, fill=b, stroke="ink", width=2), rect(x, 56, 10, 484, fill=l, alpha=0.5)]
    out += [rect(300, 400, 686, 30, fill=b, stroke="ink", width=2),
            line([336, 400, 420, 330], s, 14), line([950, 400, 860, 330], s, 14),
            line([336, 200, 410, 250], s, 14), line([950, 200, 870, 250], s, 14)]
    out.append(hung_shadow("s53"))
    return out


def walk_arch(p):
    """A stone arch over the spider walk, a plank walk at its foot with a rope rail."""
    s, b, l = tones("stone")
    ws, wb, wl = tones("wood")
    out = [path("M240 540 V260 A400 220 0 0 1 1040 260 V540 H960 V270 A320 150 0 0 0 320 270 V540 Z", fill=b,
                stroke="ink", width=2),
           path("M252 540 V262 A388 210 0 0 1 640 52", stroke=l, width=3, alpha=0.5)]
    for k in range(9):
        a = math.pi * (1 + k / 8)
        out.append(line([640 + 320 * math.cos(a), 270 + 150 * math.sin(a), 640 + 400 * math.cos(a), 260 + 220 * math.sin(a)],
                        s, 1.5))
    out += [rect(200, 490, 880, 50, fill=wb, stroke="ink", width=2)]
    for x in range(200, 1080, 60):
        out.append(line([x, 492, x, 538], ws, 1.5))
    out += [path("M220 470 Q640 520 1060 470", stroke="bone", width=3), hung_shadow("s55")]
    return out


def bench(p):
    """The work bench the tool chest stands on, a vice at its end and a plane beside."""
    i = tones("iron")
    out = table_top(p, 200, 372, 880, 60, "wood")
    out += [ellipse(648, 372, 200, 10, fill="shadow", alpha=0.45),
            rect(960, 330, 70, 44, fill=i[1], stroke="ink", width=2, r=3), rect(1020, 342, 40, 14, fill=i[2], stroke="ink", width=1.5),
            path("M260 372 l20 -30 h90 l10 30 Z", fill="wood.2", stroke="ink", width=2), rect(300, 332, 14, 14, fill="wood.0")]
    return out


MOUNTS = {"s29": gateway, "s31": gate_planks, "s39": hall_cabinet, "s43": pedestal, "s49": hull, "s51": well_winch, "s53": bell_frame,
          "s55": walk_arch, "s61": bench}
