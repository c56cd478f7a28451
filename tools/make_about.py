#!/usr/bin/env python3
"""Writes the game's own about page, which the maker's logo opens when the build names no maker's
site: the game's name and version, its licences and its credits, with the code's licence text
beside it, so the page says everything offline too.

The page goes where the game's link points, asked of the game itself, so the two cannot drift
apart; a build whose logo opens the maker's site needs no page of ours and gets none.

python3 tools/make_about.py --cli build/release/wrenholt-cli --land content/land --version 0.1 \\
    --licence LICENSE --site DIR
"""
import argparse
import html
import os
import re
import shutil
import subprocess
import urllib.parse

from web_dist import land_background

CODE_LICENCE = ("GPL-3.0-or-later", "the GNU General Public License, version 3 or any later version",
                "https://www.gnu.org/licenses/gpl-3.0.html")
LAND_LICENCE = ("CC-BY-SA-4.0", "the Creative Commons Attribution-ShareAlike 4.0 International licence",
                "https://creativecommons.org/licenses/by-sa/4.0/")
# What the game is built on, with the licence each is used under.
BUILT_ON = [("SDL2 and SDL2_mixer", "window, input and sound on the desktop", "zlib"),
            ("Cairo", "drawing on the desktop", "LGPL-2.1 or MPL-1.1"),
            ("librsvg", "the land's pictures on the desktop", "LGPL-2.1-or-later"),
            ("SQLite", "the saved game on the desktop", "public domain"),
            ("JSON for Modern C++", "reading the land", "MIT"),
            ("CLI11", "the headless driver's command line", "BSD-3-Clause"),
            ("DejaVu fonts", "the texts, where the device has them", "Bitstream Vera licence")]
CODE_TEXT = "licence.txt"

PAGE = """<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>About Wrenholt</title>
<style>
  body {{ margin: 0; background: {bg}; color: #f3ecd8; font: 17px/1.5 "DejaVu Sans", Verdana, sans-serif; }}
  main {{ max-width: 760px; margin: 0 auto; padding: 1.5em; }}
  h1 {{ color: #e8b84a; margin-bottom: 0; }}
  .version {{ color: #8d97b5; margin-top: 0; }}
  h2 {{ font-size: 1.2em; border-top: 1px solid #46506e; padding-top: .8em; }}
  a {{ color: #e8b84a; }}
  li {{ margin: .3em 0; }}
</style>
</head>
<body>
<main>
<h1>Wrenholt</h1>
<p class="version" id="version">Version {version}</p>
<p>A point-and-click escape game: you are trapped in a walled land of still views, and find the
way out by its locks, boards, holders and sockets.</p>
<h2>Licence</h2>
<ul id="licences">
<li>The game's code is free software under {code_name} (<a href="{code_url}">{code_id}</a>;
the whole text: <a href="{code_text}">{code_text}</a>).</li>
<li>The land, its pictures and its sounds, are under {land_name}
(<a href="{land_url}">{land_id}</a>): share and adapt them, naming Wrenholt and its developers,
under the same licence.</li>
</ul>
<h2>Credits</h2>
<p>Made by the Wrenholt developers: the code, and the land's pictures and sounds, which the game's
own tools draw and synthesise.</p>
<p>Built on:</p>
<ul id="credits">
{built_on}
</ul>
</main>
</body>
</html>
"""


def about_path(cli, land_dir):
    """Where the maker's logo sends the player, or None when it opens a page elsewhere."""
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run([cli, "--content", land_dir, "--adverts", "off", "-"], capture_output=True, text=True,
                         check=True, env=env, input="wait 100\ntap logo_mc\n")
    opened = re.search(r"^browser open (\S+)", run.stdout, re.M)
    if not opened:
        raise SystemExit("make_about: the maker's logo opens no page")
    url = urllib.parse.urlsplit(opened.group(1))
    if url.scheme or url.netloc:
        return None
    path = url.path.strip("/")
    if not path or ".." in path.split("/"):
        raise SystemExit(f"make_about: the logo's link {opened.group(1)} has no usable path")
    return path


def page(version, background):
    built_on = "\n".join(f"<li>{html.escape(name)}: {html.escape(use)} ({html.escape(licence)})</li>"
                         for name, use, licence in BUILT_ON)
    return PAGE.format(bg=background, version=html.escape(version), code_id=CODE_LICENCE[0],
                       code_name=CODE_LICENCE[1], code_url=CODE_LICENCE[2], code_text=CODE_TEXT,
                       land_id=LAND_LICENCE[0], land_name=LAND_LICENCE[1], land_url=LAND_LICENCE[2],
                       built_on=built_on)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cli", required=True, help="the headless driver, wrenholt-cli")
    ap.add_argument("--land", required=True)
    ap.add_argument("--version", required=True, help="the game's version")
    ap.add_argument("--licence", required=True, help="the source tree's LICENSE, which holds the code's licence")
    ap.add_argument("--site", required=True, help="the site folder; the page goes at the link's path in it")
    args = ap.parse_args()
    path = about_path(args.cli, args.land)
    if path is None:
        print("make_about: the logo opens the maker's site; no page of ours to write")
        return
    out = os.path.join(args.site, path)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    shutil.copyfile(args.licence, os.path.join(out, CODE_TEXT))
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page(args.version, land_background(args.land)))


if __name__ == "__main__":
    main()
