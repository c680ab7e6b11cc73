#!/usr/bin/env python3
"""Synthesises the game's sound: the 27 effects packed into "sons/vblx.lsn"
and the three looping music tracks "sons/verbx_*.ogg".

usage: build.py DATA_DIR PACKTOOL WORK_DIR [--only effects|music|SONG] [--plots DIR]

Effects are written as 22050 Hz 16-bit mono WAV files in WORK_DIR and packed
by packtool. Music is rendered by music.py to WAV and encoded with oggenc.
--plots draws a waveform and spectrogram PNG of every sound for review.
"""
import argparse
import os
import subprocess
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # the build writes nothing into the sources

import effects  # noqa: E402
import music  # noqa: E402
from synth import RATE, active_rms_db, fade_edges, loudness_db, peak_db, write_wav  # noqa: E402

# Loudness of every effect (A-weighted RMS of its loudest quarter), then a peak ceiling
# so short, sharp sounds are not pushed into clipping; -5.5 dBFS is the floor
# for the peak so no effect is left faint.
TARGET_LOUDNESS_DB = -13.0
PEAK_CEILING_DB = -1.5
PEAK_FLOOR_DB = -5.5


def level(x):
    x = fade_edges(x)
    gain_db = TARGET_LOUDNESS_DB - loudness_db(x)
    peak = peak_db(x) + gain_db
    if peak > PEAK_CEILING_DB:
        gain_db -= peak - PEAK_CEILING_DB
    elif peak < PEAK_FLOOR_DB:
        gain_db += PEAK_FLOOR_DB - peak
    return x * 10 ** (gain_db / 20)


def build_effects(data_dir, packtool, work_dir, plots):
    paths = []
    print("effect  seconds  peak dBFS  loud dBFS  name")
    for number, make in enumerate(effects.EFFECTS, start=1):
        x = level(make())
        path = os.path.join(work_dir, "effet%02d.wav" % number)
        write_wav(path, x)
        paths.append(path)
        print("%6d  %7.3f  %9.2f  %9.2f  %s" % (number, len(x) / RATE, peak_db(x), loudness_db(x),
                                                make.__name__[4:]))
        if plots:
            import plots as p
            p.plot(os.path.join(plots, "effet%02d.png" % number), x, make.__name__)
    out = os.path.join(data_dir, "sons", "vblx.lsn")
    subprocess.run([packtool, "lsn", out] + paths, check=True)


def build_music(data_dir, work_dir, plots, only=None):
    for name, song in music.SONGS:
        if only not in (None, "music", name):
            continue
        x = song()
        wav = os.path.join(work_dir, name + ".wav")
        write_wav(wav, x, channels=2)
        seam = music.seam_report(x)
        print("%-12s %6.1f s  peak %.2f dBFS  loud %.2f dBFS  seam jump %.4f (local p95 %.4f)" %
              (name, len(x) / RATE, peak_db(x), active_rms_db(x.mean(axis=1), 0.4), seam[0], seam[1]))
        if plots:
            import plots as p
            p.plot(os.path.join(plots, name + ".png"), x.mean(axis=1), name, seconds_per_row=20)
            p.roll(os.path.join(plots, name + "_roll.png"), x.mean(axis=1), 20)
        out = os.path.join(data_dir, "sons", name + ".ogg")
        subprocess.run(["oggenc", "--quiet", "-q", "4", "-o", out, wav], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("data_dir")
    ap.add_argument("packtool")
    ap.add_argument("work_dir")
    ap.add_argument("--only", choices=["effects", "music"] + [name for name, _ in music.SONGS])
    ap.add_argument("--plots")
    args = ap.parse_args()
    os.makedirs(args.work_dir, exist_ok=True)
    os.makedirs(os.path.join(args.data_dir, "sons"), exist_ok=True)
    if args.plots:
        os.makedirs(args.plots, exist_ok=True)
    if args.only in (None, "effects"):
        build_effects(args.data_dir, args.packtool, args.work_dir, args.plots)
    if args.only != "effects":
        build_music(args.data_dir, args.work_dir, args.plots, args.only)


if __name__ == "__main__":
    main()
