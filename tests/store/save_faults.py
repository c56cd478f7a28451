#!/usr/bin/env python3
"""The save file under real faults, through the headless driver: writes and syncs that fail
(tests/fault_shim, loaded with LD_PRELOAD), a file that cannot be opened, a tiny volume, and the
driver stopped by signals; and scripts whatever their line ends."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CLI = os.environ["WRENHOLT_CLI"]
SHIM = os.environ["WRENHOLT_FAULT_SHIM"]
failed = []


def check(ok, what):
    if not ok:
        failed.append(what)
        print("FAILED:", what)


def env_with(faults):
    env = dict(os.environ)
    if faults:
        env["LD_PRELOAD"] = SHIM
        # The sanitizers' runtime need not come first for the shim's few calls.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        env["WRENHOLT_FAULT_PATH"] = "save.db"
        env.update(faults)
    return env


def run(store, script, faults=None):
    p = subprocess.run([CLI, "--store", store], input=script, capture_output=True, text=True,
                       env=env_with(faults), timeout=600)
    return p.returncode, p.stdout + p.stderr


def save_lines(out):
    return [l for l in out.splitlines() if l.startswith("log save ")]


def bytes_of(path):
    with open(path, "rb") as f:
        return f.read()


def aside(folder):
    return [n for n in os.listdir(folder) if ".broken-" in n]


def sound_save(folder):
    """A game continued a few seconds into the second scene, as the player left it."""
    store = os.path.join(folder, "save.db")
    status, out = run(store, "wait 100\ntap start_btn\ntap play_btn\nwait 1000\ntap s2\nwait 3000\n")
    assert status == 0 and not save_lines(out), out
    return store


def time_of(store):
    status, out = run(store, "wait 100\ntap dead\nget tim\n")
    for line in out.splitlines():
        if line.startswith("tim = "):
            return int(line[6:])
    return None


def full_disk_at_launch(folder):
    for errno_name, calls in (("ENOSPC", "write,sync"), ("EIO", "write"), ("EIO", "sync")):
        what = f"{calls} failing with {errno_name} from the launch"
        shutil.rmtree(folder), os.makedirs(folder)
        store = sound_save(folder)
        played = time_of(store)
        before = bytes_of(store)
        status, out = run(store, "wait 100\nexpect element dead frame = 2\ntap dead\n"
                          "expect scene = \"s2\"\nwait 3000\n",
                          {"WRENHOLT_FAULT_CALLS": calls, "WRENHOLT_FAULT_ERRNO": errno_name})
        check(status == 0 and "FAIL" not in out, f"{what}: the game does not continue: {out}")
        check(not aside(folder), f"{what}: the sound save is moved aside: {os.listdir(folder)}")
        lines = save_lines(out)
        check(len(lines) == 1 and "plays from it but is not saved" in lines[0],
              f"{what}: not said in one line: {lines}")
        check(bytes_of(store) == before, f"{what}: the sound save is changed")
        check(time_of(store) == played, f"{what}: the save does not continue where it was")


def writes_come_back(folder):
    """The disk is full at the launch and for a while; then it takes writes again."""
    shutil.rmtree(folder), os.makedirs(folder)
    store = sound_save(folder)
    played = time_of(store)
    marker = os.path.join(folder, "full")
    open(marker, "w").close()
    p = subprocess.Popen([CLI, "--store", store], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True,
                         env=env_with({"WRENHOLT_FAULT_CALLS": "write,sync",
                                       "WRENHOLT_FAULT_WHILE": marker}))
    said = []

    def send(lines, until):
        p.stdin.write(lines + f"echo {until}\n")
        p.stdin.flush()
        for line in p.stdout:
            said.append(line)
            if line.strip() == until:
                return

    send("wait 100\ntap dead\nwait 3000\n", "full")
    os.remove(marker)
    # Then the game crashes: only what reached the file is left.
    send("wait 3000\n", "room")
    p.kill()
    p.wait()
    check(len(save_lines("".join(said))) == 1, f"a full disk is said more than once: {said}")
    check(not aside(folder), "a save on a full disk is moved aside")
    check(time_of(store) >= played + 5, "saving does not resume when the disk takes writes")


def journal_folded_on_a_full_disk(folder):
    """Room on the disk for the file but for only a little of its journal: a write that finds
    no room folds the journal into the file and goes on, every time."""
    shutil.rmtree(folder), os.makedirs(folder)
    store = sound_save(folder)
    played = time_of(store)
    status, out = run(store, "wait 100\ntap dead\n" + "wait 1000\n" * 90,
                      {"WRENHOLT_FAULT_PATH": "save.db-wal", "WRENHOLT_FAULT_CALLS": "write",
                       "WRENHOLT_FAULT_ROOM": str(32 + 8 * (24 + 4096))})
    check(status == 0 and not save_lines(out), f"a journal without room: {save_lines(out)}")
    check(time_of(store) >= played + 89, "a journal without room stops the saving")


def no_empty_file_left(folder):
    shutil.rmtree(folder), os.makedirs(folder)
    store = os.path.join(folder, "save.db")
    status, out = run(store, "wait 100\ntap start_btn\ntap play_btn\nwait 3000\n",
                      {"WRENHOLT_FAULT_CALLS": "write"})
    check(status == 0, f"a new game on a full disk: {out}")
    check(not os.path.exists(store) or os.path.getsize(store) > 0, "an empty file is left behind")
    status, out = run(store, "wait 100\nexpect element dead frame = 1\n")
    check(status == 0 and not save_lines(out) and not aside(folder),
          f"the next launch finds a broken file: {out} {os.listdir(folder)}")


def unreadable(folder):
    shutil.rmtree(folder), os.makedirs(folder)
    store = sound_save(folder)
    before = bytes_of(store)
    # As root, mode 000 stops nobody from reading: opening is refused by the shim instead.
    status, out = run(store, "wait 100\nexpect element dead frame = 1\ntap start_btn\n"
                      "tap play_btn\nwait 2000\n",
                      {"WRENHOLT_FAULT_CALLS": "open", "WRENHOLT_FAULT_ERRNO": "EACCES"})
    lines = save_lines(out)
    check(status == 0 and len(lines) == 1 and "cannot be read" in lines[0] and
          "left as it is" in lines[0], f"a file that cannot be read: {out}")
    check(not aside(folder) and bytes_of(store) == before, "a file that cannot be read is touched")
    status, out = run(store, "wait 100\nexpect element dead frame = 2\n")
    check(status == 0, f"the continue is gone once the file can be read again: {out}")


def tiny_volume(folder):
    volume = os.path.join(folder, "volume")
    os.makedirs(volume, exist_ok=True)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", volume],
                      capture_output=True).returncode != 0:
        print("SKIPPED: a 1 MiB volume (this machine cannot mount a tmpfs here)")
        return
    try:
        store = os.path.join(volume, "save.db")
        p = subprocess.Popen([CLI, "--store", store], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        # Ten minutes of play, a scene now and then, each second saved.
        walk = "wait 100\ntap start_btn\ntap play_btn\n" + \
            "".join("wait 1000\n" + ("tap s2\n" if n % 20 == 0 else "tap back\n" if n % 20 == 10 else "")
                    for n in range(600)) + "echo played\n"
        p.stdin.write(walk)
        p.stdin.flush()
        said = []
        for line in p.stdout:
            said.append(line)
            if line.strip() == "played":
                break
        journal = os.path.getsize(store + "-wal") if os.path.exists(store + "-wal") else 0
        p.stdin.close()
        p.wait()
        check(not save_lines("".join(said)), f"a 1 MiB volume: {save_lines(''.join(said))}")
        check(journal <= 192 * 1024, f"the journal grows to {journal} bytes")
        check((time_of(store) or 0) >= 600, "ten minutes on a 1 MiB volume are not saved")
    finally:
        subprocess.run(["umount", volume])


def stopped_by_signals(folder):
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        shutil.rmtree(folder), os.makedirs(folder)
        store = os.path.join(folder, "save.db")
        p = subprocess.Popen([CLI, "--store", store], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        # A pick-up since the last second was saved, then the signal.
        p.stdin.write("wait 100\ntap start_btn\ntap play_btn\nwait 1000\ntap Gobj21\nwait 600\n"
                      "echo picked\n")
        p.stdin.flush()
        for line in p.stdout:
            if line.strip() == "picked":
                break
        p.send_signal(sig)
        p.wait(timeout=60)
        check(p.returncode == -sig, f"{sig.name}: the driver exits {p.returncode}")
        status, out = run(store, "expect store b1tNo1 = 1\nexpect store Invcount1 = 2\n")
        check(status == 0, f"{sig.name}: the pick-up is lost: {out}")


def line_ends(folder):
    for name, end in (("LF", "\n"), ("CRLF", "\r\n"), ("CR", "\r")):
        script = os.path.join(folder, "script.txt")
        with open(script, "w", newline="") as f:
            f.write(end.join(["# a failing expect, and the script goes on", "expect get tim = 5",
                              "echo after", ""]))
        p = subprocess.run([CLI, script], capture_output=True, text=True)
        check(p.returncode == 1 and "FAIL: got 0" in p.stdout and "after" in p.stdout.split(),
              f"a script with {name} line ends exits {p.returncode}: {p.stdout}")


def main():
    work = tempfile.mkdtemp()
    folder = os.path.join(work, "save")
    os.makedirs(folder)
    try:
        for case in (full_disk_at_launch, writes_come_back, journal_folded_on_a_full_disk,
                     no_empty_file_left, unreadable,
                     stopped_by_signals, line_ends, tiny_volume):
            case(folder)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failed else 0)


main()
