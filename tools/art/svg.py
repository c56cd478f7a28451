"""A tiny SVG writer: shapes as strings, gradients collected once per picture."""

from palette import c


def n(v):
    """A number as short as it stays exact to a tenth of a pixel."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in zip(points[0::2], points[1::2]))


def paint(fill=None, stroke=None, width=2, alpha=None, join="round"):
    # Opacity goes on the fill and the stroke, not the element: an element's opacity makes librsvg
    # draw it on a layer of its own the size of the picture, which costs milliseconds each.
    a = []
    a.append(f'fill="{fill if fill and fill.startswith("url(") else c(fill)}"' if fill else 'fill="none"')
    if stroke:
        a.append(f'stroke="{c(stroke)}" stroke-width="{n(width)}" stroke-linejoin="{join}" stroke-linecap="round"')
    if alpha is not None and alpha < 1:
        v = n(alpha) if alpha >= 0.1 else f"{alpha:.2f}"
        if fill:
            a.append(f'fill-opacity="{v}"')
        if stroke:
            a.append(f'stroke-opacity="{v}"')
    return " ".join(a)


class Picture:
    def __init__(self, w=1280, h=600):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = {}

    def add(self, *items):
        for i in items:
            if isinstance(i, (list, tuple)):
                self.add(*i)
            elif i:
                self.body.append(i)
        return self

    def _grad(self, key, make):
        if key not in self._ids:
            gid = f"g{len(self._ids)}"
            self._ids[key] = gid
            self.defs.append(make(gid))
        return f"url(#{self._ids[key]})"

    def linear(self, x1, y1, x2, y2, stops):
        """stops: [(offset, colour, opacity), ...] in user space."""
        key = ("l", x1, y1, x2, y2, tuple(stops))
        return self._grad(key, lambda gid: (
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
            f'y2="{n(y2)}">' + "".join(_stop(s) for s in stops) + "</linearGradient>"))

    def radial(self, cx, cy, r, stops):
        key = ("r", cx, cy, r, tuple(stops))
        return self._grad(key, lambda gid: (
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}">'
            + "".join(_stop(s) for s in stops) + "</radialGradient>"))

    def svg(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.w} {self.h}" width="{self.w}" '
                f'height="{self.h}">{defs}' + "\n".join(self.body) + "</svg>\n")


def _stop(s):
    off, col, op = (s + (1,))[:3] if len(s) == 2 else s
    o = f' stop-opacity="{n(op)}"' if op < 1 else ""
    return f'<stop offset="{n(off)}" stop-color="{c(col)}"{o}/>'


def rect(x, y, w, h, fill=None, stroke=None, width=2, r=0, alpha=None):
    rr = f' rx="{n(r)}"' if r else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{rr} {paint(fill, stroke, width, alpha)}/>'


def circle(cx, cy, r, fill=None, stroke=None, width=2, alpha=None):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {paint(fill, stroke, width, alpha)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=2, alpha=None):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" {paint(fill, stroke, width, alpha)}/>'


def poly(points, fill=None, stroke=None, width=2, alpha=None):
    return f'<polygon points="{pts(points)}" {paint(fill, stroke, width, alpha)}/>'


def line(points, stroke, width=2, alpha=None):
    return f'<polyline points="{pts(points)}" {paint(None, stroke, width, alpha)}/>'


def path(d, fill=None, stroke=None, width=2, alpha=None):
    return f'<path d="{d}" {paint(fill, stroke, width, alpha)}/>'


def group(items, transform=None, alpha=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{n(alpha)}"' if alpha is not None and alpha < 1 else ""
    flat = []

    def walk(i):
        if isinstance(i, (list, tuple)):
            for j in i:
                walk(j)
        elif i:
            flat.append(i)
    walk(items)
    return f"<g{t}{o}>" + "".join(flat) + "</g>"
