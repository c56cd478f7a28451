#!/usr/bin/env python3
"""Writes every compressible file of a finished web build a second and third time, compressed
with brotli (FILE.br) and gzip (FILE.gz), for a server that sends the smaller one the browser
accepts with Content-Encoding (tools/web_serve.py does; see the README for other hosts). A copy
that would not be smaller is left out. Run it last: a file changed after it is served stale."""
import argparse
import gzip
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

# Text, and the core's WebAssembly, which shrinks as well as text; pictures and sounds are
# compressed already.
COMPRESSIBLE = {".html", ".js", ".json", ".svg", ".css", ".webmanifest", ".wasm", ".txt", ".xml"}
# The copies' suffixes, which name no file of the build's own.
ENCODED = (".br", ".gz")


def sources(dist):
    for root, _, names in os.walk(dist):
        for name in names:
            if os.path.splitext(name)[1] in COMPRESSIBLE:
                yield os.path.join(root, name)


def write_smaller(source, target, data):
    if os.path.exists(target):
        os.remove(target)
    if len(data) < os.path.getsize(source):
        with open(target, "wb") as f:
            f.write(data)


def compress(source):
    with open(source, "rb") as f:
        raw = f.read()
    # No time stamp in the header: the same build compresses to the same bytes.
    brotli = subprocess.run(["brotli", "--best", "--stdout", source], check=True, capture_output=True).stdout
    write_smaller(source, source + ENCODED[0], brotli)
    write_smaller(source, source + ENCODED[1], gzip.compress(raw, 9, mtime=0))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("dist")
    args = ap.parse_args()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(compress, list(sources(args.dist))))


if __name__ == "__main__":
    main()
