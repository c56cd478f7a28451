"""The root timeline under construction: its art layers, its placements and the captions under
hotspots, and the artists' pictures that replace a frame's placeholder backdrop."""
import os

from .shapes import MIN_TEXT as CAPTION, W, layer, rect, text


class Root:
    def __init__(self, land_dir):
        self.land_dir = land_dir
        self.art = []
        self.children = []
        self.captions = {}  # root frame -> caption shapes

    def caption(self, frame, t, x, y):
        """Words under a hotspot, kept whole on the stage, on a dark plate so that they read on any
        picture (the checker holds them to a contrast of 4.5:1 against what is painted behind)."""
        half = len(t) * CAPTION * 0.3
        x = min(max(x, half + 8), W - half - 8)
        plate = rect(x - half - 8, y - CAPTION * 0.85, 2 * half + 16, CAPTION * 1.2, fill="shadow", r=CAPTION * 0.6,
                     alpha=0.7)
        self.captions.setdefault(frame, []).extend([plate, text(t, x, y, CAPTION, "parchment", "center", alpha=0.9)])

    def caption_layers(self):
        return [layer(shapes, frames=[f, f]) for f, shapes in self.captions.items()]

    def view_art(self, label, box):
        """The artists' picture of a view, content/land/art/views/<label>.svg, when there is one."""
        path = f"art/views/{label}.svg"
        if not label or not os.path.isfile(os.path.join(self.land_dir, path)):
            return None
        return {"svg": path, "box": box}

    def backdrop(self, frame, label, box, placeholder, over=()):
        """The frame's picture: the artists' SVG in place of the placeholder shapes when it exists;
        `over` is drawn on either."""
        svg = self.view_art(label, box)
        if svg:
            self.art.append(dict(frames=[frame, frame], **svg))
            if over:
                self.art.append(layer(list(over), frames=[frame, frame]))
        else:
            self.art.append(layer(list(placeholder) + list(over), frames=[frame, frame]))
