#!/usr/bin/env python3
"""Writes a land of N times the views of another, to see how the game copes with a large one:
the root's views (every frame after the first) are placed N-1 times more after its last, each
copy with its own labels, instance names and copies of the symbols it places, all renamed
with "~K". The art and sounds are the same files, copied beside. The copies are never reached by
play; they are there to be read, checked and held."""
import argparse
import copy
import json
import os
import shutil


def span(frames):
    """A span as the land writes it ([a, b], a frame, or none for all) as (a, b) or None."""
    if frames is None:
        return None
    return (frames, frames) if isinstance(frames, int) else tuple(frames)


def shifted(entry, offset, views):
    """A copy of an art layer or placement moved by `offset` frames, or None when it covers no
    view (the first frame alone) or every frame (it needs no copy)."""
    s = span(entry.get("frames"))
    if s is None or s[1] < views[0]:
        return None
    entry = copy.deepcopy(entry)
    entry["frames"] = [max(s[0], views[0]) + offset, min(s[1], views[1]) + offset]
    return entry


def reachable(symbols, names):
    seen, todo = set(), list(names)
    while todo:
        name = todo.pop()
        if name in seen or name not in symbols:
            continue
        seen.add(name)
        todo += [c["symbol"] for c in symbols[name].get("children", [])]
    return seen


def renamed(symbol, k, copied):
    symbol = copy.deepcopy(symbol)
    for child in symbol.get("children", []):
        if child["symbol"] in copied:
            child["symbol"] = f"{child['symbol']}~{k}"
    return symbol


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--land", required=True, help="a land's folder (a web build's land/ too)")
    ap.add_argument("--times", type=int, required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    docs = {}
    for name in sorted(os.listdir(args.land)):
        if name.endswith(".json") and name != "manifest.json":
            with open(os.path.join(args.land, name), encoding="utf-8") as f:
                docs[name] = json.load(f)
    root_name = docs["stage.json"]["stage"]["root"]
    home = {s: doc for doc in docs.values() for s in doc.get("symbols", {})}
    # A web build's land continues symbols in later documents (wrenholt-cli --split-land):
    # joined again, the grown land is read whole before its first picture.
    for doc in docs.values():
        for name, more in doc.pop("continued", {}).items():
            for key, entries in more.items():
                home[name]["symbols"][name].setdefault(key, []).extend(entries)
    symbols = {s: home[s]["symbols"][s] for s in home}
    root = symbols[root_name]
    last = root["frames"]
    views = (2, last)
    placed = reachable(symbols, [c["symbol"] for c in root.get("children", [])]) - {root_name}
    art, children, labels = list(root.get("art", [])), list(root.get("children", [])), list(root.get("labels", []))
    for k in range(1, args.times):
        offset = k * (last - 1)
        for layer in root.get("art", []):
            if (moved := shifted(layer, offset, views)) is not None:
                art.append(moved)
        for child in root.get("children", []):
            if (moved := shifted(child, offset, views)) is not None:
                moved["symbol"] = f"{child['symbol']}~{k}"
                if "name" in moved:
                    moved["name"] = f"{moved['name']}~{k}"
                children.append(moved)
        labels += [[frame + offset, f"{label}~{k}"] for frame, label in root.get("labels", []) if frame >= views[0]]
        for name in placed:
            home[name]["symbols"][f"{name}~{k}"] = renamed(symbols[name], k, placed)
    root.update(frames=last + (args.times - 1) * (last - 1), art=art, children=children, labels=labels)

    shutil.rmtree(args.out, ignore_errors=True)
    shutil.copytree(args.land, args.out, ignore=shutil.ignore_patterns("*.json", "*.br", "*.gz"))
    for name, doc in docs.items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, separators=(",", ":"))
    # A web build's land lists its documents for the page.
    if os.path.exists(os.path.join(args.land, "manifest.json")):
        with open(os.path.join(args.out, "manifest.json"), "w") as f:
            json.dump({"documents": sorted(docs, key=lambda f: f != "stage.json")}, f)


if __name__ == "__main__":
    main()
