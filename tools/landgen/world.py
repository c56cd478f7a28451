"""The map of the land: its main scenes and the ways between them, what stands in each, where the
close-ups and detail views hang, and what every container holds. Layout, not rules: the rule
tables (solutions, holders, sockets, what lies loose where) come from the game."""

SCENES = {  # main scene number: (title, sky top, sky bottom, ground)
    1: ("The Gate Court", "#2c3350", "#8d6a5a", "#3b3a35"), 2: ("The Long Hall", "#1d2233", "#5a4f6e", "#2f2a33"),
    3: ("The Blue Cloister", "#1f3550", "#6f9cc2", "#2c3b45"), 4: ("The Boathouse", "#16283a", "#3d6f8a", "#2b2f2a"),
    5: ("The Tea Room", "#3a2430", "#a0705a", "#3a2c24"), 6: ("The Green Study", "#1e3326", "#6b8f5a", "#2a3324"),
    7: ("The Hidden Cove", "#0f2230", "#2f6a7a", "#1d2a2a"), 8: ("The Yellow Stair", "#3a3320", "#c2a85a", "#3a3224"),
    9: ("The Ash Gallery", "#2a2a2e", "#7a7a80", "#303034"), 10: ("The Red Library", "#3a1c1c", "#9a4a3a", "#2e2020"),
    11: ("The Well Yard", "#1d2a33", "#5a7a8a", "#2a2e30"), 12: ("The Lamp Cellar", "#1a140f", "#5a4630", "#211a14"),
    13: ("The Stone Garden", "#233024", "#7a9a6a", "#343a30"), 14: ("The Clock Loft", "#2e2433", "#8a6a9a", "#2e2833"),
    15: ("The Orchard", "#203020", "#a0b070", "#2e3a24"), 16: ("The Bell Tower", "#1d2233", "#9aa0c0", "#2e3038"),
    17: ("The Spider Walk", "#202028", "#606078", "#26262c"), 18: ("The Sealed Vault", "#141418", "#4a4a5a", "#1c1c22"),
    19: ("The Star Room", "#0c1024", "#3a4a8a", "#1c2030"), 20: ("The Music Room", "#2a2030", "#8a6a7a", "#2e2630"),
    21: ("The Map Room", "#2a2a20", "#9a8a5a", "#302c22"), 22: ("The Observatory", "#0c1020", "#4a5a9a", "#1c2030"),
    23: ("The Chinoiserie", "#301c20", "#b06a5a", "#30221e"), 24: ("The Workshop", "#262422", "#8a7a6a", "#2c2824"),
    25: ("The Last Door", "#14161f", "#e8b84a", "#2a2620"),
}
# Ways between main scenes: (from, to, button, x, y). Every forward way has a way back.
WAYS = [
    (1, 2, "GoOn", 640, 90), (1, 3, "GoRight", 1210, 330),
    (2, 1, "GoBackDown", 640, 560), (2, 4, "GoOn", 640, 90), (2, 5, "GoLeft", 70, 330),
    (3, 1, "GoLeft", 70, 330), (3, 6, "GoOn", 640, 90),
    (4, 2, "GoBackDown", 640, 560), (4, 8, "GoRight", 1210, 330),
    (5, 2, "GoRight", 1210, 330), (5, 9, "GoOn", 640, 90),
    (6, 3, "GoBackDown", 640, 560), (6, 10, "GoOn", 640, 90),
    (7, 4, "GoBackDown", 640, 560),
    (8, 4, "GoLeft", 70, 330), (8, 9, "GoOn", 640, 90), (8, 11, "GoRight", 1210, 330),
    (9, 5, "GoBackDown", 640, 560), (9, 8, "GoLeft", 70, 330), (9, 13, "GoOn", 900, 90),
    (10, 6, "GoBackDown", 640, 560), (10, 14, "GoOn", 640, 90),
    (11, 8, "GoLeft", 70, 330), (11, 15, "GoOn", 640, 90),
    (12, 4, "GoBackDown", 640, 560),
    (13, 9, "GoBackDown", 640, 560), (13, 16, "GoOn", 640, 90),
    (14, 10, "GoBackDown", 640, 560), (14, 17, "GoOn", 640, 90),
    (15, 11, "GoBackDown", 640, 560), (15, 19, "GoOn", 640, 90),
    (16, 13, "GoBackDown", 640, 560), (16, 20, "GoOn", 640, 90),
    (17, 14, "GoBackDown", 640, 560), (17, 21, "GoOn", 640, 90),
    (18, 11, "GoBackDown", 640, 560),
    (19, 15, "GoBackDown", 640, 560), (19, 22, "GoOn", 640, 90),
    (20, 16, "GoBackDown", 640, 560), (20, 23, "GoOn", 640, 90),
    (21, 17, "GoBackDown", 640, 560), (21, 24, "GoOn", 640, 90),
    (22, 19, "GoBackDown", 640, 560), (22, 25, "GoOn", 640, 90),
    (23, 20, "GoBackDown", 640, 560), (23, 24, "GoRight", 1210, 330),
    (24, 21, "GoBackDown", 640, 560), (24, 23, "GoLeft", 70, 330), (24, 25, "GoOn", 640, 90),
    (25, 22, "GoLeft", 70, 330), (25, 24, "GoRight", 1210, 330),
]
# Where the containers of a main scene stand (in the order of MAIN_PROPS) and where loose things lie.
PROP_SPOTS = [(300, 330), (980, 330), (640, 300), (460, 230), (820, 230)]
LOOSE_SPOTS = [(200, 500), (1080, 500), (420, 520), (860, 520), (640, 470)]
MAIN_PROPS = {
    1: ["kit1", "drw1", "drw2"], 2: ["puz1", "drw4"], 3: ["kit2", "puz2", "blue", "hole4"],
    4: ["kit3", "pkhull", "hole1"], 5: ["cup"], 6: ["dreen"], 7: ["kaj", "drw5"], 8: ["bwa1", "yellow"],
    9: ["drw6", "puz3", "ash"], 10: ["puz4", "red"], 11: ["kit4", "drw7", "hole2"], 12: ["kit5", "puz5"],
    13: ["drw8", "atone"], 14: ["kit6"], 15: ["vill"], 16: ["drw13"], 17: ["drw14", "hole3", "pyder"],
    18: ["drw16"], 19: ["puz9"], 20: ["puz6"], 21: ["puz10"], 22: ["puz7"], 23: ["chin"], 24: ["drw17", "puz8"],
    25: ["pri"],
}
# Locks worked straight in their scene, drawn large in its middle.
WORKED_IN_SCENE = ("drw8", "drw16")
# Close-ups where a board or socket is worked: root frame -> instance. The locks' close-ups are
# where the rules work their dials.
BOARD_CLOSEUPS = {31: "puz1", 39: "puz2", 45: "puz3", 49: "puz4", 61: "puz5", 72: "puz6",
                  63: "puz7", 73: "puz8", 70: "puz9", 68: "puz10", 74: "hole2"}
# The root frame that shows each worked lock, board and socket from afar, with a hotspot to its close-up.
SHOWN_IN = {"drw1": 5, "drw2": 5, "drw4": 6, "drw5": 11, "drw6": 13, "drw7": 15, "drw13": 20, "drw14": 21,
            "drw17": 28, "bwa1": 12, "puz1": 6, "puz2": 7, "puz3": 13, "puz4": 14, "puz5": 16, "puz6": 24,
            "puz7": 26, "puz8": 28, "puz9": 23, "puz10": 25, "hole2": 15}
# Detail views that only show something closer (the clue pictures live here): frame -> the root
# frame whose hotspot leads there. Each hangs off a main scene: one hung off a close-up would leave
# back, after back, leading to that close-up itself.
DETAILS = {30: 5, 34: 5, 36: 6, 37: 7, 38: 8, 40: 9, 41: 10, 42: 12, 44: 13, 46: 14, 48: 15, 50: 17, 52: 18,
           54: 19, 56: 20, 58: 21, 60: 23, 62: 24, 64: 25, 66: 26, 67: 27, 69: 28, 71: 29, 75: 22}
DETAIL_TITLES = ["a carved lintel", "a weathered plaque", "a faded tapestry", "a cracked window", "an old ledger",
                 "a painted tile", "a wall of keys", "a map fragment", "a torn letter", "a row of jars",
                 "a rusted gauge", "a mossy statue", "a stopped clock", "a bird's nest", "a bell rope",
                 "a web of string", "a star chart", "a music sheet", "a compass rose", "a brass telescope",
                 "a lacquer box", "a work bench", "a keyhole", "a vault seal"]
# Where a detail view's hotspot stands when not in its scene's top corner: on what the scene's art
# draws of it, or clear of what the corner holds.
DETAIL_SPOTS = {34: (960, 140), 42: (67, 237), 62: (1150, 140), 64: (430, 530)}
# The first lock's close-up once led on to a detail view; a game saved there may stand in it with
# back leading to itself, so it keeps its way to its scene.
KEPT_WAYS_OUT = ((35, 1),)
# Close-ups of the nooks reached only through reveal clips: they lead straight back into them.
NOOK_CLOSEUPS = ((53, 7), (61, 12), (75, 18))
FIRST_CLOSEUP, LAST_CLOSEUP = 30, 84

# What every container holds on its open frame.
SOCKET_CONTENT = {"hole1": "op21", "hole2": "op28", "hole4": "Gobj63", "hole3": None}
KIT_CONTENT = {"kit5": "op24", "kit1": "Gobj44", "kit2": "Gobj45", "kit3": "Gobj61", "kit4": "Gobj83",
               "kit6": "Gobj111"}
LOCK_CONTENT = {1: "Gobj41", 2: "Gobj31", 4: "Gobj32", 5: "Gobj71", 6: "Gobj23", 7: "Gobj144", 8: "op23",
                13: "op25", 14: "Gobj94", 16: "op29", 17: "Gobj124"}
GRID_CONTENT = "Gobj142"
HOLDER_CONTENT = {"blue": "op1", "red": "op20", "cup": "op2", "pkhull": "op4", "yellow": "op19",
                  "dreen": "Gobj53", "atone": "Gobj113", "ash": "op18", "pyder": "op30", "vill": "op27",
                  "chin": "op31", "pri": "op32", "kaj": "op17"}
BOARD_CONTENT = {1: "Gobj42", 2: "Gobj62", 3: "Gobj24", 4: "Gobj72", 6: "Gobj102", 7: "Gobj132", 8: "Gobj103",
                 10: "Gobj131", 9: "Gobj126", 5: "op22"}
REVEALS = {"op1": "Gobj51", "op2": "Gobj52", "op4": "s7", "op17": "Gobj26", "op18": "Gobj74", "op19": "Gobj27",
           "op20": "tobj15", "op27": "tobj14", "op30": "Gobj125", "op31": "Gobj134", "op32": "khit6",
           "op22": "Gobj91", "op21": "s12", "op28": "s18", "op24": "Gobj92", "op23": "Gobj112", "op25": "Gobj93",
           "op29": "Gobj121"}


def frame_of(scene_number):
    return scene_number + 4


def label_of(frame):
    return f"s{frame - 4}"


def worked_closeups(rules):
    """Root frame -> the lock, grid, board or socket worked there."""
    out = {l["workedFrame"]: name for name, l in rules.locks.items() if name not in WORKED_IN_SCENE}
    out[rules.grid["workedFrame"]] = rules.grid["instance"]
    out.update(BOARD_CLOSEUPS)
    return out
