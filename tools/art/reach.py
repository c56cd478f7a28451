"""Reaches views of the land through the headless driver and reads what stands in them."""

import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
HUD = {"panel_mc", "lmove", "rmove", "time_txt", "pause_btn", "mute_btn", "walkthrough_btn", "rhit1", "rhit2",
       "rhit3", "cont", "stopAction_mc", "pauseBg"}


def driver():
    for preset in ("release", "dev", "asan"):
        exe = os.path.join(ROOT, "build", preset, "wrenholt-cli")
        if os.path.exists(exe):
            return exe
    raise SystemExit("no wrenholt-cli: build the game first (cmake --build --preset asan)")


CONTENT = os.environ.get("WRENHOLT_CONTENT")  # another land than the built-in one


def run(script, store=None):
    """Runs a driver script; returns its standard output lines."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script)
    args = [driver()] + (["--store", store] if store else []) + (["--content", CONTENT] if CONTENT else []) + [f.name]
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        out = subprocess.run(args, capture_output=True, text=True, env=env, timeout=600)
    finally:
        os.unlink(f.name)
    if out.returncode == 2:
        raise SystemExit(out.stderr.strip())
    return out.stdout.splitlines()


_new_game = None


def new_game():
    """A new game's whole save, as the game writes it: a continued game must hold all of its
    bookkeeping, so a store that names a few keys is laid over this one."""
    global _new_game
    if _new_game is None:
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "new_game.json")
            run(f"wait 100\ntap start_btn\ntap play_btn\nwait 100\nexport {path}\n")
            with open(path) as f:
                _new_game = json.load(f)
    return dict(_new_game)


def reach_lines(store_file, label):
    """Script lines that bring the game to the view LABEL as a continued game."""
    return [f"import {store_file}", "restart", "wait 100", "tap dead", "wait 100"]


def controls(labels, extra_keys=None):
    """For each label, the visible elements placed on the root frame: {label: [(name, symbol, bounds)]}."""
    tmp = tempfile.mkdtemp()
    script = []
    for lab in labels:
        sf = os.path.join(tmp, f"{lab}.json")
        with open(sf, "w") as f:
            json.dump(dict(new_game(), **(extra_keys or {}), savedValue=lab), f)
        script += reach_lines(sf, lab) + ["scene", "tree"]
    result, current = {}, None
    for ln in run("\n".join(script) + "\n"):
        if ln.startswith("scene "):
            current = ln.split()[2]
        elif ln.startswith("tree ") and current:
            tree = json.loads(ln[5:])
            result[current] = [(e["name"], e["symbol"], e["bounds"]) for e in tree.get("children", [])
                               if e.get("visible") and e["name"] not in HUD]
    return result


if __name__ == "__main__":
    import sys
    for lab, items in controls(sys.argv[1:] or [f"s{i}" for i in range(1, 26)]).items():
        print(lab, " ".join(f"{n}:{s}@{','.join(str(round(v)) for v in b)}" for n, s, b in items))
