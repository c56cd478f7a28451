"""The views that hang from main scenes: the close-ups where locks, boards and a socket are worked,
the detail views, and the corners no hotspot leads to yet. Each has the back button; some also a
way on."""
from . import boards, items, story, views
from .containers import symbol_of
from .scenes import PLAY_BOX, title_band
from .shapes import PLAY_H, W, layer, place, rect, text, vgrad

BACK_AT = (1140, 560)
# A close-up's way straight to a scene or a nook is at its lower left, across from the back button,
# where the art draws the way down.
WAY_OUT_AT = (150, 520)
# Below the title strip, above the back button's row: a board's frame is centred between them.
CLOSEUP_MIDDLE, CLOSEUP_TOP = 300, 66


def placeholder():
    return [rect(0, 0, W, PLAY_H, fill=vgrad(0, PLAY_H, "#1d2233", "#0b0c12")),
            rect(150, 70, 980, 460, fill="#14161f", stroke="#8d97b5", width=2, r=24)]


def way_out(root, frame, to, title):
    """A hotspot straight to a main scene, with its name above it."""
    x, y = WAY_OUT_AT
    root.children.append(place("GoBackDown", to, x, y, frames=[frame, frame]))
    root.caption(frame, title, x, y - 56)


def words(frame, said):
    """A detail view's words: a note of the land's story, or what its clue is for."""
    kind, x, y, lines = said
    # black, not ink: the story is set on plaques and paper that darken towards their edges
    colour = "parchment" if kind == "clue" else "#000000"
    return layer([text(t, x, y + i * story.LEADING, story.SIZE, colour, "center") for i, t in enumerate(lines)],
                 frames=[frame, frame])


def add(root, rules):
    frames = rules.frames
    for label in frames.hanging():
        view, frame = views.VIEWS[label], frames.frame_of(label)
        root.backdrop(frame, label, PLAY_BOX, placeholder(), title_band(frames.title(label), 24))
        if view["kind"] == "closeup":
            inst = view["shows"]
            scale = boards.CLOSEUP_SCALES.get(inst, 1.1 if inst.startswith("drw") else boards.BOARD_CLOSEUP_SCALE)
            y = CLOSEUP_MIDDLE
            if inst in boards.BOXES:  # its frame, lamp band and the words under it, not its tiles, centred
                _, y0, _, y1 = boards.BOXES[inst]
                y1 = max(y1, items.SMALL_THING_HIT[1] / 2)
                y = max(CLOSEUP_MIDDLE - ((y0 + y1) * scale + boards.WORDS_BELOW) / 2, CLOSEUP_TOP - y0 * scale)
            root.children.append(place(symbol_of(inst), inst, 640, y, frames=[frame, frame], scale=scale))
            label_words = boards.words_over(inst, 640, y, scale, frame)
            if label_words:
                root.children.append(label_words)
        if view["words"]:
            root.art.append(words(frame, view["words"]))
        root.children.append(place("BackButton", rules.back_button, *BACK_AT, frames=[frame, frame]))
    for label in frames.hanging():
        to = views.VIEWS[label]["way_out"]
        if to:
            way_out(root, frames.frame_of(label), to, frames.title(to))
