#!/usr/bin/env python3
"""Plans a walk through every main scene by their hotspots, in the headless driver: writes a save
file that continues in the first scene with the three nooks' ways uncovered, and prints the stage
points to click, one "X Y" a line, from the start page's continue button on. Each click is checked
to arrive where it should, so the desktop game, replaying them on that save, walks the same way.
Usage: walk_scenes.py WRENHOLT_CLI SAVE_FILE"""
import json
import os
import subprocess
import sys
import tempfile

MAIN_SCENES = {f"s{n}" for n in range(1, 26)}
# The Boathouse's holder and the two sockets that uncover the ways into the nooks (scenes 7, 12 and
# 18) are filled, their reveals played.
SAVE = {"hkk4": True, "arrD1": 2, "arrD2": 2, "arrD3": 2, "ckk1": True, "ckk2": True,
        "csk4": True, "csk21": True, "csk28": True, "savedValue": "s1", "pFrame": "s1", "timecount": 60}
SETTLE_MS = 1000  # a scene's entry has played out
NEW_GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "scenarios", "new_game.json")


def save():
    """The saved game the walk is planned on: SAVE laid over a whole new game, as every save of
    the game holds all its keys."""
    with open(NEW_GAME) as f:
        keys = json.load(f)
    keys.update(SAVE)
    return keys


class Driver:
    def __init__(self, cli, store):
        self.p = subprocess.Popen([cli, "--store", store], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True, bufsize=1)

    def ask(self, command, prefix=None):
        """Sends a command and returns its answer's line that starts with prefix, past it."""
        self.p.stdin.write(command + "\necho @done\n")
        self.p.stdin.flush()
        answer = None
        for line in self.p.stdout:
            if line.startswith("FAIL") or line.startswith("error"):
                sys.exit(f"walk_scenes: {command}: {line.strip()}")
            if line.strip() == "@done":
                if prefix is not None and answer is None:
                    sys.exit(f"walk_scenes: {command} did not answer")
                return answer
            if prefix is not None and answer is None and line.startswith(prefix):
                answer = line[len(prefix):].strip()
        sys.exit(f"walk_scenes: the driver ended at {command}")

    def scene(self):
        self.ask("wait %d" % SETTLE_MS)
        return self.ask("scene", "scene ").split()[1]

    def tap(self, name):
        """Taps the element at the centre of its bounds, as a click would; that point."""
        x, y, w, h = json.loads(self.ask(f"element {name}", f"element {name} "))["bounds"]
        point = (round(x + w / 2), round(y + h / 2))
        self.ask("tap %d %d" % point)
        return point

    def ways(self):
        """The main scenes the shown one leads to by a visible hotspot."""
        found = []

        def walk(e):
            if not e.get("visible"):
                return
            if e.get("name") in MAIN_SCENES and e.get("handCursor"):
                found.append(e["name"])
            for c in e.get("children", []):
                walk(c)

        walk(json.loads(self.ask("tree", "tree ")))
        return found

    def close(self):
        self.p.stdin.close()
        self.p.wait()


def main():
    cli, store = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        plan_store = os.path.join(work, "plan.db")
        with open(os.path.join(work, "save.json"), "w") as f:
            json.dump(save(), f)
        setup = Driver(cli, store)
        setup.ask(f"import {os.path.join(work, 'save.json')}")
        setup.close()
        with open(store, "rb") as f, open(plan_store, "wb") as g:
            g.write(f.read())
        d = Driver(cli, plan_store)
        d.ask("wait 3000")  # past the splash, on the start page
        clicks = [d.tap("dead")]
        here = d.scene()
        if here != "s1":
            sys.exit(f"walk_scenes: continuing led to {here}, not s1")
        seen = {here}

        def go(to, expected):
            clicks.append(d.tap(to))
            arrived = d.scene()
            if arrived != expected:
                sys.exit(f"walk_scenes: the way to {to} led to {arrived}")

        def visit(at):
            for to in d.ways():
                if to in seen:
                    continue
                seen.add(to)
                go(to, to)
                visit(to)
                go(at, at)

        visit(here)
        d.close()
    if seen != MAIN_SCENES:
        sys.exit(f"walk_scenes: no way to {sorted(MAIN_SCENES - seen)}")
    for x, y in clicks:
        print(x, y)


if __name__ == "__main__":
    main()
