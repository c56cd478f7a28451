"""One record per view of play, by its label: what stands, lies and leads on in it. The frame map
(the game's, through `wrenholt-cli --rules-json`) says each view's kind, title and the main scene it
hangs from; the rule tables say what is worked where and what lies loose. A view's picture is
art/views/<label>.svg when the artists have drawn it (tools/art), else its placeholder.

Every thing in a record declares the rectangle it takes on the stage, box=(x, y, w, h), beside the
point it is placed at: the generator refuses a land where a thing reaches outside its box (its
symbol grew, or it moved), and where two hotspots leading to different views overlap in one view.

A main scene:  sky (top, bottom, ground colours of its placeholder), ways (hotspots to other main
               scenes), props (what stands in it), loose (a spot for each thing the rules lay loose
               in it, in the rules' order) and fixtures (unnamed clips: symbol, x, y, scale).
A close-up:    shows (the lock, board or socket worked there), look (its hotspot in the main scene
               it hangs from), way_out (a main scene it leads straight to, besides back).
A detail view: look, and words (kind "story" or "clue", the first line's baseline x and y, the
               lines), drawn over its picture.
A spare view:  nothing yet; no hotspot leads there.
"""


def main(sky, ways, props, loose=(), fixtures=()):
    return {"kind": "main", "sky": sky, "ways": list(ways), "props": list(props), "loose": list(loose),
            "fixtures": list(fixtures)}


def way(to, button, x, y, box):
    return {"to": to, "button": button, "x": x, "y": y, "box": box}


def prop(instance, x, y, scale=None, box=None):
    """scale None: the size a thing of its kind stands at in a scene."""
    return {"instance": instance, "x": x, "y": y, "scale": scale, "box": box}


def spot(x, y, box):
    return {"x": x, "y": y, "box": box}


def hotspot(x, y, box):
    return {"x": x, "y": y, "box": box}


def closeup(shows, look, way_out=None):
    return {"kind": "closeup", "shows": shows, "look": look, "way_out": way_out, "words": None}


def detail(look, words, way_out=None):
    return {"kind": "detail", "look": look, "words": words, "way_out": way_out}


def spare():
    return {"kind": "spare", "words": None, "way_out": None}


VIEWS = {
    "s1": main(
        sky=("#2c3350", "#8d6a5a", "#3b3a35"),
        ways=[way("s2", "GoOn", 640, 90, box=(604, 48, 72, 84)),
              way("s3", "GoRight", 1210, 330, box=(1174, 288, 72, 84))],
        props=[prop("kit1", 300, 330, box=(262, 288, 76, 84)),
               prop("drw1", 980, 330, box=(867, 272, 226, 100)),
               prop("drw2", 640, 300, box=(459, 211, 362, 147))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s2": main(
        sky=("#1d2233", "#5a4f6e", "#2f2a33"),
        ways=[way("s1", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s4", "GoOn", 640, 90, box=(604, 48, 72, 84)),
              way("s5", "GoLeft", 70, 330, box=(34, 288, 72, 84))],
        props=[prop("puz1", 300, 330, box=(214, 244, 172, 144)),
               prop("drw4", 980, 330, box=(810, 272, 340, 116))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s3": main(
        sky=("#1f3550", "#6f9cc2", "#2c3b45"),
        ways=[way("s1", "GoLeft", 70, 330, box=(34, 288, 72, 84)),
              way("s6", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("kit2", 300, 330, box=(262, 288, 76, 84)),
               prop("puz2", 980, 330, box=(894, 288, 172, 84)),
               prop("blue", 640, 300, box=(556, 201, 168, 179)),
               prop("hole4", 460, 230, box=(418, 125, 84, 147))]),
    "s4": main(
        sky=("#16283a", "#3d6f8a", "#2b2f2a"),
        ways=[way("s2", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s8", "GoRight", 1210, 330, box=(1174, 288, 72, 84))],
        props=[prop("kit3", 300, 330, box=(262, 288, 76, 84)),
               prop("pkhull", 980, 330, box=(896, 231, 168, 179)),
               prop("hole1", 640, 300, box=(598, 192, 84, 150))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s5": main(
        sky=("#3a2430", "#a0705a", "#3a2c24"),
        ways=[way("s2", "GoRight", 1210, 330, box=(1174, 288, 72, 84)),
              way("s9", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("cup", 300, 330, box=(199, 213, 202, 234))],
        loose=[spot(200, 500, box=(155, 445, 90, 110)),
               spot(1080, 500, box=(1035, 445, 90, 110))]),
    "s6": main(
        sky=("#1e3326", "#6b8f5a", "#2a3324"),
        ways=[way("s3", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s10", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("dreen", 300, 330, box=(216, 231, 168, 179))],
        loose=[spot(200, 500, box=(155, 445, 90, 110)),
               spot(1080, 500, box=(1035, 445, 90, 110)),
               spot(420, 520, box=(375, 465, 90, 110))]),
    "s7": main(
        sky=("#0f2230", "#2f6a7a", "#1d2a2a"),
        ways=[way("s4", "GoBackDown", 640, 560, box=(604, 514, 72, 84))],
        props=[prop("kaj", 300, 330, box=(206, 228, 188, 204)),
               prop("drw5", 980, 330, box=(835, 282, 290, 90))]),
    "s8": main(
        sky=("#3a3320", "#c2a85a", "#3a3224"),
        ways=[way("s4", "GoLeft", 70, 330, box=(34, 288, 72, 84)),
              way("s9", "GoOn", 640, 90, box=(604, 48, 72, 84)),
              way("s11", "GoRight", 1210, 330, box=(1174, 288, 72, 84))],
        props=[prop("bwa1", 300, 330, box=(232, 262, 136, 136)),
               prop("yellow", 980, 330, box=(886, 228, 188, 204))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s9": main(
        sky=("#2a2a2e", "#7a7a80", "#303034"),
        ways=[way("s5", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s8", "GoLeft", 70, 330, box=(34, 288, 72, 84)),
              way("s13", "GoOn", 900, 90, box=(864, 48, 72, 84))],
        props=[prop("drw6", 300, 330, box=(202, 274, 196, 98)),
               prop("puz3", 980, 330, box=(894, 227, 172, 177)),
               prop("ash", 640, 300, box=(556, 201, 168, 179))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s10": main(
        sky=("#3a1c1c", "#9a4a3a", "#2e2020"),
        ways=[way("s6", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s14", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("puz4", 300, 330, box=(204, 258, 192, 144)),
               prop("red", 980, 330, box=(861, 202, 238, 248))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s11": main(
        sky=("#1d2a33", "#5a7a8a", "#2a2e30"),
        ways=[way("s8", "GoLeft", 70, 330, box=(34, 288, 72, 84)),
              way("s15", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("kit4", 300, 330, box=(262, 288, 76, 84)),
               prop("drw7", 980, 330, box=(848, 288, 281, 84)),
               prop("hole2", 640, 300, box=(598, 192, 84, 150))],
        loose=[spot(200, 500, box=(155, 445, 90, 110)),
               spot(1080, 500, box=(1035, 445, 90, 110))]),
    "s12": main(
        sky=("#1a140f", "#5a4630", "#211a14"),
        ways=[way("s4", "GoBackDown", 640, 560, box=(604, 514, 72, 84))],
        props=[prop("kit5", 300, 330, box=(262, 288, 76, 84)),
               prop("puz5", 980, 330, box=(889, 268, 182, 104))]),
    "s13": main(
        sky=("#233024", "#7a9a6a", "#343a30"),
        ways=[way("s9", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s16", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("drw8", 640, 300, scale=1.1, box=(502, 217, 276, 166)),
               prop("atone", 980, 330, box=(886, 228, 188, 204))]),
    "s14": main(
        sky=("#2e2433", "#8a6a9a", "#2e2833"),
        ways=[way("s10", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s17", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("kit6", 300, 330, box=(262, 288, 76, 84))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s15": main(
        sky=("#203020", "#a0b070", "#2e3a24"),
        ways=[way("s11", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s19", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("vill", 300, 330, box=(216, 231, 168, 179))]),
    "s16": main(
        sky=("#1d2233", "#9aa0c0", "#2e3038"),
        ways=[way("s13", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s20", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("drw13", 300, 330, box=(211, 283, 178, 89))]),
    "s17": main(
        sky=("#202028", "#606078", "#26262c"),
        ways=[way("s14", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s21", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("drw14", 300, 330, box=(152, 272, 327, 116)),
               prop("hole3", 980, 330, box=(938, 256, 84, 116)),
               prop("pyder", 640, 300, box=(556, 201, 168, 179))]),
    "s18": main(
        sky=("#141418", "#4a4a5a", "#1c1c22"),
        ways=[way("s11", "GoBackDown", 640, 560, box=(604, 514, 72, 84))],
        props=[prop("drw16", 640, 300, scale=1.1, box=(335, 217, 610, 166))]),
    "s19": main(
        sky=("#0c1024", "#3a4a8a", "#1c2030"),
        fixtures=[("LampRing", 640, 330, 0.9)],
        ways=[way("s15", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s22", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("puz9", 300, 330, box=(190, 224, 220, 178))]),
    "s20": main(
        sky=("#2a2030", "#8a6a7a", "#2e2630"),
        ways=[way("s16", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s23", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("puz6", 300, 330, box=(214, 272, 172, 116))]),
    "s21": main(
        sky=("#2a2a20", "#9a8a5a", "#302c22"),
        ways=[way("s17", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s24", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("puz10", 300, 330, box=(225, 240, 150, 151))],
        loose=[spot(200, 500, box=(155, 445, 90, 110))]),
    "s22": main(
        sky=("#0c1020", "#4a5a9a", "#1c2030"),
        ways=[way("s19", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s25", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("puz7", 300, 330, box=(214, 256, 172, 148))]),
    "s23": main(
        sky=("#301c20", "#b06a5a", "#30221e"),
        ways=[way("s20", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s24", "GoRight", 1210, 330, box=(1174, 288, 72, 84))],
        props=[prop("chin", 300, 330, box=(199, 213, 202, 234))]),
    "s24": main(
        sky=("#262422", "#8a7a6a", "#2c2824"),
        ways=[way("s21", "GoBackDown", 640, 560, box=(604, 514, 72, 84)),
              way("s23", "GoLeft", 70, 330, box=(34, 288, 72, 84)),
              way("s25", "GoOn", 640, 90, box=(604, 48, 72, 84))],
        props=[prop("drw17", 300, 330, box=(200, 283, 200, 89)),
               prop("puz8", 980, 330, box=(886, 288, 188, 84))],
        loose=[spot(200, 500, box=(155, 445, 90, 110)),
               spot(1080, 500, box=(1035, 445, 90, 110))]),
    "s25": main(
        sky=("#14161f", "#e8b84a", "#2a2620"),
        ways=[way("s22", "GoLeft", 70, 330, box=(34, 288, 72, 84)),
              way("s24", "GoRight", 1210, 330, box=(1174, 288, 72, 84))],
        props=[prop("pri", 300, 330, box=(206, 228, 188, 204))]),
    "s26": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("clue", 640, 452, ["Marks for the gate lock's thirteen dials.",
                                  "It wakes only when the Blue Cloister's",
                                  "stone eye holds its crystal."])),
    "s27": closeup(shows="puz1", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s28": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("story", 880, 200, ["Each full moon Mira and I sat here",
                                   "and watched it rise over the hills.",
                                   "I watch it alone now. The hills",
                                   "lie on the far side of the wall."])),
    "s29": closeup(shows="drw2", look=hotspot(770, 210, box=(734, 168, 72, 84))),
    "s30": detail(look=hotspot(960, 140, box=(924, 98, 72, 84)),
        words=("story", 640, 190, ["WRENHOLT",
                                   "Walled in the fever year",
                                   "by Ambrose Wren, lockwright,",
                                   "that no sickness come in",
                                   "and no fear run out."])),
    "s31": closeup(shows="drw1", look=hotspot(1110, 240, box=(1074, 198, 72, 84)), way_out="s1"),
    "s32": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("clue", 640, 470, ["Woven for the nine-dial lock",
                                  "of the Long Hall."])),
    "s33": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("clue", 640, 470, ["Leaded in the panes: the order of",
                                  "the tile board in the Blue Cloister."])),
    "s34": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 180, ["Boats burned at the jetty: 11",
                                   "Stones from the quarry: 4,200",
                                   "Locks made: 12",
                                   "Keys hidden: all of them",
                                   "Souls within the wall: 1"])),
    "s35": closeup(shows="puz2", look=hotspot(1110, 240, box=(1074, 198, 72, 84))),
    "s36": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("story", 880, 200, ["Painted by Mira Wren, aged nine:",
                                   "our house, the river, and",
                                   "the road that goes out."])),
    "s37": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 190, ["Twelve locks, twelve keys.",
                                   "I hid the way out behind puzzles,",
                                   "so that only a calm hand,",
                                   "never a fevered one, could leave.",
                                   "A. W."])),
    "s38": detail(look=hotspot(67, 237, box=(31, 195, 72, 84)),
        words=("clue", 640, 470, ["Rows of colour: the tile grid",
                                  "on the Yellow Stair."])),
    "s39": closeup(shows="drw4", look=hotspot(1110, 240, box=(1074, 198, 72, 84))),
    "s40": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("clue", 640, 470, ["\u2026the lock in the Ash Gallery",
                                  "answers to these marks alone."])),
    "s41": closeup(shows="puz3", look=hotspot(1110, 240, box=(1074, 198, 72, 84))),
    "s42": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("clue", 640, 536, ["Jars in a ring: the wheel board",
                                  "of the Red Library."])),
    "s43": closeup(shows="drw6", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s44": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 200, ["River low again. Day 1,204.",
                                   "The fever came up with the flood;",
                                   "it cannot come while the well",
                                   "stands low. I keep the gates shut."])),
    "s45": closeup(shows="puz4", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s46": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("clue", 640, 470, ["The statue holds a tablet: the marks",
                                  "of its own lock of three dials."])),
    "s47": closeup(shows="bwa1", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s48": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 200, ["I stopped the clock the hour Mira",
                                   "went out by the gate to fetch",
                                   "the doctor from the towns.",
                                   "She has not come back."])),
    "s49": closeup(shows="drw5", look=hotspot(1110, 240, box=(1074, 198, 72, 84)), way_out="s7"),
    "s50": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("story", 880, 200, ["Father, the towns are well again.",
                                   "The fever has passed. Open the",
                                   "gate: I wait at the ferry.",
                                   "Mira"])),
    "s51": closeup(shows="drw7", look=hotspot(1110, 240, box=(1074, 198, 72, 84))),
    "s52": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("clue", 640, 470, ["Knots in the rope: the four dials",
                                  "of the Bell Tower's lock."])),
    "s53": closeup(shows="drw13", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s54": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("clue", 640, 470, ["Strung in the web: the fourteen",
                                  "dials of the Spider Walk's lock."])),
    "s55": closeup(shows="drw14", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s56": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 200, ["Mira's chart, drawn the summer",
                                   "before the wall. She named",
                                   "the little stars the Wren.",
                                   "Only a keepsake; it opens nothing."])),
    "s57": closeup(shows="puz5", look=hotspot(1110, 240, box=(1074, 198, 72, 84)), way_out="s12"),
    "s58": detail(look=hotspot(1150, 140, box=(1114, 98, 72, 84)),
        words=("clue", 640, 470, ["A tune in two notes: the tile",
                                  "board of the Music Room."])),
    "s59": closeup(shows="puz7", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s60": detail(look=hotspot(430, 530, box=(394, 488, 72, 84)),
        words=("story", 880, 200, ["North, the quarry. East, the river.",
                                   "South, the towns.",
                                   "West, and every way, the wall."])),
    "s61": closeup(shows="drw17", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s62": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("clue", 640, 470, ["Seen through the glass: the",
                                  "Observatory's board of sixteen."])),
    "s63": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 200, ["To A. Wren, from the Council:",
                                   "the fever is over and your wall",
                                   "has done its work. Open the gates.",
                                   "Why do you not answer?"])),
    "s64": closeup(shows="puz10", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s65": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)),
        words=("clue", 640, 470, ["Left: the Workshop's lock.",
                                  "Right: the Workshop's strip of five."])),
    "s66": closeup(shows="puz9", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s67": detail(look=hotspot(180, 140, box=(144, 98, 72, 84)),
        words=("story", 880, 200, ["The old door. I filled its lock",
                                   "with lead the day the wall closed;",
                                   "no key opens it now. The little",
                                   "key lights the Spider Walk's lamp."])),
    "s68": closeup(shows="puz6", look=hotspot(430, 240, box=(394, 198, 72, 84))),
    "s69": closeup(shows="puz8", look=hotspot(1110, 240, box=(1074, 198, 72, 84))),
    "s70": closeup(shows="hole2", look=hotspot(770, 210, box=(734, 168, 72, 84))),
    "s71": detail(look=hotspot(1100, 140, box=(1064, 98, 72, 84)), way_out="s18",
        words=("story", 945, 200, ["My last word: the fever is long",
                                   "gone; the wall keeps out only",
                                   "the world. You who have solved it",
                                   "all, go out, and leave the gates open."])),
    "s72": spare(),
    "s73": spare(),
    "s74": spare(),
    "s75": spare(),
    "s76": spare(),
    "s77": spare(),
    "s78": spare(),
    "s79": spare(),
    "s80": spare(),
}


def main_scenes():
    return [label for label, v in VIEWS.items() if v["kind"] == "main"]


def where_shown(instance):
    """The main scene a lock, board, holder, socket or kit stands in."""
    return next(label for label, v in VIEWS.items() if v["kind"] == "main"
                for p in v["props"] if p["instance"] == instance)


def closeups():
    """The close-ups, by the thing each shows: locks, the grid, boards, sockets, each by number."""
    def order(item):
        inst = item[1]["shows"]
        stem = inst.rstrip("0123456789")
        return (["drw", "bwa", "puz", "hole"].index(stem), int(inst[len(stem):]))
    return sorted(((label, v) for label, v in VIEWS.items() if v["kind"] == "closeup"), key=order)


def caption(title):
    """A title as it reads under the hotspot leading there."""
    return title[0].lower() + title[1:]
