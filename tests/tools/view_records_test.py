#!/usr/bin/env python3
"""The view records the land generator builds from (tools/landgen/views.py) are held to the land it
builds: a record changed the way a maintainer gets it wrong stops the generator with a line naming
the view and the things.
    python3 tests/tools/view_records_test.py WRENHOLT_CLI"""
import copy
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import make_land  # noqa: E402
from landgen import clues, rules, views  # noqa: E402

TABLE = rules.load(sys.argv.pop(1) if len(sys.argv) > 1 else None)


def stack_detail_hotspots(v):
    v["s30"]["look"] = copy.deepcopy(v["s26"]["look"])


def move_a_way(v):
    v["s1"]["ways"][0]["x"] += 100


def shrink_a_box(v):
    x, y, w, h = v["s1"]["props"][1]["box"]
    v["s1"]["props"][1]["box"] = (x, y, w - 40, h)


def drop_a_loose_spot(v):
    v["s5"]["loose"].pop()


def unstand_a_lock(v):
    v["s1"]["props"] = [p for p in v["s1"]["props"] if p["instance"] != "drw1"]


def give_a_spare_view_no_record(v):
    del v["s72"]


def stack_two_clues(v):
    at = next(i for i, place in enumerate(clues.PLACES) if place[0] == "drw6")
    clues.PLACES[at] = ("drw6", 640, 300, "s32")


def make_a_closeup_a_detail(v):
    v["s31"] = views.detail(v["s31"]["look"], ("story", 640, 470, ["A line."]))


CASES = [
    (stack_detail_hotspots, ["in s1, the hotspots to s26 [144, 98, 72, 84] and to s30 [144, 98, 72, 84] overlap"]),
    (move_a_way, ["in s1, the way to s2 takes [704, 48, 72, 84], outside the box its record declares, "
                  "[604, 48, 72, 84]"]),
    (shrink_a_box, ["in s1, drw1 takes", "outside the box its record declares"]),
    (drop_a_loose_spot, ["the rules lay Gobj22, Gobj141 loose in s5, and its record has 1 spots for 2"]),
    (unstand_a_lock, ["the contents table puts drw1 in s1, but the record of s1"]),
    (give_a_spare_view_no_record, ["the frame map has s72 as a spare view, but tools/landgen/views.py has no "
                                   "record for it"]),
    (stack_two_clues, ["in s32, the clue for drw6", "overlaps the clue for drw4"]),
    (make_a_closeup_a_detail, ["the frame map has s31 as a closeup view, but tools/landgen/views.py has a "
                               "detail record for it"]),
]


class ViewRecords(unittest.TestCase):
    def test_the_records_as_they_stand_build(self):
        with tempfile.TemporaryDirectory() as land:
            make_land.build(TABLE, land)

    def test_a_wrong_record_stops_the_generator_naming_it(self):
        kept, kept_clues = views.VIEWS, list(clues.PLACES)
        for fault, says in CASES:
            with self.subTest(fault.__name__):
                changed = copy.deepcopy(kept)
                fault(changed)
                views.VIEWS = changed
                try:
                    with tempfile.TemporaryDirectory() as land, self.assertRaises(SystemExit) as stop:
                        make_land.build(TABLE, land)
                finally:
                    views.VIEWS = kept
                    clues.PLACES[:] = kept_clues
                for words in says:
                    self.assertIn(words, str(stop.exception))


if __name__ == "__main__":
    unittest.main()
