#!/usr/bin/env python3
"""`wrenholt-cli --check-content` on copies of the game's land broken as a maintainer once broke it:
a new hotspot stacked on another's, and a caption moved off the stage. Each fails the check (exit
status 2) with a line that names the view and both hotspots, or the words.
    python3 tests/tools/check_content_test.py WRENHOLT_CLI LAND"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI, LAND = sys.argv.pop(1), sys.argv.pop(1)
SCENE = 5  # the root frame of s1, the Gate Court


def broken(out, change):
    shutil.copytree(LAND, out, dirs_exist_ok=True)
    path = os.path.join(out, "root.json")
    with open(path) as f:
        doc = json.load(f)
    change(doc["symbols"]["Root"])
    with open(path, "w") as f:
        json.dump(doc, f)


def in_scene(item):
    frames = item.get("frames", [1, 86])
    frames = frames if isinstance(frames, list) else [frames, frames]
    return frames[0] <= SCENE <= frames[1]


def stack_a_hotspot(root):
    lookout = next(p for p in root["children"] if p.get("name") == "s29" and in_scene(p))
    root["children"].append(dict(lookout, name="s40"))


def push_a_caption_off(root):
    for layer in root["art"]:
        for shape in layer.get("shapes", []):
            if shape.get("text") == "a weathered plaque" and in_scene(layer):
                shape["at"][0] = 1270


def check(land):
    return subprocess.run([CLI, "--check-content", "--content", land], capture_output=True, text=True)


class CheckContent(unittest.TestCase):
    def test_each_break_fails_with_a_line_naming_it(self):
        for change, line in [
                (stack_a_hotspot, "overlap: in s1, the hit areas of s40 and s29 overlap, so a finger meant for one "
                                  "may take the other"),
                (push_a_caption_off, 'text: in s1, "a weathered plaque" runs off the stage')]:
            with self.subTest(change.__name__), tempfile.TemporaryDirectory() as tmp:
                broken(tmp, change)
                run = check(tmp)
                self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
                self.assertIn(line, run.stdout.splitlines())


if __name__ == "__main__":
    unittest.main()
