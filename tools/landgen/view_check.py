"""Holds the land as built to its view records: each thing stays inside the rectangle its record
declares, no two hotspots leading to different views overlap in one view (a finger on the overlap
could not tell them apart), and no two clues are drawn over each other. One line per problem."""
from . import clues, taps, views
from .containers import symbol_of
from .extents import Extents, of_shapes

SLACK = 0.5  # boxes are declared in whole stage pixels


def _outside(got, box):
    x, y, w, h = box
    return got[0] < x - SLACK or got[1] < y - SLACK or got[2] > x + w + SLACK or got[3] > y + h + SLACK


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _fmt(b):
    return "[" + ", ".join(f"{v:g}" for v in (round(b[0], 1), round(b[1], 1), round(b[2] - b[0], 1),
                                               round(b[3] - b[1], 1))) + "]"


def _declared(rules):
    """(view label, frame the thing is placed on, instance name, symbol or None, box, what it is)."""
    frames = rules.frames
    for label, view in views.VIEWS.items():
        if view["kind"] == "main":
            f = frames.frame_of(label)
            for w in view["ways"]:
                yield label, f, w["to"], w["button"], w["box"], f"the way to {w['to']}"
            far = taps.far_locks(rules)
            for p in view["props"]:
                inst = p["instance"]
                yield label, f, inst, taps.far_symbol(inst) if inst in far else symbol_of(inst), p["box"], inst
            for name, s in zip(rules.loose.get(f, []), view["loose"]):
                yield label, f, name, None, s["box"], name
        elif view.get("look"):
            scene = frames.scene_of(label)
            yield scene, frames.frame_of(scene), label, "LookHotspot", view["look"]["box"], f"the hotspot to {label}"


def check(symbols, children, rules):
    ext, problems = Extents(symbols), []
    on = {}
    for p in children:
        span = p.get("frames")
        if span and span[0] == span[1] and p.get("name"):
            on.setdefault((span[0], p["name"]), []).append(p)
    for label, f, name, symbol, box, what in _declared(rules):
        placed = [p for p in on.get((f, name), []) if symbol is None or p["symbol"] == symbol]
        if len(placed) != 1:
            problems.append(f"in {label}, {what} is placed {len(placed)} times, not once")
        elif _outside(ext.of_placement(placed[0]), box):
            problems.append(f"in {label}, {what} takes {_fmt(ext.of_placement(placed[0]))}, outside the box "
                            f"its record declares, [{', '.join(map(str, box))}]")
    labels = set(rules.frames.by_label)
    by_frame = {}
    for (f, name), placed in on.items():
        if name in labels:
            by_frame.setdefault(f, []).extend((name, ext.of_placement(p)) for p in placed)
    for f, hotspots in sorted(by_frame.items()):
        for i, (a, box_a) in enumerate(hotspots):
            for b, box_b in hotspots[i + 1:]:
                if a != b and _overlap(box_a, box_b):
                    problems.append(f"in {rules.frames.label_of(f)}, the hotspots to {a} {_fmt(box_a)} and to {b} "
                                    f"{_fmt(box_b)} overlap")
    return problems + _clue_problems(rules)


def _clue_problems(rules):
    problems, seen = [], {}
    for frame, what, shapes, _shows, _asks in clues.drawn(rules):
        box, label = of_shapes(shapes), rules.frames.label_of(frame)
        for other, other_box in seen.get(frame, []):
            if _overlap(box, other_box):
                problems.append(f"in {label}, the clue for {what} {_fmt(box)} overlaps the clue for {other} "
                                f"{_fmt(other_box)}")
        seen.setdefault(frame, []).append((what, box))
    return problems
