#!/usr/bin/env python3
"""No root frame number or run of frames is written outside the frame map
(src/shell/root_frames.hpp): the sources name frames by label and read numbers and runs from the
map. Each pattern is a way a frame number used to be written here.

    python3 tests/tools/frame_literals_test.py [REPO]
"""
import os
import re
import sys
import unittest

REPO = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
FRAME_MAP = os.path.join("src", "shell", "root_frames.hpp")
ROOTS = ("src", "app", "tools")

PATTERNS = [
    # C++: a table row keyed by a frame number, {17, {"drw8.op23", ...}}
    ("a row keyed by a frame number", re.compile(r'\{\s*\d+\s*,\s*\{\s*"'), (".cpp", ".hpp")),
    # C++: a constant root frame, kGridFrame = 51 (a symbol's own frames stay below 11)
    ("a frame constant given a number", re.compile(r'\bk\w*(?:Frame|Page|Scene)(?:AfterStart)?\s*=\s*(?:1[1-9]|[2-9]\d)\b'), (".cpp", ".hpp")),
    # C++: where a lock is worked, written as a number at the end of its row
    ("a lock's frame as a number", re.compile(r'Gate::\w+,\s*\d+,\s*\d+'), (".cpp", ".hpp")),
    # C++: a scene's frame reckoned from its label's number
    ("a frame reckoned from a label", re.compile(r'kFirstSceneFrame\s*-\s*1\s*\+'), (".cpp", ".hpp")),
    # Python: a label reckoned from a frame, f"s{frame - 4}", or a frame from a scene number
    ("a label reckoned from a frame", re.compile(r'\b(?:frame|f|n|scene\w*)\s*[-+]\s*4\b'), (".py",)),
    # Python: a run of frames as numbers, range(30, 85)
    ("a run of frames as numbers", re.compile(r'range\(\s*[\w.]+\s*,\s*(?:29|30|84|85|86|87)\s*\)'), (".py",)),
    # Python: a span of root frames written as numbers, HUD_FRAMES = [5, 86]
    ("a span of frames as numbers", re.compile(r'\[\s*\d+\s*,\s*(?:29|30|84|85|86)\s*\]'), (".py",)),
    # Python: a placement on a root frame written as a number, frames=[86, 86]
    ("a placement on a numbered frame", re.compile(r'frames=\[(\d{2}),\s*\1\]'), (".py",)),
    # Python: a table keyed by the numbers of the views that hang from scenes, {31: ("hall", ...)}
    ("a table keyed by frame numbers", re.compile(r'(?:^|[{,]\s*)(?:[3-7]\d|8[0-6]):\s*[("\[]'), (".py",)),
    # Python: a frame number compared with a bound of a run
    ("a frame compared with a number", re.compile(r'\b(?:frame|f)\s*[<>]=?\s*(?:[5-9]|\d{2})\b'), (".py",)),
]


def sources(repo):
    for root in ROOTS:
        for folder, _dirs, files in os.walk(os.path.join(repo, root)):
            for name in files:
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, repo)
                if rel != FRAME_MAP and name.endswith((".cpp", ".hpp", ".py")):
                    yield rel, path


def offences(repo):
    found = []
    for rel, path in sources(repo):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                for what, pattern, kinds in PATTERNS:
                    if rel.endswith(kinds) and pattern.search(line):
                        found.append(f"{rel}:{number}: {what}: {line.strip()}")
    return found


class FrameLiterals(unittest.TestCase):
    def test_no_frame_number_outside_the_frame_map(self):
        self.assertEqual(offences(REPO), [])

    def test_each_pattern_catches_the_way_it_was_written(self):
        cases = {
            "a row keyed by a frame number": '    {17, {"drw8.op23", "atone.Gobj113"}},',
            "a frame constant given a number": "inline constexpr int kGridFrame = 51;",
            "a lock's frame as a number": "    {8, 4, 2, {4, 2, 3}, DialLock::Gate::None, 0, 17, true},",
            "a frame reckoned from a label": "    return shell::kFirstSceneFrame - 1 + n;",
            "a label reckoned from a frame": '    return f"s{frame - 4}"',
            "a run of frames as numbers": "    for frame in range(world.FIRST_CLOSEUP, 85):",
            "a span of frames as numbers": "HUD_FRAMES = [5, 86]",
            "a placement on a numbered frame": '        place("ScoreText", "score_txt", 440, 270, frames=[86, 86]),',
            "a table keyed by frame numbers": 'CLOSEUPS = {31: ("hall", "board", (520, 500), None),',
            "a frame compared with a number": '        if frame >= 5 and p["symbol"] in HUD:',
        }
        self.assertEqual(sorted(cases), sorted(what for what, *_ in PATTERNS))
        for what, pattern, _kinds in PATTERNS:
            with self.subTest(what):
                self.assertTrue(pattern.search(cases[what]), cases[what])


if __name__ == "__main__":
    unittest.main()
