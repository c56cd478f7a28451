#!/usr/bin/env python3
"""Serves a web build as its host should: each file compressed ahead (tools/web_compress.py) is
sent as the smallest encoding the browser accepts, with Content-Encoding and Vary, and every
file is revalidated before use, so a new build is never hidden behind an old one."""
import argparse
import email.utils
import os
import sys
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

# Smallest first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (those it names without q=0)."""
    names = set()
    for part in (header or "").split(","):
        name, *params = part.split(";")
        quality = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name.strip() and quality > 0:
            names.add(name.strip().lower())
    return names


def unchanged_since(header, mtime):
    """Whether a file last changed at `mtime` is no newer than an If-Modified-Since header."""
    try:
        since = email.utils.parsedate_to_datetime(header).timestamp()
    except (TypeError, ValueError):
        return False
    return int(mtime) <= since


class Handler(SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept open: a page asks for a dozen files at once
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".flac": "audio/flac",
                      ".js": "text/javascript", ".json": "application/json", ".svg": "image/svg+xml"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            # The base class redirects a folder asked for without its slash, and lists one
            # without a page.
            if not self.path.split("?")[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        mtime = os.path.getmtime(path)
        if unchanged_since(self.headers.get("If-Modified-Since"), mtime):
            self.send_response(304)
            self.end_headers()
            return None
        sent, encoding = path, None
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        f = open(sent, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Last-Modified", email.utils.formatdate(mtime, usegmt=True))
        self.end_headers()
        return f


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--directory", required=True)
    ap.add_argument("--bind", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080, help="0 picks a free one")
    args = ap.parse_args()
    server = ThreadingHTTPServer((args.bind, args.port), partial(Handler, directory=args.directory))
    print(f"serving {args.directory} at http://{args.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        sys.exit(0)


if __name__ == "__main__":
    main()
