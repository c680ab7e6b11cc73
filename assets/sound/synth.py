"""Small synthesis kit shared by the effects and the music (numpy only).

Signals are float64 numpy arrays at RATE samples per second, nominally in
-1..1. Oscillators are band-limited by building them from harmonics below the
Nyquist frequency, so high notes do not alias.
"""
import wave

import numpy as np

RATE = 22050
NYQUIST = RATE / 2


def seconds(n):
    return n / RATE


def samples(t):
    return int(round(t * RATE))


def timeline(duration):
    return np.arange(samples(duration)) / RATE


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- oscillators -----------------------------------------------------------

def phase_of(freq, n):
    """Phase (cycles) for a constant or per-sample frequency."""
    if np.isscalar(freq):
        return freq * np.arange(n) / RATE
    return np.cumsum(freq) / RATE


def sine(freq, n, phase0=0.0):
    return np.sin(2 * np.pi * (phase_of(freq, n) + phase0))


def additive(freq, n, amps, phase0=0.0):
    """Sum of harmonics k = 1.. with amplitudes amps[k-1]; harmonics above
    the Nyquist frequency (at the highest frequency reached) are left out."""
    ph = phase_of(freq, n) + phase0
    top = float(np.max(freq)) if not np.isscalar(freq) else freq
    out = np.zeros(n)
    for k, a in enumerate(amps, start=1):
        if a == 0:
            continue
        if k * top >= NYQUIST * 0.95:
            break
        out += a * np.sin(2 * np.pi * k * ph)
    return out


def square(freq, n, harmonics=30, bright=1.0):
    amps = [(1.0 / k if k % 2 else 0.0) * bright ** (k - 1) for k in range(1, harmonics + 1)]
    return additive(freq, n, amps) * (4 / np.pi)


def pulse(freq, n, duty=0.25, harmonics=30, bright=1.0):
    amps = [(2 / (k * np.pi)) * np.sin(np.pi * k * duty) * bright ** (k - 1) for k in range(1, harmonics + 1)]
    return additive(freq, n, amps)


def saw(freq, n, harmonics=30, bright=1.0):
    amps = [(1.0 / k) * bright ** (k - 1) for k in range(1, harmonics + 1)]
    return additive(freq, n, amps) * (2 / np.pi)


def triangle(freq, n, harmonics=15):
    amps = [((-1) ** ((k - 1) // 2)) / (k * k) if k % 2 else 0.0 for k in range(1, harmonics + 1)]
    return additive(freq, n, amps) * (8 / np.pi ** 2)


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def glide(f0, f1, n, curve="exp"):
    """Per-sample frequency going from f0 to f1."""
    x = np.linspace(0.0, 1.0, n)
    if curve == "exp":
        return f0 * (f1 / f0) ** x
    return f0 + (f1 - f0) * x


# --- envelopes -------------------------------------------------------------

def adsr(n, attack=0.005, decay=0.05, sustain=0.7, release=0.05, hold=None):
    """Attack-decay-sustain-release over n samples; the release ends at n."""
    env = np.zeros(n)
    a, d, r = samples(attack), samples(decay), samples(release)
    a = max(1, min(a, n))
    env[:a] = np.linspace(0, 1, a, endpoint=False)
    pos = a
    d = min(d, n - pos)
    if d > 0:
        env[pos:pos + d] = np.linspace(1, sustain, d, endpoint=False)
        pos += d
    r = min(r, n - pos)
    if n - r > pos:
        env[pos:n - r] = sustain
    level = env[n - r - 1] if n - r - 1 >= 0 else sustain
    if r > 0:
        env[n - r:] = np.linspace(level, 0, r)
    return env


def expdecay(n, tau, attack=0.003):
    t = np.arange(n) / RATE
    env = np.exp(-t / tau)
    a = max(1, samples(attack))
    env[:a] *= np.linspace(0, 1, a, endpoint=False) if a < n else 1
    return env


def fade_edges(x, fade_in=0.003, fade_out=0.012):
    """Raised-cosine edges so a sound starts and ends at zero (no clicks)."""
    x = np.array(x, dtype=float)
    n = len(x)
    a = min(samples(fade_in), n // 2)
    b = min(samples(fade_out), n // 2)
    if a > 0:
        x[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    if b > 0:
        x[n - b:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b))
    if x.ndim == 1 and n:
        x[0] = 0.0
        x[-1] = 0.0
    return x


# --- filters ---------------------------------------------------------------

def onepole_lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be a per-sample array."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    a = 1.0 - np.exp(-2 * np.pi * np.minimum(cutoff, NYQUIST * 0.99) / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):  # short signals only (effects)
        acc += a[i] * (x[i] - acc)
        y[i] = acc
    return y


def fftconvolve(x, k):
    """Linear convolution, cut to len(x)."""
    n = len(x) + len(k) - 1
    size = 1 << (n - 1).bit_length()
    y = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(k, size), size)
    return y[:len(x)]


def lowpass(x, cutoff, order=2):
    """Static low-pass made of cascaded one-pole sections, computed as a
    convolution with the truncated exponential response of one section."""
    a = 1.0 - np.exp(-2 * np.pi * min(cutoff, NYQUIST * 0.99) / RATE)
    length = int(max(16, 10 / a))
    k = a * (1 - a) ** np.arange(length)
    y = x
    for _ in range(order):
        y = np.convolve(y, k)[:len(x)] if len(x) * length < 4_000_000 else fftconvolve(y, k)
    return y


def circular_convolve(x, k):
    """Circular convolution of a periodic signal (one period along axis 0)
    with a kernel shorter than the period: a linear convolution at a
    power-of-two size whose overhang is wrapped onto the start."""
    n = len(x)
    size = 1 << (n + len(k) - 1).bit_length()
    y = np.fft.irfft(np.fft.rfft(x, size, axis=0) * np.fft.rfft(k, size, axis=0), size, axis=0)
    out = y[:n].copy()
    over = y[n:n + len(k) - 1]
    out[:len(over)] += over
    return out


def circular_filter(x, response, taps=4096):
    """Filters a periodic signal with a linear-phase FIR built from
    response(freqs) (real gain); the result is periodic too, so a looping
    piece keeps its seam."""
    freqs = np.fft.rfftfreq(taps, 1.0 / RATE)
    h = np.fft.irfft(response(freqs), taps)
    h = np.roll(h, taps // 2) * np.hanning(taps)
    if x.ndim == 2:
        h = np.repeat(h[:, None], x.shape[1], axis=1)
    return np.roll(circular_convolve(x, h), -(taps // 2), axis=0)


def highpass(x, cutoff, order=2):
    return x - lowpass(x, cutoff, order)


def bandpass(x, low, high, order=2):
    return lowpass(highpass(x, low, order), high, order)


# --- levels and files ------------------------------------------------------

def db(x):
    return 20 * np.log10(max(float(x), 1e-12))


def peak_db(x):
    return db(np.max(np.abs(x)))


def active_rms_db(x, window=0.05):
    """Loudness stand-in: RMS of the loudest windows (the top quarter), so a
    short sound and a long one with the same body compare fairly."""
    w = max(1, samples(window))
    n = len(x) // w
    if n == 0:
        return db(np.sqrt(np.mean(x ** 2)))
    frames = x[:n * w].reshape(n, w)
    rms = np.sqrt(np.mean(frames ** 2, axis=1))
    rms = np.sort(rms)[::-1]
    top = rms[:max(1, n // 4)]
    return db(np.sqrt(np.mean(top ** 2)))


def a_weighted(x):
    """The signal as the ear weighs it (A-weighting curve), so a low drone
    and a bright chime of the same loudness measure alike."""
    f = np.fft.rfftfreq(len(x), 1.0 / RATE)
    f2 = f * f
    ra = (12194.0 ** 2 * f2 * f2) / ((f2 + 20.6 ** 2) * np.sqrt((f2 + 107.7 ** 2) * (f2 + 737.9 ** 2)) *
                                      (f2 + 12194.0 ** 2))
    return np.fft.irfft(np.fft.rfft(x) * ra * 10 ** (2.0 / 20), len(x))


def loudness_db(x):
    """A-weighting alone undervalues low sounds heard at game volume; the
    mean of the weighted and the flat measure ranks our effects closer to
    what the ear hears."""
    return 0.5 * (active_rms_db(a_weighted(x)) + active_rms_db(x))


def write_wav(path, x, channels=1):
    """16-bit PCM at RATE; x is (n,) or (n, channels) in -1..1."""
    x = np.clip(np.asarray(x), -1.0, 1.0)
    data = np.round(x * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch = w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768
        rate = w.getframerate()
    if ch > 1:
        data = data.reshape(-1, ch)
    return data, rate
