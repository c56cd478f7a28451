#!/usr/bin/env python3
"""The web build's compressed copies and the server that sends them: each file in the smallest
encoding the browser accepts, with Content-Encoding and Vary, and the same bytes once decoded.
    python3 tests/tools/web_serve_test.py"""
import gzip
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
PAGE = ("<!doctype html><title>x</title>" + "<p>the walled land</p>" * 200).encode()
SCRIPT = ("const a = 1;\n" * 300).encode()
PICTURE = bytes(range(256)) * 8  # compressed already, as far as the build knows: a .png


class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args):
        return None


def decoded(body, encoding):
    if encoding == "br":
        return subprocess.run(["brotli", "--decompress", "--stdout"], input=body, check=True,
                              capture_output=True).stdout
    return gzip.decompress(body) if encoding == "gzip" else body


class WebServe(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.dist = cls.tmp.name
        os.makedirs(os.path.join(root, "walkthrough"))
        for rel, data in [("index.html", PAGE), ("wrenholt.js", SCRIPT), ("walkthrough/index.html", PAGE),
                          ("tiny.json", b"{}"), ("icon.png", PICTURE)]:
            with open(os.path.join(root, rel), "wb") as f:
                f.write(data)
        subprocess.run([sys.executable, os.path.join(TOOLS, "web_compress.py"), root], check=True)
        cls.server = subprocess.Popen([sys.executable, os.path.join(TOOLS, "web_serve.py"), "--directory", root,
                                       "--port", "0"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.url = cls.server.stdout.readline().split(" at ")[1].strip()
        cls.opener = urllib.request.build_opener(NoRedirect)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.tmp.cleanup()

    def get(self, path, headers):
        try:
            with self.opener.open(urllib.request.Request(self.url + path, headers=headers)) as r:
                return r.status, r.headers, r.read()
        except urllib.error.HTTPError as e:
            return e.code, e.headers, e.read()

    def test_each_file_in_the_smallest_encoding_accepted(self):
        cases = [  # path, Accept-Encoding, the encoding sent, the file's bytes
            ("wrenholt.js", "gzip, deflate, br, zstd", "br", SCRIPT),
            ("wrenholt.js", "gzip", "gzip", SCRIPT),
            ("wrenholt.js", "br;q=0, gzip;q=0.5", "gzip", SCRIPT),
            ("wrenholt.js", "identity", None, SCRIPT),
            ("", "br", "br", PAGE),
            ("walkthrough/", "gzip", "gzip", PAGE),
            ("tiny.json", "br, gzip", None, b"{}"),
            ("icon.png", "br, gzip", None, PICTURE),
        ]
        for path, accept, encoding, data in cases:
            with self.subTest(path=path, accept=accept):
                status, headers, body = self.get(path, {"Accept-Encoding": accept})
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), encoding)
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertEqual(decoded(body, encoding), data)
                self.assertEqual(headers.get("Vary"), None if path in ("tiny.json", "icon.png") else "Accept-Encoding")
                self.assertEqual(headers["Cache-Control"], "no-cache")
        self.assertEqual(self.get("wrenholt.js", {})[1]["Content-Type"], "text/javascript")

    def test_folders_unchanged_files_and_missing_ones(self):
        status, headers, _ = self.get("walkthrough", {})
        self.assertEqual((status, headers["Location"]), (301, "/walkthrough/"))
        _, headers, _ = self.get("wrenholt.js", {"Accept-Encoding": "br"})
        self.assertEqual(self.get("wrenholt.js", {"If-Modified-Since": headers["Last-Modified"]})[0], 304)
        self.assertEqual(self.get("wrenholt.js", {"If-Modified-Since": "Thu, 01 Jan 1970 00:00:00 GMT"})[0], 200)
        self.assertEqual(self.get("nothing.js", {"Accept-Encoding": "br"})[0], 404)

    def test_compressing_again_leaves_no_stale_copy(self):
        with tempfile.TemporaryDirectory() as root:
            target = os.path.join(root, "a.js")
            with open(target, "wb") as f:
                f.write(SCRIPT)
            subprocess.run([sys.executable, os.path.join(TOOLS, "web_compress.py"), root], check=True)
            self.assertTrue(os.path.exists(target + ".br"))
            with open(target, "wb") as f:
                f.write(b"x")  # too small to gain from either
            subprocess.run([sys.executable, os.path.join(TOOLS, "web_compress.py"), root], check=True)
            self.assertEqual(sorted(os.listdir(root)), ["a.js"])


if __name__ == "__main__":
    unittest.main()
