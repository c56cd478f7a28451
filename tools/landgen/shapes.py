"""The land's drawing vocabulary: shapes, art layers, placements, and the symbol table they go into."""
import math

W, H = 1280, 720
PLAY_H = 600  # the play area above the inventory bar
TITLE_H = 56  # the strip of a view's title, at the top of the play area

PALETTE = {
    "ink": "#14161f", "night": "#1d2233", "dusk": "#2c3350", "slate": "#46506e",
    "mist": "#8d97b5", "paper": "#f3ecd8", "parchment": "#e2d3ad", "gold": "#e8b84a",
    "amber": "#d9822b", "rust": "#a8492e", "moss": "#5b7d4a", "sage": "#90b07a",
    "teal": "#3d8c8a", "sky": "#7fb6d9", "plum": "#7a4a80", "rose": "#d27a8c",
    "bone": "#cfc6b0", "shadow": "#0b0c12", "glass": "#b9e3f0", "ember": "#ff6a3d",
}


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


# At 844 x 390 CSS px, the phone size the stage is stretched to, a finger needs 44 x 44 CSS px:
# 66.8 x 81.2 stage px. Text needs 12 CSS px: 22.2 stage px.
TAP_W, TAP_H = 68, 84
MIN_TEXT = 23


def hit(w=TAP_W, h=TAP_H, cx=0, cy=0):
    """A shape the pointer finds but the eye does not: a control's hit area beyond its art."""
    return rect(cx - w / 2, cy - h / 2, w, h, fill="#00000000")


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


def cog(cx, cy, r, teeth=8):
    """A gear wheel's outline: square-topped teeth round a rim, so it never reads as a star."""
    pts = []
    for i in range(teeth):
        a = -math.pi / 2 + 2 * math.pi * i / teeth
        half = math.pi / teeth
        for da, rr in ((-half * 0.95, r * 0.74), (-half * 0.45, r * 0.74), (-half * 0.38, r), (half * 0.38, r),
                       (half * 0.45, r * 0.74), (half * 0.95, r * 0.74)):
            pts += [cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)]
    return pts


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


class Symbols:
    """The symbols of the land by name, in the order they were made."""

    def __init__(self):
        self.table = {}

    def add(self, name, frames=1, kind="clip", cls=None, plays=False, labels=None, art=None,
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
        assert name not in self.table, name
        self.table[name] = s
        return name
