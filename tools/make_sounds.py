#!/usr/bin/env python3
"""Writes the land's sounds (content/land/sounds/*.flac), synthesised so no recording is needed,
in the mood of docs/art-guide.md (a walled land at lamp-lit dusk):

- btn.flac: a soft glass chime for the start and about pages;
- click.flac: a short wooden tick for every press during play;
- take.flac: three rising bell notes for picking something up;
- loop.flac: sixteen seconds of slow pad chords in D minor, a low drone and a music box.

The loop is rendered on a circle: every note's tail that runs past the end is added at the start,
and the drone completes whole cycles, so the last sample leads into the first like any other.
The levels are set for the gains the game plays at (effects 3, the loop 1.2): the click about
4 dB above the music, and a click, a pick-up and the loop together stay under full scale.
FLAC because the desktop mixer and every phone browser decode it and it keeps every sample: a
lossy format adds the encoder's delay at the start, which not every decoder removes, and the loop
would pause there.

    python3 tools/make_sounds.py [FOLDER]   (default content/land/sounds)

Needs the FLAC encoder (`flac`, Debian package flac). tests/native/sound_figures_test.cpp measures the
decoded files as the desktop game plays them."""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = LOOP_RATE = 22050   # the rate the desktop mixer runs at (MixerSound::kRate): no conversion on loading
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "land", "sounds")
EFFECT_GAIN, LOOP_GAIN = 3.0, 1.2   # the volumes the game plays effects and the loop at
LOOP_SECONDS = 16
CLICK_ABOVE_MUSIC_DB = 4.0
BELL_ABOVE_MUSIC_DB = 5.0
PEAK_BUDGET = 0.85                  # click + pick-up + loop at their peaks, at their gains


def midi(m):
    return 440.0 * 2 ** ((m - 69) / 12)


class Track:
    """A buffer of samples; a circular one wraps what runs past its end to its start."""

    def __init__(self, seconds, circular=False, rate=RATE):
        self.rate = rate
        self.n = int(rate * seconds)
        self.s = [0.0] * self.n
        self.circular = circular

    def add(self, start, samples):
        i0 = int(start * self.rate)
        for k, v in enumerate(samples):
            i = i0 + k
            if self.circular:
                self.s[i % self.n] += v
            elif i < self.n:
                self.s[i] += v

    def scale(self, k):
        self.s = [v * k for v in self.s]
        return self


def bell(freq, seconds, decay, partials=((1, 1, 1), (2.0, 0.3, 2.2), (3.0, 0.12, 3), (5.4, 0.05, 5)), attack=0.003,
         rate=RATE):
    """A struck tone: partials as (ratio, amplitude, decay factor)."""
    n = int(rate * seconds)
    out = []
    for i in range(n):
        t = i / rate
        a = min(1.0, t / attack)
        out.append(a * sum(amp * math.exp(-t * decay * d) * math.sin(2 * math.pi * freq * r * t)
                           for r, amp, d in partials if freq * r < rate / 2))
    return out


def pad(freq, seconds, attack, release, rate=LOOP_RATE):
    """A soft held note: two slightly detuned voices with a little of the second and third harmonics."""
    n = int(rate * (seconds + release))
    out = []
    for i in range(n):
        t = i / rate
        env = min(1.0, t / attack) if t < seconds else math.cos(0.5 * math.pi * min(1.0, (t - seconds) / release))
        env *= min(1.0, t / attack)
        v = 0.0
        for det in (-0.35, 0.35):
            ph = 2 * math.pi * (freq + det) * t
            v += math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.1 * math.sin(3 * ph)
        out.append(env * v / 2.8)
    return out


def loop():
    tr = Track(LOOP_SECONDS, circular=True, rate=LOOP_RATE)
    bar = LOOP_SECONDS / 4
    chords = [(50, 57, 64, 65), (46, 53, 57, 62), (43, 50, 57, 58), (45, 52, 57, 61)]  # Dm9 Bbmaj7 Gm9 A
    for k, chord in enumerate(chords):
        for m in chord:
            tr.add(k * bar - 0.4, [0.16 * v for v in pad(midi(m), bar, 1.4, 2.0)])
    # the drone: whole cycles in the loop, breathing twice a bar
    f = round(midi(38) * LOOP_SECONDS) / LOOP_SECONDS
    tr.add(0, [0.12 * (0.75 + 0.25 * math.cos(2 * math.pi * 8 * i / tr.n)) * math.sin(2 * math.pi * f * i / LOOP_RATE)
               for i in range(tr.n)])
    melody = [(0.0, 81), (1.0, 77), (1.5, 76), (2.0, 74), (3.0, 76), (4.0, 77), (5.0, 74), (6.0, 82), (7.0, 81),
              (8.0, 79), (9.0, 82), (9.5, 81), (10.0, 79), (11.0, 74), (12.0, 76), (13.0, 81), (14.0, 79), (15.0, 73)]
    for t, m in melody:
        note = bell(midi(m), 3.0, 1.6, rate=LOOP_RATE)
        tr.add(t, [0.22 * v for v in note])
        tr.add(t + 0.75, [0.07 * v for v in note])  # an echo off the walls
    return tr


def click():
    rnd = random.Random(7)
    n = int(RATE * 0.07)
    out, lp = [], 0.0
    for i in range(n):
        t = i / RATE
        lp += 0.35 * (rnd.uniform(-1, 1) - lp)
        out.append(math.exp(-t * 70) * (0.6 * math.sin(2 * math.pi * 1250 * t) + 0.25 * math.sin(2 * math.pi * 2710 * t))
                   + math.exp(-t * 400) * 0.5 * lp)
    tr = Track(0.07)
    tr.add(0, out)
    return tr


def take():
    tr = Track(0.7)
    for k, m in enumerate((86, 93, 98)):
        tr.add(0.055 * k, [0.5 * v for v in bell(midi(m), 0.6, 6.5)])
    return tr


def chime():
    tr = Track(0.6)
    for m in (81, 86):
        tr.add(0, [0.5 * v for v in bell(midi(m), 0.6, 5.5, partials=((1, 1, 1), (2.0, 0.2, 2), (3.0, 0.08, 3)),
                                         attack=0.006)])
    return tr


def peak(s):
    return max(abs(v) for v in s)


def rms(s):
    return math.sqrt(sum(v * v for v in s) / len(s))


def loudest(s, window=0.05, rate=RATE):
    """The RMS of the loudest 50 ms: how loud a short effect sounds."""
    w = int(rate * window)
    best, acc = 0.0, 0.0
    sq = [v * v for v in s] + [0.0] * w
    for i in range(len(sq)):
        acc += sq[i] - (sq[i - w] if i >= w else 0.0)
        best = max(best, acc)
    return math.sqrt(best / w)


def db(x):
    return 20 * math.log10(x)


def write_flac(name, samples, rate):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(b"".join(struct.pack("<h", int(round(max(-1, min(1, v)) * 32767))) for v in samples))
        subprocess.run(["flac", "--silent", "--force", "--best", "--no-padding", "-o", os.path.join(OUT, name), wav],
                       check=True)


def main():
    music = loop()
    music.scale(0.22 / peak(music.s))
    music_level = rms(music.s) * LOOP_GAIN
    effects = {"click": click(), "take": take(), "btn": chime()}
    for name, tr in effects.items():
        above = CLICK_ABOVE_MUSIC_DB if name == "click" else BELL_ABOVE_MUSIC_DB
        tr.scale(music_level * 10 ** (above / 20) / (loudest(tr.s) * EFFECT_GAIN))
    together = EFFECT_GAIN * (peak(effects["click"].s) + peak(effects["take"].s)) + LOOP_GAIN * peak(music.s)
    if together > PEAK_BUDGET:
        for name in ("click", "take"):
            effects[name].scale(PEAK_BUDGET / together)
        together = PEAK_BUDGET
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith((".wav", ".flac")):
            os.remove(os.path.join(OUT, old))
    write_flac("loop.flac", music.s, LOOP_RATE)
    for name, tr in effects.items():
        write_flac(f"{name}.flac", tr.s, RATE)
    wrap = abs(music.s[0] - music.s[-1])
    inner = max(abs(b - a) for a, b in zip(music.s, music.s[1:]))
    print(f"loop: {LOOP_SECONDS} s, level {db(music_level):.1f} dBFS at gain {LOOP_GAIN}, "
          f"step over the seam {wrap:.4f} (largest step inside {inner:.4f})")
    for name, tr in effects.items():
        print(f"{name}: loudest 50 ms {db(loudest(tr.s) * EFFECT_GAIN) - db(music_level):+.1f} dB against the loop, "
              f"peak {db(peak(tr.s) * EFFECT_GAIN):.1f} dBFS at gain {EFFECT_GAIN}")
    print(f"click + pick-up + loop at their peaks: {together:.2f} of full scale")
    for f in sorted(os.listdir(OUT)):
        print(f"  {f}: {os.path.getsize(os.path.join(OUT, f))} bytes")


if __name__ == "__main__":
    main()
