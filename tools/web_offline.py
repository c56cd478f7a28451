#!/usr/bin/env python3
"""Writes the service worker of a finished web build: every file it holds with the SHA-256 of its
content, whether it is kept at install or once first asked for, and a cache name derived from
them all, so any change to any file makes a new cache."""
import argparse
import hashlib
import json
import os

from web_compress import ENCODED


def build_files(dist):
    files = []
    for root, _, names in os.walk(dist):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), dist).replace(os.sep, "/")
            # The compressed copies are the same files, in another encoding.
            if rel != "sw.js" and not rel.endswith(ENCODED):
                files.append(rel)
    return sorted(files)


def kept_at_install(rel):
    """Whether play needs the file: each of the walkthrough's pictures (a megabyte in all) is
    fetched when it is first shown, and kept then."""
    return not (rel.startswith("walkthrough/") and not rel.endswith(".html"))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--template", required=True)
    ap.add_argument("dist")
    args = ap.parse_args()
    entries = []
    build = hashlib.sha256()
    for rel in build_files(args.dist):
        with open(os.path.join(args.dist, rel), "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        build.update(rel.encode() + b"\0" + bytes.fromhex(digest))
        # A folder's page is also asked for as the folder itself.
        urls = [rel]
        if rel == "index.html" or rel.endswith("/index.html"):
            urls.append(rel[: -len("index.html")] or "./")
        entries.append({"urls": urls, "sha256": digest, "install": kept_at_install(rel)})
    with open(args.template) as f:
        text = f.read()
    text = text.replace("@BUILD@", build.hexdigest()[:16]).replace("@FILES@", json.dumps(entries))
    with open(os.path.join(args.dist, "sw.js"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
