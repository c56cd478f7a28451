#!/usr/bin/env python3
"""Writes the service worker of a finished web build: the list of every file it holds and a cache
name derived from their content, so any change to any file makes a new cache."""
import argparse
import hashlib
import json
import os


def build_files(dist):
    files = []
    for root, _, names in os.walk(dist):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), dist).replace(os.sep, "/")
            if rel != "sw.js":
                files.append(rel)
    return sorted(files)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--template", required=True)
    ap.add_argument("dist")
    args = ap.parse_args()
    files = build_files(args.dist)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        with open(os.path.join(args.dist, rel), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    # A folder's page is also asked for as the folder itself.
    urls = []
    for rel in files:
        urls.append(rel)
        if rel == "index.html" or rel.endswith("/index.html"):
            urls.append(rel[: -len("index.html")] or "./")
    with open(args.template) as f:
        text = f.read()
    text = text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(urls))
    with open(os.path.join(args.dist, "sw.js"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
