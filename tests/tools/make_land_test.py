#!/usr/bin/env python3
"""The land generator's hook for the artists: a view with art/views/LABEL.svg gets that picture as
its first art layer in place of its placeholder backdrop; a view without keeps its placeholder.
A thing lying in a scene carries its own contact shadow, which the bar and the journal leave out.
    python3 tests/tools/make_land_test.py WRENHOLT_CLI"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import make_land  # noqa: E402
from landgen import rules  # noqa: E402
from landgen.extents import of_shapes  # noqa: E402

TABLE = rules.load(sys.argv.pop(1) if len(sys.argv) > 1 else None)
PICTURED = {label: TABLE.frames.frame_of(label) for label in ("s1", "s31", "startPage", "gameover")}


def layers_at(root, frame):
    out = []
    for layer in root["art"]:
        first, last = layer.get("frames", [1, root["frames"]])
        if first <= frame <= last:
            out.append(layer)
    return out


def shapes_at(root, frame):
    return [s for layer in layers_at(root, frame) for s in layer.get("shapes", [])]


class ArtistsPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as bare:
            cls.plain = make_land.build(TABLE, bare)["root.json"]["symbols"]["Root"]
        with tempfile.TemporaryDirectory() as land:
            os.makedirs(os.path.join(land, "art", "views"))
            for label in PICTURED:
                open(os.path.join(land, "art", "views", label + ".svg"), "w").close()
            cls.pictured = make_land.build(TABLE, land)["root.json"]["symbols"]["Root"]

    def test_a_pictured_view_draws_its_picture_first(self):
        for label, frame in PICTURED.items():
            first = layers_at(self.pictured, frame)[0]
            box = [0, 0, 1280, 720] if label == "startPage" else [0, 0, 1280, 600]
            self.assertEqual(first, {"frames": [frame, frame], "svg": f"art/views/{label}.svg", "box": box}, label)

    def test_a_pictured_view_leaves_out_its_placeholder_backdrop_only(self):
        for label, frame in PICTURED.items():
            plain, pictured = shapes_at(self.plain, frame), shapes_at(self.pictured, frame)
            gone = [s for s in plain if s not in pictured]
            # the backdrop's first shape is a sky or panel over the whole play area or stage
            self.assertTrue(gone and gone[0].get("rect", [None])[:2] == [0, 0], label)
            self.assertTrue(all(s in plain for s in pictured), label)
            titles = [s["text"] for s in plain if "text" in s]
            self.assertEqual(titles, [s["text"] for s in pictured if "text" in s], label)

    def test_views_without_a_picture_keep_their_placeholders(self):
        for frame in map(TABLE.frames.frame_of, ("s2", "s26", "aboutpage", "fin")):
            self.assertEqual(layers_at(self.plain, frame), layers_at(self.pictured, frame), frame)
        self.assertFalse([l for l in self.plain["art"] if "svg" in l])


def box(s):
    return of_shapes([s])


def art_shapes(symbol):
    return [s for layer in symbol.get("art", []) for s in layer.get("shapes", [])]


def is_shadow(s):
    return s.get("fill") == "shadow"


class ThingsCastShadows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as bare:
            docs = make_land.build(TABLE, bare)
        cls.symbols = {k: v for doc in docs.values() for k, v in doc.get("symbols", {}).items()}

    def things(self):
        names = [f"Piece{k}{small}" for k in TABLE.sets for small in ("", "Small")]
        return names + [f"Item{n}" for n in TABLE.items]

    def test_a_lying_thing_draws_its_shadow_first_under_its_lowest_point_inside_its_hit_area(self):
        for name in self.things():
            shapes = art_shapes(self.symbols[name])
            shadows = [s for s in shapes if is_shadow(s)]
            self.assertTrue(shadows, name)
            self.assertEqual(shapes[:len(shadows)], shadows, f"{name}: drawn under the thing")
            self.assertEqual(shapes[-1].get("fill"), "#00000000", f"{name}: its hit area last")
            tap = box(shapes[-1])
            lowest = max(box(s)[3] for s in shapes[len(shadows):-1] if "alpha" not in s)  # not its glow
            for b in map(box, shadows):
                self.assertLess(b[1], lowest, name)
                self.assertGreater(b[3], lowest, name)
                self.assertTrue(tap[0] <= b[0] and b[2] <= tap[2] and tap[1] <= b[1] and b[3] <= tap[3],
                                f"{name}: the shadow {b} stays inside the hit area {tap}")

    def test_the_bar_the_dragged_copy_and_the_journal_draw_things_without_a_shadow(self):
        carried = ["SlotIcon", "CarriedThing"] + [n for n in self.symbols if n.startswith("BarIcon_")]
        self.assertGreater(len(carried), 2)
        for name in carried:
            self.assertFalse([s for s in art_shapes(self.symbols[name]) if is_shadow(s)], name)


if __name__ == "__main__":
    unittest.main()
