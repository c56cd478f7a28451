#!/usr/bin/env python3
"""Writes the land (content/land/*.json) from the map in tools/landgen and the game's rule tables.

    python3 tools/make_land.py [--cli build/dev/wrenholt-cli | --rules rules.json] [--out DIR]

The rule tables come from the built driver (`wrenholt-cli --rules-json`; the one named by --cli or
$WRENHOLT_CLI, else the newest under build/). Then check with `wrenholt-cli --check-content` and
redraw the map with `python3 tools/land_map.py`.

Index of tools/landgen:
  shapes.py      shapes, layers, placements and the symbol table
  rules.py       reading the rule tables from the driver
  world.py       what every container holds
  views.py       one record per view: its ways, props, loose things, hotspot and words, each
                 with the rectangle it takes
  view_check.py  the land as built held to those records
  extents.py     the rectangle a placed symbol takes
  items.py       icons of the set pieces and single items
  hud.py         the inventory bar, the HUD buttons and overlays
  containers.py  hotspot buttons, locks, the grid, holders, sockets, kits and reveal clips
  boards.py      the tile-swap boards, the dot board and the button board
  scenes.py      the start screens, the main scenes and the ending
  taps.py        hotspots over the drawn locks, the grid and the focal things of the scenes,
                 and the far locks' look in their scenes
  closeups.py    the close-ups and detail views
  clues.py       the clues, and the record of what each shows (checks/clues.json)
  root.py        the root timeline, and the artists' pictures (art/views/<label>.svg) that replace
                 a frame's placeholder backdrop
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from landgen import boards, closeups, clues, containers, hud, items, rules, scenes, taps, view_check, world  # noqa: E402
from landgen.root import Root  # noqa: E402
from landgen.shapes import H, PALETTE, PLAY_H, TITLE_H, W, Symbols  # noqa: E402

LAND = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "land"))
SOUNDS = {"btn": "sounds/btn.flac", "clickSnd": "sounds/click.flac", "clicktake": "sounds/take.flac",
          "bgSnd": "sounds/loop.flac", "refuseSnd": "sounds/refuse.flac", "placeSnd": "sounds/place.flac",
          "openSnd": "sounds/open.flac", "solveSnd": "sounds/solve.flac", "pageSnd": "sounds/page.flac"}


def root_labels(frames):
    return [[r["frame"], r["label"]] for r in frames.rows if r["label"]]


def build(table, land_dir=LAND):
    """The land's documents, by file name; `land_dir` is where the artists' art/ lies."""
    world.use(table)
    symbols = Symbols()
    items.add(symbols, table)
    hud_names, hud_below, hud_above = hud.add(symbols, table)
    containers.add(symbols, table)
    boards.add(symbols, table)
    taps.add(symbols, table)
    scenes.add_screen_symbols(symbols)

    root = Root(land_dir)
    scenes.add(root, table)
    closeups.add(root, table)
    clue_layers, clue_record = clues.add(table)
    root.art += clue_layers + root.caption_layers() + [hud.bar_backdrop(table)]
    symbols.add("Root", frames=table.frames.count, plays=True, labels=root_labels(table.frames), art=root.art,
                children=root.children + hud_below + hud_above)

    all_symbols = symbols.table
    problems = view_check.check(all_symbols, root.children, table)
    if problems:
        raise SystemExit("\n".join(f"make_land: {p}" for p in problems))
    docs = {
        "stage.json": {"stage": {"width": W, "height": H, "fps": 24, "background": "ink", "root": "Root",
                                 "bar": [0, PLAY_H, W, H - PLAY_H], "titleStrip": [0, 0, W, TITLE_H]},
                       "palette": PALETTE, "sounds": SOUNDS},
        "root.json": {"symbols": {"Root": all_symbols["Root"]}},
        "hud.json": {"symbols": {k: v for k, v in all_symbols.items() if k in hud_names}},
        "props.json": {"symbols": {k: v for k, v in all_symbols.items() if k not in hud_names and k != "Root"}},
        os.path.join("checks", "clues.json"): {"clues": clue_record},
    }
    return docs


def write(out, docs):
    for name, doc in docs.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            if "clues" in doc:  # one clue a line, so a change shows as one
                f.write('{"clues": [\n' + ",\n".join(json.dumps(c) for c in doc["clues"]) + "\n]}\n")
                continue
            json.dump(doc, f, indent=1, separators=(",", ": "))
            f.write("\n")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", help="the wrenholt-cli that prints the rule tables")
    parser.add_argument("--rules", help="a file of rule tables printed before by wrenholt-cli --rules-json")
    parser.add_argument("--out", default=LAND, help="where to write the documents (default: the land itself)")
    args = parser.parse_args(argv)
    table = rules.load(args.cli, args.rules)
    docs = build(table)
    write(args.out, docs)
    count = sum(len(d.get("symbols", {})) for d in docs.values())
    print(f"wrote {count} symbols to {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
