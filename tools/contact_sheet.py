#!/usr/bin/env python3
"""Renders every view a player can reach into one picture, through the headless driver.

    python3 tools/contact_sheet.py [--out FILE] [--columns N] [--tile WxH] [--content DIR]
                                   [--strip LABEL,LABEL,... --strip-out FILE]

The views: the start and about screens, every land frame reachable by hotspots from the first
scene (hotspots hidden in reveal clips count, as play opens them), the ending and the score screen.
Each land view is shown as a continued game that stands in it; nothing is solved or opened.
Needs a built wrenholt-cli (release, dev or asan) and ImageMagick's montage."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "art"))
import reach  # noqa: E402
from reach import reach_lines, run  # noqa: E402

HOTSPOT = re.compile(r"^s\d+$")
# A store that stands in "s25" with its exit open: a tap on the exit leads to the ending.
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
ENDING_STORE = {"savedValue": "s25", "hkk13": True, "csk32": True}


def land_symbols():
    land = reach.CONTENT or os.path.join(os.path.dirname(__file__), "..", "content", "land")
    symbols = {}
    for name in sorted(os.listdir(land)):
        if name.endswith(".json"):
            with open(os.path.join(land, name)) as f:
                symbols.update(json.load(f).get("symbols", {}))
    return symbols


def hotspots(tree, symbols):
    """The hotspots of a view: those on stage, and those inside its clips on frames not shown yet
    (a reveal clip's hotspot appears only once it is opened)."""
    found, seen = set(), set()
    stack = list(tree.get("children", []))
    while stack:
        e = stack.pop()
        if HOTSPOT.match(e.get("name", "")):
            found.add(e["name"])
        stack += e.get("children", [])
        todo = [e.get("symbol")]
        while todo:
            sym = todo.pop()
            if sym in seen or sym not in symbols:
                continue
            seen.add(sym)
            for p in symbols[sym].get("children", []):
                if HOTSPOT.match(p.get("name", "")):
                    found.add(p["name"])
                todo.append(p["symbol"])
    return found


def write_store(tmp, name, keys):
    path = os.path.join(tmp, name + ".json")
    with open(path, "w") as f:
        json.dump({**reach.new_game(), **keys}, f)
    return path


def reachable(tmp):
    """Labels reachable from "s1", in the order a walk finds them."""
    symbols = land_symbols()
    symbols.pop("Root", None)
    order, frontier = ["s1"], ["s1"]
    while frontier:
        script = []
        for lab in frontier:
            script += reach_lines(write_store(tmp, lab, {"savedValue": lab}), lab) + ["scene", "tree"]
        found, current = [], None
        for ln in run("\n".join(script) + "\n"):
            if ln.startswith("scene "):
                current = ln.split()[2]
            elif ln.startswith("tree ") and current:
                for name in sorted(hotspots(json.loads(ln[5:]), symbols), key=lambda s: int(s[1:])):
                    if name not in order and name not in found:
                        found.append(name)
        order += found
        frontier = found
    return sorted(order, key=lambda s: int(s[1:]))


def shoot(tmp, labels):
    """Screenshots of every view; returns [(caption, png)]."""
    shots = []
    script = ["wait 100", f"screenshot {tmp}/startPage.png", "tap start_btn", "wait 100",
              f"screenshot {tmp}/aboutpage.png"]
    shots += [("startPage", f"{tmp}/startPage.png"), ("aboutpage", f"{tmp}/aboutpage.png")]
    for lab in labels:
        script += reach_lines(write_store(tmp, lab, {"savedValue": lab}), lab) + [f"screenshot {tmp}/{lab}.png"]
        shots.append((lab, f"{tmp}/{lab}.png"))
    script += reach_lines(write_store(tmp, "ending", ENDING_STORE), "s25") + ["tap khit6"]
    for i in range(40):  # the exit animates, then "fin" stands for a second before the score
        script += ["wait 100", "scene", f"screenshot {tmp}/end{i}.png"]
    out = run("\n".join(script) + "\n")
    scenes = [ln.split()[2] for ln in out if ln.startswith("scene ")][-40:]
    for want in ("fin", "gameover"):
        if want in scenes:
            shots.append((want, f"{tmp}/end{scenes.index(want) + 1 if want == 'fin' else scenes.index(want)}.png"))
        else:
            print(f"contact sheet: the ending did not reach {want}", file=sys.stderr)
    return [(cap, png) for cap, png in shots if os.path.exists(png)]


def montage(shots, out, columns, tile, palette=False):
    args = ["montage"]
    for cap, png in shots:
        args += ["-label", cap, png]
    args += ["-tile", f"{columns}x", "-geometry", f"{tile}+6+6", "-background", "#0b0c12", "-fill", "#e2d3ad",
             "-pointsize", "14"]
    if os.path.exists(FONT):
        args += ["-font", FONT]
    subprocess.run(args + [out], check=True)
    if palette:  # a strip for the README keeps to 256 colours, a fifth of the bytes
        subprocess.run(["convert", out, "-colors", "256", "PNG8:" + out], check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default="contact-sheet.png")
    ap.add_argument("--columns", type=int, default=10)
    ap.add_argument("--tile", default="320x180")
    ap.add_argument("--strip", help="labels of the views for a strip, comma separated")
    ap.add_argument("--strip-out", default="docs/contact-strip.png")
    ap.add_argument("--content", help="another land than the built-in one")
    a = ap.parse_args()
    if a.content:
        reach.CONTENT = os.path.abspath(a.content)
    with tempfile.TemporaryDirectory() as tmp:
        labels = reachable(tmp)
        shots = shoot(tmp, labels)
        montage(shots, a.out, a.columns, a.tile)
        print(f"{a.out}: {len(shots)} views")
        if a.strip:
            want = a.strip.split(",")
            strip = [s for w in want for s in shots if s[0] == w]
            montage(strip, a.strip_out, len(strip), a.tile, palette=True)
            print(f"{a.strip_out}: {len(strip)} views")


if __name__ == "__main__":
    main()
