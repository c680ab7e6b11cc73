"""Review pictures of a sound: waveform above, spectrogram below (PIL)."""
import numpy as np
from PIL import Image, ImageDraw

from synth import RATE


def spectrogram(x, width, height, window=512):
    hop = max(1, (len(x) - window) // max(1, width - 1))
    cols = []
    w = np.hanning(window)
    for i in range(width):
        seg = x[i * hop:i * hop + window]
        if len(seg) < window:
            seg = np.pad(seg, (0, window - len(seg)))
        cols.append(np.abs(np.fft.rfft(seg * w)))
    s = np.array(cols).T  # freq x time
    s = 20 * np.log10(s + 1e-9)
    s = np.clip((s - (s.max() - 80)) / 80, 0, 1)
    # rows: high frequencies at the top, resampled to the height
    idx = np.linspace(s.shape[0] - 1, 0, height).astype(int)
    return s[idx]


def colour(v):
    r = np.clip(3 * v - 1, 0, 1)
    g = np.clip(3 * v - 2, 0, 1) * 0.8 + np.clip(v, 0, 1) * 0.2
    b = np.clip(1.5 * v, 0, 1) * (1 - np.clip(3 * v - 2, 0, 1))
    return (np.stack([r, g, b], axis=-1) * 255).astype(np.uint8)


def strip(x, title, width):
    wave_h, spec_h = 90, 140
    img = Image.new("RGB", (width, wave_h + spec_h + 16), (20, 20, 28))
    d = ImageDraw.Draw(img)
    d.text((4, 2), title, fill=(230, 230, 230))
    mid = 16 + wave_h // 2
    per = max(1, len(x) // width)
    for i in range(width):
        seg = x[i * per:(i + 1) * per]
        if len(seg) == 0:
            break
        lo, hi = seg.min(), seg.max()
        d.line([(i, mid - hi * wave_h / 2), (i, mid - lo * wave_h / 2)], fill=(120, 200, 255))
    d.line([(0, mid - wave_h / 2), (width, mid - wave_h / 2)], fill=(80, 40, 40))  # full scale
    d.line([(0, mid + wave_h / 2), (width, mid + wave_h / 2)], fill=(80, 40, 40))
    spec = colour(spectrogram(x, width, spec_h))
    img.paste(Image.fromarray(spec), (0, 16 + wave_h))
    return img


def plot(path, x, title, seconds_per_row=None, width=900):
    x = np.asarray(x, dtype=float)
    if seconds_per_row is None:
        rows = [x]
    else:
        step = int(seconds_per_row * RATE)
        rows = [x[i:i + step] for i in range(0, len(x), step)]
    imgs = [strip(r, "%s  %.2f s" % (title, len(r) / RATE) if i == 0 else "", width) for i, r in enumerate(rows)]
    out = Image.new("RGB", (width, sum(i.height for i in imgs)))
    y = 0
    for i in imgs:
        out.paste(i, (0, y))
        y += i.height
    out.save(path)


def roll(path, x, seconds, low_midi=28, high_midi=100):
    """Piano-roll view of a stretch of music: a log-frequency spectrogram,
    three rows per semitone, a grey line at every C."""
    x = np.asarray(x, dtype=float)[:int(seconds * RATE)]
    win, hop = 4096, 256
    cols = max(1, (len(x) - win) // hop)
    midis = np.arange(low_midi, high_midi, 1 / 3)
    bins = 440 * 2 ** ((midis - 69) / 12) / RATE * win
    img = np.zeros((len(midis), cols))
    h = np.hanning(win)
    for c in range(cols):
        s = np.abs(np.fft.rfft(x[c * hop:c * hop + win] * h))
        img[:, c] = np.interp(bins, np.arange(len(s)), s)
    img = 20 * np.log10(img + 1e-6)
    img = np.clip((img - (img.max() - 60)) / 60, 0, 1)
    im = Image.fromarray((img[::-1] * 255).astype(np.uint8)).resize((min(cols, 1800), len(midis) * 3))
    d = ImageDraw.Draw(im)
    for m in range(low_midi + (12 - low_midi % 12) % 12, high_midi, 12):
        y = (len(midis) - (m - low_midi) * 3) * 3
        d.line([(0, y), (im.width, y)], fill=90)
        d.text((2, y - 10), "C%d" % (m // 12 - 1), fill=255)
    im.save(path)
