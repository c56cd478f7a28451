#!/usr/bin/env python3
"""Writes the looks of the scenes' holders, sockets and kits (content/land/art/props/*.svg): each
an object of its scene drawn to the same box as the hit area the generator gives it. A holder's
and a socket's picture is its body: the generator draws over it what changes (the places on their
ring, the hollow in the middle, the light when it opens). A kit switch has a picture shut and open.

    python3 tools/art/props.py [--cli build/dev/wrenholt-cli]

A holder's places and open frame come from the game's rule tables, through the built driver."""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from landgen import rules  # noqa: E402
from landgen.containers import HOLDER_RIM, place_ring_radius  # noqa: E402
from parts import mix, tones  # noqa: E402
from svg import Picture, circle, ellipse, line, path, poly, rect  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "land", "art", "props")

# holder: (its scene's material, accent, form)
HOLDERS = {
    "blue": ("stone", "#3d6f9a", "tiles"), "red": ("cloth", "gold", "rosette"), "cup": ("wood", "rose", "tray"),
    "pkhull": ("wood", "brass.1", "porthole"), "yellow": ("brass", "gold", "rosette"),
    "dreen": ("foliage", "brass.1", "panel"), "atone": ("stone", "moss", "millstone"), "ash": ("stone", "bone", "panel"),
    "pyder": ("iron", "paper", "web"), "vill": ("wood", "sage", "barrel"), "chin": ("cloth", "gold", "lacquer"),
    "pri": ("iron", "gold", "lock"), "kaj": ("wood", "teal", "wheel"),
}


def holder(name, places):
    mat, accent, form = HOLDERS[name]
    rp = place_ring_radius(places)
    R = rp + HOLDER_RIM
    p = Picture(2 * R, 2 * R)
    sh, base, light = tones(mat)
    c = R
    body = []
    if form in ("panel", "tiles", "lacquer", "lock"):
        # a square front set in the wall: cabinet, tiled panel, lacquer box, lock plate
        body += [rect(4, 4, 2 * R - 8, 2 * R - 8, fill=sh, r=14),
                 rect(8, 8, 2 * R - 18, 2 * R - 18, fill=p.linear(0, 0, 2 * R, 2 * R, [(0, light), (0.45, base), (1, sh)]), r=12),
                 rect(4, 4, 2 * R - 8, 2 * R - 8, stroke="ink", width=3, r=14)]
        for x, y in ((22, 22), (2 * R - 22, 22), (22, 2 * R - 22), (2 * R - 22, 2 * R - 22)):
            body.append(circle(x, y, 6, fill=accent if form != "tiles" else "glass", stroke="ink", width=1.5))
        if form == "tiles":
            for k in range(8):
                a = 2 * math.pi * k / 8
                body.append(poly([c + math.cos(a) * (R - 14), c + math.sin(a) * (R - 14),
                                  c + math.cos(a + 0.2) * (R - 30), c + math.sin(a + 0.2) * (R - 30),
                                  c + math.cos(a - 0.2) * (R - 30), c + math.sin(a - 0.2) * (R - 30)], fill=accent, alpha=0.8))
        if form == "lacquer":
            body.append(rect(14, 14, 2 * R - 28, 2 * R - 28, stroke="gold", width=2, r=8))
    else:
        body += [circle(c + 6, c + 8, R - 4, fill="shadow", alpha=0.35),
                 circle(c, c, R - 4, fill=p.radial(c - R / 3, c - R / 3, 1.5 * R, [(0, light), (0.5, base), (1, sh)])),
                 circle(c, c, R - 4, stroke="ink", width=3)]
        if form == "wheel":
            for k in range(8):
                a = 2 * math.pi * k / 8 + math.pi / 8
                body.append(line([c + math.cos(a) * 30, c + math.sin(a) * 30, c + math.cos(a) * (R - 2), c + math.sin(a) * (R - 2)],
                                 sh, 8))
                body.append(circle(c + math.cos(a) * (R - 2), c + math.sin(a) * (R - 2), 6, fill=base, stroke="ink", width=2))
        if form == "web":
            for k in range(8):
                a = 2 * math.pi * k / 8
                body.append(line([c, c, c + math.cos(a) * (R - 6), c + math.sin(a) * (R - 6)], accent, 1.5, 0.5))
            for rr in (R * 0.45, R * 0.75):
                body.append(circle(c, c, rr, stroke=accent, width=1.5, alpha=0.45))
        if form == "barrel":
            for rr in (R - 14, R - 24):
                body.append(circle(c, c, rr, stroke="iron.1", width=5))
            for dx in (-R / 2, 0, R / 2):
                body.append(line([c + dx, c - math.sqrt(max(0, (R - 26) ** 2 - dx * dx)), c + dx,
                                  c + math.sqrt(max(0, (R - 26) ** 2 - dx * dx))], sh, 1.5, 0.7))
        if form == "millstone":
            for k in range(12):
                a = 2 * math.pi * k / 12
                body.append(line([c + math.cos(a) * 40, c + math.sin(a) * 40, c + math.cos(a + 0.3) * (R - 10),
                                  c + math.sin(a + 0.3) * (R - 10)], sh, 2, 0.6))
            body.append(path(f"M{c - R * 0.7} {c - R * 0.4} q{R * 0.3} {-R * 0.25} {R * 0.6} {-R * 0.2}", stroke=accent,
                             width=8, alpha=0.7))
        if form in ("rosette", "porthole", "tray"):
            body.append(circle(c, c, R - 12, stroke=accent, width=4))
            if form == "rosette":
                for k in range(12):
                    a = 2 * math.pi * k / 12
                    body.append(circle(c + math.cos(a) * (R - 12), c + math.sin(a) * (R - 12), 4, fill=accent))
            if form == "porthole":
                for k in range(10):
                    a = 2 * math.pi * k / 10
                    body.append(circle(c + math.cos(a) * (R - 12), c + math.sin(a) * (R - 12), 4, fill="iron.2",
                                       stroke="ink", width=1))
    body.append(circle(c, c, rp, stroke=sh, width=22, alpha=0.55))      # the groove the places sit in
    body.append(circle(c, c, rp, stroke=light, width=1.5, alpha=0.6))
    body += [circle(c, c, 44, fill=sh), circle(c, c, 44, stroke=light, width=2, alpha=0.6),
             circle(c, c, 44, stroke="ink", width=2)]  # the boss round the hollow the generator draws
    body.append(path(f"M{c - R + 14} {c + 10} A{R - 14} {R - 14} 0 0 1 {c - 10} {c - R + 14}", stroke="paper", width=1.5,
                     alpha=0.4))
    p.add(body)
    return p


def kit(opened):
    """A small iron switch box with its lever: up while shut, down with its door open."""
    p = Picture(100, 80)
    ir = tones("iron")
    p.add(rect(10, 10, 86, 68, fill="shadow", alpha=0.3), rect(2, 4, 90, 70, fill=ir[1], r=6),
          rect(2, 4, 90, 8, fill=ir[2], r=4), rect(2, 4, 90, 70, stroke="ink", width=3, r=6))
    for x, y in ((10, 12), (84, 12), (10, 66), (84, 66)):
        p.add(circle(x, y, 3, fill=ir[2]))
    if opened:
        p.add(rect(14, 16, 66, 48, fill="#0b0c12", r=4), rect(14, 16, 66, 48, fill=p.radial(47, 40, 40, [(0, "#fff6c8", 0.7), (1, "gold", 0)]), r=4),
              poly([14, 16, 2, 10, 2, 70, 14, 64], fill=ir[0], stroke="ink", width=2),
              rect(44, 40, 8, 36, fill="rust", r=3), circle(48, 74, 7, fill="ember", stroke="ink", width=1.5))
    else:
        p.add(rect(14, 16, 66, 48, fill=mix(ir[1], ir[0], 0.4), stroke=ir[0], width=2, r=4),
              line([16, 62, 16, 18, 78, 18], ir[2], 1.5, 0.6),
              rect(44, 8, 8, 36, fill="rust", r=3), circle(48, 10, 7, fill="ember", stroke="ink", width=1.5),
              rect(38, 40, 20, 8, fill=ir[0], r=2))
    return p


def socket():
    """A stone recess an item fits into."""
    p = Picture(112, 80)
    st = tones("stone")
    p.add(ellipse(60, 44, 54, 36, fill="shadow", alpha=0.3), ellipse(56, 40, 54, 38, fill=st[1]),
          ellipse(56, 40, 54, 38, stroke="ink", width=3), ellipse(56, 40, 44, 30, stroke=st[2], width=2, alpha=0.6),
          ellipse(56, 42, 38, 24, fill="#0b0c12"),
          ellipse(56, 46, 30, 16, fill=p.radial(56, 46, 30, [(0, "#2c3350"), (1, "#0b0c12")])),
          ellipse(56, 42, 38, 24, stroke="ink", width=2))
    return p


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", help="the wrenholt-cli that prints the rule tables")
    table = rules.load(ap.parse_args().cli)
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))
    files = {}
    for name, h in table.holders.items():
        files[f"Holder_{name}"] = holder(name, len(h["places"]))
    files["Kit_shut"], files["Kit_open"] = kit(False), kit(True)
    files["Socket"] = socket()
    for name, pic in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(pic.svg())
    print(f"wrote {len(files)} prop pictures")


if __name__ == "__main__":
    main()
