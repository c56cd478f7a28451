#!/usr/bin/env python3
"""Writes the land's sounds (content/land/sounds/*.flac), synthesised so no recording is needed,
in the mood of docs/art-guide.md (a walled land at lamp-lit dusk):

- btn.flac: a soft glass chime for the start and about pages;
- click.flac: a short wooden tick for every press during play;
- take.flac: three rising bell notes for picking something up;
- refuse.flac: a muffled falling "uh-uh" for a drop on a target that does not take it;
- place.flac: a knock of wood on stone and a small ring, for a piece or item set in its place;
- open.flac: a latch, a creak that rises and a soft ring, for a lock, box or door opening;
- solve.flac: four bell notes climbing a D major chord, for a board or holder complete;
- page.flac: a paper swish, for the bar turned to another page;
- loop.flac: 64 seconds of music in four sections (pad chords in D minor, a music box and a high
  drone), so a player hears a minute before anything repeats. (A bed of wind was tried: noise
  does not compress, and it made the file ten times larger.)

The loop is rendered on a circle: every note's tail that runs past the end is added at the start,
the drone completes whole cycles and the limiter that holds the peaks down runs round it twice,
so the last sample leads into the first like any other.

The mix is for a phone's speaker, measured as tests/native/sound_figures_test.cpp measures it
(one channel, K-weighted loudness after ITU-R BS.1770): the loop's integrated loudness at the gain
it plays at (1.2) is -18 LUFS, less than a third of its energy lies below 250 Hz (a phone's
speaker gives little there), every effect's loudest 50 ms is 2 to 6 dB over the loop at the gain
effects play at (3), and what the rules start together (TOGETHER), mixed over the loop at its
peak, stays under full scale. Every effect at the same instant would not: eight sounds each 2 dB
over such a loop cannot add up under full scale, and the rules never start them so.
FLAC because the desktop mixer and every phone browser decode it and it keeps every sample: a
lossy format adds the encoder's delay at the start, which not every decoder removes, and the loop
would pause there.

    python3 tools/make_sounds.py [FOLDER]   (default content/land/sounds)

Needs the FLAC encoder (`flac`, Debian package flac)."""
import math
import os
from collections import deque
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050   # the rate the desktop mixer runs at (MixerSound::kRate): no conversion on loading
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "land", "sounds")
EFFECT_GAIN, LOOP_GAIN = 3.0, 1.2   # the volumes the game plays effects and the loop at
LOOP_SECONDS = 64
LOOP_LUFS = -18.0
LOOP_CEILING = 0.30                # the loop's peaks at its gain, held down by a gentle limiter
PEAK_BUDGET = 0.95                  # what the rules start together over the loop's peak, at their gains
# How far each effect's loudest 50 ms stands over the loop (2 to 6 dB).
ABOVE_MUSIC_DB = {"click": 2.5, "take": 2.5, "btn": 3.0, "refuse": 3.0, "place": 2.5, "open": 3.0,
                  "solve": 3.5, "page": 2.5}
LONGEST_EFFECT = 1.9                # seconds; the game stops a feedback sound no older than 2 s


def midi(m):
    return 440.0 * 2 ** ((m - 69) / 12)


class Track:
    """A buffer of samples; a circular one wraps what runs past its end to its start."""

    def __init__(self, seconds, circular=False):
        self.n = int(RATE * seconds)
        self.s = [0.0] * self.n
        self.circular = circular

    def add(self, start, samples, k=1.0):
        i0 = int(round(start * RATE))
        s, n = self.s, self.n
        if self.circular:
            for j, v in enumerate(samples):
                s[(i0 + j) % n] += k * v
        else:
            for j, v in enumerate(samples[:max(0, n - i0)]):
                s[i0 + j] += k * v

    def scale(self, k):
        self.s = [v * k for v in self.s]
        return self


_cache = {}


def cached(fn):
    def wrapper(*args, **kwargs):
        key = (fn.__name__, args, tuple(sorted(kwargs.items())))
        if key not in _cache:
            _cache[key] = fn(*args, **kwargs)
        return _cache[key]
    return wrapper


@cached
def bell(freq, seconds, decay, partials=((1, 1, 1), (2.0, 0.3, 2.2), (3.0, 0.12, 3), (5.4, 0.05, 5)), attack=0.003):
    """A struck tone: partials as (ratio, amplitude, decay factor)."""
    n = int(RATE * seconds)
    parts = [(2 * math.pi * freq * r / RATE, amp, decay * d / RATE) for r, amp, d in partials if freq * r < RATE / 2]
    return [min(1.0, i / (attack * RATE)) * sum(amp * math.exp(-i * d) * math.sin(w * i) for w, amp, d in parts)
            for i in range(n)]


@cached
def pad(freq, seconds, attack, release, phase=0.0):
    """A soft held note: a voice and a quieter one slightly detuned, so it breathes without
    doubling, with a little of the second and third harmonics."""
    n = int(RATE * (seconds + release))
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if t < seconds else math.cos(0.5 * math.pi * min(1.0, (t - seconds) / release))
        env *= min(1.0, t / attack)
        v = 0.0
        for det, amp, ph0 in ((-0.3, 1.0, phase), (0.3, 0.45, 2 * phase + 1.0)):
            ph = 2 * math.pi * (freq + det) * t + ph0
            v += amp * (math.sin(ph) + 0.45 * math.sin(2 * ph + 0.7) + 0.2 * math.sin(3 * ph + 1.9))
        out.append(env * v / 2.2)
    return out


def noise(seed, n):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(n)]


def one_pole(samples, cutoff, state=0.0):
    """A first-order low-pass; returns the output and the state it ends in."""
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out = []
    for v in samples:
        state += a * (v - state)
        out.append(state)
    return out, state


# The loop: four sections of four bars, each bar a chord; the first and third share their chords.
BAR = 4.0
SECTIONS = [
    [(50, 57, 64, 65), (46, 53, 57, 62), (43, 50, 57, 58), (45, 52, 57, 61)],  # Dm9 Bbmaj7 Gm9 A
    [(53, 57, 60, 64), (48, 55, 60, 64), (50, 57, 60, 65), (45, 52, 60, 64)],  # Fmaj7 C Dm7 Am
    [(50, 57, 64, 65), (46, 53, 57, 62), (43, 50, 57, 58), (45, 52, 57, 61)],
    [(43, 55, 58, 62), (46, 53, 58, 62), (48, 55, 60, 64), (45, 52, 57, 61)],  # Gm Bb C A
]
MELODIES = [
    [(0.0, 81), (1.0, 77), (1.5, 76), (2.0, 74), (3.0, 76), (4.0, 77), (5.0, 74), (6.0, 82), (7.0, 81),
     (8.0, 79), (9.0, 82), (9.5, 81), (10.0, 79), (11.0, 74), (12.0, 76), (13.0, 81), (14.0, 79), (15.0, 73)],
    [(0.0, 77), (1.0, 79), (2.0, 81), (3.5, 84), (4.0, 79), (5.0, 76), (6.0, 72), (8.0, 74), (9.0, 77),
     (10.0, 81), (11.0, 79), (12.0, 76), (12.5, 77), (13.0, 76), (14.0, 72)],
    [(0.0, 74), (0.5, 77), (1.0, 81), (2.0, 86), (4.0, 82), (5.0, 81), (6.0, 77), (8.0, 79), (9.0, 77),
     (10.0, 74), (12.0, 76), (13.0, 79), (14.0, 81), (15.0, 85)],
    [(0.0, 79), (1.0, 82), (2.0, 86), (3.0, 84), (4.0, 82), (5.0, 81), (6.0, 77), (8.0, 76), (9.0, 79),
     (10.0, 84), (11.0, 82), (12.0, 81), (13.0, 79), (14.0, 76), (15.0, 73)],
]


def loop():
    tr = Track(LOOP_SECONDS, circular=True)
    for sec, chords in enumerate(SECTIONS):
        for k, chord in enumerate(chords):
            at = (sec * 4 + k) * BAR - 0.4
            for j, m in enumerate(chord):
                # The root an octave up where it would sit below 250 Hz, so a phone still hears it.
                tr.add(at, pad(midi(m + 12 if j == 0 else m), BAR, 1.4, 1.4, phase=1.3 * j), 0.13)
            tr.add(at, pad(midi(chord[0]), BAR, 1.4, 1.4, phase=5.0), 0.03)  # a little of the true bass
        for t, m in MELODIES[sec]:
            note = bell(midi(m), 3.0, 1.6)
            tr.add(sec * 16 + t, note, 0.18)
            tr.add(sec * 16 + t + 0.75, note, 0.07)  # an echo off the walls
    # the drone: whole cycles in the loop, a fifth high above the key's root, breathing twice a bar
    for m, k in ((62, 0.035), (69, 0.025)):
        f = round(midi(m) * LOOP_SECONDS) / LOOP_SECONDS
        w = 2 * math.pi * f / RATE
        for i in range(tr.n):
            tr.s[i] += k * (0.7 + 0.3 * math.cos(2 * math.pi * 32 * i / tr.n)) * math.sin(w * i)
    return tr


def limit(tr, ceiling, lookahead=0.006, release=0.08):
    """Holds the loop's peaks under the ceiling with a smooth gain: each sample's gain is the least
    any sample within the lookahead needs, eased back up; on the circle, run round twice."""
    n, w = tr.n, int(lookahead * RATE)
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in tr.s]
    # the least need within w samples either side, on the circle (a monotone queue)
    least, q = [1.0] * n, deque()
    for j in range(-w, n + w):
        v = need[j % n]
        while q and q[-1][1] >= v:
            q.pop()
        q.append((j, v))
        while q[0][0] < j - 2 * w:
            q.popleft()
        if j - w >= 0:
            least[j - w] = q[0][1]
    a = 1 - math.exp(-1 / (release * RATE))
    g = 1.0
    for _ in range(2):
        out = []
        for v in least:
            g = v if v < g else g + a * (v - g)
            out.append(g)
    tr.s = [x * k for x, k in zip(tr.s, out)]


def click():
    """A wooden tock: two partials of a small block, bright enough for a phone's speaker, and a
    breath of noise at the strike."""
    rnd = random.Random(7)
    n = int(RATE * 0.08)
    out, lp = [], 0.0
    for i in range(n):
        t = i / RATE
        lp += 0.35 * (rnd.uniform(-1, 1) - lp)
        out.append(min(1.0, t / 0.0015) * math.exp(-max(0.0, t - 0.025) * 55) *
                   (0.5 * math.sin(2 * math.pi * 1870 * t) + 0.35 * math.sin(2 * math.pi * 3150 * t))
                   + math.exp(-t * 300) * 0.1 * lp)
    tr = Track(0.08)
    tr.add(0, out)
    return tr


def take():
    tr = Track(0.7)
    for k, m in enumerate((86, 93, 98)):
        tr.add(0.055 * k, bell(midi(m), 0.6, 6.5), 0.5)
    return tr


def chime():
    tr = Track(0.6)
    for m in (81, 86):
        tr.add(0, bell(midi(m), 0.6, 5.5, partials=((1, 1, 1), (2.0, 0.2, 2), (3.0, 0.08, 3)), attack=0.006), 0.5)
    return tr


def buzz(freq, seconds, decay):
    """A dull reedy tone: odd harmonics up to 3 kHz, as a stopped pipe, rounded at its ends."""
    parts = tuple((float(h), 1.0 / h, 1.0) for h in (1, 3, 5, 7, 9) if freq * h < 3200)
    return bell(freq, seconds, decay, partials=parts, attack=0.006)


def refuse():
    tr = Track(0.42)
    tr.add(0, buzz(midi(64), 0.2, 9), 0.5)    # E4, then down a whole tone: "uh-uh"
    tr.add(0.14, buzz(midi(62), 0.28, 9), 0.5)
    return tr


def place():
    """A knock of wood on stone and, a moment after, a small bright ring."""
    tr = Track(0.5)
    knock = [min(1.0, i / 30) * math.exp(-max(0.0, i / RATE - 0.015) * 45) *
             (math.sin(2 * math.pi * 1020 * i / RATE) + 0.5 * math.sin(2 * math.pi * 2350 * i / RATE))
             for i in range(int(RATE * 0.1))]
    tr.add(0, knock, 0.6)
    tr.add(0.06, bell(midi(93), 0.44, 7.0, partials=((1, 1, 1), (2.76, 0.25, 2.5))), 0.4)
    return tr


def open_():
    """A latch, a hinge's creak gliding up, and a soft ring as the thing stands open."""
    tr = Track(1.3)
    latch = [min(1.0, i / 30) * math.exp(-i / RATE * 90) * math.sin(2 * math.pi * 2300 * i / RATE)
             for i in range(int(RATE * 0.05))]
    tr.add(0, latch, 0.2)
    n, ph, creak = int(RATE * 0.4), 0.0, []
    for i in range(n):
        t = i / RATE
        f = 700 * (2.0 ** (t / 0.4))
        ph += 2 * math.pi * f / RATE
        env = math.sin(math.pi * t / 0.4) ** 1.5
        creak.append(env * (0.75 + 0.25 * math.sin(2 * math.pi * 31 * t)) *
                     (math.sin(ph) + 0.35 * math.sin(2 * ph) + 0.2 * math.sin(3 * ph)))
    tr.add(0.05, creak, 0.3)
    for k, m in enumerate((86, 93)):
        tr.add(0.42 + 0.04 * k, bell(midi(m), 0.8, 4.5, partials=((1, 1, 1), (2.0, 0.25, 2), (3.0, 0.1, 3))), 0.3)
    return tr


def solve():
    tr = Track(1.8)
    for k, m in enumerate((86, 90, 93, 98)):    # D F# A D: the land's minor lifted to major
        tr.add(0.1 * k, bell(midi(m), 1.8 - 0.1 * k, 5.0, partials=((1, 1, 1), (2.0, 0.2, 2), (3.0, 0.08, 3))),
               0.2 + 0.05 * k)
    return tr


def page():
    tr = Track(0.2)
    src = noise(9, tr.n)
    a, _ = one_pole(src, 6000)
    b, _ = one_pole(src, 1800)
    for i in range(tr.n):
        t = i / tr.n
        tr.s[i] = (a[i] - b[i]) * math.sin(math.pi * t) ** 2 * (0.6 + 0.4 * t)
    return tr


# What the rules can start together, with when each starts (s): a press plays the click and, on
# a slot, an item or a page arrow, the pick-up or page sound with it; a kit opens at its tap; a
# button or dot board is solved at a tap; a holder's last piece places and solves it, and it opens
# half a second later, as a press may come. A drop is refused or placed, never both.
TOGETHER = {
    "the play button": [("btn", 0)],
    "a pick-up": [("click", 0), ("take", 0)],
    "a page turn": [("click", 0), ("page", 0)],
    "a kit opened": [("click", 0), ("open", 0)],
    "a board solved by a tap": [("click", 0), ("solve", 0)],
    "a holder completed, and a pick-up as it opens": [("place", 0), ("solve", 0), ("open", 0.5), ("click", 0.5),
                                                      ("take", 0.5)],
    "a socket filled, and a page turn as it opens": [("place", 0), ("open", 0.4), ("click", 0.4), ("page", 0.4)],
    "a refused drop, and a page turn at once": [("refuse", 0), ("click", 0.02), ("page", 0.02)],
    "a lock opening, and a page turn": [("click", 0), ("open", 0.5), ("click", 0.5), ("page", 0.5)],
}


# --- K-weighted loudness (ITU-R BS.1770), as the test measures it -----------------------------

# The published 48 kHz coefficients of the two stages: a high shelf for the head, a high-pass.
K48 = [([1.53512485958697, -2.69169618940638, 1.19839281085285], [1.0, -1.69065929318241, 0.73248077421585]),
       ([1.0, -2.0, 1.0], [1.0, -1.99004745483398, 0.99007225036621])]


def rebase(b, a, rate):
    """The same analogue filter at another rate: z of 48 kHz written through z' of the new rate,
    both bilinear images of one s-plane prototype."""
    r = rate / 48000.0
    # z = (N z' + M) / (M z' + N)
    N, M = 1 + r, 1 - r

    def poly(c):  # c0 z^2 + c1 z + c2, with z = (N z' + M)/(M z' + N), times (M z' + N)^2
        return [c[0] * N * N + c[1] * N * M + c[2] * M * M,
                2 * c[0] * N * M + c[1] * (N * N + M * M) + 2 * c[2] * M * N,
                c[0] * M * M + c[1] * M * N + c[2] * N * N]
    nb, na = poly(b), poly(a)
    return [v / na[0] for v in nb], [v / na[0] for v in na]


def k_weight(s):
    out = s
    for b, a in K48:
        b, a = rebase(b, a, RATE)
        x1 = x2 = y1 = y2 = 0.0
        y = []
        for x in out:
            v = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
            x2, x1, y2, y1 = x1, x, y1, v
            y.append(v)
        out = y
    return out


def lufs(mean_square):
    return -0.691 + 10 * math.log10(mean_square)


def integrated(s):
    """Integrated loudness: 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU under."""
    k = k_weight(s)
    w, hop = int(0.4 * RATE), int(0.1 * RATE)
    sq = [v * v for v in k]
    acc = [0.0]
    for v in sq:
        acc.append(acc[-1] + v)
    blocks = [(acc[i + w] - acc[i]) / w for i in range(0, len(sq) - w + 1, hop)]
    blocks = [z for z in blocks if lufs(z) > -70]
    gate = lufs(sum(blocks) / len(blocks)) - 10
    kept = [z for z in blocks if lufs(z) > gate]
    return lufs(sum(kept) / len(kept))


def loudest(s, window=0.05):
    """The K-weighted loudness of the loudest 50 ms: how loud a short effect sounds."""
    k = k_weight(s)
    w = int(RATE * window)
    best, acc = 0.0, 0.0
    sq = [v * v for v in k] + [0.0] * w
    for i in range(len(sq)):
        acc += sq[i] - (sq[i - w] if i >= w else 0.0)
        best = max(best, acc)
    return lufs(best / w)


def low_share(s, cutoff=250.0):
    """Roughly the share of the energy below the cutoff: two Butterworth low-pass sections."""
    w0 = 2 * math.pi * cutoff / RATE
    out = s
    for q in (0.5412, 1.3066):
        alpha = math.sin(w0) / (2 * q)
        c = math.cos(w0)
        b = [(1 - c) / 2, 1 - c, (1 - c) / 2]
        a = [1 + alpha, -2 * c, 1 - alpha]
        b, a = [v / a[0] for v in b], [v / a[0] for v in a]
        x1 = x2 = y1 = y2 = 0.0
        y = []
        for x in out:
            v = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
            x2, x1, y2, y1 = x1, x, y1, v
            y.append(v)
        out = y
    return sum(v * v for v in out) / sum(v * v for v in s)


def peak(s):
    return max(abs(v) for v in s)


def db(x):
    return 20 * math.log10(x)


def write_flac(name, samples):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(round(max(-1, min(1, v)) * 32767))) for v in samples))
        subprocess.run(["flac", "--silent", "--force", "--best", "--no-padding", "-o", os.path.join(OUT, name), wav],
                       check=True)


def main():
    music = loop()
    for _ in range(5):
        music.scale(10 ** ((LOOP_LUFS - integrated([v * LOOP_GAIN for v in music.s])) / 20))
        limit(music, LOOP_CEILING / LOOP_GAIN)
    music.scale(10 ** ((LOOP_LUFS - integrated([v * LOOP_GAIN for v in music.s])) / 20))
    effects = {"click": click(), "take": take(), "btn": chime(), "refuse": refuse(), "place": place(),
               "open": open_(), "solve": solve(), "page": page()}
    for name, tr in effects.items():
        assert tr.n <= LONGEST_EFFECT * RATE, name
        tr.scale(10 ** ((LOOP_LUFS + ABOVE_MUSIC_DB[name] - loudest([v * EFFECT_GAIN for v in tr.s])) / 20))
    worst = 0
    for what, group in TOGETHER.items():
        mix = Track(2.5)
        for name, at in group:
            mix.add(at, effects[name].s, EFFECT_GAIN)
        reach = peak(mix.s) + LOOP_GAIN * peak(music.s)
        print(f"  {what}: {reach:.2f}")
        worst = max(worst, reach)
    if worst > PEAK_BUDGET:
        sys.exit(f"the worst of the sounds heard together reaches {worst:.2f} of full scale, over {PEAK_BUDGET}")
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith((".wav", ".flac")):
            os.remove(os.path.join(OUT, old))
    write_flac("loop.flac", music.s)
    for name, tr in effects.items():
        write_flac(f"{name}.flac", tr.s)
    wrap = abs(music.s[0] - music.s[-1])
    inner = max(abs(b - a) for a, b in zip(music.s, music.s[1:]))
    print(f"loop: {LOOP_SECONDS} s, {integrated([v * LOOP_GAIN for v in music.s]):.1f} LUFS at gain {LOOP_GAIN}, "
          f"peak {db(peak(music.s) * LOOP_GAIN):.1f} dBFS, about {100 * low_share(music.s):.0f}% of its energy "
          f"below 250 Hz, step over the seam {wrap:.4f} (largest step inside {inner:.4f})")
    for name, tr in effects.items():
        print(f"{name}: {tr.n / RATE:.2f} s, loudest 50 ms {loudest([v * EFFECT_GAIN for v in tr.s]) - LOOP_LUFS:+.1f} dB "
              f"over the loop, peak {db(peak(tr.s) * EFFECT_GAIN):.1f} dBFS at gain {EFFECT_GAIN}")
    print(f"the sounds the rules start together, over the loop's peak: at worst {worst:.2f} of full scale")
    for f in sorted(os.listdir(OUT)):
        print(f"  {f}: {os.path.getsize(os.path.join(OUT, f))} bytes")


if __name__ == "__main__":
    main()
