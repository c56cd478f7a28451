#!/usr/bin/env python3
"""Draws the land's map (docs/land-map.svg) and writes its frame table (docs/land.md) from the
content, so both stay true to what the game loads: python3 tools/land_map.py"""
import argparse
import html
import json
import os
import re
import sys
from collections import deque

HERE = os.path.dirname(__file__)
sys.path.insert(0, HERE)
from landgen import rules  # noqa: E402

_args = argparse.ArgumentParser(description="Draws the land's map and writes its frame table.")
_args.add_argument("--land", default=os.path.join(HERE, "..", "content", "land"), help="the land to map")
_args.add_argument("--docs", default=os.path.join(HERE, "..", "docs"), help="where to write the map")
_args.add_argument("--cli", help="the wrenholt-cli whose frame map names the frames' kinds")
_args = _args.parse_args()
LAND, DOCS = _args.land, _args.docs
RULES = rules.load(_args.cli)
FRAMES = RULES.frames
MAIN = [FRAMES.frame_of(label) for label in FRAMES.labels("main")]
HANGING = {FRAMES.frame_of(label) for label in FRAMES.hanging()}
PLAY = set(MAIN) | HANGING
HOTSPOT = re.compile(r"^s\d+$")


def load():
    symbols = {}
    for name in sorted(os.listdir(LAND)):
        if name.endswith(".json"):
            with open(os.path.join(LAND, name)) as f:
                symbols.update(json.load(f).get("symbols", {}))
    return symbols


symbols = load()
root = symbols["Root"]
label_of = {f: l for f, l in root["labels"]}
frame_of = {l: f for f, l in root["labels"]}


def covers(p, frame):
    span = p.get("frames", [1, root["frames"]])
    if isinstance(span, int):
        span = [span, span]
    return span[0] <= frame <= span[1]


def inside(symbol_name, seen=None):
    """Every (instance, symbol) placed anywhere inside a symbol."""
    seen = seen if seen is not None else set()
    if symbol_name in seen:
        return []
    seen.add(symbol_name)
    out = []
    for p in symbols.get(symbol_name, {}).get("children", []):
        out.append((p.get("name", ""), p["symbol"]))
        out += inside(p["symbol"], seen)
    return out


def frame_contents(frame):
    direct, hidden, held = [], [], []
    for p in root["children"]:
        if not covers(p, frame) or p.get("symbol") in ("BackButton",):
            continue
        name = p.get("name", "")
        if frame >= MAIN[0] and p["symbol"] in HUD:
            continue
        if HOTSPOT.match(name):
            direct.append(name)
            continue
        if name:
            held.append(name)
        for inner, sym in inside(p["symbol"]):
            if HOTSPOT.match(inner):
                hidden.append((inner, name))
    return direct, hidden, held


HUD = {"InventoryPanel", "LeftArrow", "RightArrow", "ClockText", "PauseButton", "MuteClip", "WalkthroughButton",
       "ReturnZone", "Container", "InputBlocker", "pMsg"}

# Reachability from s1, as the checker counts it, and each main scene's distance from s1 by the
# shortest walk, which sets its column in the picture.
start = FRAMES.frame_of(RULES.doc["firstScene"])
reached, depth = {start}, {start: 0}
todo = deque([start])
while todo:
    f = todo.popleft()
    direct, hidden, _ = frame_contents(f)
    for h in direct + [h for h, _ in hidden]:
        t = frame_of.get(h)
        if t and t not in reached:
            reached.add(t)
            todo.append(t)
        if t in MAIN and t not in depth and f in MAIN:
            depth[t] = depth[f] + 1

# ---------------------------------------------------------------- the picture
columns = {}
for f in MAIN:
    columns.setdefault(depth.get(f, 99), []).append(f)
BOX_W, BOX_H, COL_W, ROW_H = 150, 46, 210, 130
pos = {}
for d, frames in sorted(columns.items()):
    for i, f in enumerate(frames):
        pos[f] = (40 + d * COL_W, 40 + i * ROW_H)
width = 80 + (max(columns) + 1) * COL_W
height = 80 + max(len(v) for v in columns.values()) * ROW_H + 40


def title(frame):
    for layer in root["art"]:
        span = layer.get("frames", [1, root["frames"]])
        if span == [frame, frame]:
            for s in layer.get("shapes", []):  # a picture layer (svg) has no shapes
                if "text" in s and s.get("bold"):
                    return s["text"]
    return ""


svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="DejaVu Sans, sans-serif">',
       '<rect width="100%" height="100%" fill="#14161f"/>']
edges = set()
for f in MAIN:
    direct, hidden, _ = frame_contents(f)
    for h in direct:
        t = frame_of.get(h)
        if t in MAIN:
            edges.add((min(f, t), max(f, t), False))
    for h, via in hidden:
        t = frame_of.get(h)
        if t in MAIN:
            edges.add((f, t, via))
for (a, b, via) in sorted(edges, key=str):
    (x0, y0), (x1, y1) = pos[a], pos[b]
    dash = ' stroke-dasharray="6 5"' if via else ""
    svg.append(f'<line x1="{x0 + BOX_W / 2}" y1="{y0 + BOX_H / 2}" x2="{x1 + BOX_W / 2}" y2="{y1 + BOX_H / 2}" '
               f'stroke="{"#e8b84a" if via else "#8d97b5"}" stroke-width="2"{dash}/>')
    if via:
        svg.append(f'<text x="{(x0 + x1) / 2 + BOX_W / 2}" y="{(y0 + y1) / 2 + BOX_H / 2 - 6}" fill="#e8b84a" '
                   f'font-size="11" text-anchor="middle">through {html.escape(via)}</text>')
for f in MAIN:
    x, y = pos[f]
    closeups = sorted({frame_of[h] for h in frame_contents(f)[0] if frame_of.get(h) in HANGING})
    svg.append(f'<rect x="{x}" y="{y}" width="{BOX_W}" height="{BOX_H}" rx="10" fill="#2c3350" stroke="#e8b84a"/>')
    svg.append(f'<text x="{x + BOX_W / 2}" y="{y + 19}" fill="#f3ecd8" font-size="13" text-anchor="middle" '
               f'font-weight="bold">{label_of[f]} · frame {f}</text>')
    svg.append(f'<text x="{x + BOX_W / 2}" y="{y + 36}" fill="#cfc6b0" font-size="11" text-anchor="middle">'
               f'{html.escape(title(f))}</text>')
    for i, c in enumerate(closeups):
        cx, cy = x + (i % 4) * 38, y + BOX_H + 8 + (i // 4) * 22
        svg.append(f'<rect x="{cx}" y="{cy}" width="34" height="18" rx="4" fill="#1d2233" stroke="#8d97b5"/>')
        svg.append(f'<text x="{cx + 17}" y="{cy + 13}" fill="#8d97b5" font-size="10" text-anchor="middle">{c}</text>')
svg.append(f'<text x="40" y="{height - 24}" fill="#8d97b5" font-size="12">Main scenes (root frames {MAIN[0]} to {MAIN[-1]}) '
           'joined by their hotspots; small boxes: close-ups reached from a scene, by root frame; '
           'dashed: a hotspot inside a reveal clip.</text>')
svg.append("</svg>")
with open(os.path.join(DOCS, "land-map.svg"), "w") as f:
    f.write("\n".join(svg) + "\n")

# ---------------------------------------------------------------- the table
rows = []
for f in range(1, root["frames"] + 1):
    direct, hidden, held = frame_contents(f)
    leads = ", ".join(sorted(set(direct), key=lambda s: int(s[1:]))) or "-"
    if hidden:
        leads += " (inside: " + ", ".join(f"{h} in {via}" for h, via in hidden) + ")"
    shown = ", ".join(n for n in held if not HOTSPOT.match(n)) or "-"
    reach = "yes" if f in reached else ("-" if f not in PLAY else "no")
    rows.append(f"| {f} | {label_of.get(f, '')} | {html.escape(title(f))} | {leads} | {shown} | {reach} |")

doc = f"""# The land

Generated by `python3 tools/land_map.py` from `content/land/`; do not edit by hand.

![map of the main scenes](land-map.svg)

The root timeline has {root['frames']} frames. Frames {MAIN[0]} to {MAIN[-1]} are the {len(MAIN)} main scenes, frames \
{min(HANGING)} to {max(HANGING)} their
close-ups and detail views, {FRAMES.frame_of("fin")} and {FRAMES.frame_of("gameover")} the ending. Every close-up has a back button (`bck_btn`, not listed).
The scenes "s7", "s12" and "s18" are nooks reached only through a hotspot inside a reveal clip: `op4` in the
holder `pkhull`, `op21` in the socket `hole1`, `op28` in the socket `hole2`. Frames that no hotspot leads to
yet are marked "no" under "reached".

| frame | label | title | hotspots | placed clips (by instance name) | reached from s1 |
|---|---|---|---|---|---|
""" + "\n".join(rows) + "\n"
with open(os.path.join(DOCS, "land.md"), "w") as f:
    f.write(doc)
print(f"wrote docs/land.md and docs/land-map.svg ({len(reached)} frames reached from s1)")
