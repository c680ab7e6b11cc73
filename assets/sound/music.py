"""Our small sequencer and the three looping music tracks.

A Song is a loop of whole bars. Notes are rendered into buses one by one,
each bus a little longer than the loop so notes can ring past its end; the
part that rings past the end is then wrapped onto the beginning, which is
exactly what the listener hears when the loop plays again. Everything done
to the mix afterwards (reverb, echo, EQ) works on the loop as a periodic
signal (circular convolution), so the end joins the start without a seam.

Notation used by the compositions:
  melody "E5/0.5 G5/0.5 C6/1 r/1"   note (or r = rest) / length in beats
  chords "C Am F G Dm,G"            one chord per bar, "A,B" halves a bar
  drums  "x...x...x...x..."         16 steps a bar: X accent, x, o soft
"""
import numpy as np

import instruments as ins
from synth import RATE, circular_convolve, circular_filter, lowpass, samples

NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8,
         "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "dim": (0, 3, 6), "m7b5": (0, 3, 6, 10), "sus4": (0, 5, 7), "add9": (0, 4, 7, 14)}
STEP_VELOCITY = {"X": 1.0, "x": 0.78, "o": 0.42}


def midi(name):
    """'C5' -> 72, 'F#4' -> 66."""
    return 12 * (int(name[-1]) + 1) + NAMES[name[:-1]]


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def chord(symbol):
    root = symbol[:2] if len(symbol) > 1 and symbol[1] in "#b" else symbol[:1]
    return NAMES[root], QUALITIES[symbol[len(root):]]


def parse_line(text):
    """[(offset in beats, length in beats, midi or None)]"""
    out, pos = [], 0.0
    for token in text.split():
        name, length = token.split("/")
        length = float(length)
        out.append((pos, length, None if name == "r" else midi(name)))
        pos += length
    return out


class Song:
    def __init__(self, bpm, bars, seed, beats=4):
        self.bpm, self.bars, self.beats = bpm, bars, beats
        self.spb = 60.0 / bpm
        self.n = samples(bars * beats * self.spb)
        self.tail = samples(4.0)
        self.buses = {}
        self.harmony = []  # (start beat, length, root pc, intervals)
        self.rng = np.random.default_rng(seed)
        self.kits = {}

    # --- placing sound -----------------------------------------------------
    def index(self, beat):
        return int(round(beat * self.spb * RATE)) % self.n

    def bus(self, name):
        if name not in self.buses:
            self.buses[name] = np.zeros((self.n + self.tail, 2))
        return self.buses[name]

    def add(self, bus, beat, x, pan=0.0, gain=1.0):
        """Mixes a mono signal in at a beat; pan -1 (left) .. 1 (right)."""
        i = self.index(beat)
        x = x[:self.tail + self.n - i]
        angle = (pan + 1) * np.pi / 4
        b = self.bus(bus)
        b[i:i + len(x), 0] += x * np.cos(angle) * gain
        b[i:i + len(x), 1] += x * np.sin(angle) * gain

    def human(self, vel, spread=0.05):
        return vel * (1 + self.rng.normal(0, spread))

    def note(self, bus, voice, beat, length, m, vel=0.8, pan=0.0, gate=0.92, ring=0.0, gain=1.0, **kw):
        """One note: sounds for length beats (times gate) and may ring on for
        ring more seconds (decaying voices)."""
        seconds = length * self.spb * gate + ring
        n = samples(seconds)
        x = voice(hz(m), n, self.human(vel), **kw)
        fade = min(n // 2, samples(0.006))
        if fade:
            x[-fade:] *= np.linspace(1, 0, fade)
        self.add(bus, beat, x, pan, gain)

    # --- musical layers ----------------------------------------------------
    def progression(self, bar, text):
        for k, token in enumerate(text.split()):
            parts = token.split(",")
            for j, sym in enumerate(parts):
                root, iv = chord(sym)
                length = self.beats / len(parts)
                self.harmony.append(((bar + k) * self.beats + j * length, length, root, iv))

    def chord_at(self, beat):
        for start, length, root, iv in self.harmony:
            if start <= beat < start + length:
                return root, iv
        return None

    def tones(self, root, iv, low, high):
        pcs = {(root + i) % 12 for i in iv}
        return [m for m in range(low, high + 1) if m % 12 in pcs]

    def melody(self, bus, voice, bar, text, pan=0.0, transpose=0, harmonise=None, **kw):
        """Plays a line; harmonise=(bus, voice, gain) adds a second voice on the
        nearest chord tone at least a minor third below each note."""
        notes = parse_line(text)
        total = sum(length for _, length, _ in notes)
        assert abs(total - self.beats) < 1e-9, "bar %d lasts %g beats: %s" % (bar, total, text)
        for off, length, m in notes:
            if m is None:
                continue
            beat = bar * self.beats + off
            self.note(bus, voice, beat, length, m + transpose, pan=pan, **kw)
            if harmonise:
                hbus, hvoice, hgain, hkw = harmonise
                c = self.chord_at(beat)
                if c:
                    below = [t for t in self.tones(c[0], c[1], m - 12, m - 3)]
                    if below:
                        self.note(hbus, hvoice, beat, length, below[-1] + transpose, pan=-pan, gain=hgain, **hkw)

    def pads(self, bus, voice, bars, low=55, high=70, vel=0.5, pan=0.0, **kw):
        first, last = bars
        for start, length, root, iv in self.harmony:
            if first * self.beats <= start < last * self.beats:
                for m in self.tones(root, iv, low, high):
                    self.note(bus, voice, start, length, m, vel=vel, pan=pan, gate=1.0, ring=0.3, **kw)

    def arpeggio(self, bus, voice, bars, order, step=0.5, low=60, high=79, vel=0.55, pan=0.0, **kw):
        first, last = bars
        beat = first * self.beats
        i = 0
        while beat < last * self.beats - 1e-9:
            c = self.chord_at(beat)
            if c:
                tones = self.tones(c[0], c[1], low, high)
                m = tones[order[i % len(order)] % len(tones)]
                self.note(bus, voice, beat, step, m, vel=vel * (1.0 if i % 2 == 0 else 0.8), pan=pan, **kw)
            beat += step
            i += 1

    def bassline(self, bus, voice, bars, pattern, low=35, vel=0.85, **kw):
        """pattern: "R/1 5/0.5 8/0.5 ..." over one bar, repeated; degrees R, 3,
        5, 8, b7 (from the chord sounding at each note), r = rest."""
        degrees = {"R": 0, "8": 12, "5": 7, "b7": 10}
        first, last = bars
        steps = []
        pos = 0.0
        for token in pattern.split():
            d, length = token.split("/")
            steps.append((pos, float(length), d))
            pos += float(length)
        for bar in range(first, last):
            for off, length, d in steps:
                beat = bar * self.beats + off
                c = self.chord_at(beat)
                if d == "r" or not c:
                    continue
                root = low + (c[0] - low) % 12
                if d == "3":
                    m = root + (3 if 3 in c[1] else 4)
                elif d == "5":
                    m = root + (6 if 6 in c[1] else 7)
                else:
                    m = root + degrees[d]
                self.note(bus, voice, beat, length, m, vel=vel, **kw)

    # --- drums -------------------------------------------------------------
    def kit(self, name, make, variants=4):
        if name not in self.kits:
            self.kits[name] = [make(self.rng) for _ in range(variants)]
        return self.kits[name]

    def drums(self, bars, pattern, kit, swing=0.0):
        """pattern: {instrument: 16-step string}; kit: {instrument: (maker, pan, gain)}."""
        first, last = bars
        for bar in range(first, last):
            for inst, steps in pattern.items():
                make, pan, gain = kit[inst]
                sounds = self.kit(inst, make)
                per = len(steps)
                for s, ch in enumerate(steps):
                    if ch not in STEP_VELOCITY:
                        continue
                    beat = bar * self.beats + s * self.beats / per
                    if s % 2 == 1:
                        beat += swing * self.beats / per
                    x = sounds[self.rng.integers(len(sounds))]
                    self.add("drums", beat, x * self.human(STEP_VELOCITY[ch], 0.04), pan, gain)

    def riser(self, bus, bar, bars=1, gain=0.3):
        n = samples(bars * self.beats * self.spb)
        t = np.arange(n) / n
        x = lowpass(self.rng.uniform(-1, 1, n), 1500, 1) * t ** 2
        x = x - lowpass(x, 300, 1)
        x[-samples(0.01):] *= np.linspace(1, 0, samples(0.01))
        self.add(bus, bar * self.beats, x * gain)

    # --- mixing ------------------------------------------------------------
    def wrapped(self, name):
        """One period of a bus, with what rang past the end added at the start."""
        b = self.buses[name]
        out = b[:self.n].copy()
        out[:self.tail] += b[self.n:]
        return out

    def mix(self, gains, reverb_sends, echo=None, reverb_seconds=1.6):
        dry = np.zeros((self.n, 2))
        send = np.zeros((self.n, 2))
        for name in self.buses:
            x = self.wrapped(name) * gains.get(name, 1.0)
            if echo and name in echo:
                x = self.echo(x, *echo[name])
            dry += x
            send += x * reverb_sends.get(name, 0.0)
        wet = circular_convolve(send, self.impulse(reverb_seconds))
        out = dry + wet
        # gentle tone shaping: no rumble below 35 Hz, a soft top above 9 kHz
        out = circular_filter(out, lambda f: 1 / np.sqrt(1 + (35 / np.maximum(f, 1)) ** 4)
                              / np.sqrt(1 + (f / 9000) ** 4))
        return master(out)

    def echo(self, x, beats, feedback, level, repeats=4):
        """Ping-pong echo on a periodic signal."""
        d = samples(beats * self.spb)
        out = x.copy()
        tap = x
        for k in range(1, repeats + 1):
            tap = np.roll(tap, d, axis=0)[:, ::-1] * feedback
            out += tap * level / feedback
        return out

    def impulse(self, seconds):
        n = samples(seconds)
        t = np.arange(n) / RATE
        rng = np.random.default_rng(7)
        ir = rng.normal(0, 1, (n, 2)) * np.exp(-t / (seconds / 6.9))[:, None]
        ir[:, 0] = lowpass(ir[:, 0], 4500, 1)
        ir[:, 1] = lowpass(ir[:, 1], 4500, 1)
        ir[:samples(0.012)] = 0  # pre-delay
        return ir / np.sqrt(np.sum(ir ** 2) / 2) * 0.5


def master(x, rms_db=-16.0):
    """Levels the loop to a moderate loudness, so the effects played over it
    stand out, and rounds off the rare peaks above a soft knee."""
    x = x - x.mean(axis=0)
    x = x * (10 ** (rms_db / 20) / np.sqrt(np.mean(x ** 2)))
    knee = 0.7
    a = np.abs(x)
    over = a > knee
    x[over] = np.sign(x[over]) * (knee + (1 - knee) * np.tanh((a[over] - knee) / (1 - knee)))
    ceiling = 10 ** (-1.0 / 20)
    peak = np.max(np.abs(x))
    return x * (ceiling / peak) if peak > ceiling else x


def seam_report(x):
    """Jump between the last and the first sample of the loop, and the 95th
    percentile of sample-to-sample jumps around it (what the ear expects)."""
    jump = float(np.max(np.abs(x[0] - x[-1])))
    around = np.concatenate([x[-1024:], x[:1024]])
    local = float(np.percentile(np.abs(np.diff(around, axis=0)), 95))
    return jump, local


# --- the compositions -------------------------------------------------------

def drum_kit():
    return {
        "kick": (lambda r: ins.kick(samples(0.45), r), 0.0, 0.85),
        "snare": (lambda r: ins.snare(samples(0.35), r), 0.05, 0.24),
        "clap": (lambda r: ins.clap(samples(0.3), r), -0.05, 0.28),
        "hat": (lambda r: ins.hat(samples(0.12), r), 0.3, 0.6),
        "ohat": (lambda r: ins.hat(samples(0.5), r, open_=True), 0.3, 0.45),
        "shaker": (lambda r: ins.shaker(samples(0.12), r), -0.35, 0.3),
        "crash": (lambda r: ins.crash(samples(2.2), r), -0.25, 0.25),
        "rim": (lambda r: ins.rim(samples(0.08), r), 0.15, 0.4),
        "tomh": (lambda r: ins.tom(samples(0.4), r, tone=180), -0.3, 0.6),
        "toml": (lambda r: ins.tom(samples(0.5), r, tone=110), 0.3, 0.65),
    }


def song_intro():
    """verbx_intro: start-up, welcome and menus. C major, bouncy and bright."""
    s = Song(116, 32, seed=11)
    a = "C Am F G C Am Dm,G C"
    s.progression(0, a)
    s.progression(8, "C Am F G C E7 Am,F G")
    s.progression(16, "F G Em Am Dm G C,Am F,G")
    s.progression(24, "C Am F G C Am Dm,G G7")

    theme = ["E5/0.5 G5/0.5 C6/1 B5/0.5 A5/0.5 G5/1",
             "A5/0.5 G5/0.5 E5/1 C5/1 E5/1",
             "F5/0.5 G5/0.5 A5/1 C6/1 A5/0.5 F5/0.5",
             "G5/1.5 F5/0.5 E5/0.5 D5/1.5",
             "E5/0.5 G5/0.5 C6/1 D6/0.5 C6/0.5 B5/0.5 G5/0.5",
             "A5/1 E5/0.5 A5/0.5 C6/1 B5/0.5 A5/0.5",
             "F5/0.5 A5/0.5 D6/1 B5/0.5 G5/0.5 D5/1"]
    a_end = "C6/2 r/1 G5/1"
    a2 = ["E5/0.5 G5/0.5 C6/1 B5/0.5 A5/0.5 G5/1",
          "A5/0.5 B5/0.5 C6/1 E6/1 C6/1",
          "A5/0.5 G5/0.5 F5/1 A5/1 C6/1",
          "B5/1.5 A5/0.5 G5/1 D5/1",
          "E5/0.5 F5/0.5 G5/1 E6/1 D6/0.5 C6/0.5",
          "B5/1 G#5/1 E5/1 D6/1",
          "C6/1 B5/0.5 A5/0.5 A5/0.5 G5/0.5 F5/1",
          "G5/2 B5/1 D6/1"]
    b = ["C6/1.5 A5/0.5 F5/2",
         "D6/1.5 B5/0.5 G5/2",
         "E6/1 D6/1 B5/1 G5/1",
         "A5/3 r/1",
         "F5/0.5 A5/0.5 D6/1 C6/1 A5/1",
         "B5/0.5 D6/0.5 G6/1 F6/1 D6/1",
         "E6/1 D6/0.5 C6/0.5 A5/1 C6/1",
         "A5/1 C6/1 B5/1 D6/1"]
    turn = "G5/0.5 F5/0.5 D5/0.5 B4/0.5 G4/1 D5/0.5 F5/0.5"

    lead = dict(duty=0.3, bright=0.8)
    for i, line in enumerate(theme + [a_end]):
        s.melody("lead", ins.lead, i, line, pan=0.1, vel=0.8, **lead)
    for i, line in enumerate(a2):
        s.melody("lead", ins.lead, 8 + i, line, pan=0.1, vel=0.8,
                 harmonise=("harm", ins.epiano, 0.5, dict(ring=0.4)), **lead)
    for i, line in enumerate(b):
        s.melody("lead", ins.whistle, 16 + i, line, pan=0.1, vel=0.85, gate=0.97)
        s.melody("harm", ins.bell, 16 + i, line, pan=-0.3, vel=0.25, transpose=12, ring=0.5)
    for i, line in enumerate(theme + [turn]):
        s.melody("lead", ins.lead, 24 + i, line, pan=0.1, vel=0.8,
                 harmonise=("harm", ins.lead, 0.45, dict(duty=0.45, bright=0.7)), **lead)
        s.melody("harm", ins.bell, 24 + i, line, pan=-0.4, vel=0.18, transpose=12, ring=0.35)

    s.pads("pad", ins.pad, (0, 32), vel=0.32, bright=0.5)
    s.arpeggio("arp", ins.pluck, (8, 16), [0, 2, 1, 3, 2, 4, 3, 1], vel=0.45, pan=-0.45, ring=0.25)
    s.arpeggio("arp", ins.epiano, (16, 24), [0, 1, 2, 1], step=1.0, low=55, high=72, vel=0.45, pan=-0.3, ring=0.6)
    s.arpeggio("arp", ins.pluck, (24, 32), [0, 2, 1, 3, 2, 4, 3, 1], vel=0.5, pan=-0.45, ring=0.25)

    s.bassline("bass", ins.bass, (0, 16), "R/1 r/0.5 R/0.5 5/1 8/0.5 5/0.5")
    s.bassline("bass", ins.bass, (16, 24), "R/1.5 5/0.5 8/1 5/1", vel=0.75)
    s.bassline("bass", ins.bass, (24, 32), "R/1 r/0.5 R/0.5 5/1 8/0.5 5/0.5")

    kit = drum_kit()
    groove = {"kick": "x.......x.x.....", "snare": "....x.......x...", "hat": "X.x.X.x.X.x.X.x."}
    groove2 = dict(groove, ohat="..............x.")
    half = {"kick": "x.........x.....", "snare": "........x.......", "shaker": "x.o.x.o.x.o.x.o.",
            "rim": "....x.......x..."}
    fill = {"kick": "x.......x.......", "snare": "....x...x.xoxxXX", "hat": "X.x.X.x........."}
    for start, body in ((0, groove), (8, groove2), (16, half), (24, groove2)):
        s.drums((start, start + 7), body, kit, swing=0.08)
        s.drums((start + 7, start + 8), fill, kit, swing=0.08)
        s.drums((start, start + 1), {"crash": "X..............."}, kit)
    return s.mix(gains={"lead": 0.5, "harm": 0.35, "pad": 0.5, "arp": 0.45, "bass": 0.5, "drums": 0.95},
                 reverb_sends={"lead": 0.3, "harm": 0.45, "pad": 0.5, "arp": 0.4, "drums": 0.12},
                 echo={"lead": (0.75, 0.45, 0.22)})


def song_levels():
    """verbx_5: levels 1-6. G major, light and busy, a puzzle-solving groove."""
    s = Song(124, 36, seed=5)
    s.progression(0, "G Em C D")
    s.progression(4, "G D Em C G D C D")
    s.progression(12, "Em C G D Em C Am D")
    s.progression(20, "G D Em C G D C,D G")
    s.progression(28, "C D Bm Em C D Am7 D7")

    a = ["B5/0.5 D6/0.5 G6/0.5 D6/0.5 B5/1 G5/1",
         "A5/0.5 D6/0.5 F#6/0.5 D6/0.5 A5/1 F#5/1",
         "G5/0.5 B5/0.5 E6/1 D6/0.5 B5/0.5 G5/1",
         "E6/1.5 D6/0.5 C6/1 A5/1",
         "B5/0.5 D6/0.5 G6/0.5 D6/0.5 B5/1 D6/1",
         "F#6/1 E6/0.5 D6/0.5 A5/1 D6/1",
         "E6/0.5 D6/0.5 C6/0.5 B5/0.5 A5/1 G5/1",
         "F#5/1 A5/1 D6/2"]
    a_end = ["E6/0.5 D6/0.5 C6/1 A5/0.5 B5/0.5 C6/0.5 F#5/0.5", "G5/2 r/2"]
    b = ["G5/1.5 A5/0.5 B5/2",
         "C6/1.5 B5/0.5 A5/1 G5/1",
         "B5/1 D6/1 G6/1 F#6/0.5 E6/0.5",
         "F#6/3 r/1",
         "E6/1.5 D6/0.5 B5/1 G5/1",
         "A5/1 C6/1 E6/1 D6/1",
         "C6/1 B5/0.5 A5/0.5 E5/1 A5/1",
         "D6/2 C6/1 A5/1"]
    c = ["E6/0.5 G6/0.5 E6/0.5 C6/0.5 r/2",
         "F#6/0.5 A6/0.5 F#6/0.5 D6/0.5 r/2",
         "D6/1 B5/1 F#5/1 B5/1",
         "G5/1 B5/1 E6/2",
         "E6/0.5 D6/0.5 C6/0.5 B5/0.5 A5/0.5 G5/0.5 E5/1",
         "F#5/0.5 A5/0.5 D6/0.5 C6/0.5 B5/0.5 A5/0.5 F#5/1",
         "E5/1 G5/1 C6/1 E6/1",
         "D6/1 C6/1 A5/1 F#5/1"]
    answer = ["r/2 C6/0.5 E6/0.5 G6/1", "r/2 D6/0.5 F#6/0.5 A6/1"]

    for i, line in enumerate(a):
        s.melody("lead", ins.marimba, 4 + i, line, pan=0.15, vel=0.9, ring=0.35)
    for i, line in enumerate(b):
        s.melody("lead", ins.whistle, 12 + i, line, pan=0.1, vel=0.8, gate=0.95)
        s.melody("harm", ins.marimba, 12 + i, line, pan=-0.2, vel=0.35, transpose=-12, ring=0.3)
    for i, line in enumerate(a[:6] + a_end):
        s.melody("lead", ins.marimba, 20 + i, line, pan=0.15, vel=0.9, ring=0.35,
                 harmonise=("harm", ins.marimba, 0.55, dict(ring=0.3)))
        s.melody("harm", ins.whistle, 20 + i, line, pan=-0.1, vel=0.3, gate=0.9)
    for i, line in enumerate(c):
        s.melody("lead", ins.lead, 28 + i, line, pan=0.1, vel=0.7, duty=0.4, bright=0.75, gate=0.8)
    for i, line in enumerate(answer):
        s.melody("harm", ins.bell, 28 + i, line, pan=-0.4, vel=0.35, ring=0.4)

    s.pads("pad", ins.pad, (4, 36), vel=0.25, bright=0.45)
    s.arpeggio("arp", ins.pluck, (0, 12), [0, 1, 2, 1], step=0.5, low=55, high=76, vel=0.5, pan=-0.4, ring=0.2)
    s.arpeggio("arp", ins.pluck, (12, 20), [0, 2, 1, 2], step=1.0, low=55, high=76, vel=0.5, pan=-0.4, ring=0.4)
    s.arpeggio("arp", ins.pluck, (20, 36), [0, 1, 2, 3, 2, 1], step=0.5, low=55, high=76, vel=0.5, pan=-0.4,
               ring=0.2)

    s.bassline("bass", ins.bass, (0, 36), "R/0.5 r/0.5 8/0.5 R/0.5 r/0.5 R/0.5 5/0.5 3/0.5", vel=0.8)

    kit = drum_kit()
    light = {"kick": "x.....x...x.....", "shaker": "XoxoXoxoXoxoXoxo", "hat": "..x...x...x...x."}
    full = dict(light, snare="....x.......x...")
    clap = dict(full, clap="............x...")
    fill = {"kick": "x.....x...x.....", "snare": "....x.....x.xxXX", "shaker": "XoxoXoxoXoxoXoxo"}
    s.drums((0, 2), light, kit)
    s.drums((2, 3), full, kit)
    s.drums((3, 4), fill, kit)
    for start, body in ((4, full), (12, clap), (20, full), (28, clap)):
        s.drums((start, start + 7), body, kit)
        s.drums((start + 7, start + 8), fill, kit)
        s.drums((start, start + 1), {"crash": "X..............."}, kit)
    return s.mix(gains={"lead": 0.45, "harm": 0.35, "pad": 0.5, "arp": 0.4, "bass": 0.5, "drums": 0.9},
                 reverb_sends={"lead": 0.35, "harm": 0.4, "pad": 0.5, "arp": 0.35, "drums": 0.1},
                 echo={"lead": (0.75, 0.4, 0.18)})


def song_tense():
    """verbx_6: levels 7 and 8. D minor, driving and tense."""
    s = Song(140, 40, seed=6)
    s.progression(0, "Dm Dm Bb A")
    s.progression(4, "Dm Bb C A Dm Bb Gm A")
    s.progression(12, "Dm Bb C A Dm Bb Gm A")
    s.progression(20, "Gm Dm Bb A Gm Dm Em7b5 A7")
    s.progression(28, "Dm Bb C A Dm Bb Gm A")
    s.progression(36, "Dm Bb Gm A7")

    a = ["D5/0.5 F5/0.5 A5/1 G5/0.5 F5/0.5 E5/1",
         "F5/0.5 D5/0.5 A#4/1 D5/1 F5/1",
         "E5/0.5 G5/0.5 C6/1 A#5/0.5 A5/0.5 G5/1",
         "A5/1.5 G5/0.5 F5/0.5 E5/0.5 C#5/1",
         "D5/0.5 F5/0.5 A5/1 D6/1 C6/0.5 A5/0.5",
         "A#5/1 A5/0.5 G5/0.5 F5/1 D5/1",
         "G5/0.5 A#5/0.5 D6/1 C6/0.5 A#5/0.5 G5/1",
         "A5/1 C#6/1 E6/1 A5/1"]
    b = ["A#5/2 A5/1 G5/1",
         "A5/2 F5/1 D5/1",
         "D6/1.5 C6/0.5 A#5/1 F5/1",
         "E5/1 G5/1 C#6/1 E6/1",
         "G6/1.5 F6/0.5 D6/1 A#5/1",
         "A5/1.5 D6/0.5 F6/2",
         "E6/1 D6/0.5 A#5/0.5 G5/1 E5/1",
         "C#6/1 E6/1 G6/1 A6/1"]
    motif = ["D6/0.5 A5/0.5 F5/0.5 D5/0.5 r/2", "r/4", "G5/0.5 A#5/0.5 D6/0.5 G6/0.5 r/2",
             "A5/0.5 C#6/0.5 E6/0.5 A6/0.5 r/2"]

    synth = dict(duty=0.5, bright=0.86, vibrato=0.005)
    for i, line in enumerate(a):
        s.melody("lead", ins.lead, 4 + i, line, pan=0.1, vel=0.8, **synth)
    for i, line in enumerate(a):
        s.melody("lead", ins.lead, 12 + i, line, pan=0.1, vel=0.8,
                 harmonise=("harm", ins.brass, 0.45, dict()), **synth)
    for i, line in enumerate(b):
        s.melody("lead", ins.brass, 20 + i, line, pan=0.1, vel=0.8, gate=0.95)
        s.melody("harm", ins.lead, 20 + i, line, pan=-0.3, vel=0.35, transpose=-12, duty=0.25, bright=0.7)
    for i, line in enumerate(a):
        s.melody("lead", ins.lead, 28 + i, line, pan=0.1, vel=0.8,
                 harmonise=("harm", ins.lead, 0.45, dict(duty=0.25, bright=0.75)), **synth)
        s.melody("harm", ins.bell, 28 + i, line, pan=-0.4, vel=0.15, transpose=12, ring=0.3)
    for i, line in enumerate(motif):
        s.melody("harm", ins.marimba, 36 + i, line, pan=-0.3, vel=0.6, ring=0.3)

    s.pads("pad", ins.pad, (0, 40), low=50, high=65, vel=0.28, bright=0.55)
    # string stabs on the off-beats drive the harmony
    for bar in range(4, 40):
        for off in (0.5, 1.5, 2.5, 3.5):
            beat = bar * 4 + off
            root, iv = s.chord_at(beat)
            for m in s.tones(root, iv, 57, 69):
                s.note("arp", ins.strings_stab, beat, 0.25, m, vel=0.35 if off != 3.5 else 0.45, pan=-0.35)

    s.bassline("bass", ins.synth_bass, (0, 40), "R/0.5 R/0.5 8/0.5 R/0.5 R/0.5 R/0.5 8/0.5 5/0.5", low=33, vel=0.8)

    kit = drum_kit()
    drive = {"kick": "x.....x.x.....x.", "snare": "....x.......x...", "hat": "XxoxXxoxXxoxXxox"}
    sparse = {"kick": "x.....x.x.....x.", "hat": "x.x.x.x.x.x.x.x."}
    toms = {"kick": "x.....x.........", "snare": "....x...........", "tomh": "........x.x.....",
            "toml": "............x.x."}
    s.drums((0, 3), sparse, kit)
    s.drums((3, 4), toms, kit)
    for start, length in ((4, 8), (12, 8), (20, 8), (28, 8), (36, 4)):
        s.drums((start, start + length - 1), drive, kit)
        s.drums((start + length - 1, start + length), toms, kit)
        s.drums((start, start + 1), {"crash": "X..............."}, kit)
    s.riser("fx", 27, 1, gain=0.5)
    s.riser("fx", 39, 1, gain=0.4)
    return s.mix(gains={"lead": 0.8, "harm": 0.4, "pad": 0.45, "arp": 0.6, "bass": 0.55, "drums": 0.95,
                        "fx": 1.0},
                 reverb_sends={"lead": 0.25, "harm": 0.35, "pad": 0.5, "arp": 0.2, "drums": 0.1, "fx": 0.5},
                 echo={"lead": (0.75, 0.35, 0.15)})


SONGS = [("verbx_intro", song_intro), ("verbx_5", song_levels), ("verbx_6", song_tense)]
