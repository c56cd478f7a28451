"""Hotspot buttons and the containers: dial locks, the grid, holders, sockets, kit switches and the
reveal clips inside them, each with what it holds on its open frame."""
import math
import os

from . import emblems, lock_looks, world
from .items import EDGE, ITEM_ART, SET_COLORS, THING_SIZE, item_shapes, piece_shapes, set_of
from .shapes import TAP_H, circle, ellipse, hit, layer, line, place, poly, rect, rgrad, star, text, vgrad

GLYPH_COLORS = ["#e05a4f", "#e8b84a", "#4aa3d8", "#7dc25a", "#9a5ad6", "#f0f0f0"]
GRID_COLORS = ["#e05a4f", "#4aa3d8", "#e8b84a", "#7dc25a"]
# A grid tile carries its colour's mark too: the glyph of the same number, in ink.
LOCK_SCALE_FAR = 0.55  # a lock or board as it stands in its scene, worked in its close-up
DIAL_W, DIAL_H, DIAL_PITCH_X, DIAL_PITCH_Y = 62, 76, 72, 88  # near: a finger's size at 1.1


def glyph(f, x=0, y=0, k=1.0):
    """The symbol a dial shows on its frame f, centred on x, y, scaled by k."""
    c = GLYPH_COLORS[f - 1]
    if f == 1:  # a crescent, not a disc: the coin and the ring are round
        outer = [(13 * k * math.cos(a), 13 * k * math.sin(a)) for a in (math.pi * (0.3 + 1.4 * i / 5) for i in range(6))]
        inner = [(5 * k + 10 * k * math.cos(a), -2 * k + 10 * k * math.sin(a))
                 for a in (math.pi * (1.62 - 1.24 * i / 3) for i in range(4))]
        return poly([round(v) for px, py in outer + inner for v in (x + px, y + py)], fill=c)
    if f == 2:
        return poly([x, y - 12 * k, x + 12 * k, y + 10 * k, x - 12 * k, y + 10 * k], fill=c)
    if f == 3:
        return rect(x - 10 * k, y - 10 * k, 20 * k, 20 * k, fill=c)
    if f == 4:
        return poly(star(x, y, 13 * k, 6 * k), fill=c)
    # No symbol has an item's outline: a cross, not a diamond (the crystal), and an hourglass, not a
    # burst (the gear).
    if f == 5:
        a, b = 4.5 * k, 13 * k
        return poly([x - a, y - b, x + a, y - b, x + a, y - a, x + b, y - a, x + b, y + a, x + a, y + a,
                     x + a, y + b, x - a, y + b, x - a, y + a, x - b, y + a, x - b, y - a, x - a, y - a], fill=c)
    return poly([x - 11 * k, y - 13 * k, x + 11 * k, y - 13 * k, x + 2 * k, y, x + 11 * k, y + 13 * k,
                 x - 11 * k, y + 13 * k, x - 2 * k, y], fill=c)


def symbol_of(instance):
    if instance.startswith("drw"):
        return f"Lock_{instance}"
    if instance == "bwa1":
        return "Grid_bwa1"
    if instance.startswith("puz"):
        return f"Board_{instance}"
    if instance.startswith("hole"):
        return f"Socket_{instance}"
    if instance.startswith("kit"):
        return f"Kit_{instance}"
    return f"Holder_{instance}"


def content_placement(name, x=0, y=0, frames=None):
    """A piece, an item, a hotspot, a reveal clip or the exit, by its instance name. A piece or
    item in a lock or board, which stands small in its scene, is found by the finger further out."""
    small = "Small" if name in world.SMALL else ""
    if name.startswith("Gobj"):
        return place(f"Piece{set_of(name)}{small}", name, x, y, frames=frames)
    if name.startswith("tobj"):
        return place(f"Item{name[4:]}{small}", name, x, y, frames=frames)
    if name.startswith("op"):
        return place(f"Reveal_{name}", name, x, y, frames=frames)
    if name == "khit6":
        return place("ExitDoor", name, x, y, frames=frames)
    return place("PassageHotspot", name, x, y, frames=frames)


def add_hotspot_buttons(symbols):
    def arrow_button(name, pts, hit_dy=0):
        symbols.add(name, kind="button", art=[layer([circle(0, 0, 34, fill="#14161fb0", stroke="gold", width=3),
                                                     poly(pts, fill="gold"), hit(72, TAP_H, 0, hit_dy)])])

    arrow_button("GoLeft", [10, -16, -14, 0, 10, 16])
    arrow_button("GoRight", [-10, -16, 14, 0, -10, 16])
    arrow_button("GoOn", [-16, 10, 0, -14, 16, 10])
    arrow_button("GoBackDown", [-16, -10, 0, 14, 16, -10], -4)  # clear of the bar below
    symbols.add("LookHotspot", kind="button", art=[layer([circle(0, 0, 30, fill="#f3ecd833", stroke="paper", width=3),
                                                          circle(-4, -4, 11, stroke="paper", width=3),
                                                          line([4, 4, 14, 14], "paper", 4), hit(72, TAP_H)])])
    symbols.add("BackButton", kind="button",
                art=[layer([rect(-75, -30, 150, 60, fill="#14161fd0", stroke="gold", width=2, r=30),
                            poly([-52, 0, -36, -14, -36, 14], fill="gold"),
                            text("Back", 10, 9, 26, "paper", "center", True), hit(150, TAP_H, 0, -2)])])
    symbols.add("PassageHotspot", kind="button",
                art=[layer([ellipse(-34, -44, 68, 88, fill=rgrad(0, 0, 44, "#ffe9a8", "#d9822b00")),
                            ellipse(-22, -32, 44, 64, fill="ink", stroke="gold", width=3),
                            poly([-8, 8, 0, -8, 8, 8], fill="gold"), hit(100, 120)])])
    symbols.add("ExitDoor", kind="button",
                art=[layer([rect(-50, -62, 100, 124, fill=vgrad(-62, 62, "#fff6c8", "#e8b84a"), r=48),
                            text("EXIT", 0, 11, 31, "ink", "center", True), hit(100, 124)])])


def add_reveals(symbols):
    """Two shutters slide apart over frames 1 to 8 and are gone from frame 9."""
    art = []
    for f in range(1, 9):
        open_ = (f - 1) / 7
        wgt = 44 * (1 - open_)
        art.append(layer([rect(-46, -46, 92, 92, fill="ink", stroke="gold", width=2, r=8),
                          rect(-44, -44, wgt, 88, fill="slate"), rect(44 - wgt, -44, wgt, 88, fill="slate"),
                          circle(0, 0, 6 + 30 * open_, fill="#ffe9a8", alpha=0.5 * open_)], frames=[f, f]))
    art.append(layer([circle(0, 0, 46, fill=rgrad(0, 0, 46, "#ffe9a866", "#ffe9a800"))], frames=[9, 10]))
    for op, inside in world.reveals().items():
        symbols.add(f"Reveal_{op}", frames=10, cls="RevealClip", plays=True, art=art,
                    children=[content_placement(inside, frames=[9, 10])])


def dial_art(m, w, h, k, look):
    # The finger finds a dial up to and a hair over its neighbours', so no tap on a lock falls on the
    # seam between two dials.
    return [layer(lock_looks.dial_face(look, w, h, glyph(f, 0, 0, k)) + [hit(DIAL_PITCH_X + 2, DIAL_PITCH_Y + 2)],
                  frames=[f, f]) for f in range(1, m + 1)]


LOCK_PAD = (DIAL_PITCH_X - DIAL_W) / 2 + 12
GRID_SIZE = 244  # the tile grid's square frame


def dials_per_row(lock):
    return 7 if lock["dials"] > 7 else lock["dials"]


def lock_size(lock):
    """The width and height of a lock's slab: its rows of dials, and the lamp of its gate beside them."""
    per_row = dials_per_row(lock)
    rows = (lock["dials"] + per_row - 1) // per_row
    lamp_w = DIAL_PITCH_X if lock["gate"] else 0
    return per_row * DIAL_PITCH_X + 2 * LOCK_PAD + lamp_w, rows * DIAL_PITCH_Y + 2 * LOCK_PAD


def add_locks(symbols, rules):
    for m, look in sorted({(l["frames"], lock_looks.LOCK_LOOKS[n]) for n, l in rules.locks.items()}):
        symbols.add(f"Dial{m}_{look}", frames=m, art=dial_art(m, DIAL_W, DIAL_H, 1.7, look))
    for name, lock in rules.locks.items():
        look = lock_looks.LOCK_LOOKS[name]
        k = lock["dials"]
        per_row = dials_per_row(lock)
        px, py = DIAL_PITCH_X, DIAL_PITCH_Y
        pad = LOCK_PAD
        w, h = lock_size(lock)
        left, top = -w / 2 + pad, -h / 2 + pad
        dials = [place(f"Dial{lock['frames']}_{look}", f"q{i + 1}", left + px / 2 + (i % per_row) * px,
                       top + py / 2 + (i // per_row) * py, frames=[1, 1]) for i in range(k)]
        closed, opened = lock_looks.body(look, w, h)
        if lock["gate"]:  # beside the dials, the lamp of what the lock waits for
            dials.append(emblems.gate_lamp(symbols, rules, lock["gate"], w / 2 - pad - px / 2, 0, px / 72))
        symbols.add(symbol_of(name), frames=2, cls="DialLockClip",
                    art=[layer(closed, frames=[1, 1]), layer(opened, frames=[2, 2])],
                    children=dials + [content_placement(world.HOLDS[name], frames=[2, 2])])


def add_grid(symbols, rules):
    grid = rules.grid
    colours = max(grid["solution"])
    symbols.add("GridTile", frames=colours,
                art=[layer([rect(-24, -24, 48, 48, fill=c, stroke="ink", width=2, r=6), grid_mark(f),
                            hit(56, 56)], frames=[f, f])
                     for f, c in enumerate(GRID_COLORS[:colours], 1)])
    symbols.add(symbol_of(grid["instance"]), frames=2, cls="TileExchangeGrid",
                art=[layer([rect(-GRID_SIZE / 2, -GRID_SIZE / 2, GRID_SIZE, GRID_SIZE, fill="ink", stroke="gold", width=3, r=10)],
                           frames=[1, 1]),
                     layer([rect(-GRID_SIZE / 2, -GRID_SIZE / 2, GRID_SIZE, GRID_SIZE, fill="#2a2018", stroke="gold",
                                 width=3, r=10)], frames=[2, 2])],
                children=[place("GridTile", f"b{i + 1}", -90 + (i % 4) * 60, -90 + (i // 4) * 60, frames=[1, 1])
                          for i in range(grid["tiles"])] + [content_placement(world.HOLDS[grid["instance"]], frames=[2, 2])])


def grid_mark(f, x=0, y=0, k=1.0):
    """The mark of grid colour f: the dial glyph of that number, in ink, so no tile is told by colour alone."""
    g = glyph(f, x, y, k)
    g["fill"] = "ink"
    return g


def outline_part(s):
    """Whether a shape of an object's icon is a part of its outline (inked at the edge's width), not
    its shading or inner detail."""
    stroke = s.get("stroke", {})
    return stroke.get("color") == "ink" and (stroke.get("width") == EDGE or "fill" not in s)


def hollow(k, size):
    """The outline of set k's pieces, sunk into a place: what goes there, besides its colour. Only
    the outline's parts, so that a holder stays a few shapes: a shaken one repaints only itself."""
    out = []
    for s in piece_shapes(k, size)[1:]:
        s = dict(s)
        if s.get("alpha", 1) != 1 or not outline_part(s):
            continue
        if "fill" in s:
            s["fill"] = "#0b0c12"
            s["stroke"] = {"color": SET_COLORS[k - 1], "width": 2.5}
        else:
            s["alpha"] = 0.6
        out.append(s)
    return out


LAND = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "land"))


PLACE_HIT = (90, 110)  # at a holder's scale in its scene (0.75), a finger's size


def drawn_ring_radius(n):
    """Where a holder's picture leaves the groove for its n places."""
    return 64 + n * 4


def place_ring_radius(n):
    """Where a holder's n places sit round its middle: in the picture's groove, or further out
    when n places of a finger's width need more room (the picture grows with it)."""
    return max(drawn_ring_radius(n), 100 / (2 * math.sin(math.pi / n)))


HOLDER_RIM = 30  # from the ring of places to the holder's edge


def picture(name, frames, box):
    """The artists' picture content/land/art/props/<name>.svg as an art layer (on every frame
    without `frames`), when there is one."""
    path = f"art/props/{name}.svg"
    if not os.path.isfile(os.path.join(LAND, path)):
        return None
    return {"frames": frames, "svg": path, "box": box} if frames else {"svg": path, "box": box}


def picture_or(placeholder, hit, name, box, frames=None):
    """The picture of a container's body, over an invisible shape of the placeholder's outline that
    pointers hit as they hit the placeholder (a picture takes no pointer); else the placeholder."""
    pic = picture(name, frames, box)
    return [layer([hit], frames=frames), pic] if pic else [placeholder]


HIT = "#00000001"


def add_holders(symbols, rules):
    for k in rules.sets:
        c = SET_COLORS[k - 1]
        symbols.add(f"Place{k}", frames=2, art=[layer([circle(0, 0, 30, fill="ink", stroke=c, width=3), hit(*PLACE_HIT)]),
                                                layer(hollow(k, THING_SIZE), frames=[1, 1]),
                                                layer(piece_shapes(k, THING_SIZE), frames=[2, 2])])
    for name, h in rules.holders.items():
        n, k, open_frame = len(h["places"]), h["set"], h["openFrame"]
        radius = place_ring_radius(n)
        places = []
        for i, place_name in enumerate(h["places"]):
            a = -math.pi / 2 + 2 * math.pi * i / n
            places.append(place(f"Place{k}", place_name, radius * math.cos(a), radius * math.sin(a)))
        c = SET_COLORS[k - 1]
        edge = radius * (1 + HOLDER_RIM / drawn_ring_radius(n))
        body = picture_or(layer([circle(0, 0, edge, fill=rgrad(0, 0, edge, "#2c3350", "#14161f"), stroke=c, width=4),
                                 circle(0, 0, radius, stroke=c, width=2, alpha=0.5)]),
                          circle(0, 0, edge, fill=HIT), f"Holder_{name}", [-edge, -edge, 2 * edge, 2 * edge])
        art = body + [layer([circle(0, 0, 34, fill="ink", stroke="slate", width=2)] + hollow(k, THING_SIZE),
                            frames=[1, max(1, open_frame - 1)]),
                      layer([circle(0, 0, 50, fill=rgrad(0, 0, 50, "#fff6c8", "#e8b84a00"))], frames=[open_frame, open_frame])]
        symbols.add(f"Holder_{name}", frames=open_frame, cls="HolderClip", art=art,
                    children=places + [content_placement(world.HOLDS[name], frames=[open_frame, open_frame])])


def item_hollow(n):
    out = []
    for s in item_shapes(n, THING_SIZE):
        s = dict(s)
        if "fill" in s and s.get("alpha", 1) == 1:
            s["fill"] = "#0b0c12"
        if "stroke" in s:
            s["stroke"] = {"color": "#8d97b5", "width": s["stroke"]["width"]}
        out.append(s)
    return out


REWARD_RISE = 84  # a filled socket lifts what it holds out of the stone, clear of the item set in it


def socket_filled_look(item):
    """What a filled socket did: the item sits in its hollow in its own colours, and what the socket
    gives rises above it on a beam of light, so the one is never taken for the other. The Spider
    Walk's holds nothing: its key turns and lights the lamp above it, the one a note in the land
    speaks of."""
    if ITEM_ART[item] != "key":
        beam = [poly([-14, -30, 14, -30, 30, -REWARD_RISE, -30, -REWARD_RISE], fill="#ffe9a8", alpha=0.25),
                circle(0, -REWARD_RISE, 44, fill=rgrad(0, -REWARD_RISE, 44, "#ffe9a8aa", "#e8b84a00"))]
        return beam + [ellipse(-40, -26, 80, 52, fill=rgrad(0, 0, 40, "#ffe9a8", "#2c335000"))] + item_shapes(item, THING_SIZE)
    rays = [line([0, -70, 0, -96], "gold", 4), line([-30, -76, -44, -98], "gold", 3), line([30, -76, 44, -98], "gold", 3)]
    return [ellipse(-40, -26, 80, 52, fill=rgrad(0, 0, 40, "#ffe9a8", "#2c335000")),
            rect(-4, -24, 8, 48, fill="gold", stroke="ink", width=1.5, r=3), circle(0, -30, 10, stroke="gold", width=5),
            circle(0, -72, 26, fill=rgrad(0, -72, 26, "#fff6c8", "#e8b84a00")),
            circle(0, -72, 12, fill="gold", stroke="ink", width=2)] + rays


def add_sockets(symbols, rules):
    for name, socket in rules.sockets.items():
        filled = socket["openFrame"]
        inside = world.HOLDS.get(name)
        body = picture_or(layer([ellipse(-56, -40, 112, 80, fill="ink", stroke="bone", width=4),
                                 ellipse(-40, -26, 80, 52, fill=rgrad(0, 0, 40, "#000000", "#2c3350"))]),
                          ellipse(-56, -40, 112, 80, fill=HIT), "Socket", [-56, -40, 112, 80])
        art = body + [layer([hit(112, 112)]), layer(item_hollow(socket["item"]), frames=[1, 1]),
                      layer([circle(0, 0, 18, fill="gold", alpha=0.7)], frames=[2, 2]),
                      layer(socket_filled_look(socket["item"]), frames=[filled, filled])]
        children = [content_placement(inside, 0, -REWARD_RISE, frames=[filled, filled])] if inside else []
        symbols.add(f"Socket_{name}", frames=filled, cls="HoleClip", art=art, children=children)


def add_kits(symbols):
    for name, inside in world.kits().items():
        art = [layer([rect(-50, -40, 100, 80, fill=vgrad(-40, 40, "#6b7a8f", "#3a4456"), stroke="bone", width=3, r=8),
                      rect(-8, -34, 16, 40, fill="rust", r=4), circle(0, -34, 10, fill="ember")], frames=[1, 1]),
               layer([rect(-50, -40, 100, 80, fill="#2c3350", stroke="bone", width=3, r=8),
                      rect(-42, -32, 84, 64, fill=rgrad(0, 0, 42, "#ffe9a8", "#2c3350"), r=6),
                      rect(-8, 0, 16, 40, fill="rust", r=4)], frames=[2, 2])]
        box = [-50, -40, 100, 80]
        shut, opened = picture("Kit_shut", [1, 1], box), picture("Kit_open", [2, 2], box)
        if shut and opened:
            art = [layer([rect(-50, -40, 100, 80, fill=HIT, r=8)]), shut, opened]
        art.append(layer([hit(100, 112)]))
        symbols.add(f"Kit_{name}", frames=2, cls="KitClip", art=art, children=[content_placement(inside, frames=[2, 2])])


def add(symbols, rules):
    add_hotspot_buttons(symbols)
    add_reveals(symbols)
    add_locks(symbols, rules)
    add_grid(symbols, rules)
    add_holders(symbols, rules)
    add_sockets(symbols, rules)
    add_kits(symbols)
