"""The 27 sound effects of "sons/vblx.lsn", one function per effect.

Effect n is the n-th WAV of the pack; the comment of each names the events
that play it. Every effect is mono, 22050 Hz, with faded edges; build.py
levels them (loudness first, then a peak ceiling) before packing.
"""
import numpy as np

import instruments as ins
from synth import (RATE, adsr, fade_edges, bandpass, expdecay, glide, highpass, lowpass, midi_hz, noise, onepole_lowpass, pulse,
                   samples, saw, sine, square, triangle)

N = {name: i for i, name in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def hz(name):
    """'C5', 'F#4' -> Hz."""
    octave = int(name[-1])
    return midi_hz(12 * (octave + 1) + N[name[:-1]])


def buffer(duration):
    return np.zeros(samples(duration))


def place(out, x, at):
    """Mixes a piece in at a time; its edges are faded so a piece cut short
    never clicks."""
    x = fade_edges(x, 0.001, 0.006)
    i = samples(at)
    j = min(len(out), i + len(x))
    out[i:j] += x[:j - i]
    return out


def rng_for(n):
    return np.random.default_rng(1000 + n)


# 1: maker logo, a spark after frames 8 and 26 (played softly)
def e01_logo_spark():
    out = buffer(0.75)
    place(out, ins.bell(hz("E6"), samples(0.7), 0.8, ring=0.35), 0.0)
    place(out, ins.bell(hz("B6"), samples(0.65), 0.7, ring=0.3), 0.06)
    place(out, ins.bell(hz("E7"), samples(0.5), 0.35, ring=0.2), 0.12)
    return out


# 2: wrong letter, score -10, time -30, a name that cannot be accepted
def e02_wrong():
    out = buffer(0.42)
    for at, note in ((0.0, "D#4"), (0.16, "A3")):
        n = samples(0.2)
        f = hz(note) * (1 + 0.012 * np.sin(2 * np.pi * 28 * np.arange(n) / RATE))
        x = square(f, n, harmonics=14, bright=0.8) * adsr(n, 0.006, 0.05, 0.6, 0.06)
        place(out, lowpass(x, 1800, 1), at)
    return out


# 3: countdown tick, each odd second below 11
def e03_tick():
    n = samples(0.12)
    t = np.arange(n) / RATE
    x = (np.sin(2 * np.pi * 1250 * t) + 0.5 * np.sin(2 * np.pi * 2710 * t)) * np.exp(-t / 0.018)
    x += 0.25 * highpass(noise(n, rng_for(3)), 2000, 1) * np.exp(-t / 0.004)
    return x


# 4: correct letter for its place
def e04_right():
    out = buffer(0.55)
    place(out, ins.bell(hz("C6"), samples(0.2), 0.8, ring=0.12), 0.0)
    place(out, ins.bell(hz("G6"), samples(0.48), 1.0, ring=0.3), 0.07)
    place(out, ins.marimba(hz("G5"), samples(0.4), 0.5, ring=0.25), 0.07)
    return out


# 5: level start, a short rising fanfare
def e05_level_start():
    out = buffer(1.0)
    for i, note in enumerate(["C5", "E5", "G5"]):
        n = samples(0.13)
        place(out, ins.brass(hz(note), n, 0.8), 0.1 * i)
    n = samples(0.65)
    for note, v in (("C6", 0.7), ("G5", 0.45), ("E5", 0.45), ("C5", 0.4)):
        place(out, ins.brass(hz(note), n, v) * np.exp(-np.arange(n) / RATE / 0.5), 0.3)
    place(out, ins.bell(hz("C7"), samples(0.6), 0.25, ring=0.3), 0.3)
    return out


# 6: level lost (no lives, abandoned, time out): a falling, wobbling "wah wah"
def e06_lost():
    out = buffer(1.75)
    notes = [("G4", 0.0, 0.3), ("F#4", 0.32, 0.3), ("F4", 0.64, 0.3), ("E4", 0.96, 0.75)]
    for i, (note, at, dur) in enumerate(notes):
        n = samples(dur)
        t = np.arange(n) / RATE
        f = hz(note) * (1 + (0.018 * np.sin(2 * np.pi * 6 * t) if i == 3 else 0) - (0.03 * t / dur if i == 3 else 0))
        x = saw(f, n, harmonics=20, bright=0.85)
        # the mute opening and closing on each note ("wah")
        cutoff = 350 + 1400 * np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 1.5
        x = ins_filter(x, cutoff)
        place(out, x * adsr(n, 0.02, 0.05, 0.9, 0.1 if i < 3 else 0.35) * 0.9, at)
    return out


def ins_filter(x, cutoff):
    return onepole_lowpass(onepole_lowpass(x, cutoff), cutoff)


# 7: level won: fanfare and a bright major chord
def e07_won():
    out = buffer(1.9)
    for i, note in enumerate(["G4", "C5", "E5", "G5"]):
        place(out, ins.brass(hz(note), samples(0.12), 0.75), 0.09 * i)
    n = samples(1.2)
    decay = np.exp(-np.arange(n) / RATE / 0.8)
    for note, v in (("C6", 0.7), ("G5", 0.5), ("E5", 0.5), ("C5", 0.45), ("C4", 0.35)):
        place(out, ins.brass(hz(note), n, v) * decay, 0.4)
    for i, note in enumerate(["C7", "E7", "G7", "C8"]):
        place(out, ins.bell(hz(note), samples(0.9), 0.18, ring=0.35), 0.45 + 0.07 * i)
    return out


# 8: first or last letter repeated: the same blip echoing
def e08_repeat():
    out = buffer(0.42)
    for i in range(3):
        place(out, ins.marimba(hz("E6"), samples(0.18), 1.0 * 0.6 ** i, ring=0.09), 0.11 * i)
        place(out, ins.bell(hz("E6"), samples(0.18), 0.35 * 0.6 ** i, ring=0.07), 0.11 * i)
    return out


# 9: hint letter, key gained: a magic shimmer going up
def e09_magic():
    out = buffer(0.85)
    notes = ["C6", "D6", "E6", "G6", "A6", "C7", "D7"]
    for i, note in enumerate(notes):
        place(out, ins.bell(hz(note), samples(0.45), 0.55 + 0.05 * i, ring=0.22), 0.045 * i)
    return out


# 10: letter removed or stolen: a swipe down
def e10_swipe():
    n = samples(0.4)
    t = np.arange(n) / RATE
    f = glide(1100, 180, n)
    tone = triangle(f, n, harmonics=9) * np.exp(-t / 0.16)
    swish = noise(n, rng_for(10))
    swish = onepole_lowpass(swish, glide(6000, 500, n)) * np.sin(np.pi * np.clip(t / 0.3, 0, 1)) ** 2
    return 0.7 * tone + 0.9 * swish


# 11: darkness: a low drone sinking while the filter closes
def e11_darkness():
    n = samples(1.4)
    t = np.arange(n) / RATE
    f = glide(hz("A2"), hz("E2"), n)
    x = saw(f, n, harmonics=40, bright=0.92) + saw(f * 1.012, n, harmonics=40, bright=0.92)
    x += 0.15 * sine(f * 0.5, n)
    x = ins_filter(x, glide(3500, 250, n))
    x += 0.5 * triangle(glide(hz("E5"), hz("D#5"), n), n, harmonics=5) * np.exp(-t / 0.45)
    return x * adsr(n, 0.12, 0.3, 0.8, 0.45)


# 12: letters swapped (and the bare object 54): two notes trading places
def e12_swap():
    out = buffer(0.36)
    for at, (a, b) in ((0.0, (520, 880)), (0.15, (880, 520))):
        n = samples(0.17)
        x = triangle(glide(a, b, n), n, harmonics=11) * adsr(n, 0.005, 0.04, 0.8, 0.05)
        place(out, x, at)
    return out


# 13: building side changed: a quick whoosh up
def e13_side():
    n = samples(0.32)
    t = np.arange(n) / RATE
    tone = triangle(glide(300, 1300, n), n, harmonics=9) * np.sin(np.pi * t / (n / RATE)) ** 1.2
    air = onepole_lowpass(noise(n, rng_for(13)), glide(800, 7000, n)) * np.sin(np.pi * t / (n / RATE)) ** 2
    return 0.7 * tone + 0.5 * air


# 14: score +10, enemy destroyed by the player's missile: a coin
def e14_coin():
    out = buffer(0.5)
    n1 = samples(0.075)
    blip = square(hz("B5"), n1, harmonics=5, bright=0.5) * adsr(n1, 0.002, 0.01, 0.9, 0.008)
    place(out, 0.5 * blip + ins.bell(hz("B6"), n1, 0.5, ring=0.05), 0.0)
    n2 = samples(0.42)
    ring = square(hz("E6"), n2, harmonics=5, bright=0.5) * expdecay(n2, 0.1, 0.002)
    place(out, 0.5 * ring + ins.bell(hz("E6"), n2, 0.8, ring=0.18) + ins.bell(hz("E7"), n2, 0.3, ring=0.08), 0.07)
    return out


# 15: time +30: three ticks climbing, then a ding
def e15_time():
    out = buffer(0.75)
    for i, f in enumerate((1300, 1500, 1750)):
        n = samples(0.06)
        t = np.arange(n) / RATE
        place(out, np.sin(2 * np.pi * f * t) * np.exp(-t / 0.012), 0.07 * i)
    place(out, ins.bell(hz("A6"), samples(0.5), 1.0, ring=0.3), 0.22)
    place(out, ins.bell(hz("E6"), samples(0.5), 0.5, ring=0.3), 0.22)
    return out


# 16: enemies frozen: icy chimes falling over cold air
def e16_freeze():
    out = buffer(1.0)
    rng = rng_for(16)
    notes = ["E7", "B6", "G#6", "E6", "B5"]
    for i, note in enumerate(notes):
        f = hz(note) * (1 + rng.uniform(-0.003, 0.003))
        place(out, ins.bell(f, samples(0.6), 0.6, ring=0.28), 0.06 * i)
    n = samples(0.95)
    t = np.arange(n) / RATE
    air = highpass(noise(n, rng), 5000, 2) * np.sin(np.pi * t / (n / RATE)) ** 2 * 0.35
    place(out, air, 0.0)
    return out


# 17: invincible, extra life: a quick power-up run
def e17_powerup():
    out = buffer(0.72)
    notes = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    for i, note in enumerate(notes):
        n = samples(0.09 if i < len(notes) - 1 else 0.3)
        x = pulse(hz(note), n, duty=0.25, harmonics=16, bright=0.8)
        place(out, x * adsr(n, 0.003, 0.03, 0.7, 0.03 if i < len(notes) - 1 else 0.2) * 0.8, 0.055 * i)
    return out


# 18: missile fired: "pew"
def e18_shot():
    n = samples(0.26)
    t = np.arange(n) / RATE
    f = glide(1700, 260, n)
    x = triangle(f, n, harmonics=7) * np.exp(-t / 0.08)
    x += 0.8 * highpass(noise(n, rng_for(18)), 2500, 1) * np.exp(-t / 0.012)
    return x


# 19: surprise object: a mysterious whole-tone flutter
def e19_surprise():
    out = buffer(0.5)
    notes = ["C6", "E6", "F#6", "D6", "G#6", "A#6"]
    for i, note in enumerate(notes):
        place(out, ins.marimba(hz(note), samples(0.2), 0.8, ring=0.1), 0.055 * i)
        place(out, ins.bell(hz(note), samples(0.2), 0.25, ring=0.08), 0.055 * i)
    return out


# 20: drill started: a motor spinning up
def e20_drill():
    n = samples(0.85)
    t = np.arange(n) / RATE
    f = glide(70, 120, n)
    motor = saw(f, n, harmonics=60, bright=0.96) * (0.7 + 0.3 * np.sin(2 * np.pi * 30 * t))
    grind = bandpass(noise(n, rng_for(20)), 1500, 5000) * (0.5 + 0.5 * np.sin(2 * np.pi * 15 * t) ** 2)
    x = lowpass(motor, 5000, 1) + 0.9 * grind
    return x * adsr(n, 0.05, 0.1, 0.9, 0.15)


# 21: door opened with a key: the lock clicks, then it swings open
def e21_door():
    out = buffer(0.7)
    rng = rng_for(21)
    for at in (0.0, 0.07):
        n = samples(0.04)
        t = np.arange(n) / RATE
        click = (np.sin(2 * np.pi * 2400 * t) + highpass(noise(n, rng), 2000, 1)) * np.exp(-t / 0.006)
        place(out, click * 0.6, at)
    for i, note in enumerate(["G5", "B5", "D6"]):
        place(out, ins.marimba(hz(note), samples(0.45), 0.8, ring=0.25), 0.16 + 0.06 * i)
    return out


# 22: not played by the game; it keeps effects 23-27 in their places
def e22_spare():
    n = samples(0.15)
    return ins.marimba(hz("A5"), n, 1.0, ring=0.07)


# 23: trap tile: a spring snaps and something drops
def e23_trap():
    out = buffer(0.6)
    n = samples(0.5)
    t = np.arange(n) / RATE
    f = glide(520, 230, n) * (1 + 0.09 * np.sin(2 * np.pi * 32 * t))
    place(out, triangle(f, n, harmonics=9) * np.exp(-t / 0.2), 0.0)
    place(out, ins.kick(samples(0.3), rng_for(23), 0.45, tone=70), 0.0)
    return out


# 24: hurt by an enemy or a missile: a thump and an "ouch"
def e24_hurt():
    out = buffer(0.5)
    rng = rng_for(24)
    place(out, ins.kick(samples(0.3), rng, 0.9, tone=60), 0.0)
    n = samples(0.25)
    t = np.arange(n) / RATE
    crunch = bandpass(noise(n, rng), 800, 4000) * np.exp(-t / 0.04)
    place(out, crunch * 0.6, 0.0)
    n = samples(0.3)
    ow = square(glide(640, 300, n), n, harmonics=10, bright=0.7) * adsr(n, 0.01, 0.05, 0.7, 0.1)
    place(out, lowpass(ow, 2500, 1) * 0.6, 0.05)
    return out


# 25: click of menu entries, keyboard keys and interface buttons
def e25_click():
    n = samples(0.07)
    t = np.arange(n) / RATE
    x = (np.sin(2 * np.pi * 1900 * t) * 0.7 + np.sin(2 * np.pi * 950 * t)) * np.exp(-t / 0.011)
    return x


# 26: maker logo, at the start of each part and after frames 5 and 21: a swell
def e26_logo_swell():
    n = samples(0.75)
    t = np.arange(n) / RATE
    shape = np.sin(np.pi * np.clip(t / 0.72, 0, 1)) ** 2
    air = onepole_lowpass(noise(n, rng_for(26)), glide(300, 5000, n)) * shape
    tone = sine(glide(hz("G4"), hz("G5"), n), n) * shape * 0.5
    tone += sine(glide(hz("D5"), hz("D6"), n), n) * shape * 0.25
    return 0.8 * air + tone


# 27: maker logo ends, after the second flash: a bright "ta-da"
def e27_logo_end():
    out = buffer(1.6)
    chord = ["C5", "E5", "G5", "C6"]
    n = samples(0.14)
    for note in chord:
        place(out, ins.brass(hz(note), n, 0.55), 0.0)
    n = samples(1.3)
    decay = np.exp(-np.arange(n) / RATE / 0.7)
    for note in chord + ["E6"]:
        place(out, ins.brass(hz(note), n, 0.5) * decay, 0.2)
    for i, note in enumerate(["G6", "C7", "E7"]):
        place(out, ins.bell(hz(note), samples(1.0), 0.25, ring=0.4), 0.2 + 0.05 * i)
    return out


EFFECTS = [
    e01_logo_spark, e02_wrong, e03_tick, e04_right, e05_level_start, e06_lost, e07_won, e08_repeat, e09_magic,
    e10_swipe, e11_darkness, e12_swap, e13_side, e14_coin, e15_time, e16_freeze, e17_powerup, e18_shot,
    e19_surprise, e20_drill, e21_door, e22_spare, e23_trap, e24_hurt, e25_click, e26_logo_swell, e27_logo_end,
]
