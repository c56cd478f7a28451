#!/usr/bin/env python3
"""A random walk through the land with 100 kills at random moments, driven line by line through
the headless driver on one save file. After every kill the save must open (no line about a
broken file), hold exactly what was written at the last whole second of play before the kill,
and that write must lie less than one second of play before it."""
import json
import os
import random
import re
import subprocess
import sys
import tempfile

KILLS = 100
EXIT = re.compile(r"^(s\d+|bck_btn)$")


class Driver:
    def __init__(self, cli, store):
        self.proc = subprocess.Popen([cli, "--store", store], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def ask(self, command):
        self.proc.stdin.write(command + "\necho --done--\n")
        self.proc.stdin.flush()
        lines = []
        while (line := self.proc.stdout.readline()) != "--done--\n":
            if not line:
                sys.exit(f"FAILED: the driver ended at: {command}")
            lines.append(line.rstrip("\n"))
        return lines

    def answer(self, command, prefix):
        found = [line for line in self.ask(command) if line.startswith(prefix)]
        if not found:
            sys.exit(f"FAILED: no answer to {command}")
        return json.loads(found[0][len(prefix):])

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait()


def visible_exits(tree):
    if not tree.get("visible"):
        return []
    found = [tree["name"]] if EXIT.match(tree.get("name", "")) else []
    for child in tree.get("children", []):
        found += visible_exits(child)
    return found


def main(cli, seed):
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as work:
        game = Driver(cli, os.path.join(work, "save.db"))
        now = flushed_at = 0
        flushed = game.answer("store", "store ")
        for kill in range(1, KILLS + 1):
            game.ask("wait 100")
            now += 100
            if game.answer("element dead frame", "element dead frame = ") == 2:
                game.ask("tap dead")
            else:
                game.ask("tap start_btn")
                game.ask("tap play_btn")
            for _ in range(rng.randint(1, 8)):
                if rng.random() < 0.5:
                    ms = rng.randint(0, 1500)
                    game.ask(f"wait {ms}")
                    if (now + ms) // 1000 != now // 1000:
                        flushed, flushed_at = game.answer("store", "store "), now + ms
                    now += ms
                else:
                    exits = visible_exits(game.answer("tree", "tree "))
                    if exits:
                        game.ask("tap " + rng.choice(exits))
            if now - flushed_at >= 1000:
                sys.exit(f"FAILED: kill {kill}: the last write lies {now - flushed_at} ms back")
            said = game.ask("kill")
            if any(line.startswith("log save file") for line in said):
                sys.exit(f"FAILED: kill {kill}: the save did not open: {said}")
            kept = game.answer("store", "store ")
            if kept != flushed:
                lost = sorted(k for k in set(kept) | set(flushed) if kept.get(k) != flushed.get(k))
                sys.exit(f"FAILED: kill {kill}: the save differs from its last write in {lost[:10]}")
            flushed, now, flushed_at = kept, 0, 0
        status = game.close()
        if status != 0:
            sys.exit(f"FAILED: the driver exited {status}")
    print(f"{KILLS} kills: the save opened every time and held its last write")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 20261222)
