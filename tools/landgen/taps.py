"""What the finger finds on the drawn things of the main scenes: each lock and the grid, standing
small in its scene, is itself the way into its close-up, and the focal things the scenes' art draws
(a clock face, a telescope, a statue ...) lead to the detail views that show them closer, and a
drawn way (a gate, a stair) where its arrow leads. The magnifier badges and the arrows stay where
they are for anyone who looks for them."""
import copy

from . import views
from .containers import GRID_SIZE, LOCK_SCALE_FAR, lock_size, symbol_of
from .shapes import TAP_H, TAP_W, place

# Detail view -> the box (x0, y0, x1, y1, stage px) of what its scene's art draws of it.
# The boxes follow tools/art/scenes.py; each is at least a finger's size on a phone.
DRAWN = {
    "s26": (100, 200, 250, 290),    # s1: the carved lintel over the side door
    "s28": (560, 120, 840, 400),    # s23: the moon gate in the back wall
    "s37": (40, 200, 120, 300),     # s6: the wall of keys
    "s44": (140, 190, 220, 275),    # s11: the rusted gauge on its pipe
    "s46": (1140, 170, 1222, 420),  # s13: the statue under its moss
    "s48": (720, 110, 1000, 390),   # s14: the great clock face
    "s50": (1060, 195, 1140, 280),  # s15: the bird's nest in the big tree
    "s52": (62, 180, 130, 360),     # s16: the bell rope
    "s58": (1066, 200, 1154, 300),  # s20: the sheet on its music stand
    "s62": (820, 150, 1040, 300),   # s22: the telescope's tube
    "s65": (450, 300, 830, 415),    # s24: the work bench
    "s67": (580, 200, 700, 320),    # s25: the door's rings and keyhole
    "s71": (520, 392, 760, 508),    # s18: the vault door below its lock
}

# Ways the art draws as the place they lead through: scene -> (the scene they lead to, box).
WAYS_DRAWN = {
    "s1": ("s2", (500, 134, 730, 236)),  # the great gate's doors, above the lock on them
    "s8": ("s9", (500, 140, 780, 410)),  # the stair up to the landing
}


def box_cover(name, frame, x0, y0, x1, y1):
    """A hotspot with no look of its own over a box of the picture, grown to a finger's size."""
    w, h = max(x1 - x0, TAP_W), max(y1 - y0, TAP_H)
    return place("LookCover", name, (x0 + x1) / 2, (y0 + y1) / 2, frames=[frame, frame],
                 scale=[round(w / 100, 3), round(h / 100, 3)])


def far_locks(rules):
    """The locks and the grid that stand small in their scenes, each by the label of its close-up."""
    return {v["shows"]: label for label, v in views.closeups()
            if v["shows"].startswith("drw") or v["shows"] == rules.grid["instance"]}


def far_symbol(inst):
    return f"{symbol_of(inst)}_far"


def add(symbols, rules):
    """Each far lock and the grid as its scene shows it: the same art, with a hotspot to its
    close-up over its dials, which are too small there to work. The hotspot stands on the closed
    frame only, so what an opened lock holds is the finger's to take where it stands."""
    for inst, closeup in far_locks(rules).items():
        w, h = (GRID_SIZE, GRID_SIZE) if inst == rules.grid["instance"] else lock_size(rules.locks[inst])
        w, h = max(w, TAP_W / LOCK_SCALE_FAR), max(h, TAP_H / LOCK_SCALE_FAR)
        look = copy.deepcopy(symbols.table[symbol_of(inst)])
        look["children"] = look.get("children", []) + [
            place("LookCover", closeup, frames=[1, 1], scale=[round(w / 100, 3), round(h / 100, 3)])]
        assert far_symbol(inst) not in symbols.table, inst
        symbols.table[far_symbol(inst)] = look


def drawn_details(frames):
    """The hotspots over the drawn focal things, each to its detail view from the scene it hangs off,
    and over the drawn ways, each to where its arrow leads."""
    return [box_cover(detail, frames.frame_of(frames.scene_of(detail)), *box) for detail, box in DRAWN.items()] + \
        [box_cover(to, frames.frame_of(scene), *box) for scene, (to, box) in WAYS_DRAWN.items()]
