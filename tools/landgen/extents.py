"""The rectangle a placed symbol takes on the stage: the union of what its art draws and what its
children take, over all its frames, so a holder open or a lock solved is counted too."""


def _shape_box(s):
    if "rect" in s or "ellipse" in s:
        x, y, w, h = s.get("rect") or s["ellipse"]
        return [x, y, x + w, y + h]
    for key in ("polygon", "line"):
        if key in s:
            xs, ys = s[key][0::2], s[key][1::2]
            return [min(xs), min(ys), max(xs), max(ys)]
    return None  # a text: its own check is the text's, not its clip's


def _union(a, b):
    if a is None or b is None:
        return a or b
    return [min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])]


def _moved(box, placement):
    if box is None:
        return None
    k = placement.get("scale", 1)
    kx, ky = k if isinstance(k, list) else (k, k)
    x, y = placement.get("x", 0), placement.get("y", 0)
    return [x + box[0] * kx, y + box[1] * ky, x + box[2] * kx, y + box[3] * ky]


def of_shapes(shapes):
    box = None
    for s in shapes:
        box = _union(box, _shape_box(s))
    return box


class Extents:
    def __init__(self, symbols):
        self.symbols = symbols
        self.memo = {}

    def of_symbol(self, name):
        if name not in self.memo:
            sym, box = self.symbols[name], None
            for layer in sym.get("art", []):
                if "box" in layer:
                    x, y, w, h = layer["box"]
                    box = _union(box, [x, y, x + w, y + h])
                for s in layer.get("shapes", []):
                    box = _union(box, _shape_box(s))
            for child in sym.get("children", []):
                box = _union(box, _moved(self.of_symbol(child["symbol"]), child))
            self.memo[name] = box
        return self.memo[name]

    def of_placement(self, placement):
        """[x0, y0, x1, y1] on the stage."""
        return _moved(self.of_symbol(placement["symbol"]), placement)
