"""What the locks, boards, holders, sockets and kits of the main scenes stand on: the generator
places each at its prop place, and the scene's art draws under it a pier of the scene's material
down to the floor, its cap under the thing, the thing's shadow on the wall behind it and the
pier's contact shadow on the floor. Nothing hangs in the air."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from landgen import boards, views  # noqa: E402
from landgen.containers import (GRID_SIZE, HOLDER_RIM, LOCK_SCALE_FAR, drawn_ring_radius, lock_size,  # noqa: E402
                                place_ring_radius)
from landgen.shapes import Symbols  # noqa: E402
from parts import FLOOR, contact, tones  # noqa: E402
from svg import circle, rect  # noqa: E402

PROP_SCALE = 0.75  # holders, sockets and kits as the generator places them
# Where a scene's floor meets its back wall or horizon, when not the rooms' own line.
FLOORS = {2: 380, 3: 420, 13: 400, 15: 365}
# The material a scene builds its piers of.
MATERIAL = {1: "brick", 4: "wood", 5: "wood", 6: "wood", 10: "wood", 12: "brick", 14: "wood", 17: "iron",
            20: "wood", 21: "wood", 24: "wood"}
# Scenes whose art already sets its things into something: the cove's rocks, the hull.
FRAMED = {7: "all", 4: {"pkhull"}}


def boxes(rules):
    """Each main scene's things: {scene: [(instance, cx, top, bottom, w, round)]} in stage px."""
    boards.add(Symbols(), rules)  # fills boards.BOXES
    out = {}
    closeups = {v["shows"] for _, v in views.closeups()}
    for label in views.main_scenes():
        n = int(label[1:])
        for p in views.VIEWS[label]["props"]:
            inst, x, y = p["instance"], p["x"], p["y"]
            if inst.startswith("drw") and inst not in closeups:  # worked in place, drawn into the scene's art
                continue
            if inst.startswith("drw"):
                w, h = (v * LOCK_SCALE_FAR for v in lock_size(rules.locks[inst]))
                box = (x, y - h / 2, y + h / 2, w, False)
            elif inst == rules.grid["instance"]:
                s = GRID_SIZE * LOCK_SCALE_FAR
                box = (x, y - s / 2, y + s / 2, s, False)
            elif inst.startswith("puz"):
                x0, y0, x1, y1 = boards.BOXES[inst]
                k = LOCK_SCALE_FAR
                box = (x + (x0 + x1) / 2 * k, y + y0 * k, y + y1 * k, (x1 - x0) * k, False)
            elif inst.startswith("hole"):
                box = (x, y - 40 * PROP_SCALE, y + 40 * PROP_SCALE, 112 * PROP_SCALE, True)
            elif inst.startswith("kit"):
                box = (x, y - 40 * PROP_SCALE, y + 40 * PROP_SCALE, 100 * PROP_SCALE, False)
            else:
                places = len(rules.holders[inst]["places"])
                r = place_ring_radius(places) * (1 + HOLDER_RIM / drawn_ring_radius(places)) * PROP_SCALE
                box = (x, y - r, y + r, 2 * r, True)
            out.setdefault(n, []).append((inst,) + box)
    return out


def stand(n, cx, top, bottom, w, rounded):
    """A thing's wall shadow, and the pier that carries it down to the floor."""
    sh, base, light = tones(MATERIAL.get(n, "stone"))
    floor = FLOORS.get(n, FLOOR)
    h = bottom - top
    out = [circle(cx + 6, top + h / 2 + 8, w / 2, fill="shadow", alpha=0.3) if rounded else
           rect(cx - w / 2 + 6, top + 8, w, h, fill="shadow", r=10, alpha=0.3)]
    if floor - bottom < 14:
        return out + [contact(cx, bottom, w * 0.9, 18)]
    pw = min(max(w * 0.28, 30), 64)
    cap = min(w * 0.7, pw * 2.4)
    foot = bottom - (h * 0.35 if rounded else 0)  # a round thing sits down in a cradle
    return [contact(cx, floor, pw * 1.9, 20, 0.42),
            rect(cx - pw / 2, foot, pw, floor - foot, fill=base),
            rect(cx + pw / 6, foot, pw / 3, floor - foot, fill=sh, alpha=0.6),
            rect(cx - pw / 2, foot, 4, floor - foot, fill=light, alpha=0.5),
            rect(cx - pw / 2, foot, pw, floor - foot, stroke=sh, width=2),
            rect(cx - pw * 0.7, floor - 10, pw * 1.4, 10, fill=base, stroke=sh, width=2)] + out + \
        [rect(cx - cap / 2, bottom - 3, cap, 10, fill=light, stroke=sh, width=2, r=3)]


def stands(rules):
    """{scene number: the shapes its art draws under its things}."""
    out = {}
    for n, things in boxes(rules).items():
        framed = FRAMED.get(n, set())
        out[n] = [s for inst, *box in things if framed != "all" and inst not in framed for s in stand(n, *box)]
    return out
