#!/usr/bin/env python3
"""Lists the pairs of palette colours that a red-green colour-blind player can hardly tell apart,
so no cue relies on them alone (docs/art-guide.md): python3 tools/art/colour_check.py [#hex ...]

Simulates protanopia and deuteranopia (Vienot, Brettel and Mollon's projection in linear RGB)
and compares colours by their CIE Lab distance."""

import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from palette import MATERIALS, NAMED  # noqa: E402

SIMULATE = {
    "protanopia": ((0.11238, 0.88762, 0.0), (0.11238, 0.88762, 0.0), (0.00401, -0.00401, 1.0)),
    "deuteranopia": ((0.29275, 0.70725, 0.0), (0.29275, 0.70725, 0.0), (-0.02234, 0.02234, 1.0)),
}
CLOSE, DISTINCT = 12.0, 25.0  # Lab distances: hard to tell apart / plainly different


def linear(hexv):
    def f(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return [f(int(hexv[i:i + 2], 16)) for i in (1, 3, 5)]


def lab(rgb):
    r, g, b = rgb
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def seen(hexv, matrix=None):
    rgb = linear(hexv)
    if matrix:
        rgb = [max(0.0, min(1.0, sum(m * v for m, v in zip(row, rgb)))) for row in matrix]
    return lab(rgb)


def distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b)) ** 0.5


def main():
    colours = {n: v for n, v in NAMED.items()}
    for m, ts in MATERIALS.items():
        colours.update({f"{m}.{i}": v for i, v in enumerate(ts)})
    colours.update({v: v for v in sys.argv[1:]})
    found = 0
    for (na, a), (nb, b) in itertools.combinations(colours.items(), 2):
        normal = distance(seen(a), seen(b))
        if normal < DISTINCT:
            continue
        for kind, m in SIMULATE.items():
            d = distance(seen(a, m), seen(b, m))
            if d < CLOSE:
                print(f"{na} {a} / {nb} {b}: {normal:.0f} apart, {d:.0f} under {kind}")
                found += 1
                break
    print(f"{found} pairs to tell apart by more than colour")


if __name__ == "__main__":
    main()
