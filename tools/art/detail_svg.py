"""Small SVG writer for the close-ups and detail views: shapes as strings, gradients per picture."""

NAMED = {
    "ink": "#14161f", "shadow": "#0b0c12", "night": "#1d2233", "dusk": "#2c3350", "slate": "#46506e",
    "mist": "#8d97b5", "paper": "#f3ecd8", "parchment": "#e2d3ad", "bone": "#cfc6b0", "gold": "#e8b84a",
    "amber": "#d9822b", "ember": "#ff6a3d", "rust": "#a8492e", "rose": "#d27a8c", "plum": "#7a4a80",
    "moss": "#5b7d4a", "sage": "#90b07a", "teal": "#3d8c8a", "sky": "#7fb6d9", "glass": "#b9e3f0",
}
# material: (shadow, base, light), the art guide's three tones
MATERIALS = {
    "stone": ("#3b3f4d", "#5e6475", "#8e94a6"),
    "brick": ("#5a3a30", "#8a5a46", "#b98a6a"),
    "wood": ("#3e2a1e", "#6e4a30", "#a0744a"),
    "brass": ("#7a5a1e", "#c08f2e", "#e8b84a"),
    "iron": ("#23262e", "#3c414d", "#6a7080"),
    "foliage": ("#24402a", "#5b7d4a", "#90b07a"),
    "water": ("#12283a", "#2f6a7a", "#7fb6d9"),
    "plaster": ("#8f8470", "#c9bb98", "#e2d3ad"),
    "cloth": ("#5e2420", "#a8492e", "#d27a6a"),
}


def col(name):
    """A palette name, a material tone ("wood.2" is wood's light) or a hex value."""
    if name is None or name.startswith(("#", "url(")) or name == "none":
        return name
    if "." in name:
        m, i = name.split(".")
        return MATERIALS[m][int(i)]
    return NAMED[name]


def _num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def _paint(fill=None, stroke=None, width=2, alpha=1, extra=""):
    out = f' fill="{col(fill)}"' if fill else ' fill="none"'
    if stroke:
        out += f' stroke="{col(stroke)}" stroke-width="{_num(width)}" stroke-linejoin="round" stroke-linecap="round"'
    if alpha != 1:
        out += f' opacity="{_num(alpha)}"'
    return out + extra


def rect(x, y, w, h, fill=None, stroke=None, width=2, r=0, alpha=1):
    rr = f' rx="{_num(r)}"' if r else ""
    return f'<rect x="{_num(x)}" y="{_num(y)}" width="{_num(w)}" height="{_num(h)}"{rr}{_paint(fill, stroke, width, alpha)}/>'


def circle(cx, cy, r, fill=None, stroke=None, width=2, alpha=1):
    return f'<circle cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}"{_paint(fill, stroke, width, alpha)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=2, alpha=1):
    return (f'<ellipse cx="{_num(cx)}" cy="{_num(cy)}" rx="{_num(rx)}" ry="{_num(ry)}"'
            f'{_paint(fill, stroke, width, alpha)}/>')


def poly(pts, fill=None, stroke=None, width=2, alpha=1):
    p = " ".join(_num(v) for v in pts)
    return f'<polygon points="{p}"{_paint(fill, stroke, width, alpha)}/>'


def line(pts, color, width=2, alpha=1):
    p = " ".join(_num(v) for v in pts)
    return f'<polyline points="{p}"{_paint(None, color, width, alpha)}/>'


def path(d, fill=None, stroke=None, width=2, alpha=1):
    return f'<path d="{d}"{_paint(fill, stroke, width, alpha)}/>'


def group(items, transform=None, alpha=1):
    t = f' transform="{transform}"' if transform else ""
    a = f' opacity="{_num(alpha)}"' if alpha != 1 else ""
    return f"<g{t}{a}>" + "".join(items) + "</g>"


class Picture:
    """One view: a 1280 x 600 SVG with its own gradients."""

    def __init__(self, w=1280, h=600):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def _grad(self, tag, attrs, stops):
        gid = f"g{len(self.defs)}"
        st = "".join(f'<stop offset="{_num(o)}" stop-color="{col(c)}"' + (f' stop-opacity="{_num(a)}"' if a != 1 else "")
                     + "/>" for o, c, a in ((s + (1,))[:3] for s in stops))
        self.defs.append(f'<{tag} id="{gid}" gradientUnits="userSpaceOnUse" {attrs}>{st}</{tag}>')
        return f"url(#{gid})"

    def linear(self, x0, y0, x1, y1, stops):
        return self._grad("linearGradient", f'x1="{_num(x0)}" y1="{_num(y0)}" x2="{_num(x1)}" y2="{_num(y1)}"', stops)

    def radial(self, cx, cy, r, stops):
        return self._grad("radialGradient", f'cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}"', stops)

    def glow(self, cx, cy, r, color="gold", alpha=0.3):
        """A warm pool of light."""
        return circle(cx, cy, r, fill=self.radial(cx, cy, r, [(0, color, alpha), (1, color, 0)]))

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.body.append(it)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.w} {self.h}" width="{self.w}" '
                f'height="{self.h}"><defs>{"".join(self.defs)}</defs>' + "\n".join(self.body) + "</svg>\n")
