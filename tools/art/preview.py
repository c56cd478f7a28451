"""Draws a view's art with the boxes of the controls that stand on it, to check the quiet places.

    python3 tools/art/preview.py s4 [s5 ...]   -> /tmp/wrenholt-preview/<label>.png
"""

import base64
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from reach import ROOT, controls  # noqa: E402

OUT = "/tmp/wrenholt-preview"


def preview(label, items):
    art = os.path.join(ROOT, "content", "land", "art", "views", f"{label}.svg")
    with open(art, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    boxes = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#ff00ff22" stroke="#ff00ff" stroke-width="2"/>'
        f'<text x="{x + 2}" y="{y + 14}" font-size="13" font-family="sans-serif" fill="#ff00ff">{n}</text>'
        for n, _, (x, y, w, h) in items if y < 600)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'viewBox="0 0 1280 600" width="1280" height="600"><image width="1280" height="600" '
           f'xlink:href="data:image/svg+xml;base64,{data}"/>'
           f'<rect width="1280" height="56" fill="#0b0c12" opacity="0.6"/>{boxes}</svg>')
    os.makedirs(OUT, exist_ok=True)
    png = os.path.join(OUT, f"{label}.png")
    subprocess.run(["rsvg-convert", "-o", png], input=svg.encode(), check=True)
    return png


if __name__ == "__main__":
    found = controls(sys.argv[1:])
    for lab in sys.argv[1:]:
        print(preview(lab, found.get(lab, [])))
