#!/usr/bin/env python3
"""Minifies the scripts of a laid-out web build in place with esbuild (Debian's package): the
page's module (its modules bundled into one by tools/web_dist.py) and the core's glue, a classic
script whose global the page calls. Run it after tools/web_dist.py and before
tools/web_offline.py, which lists every file by the hash of what it ships."""
import argparse
import os
import subprocess

# The core's glue is loaded by a <script> tag: its top-level names are the page's globals.
SCRIPTS = {"wrenholt-core.js"}
# Scripts whose functions the start calls nearly all of: Chromium compiles each function of a
# script so marked while it loads, off the main thread, instead of on its first call, which on
# a cold start falls after the core has come. The service worker runs apart from the start.
EAGER = {"wrenholt-core.js", "wrenholt.js"}
EAGER_HINT = b"//# allFunctionsCalledOnLoad\n"


def minify(path, module, eager):
    # esbuild's default target keeps the syntax as it is written: only the spelling shrinks.
    args = ["esbuild", path, "--minify", "--log-level=warning", "--charset=utf8"]
    if module:
        args.append("--format=esm")
    text = subprocess.run(args, check=True, capture_output=True).stdout
    with open(path, "wb") as f:
        f.write((EAGER_HINT if eager else b"") + text)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("dist")
    args = ap.parse_args()
    names = sorted(f for f in os.listdir(args.dist) if f.endswith(".js"))
    if not names:
        raise SystemExit(f"{args.dist}: no scripts to minify")
    for name in names:
        minify(os.path.join(args.dist, name), name not in SCRIPTS, name in EAGER)


if __name__ == "__main__":
    main()
