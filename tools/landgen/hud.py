"""The HUD over every scene: the paged inventory bar, its arrows, the clock, pause, mute and the
walkthrough buttons, the pause overlay, the return zones and the input blocker."""
import math
from collections import deque

from . import clues, views
from .items import UNIT, item_shapes, piece_shapes
from .shapes import H, PLAY_H, TAP_H, TAP_W, W, circle, hit, layer, line, place, poly, rect, text, vgrad

BAR_Y = 612
SLOT_PITCH = 81.5
SLOT_Y = 52  # slot centres inside the panel
LEFT_ARROW_X, RIGHT_ARROW_X = 402, 1136


def slot_local_x(page_x, slots, n):
    per_page = slots // len(page_x)
    page, j = (n - 1) // per_page, (n - 1) % per_page
    return (page_x[0] - page_x[page]) + SLOT_PITCH / 2 + j * SLOT_PITCH


BAR_SIZE = 0.9  # of a thing in a slot
# The copy that is dragged and flies keeps the footprint the tokens had before they were drawn as
# objects (what a drop touches, which place of a holder it fills, is measured by it): a piece's
# glow the old token's, an item's drawing at the same share.
PIECE_DRAG_SCALE = round((0.9 * 22 + 4) / (BAR_SIZE * UNIT + 4), 4)
ITEM_DRAG_SCALE = round(0.9 * 22 / UNIT / BAR_SIZE, 4)


def add_drag_copy(symbols, rules, offset, refresh):
    """The dragged copy, its frame the thing's code: on each, the slot's drawing of the thing as a
    clip of its own, scaled to the footprint, so that its shapes are the slot's and compress once."""
    children = []
    codes = [(k + offset, f"piece{k}") for k in rules.sets] + [(k + refresh, f"piece{k}") for k in rules.sets]
    codes += [(n + offset, f"item{n}") for n in rules.items]
    for code, what in codes:
        name = f"BarIcon_{what}"
        if name not in symbols.table:
            k = int(what[5:] if what.startswith("piece") else what[4:])
            symbols.add(name, art=[layer(piece_shapes(k, BAR_SIZE) if what.startswith("piece") else item_shapes(k, BAR_SIZE))])
        scale = PIECE_DRAG_SCALE if what.startswith("piece") else ITEM_DRAG_SCALE
        children.append(place(name, frames=[code, code], scale=scale))
    symbols.add("objclass", frames=max(rules.sets) + refresh, children=children)


def add_bar(symbols, rules):
    page_x, slots = rules.page_x, rules.slots
    count_text = symbols.add(
        "CountText", kind="text", art=[layer([circle(16, 14, 15, fill="gold", stroke="ink", width=1.5)])],
        textstyle={"size": 23, "width": 32, "height": 28, "color": "ink", "bold": True, "align": "center"})
    # a slot's frame is its content code: set K at K + offset and its refresh frame, item n at n + offset
    offset, refresh = rules.codes["offset"], rules.codes["refreshOffset"]
    icon_art = [layer(piece_shapes(k, BAR_SIZE), frames=[k + offset, k + offset]) for k in rules.sets]
    icon_art += [layer(piece_shapes(k, BAR_SIZE), frames=[k + refresh, k + refresh]) for k in rules.sets]
    icon_art += [layer(item_shapes(n, BAR_SIZE), frames=[n + offset, n + offset]) for n in rules.items]
    frames = max(rules.sets) + refresh
    # a slot is found by the finger across nearly its whole pitch and the bar's height
    symbols.add("SlotIcon", frames=frames, art=icon_art + [layer([hit(SLOT_PITCH - 1.5, TAP_H)])],
                children=[place(count_text, f"pon_txt{k}", 2, 2, frames=[k + offset, k + offset]) for k in rules.sets])
    add_drag_copy(symbols, rules, offset, refresh)

    # a tray under each page's slots, then the slots
    per_page = slots // len(page_x)
    trays = [rect(slot_local_x(page_x, slots, p * per_page + 1) - SLOT_PITCH / 2 + 2, 2,
                  SLOT_PITCH * per_page - 4, 100, fill="#0b0c12", stroke="#2c3350", width=2, r=14)
             for p in range(len(page_x))]
    panel_art = trays + [rect(slot_local_x(page_x, slots, n) - 35, SLOT_Y - 40, 70, 80, fill="night", stroke="slate",
                              width=2, r=12) for n in range(1, slots + 1)]
    pill_local = {"pill2": RIGHT_ARROW_X - page_x[0], "pill3": RIGHT_ARROW_X - page_x[1],
                  "pill4": RIGHT_ARROW_X - page_x[2], "pill5": RIGHT_ARROW_X - page_x[3],
                  "pill1": RIGHT_ARROW_X - page_x[4], "pill11": LEFT_ARROW_X - page_x[4],
                  "pill12": LEFT_ARROW_X - page_x[5]}
    symbols.add("PageMark", art=[layer([rect(-3, -20, 6, 40, fill="#00000000")])])
    symbols.add("InventoryPanel", art=[layer(panel_art)],
                children=[place("SlotIcon", f"obj{n}", slot_local_x(page_x, slots, n), SLOT_Y) for n in range(1, slots + 1)] +
                [place("PageMark", name, x, SLOT_Y) for name, x in pill_local.items()])

    # An arrow at the end of the strip still takes a finger, outwards, away from the slots: drawn
    # and hit from its own x on, where the outer slot of the page ends, it covers no slot.
    for side, k in (("Left", -1), ("Right", 1)):
        symbols.add(f"ArrowEnd{side}", art=[layer([rect(0 if k > 0 else -24, -30, 24, 60, fill="dusk", r=6),
                                                   line([12 * k, -16, 12 * k, 16], "slate", 4),
                                                   hit(TAP_W, TAP_H, k * TAP_W / 2)])])
    # The heads reach outwards, away from the slots, for a finger. The ends (endpoint1) grow
    # outwards only, where no page mark lies, so the marks under the arrows meet the same ends.
    symbols.add("ArrowHeadRight", art=[layer([rect(0, -38, 48, 76, fill="dusk", stroke="slate", width=2, r=10),
                                              poly([13, -18, 35, 0, 13, 18], fill="gold"), hit(TAP_W, TAP_H, TAP_W / 2)])])
    symbols.add("ArrowHeadLeft", art=[layer([rect(-48, -38, 48, 76, fill="dusk", stroke="slate", width=2, r=10),
                                             poly([-13, -18, -35, 0, -13, 18], fill="gold"), hit(TAP_W, TAP_H, -TAP_W / 2)])])
    symbols.add("RightArrow", children=[place("ArrowEndRight", "endpoint1"), place("ArrowHeadRight", "rb")])
    symbols.add("LeftArrow", children=[place("ArrowEndLeft", "endpoint1"), place("ArrowHeadLeft", "lb")])


def add_buttons(symbols):
    symbols.add("ClockText", kind="text", textstyle={"size": 26, "width": 110, "height": 36, "color": "paper",
                                                     "bold": True, "align": "center", "default": ""})
    symbols.add("PauseButton", kind="button",
                art=[layer([circle(0, 0, 26, fill="dusk", stroke="mist", width=2),
                            rect(-9, -11, 6, 22, fill="paper"), rect(3, -11, 6, 22, fill="paper"), hit()])])
    speaker = [poly([-14, -6, -6, -6, 4, -15, 4, 15, -6, 6, -14, 6], fill="paper")]
    symbols.add("MuteClip", frames=2,
                art=[layer([circle(0, 0, 26, fill="dusk", stroke="mist", width=2), hit()] + speaker),
                     layer([line([9, -8, 15, -2], "paper", 2.5), line([9, 8, 17, 0], "paper", 2.5)], frames=[1, 1]),
                     layer([line([8, -8, 18, 8], "ember", 3), line([8, 8, 18, -8], "ember", 3)], frames=[2, 2])])
    symbols.add("WalkthroughButton", kind="button",
                art=[layer([circle(0, 0, 26, fill="dusk", stroke="mist", width=2),
                            text("?", 0, 10, 30, "gold", "center", True), hit()])])


MENU_PAGES = ["hint", "journal", "map", "settings"]  # the pause menu's pages, after the menu itself
PAGE_TITLES = {"carried": "Things carried"}


def menu_button(symbols, name, label, w=190, h=96):
    """A labelled pill a finger finds on a phone: 190 x 96 stage px is 125 x 52 CSS px there."""
    return symbols.add(name, kind="button",
                       art=[layer([rect(-w / 2, -h / 2, w, h, fill="dusk", stroke="gold", width=2, r=22),
                                   text(label, 0, 10, 28, "paper", "center", True)])])


def map_places(symbols, rules):
    """The menu's map: a place for each main scene, in columns by its walk from the first one, as
    the land's map in docs is drawn. Frame 2 marks where the player stands."""
    scenes = views.main_scenes()
    ways = [(frm, w["to"]) for frm in scenes for w in views.VIEWS[frm]["ways"]]
    depth, todo = {scenes[0]: 0}, deque([scenes[0]])
    while todo:
        a = todo.popleft()
        for (frm, to) in ways:
            if frm == a and to not in depth:
                depth[to] = depth[a] + 1
                todo.append(to)
    for (frm, to) in ways:  # a scene reached by no way from a main scene sits by its way back
        if frm not in depth and to in depth:
            depth[frm] = depth[to] + 1
    columns = {}
    for n in scenes:
        columns.setdefault(depth[n], []).append(n)
    col_w, row_h, w, h = (W - 80) / len(columns), 90, 128, 84
    places = []
    for d, scenes in sorted(columns.items()):
        for i, n in enumerate(scenes):
            words = rules.frames.title(n).removeprefix("The ").split(" ", 1)
            lines = [text(line, 0, (k - (len(words) - 1) / 2) * 26 + 8, 23, "paper", "center")
                     for k, line in enumerate(words)]
            sym = symbols.add(f"MapPlace_{n}", frames=2,
                              art=[layer([rect(-w / 2, -h / 2, w, h, fill="dusk", stroke="slate", width=2, r=14)],
                                         frames=[1, 1]),
                                   layer([rect(-w / 2, -h / 2, w, h, fill="#6a5420", stroke="gold", width=4, r=14)],
                                         frames=[2, 2]),
                                   layer(lines)])
            places.append((sym, f"map_{n}", 40 + col_w * (d + 0.5), 165 + i * row_h))
    return places


JOURNAL_PIC = (120, 42)  # the box a clue's copy fits in a journal row
JOURNAL_ROWS = 11  # a journal page's rows; "More" turns to the next
ROMAN = ["I", "II", "III", "IV", "V", "VI"]


def legible(shapes):
    """A clue's drawing for its small copy: a numeral would be too small to read there, so it
    becomes as many dots on a ring round where it stood."""
    out = []
    for sh in shapes:
        if "text" not in sh:
            out.append(sh)
            continue
        n = ROMAN.index(sh["text"]) + 1
        cx, cy = sh["at"][0], sh["at"][1] - 8
        out += [circle(cx + (13 * math.sin(2 * math.pi * k / n) if n > 1 else 0),
                       cy - (13 * math.cos(2 * math.pi * k / n) if n > 1 else 0), 5, fill=sh["fill"])
                for k in range(n)]
    return out


def journal_clue(symbols, rules):
    """One frame for each view that shows a clue, labelled by the view: the view's clues drawn
    without their words and scaled into a journal row's box round the origin, side by side. Each
    copy is named `for_` and the lock or board it is for, which the journal says beside it."""
    by_view = {}
    for what, _x, _y, label in clues.PLACES:
        view = label or rules.frames.label_of(rules.clue_frame[clues.gate_of(rules, what)])
        by_view.setdefault(view, []).append(what)
    children, labels = [], []
    for i, (view, whats) in enumerate(by_view.items()):
        labels.append([i + 1, view])
        box_w = JOURNAL_PIC[0] / len(whats)
        for k, what in enumerate(whats):
            shapes = legible(clues.clue(rules, what, 640, 300)[0])
            x, y, w, h = shapes[0]["rect"]
            fit = min(box_w / w, JOURNAL_PIC[1] / h)
            art = symbols.add(f"JournalClue_{what}", art=[layer(shapes)])
            cx = -JOURNAL_PIC[0] / 2 + box_w * (k + 0.5)
            children.append(place(art, f"for_{what}", cx - (x + w / 2) * fit, -(y + h / 2) * fit,
                                  frames=[i + 1, i + 1], scale=round(fit, 4)))
    return symbols.add("JournalClue", frames=len(by_view), labels=labels, children=children)


CARRIED_COLUMNS = 6  # the journal's page of things carried: a cell for each set and item in play
CARRIED_SCALE, LOOK_SCALE = 1.7, 5  # a cell's picture, and the large one a tap on it shows


def carried_things(symbols, rules):
    """The journal's page of the things carried: a cell for each set and item the bar can hold,
    its picture by the slot's content code and its name below, and the large look a tap on a
    cell opens over the page (a tap on the look closes it)."""
    offset = rules.codes["offset"]
    art = [layer([rect(-45, -45, 90, 90, fill="dusk", stroke="slate", width=2, r=14), hit(90, 90)])]
    art += [layer(piece_shapes(k), frames=[k + offset, k + offset]) for k in rules.sets]
    art += [layer(item_shapes(n), frames=[n + offset, n + offset]) for n in rules.items]
    thing = symbols.add("CarriedThing", frames=max(rules.items) + offset, art=art)
    name = symbols.add("CarriedText", kind="text", textstyle={"size": 23, "width": 196, "height": 32,
                                                              "color": "paper", "align": "center", "default": ""})
    look_name = symbols.add("CarriedLookText", kind="text", textstyle={"size": 34, "width": 900, "height": 48,
                                                                        "color": "paper", "bold": True,
                                                                        "align": "center", "default": ""})
    look = symbols.add("CarriedLook", art=[layer([rect(0, 0, W, H, fill="#0b0c12"),
                                                  text("Tap to close", W / 2, 640, 26, "mist", "center")])],
                       children=[place(thing, "journal_look_pic", W / 2, 300, scale=LOOK_SCALE),
                                 place(look_name, "journal_look_txt", W / 2 - 450, 540)])
    cells = len(rules.sets) + len(rules.items)
    pitch_x, pitch_y = (W - 80) / CARRIED_COLUMNS, 165
    out = []
    for n in range(1, cells + 1):
        col, row = (n - 1) % CARRIED_COLUMNS, (n - 1) // CARRIED_COLUMNS
        x, y = 40 + pitch_x * (col + 0.5), 215 + row * pitch_y
        # a set's count on its picture's corner, as the bar shows it
        out += [(thing, f"journal_thing{n}", x, y, CARRIED_SCALE),
                (name, f"journal_thing_txt{n}", x - 98, y + 80, None),
                ("CountText", f"journal_thing_count{n}", x + 44, y - 76, None)]
    return out, look


def add_overlays(symbols, rules):
    symbols.add("ResumeRing", art=[layer([circle(0, 0, 46, fill="gold", stroke="paper", width=3),
                                          poly([-12, -20, 22, 0, -12, 20], fill="ink")])])
    # The button takes a press anywhere on the stage, under the ring and the menu: after a
    # deactivate the overlay is invisible, and the player's first tap, wherever it lands, must resume.
    resume_y = 440
    symbols.add("ResumeButton", kind="button",
                art=[layer([hit(W, H, 0, H / 2 - resume_y),
                            rect(-90, -30, 180, 60, fill="dusk", stroke="gold", width=2, r=30),
                            text("Resume", 0, 9, 26, "paper", "center", True)])])
    # A page covers the stage-wide resume button: a press on its empty parts does nothing.
    symbols.add("MenuPage", art=[layer([rect(0, 0, W, H, fill="#0b0c12")])])
    buttons = {page: menu_button(symbols, f"Menu{page.title()}Button", page.title()) for page in MENU_PAGES}
    back = menu_button(symbols, "MenuBackButton", "Menu", 170, 90)
    # the journal's things carried are a page of their own, reached from the journal
    subpages = MENU_PAGES + ["carried"]
    menu_frame, all_frames = [1, 1], [1, 1 + len(subpages)]
    pages = {page: [2 + i, 2 + i] for i, page in enumerate(subpages)}
    on_pages = [2, all_frames[1]]
    page_children = []
    for page, span in pages.items():
        title = symbols.add(f"Menu{page.title()}Title",
                            art=[layer([text(PAGE_TITLES.get(page, page.title()), 0, 0, 44, "paper", "center",
                                              True)])])
        page_children.append(place(title, None, W / 2, 80, frames=span))
    hint = pages["hint"]
    hint_text = symbols.add("HintText", kind="text", textstyle={"size": 26, "width": 1200, "height": 40,
                                                                "color": "paper", "align": "center", "default": ""})
    more = menu_button(symbols, "HintMoreButton", "Tell me more", 300, 96)
    page_children += [place(hint_text, "hint_txt", 40, 300, frames=hint),
                      place(more, "hint_more", W / 2, 480, frames=hint)]
    page_children += [place(sym, name, x, y, frames=pages["map"]) for sym, name, x, y in map_places(symbols, rules)]
    journal_text = symbols.add("JournalText", kind="text", textstyle={"size": 24, "width": 1060, "height": 36,
                                                                      "color": "paper", "default": ""})
    pic = journal_clue(symbols, rules)
    for n in range(1, JOURNAL_ROWS + 1):
        y = 124 + (n - 1) * 46
        page_children += [place(pic, f"journal_pic{n}", 100, y + 18, frames=pages["journal"]),
                          place(journal_text, f"journal_txt{n}", 170, y, frames=pages["journal"])]
    page_children.append(place(menu_button(symbols, "JournalMoreButton", "More", 170, 90), "journal_more",
                               W - 110, 64, frames=pages["journal"]))
    page_children.append(place(menu_button(symbols, "JournalCarriedButton", "Carried", 190, 90),
                               "journal_carried", W - 300, 64, frames=pages["journal"]))
    page_children.append(place(menu_button(symbols, "JournalCluesButton", "Clues", 170, 90),
                               "journal_clues", W - 110, 64, frames=pages["carried"]))
    cells, look = carried_things(symbols, rules)
    page_children += [place(sym, name, x, y, frames=pages["carried"], scale=scale) for sym, name, x, y, scale in cells]
    settings = pages["settings"]
    setting_text = symbols.add("SettingText", kind="text", textstyle={"size": 28, "width": 560, "height": 40,
                                                                      "color": "paper", "default": ""})
    down, up = menu_button(symbols, "SettingDownButton", "-", 110, 90), menu_button(symbols, "SettingUpButton", "+", 110, 90)
    toggle = menu_button(symbols, "SettingToggleButton", "On / off", 250, 90)
    switch = menu_button(symbols, "SettingSwitchButton", "Switch", 250, 90)
    row_y = [190 + row * 102 for row in range(5)]
    for y, name in zip(row_y, ["music", "effects"]):
        page_children += [place(setting_text, f"{name}_txt", 200, y - 24, frames=settings),
                          place(down, f"{name}_down", 860, y, frames=settings),
                          place(up, f"{name}_up", 1000, y, frames=settings)]
    for y, (name, button) in zip(row_y[2:], [("idle", toggle), ("vibrate", toggle), ("stage", switch)]):
        page_children += [place(setting_text, f"{name}_txt", 200, y - 24, frames=settings),
                          place(button, f"{name}_btn", 930, y, frames=settings)]
    symbols.add("pMsg", frames=all_frames[1], labels=[[1, "menu"]] + [[f[0], p] for p, f in pages.items()],
                art=[layer([rect(0, 0, W, H, fill="#0b0c12d9"),
                            text("Paused", W / 2, 200, 56, "paper", "center", True),
                            text("The clock waits for you.", W / 2, 246, 26, "mist", "center")])],
                children=[place("ResumeButton", "btn", W / 2, resume_y, frames=all_frames),
                          place("ResumeRing", "btn1", W / 2, 340, frames=all_frames)] +
                [place(buttons[page], f"menu_{page}", W / 2 + (i - 1.5) * 220, 580, frames=menu_frame)
                 for i, page in enumerate(MENU_PAGES)] +
                [place("MenuPage", "menu_page", frames=on_pages)] + page_children +
                [place(back, "menu_back", 110, 64, frames=on_pages),
                 place(look, "journal_look", frames=pages["carried"])])
    symbols.add("ReturnZone", art=[layer([rect(0, 0, 120, 96, fill="#00000000")])])
    symbols.add("InputBlocker", art=[layer([rect(0, 0, W, PLAY_H, fill="#0b0c1214")])])
    symbols.add("Container")


def add(symbols, rules):
    """Makes the HUD's symbols; returns their names, and its placements below and above the scene."""
    before = set(symbols.table)
    add_bar(symbols, rules)
    add_buttons(symbols)
    add_overlays(symbols, rules)
    names = set(symbols.table) - before
    page_x = rules.page_x
    HUD_FRAMES = hud_frames(rules)
    below = [
        place("InventoryPanel", "panel_mc", page_x[0], BAR_Y, frames=HUD_FRAMES, mask=[page_x[0], BAR_Y, 733.5, 104]),
        place("LeftArrow", "lmove", LEFT_ARROW_X, BAR_Y + SLOT_Y, frames=HUD_FRAMES),
        place("RightArrow", "rmove", RIGHT_ARROW_X, BAR_Y + SLOT_Y, frames=HUD_FRAMES),
        place("ClockText", "time_txt", 20, BAR_Y + 10, frames=HUD_FRAMES),
        place("PauseButton", "pause_btn", 180, BAR_Y + 30, frames=HUD_FRAMES),
        place("MuteClip", "mute_btn", 250, BAR_Y + 30, frames=HUD_FRAMES),
        place("WalkthroughButton", "walkthrough_btn", 320, BAR_Y + 30, frames=HUD_FRAMES),
        # A copy dragged over the HUD's buttons, past the strip's right end or up to the title band
        # goes back to its slot.
        place("ReturnZone", "rhit1", 0, BAR_Y, frames=HUD_FRAMES, scale=[2.9, 1]),
        place("ReturnZone", "rhit2", 1160, BAR_Y, frames=HUD_FRAMES),
        place("ReturnZone", "rhit3", 0, 0, frames=HUD_FRAMES, scale=[W / 120, 0.4]),
    ]
    above = [
        place("Container", "cont", frames=HUD_FRAMES),
        place("InputBlocker", "stopAction_mc", frames=HUD_FRAMES),
        place("pMsg", "pauseBg", frames=HUD_FRAMES),
    ]
    return names, below, above


def hud_frames(rules):
    """The HUD stands on every frame from the first main scene to the last."""
    return [rules.frames.first("main"), rules.frames.count]


def bar_backdrop(rules):
    """The band behind the bar, in every frame that shows the HUD."""
    return layer([rect(0, BAR_Y - 12, W, H - BAR_Y + 12, fill=vgrad(BAR_Y - 12, H, "#1d2233", "#0b0c12")),
                  line([0, BAR_Y - 12, W, BAR_Y - 12], "gold", 2)], frames=hud_frames(rules))
