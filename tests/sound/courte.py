#!/usr/bin/env python3
"""Writes a short music fixture: a quarter-second tone encoded as Ogg Vorbis.

usage: courte.py OUT.ogg
"""
import math
import os
import struct
import subprocess
import sys
import wave

out = sys.argv[1]
wav = out + ".wav"
with wave.open(wav, "wb") as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(22050)
    n = 5512
    frames = bytearray()
    for i in range(n):
        v = int(8000 * math.sin(2 * math.pi * 440 * i / 22050) * math.sin(math.pi * i / n))
        frames += struct.pack("<hh", v, v)
    w.writeframes(bytes(frames))
subprocess.run(["oggenc", "--quiet", "-o", out, wav], check=True)
os.remove(wav)
