#!/usr/bin/env python3
"""Writes the walkthrough page the "?" button opens: one section per lock, board, holder and socket,
in the order a player walking out from the first scene meets them, each with a picture of the thing
itself and its hints from subtle to plain (hidden until asked for). Where a thing stands is said
only inside its first hint, so a glance down the page names no room.

Where things are comes from the land; what opens them, and how each is worked, comes from the game's
own rule tables, as `wrenholt-cli --rules-json` prints them.

python3 tools/make_walkthrough.py --cli build/release/wrenholt-cli --land content/land --site DIR
"""
import argparse
import html
import json
import os
import re
import shutil
import subprocess
import tempfile
import urllib.parse
from collections import deque

HOTSPOT = re.compile(r"^s\d+$")
# The land's clip classes of the things a player must work, with what the page calls them.
KINDS = {
    "DialLockClip": "dial lock",
    "TileExchangeGrid": "tile grid",
    "TileSwapBoard": "tile board",
    "DotPathBoard": "dot board",
    "ButtonSequenceBoard": "button board",
    "HolderClip": "holder",
    "HoleClip": "socket",
}
ORDINALS = ["first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth",
            "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth",
            "eighteenth", "nineteenth", "twentieth"]
PLAY_TOP, PLAY_BOTTOM = 56, 600  # below a view's title strip (which names the room), above the bar


class Land:
    def __init__(self, folder):
        self.symbols, stage = {}, {}
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json") and name != "manifest.json":
                with open(os.path.join(folder, name)) as f:
                    doc = json.load(f)
                self.symbols.update(doc.get("symbols", {}))
                if "stage" in doc:
                    stage = doc
        bg = stage.get("stage", {}).get("background", "#14161f")
        self.background = stage.get("palette", {}).get(bg, bg)
        self.root = self.symbols[stage.get("stage", {}).get("root", "Root")]
        self.frame_of = {label: frame for frame, label in self.root["labels"]}
        self.label_of = {frame: label for frame, label in self.root["labels"]}

    def covers(self, placement, frame):
        span = placement.get("frames", [1, self.root["frames"]])
        span = [span, span] if isinstance(span, int) else span
        return span[0] <= frame <= span[1]

    def title(self, frame):
        for layer in self.root["art"]:
            if layer.get("frames") == [frame, frame]:
                for shape in layer.get("shapes", []):  # a picture layer (svg) has no shapes
                    if "text" in shape and shape.get("bold"):
                        return shape["text"]
        return self.label_of.get(frame, f"frame {frame}")

    def inside(self, symbol, path=()):
        """Every placement anywhere inside a symbol, with the instance names that hold it."""
        for p in self.symbols.get(symbol, {}).get("children", []):
            yield p, path
            yield from self.inside(p["symbol"], path + (p.get("name", ""),))

    def placed(self, frame):
        """Every placement seen on a root frame, with the instances that hold it."""
        for p in self.root["children"]:
            if self.covers(p, frame):
                yield p, ()
                yield from self.inside(p["symbol"], (p.get("name", ""),))

    def walk(self, first):
        """The frames a player reaches from the first scene, nearest first, each with the frame
        it was reached from."""
        start = self.frame_of[first]
        order, parent, todo = [start], {start: None}, deque([start])
        while todo:
            f = todo.popleft()
            leads = sorted({p.get("name", "") for p, _ in self.placed(f) if HOTSPOT.match(p.get("name", ""))},
                           key=lambda n: int(n[1:]))
            for name in leads:
                t = self.frame_of.get(name)
                if t and t not in parent:
                    parent[t] = f
                    order.append(t)
                    todo.append(t)
        return order, parent


def rules_from(cli, land_dir):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run([cli, "--content", land_dir, "--rules-json"], capture_output=True, text=True, env=env)
    if run.returncode != 0:
        raise SystemExit(f"make_walkthrough: {cli} --rules-json failed: {run.stderr.strip()}")
    return json.loads(run.stdout)


def need(rule, instance):
    if not rule:
        raise SystemExit(f"make_walkthrough: the land places {instance}, but no rule table knows it")


def counted(n, one, many=None):
    return f"{n} {one if n == 1 else (many or one + 's')}"


def ordinal(n):
    return ORDINALS[n - 1] if n <= len(ORDINALS) else f"{n}th"


def piece_moves(board):
    """How a piece of a tile board moves, read from the board's own neighbour table: only into an
    empty cell, and only into one its table (drawn as the board's grooves) joins it to."""
    near = board["neighbours"]
    if all(len(n) == board["tiles"] - 1 for n in near):
        where = "any empty cell of the board"
    else:
        counts = sorted({len(n) for n in near})
        span = str(counts[0]) if len(counts) == 1 else f"{counts[0]} to {counts[-1]}"
        where = f"an empty cell that a groove joins to its own ({span} grooves lead from each cell)"
    return (f"A piece moves only into {where}: tap the piece, then that empty cell. "
            "Two pieces never trade places.")


class Walkthrough:
    def __init__(self, land, rules):
        self.land, self.rules = land, rules
        self.first = self.rules.get("firstScene", "s1")
        self.order, self.parent = land.walk(self.first)
        self.rank = {f: i for i, f in enumerate(self.order)}

    def scene_of(self, frame):
        """The main scene a close-up hangs from (or the frame itself when it is one)."""
        while frame in self.parent and self.parent[frame] is not None and not self.is_scene(frame):
            frame = self.parent[frame]
        return frame

    def is_scene(self, frame):
        # A close-up or detail view is left by the back button; a scene is not.
        back = self.rules.get("backButton", "bck_btn")
        return not any(p.get("name") == back for p in self.land.root["children"] if self.land.covers(p, frame))

    def where(self, name):
        """Where a piece or item lies: (frame, the clip it is in or None), nearest first."""
        spots = []
        for f in self.order:
            for p, path in self.land.placed(f):
                if p.get("name") == name:
                    holder = next((n for n in reversed(path) if n), None)
                    spots.append((f, holder))
        return spots[0] if spots else None

    def place_words(self, spot):
        if spot is None:
            return "somewhere you have not been yet"
        frame, holder = spot
        title = self.land.title(self.scene_of(frame))
        if holder is None:
            return f"lying in {title}"
        return f"inside the {self.kind_of(holder) or 'box'} in {title}, once you open it"

    def kind_of(self, instance):
        for f in self.order:
            for p, _ in self.land.placed(f):
                if p.get("name") == instance:
                    return KINDS.get(self.land.symbols.get(p["symbol"], {}).get("class"), "box")
        return None

    def targets(self):
        """(instance, kind, first frame met, frame to picture), in the order a player meets them."""
        seen = {}
        for f in self.order:
            for p, _ in self.land.placed(f):
                kind = KINDS.get(self.land.symbols.get(p["symbol"], {}).get("class"))
                name = p.get("name", "")
                if not kind or not name:
                    continue
                t = seen.setdefault(name, {"name": name, "kind": kind, "met": f, "frames": []})
                t["frames"].append(f)
        for t in seen.values():
            closeups = [f for f in t["frames"] if not self.is_scene(f)]
            t["picture"] = closeups[0] if closeups else t["frames"][0]
            t["scene"] = self.scene_of(t["met"])
        ordered = sorted(seen.values(), key=lambda t: (self.rank[t["met"]], self.rank[t["picture"]], t["name"]))
        count, of_kind = {}, {}
        for t in ordered:
            of_kind[t["kind"]] = of_kind.get(t["kind"], 0) + 1
        for t in ordered:
            count[t["kind"]] = count.get(t["kind"], 0) + 1
            nth = f"{ordinal(count[t['kind']])} " if of_kind[t["kind"]] > 1 else ""
            t["title"] = f"The {nth}{t['kind']}"
            feature = self.feature(t)
            if feature:
                t["title"] += f", of {feature}"
        return ordered

    def feature(self, t):
        """What a player sees of the thing itself, to know it by without naming its room."""
        r, name = self.rules, t["name"]
        if t["kind"] == "dial lock":
            lock = next((l for l in r.get("locks", []) if l["instance"] == name), None)
            return lock and counted(lock["dials"], "dial")
        if t["kind"] == "tile board":
            board = next((b for b in r.get("tileBoards", []) if b["instance"] == name), None)
            return board and counted(board["tiles"], "tile")
        if t["kind"] == "tile grid":
            return counted(len(r["grid"]["solution"]), "tile")
        if t["kind"] == "dot board":
            return counted(r["dotBoard"]["dots"], "dot")
        if t["kind"] == "button board":
            return counted(len(r["buttonBoard"]["order"]), "button")
        if t["kind"] == "holder":
            holder = next((h for h in r.get("holders", []) if h["holder"] == name), None)
            return holder and counted(len(holder["places"]), "place")
        return None

    def where_words(self, t):
        scene = self.land.title(t["scene"])
        if t["picture"] == t["scene"]:
            return f"It stands in {scene}."
        return f"It stands in {scene}; look closer at it there."

    def word(self, key, **values):
        """What the game's hints say, in the game's own words (`wrenholt-cli --rules-json`)."""
        words = self.rules.get("words", {})
        if key not in words:
            raise SystemExit(f"make_walkthrough: the rules say no word {key}")
        return words[key].format(**values)

    def name(self, kind, number, many=False):
        """What the game calls set K or item n (`wrenholt-cli --rules-json`)."""
        names = self.rules.get("names", {}).get(kind + "s", [])
        found = next((n for n in names if n[kind] == number), None)
        if not found:
            raise SystemExit(f"make_walkthrough: the rules name no {kind} {number}")
        return found["many" if many else "one"]

    def clue_title(self, flag):
        for c in self.rules.get("clueScenes", []):
            if c["flag"] == flag:
                return self.land.title(c["frame"])
        return None

    def socket_by_flag(self, flag):
        return next((s for s in self.rules.get("sockets", []) if s["flag"] == flag), None)

    def clue_hint(self, clue, home):
        title = self.clue_title(clue) if clue else None
        if title:
            return f"What it wants is drawn in {title}. Have you looked there?"
        return f"What it wants is drawn somewhere not far from {home}: look closely at the views around it."

    def hints(self, t):
        home = self.land.title(t["scene"])
        kind, name = t["kind"], t["name"]
        r = self.rules
        if kind == "dial lock":
            lock = next((l for l in r.get("locks", []) if l["instance"] == name), None)
            need(lock, name)
            gate = lock.get("gate") or ""
            socket = self.socket_by_flag(gate)
            if socket:
                first = (f"It stays shut, whatever its dials show, until the socket in "
                         f"{self.land.title(self.land.frame_of[socket['scene']])} holds what it is made for.")
            else:
                first = self.clue_hint(gate if gate.startswith("hint") else None, home)
                if gate:
                    first += " It opens only once you have seen it."
            means = f"Each of its {lock['dials']} dials steps through {lock['frames']} symbols, one a tap."
            step = r.get("clueSteps", {}).get(name)
            if step:
                means += " " + self.word(f"what.lock.{step}")
            return [first, means, self.word("how.lock", symbols=", ".join(map(str, lock["solution"])))]
        if kind == "tile grid":
            grid = r.get("grid")
            need(grid and grid.get("instance") == name, name)
            n = len(grid["solution"])
            side = int(round(n ** 0.5))
            rows = [grid["solution"][i:i + side] for i in range(0, n, side)]
            same = all(len(set(row)) == 1 for row in rows)
            return [f"Its {n} tiles trade places two at a time: tap one, then the other. The drawing near it shows "
                    "how they must lie.",
                    "Every row ends up of one kind." if same else "Sort the tiles as the drawing shows.",
                    self.word("how.grid", rows="; ".join(" ".join(map(str, row)) for row in rows))
                    + " (1 is the kind the first tile shows when you arrive)."]
        if kind == "tile board":
            board = next((b for b in r.get("tileBoards", []) if b["instance"] == name), None)
            need(board, name)
            empty = board["emptyFace"]
            means = piece_moves(board)
            step = r.get("clueSteps", {}).get(name)
            if step:
                means += " " + self.word(f"what.board.{step}")
            return [self.clue_hint(board.get("clue"), home), means,
                    f"Finished, its {board['tiles']} cells from the first to the last show "
                    + " ".join(map(str, board["solved"])) + f" ({empty} is an empty cell; it starts as "
                    + " ".join(map(str, board["initial"])) + ")."]
        if kind == "dot board":
            board = r.get("dotBoard")
            need(board and board.get("instance") == name, name)
            lines = [board["segments"][s - 1] for s in board["figure"]]
            return [self.clue_hint(board.get("clue"), home),
                    f"The figure is {counted(len(lines), 'line')} between {board['dots']} dots, drawn along the "
                    "grooves: tap a dot, then each next one, or slide a finger across them. A dot no groove "
                    "joins to the last one wipes the drawing.",
                    "Join the dots " + ", ".join(f"{a}–{b}" for a, b in lines)
                    + " (numbered row by row from the top left)."]
        if kind == "button board":
            board = r.get("buttonBoard")
            need(board and board.get("instance") == name, name)
            means = f"Its {len(board['order'])} buttons must be pressed in one order; a wrong one starts it over."
            step = r.get("clueSteps", {}).get(name)
            if step:
                means += " " + self.word(f"what.board.{step}")
            return [self.clue_hint(board.get("clue"), home), means,
                    self.word("how.buttons", order=", ".join(map(str, board["order"])))]
        if kind == "holder":
            holder = next((h for h in r.get("holders", []) if h["holder"] == name), None)
            need(holder, name)
            pieces = next((s["pieces"] for s in r.get("sets", []) if s["set"] == holder["set"]), [])
            spots = [self.place_words(self.where(p)) for p in pieces]
            near = [s for s in spots if s.startswith("lying")][:2]
            second = ("Some lie in plain sight: " + "; ".join(near) + "." if near
                      else "None of them lies in plain sight: open what you can.")
            things = self.name("set", holder["set"], many=len(holder["places"]) != 1)
            return [f"It takes {len(holder['places'])} {things}; drag each from the bar onto it.",
                    second,
                    "All of them: " + "; ".join(spots) + "."]
        if kind == "socket":
            socket = next((s for s in r.get("sockets", []) if s["socket"] == name), None)
            need(socket, name)
            spot = self.where(f"tobj{socket['item']}")
            item = self.name("item", socket["item"])
            return ["Something you carry fits here, and only here.",
                    f"What fits is the {item}, {self.place_words(spot)}.",
                    f"Once you have the {item} ({self.place_words(spot)}), "
                    f"drag it from the bar onto the socket in {home}."]
        return []


def link_path(cli, land_dir):
    """Where the "?" button sends the player: the path of the link the game opens."""
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run([cli, "--content", land_dir, "--adverts", "off", "-"], capture_output=True, text=True,
                         check=True, env=env,
                         input="wait 3000\ntap start_btn\ntap play_btn\ntap walkthrough_btn\n")
    opened = re.search(r"^browser open (\S+)", run.stdout, re.M)
    if not opened:
        raise SystemExit("make_walkthrough: the walkthrough button opens no page")
    path = urllib.parse.urlsplit(opened.group(1)).path.strip("/")
    if not path or ".." in path.split("/"):
        raise SystemExit(f"make_walkthrough: the walkthrough link {opened.group(1)} has no usable path")
    return path


def crop_box(bounds, margin=6):
    """A box round a thing's bounds on the stage, inside the play area: its picture shows the thing
    alone, never the view's title strip or the captions of the ways on, which name rooms."""
    x, y, w, h = bounds
    x0, y0 = max(x - margin, 0), max(y - margin, PLAY_TOP)
    x1, y1 = min(x + w + margin, 1280), min(y + h + margin, PLAY_BOTTOM)
    return [round(v) for v in (x0, y0, x1 - x0, y1 - y0)]


def screenshots(cli, land_dir, targets, label_of, folder):
    """A picture of each thing as the player first sees it, reached by continuing a saved game at
    its picture's frame, cut down to the thing itself."""
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    with tempfile.TemporaryDirectory() as tmp:
        # A continued game must hold the whole bookkeeping: each picture's save is a new game's,
        # standing at the picture's frame.
        new_game = os.path.join(tmp, "new_game.json")
        subprocess.run([cli, "--content", land_dir, "--adverts", "off", "-"], env=env, check=True, capture_output=True,
                       text=True, input=f"wait 100\ntap start_btn\ntap play_btn\nwait 100\nexport {new_game}\n")
        with open(new_game) as f:
            whole = json.load(f)
        script = []
        for t in targets:
            store = os.path.join(tmp, f"{t['name']}.json")
            with open(store, "w") as out:
                json.dump({**whole, "savedValue": label_of[t["picture"]]}, out)
            script += [f"import {store}", "restart", "wait 3000", "tap dead", "wait 200", f"element {t['name']}",
                       f"screenshot {os.path.join(tmp, t['name'] + '.png')}"]
        run = subprocess.run([cli, "--content", land_dir, "--adverts", "off", "-"], input="\n".join(script) + "\n",
                             text=True, check=True, capture_output=True, env=env)
        bounds = {m.group(1): json.loads(m.group(2))["bounds"]
                  for m in re.finditer(r"^element (\S+) (\{.*\})$", run.stdout, re.M)}
        for t in targets:
            if t["name"] not in bounds:
                raise SystemExit(f"make_walkthrough: {t['name']} is not to be seen in {label_of[t['picture']]}")
            x, y, w, h = crop_box(bounds[t["name"]])
            subprocess.run(["convert", os.path.join(tmp, t["name"] + ".png"), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                            "-resize", "320x320<", "-quality", "82", os.path.join(folder, picture_file(t))], check=True)


def picture_file(t):
    return f"{t['name']}.jpg"


PAGE = """<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Wrenholt: the walkthrough</title>
<style>
  body {{ margin: 0; background: {bg}; color: #f3ecd8; font: 17px/1.5 "DejaVu Sans", Verdana, sans-serif; }}
  main {{ max-width: 1100px; margin: 0 auto; padding: 1.5em; }}
  h1 {{ color: #e8b84a; }}
  section {{ display: flex; flex-wrap: wrap; gap: 1.2em; padding: 1.2em 0; border-top: 1px solid #46506e; }}
  section img {{ max-width: min(100%, 420px); height: auto; align-self: flex-start; border-radius: 8px;
                 border: 1px solid #46506e; }}
  section div {{ flex: 1 1 320px; }}
  h2 {{ margin: 0 0 .3em; font-size: 1.2em; }}
  details {{ margin: .4em 0; background: #1d2233; border-radius: 6px; padding: 0 .8em; }}
  details p {{ margin: 0 0 .8em; }}
  summary {{ cursor: pointer; color: #e8b84a; font-weight: 600; min-height: 44px; box-sizing: border-box;
             padding: 9px 0; }}
</style>
</head>
<body>
<main>
<h1>Wrenholt: the walkthrough</h1>
<p>Every lock, board, holder and socket, in the order you come upon them walking out from the
first room. Each hint stays hidden until you open it, the plainest last, and where a thing stands is
told only in its first hint, so a glance spoils nothing.</p>
{sections}
</main>
</body>
</html>
"""

HINT_NAMES = ["a nudge", "a stronger nudge", "the answer"]


def page(walk, targets):
    sections = []
    for i, t in enumerate(targets, 1):
        hints = walk.hints(t)
        hints[0] = walk.where_words(t) + " " + hints[0]
        details = "\n".join(
            f'<details class="hint"><summary>Hint {n}: {HINT_NAMES[n - 1]}</summary>'
            f"<p>{html.escape(h)}</p></details>"
            for n, h in enumerate(hints, 1))
        sections.append(
            f'<section id="{html.escape(t["name"])}" data-kind="{t["kind"]}">\n'
            f'<img src="{picture_file(t)}" alt="{html.escape(t["title"])}" loading="lazy">\n'
            f'<div><h2>{i}. {html.escape(t["title"])}</h2>\n'
            f"{details}</div>\n</section>")
    return PAGE.format(bg=walk.land.background, sections="\n".join(sections))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cli", required=True, help="the headless driver, wrenholt-cli")
    ap.add_argument("--land", required=True)
    ap.add_argument("--site", required=True, help="the site folder; the page goes at the link's path in it")
    args = ap.parse_args()
    land = Land(args.land)
    walk = Walkthrough(land, rules_from(args.cli, args.land))
    targets = walk.targets()
    if not targets:
        raise SystemExit(f"make_walkthrough: {args.land} holds nothing to work")
    out = os.path.join(args.site, link_path(args.cli, args.land))
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    screenshots(args.cli, args.land, targets, land.label_of, out)
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page(walk, targets))


if __name__ == "__main__":
    main()
