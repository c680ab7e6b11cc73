"""Instrument voices shared by the effects and the music.

Each voice returns a mono float signal of n samples for one note: a
frequency in Hz (or a per-sample frequency array), a velocity 0..1 and the
note's sounding length; voices ring out to the end of n (the caller gives
room for the release).
"""
import numpy as np

from synth import (RATE, NYQUIST, additive, adsr, expdecay, highpass, lowpass, noise, pulse, samples, saw, sine,
                   triangle, phase_of)


def _t(n):
    return np.arange(n) / RATE


def decaying_partials(freq, n, partials, phase0=0.0):
    """Partials as (ratio, amplitude, decay time in s)."""
    t = _t(n)
    ph = phase_of(freq, n) + phase0
    top = float(np.max(freq)) if not np.isscalar(freq) else freq
    out = np.zeros(n)
    for ratio, amp, tau in partials:
        if ratio * top >= NYQUIST * 0.95:
            continue
        out += amp * np.exp(-t / tau) * np.sin(2 * np.pi * ratio * ph)
    return out


def attack(x, seconds=0.002, release=0.008):
    """Soft onset, and a short fade at the end so a voice cut before it has
    died away ends at zero instead of clicking."""
    a = min(len(x), max(1, samples(seconds)))
    x[:a] *= np.linspace(0, 1, a, endpoint=False)
    r = min(len(x) - a, samples(release))
    if r > 0:
        x[len(x) - r:] *= np.linspace(1, 0, r)
    return x


def bell(freq, n, vel=1.0, ring=0.8):
    """Glockenspiel-like chime: slightly inharmonic partials, bright strike."""
    x = decaying_partials(freq, n, [(1.0, 1.0, ring), (2.756, 0.45, ring * 0.45), (5.404, 0.22, ring * 0.22),
                                    (8.933, 0.09, ring * 0.12)])
    return attack(x, 0.0015) * vel


def marimba(freq, n, vel=1.0, ring=0.45):
    x = decaying_partials(freq, n, [(1.0, 1.0, ring), (3.93, 0.35, ring * 0.18), (9.2, 0.08, ring * 0.06)])
    return attack(x, 0.002) * vel


def pluck(freq, n, vel=1.0, ring=0.5, bright=0.75):
    """Plucked string: harmonics whose decay quickens with their number."""
    partials = [(k, bright ** (k - 1) / k, ring / (1 + 0.6 * (k - 1))) for k in range(1, 16)]
    return attack(decaying_partials(freq, n, partials), 0.002) * vel


def epiano(freq, n, vel=1.0, ring=1.2):
    """Two-operator FM piano: the bright strike mellows as the index falls."""
    t = _t(n)
    index = (0.4 + 1.6 * vel) * np.exp(-t / 0.25)
    ph = 2 * np.pi * phase_of(freq, n)
    x = np.sin(ph + index * np.sin(ph)) * np.exp(-t / ring)
    x += 0.15 * np.sin(4 * ph) * np.exp(-t / 0.08)  # tine click
    return attack(x, 0.002) * vel


def lead(freq, n, vel=1.0, length=None, duty=0.3, bright=0.82, vibrato=0.004, release=0.06):
    """Pulse lead with a delayed vibrato."""
    length = n / RATE if length is None else length
    t = _t(n)
    depth = vibrato * np.clip((t - 0.18) / 0.2, 0, 1)
    f = freq * (1 + depth * np.sin(2 * np.pi * 5.6 * t))
    x = pulse(f, n, duty=duty, harmonics=24, bright=bright)
    env = adsr(n, attack=0.012, decay=0.12, sustain=0.72, release=min(release, n / RATE / 2))
    return x * env * vel


def whistle(freq, n, vel=1.0, vibrato=0.006):
    t = _t(n)
    depth = vibrato * np.clip((t - 0.12) / 0.2, 0, 1)
    f = freq * (1 + depth * np.sin(2 * np.pi * 5.2 * t))
    x = additive(f, n, [1.0, 0.12, 0.05])
    env = adsr(n, attack=0.03, decay=0.1, sustain=0.85, release=min(0.08, n / RATE / 2))
    return x * env * vel


def brass(freq, n, vel=1.0, bright=0.78):
    """Saw voice whose brightness swells with the attack, like a brass stab."""
    t = _t(n)
    swell = np.clip(t / 0.04, 0, 1)
    x = saw(freq, n, harmonics=28, bright=bright) * (0.5 + 0.5 * swell)
    x = lowpass(x, 2400, order=1) * 0.6 + x * 0.4
    env = adsr(n, attack=0.02, decay=0.1, sustain=0.8, release=min(0.08, n / RATE / 2))
    return x * env * vel


def pad(freq, n, vel=1.0, bright=0.6, rng=None, attack_s=0.25, release_s=0.35):
    """Three detuned saws, soft attack and release."""
    x = np.zeros(n)
    for cents, ph in ((-7, 0.0), (0, 0.33), (7, 0.71)):
        x += saw(freq * 2 ** (cents / 1200), n, harmonics=12, bright=bright) if n else 0
    x /= 3
    env = adsr(n, attack=attack_s, decay=0.2, sustain=0.85, release=min(release_s, n / RATE / 2))
    return x * env * vel


def strings_stab(freq, n, vel=1.0):
    x = saw(freq, n, harmonics=22, bright=0.8) * 0.6 + saw(freq * 1.004, n, harmonics=22, bright=0.8) * 0.4
    env = adsr(n, attack=0.006, decay=0.08, sustain=0.35, release=min(0.05, n / RATE / 2))
    return x * env * vel


def bass(freq, n, vel=1.0, length=None, bright=0.7):
    """Round picked bass: fundamental, a sub-octave touch and a brief bite."""
    length = n / RATE if length is None else length
    t = _t(n)
    bite = decaying_partials(freq, n, [(k, bright ** (k - 1) / k, 0.09 / k ** 0.5) for k in range(2, 10)])
    body = triangle(freq, n, harmonics=7) + 0.35 * sine(freq, n)
    env = adsr(n, attack=0.004, decay=0.15, sustain=0.75, release=min(0.05, length / 2))
    return (body * env + 0.6 * bite) * vel * 0.8


def synth_bass(freq, n, vel=1.0):
    """Saw bass with a closing filter, for driving lines."""
    t = _t(n)
    partials = [(k, 0.9 ** (k - 1) / k, 0.03 + 0.25 / k) for k in range(1, 14)]
    x = decaying_partials(freq, n, partials)
    x += 0.5 * sine(freq, n) * np.exp(-t / 0.6)
    env = adsr(n, attack=0.003, decay=0.05, sustain=0.9, release=min(0.03, n / RATE / 2))
    return x * env * vel * 0.8


# --- drums -----------------------------------------------------------------

def kick(n, rng, vel=1.0, tone=52.0):
    t = _t(n)
    f = tone + 110 * np.exp(-t / 0.03)
    body = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.22)
    click = lowpass(noise(n, rng), 3000, 1) * np.exp(-t / 0.004) * 0.5
    return attack(body + click, 0.001) * vel


def snare(n, rng, vel=1.0):
    t = _t(n)
    tone = (np.sin(2 * np.pi * 185 * t) + 0.5 * np.sin(2 * np.pi * 330 * t)) * np.exp(-t / 0.05)
    rattle = bandpass_noise(n, rng, 1500, 7000) * np.exp(-t / 0.13)
    return attack(0.55 * tone + 1.2 * rattle, 0.001) * vel


def clap(n, rng, vel=1.0):
    t = _t(n)
    env = np.zeros(n)
    for d in (0.0, 0.011, 0.022):
        env += np.where(t >= d, np.exp(-np.maximum(t - d, 0) / 0.008), 0)
    env += np.where(t >= 0.03, np.exp(-np.maximum(t - 0.03, 0) / 0.09), 0)
    return attack(bandpass_noise(n, rng, 900, 4500) * env, 0.001) * vel


def hat(n, rng, vel=1.0, open_=False):
    t = _t(n)
    x = highpass(noise(n, rng), 7000, 2)
    # a few square partials give the metallic colour
    metal = sum(np.sign(np.sin(2 * np.pi * f * t)) for f in (3140, 4410, 5570)) / 3
    x = x + 0.25 * highpass(metal, 6000, 1)
    return attack(x * np.exp(-t / (0.28 if open_ else 0.035)), 0.0008) * vel


def shaker(n, rng, vel=1.0):
    t = _t(n)
    env = np.clip(t / 0.012, 0, 1) * np.exp(-t / 0.04)
    return bandpass_noise(n, rng, 4000, 9500) * env * vel


def crash(n, rng, vel=1.0):
    t = _t(n)
    x = highpass(noise(n, rng), 4000, 2)
    return attack(x * np.exp(-t / 0.9), 0.001) * vel


def tom(n, rng, vel=1.0, tone=110.0):
    t = _t(n)
    f = tone * (1 + 0.5 * np.exp(-t / 0.04))
    body = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.25)
    return attack(body + 0.1 * lowpass(noise(n, rng), 2000, 1) * np.exp(-t / 0.02), 0.001) * vel


def rim(n, rng, vel=1.0):
    t = _t(n)
    x = (np.sin(2 * np.pi * 1700 * t) + 0.6 * np.sin(2 * np.pi * 820 * t)) * np.exp(-t / 0.012)
    return attack(x + 0.3 * highpass(noise(n, rng), 3000, 1) * np.exp(-t / 0.006), 0.0005) * vel


def bandpass_noise(n, rng, low, high):
    x = noise(n, rng)
    return lowpass(highpass(x, low, 2), high, 2) * 2.0
