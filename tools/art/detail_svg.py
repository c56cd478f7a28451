"""Small SVG writer for the close-ups and detail views: shapes as strings, gradients per picture."""

# The one table of the land's colours, shared with the scenes' art.
from palette import MATERIALS, NAMED  # noqa: F401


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
