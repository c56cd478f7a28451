#!/usr/bin/env python3
"""Lays out the web build, made anew: the compiled core, the page, the land, the icons drawn from
the emblem's SVG, the web manifest that lets a phone install the game, and the site's pages (the
walkthrough) at their paths."""
import argparse
import json
import os
import re
import shutil
import subprocess

# The page's scripts are ES modules, every one of them in the page's folder, started from this
# one; the service worker there is a template that tools/web_offline.py fills in.
ENTRY_MODULE = "wrenholt.js"
# name, pixel size, maskable
ICONS = [("icon-192.png", 192, False), ("icon-512.png", 512, False), ("icon-maskable-512.png", 512, True),
         ("apple-touch-icon.png", 180, True), ("favicon.png", 32, False)]


def land_background(land):
    """The colour the land gives the space around its stage, as #rrggbb."""
    with open(os.path.join(land, "stage.json")) as f:
        doc = json.load(f)
    value = doc.get("stage", {}).get("background", "#000000")
    value = doc.get("palette", {}).get(value, value)
    if not re.fullmatch(r"#[0-9a-fA-F]{6}", value):
        raise SystemExit(f"stage.json: the background {value!r} is no #rrggbb colour")
    return value.lower()


# esbuild's default target keeps the syntax as it is written: only the spelling shrinks. The
# start calls nearly every function of the page's scripts: marked so, Chromium compiles each of
# them while the script loads, off the main thread, instead of on its first call, which on a cold
# start falls after the core has come.
MINIFY = ["esbuild", "--minify", "--charset=utf8", "--log-level=warning", "--banner:js=//# allFunctionsCalledOnLoad"]


def bundle_page(page, out):
    """The page's ES modules joined into one, under the first one's name, and minified by esbuild
    (Debian's package): one file asked for instead of one for each module, each with its own
    headers, and compressed better whole."""
    entry = os.path.join(page, ENTRY_MODULE)
    if not os.path.isfile(entry):
        raise SystemExit(f"{page}: no {ENTRY_MODULE} to start the page from")
    subprocess.run(MINIFY + [entry, "--bundle", "--format=esm", "--outfile=" + os.path.join(out, ENTRY_MODULE)], check=True)


def copy_core(files, out):
    """The compiled core beside the page, its glue minified. The glue is a classic script loaded
    by a <script> tag: its top-level names are the page's globals, so it is neither bundled nor
    made a module."""
    for f in files:
        target = os.path.join(out, os.path.basename(f))
        if f.endswith(".js"):
            subprocess.run(MINIFY + [f, "--outfile=" + target], check=True)
        else:
            shutil.copy(f, target)


def preloads(manifest):
    """The links that name the core, the land's first documents and the start page's picture,
    so they come in one round with the page's scripts. The rest of the land is asked for by the
    page once the game runs."""
    first = manifest["documents"][: manifest["first"]]
    fetched = ["wrenholt-core.wasm", "land/manifest.json"] + ["land/" + d for d in first]
    links = [f'<link rel="preload" href="{f}" as="fetch" crossorigin>' for f in fetched]
    links += [f'<link rel="preload" href="land/{p["svg"]}" as="image">' for p in manifest["startPicture"]]
    return "\n".join(links)


def split_land(cli, land, out):
    """The land's documents split by the game's driver: the first ones what the start frames
    show, the rest read while the player looks at the start page; returns its manifest."""
    # A driver built with the address sanitiser reports the leaks of the libraries it draws with.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run([cli, "--content", land, "--split-land", out], env=env, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{cli} --split-land: {run.stderr.strip()}")
    with open(os.path.join(out, "manifest.json")) as f:
        return json.load(f)


def maskable(svg):
    """The emblem on a full-bleed square, shrunk into the circle every launcher's mask keeps."""
    backdrop = re.search(r'<rect id="backdrop"[^>]*/>', svg).group(0)
    full = re.sub(r'\srx="[^"]*"', "", backdrop)
    body = svg.replace(backdrop, full)
    return re.sub(r'<g id="emblem">', '<g id="emblem" transform="translate(256 256) scale(0.78) translate(-256 -256)">', body)


def render(svg_text, size, target):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", target], input=svg_text.encode(),
                   check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--page", required=True)
    ap.add_argument("--land", required=True)
    ap.add_argument("--icon", required=True)
    ap.add_argument("--core", nargs="+", required=True, help="the compiled core's files")
    ap.add_argument("--site", required=True, help="pages shipped beside the game, at their paths")
    ap.add_argument("--cli", required=True, help="the game's driver, which splits the land's documents")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    background = land_background(args.land)
    # A file dropped from the build must not linger, nor reach the offline cache.
    shutil.rmtree(args.out, ignore_errors=True)
    shutil.copytree(args.site, args.out)
    copy_core(args.core, args.out)
    land = os.path.join(args.out, "land")
    # The land's own checks are for its tests, not for play; its documents are written anew.
    shutil.copytree(args.land, land, ignore=lambda folder, names: ["checks"] + [n for n in names if n.endswith(".json")]
                    if folder == args.land else [])
    manifest = split_land(args.cli, args.land, land)

    with open(os.path.join(args.page, "index.html")) as f:
        text = f.read()
    with open(os.path.join(args.out, "index.html"), "w") as f:
        f.write(text.replace("@LAND_BACKGROUND@", background).replace("@PRELOAD@", preloads(manifest)))
    bundle_page(args.page, args.out)

    with open(args.icon) as f:
        svg = f.read()
    shutil.copyfile(args.icon, os.path.join(args.out, "icon.svg"))
    for name, size, mask in ICONS:
        render(maskable(svg) if mask else svg, size, os.path.join(args.out, name))

    manifest = {
        "name": "Wrenholt",
        "short_name": "Wrenholt",
        "description": "Escape from a walled land of locks and puzzle boards.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": background,
        "background_color": background,
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
        ],
    }
    with open(os.path.join(args.out, "manifest.webmanifest"), "w") as f:
        json.dump(manifest, f, indent=2)


if __name__ == "__main__":
    main()
