#!/usr/bin/env python3
"""Writes the land (content/land/*.json) from the map and props described below.

The land is authored here as data and a little layout arithmetic, then checked by
`wrenholt-cli --check-content`. Run it after changing the map: python3 tools/make_land.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "land")
W, H = 1280, 720
PLAY_H = 600  # the play area above the inventory bar

PALETTE = {
    "ink": "#14161f", "night": "#1d2233", "dusk": "#2c3350", "slate": "#46506e",
    "mist": "#8d97b5", "paper": "#f3ecd8", "parchment": "#e2d3ad", "gold": "#e8b84a",
    "amber": "#d9822b", "rust": "#a8492e", "moss": "#5b7d4a", "sage": "#90b07a",
    "teal": "#3d8c8a", "sky": "#7fb6d9", "plum": "#7a4a80", "rose": "#d27a8c",
    "bone": "#cfc6b0", "shadow": "#0b0c12", "glass": "#b9e3f0", "ember": "#ff6a3d",
}
SET_COLORS = ["#e05a4f", "#e8a33d", "#e3d44a", "#7dc25a", "#3fae8f", "#4aa3d8", "#5a6fd6",
              "#9a5ad6", "#d65ab5", "#b9805a", "#8fa0a8", "#f0f0f0", "#53c7c7"]
SET_SHAPES = ["gem", "disc", "star", "leaf", "drop", "square", "moon", "gem", "disc", "star",
              "leaf", "drop", "square"]
PIECES = [7, 3, 6, 3, 3, 4, 3, 4, 3, 3, 6, 4, 4]
ITEMS = {14: "key", 15: "lantern", 16: "gear", 17: "crystal"}

symbols = {}


# ---------------------------------------------------------------- shape helpers
def rect(x, y, w, h, fill=None, stroke=None, width=2, r=0, alpha=1):
    s = {"rect": [x, y, w, h]}
    if r:
        s["radius"] = r
    return paint(s, fill, stroke, width, alpha)


def ellipse(x, y, w, h, fill=None, stroke=None, width=2, alpha=1):
    return paint({"ellipse": [x, y, w, h]}, fill, stroke, width, alpha)


def circle(cx, cy, r, fill=None, stroke=None, width=2, alpha=1):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill, stroke, width, alpha)


def poly(points, fill=None, stroke=None, width=2, alpha=1):
    return paint({"polygon": [round(p, 2) for p in points]}, fill, stroke, width, alpha)


def line(points, color, width=2, alpha=1):
    return paint({"line": [round(p, 2) for p in points]}, None, color, width, alpha)


def text(t, x, y, size=20, fill="paper", align="left", bold=False, alpha=1):
    s = {"text": t, "at": [x, y], "size": size, "fill": fill}
    if align != "left":
        s["align"] = align
    if bold:
        s["bold"] = True
    if alpha != 1:
        s["alpha"] = alpha
    return s


def vgrad(y0, y1, c0, c1):
    return {"linear": [0, y0, 0, y1], "stops": [[0, c0], [1, c1]]}


def rgrad(cx, cy, r, c0, c1):
    return {"radial": [cx, cy, r], "stops": [[0, c0], [1, c1]]}


def paint(s, fill, stroke, width, alpha):
    if fill is not None:
        s["fill"] = fill
    if stroke is not None:
        s["stroke"] = {"color": stroke, "width": width}
    if alpha != 1:
        s["alpha"] = alpha
    return s


def star(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / n
        pts += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return pts


def symbol(name, frames=1, kind="clip", cls=None, plays=False, labels=None, art=None,
           children=None, textstyle=None):
    s = {}
    if kind != "clip":
        s["kind"] = kind
    if cls:
        s["class"] = cls
    if frames != 1:
        s["frames"] = frames
    if plays:
        s["plays"] = True
    if labels:
        s["labels"] = labels
    if art:
        s["art"] = art
    if children:
        s["children"] = children
    if textstyle:
        s["text"] = textstyle
    assert name not in symbols, name
    symbols[name] = s
    return name


def layer(shapes, frames=None):
    l = {"shapes": shapes}
    if frames is not None:
        l["frames"] = frames
    return l


def place(sym, name=None, x=0, y=0, frames=None, scale=None, **extra):
    p = {"symbol": sym}
    if name:
        p["name"] = name
    if x:
        p["x"] = round(x, 2)
    if y:
        p["y"] = round(y, 2)
    if scale is not None and scale != 1:
        p["scale"] = scale
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


# ---------------------------------------------------------------- pieces and items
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
    else:  # moon
        out.append(circle(0, 0, s * 0.85, fill=c, stroke="ink", width=2))
        out.append(circle(s * 0.35, -s * 0.2, s * 0.6, fill="night"))
    return out


def item_shapes(n, size=1.0):
    s = 22 * size
    kind = ITEMS[n]
    if kind == "key":
        return [circle(-s * 0.45, 0, s * 0.45, fill=None, stroke="gold", width=5 * size),
                line([0, 0, s, 0], "gold", 5 * size), line([s * 0.7, 0, s * 0.7, s * 0.4], "gold", 4 * size),
                line([s * 0.95, 0, s * 0.95, s * 0.35], "gold", 4 * size)]
    if kind == "lantern":
        return [rect(-s * 0.45, -s * 0.6, s * 0.9, s * 1.3, fill="amber", stroke="ink", width=2, r=4),
                circle(0, 0, s * 0.3, fill="gold"), line([-s * 0.3, -s * 0.8, 0, -s, s * 0.3, -s * 0.8], "bone", 3)]
    if kind == "gear":
        return [poly(star(0, 0, s, s * 0.72, 8), fill="mist", stroke="ink", width=2), circle(0, 0, s * 0.3, fill="ink")]
    return [poly([0, -s, s * 0.5, -s * 0.2, s * 0.3, s, -s * 0.3, s, -s * 0.5, -s * 0.2], fill="glass",
                 stroke="teal", width=2), poly([0, -s, s * 0.15, 0, 0, s], fill="#ffffff", alpha=0.4)]


for k in range(1, 14):
    symbol(f"Piece{k}", art=[layer(piece_shapes(k))])
for n in ITEMS:
    symbol(f"Item{n}", art=[layer(item_shapes(n))])

# ---------------------------------------------------------------- HUD
BAR_Y = 612
SLOT_PITCH = 81.5
PAGE_X = [403.1, -334.4, -1066.3, -1799.8, 1136.6, 1878.6]
SLOT_Y = 52  # slot centres inside the panel
LEFT_ARROW_X, RIGHT_ARROW_X = 402, 1136


def slot_local_x(n):
    page, j = (n - 1) // 9, (n - 1) % 9
    return (PAGE_X[0] - PAGE_X[page]) + SLOT_PITCH / 2 + j * SLOT_PITCH


count_text = symbol("CountText", kind="text", art=[layer([circle(13, 10, 11, fill="gold", stroke="ink", width=1.5)])],
                    textstyle={"size": 15, "width": 26, "height": 20, "color": "ink", "bold": True, "align": "center"})
icon_art = [layer(piece_shapes(k, 0.9), frames=[k + 1, k + 1]) for k in range(1, 14)]
icon_art += [layer(piece_shapes(k, 0.9), frames=[k + 56, k + 56]) for k in range(1, 14)]
icon_art += [layer(item_shapes(n, 0.9), frames=[n + 1, n + 1]) for n in ITEMS]
symbol("SlotIcon", frames=69, art=icon_art + [layer([rect(-26, -26, 52, 52, fill="#00000001")])],
       children=[place(count_text, f"pon_txt{k}", 5, 8, frames=[k + 1, k + 1]) for k in range(1, 14)])
symbol("objclass", frames=69, art=icon_art)

panel_art = [rect(slot_local_x(n) - 30, SLOT_Y - 32, 60, 64, fill="night", stroke="slate", width=2, r=10)
             for n in range(1, 55)]
pill_local = {"pill2": RIGHT_ARROW_X - PAGE_X[0], "pill3": RIGHT_ARROW_X - PAGE_X[1],
              "pill4": RIGHT_ARROW_X - PAGE_X[2], "pill5": RIGHT_ARROW_X - PAGE_X[3],
              "pill1": RIGHT_ARROW_X - PAGE_X[4], "pill11": LEFT_ARROW_X - PAGE_X[4],
              "pill12": LEFT_ARROW_X - PAGE_X[5]}
symbol("PageMark", art=[layer([rect(-3, -20, 6, 40, fill="#00000000")])])
symbol("InventoryPanel", art=[layer(panel_art)],
       children=[place("SlotIcon", f"obj{n}", slot_local_x(n), SLOT_Y) for n in range(1, 55)] +
       [place("PageMark", name, x, SLOT_Y) for name, x in pill_local.items()])

symbol("ArrowEnd", art=[layer([rect(-12, -30, 24, 60, fill="dusk", r=6), line([0, -16, 0, 16], "slate", 4)])])
symbol("ArrowHeadRight", art=[layer([rect(-12, -30, 24, 60, fill="dusk", r=6),
                                     poly([-6, -14, 8, 0, -6, 14], fill="gold")])])
symbol("ArrowHeadLeft", art=[layer([rect(-12, -30, 24, 60, fill="dusk", r=6),
                                    poly([6, -14, -8, 0, 6, 14], fill="gold")])])
symbol("RightArrow", children=[place("ArrowEnd", "endpoint1"), place("ArrowHeadRight", "rb")])
symbol("LeftArrow", children=[place("ArrowEnd", "endpoint1"), place("ArrowHeadLeft", "lb")])

symbol("ClockText", kind="text", textstyle={"size": 26, "width": 110, "height": 36, "color": "paper",
                                            "bold": True, "align": "center", "default": ""})
symbol("PauseButton", kind="button", art=[layer([circle(0, 0, 26, fill="dusk", stroke="mist", width=2),
                                                 rect(-9, -11, 6, 22, fill="paper"), rect(3, -11, 6, 22, fill="paper")])])
speaker = [poly([-14, -6, -6, -6, 4, -15, 4, 15, -6, 6, -14, 6], fill="paper")]
symbol("MuteClip", frames=2, art=[layer([circle(0, 0, 26, fill="dusk", stroke="mist", width=2)] + speaker),
                                  layer([line([9, -8, 15, -2], "paper", 2.5), line([9, 8, 17, 0], "paper", 2.5)], frames=[1, 1]),
                                  layer([line([8, -8, 18, 8], "ember", 3), line([8, 8, 18, -8], "ember", 3)], frames=[2, 2])])
symbol("WalkthroughButton", kind="button", art=[layer([circle(0, 0, 26, fill="dusk", stroke="mist", width=2),
                                                       text("?", 0, 10, 30, "gold", "center", True)])])
symbol("ResumeRing", art=[layer([circle(0, 0, 46, fill="gold", stroke="paper", width=3),
                                 poly([-12, -20, 22, 0, -12, 20], fill="ink")])])
symbol("ResumeButton", kind="button", art=[layer([rect(-90, -26, 180, 52, fill="dusk", stroke="gold", width=2, r=26),
                                                  text("Resume", 0, 8, 22, "paper", "center", True)])])
symbol("pMsg", art=[layer([rect(0, 0, W, H, fill="#0b0c12d9"), text("Paused", W / 2, 250, 56, "paper", "center", True),
                           text("The clock waits for you.", W / 2, 292, 20, "mist", "center")])],
       children=[place("ResumeRing", "btn1", W / 2, 380), place("ResumeButton", "btn", W / 2, 480)])
symbol("ReturnZone", art=[layer([rect(0, 0, 120, 96, fill="#00000000")])])
symbol("InputBlocker", art=[layer([rect(0, 0, W, PLAY_H, fill="#0b0c1214")])])
symbol("Container")

hud = [
    place("InventoryPanel", "panel_mc", PAGE_X[0], BAR_Y, frames=[5, 86], mask=[PAGE_X[0], BAR_Y, 733.5, 104]),
    place("LeftArrow", "lmove", LEFT_ARROW_X, BAR_Y + SLOT_Y, frames=[5, 86]),
    place("RightArrow", "rmove", RIGHT_ARROW_X, BAR_Y + SLOT_Y, frames=[5, 86]),
    place("ClockText", "time_txt", 20, BAR_Y + 10, frames=[5, 86]),
    place("PauseButton", "pause_btn", 180, BAR_Y + 30, frames=[5, 86]),
    place("MuteClip", "mute_btn", 250, BAR_Y + 30, frames=[5, 86]),
    place("WalkthroughButton", "walkthrough_btn", 320, BAR_Y + 30, frames=[5, 86]),
    # A copy dragged over the HUD's buttons, past the strip's right end or up to the title band
    # goes back to its slot.
    place("ReturnZone", "rhit1", 0, BAR_Y, frames=[5, 86], scale=[2.9, 1]),
    place("ReturnZone", "rhit2", 1160, BAR_Y, frames=[5, 86]),
    place("ReturnZone", "rhit3", 0, 0, frames=[5, 86], scale=[W / 120, 0.4]),
]
hud_top = [
    place("Container", "cont", frames=[5, 86]),
    place("InputBlocker", "stopAction_mc", frames=[5, 86]),
    place("pMsg", "pauseBg", frames=[5, 86]),
]

# ---------------------------------------------------------------- hotspot buttons
def arrow_button(name, pts):
    symbol(name, kind="button", art=[layer([circle(0, 0, 34, fill="#14161fb0", stroke="gold", width=3),
                                            poly(pts, fill="gold")])])


arrow_button("GoLeft", [10, -16, -14, 0, 10, 16])
arrow_button("GoRight", [-10, -16, 14, 0, -10, 16])
arrow_button("GoOn", [-16, 10, 0, -14, 16, 10])
arrow_button("GoBackDown", [-16, -10, 0, 14, 16, -10])
symbol("LookHotspot", kind="button", art=[layer([circle(0, 0, 30, fill="#f3ecd833", stroke="paper", width=3),
                                                 circle(-4, -4, 11, stroke="paper", width=3),
                                                 line([4, 4, 14, 14], "paper", 4)])])
symbol("BackButton", kind="button", art=[layer([rect(-70, -26, 140, 52, fill="#14161fd0", stroke="gold", width=2, r=26),
                                                poly([-48, 0, -34, -12, -34, 12], fill="gold"),
                                                text("Back", 8, 8, 22, "paper", "center", True)])])

# ---------------------------------------------------------------- containers
GLYPH_COLORS = ["#e05a4f", "#e8b84a", "#4aa3d8", "#7dc25a", "#9a5ad6", "#f0f0f0"]


def glyph(f, x=0, y=0, k=1.0):
    """The symbol a dial shows on its frame f, centred on x, y, scaled by k."""
    c = GLYPH_COLORS[f - 1]
    if f == 1:
        return circle(x, y, 10 * k, fill=c)
    if f == 2:
        return poly([x, y - 12 * k, x + 12 * k, y + 10 * k, x - 12 * k, y + 10 * k], fill=c)
    if f == 3:
        return rect(x - 10 * k, y - 10 * k, 20 * k, 20 * k, fill=c)
    if f == 4:
        return poly(star(x, y, 13 * k, 6 * k), fill=c)
    if f == 5:
        return poly([x, y - 13 * k, x + 12 * k, y, x, y + 13 * k, x - 12 * k, y], fill=c)
    return poly(star(x, y, 13 * k, 9 * k, 6), fill=c)


def dial_frames(m):
    return [layer([rect(-20, -20, 40, 40, fill="ink", stroke="slate", width=2, r=6), glyph(f)], frames=[f, f])
            for f in range(1, m + 1)]


for m in (2, 3, 4, 6):
    symbol(f"Dial{m}", frames=m, art=dial_frames(m))

LOCKS = {1: (4, 4), 2: (13, 4), 4: (9, 3), 5: (5, 2), 6: (4, 4), 7: (5, 6), 8: (3, 4), 13: (4, 3),
         14: (14, 2), 16: (5, 2), 17: (4, 4)}
SOCKETS = {"hole1": "op21", "hole2": "op28", "hole4": "Gobj63", "hole3": None}
KITS = {"kit5": "op24", "kit1": "Gobj44", "kit2": "Gobj45", "kit3": "Gobj61", "kit4": "Gobj83", "kit6": "Gobj111"}
LOCK_CONTENT = {1: "Gobj41", 2: "Gobj31", 4: "Gobj32", 5: "Gobj71", 6: "Gobj23", 7: "Gobj144", 8: "op23",
                13: "op25", 14: "Gobj94", 16: "op29", 17: "Gobj124"}
REVEALS = {"op1": "Gobj51", "op2": "Gobj52", "op4": "s7", "op17": "Gobj26", "op18": "Gobj74", "op19": "Gobj27",
           "op20": "tobj15", "op27": "tobj14", "op30": "Gobj125", "op31": "Gobj134", "op32": "khit6",
           "op22": "Gobj91", "op21": "s12", "op28": "s18", "op24": "Gobj92", "op23": "Gobj112", "op25": "Gobj93",
           "op29": "Gobj121"}


def content_placement(name, x=0, y=0, frames=None):
    """A piece, an item, a hotspot, a reveal clip or the exit, by its instance name."""
    if name.startswith("Gobj"):
        k = int(name[4]) - 1 if len(name) <= 6 else int(name[4:6]) - 1
        return place(f"Piece{k}", name, x, y, frames=frames)
    if name.startswith("tobj"):
        return place(f"Item{name[4:]}", name, x, y, frames=frames)
    if name.startswith("op"):
        return place(f"Reveal_{name}", name, x, y, frames=frames)
    if name == "khit6":
        return place("ExitDoor", name, x, y, frames=frames)
    return place("PassageHotspot", name, x, y, frames=frames)


symbol("PassageHotspot", kind="button", art=[layer([ellipse(-34, -44, 68, 88, fill=rgrad(0, 0, 44, "#ffe9a8", "#d9822b00")),
                                                    ellipse(-22, -32, 44, 64, fill="ink", stroke="gold", width=3),
                                                    poly([-8, 8, 0, -8, 8, 8], fill="gold")])])
symbol("ExitDoor", kind="button", art=[layer([rect(-40, -60, 80, 120, fill=vgrad(-60, 60, "#fff6c8", "#e8b84a"), r=40),
                                              text("EXIT", 0, 8, 20, "ink", "center", True)])])


def reveal_frames():
    """Two shutters slide apart over frames 1 to 8 and are gone from frame 9."""
    out = []
    for f in range(1, 9):
        open_ = (f - 1) / 7
        wgt = 44 * (1 - open_)
        out.append(layer([rect(-46, -46, 92, 92, fill="ink", stroke="gold", width=2, r=8),
                          rect(-44, -44, wgt, 88, fill="slate"), rect(44 - wgt, -44, wgt, 88, fill="slate"),
                          circle(0, 0, 6 + 30 * open_, fill="#ffe9a8", alpha=0.5 * open_)], frames=[f, f]))
    out.append(layer([circle(0, 0, 46, fill=rgrad(0, 0, 46, "#ffe9a866", "#ffe9a800"))], frames=[9, 10]))
    return out


REVEAL_ART = reveal_frames()
for op, inside in REVEALS.items():
    symbol(f"Reveal_{op}", frames=10, cls="RevealClip", plays=True, art=REVEAL_ART,
           children=[content_placement(inside, frames=[9, 10])])


def lock_symbol(n):
    k, m = LOCKS[n]
    per_row = 7 if k > 7 else k
    rows = (k + per_row - 1) // per_row
    w, h = per_row * 48 + 24, rows * 52 + 40
    dials = []
    for i in range(k):
        r, c = divmod(i, per_row)
        dials.append(place(f"Dial{m}", f"q{i + 1}", -w / 2 + 36 + c * 48, -h / 2 + 46 + r * 52, frames=[1, 1]))
    art = [layer([rect(-w / 2, -h / 2, w, h, fill=vgrad(-h / 2, h / 2, "#5a4632", "#3a2c1f"), stroke="gold", width=3, r=12),
                  circle(0, -h / 2 + 14, 5, fill="gold")], frames=[1, 1]),
           layer([rect(-w / 2, -h / 2, w, h, fill="#2a2018", stroke="gold", width=3, r=12),
                  rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, fill=rgrad(0, 0, w / 2, "#6b5236", "#1a130d"), r=8),
                  text("open", 0, h / 2 - 8, 13, "gold", "center", alpha=0.6)], frames=[2, 2])]
    return symbol(f"Lock_drw{n}", frames=2, cls="DialLockClip", art=art,
                  children=dials + [content_placement(LOCK_CONTENT[n], frames=[2, 2])])


for n in LOCKS:
    lock_symbol(n)

symbol("GridTile", frames=4, art=[layer([rect(-24, -24, 48, 48, fill=c, stroke="ink", width=2, r=6)], frames=[f, f])
                                  for f, c in enumerate(["#e05a4f", "#4aa3d8", "#e8b84a", "#7dc25a"], 1)])
symbol("Grid_bwa1", frames=2, cls="TileExchangeGrid",
       art=[layer([rect(-122, -122, 244, 244, fill="ink", stroke="gold", width=3, r=10)], frames=[1, 1]),
            layer([rect(-122, -122, 244, 244, fill="#2a2018", stroke="gold", width=3, r=10)], frames=[2, 2])],
       children=[place("GridTile", f"b{i + 1}", -90 + (i % 4) * 60, -90 + (i // 4) * 60, frames=[1, 1]) for i in range(16)]
       + [content_placement("Gobj142", frames=[2, 2])])

HOLDERS = {  # name: (places, set, place prefix, open frame, content)
    "blue": (3, 2, "a", 2, "op1"), "red": (7, 1, "b", 2, "op20"), "cup": (6, 3, "c", 2, "op2"),
    "pkhull": (3, 4, "d", 3, "op4"), "yellow": (4, 6, "e", 2, "op19"), "dreen": (3, 5, "f", 2, "Gobj53"),
    "atone": (4, 8, "a", 2, "Gobj113"), "ash": (3, 7, "h", 2, "op18"), "pyder": (3, 9, "j", 2, "op30"),
    "vill": (3, 10, "k", 2, "op27"), "chin": (6, 11, "l", 2, "op31"), "pri": (4, 12, "m", 3, "op32"),
    "kaj": (4, 13, "n", 2, "op17"),
}
for k in range(1, 14):
    c = SET_COLORS[k - 1]
    symbol(f"Place{k}", frames=2, art=[layer([circle(0, 0, 17, fill="ink", stroke=c, width=3)]),
                                       layer([circle(0, 0, 7, fill=c, alpha=0.35)], frames=[1, 1]),
                                       layer([t for t in piece_shapes(k, 0.6)], frames=[2, 2])])


def holder_symbol(name):
    n, k, prefix, open_frame, inside = HOLDERS[name]
    radius = 64 + n * 4
    places = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * i / n
        places.append(place(f"Place{k}", f"{prefix}{i + 1}", radius * math.cos(a), radius * math.sin(a)))
    c = SET_COLORS[k - 1]
    art = [layer([circle(0, 0, radius + 30, fill=rgrad(0, 0, radius + 30, "#2c3350", "#14161f"), stroke=c, width=4)]),
           layer([circle(0, 0, 34, fill="ink", stroke="slate", width=2)], frames=[1, max(1, open_frame - 1)]),
           layer([circle(0, 0, 50, fill=rgrad(0, 0, 50, "#fff6c8", "#e8b84a00"))], frames=[open_frame, open_frame])]
    return symbol(f"Holder_{name}", frames=open_frame, cls="HolderClip", art=art,
                  children=places + [content_placement(inside, frames=[open_frame, open_frame])])


for h in HOLDERS:
    holder_symbol(h)


def socket_symbol(name):
    inside = SOCKETS[name]
    art = [layer([ellipse(-56, -40, 112, 80, fill="ink", stroke="bone", width=4),
                  ellipse(-40, -26, 80, 52, fill=rgrad(0, 0, 40, "#000000", "#2c3350"))]),
           layer([circle(0, 0, 18, fill="gold", alpha=0.7)], frames=[2, 2]),
           layer([ellipse(-40, -26, 80, 52, fill=rgrad(0, 0, 40, "#ffe9a8", "#2c335000"))], frames=[3, 3])]
    children = [content_placement(inside, frames=[3, 3])] if inside else []
    return symbol(f"Socket_{name}", frames=3, cls="HoleClip", art=art, children=children)


for s in SOCKETS:
    socket_symbol(s)


def kit_symbol(name):
    art = [layer([rect(-50, -40, 100, 80, fill=vgrad(-40, 40, "#6b7a8f", "#3a4456"), stroke="bone", width=3, r=8),
                  rect(-8, -34, 16, 40, fill="rust", r=4), circle(0, -34, 10, fill="ember")], frames=[1, 1]),
           layer([rect(-50, -40, 100, 80, fill="#2c3350", stroke="bone", width=3, r=8),
                  rect(-42, -32, 84, 64, fill=rgrad(0, 0, 42, "#ffe9a8", "#2c3350"), r=6),
                  rect(-8, 0, 16, 40, fill="rust", r=4)], frames=[2, 2])]
    return symbol(f"Kit_{name}", frames=2, cls="KitClip", art=art,
                  children=[content_placement(KITS[name], frames=[2, 2])])


for kname in KITS:
    kit_symbol(kname)

# ---------------------------------------------------------------- puzzle boards
TILE_BOARDS = {1: (11, 2), 2: (7, 4), 3: (13, 6), 4: (7, 5), 6: (12, 2), 7: (16, 5), 8: (5, 3), 10: (9, 8)}
BOARD_PIECE = {1: "Gobj42", 2: "Gobj62", 3: "Gobj24", 4: "Gobj72", 6: "Gobj102", 7: "Gobj132", 8: "Gobj103",
               10: "Gobj131", 9: "Gobj126"}
FACE_COLORS = ["#3a3f55", "#e05a4f", "#e8b84a", "#4aa3d8", "#7dc25a", "#9a5ad6", "#d65ab5", "#53c7c7"]
for f in sorted({f for _, f in TILE_BOARDS.values()}):
    symbol(f"Face{f}", frames=f, art=[layer([rect(-24, -24, 48, 48, fill=FACE_COLORS[i], stroke="bone", width=2, r=8)]
                                            + ([] if i == 0 else [text(str(i), 0, 7, 18, "ink", "center", True)]),
                                            frames=[i + 1, i + 1]) for i in range(f)])


def tile_positions(n, t):
    if n == 4:  # wheel: six round one in the middle
        return [(80 * math.cos(-math.pi / 2 + i * math.pi / 3), 80 * math.sin(-math.pi / 2 + i * math.pi / 3))
                for i in range(6)] + [(0, 0)]
    if n == 10:
        return [(-60 + (i % 3) * 60, -60 + (i // 3) * 60) for i in range(9)]
    if n == 8:
        return [(-120 + i * 60, 0) for i in range(5)]
    cols = 4 if t > 9 else t if t <= 4 else 4
    rows = (t + cols - 1) // cols
    return [(-(cols - 1) * 30 + (i % cols) * 60, -(rows - 1) * 30 + (i // cols) * 60) for i in range(t)]


def board_frame_art(w, h):
    return [layer([rect(-w / 2, -h / 2, w, h, fill=vgrad(-h / 2, h / 2, "#2c3350", "#14161f"), stroke="gold", width=3, r=14)],
                  frames=[1, 1]),
            layer([rect(-w / 2, -h / 2, w, h, fill="#1d2233", stroke="gold", width=3, r=14),
                   circle(0, 0, 60, fill=rgrad(0, 0, 60, "#ffe9a8", "#1d223300"))], frames=[2, 2])]


for n, (t, f) in TILE_BOARDS.items():
    pos = tile_positions(n, t)
    symbol(f"Board_puz{n}", frames=2, cls="TileSwapBoard", art=board_frame_art(280, 280),
           children=[place(f"Face{f}", f"b{i + 1}", x, y, frames=[1, 1]) for i, (x, y) in enumerate(pos)]
           + [content_placement(BOARD_PIECE[n], frames=[2, 2])])

DOTS = [(-90, -100), (0, -100), (90, -100), (-135, -40), (-45, -40), (45, -40), (135, -40),
        (-90, 20), (0, 20), (90, 20), (-90, 90), (0, 90), (90, 90), (160, 90)]
SEGMENTS = [(1, 2), (2, 3), (1, 4), (1, 5), (2, 5), (2, 6), (3, 6), (3, 7), (4, 5), (5, 6), (6, 7), (4, 8), (5, 8),
            (5, 9), (6, 9), (6, 10), (7, 10), (8, 9), (9, 10), (8, 11), (8, 12), (9, 12), (9, 13), (10, 13),
            (10, 14), (11, 12), (12, 13), (13, 14)]
symbol("Dot", frames=2, art=[layer([circle(0, 0, 13, fill="slate", stroke="bone", width=2)], frames=[1, 1]),
                             layer([circle(0, 0, 15, fill="gold", stroke="paper", width=2)], frames=[2, 2])])
for i, (a, b) in enumerate(SEGMENTS, 1):
    (x0, y0), (x1, y1) = DOTS[a - 1], DOTS[b - 1]
    symbol(f"Segment{i}", art=[layer([line([x0, y0, x1, y1], "gold", 6)])])
symbol("Board_puz9", frames=2, cls="DotPathBoard", art=board_frame_art(380, 260),
       children=[place(f"Segment{i}", f"h{i}", frames=[1, 1]) for i in range(1, 29)]
       + [place("Dot", f"b{i + 1}", x, y, frames=[1, 1]) for i, (x, y) in enumerate(DOTS)]
       + [content_placement("Gobj126", frames=[2, 2])])
symbol("SequenceButton", frames=2, art=[layer([circle(0, 0, 26, fill="dusk", stroke="bone", width=3)], frames=[1, 1]),
                                        layer([circle(0, 0, 26, fill="gold", stroke="paper", width=3)], frames=[2, 2])])
symbol("Board_puz5", frames=2, cls="ButtonSequenceBoard", art=board_frame_art(300, 200),
       children=[place("SequenceButton", f"w{i}", -105 + (i - 1) * 70, 0, frames=[1, 1]) for i in range(1, 5)]
       + [content_placement("op22", frames=[2, 2])])

# ---------------------------------------------------------------- the map
SCENES = {  # main scene number: (title, sky top, sky bottom, ground)
    1: ("The Gate Court", "#2c3350", "#8d6a5a", "#3b3a35"), 2: ("The Long Hall", "#1d2233", "#5a4f6e", "#2f2a33"),
    3: ("The Blue Cloister", "#1f3550", "#6f9cc2", "#2c3b45"), 4: ("The Boathouse", "#16283a", "#3d6f8a", "#2b2f2a"),
    5: ("The Tea Room", "#3a2430", "#a0705a", "#3a2c24"), 6: ("The Green Study", "#1e3326", "#6b8f5a", "#2a3324"),
    7: ("The Hidden Cove", "#0f2230", "#2f6a7a", "#1d2a2a"), 8: ("The Yellow Stair", "#3a3320", "#c2a85a", "#3a3224"),
    9: ("The Ash Gallery", "#2a2a2e", "#7a7a80", "#303034"), 10: ("The Red Library", "#3a1c1c", "#9a4a3a", "#2e2020"),
    11: ("The Well Yard", "#1d2a33", "#5a7a8a", "#2a2e30"), 12: ("The Lamp Cellar", "#1a140f", "#5a4630", "#211a14"),
    13: ("The Stone Garden", "#233024", "#7a9a6a", "#343a30"), 14: ("The Clock Loft", "#2e2433", "#8a6a9a", "#2e2833"),
    15: ("The Orchard", "#203020", "#a0b070", "#2e3a24"), 16: ("The Bell Tower", "#1d2233", "#9aa0c0", "#2e3038"),
    17: ("The Spider Walk", "#202028", "#606078", "#26262c"), 18: ("The Sealed Vault", "#141418", "#4a4a5a", "#1c1c22"),
    19: ("The Star Room", "#0c1024", "#3a4a8a", "#1c2030"), 20: ("The Music Room", "#2a2030", "#8a6a7a", "#2e2630"),
    21: ("The Map Room", "#2a2a20", "#9a8a5a", "#302c22"), 22: ("The Observatory", "#0c1020", "#4a5a9a", "#1c2030"),
    23: ("The Chinoiserie", "#301c20", "#b06a5a", "#30221e"), 24: ("The Workshop", "#262422", "#8a7a6a", "#2c2824"),
    25: ("The Last Door", "#14161f", "#e8b84a", "#2a2620"),
}
# Ways between main scenes: (from, to, button, x, y). Every forward way has a way back.
WAYS = [
    (1, 2, "GoOn", 640, 90), (1, 3, "GoRight", 1210, 330),
    (2, 1, "GoBackDown", 640, 560), (2, 4, "GoOn", 640, 90), (2, 5, "GoLeft", 70, 330),
    (3, 1, "GoLeft", 70, 330), (3, 6, "GoOn", 640, 90),
    (4, 2, "GoBackDown", 640, 560), (4, 8, "GoRight", 1210, 330),
    (5, 2, "GoRight", 1210, 330), (5, 9, "GoOn", 640, 90),
    (6, 3, "GoBackDown", 640, 560), (6, 10, "GoOn", 640, 90),
    (7, 4, "GoBackDown", 640, 560),
    (8, 4, "GoLeft", 70, 330), (8, 9, "GoOn", 640, 90), (8, 11, "GoRight", 1210, 330),
    (9, 5, "GoBackDown", 640, 560), (9, 8, "GoLeft", 70, 330), (9, 13, "GoOn", 900, 90),
    (10, 6, "GoBackDown", 640, 560), (10, 14, "GoOn", 640, 90),
    (11, 8, "GoLeft", 70, 330), (11, 15, "GoOn", 640, 90),
    (12, 4, "GoBackDown", 640, 560),
    (13, 9, "GoBackDown", 640, 560), (13, 16, "GoOn", 640, 90),
    (14, 10, "GoBackDown", 640, 560), (14, 17, "GoOn", 640, 90),
    (15, 11, "GoBackDown", 640, 560), (15, 19, "GoOn", 640, 90),
    (16, 13, "GoBackDown", 640, 560), (16, 20, "GoOn", 640, 90),
    (17, 14, "GoBackDown", 640, 560), (17, 21, "GoOn", 640, 90),
    (18, 11, "GoBackDown", 640, 560),
    (19, 15, "GoBackDown", 640, 560), (19, 22, "GoOn", 640, 90),
    (20, 16, "GoBackDown", 640, 560), (20, 23, "GoOn", 640, 90),
    (21, 17, "GoBackDown", 640, 560), (21, 24, "GoOn", 640, 90),
    (22, 19, "GoBackDown", 640, 560), (22, 25, "GoOn", 640, 90),
    (23, 20, "GoBackDown", 640, 560), (23, 24, "GoRight", 1210, 330),
    (24, 21, "GoBackDown", 640, 560), (24, 23, "GoLeft", 70, 330), (24, 25, "GoOn", 640, 90),
    (25, 22, "GoLeft", 70, 330), (25, 24, "GoRight", 1210, 330),
]
# What stands in each main scene: (instance, symbol, x, y, scale). Close-ups: frame -> (title, clip, symbol, scale).
PROP_SPOTS = [(300, 330), (980, 330), (640, 300), (460, 230), (820, 230)]
LOOSE_SPOTS = [(200, 500), (1080, 500), (420, 520), (860, 520), (640, 470)]
MAIN_PROPS = {
    1: ["kit1", "drw1", "drw2"], 2: ["puz1", "drw4"], 3: ["kit2", "puz2", "blue", "hole4"],
    4: ["kit3", "pkhull", "hole1"], 5: ["cup"], 6: ["dreen"], 7: ["kaj", "drw5"], 8: ["bwa1", "yellow"],
    9: ["drw6", "puz3", "ash"], 10: ["puz4", "red"], 11: ["kit4", "drw7", "hole2"], 12: ["kit5", "puz5"],
    13: ["drw8", "atone"], 14: ["kit6"], 15: ["vill"], 16: ["drw13"], 17: ["drw14", "hole3", "pyder"],
    18: ["drw16"], 19: ["puz9"], 20: ["puz6"], 21: ["puz10"], 22: ["puz7"], 23: ["chin"], 24: ["drw17", "puz8"],
    25: ["pri"],
}
LOOSE = {1: ["Gobj21"], 2: ["Gobj43"], 4: ["tobj17"], 5: ["Gobj22", "Gobj141"], 6: ["Gobj33", "Gobj46", "tobj16"],
         8: ["Gobj81"], 9: ["Gobj143"], 10: ["Gobj82"], 11: ["Gobj25", "Gobj73"], 14: ["Gobj101"], 21: ["Gobj122"],
         24: ["Gobj133", "Gobj123"]}
# Close-ups where a lock or board is worked: root frame -> instance.
WORKED = {35: "drw1", 33: "drw2", 43: "drw4", 53: "drw5", 47: "drw6", 55: "drw7", 57: "drw13", 59: "drw14",
          65: "drw17", 51: "bwa1", 31: "puz1", 39: "puz2", 45: "puz3", 49: "puz4", 61: "puz5", 72: "puz6",
          63: "puz7", 73: "puz8", 70: "puz9", 68: "puz10", 74: "hole2"}
SHOWN_IN = {"drw1": 5, "drw2": 5, "drw4": 6, "drw5": 11, "drw6": 13, "drw7": 15, "drw13": 20, "drw14": 21,
            "drw17": 28, "bwa1": 12, "puz1": 6, "puz2": 7, "puz3": 13, "puz4": 14, "puz5": 16, "puz6": 24,
            "puz7": 26, "puz8": 28, "puz9": 23, "puz10": 25, "hole2": 15}
# Detail views that only show something closer (the clue pictures live here later): frame -> main scene.
# Detail views that only show something closer (the clue pictures live here later): frame -> the
# root frame whose hotspot leads there. One hangs off a close-up, so a close-up can lead on.
DETAILS = {30: 5, 34: 35, 36: 6, 37: 7, 38: 8, 40: 9, 41: 10, 42: 12, 44: 13, 46: 14, 48: 15, 50: 17, 52: 18,
           54: 19, 56: 20, 58: 21, 60: 23, 62: 24, 64: 25, 66: 26, 67: 27, 69: 28, 71: 29, 75: 22}
DETAIL_TITLES = ["a carved lintel", "a weathered plaque", "a faded tapestry", "a cracked window", "an old ledger",
                 "a painted tile", "a wall of keys", "a map fragment", "a torn letter", "a row of jars",
                 "a rusted gauge", "a mossy statue", "a stopped clock", "a bird's nest", "a bell rope",
                 "a web of string", "a star chart", "a music sheet", "a compass rose", "a brass telescope",
                 "a lacquer box", "a work bench", "a keyhole", "a vault seal"]
SPARE = [32] + list(range(76, 85))  # views no hotspot leads to yet


def frame_of(label_number):
    return label_number + 4


def symbol_of(instance):
    if instance.startswith("drw"):
        return f"Lock_{instance}"
    if instance == "bwa1":
        return "Grid_bwa1"
    if instance.startswith("puz"):
        return f"Board_{instance}"
    if instance.startswith("hole"):
        return f"Socket_{instance}"
    if instance.startswith("kit"):
        return f"Kit_{instance}"
    return f"Holder_{instance}"


def scene_art(n):
    title, top, bottom, ground = SCENES[n]
    f = frame_of(n)
    shapes = [rect(0, 0, W, PLAY_H, fill=vgrad(0, PLAY_H, top, bottom)),
              poly([0, 430, 220, 400, 520, 420, 800, 395, 1080, 415, W, 400, W, PLAY_H, 0, PLAY_H], fill=ground)]
    # arches and windows vary with the scene number so every view looks like its own place
    for i in range(3):
        x = 140 + i * 400 + (n * 37 % 90)
        hgt = 150 + (n * 13 + i * 29) % 80
        shapes.append(rect(x, 400 - hgt, 90, hgt, fill="#00000040", r=45))
        shapes.append(rect(x + 12, 412 - hgt, 66, hgt - 24, fill="#ffe9a81a", r=33))
    shapes.append(rect(0, 0, W, 56, fill="#0b0c1299"))
    shapes.append(text(title, 24, 38, 26, "paper", bold=True))
    return layer(shapes, frames=[f, f])


def closeup_art(frame, title):
    return layer([rect(0, 0, W, PLAY_H, fill=vgrad(0, PLAY_H, "#1d2233", "#0b0c12")),
                  rect(150, 70, 980, 460, fill="#14161f", stroke="#8d97b5", width=2, r=24),
                  rect(0, 0, W, 56, fill="#0b0c1299"), text(title, 24, 38, 24, "paper", bold=True)],
                 frames=[frame, frame])


root_art = []
root_children = []
# start screens and ending
root_art.append(layer([rect(0, 0, W, H, fill=rgrad(640, 360, 700, "#2c3350", "#0b0c12")),
                       text("Wrenholt", 640, 360, 72, "gold", "center", True)], frames=[1, 1]))
root_art.append(layer([rect(0, 0, W, H, fill=rgrad(640, 300, 800, "#2c3350", "#0b0c12")),
                       poly([0, 560, 300, 470, 640, 520, 980, 460, W, 540, W, H, 0, H], fill="#14161f"),
                       text("Wrenholt", 640, 200, 96, "gold", "center", True),
                       text("Find the way out of the walled land.", 640, 260, 26, "parchment", "center")], frames=[2, 2]))
root_art.append(layer([rect(0, 0, W, H, fill=rgrad(640, 300, 800, "#2c3350", "#0b0c12")),
                       text("How to play", 640, 140, 54, "gold", "center", True),
                       text("Tap the glowing arrows and doorways to walk.", 640, 230, 26, "paper", "center"),
                       text("Tap things to pick them up; they fly into the bar below.", 640, 275, 26, "paper", "center"),
                       text("Drag them from the bar onto the places where they belong.", 640, 320, 26, "paper", "center"),
                       text("Work the locks and puzzles, and open the last door.", 640, 365, 26, "paper", "center")],
                      frames=[3, 3]))
root_art.append(layer([rect(0, 0, W, H, fill=rgrad(640, 300, 700, "#fff6c8", "#e8b84a")),
                       text("You are out.", 640, 340, 64, "ink", "center", True)], frames=[85, 85]))
root_art.append(layer([rect(0, 0, W, PLAY_H, fill=rgrad(640, 260, 700, "#2c3350", "#0b0c12")),
                       text("Well escaped", 640, 170, 60, "gold", "center", True),
                       text("Score", 640, 250, 28, "parchment", "center")], frames=[86, 86]))
root_art.append(layer([rect(0, BAR_Y - 12, W, H - BAR_Y + 12, fill=vgrad(BAR_Y - 12, H, "#1d2233", "#0b0c12")),
                       line([0, BAR_Y - 12, W, BAR_Y - 12], "gold", 2)], frames=[5, 86]))

symbol("StartButton", kind="button", art=[layer([rect(-120, -34, 240, 68, fill=vgrad(-34, 34, "#f3d27a", "#d9822b"), r=34),
                                                 text("New game", 0, 10, 28, "ink", "center", True)])])
symbol("ContinueClip", frames=2, art=[layer([rect(-120, -30, 240, 60, fill="#2c3350", stroke="slate", width=2, r=30),
                                             text("No saved game", 0, 8, 22, "mist", "center")], frames=[1, 1]),
                                      layer([rect(-120, -30, 240, 60, fill="#2c3350", stroke="gold", width=3, r=30),
                                             text("Continue", 0, 9, 26, "paper", "center", True)], frames=[2, 2])])
symbol("PlayButton", kind="button", art=[layer([rect(-110, -34, 220, 68, fill=vgrad(-34, 34, "#f3d27a", "#d9822b"), r=34),
                                                text("Play", 0, 10, 30, "ink", "center", True)])])
symbol("PlayAgainButton", kind="button", art=[layer([rect(-130, -34, 260, 68, fill=vgrad(-34, 34, "#f3d27a", "#d9822b"), r=34),
                                                     text("Play again", 0, 10, 28, "ink", "center", True)])])
symbol("ScoreText", kind="text", textstyle={"size": 72, "width": 400, "height": 90, "color": "paper", "bold": True,
                                            "align": "center"})
symbol("LogoMark", art=[layer([circle(0, 0, 30, fill="dusk", stroke="gold", width=2), text("Q", 0, 11, 30, "gold", "center", True)])])
symbol("LogoLinkClip", cls="LogoLinkClip", children=[place("LogoMark", "logo_mc")])
symbol("StoreBadge", kind="button", art=[layer([rect(-80, -22, 160, 44, fill="ink", stroke="mist", width=2, r=10),
                                                text("More games", 0, 7, 18, "paper", "center")])])
symbol("StoreLinkClip", cls="StoreLinkClip", children=[place("StoreBadge", "android_btn")])

root_children += [
    place("StartButton", "start_btn", 640, 380, frames=[2, 2]),
    place("ContinueClip", "dead", 640, 470, frames=[2, 2]),
    place("LogoLinkClip", None, 60, 660, frames=[2, 2]),
    place("StoreLinkClip", None, 1180, 660, frames=[2, 2]),
    place("PlayButton", "play_btn", 640, 500, frames=[3, 3]),
    place("ScoreText", "score_txt", 440, 270, frames=[86, 86]),
    place("PlayAgainButton", "pAgain_btn", 640, 480, frames=[86, 86]),
]

# The chase-light ring: 18 lamps round an unnamed parent, lit one after another once started.
symbol("ChaseLamp", frames=4, art=[layer([circle(0, 0, 9, fill="#3a3f55", stroke="bone", width=1.5)], frames=[1, 1]),
                                   layer([circle(0, 0, 16, fill=rgrad(0, 0, 16, "#fff6c8", "#e8b84a00")),
                                          circle(0, 0, 9, fill="gold")], frames=[2, 4])])
symbol("LampRing", art=[layer([circle(0, 0, 120, stroke="#8d97b5", width=14, alpha=0.5)])],
       children=[place("ChaseLamp", f"c{i}", 120 * math.cos(-math.pi / 2 + 2 * math.pi * (i - 1) / 18),
                       120 * math.sin(-math.pi / 2 + 2 * math.pi * (i - 1) / 18)) for i in range(1, 19)])
root_children.append(place("LampRing", None, 640, 330, frames=[23, 23], scale=0.9))

caption_shapes = {}


def caption(frame, t, x, y):
    caption_shapes.setdefault(frame, []).append(text(t, x, y, 16, "parchment", "center", alpha=0.9))


for n in range(1, 26):
    f = frame_of(n)
    root_art.append(scene_art(n))
    for (a, b, button, x, y) in WAYS:
        if a == n:
            root_children.append(place(button, f"s{b}", x, y, frames=[f, f]))
            caption(f, SCENES[b][0], x, y + 54 if y < 500 else y - 44)
    for i, inst in enumerate(MAIN_PROPS[n]):
        x, y = PROP_SPOTS[i]
        scale = 0.55 if inst.startswith(("drw", "bwa", "puz")) else 0.75
        if inst in ("drw8", "drw16"):
            scale = 1.0
            x, y = 640, 300
        root_children.append(place(symbol_of(inst), inst, x, y, frames=[f, f], scale=scale))
    for i, inst in enumerate(LOOSE.get(n, [])):
        x, y = LOOSE_SPOTS[i]
        root_children.append(content_placement(inst, x, y, frames=[f, f]))

# hotspots from scenes to the close-ups of their locks and boards, beside what they show
for closeup, inst in WORKED.items():
    scene = SHOWN_IN[inst]
    i = MAIN_PROPS[scene - 4].index(inst)
    x, y = PROP_SPOTS[i]
    root_children.append(place("LookHotspot", f"s{closeup - 4}", x + 130, y - 90, frames=[scene, scene]))
for k, (detail, f) in enumerate(DETAILS.items()):
    x = 180 + (k % 2) * 920
    root_children.append(place("LookHotspot", f"s{detail - 4}", x, 140, frames=[f, f]))
    caption(f, DETAIL_TITLES[k], x, 194)

# close-ups: what they show, the way back, and for the hidden nooks a hotspot back into them
for frame in range(30, 85):
    if frame in WORKED:
        inst = WORKED[frame]
        title = "A closer look at the " + ("lock" if inst.startswith("drw") else "grid" if inst == "bwa1"
                                          else "socket" if inst.startswith("hole") else "puzzle")
        root_art.append(closeup_art(frame, title))
        scale = 1.1 if inst.startswith("drw") else 1.5
        if inst == "drw14" or inst == "drw2":
            scale = 1.4
        root_children.append(place(symbol_of(inst), inst, 640, 300, frames=[frame, frame], scale=scale))
    elif frame in DETAILS:
        title = DETAIL_TITLES[list(DETAILS).index(frame)]
        root_art.append(closeup_art(frame, title[0].upper() + title[1:]))
    else:
        root_art.append(closeup_art(frame, "A quiet corner"))
    root_children.append(place("BackButton", "bck_btn", 1140, 560, frames=[frame, frame]))
# nooks reached only through reveal clips: their own close-ups lead straight back into them
for frame, nook in ((53, 7), (61, 12), (75, 18)):
    root_children.append(place("GoBackDown", f"s{nook}", 640, 560, frames=[frame, frame]))
    caption(frame, SCENES[nook][0], 640, 516)
# A close-up that leads on to a detail view: after back, back the back button stays put, so the
# close-up also leads straight to its scene.
for detail, f in DETAILS.items():
    if f in WORKED:
        scene = SHOWN_IN[WORKED[f]]
        root_children.append(place("GoBackDown", f"s{scene - 4}", 640, 560, frames=[f, f]))
        caption(f, SCENES[scene - 4][0], 640, 516)


# ---------------------------------------------------------------- clues
# What a player needs to work each lock and board: its solution, drawn where the rules put the
# clue (the scene that sets a lock's or board's clue flag) or in a detail view near it.
LOCK_SOLUTIONS = {1: [4, 2, 1, 3], 2: [4, 3, 1, 2, 2, 1, 2, 4, 3, 4, 1, 3, 1], 4: [1, 3, 2, 3, 1, 3, 2, 3, 1],
                  5: [1, 2, 2, 1, 1], 6: [3, 1, 4, 2], 7: [4, 6, 2, 1, 5], 8: [4, 2, 3], 13: [3, 1, 2, 2],
                  14: [1, 1, 2, 2, 2, 1, 2, 1, 1, 1, 2, 1, 2, 2], 16: [1, 2, 2, 2, 1], 17: [3, 1, 4, 2]}
BOARD_SOLUTIONS = {1: [2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2], 2: [2, 2, 3, 3, 4, 4, 1], 3: [1, 4, 1, 6, 1, 1, 3, 1, 1, 5, 1, 2, 1],
                   4: [3, 1, 2, 5, 1, 4, 1], 6: [1, 2, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1],
                   7: [1, 4, 3, 3, 4, 4, 1, 3, 5, 1, 2, 2, 5, 5, 2, 1], 8: [2, 2, 1, 3, 3], 10: [4, 1, 8, 6, 2, 5, 3, 1, 7]}
FIGURE = [4, 1, 2, 6, 7, 10, 13, 12, 11, 8, 5]


def plaque(x, y, w, h, caption):
    return [rect(x - w / 2, y - h / 2, w, h, fill="#0b0c12cc", stroke="parchment", width=2, r=10),
            text(caption, x, y + h / 2 - 10, 13, "parchment", "center", alpha=0.8)]


def lock_clue(n, x, y):
    signs = LOCK_SOLUTIONS[n]
    per_row = 7
    rows = (len(signs) + per_row - 1) // per_row
    w = min(len(signs), per_row) * 30 + 30
    shapes = plaque(x, y, w, rows * 30 + 36, "scratched signs")
    for i, f in enumerate(signs):
        r, c = divmod(i, per_row)
        shapes.append(glyph(f, x - (min(len(signs), per_row) - 1) * 15 + c * 30, y - rows * 15 + 8 + r * 30, 0.8))
    return shapes


def board_clue(n, x, y):
    faces = BOARD_SOLUTIONS[n]
    k = 0.42
    shapes = plaque(x, y, 170, 170, "a painted pattern")
    for i, (tx, ty) in enumerate(tile_positions(n, len(faces))):
        f = faces[i]
        shapes.append(rect(x + tx * k - 11, y - 10 + ty * k - 11, 22, 22, fill=FACE_COLORS[f - 1], stroke="bone", width=1, r=4))
        if f > 1:
            shapes.append(text(str(f - 1), x + tx * k, y - 10 + ty * k + 5, 12, "ink", "center", True))
    return shapes


def figure_clue(x, y):
    k = 0.45
    shapes = plaque(x, y, 200, 150, "a figure in one line")
    for a, b in zip(FIGURE, FIGURE[1:]):
        (x0, y0), (x1, y1) = DOTS[a - 1], DOTS[b - 1]
        shapes.append(line([x + x0 * k, y - 10 + y0 * k, x + x1 * k, y - 10 + y1 * k], "gold", 3))
    for dx, dy in DOTS:
        shapes.append(circle(x + dx * k, y - 10 + dy * k, 4, fill="bone"))
    return shapes


def grid_clue(x, y):
    shapes = plaque(x, y, 150, 160, "rows of colour")
    for i in range(16):
        shapes.append(rect(x - 44 + (i % 4) * 22, y - 58 + (i // 4) * 22, 20, 20,
                           fill=["#e05a4f", "#4aa3d8", "#e8b84a", "#7dc25a"][i // 4], r=3))
    return shapes


def order_clue(x, y):
    shapes = plaque(x, y, 230, 90, "left to right")
    for i in range(4):
        shapes.append(circle(x - 75 + i * 50, y - 12, 16, fill="gold", stroke="paper", width=2))
        shapes.append(text(["I", "II", "III", "IV"][i], x - 75 + i * 50, y - 6, 14, "ink", "center", True))
    return shapes


CLUE_SPOT = (1090, 470)  # free in most of the scenes that show a clue
CLUES = {  # root frame: shapes
    10: lock_clue(1, 900, 300), 9: board_clue(1, 900, 300), 14: lock_clue(5, 900, 510),
    15: board_clue(3, 470, 200), 13: lock_clue(7, *CLUE_SPOT), 20: order_clue(*CLUE_SPOT),
    24: lock_clue(16, *CLUE_SPOT), 26: figure_clue(*CLUE_SPOT), 29: board_clue(10, *CLUE_SPOT),
    # the locks and boards without a clue flag: in a detail view near them
    30: lock_clue(2, 640, 300), 36: lock_clue(4, 640, 300), 44: lock_clue(6, 640, 300), 50: lock_clue(8, 640, 300),
    56: lock_clue(13, 640, 300), 58: lock_clue(14, 640, 300), 69: lock_clue(17, 480, 300) + board_clue(8, 800, 300),
    42: grid_clue(640, 300), 37: board_clue(2, 640, 300), 46: board_clue(4, 640, 300), 62: board_clue(6, 640, 300),
    66: board_clue(7, 640, 300),
}
for f, shapes in CLUES.items():
    root_art.append(layer(shapes, frames=[f, f]))

for f, shapes in caption_shapes.items():
    root_art.append(layer(shapes, frames=[f, f]))

labels = [[2, "startPage"], [3, "aboutpage"]] + [[f, f"s{f - 4}"] for f in range(5, 85)] + [[85, "fin"], [86, "gameover"]]
symbol("Root", frames=86, plays=True, labels=labels, art=root_art, children=root_children + hud + hud_top)


def write(name, doc):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(doc, f, indent=1, separators=(",", ": "))
        f.write("\n")


os.makedirs(OUT, exist_ok=True)
write("stage.json", {"stage": {"width": W, "height": H, "fps": 24, "background": "ink", "root": "Root"},
                     "palette": PALETTE,
                     "sounds": {"btn": "sounds/btn.wav", "clickSnd": "sounds/click.wav",
                                "clicktake": "sounds/take.wav", "bgSnd": "sounds/loop.wav"}})
root_doc = {"Root": symbols.pop("Root")}
write("root.json", {"symbols": root_doc})
hud_names = {"SlotIcon", "objclass", "CountText", "InventoryPanel", "PageMark", "ArrowEnd", "ArrowHeadRight",
             "ArrowHeadLeft", "RightArrow", "LeftArrow", "ClockText", "PauseButton", "MuteClip",
             "WalkthroughButton", "ResumeRing", "ResumeButton", "pMsg", "ReturnZone", "InputBlocker", "Container"}
write("hud.json", {"symbols": {k: v for k, v in symbols.items() if k in hud_names}})
write("props.json", {"symbols": {k: v for k, v in symbols.items() if k not in hud_names}})
print(f"wrote {len(symbols) + 1} symbols to {os.path.normpath(OUT)}")
