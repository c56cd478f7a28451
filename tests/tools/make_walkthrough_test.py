#!/usr/bin/env python3
"""The walkthrough page as a player reads it: every section has a title of its own, no room is
named outside the hints, and what a hint says of a board is what the board's rule does.
    python3 tests/tools/make_walkthrough_test.py WRENHOLT_CLI"""
import html
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

import make_walkthrough as mw  # noqa: E402

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ.get("WRENHOLT_CLI", "build/asan/wrenholt-cli")
LAND_DIR = os.path.join(HERE, "..", "..", "content", "land")
SCENE_FRAMES = range(5, 30)


class WalkthroughPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.land = mw.Land(LAND_DIR)
        cls.rules = mw.rules_from(CLI, LAND_DIR)
        cls.walk = mw.Walkthrough(cls.land, cls.rules)
        cls.targets = cls.walk.targets()
        cls.page = mw.page(cls.walk, cls.targets)
        cls.sections = re.findall(r'<section id="([^"]+)".*?</section>', cls.page, re.S)
        cls.hints = {m.group(1): [html.unescape(p) for p in re.findall(r"<p>(.*?)</p></details>", m.group(2))]
                     for m in re.finditer(r'<section id="([^"]+)"(.*?)</section>', cls.page, re.S)}

    def test_each_section_has_a_title_of_its_own(self):
        titles = re.findall(r"<h2>\d+\. (.*?)</h2>", self.page)
        self.assertEqual(len(titles), len(self.targets))
        self.assertEqual(sorted(set(titles)), sorted(titles), "two sections share a title")
        # The Gate Court's two locks, which once shared "The dial lock in The Gate Court".
        self.assertIn("drw1", self.sections)
        self.assertIn("drw2", self.sections)

    def test_no_room_is_named_outside_the_hints(self):
        rooms = {self.land.title(f) for f in SCENE_FRAMES}
        self.assertGreaterEqual(len(rooms), 20)
        outside = html.unescape(re.sub(r"<details.*?</details>", "", self.page, flags=re.S))
        for room in sorted(rooms):
            self.assertNotIn(room, outside, f"{room} is named outside a hint")
        # ... and each is told where its thing stands, in its first hint.
        for name, hints in self.hints.items():
            self.assertRegex(hints[0], r"^It stands in The ", name)

    def test_a_tile_boards_hints_say_what_its_rule_does(self):
        boards = {b["instance"]: b for b in self.rules["tileBoards"]}
        self.assertTrue(boards)
        for name, board in boards.items():
            moves, answer = self.hints[name][1], self.hints[name][2]
            self.assertIn("moves only into", moves, name)
            self.assertNotRegex(moves, r"\bswaps? with\b", name)
            anywhere = all(len(n) == board["tiles"] - 1 for n in board["neighbours"])
            self.assertEqual("any empty cell" in moves, anywhere, f"{name}: {moves}")
            if not anywhere:
                most = max(len(n) for n in board["neighbours"])
                self.assertIn(f"{most} grooves", moves, name)
            self.assertIn(f"({board['emptyFace']} is an empty cell", answer, name)
            self.assertIn(" ".join(map(str, board["solved"])), answer, name)

    def test_a_picture_keeps_to_the_play_area(self):
        self.assertEqual(mw.crop_box([100, 10, 80, 80]), [94, 56, 92, 40])
        self.assertEqual(mw.crop_box([1250, 560, 60, 60]), [1244, 554, 36, 46])


if __name__ == "__main__":
    unittest.main()
