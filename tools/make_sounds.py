#!/usr/bin/env python3
"""Writes the land's sound effects (content/land/sounds/*.wav), synthesised, so no recording is
needed: a soft button chime, a click, a pick-up sparkle and a calm background loop. The game
plays effects at gain 3 and the loop at 1.2 (1 is a file's own level), so the files are made
quiet enough to take that gain without clipping.

    python3 tools/make_sounds.py [FOLDER]   (default content/land/sounds)"""
import math
import os
import sys
import struct
import wave

RATE = 22050
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "land", "sounds")


def write(name, samples):
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def tone(freqs, seconds, decay, volume=0.3):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * decay) * min(1, t * 400)
        out.append(volume * env * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def loop(seconds):
    # A slow drone of two chords that returns to its start, so it loops without a seam.
    n = int(RATE * seconds)
    chords = [(110, 164.8, 220), (98, 146.8, 196)]
    out = []
    for i in range(n):
        t = i / RATE
        phase = (math.sin(2 * math.pi * t / seconds) + 1) / 2
        a, b = chords
        s = sum((1 - phase) * math.sin(2 * math.pi * fa * t) + phase * math.sin(2 * math.pi * fb * t)
                for fa, fb in zip(a, b))
        out.append(0.1 * s / 3)
    return out


os.makedirs(OUT, exist_ok=True)
write("btn.wav", tone([523.3, 784], 0.35, 9))
write("click.wav", tone([1400], 0.05, 80, 0.2))
write("take.wav", tone([880, 1318.5, 1760], 0.4, 7))
write("loop.wav", loop(8.0))
print("wrote 4 sounds to", os.path.normpath(OUT))
