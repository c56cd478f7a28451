"""The start screens, the 25 main scenes (their backdrops, the ways between them, what stands and
lies in each, the hotspots to their close-ups and detail views) and the ending."""
import math

from . import boards, taps, world
from .containers import LOCK_SCALE_FAR, content_placement, symbol_of
from .shapes import H, PLAY_H, TAP_H, TITLE_H, W, circle, hit, layer, place, poly, rect, rgrad, text, vgrad

STAGE_BOX = [0, 0, W, H]
PLAY_BOX = [0, 0, W, PLAY_H]


def title_band(title, size):
    return [rect(0, 0, W, TITLE_H, fill="#0b0c1299"), text(title, 24, 38, size, "paper", bold=True)]


def button(w, label, size):
    return [layer([rect(-w // 2, -34, w, 68, fill=vgrad(-34, 34, "#f3d27a", "#d9822b"), r=34),
                   text(label, 0, 10, size, "ink", "center", True), hit(w, TAP_H)])]


def add_screen_symbols(symbols):
    symbols.add("StartButton", kind="button", art=button(240, "New game", 28))
    symbols.add("ContinueClip", frames=2,
                art=[layer([rect(-120, -30, 240, 60, fill="#2c3350", stroke="slate", width=2, r=30),
                            text("No saved game", 0, 8, 24, "mist", "center")], frames=[1, 1]),
                     layer([rect(-120, -30, 240, 60, fill="#2c3350", stroke="gold", width=3, r=30),
                            text("Continue", 0, 9, 26, "paper", "center", True)], frames=[2, 2]),
                     layer([hit(240, TAP_H)])])
    symbols.add("PlayButton", kind="button", art=button(220, "Play", 30))
    symbols.add("PlayAgainButton", kind="button", art=button(260, "Play again", 28))
    symbols.add("ScoreText", kind="text", textstyle={"size": 72, "width": 400, "height": 90, "color": "paper",
                                                     "bold": True, "align": "center"})
    symbols.add("LogoMark", art=[layer([circle(0, 0, 30, fill="dusk", stroke="gold", width=2),
                                        text("Q", 0, 11, 30, "gold", "center", True), hit(72, TAP_H)])])
    symbols.add("LogoLinkClip", cls="LogoLinkClip", children=[place("LogoMark", "logo_mc")])
    symbols.add("StoreBadge", kind="button", art=[layer([rect(-90, -28, 180, 56, fill="ink", stroke="mist", width=2, r=12),
                                                         text("More games", 0, 8, 24, "paper", "center"),
                                                         hit(180, TAP_H)])])
    symbols.add("StoreLinkClip", cls="StoreLinkClip", children=[place("StoreBadge", "android_btn")])
    # The chase-light ring: 18 lamps round an unnamed parent, lit one after another once started.
    symbols.add("ChaseLamp", frames=4,
                art=[layer([circle(0, 0, 9, fill="#3a3f55", stroke="bone", width=1.5)], frames=[1, 1]),
                     layer([circle(0, 0, 16, fill=rgrad(0, 0, 16, "#fff6c8", "#e8b84a00")), circle(0, 0, 9, fill="gold")],
                           frames=[2, 4])])
    symbols.add("LampRing", art=[layer([circle(0, 0, 140, fill="#00000000"),  # a tap anywhere on it lights it
                                        circle(0, 0, 120, stroke="#8d97b5", width=14, alpha=0.5)])],
                children=[place("ChaseLamp", f"c{i}", 120 * math.cos(-math.pi / 2 + 2 * math.pi * (i - 1) / 18),
                                120 * math.sin(-math.pi / 2 + 2 * math.pi * (i - 1) / 18)) for i in range(1, 19)])


def add_screens(root):
    """The boot frame, the start and about pages, and the ending's two frames."""
    root.art.append(layer([rect(0, 0, W, H, fill=rgrad(640, 360, 700, "#2c3350", "#0b0c12")),
                           text("Wrenholt", 640, 360, 72, "gold", "center", True)], frames=[1, 1]))
    root.backdrop(2, "startPage", STAGE_BOX,
                  [rect(0, 0, W, H, fill=rgrad(640, 300, 800, "#2c3350", "#0b0c12")),
                   poly([0, 560, 300, 470, 640, 520, 980, 460, W, 540, W, H, 0, H], fill="#14161f")],
                  [text("Wrenholt", 640, 200, 96, "gold", "center", True),
                   text("Find the way out of the walled land.", 640, 260, 26, "parchment", "center")])
    root.backdrop(3, "aboutpage", STAGE_BOX, [rect(0, 0, W, H, fill=rgrad(640, 300, 800, "#2c3350", "#0b0c12"))],
                  [text("How to play", 640, 140, 54, "gold", "center", True),
                   text("Tap the glowing arrows and doorways to walk.", 640, 230, 26, "paper", "center"),
                   text("Tap things to pick them up; they fly into the bar below.", 640, 275, 26, "paper", "center"),
                   text("Drag them from the bar onto the places where they belong.", 640, 320, 26, "paper", "center"),
                   text("Work the locks and puzzles, and open the last door.", 640, 365, 26, "paper", "center"),
                   text("A lock tries its dials each time you turn one.", 640, 410, 26, "paper", "center")])
    root.backdrop(85, "fin", PLAY_BOX, [rect(0, 0, W, PLAY_H, fill=rgrad(640, 300, 700, "#fff6c8", "#e8b84a"))],
                  [text("You are out.", 640, 340, 64, "ink", "center", True)])
    root.backdrop(86, "gameover", PLAY_BOX, [rect(0, 0, W, PLAY_H, fill=rgrad(640, 260, 700, "#2c3350", "#0b0c12"))],
                  [text("Well escaped", 640, 170, 60, "gold", "center", True),
                   text("Score", 640, 250, 28, "parchment", "center")])
    root.children += [
        place("StartButton", "start_btn", 640, 380, frames=[2, 2]),
        place("ContinueClip", "dead", 640, 470, frames=[2, 2]),
        place("LogoLinkClip", None, 60, 660, frames=[2, 2]),
        place("StoreLinkClip", None, 1180, 660, frames=[2, 2]),
        place("PlayButton", "play_btn", 640, 500, frames=[3, 3]),
        place("ScoreText", "score_txt", 440, 270, frames=[86, 86]),
        place("PlayAgainButton", "pAgain_btn", 640, 480, frames=[86, 86]),
    ]


def scene_placeholder(n):
    _, top, bottom, ground = world.SCENES[n]
    shapes = [rect(0, 0, W, PLAY_H, fill=vgrad(0, PLAY_H, top, bottom)),
              poly([0, 430, 220, 400, 520, 420, 800, 395, 1080, 415, W, 400, W, PLAY_H, 0, PLAY_H], fill=ground)]
    # arches and windows vary with the scene number so every view looks like its own place
    for i in range(3):
        x = 140 + i * 400 + (n * 37 % 90)
        hgt = 150 + (n * 13 + i * 29) % 80
        shapes.append(rect(x, 400 - hgt, 90, hgt, fill="#00000040", r=45))
        shapes.append(rect(x + 12, 412 - hgt, 66, hgt - 24, fill="#ffe9a81a", r=33))
    return shapes


def add_main_scenes(root, rules):
    closeup_of = {inst: world.label_of(f) for f, inst in world.worked_closeups(rules).items()}
    far = taps.far_locks(rules)
    for n in world.SCENES:
        f = world.frame_of(n)
        root.backdrop(f, world.label_of(f), PLAY_BOX, scene_placeholder(n), title_band(world.SCENES[n][0], 26))
        for (a, b, button, x, y) in world.WAYS:
            if a == n:
                root.children.append(place(button, f"s{b}", x, y, frames=[f, f]))
                root.caption(f, world.SCENES[b][0], x, y + 62 if y < 500 else y - 54)
        for i, inst in enumerate(world.MAIN_PROPS[n]):
            x, y = world.PROP_SPOTS[i]
            scale = LOCK_SCALE_FAR if inst.startswith(("drw", "bwa", "puz")) else 0.75
            if inst in world.WORKED_IN_SCENE:  # worked where it stands, at a finger's size
                scale = 1.1
                x, y = 640, 300
            look = taps.far_symbol(inst) if inst in far else symbol_of(inst)
            root.children.append(place(look, inst, x, y, frames=[f, f], scale=scale))
            if inst.startswith("puz"):
                root.children.append(boards.cover(inst, closeup_of[inst], x, y, scale, f))
        for i, inst in enumerate(rules.loose.get(f, [])):
            x, y = world.LOOSE_SPOTS[i]
            root.children.append(content_placement(inst, x, y, frames=[f, f]))


def add_lookouts(root, rules):
    """Hotspots from the scenes to the close-ups of their locks and boards, beside what they show,
    and to the detail views."""
    lookouts = {}  # root frame -> where its hotspots to close-ups stand
    for closeup, inst in world.worked_closeups(rules).items():
        scene = world.SHOWN_IN[inst]
        i = world.MAIN_PROPS[scene - 4].index(inst)
        x, y = world.PROP_SPOTS[i]
        root.children.append(place("LookHotspot", world.label_of(closeup), x + 130, y - 90, frames=[scene, scene]))
        lookouts.setdefault(scene, []).append((x + 130, y - 90))
    for k, (detail, f) in enumerate(world.DETAILS.items()):
        x, y = world.DETAIL_SPOTS.get(detail, (180 + (k % 2) * 920, 140))
        root.children.append(place("LookHotspot", world.label_of(detail), x, y, frames=[f, f]))
        # under the hotspot, or over it where that would run into what stands below
        crowded = any(abs(lx - x) < 150 and 0 < ly - y < 150 for lx, ly in lookouts.get(f, []))
        root.caption(f, world.DETAIL_TITLES[k], x, y + 62 if y < 200 and not crowded else y - 56)
    root.children += taps.drawn_details()


def add(root, rules):
    add_screens(root)
    root.children.append(place("LampRing", None, 640, 330, frames=[23, 23], scale=0.9))
    add_main_scenes(root, rules)
    add_lookouts(root, rules)
