"""The start screens, the main scenes (their backdrops, the ways between them, what stands and
lies in each, the hotspots to their close-ups and detail views) and the ending."""
import math

from . import boards, taps, views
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


def add_screens(root, frames):
    """The boot frame, the start and about pages, and the ending's two frames."""
    boot, start, about = frames.first("boot"), frames.frame_of("startPage"), frames.frame_of("aboutpage")
    ending, score = frames.frame_of("fin"), frames.frame_of("gameover")
    root.art.append(layer([rect(0, 0, W, H, fill=rgrad(640, 360, 700, "#2c3350", "#0b0c12")),
                           text(frames.rows[boot - 1]["title"], 640, 360, 72, "gold", "center", True)],
                          frames=[boot, boot]))
    root.backdrop(start, "startPage", STAGE_BOX,
                  [rect(0, 0, W, H, fill=rgrad(640, 300, 800, "#2c3350", "#0b0c12")),
                   poly([0, 560, 300, 470, 640, 520, 980, 460, W, 540, W, H, 0, H], fill="#14161f")],
                  [text(frames.title("startPage"), 640, 200, 96, "gold", "center", True),
                   text("Find the way out of the walled land.", 640, 260, 26, "parchment", "center")])
    root.backdrop(about, "aboutpage", STAGE_BOX, [rect(0, 0, W, H, fill=rgrad(640, 300, 800, "#2c3350", "#0b0c12"))],
                  [text(frames.title("aboutpage"), 640, 140, 54, "gold", "center", True),
                   text("Tap the glowing arrows and doorways to walk.", 640, 230, 26, "paper", "center"),
                   text("Tap things to pick them up; they fly into the bar below.", 640, 275, 26, "paper", "center"),
                   text("Drag them from the bar onto the places where they belong.", 640, 320, 26, "paper", "center"),
                   text("Work the locks and puzzles, and open the last door.", 640, 365, 26, "paper", "center"),
                   text("A lock tries its dials each time you turn one.", 640, 410, 26, "paper", "center")])
    root.backdrop(ending, "fin", PLAY_BOX, [rect(0, 0, W, PLAY_H, fill=rgrad(640, 300, 700, "#fff6c8", "#e8b84a"))],
                  [text(frames.title("fin"), 640, 340, 64, "ink", "center", True)])
    root.backdrop(score, "gameover", PLAY_BOX, [rect(0, 0, W, PLAY_H, fill=rgrad(640, 260, 700, "#2c3350", "#0b0c12"))],
                  [text(frames.title("gameover"), 640, 170, 60, "gold", "center", True),
                   text("Score", 640, 250, 28, "parchment", "center")])
    root.children += [
        place("StartButton", "start_btn", 640, 380, frames=[start, start]),
        place("ContinueClip", "dead", 640, 470, frames=[start, start]),
        place("LogoLinkClip", None, 60, 660, frames=[start, start]),
        place("StoreLinkClip", None, 1180, 660, frames=[start, start]),
        place("PlayButton", "play_btn", 640, 500, frames=[about, about]),
        place("ScoreText", "score_txt", 440, 270, frames=[score, score]),
        place("PlayAgainButton", "pAgain_btn", 640, 480, frames=[score, score]),
    ]


def scene_placeholder(n, sky):
    top, bottom, ground = sky
    shapes = [rect(0, 0, W, PLAY_H, fill=vgrad(0, PLAY_H, top, bottom)),
              poly([0, 430, 220, 400, 520, 420, 800, 395, 1080, 415, W, 400, W, PLAY_H, 0, PLAY_H], fill=ground)]
    # arches and windows vary with the scene number so every view looks like its own place
    for i in range(3):
        x = 140 + i * 400 + (n * 37 % 90)
        hgt = 150 + (n * 13 + i * 29) % 80
        shapes.append(rect(x, 400 - hgt, 90, hgt, fill="#00000040", r=45))
        shapes.append(rect(x + 12, 412 - hgt, 66, hgt - 24, fill="#ffe9a81a", r=33))
    return shapes


def prop_scale(inst):
    return LOCK_SCALE_FAR if inst.startswith(("drw", "bwa", "puz")) else 0.75


def add_main_scenes(root, rules):
    frames = rules.frames
    closeup_of = {v["shows"]: label for label, v in views.closeups()}
    far = taps.far_locks(rules)
    for n, label in enumerate(views.main_scenes(), start=1):
        view, f = views.VIEWS[label], frames.frame_of(label)
        root.backdrop(f, label, PLAY_BOX, scene_placeholder(n, view["sky"]), title_band(frames.title(label), 26))
        for w in view["ways"]:
            to, x, y = w["to"], w["x"], w["y"]
            root.children.append(place(w["button"], to, x, y, frames=[f, f]))
            root.caption(f, frames.title(to), x, y + 62 if y < 500 else y - 54)
        for p in view["props"]:
            inst, x, y = p["instance"], p["x"], p["y"]
            scale = p["scale"] or prop_scale(inst)
            look = taps.far_symbol(inst) if inst in far else symbol_of(inst)
            root.children.append(place(look, inst, x, y, frames=[f, f], scale=scale))
            if inst.startswith("puz"):
                root.children.append(boards.cover(inst, closeup_of[inst], x, y, scale, f))
        names = rules.loose.get(f, [])
        if len(names) != len(view["loose"]):
            raise SystemExit(f"make_land: the rules lay {', '.join(names) or 'nothing'} loose in {label}, "
                             f"and its record has {len(view['loose'])} spots for {len(names)}")
        for inst, s in zip(names, view["loose"]):
            root.children.append(content_placement(inst, s["x"], s["y"], frames=[f, f]))


def add_lookouts(root, rules):
    """Hotspots from the scenes to the close-ups of their locks and boards, beside what they show,
    and to the detail views."""
    frames = rules.frames
    lookouts = {}  # root frame -> where its hotspots to close-ups stand
    for label, view in views.closeups():
        scene = frames.frame_of(frames.scene_of(label))
        look = view["look"]
        root.children.append(place("LookHotspot", label, look["x"], look["y"], frames=[scene, scene]))
        lookouts.setdefault(scene, []).append((look["x"], look["y"]))
    for label in frames.labels("detail"):
        scene = frames.frame_of(frames.scene_of(label))
        look = views.VIEWS[label]["look"]
        x, y = look["x"], look["y"]
        root.children.append(place("LookHotspot", label, x, y, frames=[scene, scene]))
        # under the hotspot, or over it where that would run into what stands below
        crowded = any(abs(lx - x) < 150 and 0 < ly - y < 150 for lx, ly in lookouts.get(scene, []))
        root.caption(scene, views.caption(frames.title(label)), x, y + 62 if y < 200 and not crowded else y - 56)
    root.children += taps.drawn_details(frames)


def add_fixtures(root, rules):
    for label in views.main_scenes():
        f = rules.frames.frame_of(label)
        for (symbol, x, y, scale) in views.VIEWS[label]["fixtures"]:
            root.children.append(place(symbol, None, x, y, frames=[f, f], scale=scale))


def check_records(rules):
    """A record for every view of play in the frame map, of its kind; and each container standing
    in the scene the contents table says, so the land's contract finds it."""
    frames = rules.frames
    for label in frames.labels("main") + frames.hanging():
        kind = frames.row(label)["kind"]
        if label not in views.VIEWS or views.VIEWS[label]["kind"] != kind:
            raise SystemExit(f"make_land: the frame map has {label} as a {kind} view, but tools/landgen/views.py "
                             f"has {'a ' + views.VIEWS[label]['kind'] if label in views.VIEWS else 'no'} record for it")
    for label in views.VIEWS:
        if label not in frames.by_label:
            raise SystemExit(f"make_land: tools/landgen/views.py has a record for {label}, which the frame map lacks")
    for c in rules.doc["contents"]:
        if c["view"] and all(p["instance"] != c["container"] for p in views.VIEWS[c["view"]]["props"]):
            raise SystemExit(f"make_land: the contents table puts {c['container']} in {c['view']}, "
                             f"but the record of {c['view']} (tools/landgen/views.py) does not stand it there")


def add(root, rules):
    check_records(rules)
    add_screens(root, rules.frames)
    add_fixtures(root, rules)
    add_main_scenes(root, rules)
    add_lookouts(root, rules)
