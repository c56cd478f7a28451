"""The game's rule tables, as the built driver prints them (`wrenholt-cli --rules-json`): the one
copy of every solution, board, holder, socket, set and page position the land is drawn from."""
import glob
import json
import os
import subprocess

REPO = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def find_cli(given=None):
    """The driver named on the command line, else $WRENHOLT_CLI, else the newest one built."""
    if given or os.environ.get("WRENHOLT_CLI"):
        return given or os.environ["WRENHOLT_CLI"]
    built = glob.glob(os.path.join(REPO, "build", "*", "wrenholt-cli"))
    if not built:
        raise SystemExit("make_land: no wrenholt-cli built; build one (cmake --build --preset dev) "
                         "or name it with --cli or WRENHOLT_CLI")
    return max(built, key=os.path.getmtime)


def load(cli=None, rules_file=None):
    if rules_file:
        with open(rules_file) as f:
            return Rules(json.load(f))
    cli = find_cli(cli)
    try:
        out = subprocess.run([cli, "--rules-json"], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        raise SystemExit(f"make_land: {cli} --rules-json failed: {e}")
    return Rules(json.loads(out))


class FrameMap:
    """The game's frame map: every root frame's label, kind, main scene and title, in order."""

    def __init__(self, rows):
        self.rows = rows
        self.by_label = {r["label"]: r for r in rows if r["label"]}
        self.count = len(rows)

    def frame_of(self, label):
        return self.by_label[label]["frame"]

    def label_of(self, frame):
        return self.rows[frame - 1]["label"]

    def row(self, label):
        return self.by_label[label]

    def title(self, label):
        return self.by_label[label]["title"]

    def scene_of(self, label):
        """The main scene a view hangs from, or None."""
        return self.by_label[label]["scene"] or None

    def labels(self, *kinds):
        """The labels of the frames of these kinds, in frame order."""
        return [r["label"] for r in self.rows if r["kind"] in kinds]

    def first(self, kind):
        return next(r["frame"] for r in self.rows if r["kind"] == kind)

    def last(self, kind):
        return max(r["frame"] for r in self.rows if r["kind"] == kind)

    def hanging(self):
        """The views that hang from main scenes (each with the back button), in frame order."""
        return self.labels("closeup", "detail", "spare")


class Rules:
    def __init__(self, doc):
        self.doc = doc
        self.frames = FrameMap(doc["frames"])
        self.locks = {l["instance"]: l for l in doc["locks"]}
        self.grid = doc["grid"]
        self.tile_boards = {b["instance"]: b for b in doc["tileBoards"]}
        self.dot_board = doc["dotBoard"]
        self.button_board = doc["buttonBoard"]
        self.holders = {h["holder"]: h for h in doc["holders"]}
        self.sockets = {s["socket"]: s for s in doc["sockets"]}
        self.sets = {s["set"]: s["pieces"] for s in doc["sets"]}
        self.items = [int(name[4:]) for name in doc["items"]]
        self.loose = {l["frame"]: l["names"] for l in doc["loose"]}
        self.slots = doc["slots"]
        self.codes = doc["slotCodes"]
        self.page_x = doc["pageX"]
        self.clue_frame = {c["flag"]: c["frame"] for c in doc["clueScenes"]}
        self.back_button = doc["backButton"]
        self.exit_control = doc["exitControl"]

    def lock(self, n):
        return self.locks[f"drw{n}"]

    def board(self, n):
        """Tile board puzN, the dot board or the button board."""
        name = f"puz{n}"
        for b in (self.dot_board, self.button_board):
            if b["instance"] == name:
                return b
        return self.tile_boards[name]

    def figure_walk(self):
        """The dots of the figure in the order one stroke meets them, from its lowest free end."""
        segs = [self.dot_board["segments"][s - 1] for s in self.dot_board["figure"]]
        degree = {}
        for a, b in segs:
            degree[a] = degree.get(a, 0) + 1
            degree[b] = degree.get(b, 0) + 1
        at = min(d for d, n in degree.items() if n == 1)
        walk, left = [at], list(segs)
        while left:
            seg = next(s for s in left if at in s)
            left.remove(seg)
            at = seg[1] if seg[0] == at else seg[0]
            walk.append(at)
        return walk
