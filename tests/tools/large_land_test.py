#!/usr/bin/env python3
"""The native game on a land of 32 times the views (tools/grow_land.py): it loads and plays; a
document past the loader's bound stops it with one line that says so (exit status 2).
    python3 tests/tools/large_land_test.py WRENHOLT_CLI LAND"""
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
CLI, LAND = sys.argv.pop(1), sys.argv.pop(1)
DOCUMENT_BOUND = 32 * 1024 * 1024


def grown(out, times):
    subprocess.run([sys.executable, os.path.join(TOOLS, "grow_land.py"), "--land", LAND, "--times", str(times),
                    "--out", out], check=True)


def play(land, script):
    return subprocess.run([CLI, "--content", land], input=script, capture_output=True, text=True)


class LargeLand(unittest.TestCase):
    def test_thirty_two_times_the_views_load_and_play(self):
        with tempfile.TemporaryDirectory() as tmp:
            grown(tmp, 32)
            with open(os.path.join(tmp, "root.json")) as f:
                self.assertIn('"s80~31"', f.read())
            run = play(tmp, "wait 100\nscene\ntap start_btn\nwait 500\nscene\n")
            self.assertEqual(run.returncode, 0, run.stderr)
            scenes = [line for line in run.stdout.splitlines() if line.startswith("scene")]
            self.assertEqual(scenes, ["scene 2 startPage", "scene 3 aboutpage"])

    def test_a_document_past_the_bound_says_so_in_one_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            grown(tmp, 1)
            path = os.path.join(tmp, "props.json")
            with open(path, "rb") as f:
                text = f.read()
            with open(path, "wb") as f:
                f.write(b" " * (DOCUMENT_BOUND + 1 - len(text)) + text)
            run = play(tmp, "scene\n")
            self.assertEqual(run.returncode, 2)
            self.assertEqual(run.stderr.strip().splitlines(),
                             [f"{path}: {DOCUMENT_BOUND + 1} bytes, more than the {DOCUMENT_BOUND} a document may have"])


if __name__ == "__main__":
    unittest.main()
