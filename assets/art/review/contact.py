#!/usr/bin/env python3
"""Contact sheets of every image pack, for looking at the art.

usage: contact.py DATA_DIR OUT_DIR [PACK ...]

One PNG per pack in OUT_DIR: every cell enlarged, its number under it; keyed
packs (top-left pixel = the key colour) are shown with the key made
transparent over a checker, so fringes and holes show."""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from common import draw as D  # noqa: E402
from common import palette as P  # noqa: E402
import lpm  # noqa: E402

MAX_W = 1600
# Cells the game draws over other cells with their own top-left colour made
# transparent: pack -> (overlay cell, cells shown under it). Shown in an extra
# row so the overlay is judged as the player sees it.
OVERLAYS = {"vblx_clavier": (29, (1, 13, 27, 28))}


def checker(size, a=(200, 204, 196), b=(170, 178, 168), n=8):
    img = Image.new("RGB", size, a)
    d = ImageDraw.Draw(img)
    for y in range(0, size[1], n):
        for x in range(0, size[0], n):
            if (x // n + y // n) % 2:
                d.rectangle([x, y, x + n - 1, y + n - 1], fill=b)
    return img


def sheet(pack, title):
    w, h = pack.cell_w, pack.cell_h
    zoom = 2 if max(w, h) <= 100 else (1 if max(w, h) <= 320 else 0.5)
    zw, zh = int(w * zoom), int(h * zoom)
    pad, label = 6, 14
    cols = max(1, min(pack.count, (MAX_W - pad) // (zw + pad)))
    if w <= 64 and pack.count >= 16:
        cols = min(cols, 16)
    rows = (pack.count + cols - 1) // cols
    keyed = pack.key() == P.KEY
    out = Image.new("RGB", (pad + cols * (zw + pad), 28 + rows * (zh + label + pad)), (56, 52, 70))
    d = ImageDraw.Draw(out)
    d.text((pad, 6), f"{title}: {pack.count} cells {w}x{h}" + (" keyed" if keyed else " no key"),
           font=D.font(14), fill=(255, 255, 255))
    for n in range(1, pack.count + 1):
        i = n - 1
        x = pad + (i % cols) * (zw + pad)
        y = 28 + (i // cols) * (zh + label + pad)
        cell = pack.cell_rgba(n, keyed)
        bg = checker((w, h)).convert("RGBA")
        bg.alpha_composite(cell)
        out.paste(bg.convert("RGB").resize((zw, zh), Image.NEAREST), (x, y))
        d.text((x + zw // 2, y + zh + 1), str(n), font=D.font(11, False), fill=(255, 240, 200),
               anchor="mt")
    if title in OVERLAYS:
        out = overlay_row(out, pack, *OVERLAYS[title], zoom, pad, label)
    return out


def overlay_row(out, pack, top, unders, zoom, pad, label):
    w, h = pack.cell_w, pack.cell_h
    zw, zh = int(w * zoom), int(h * zoom)
    ov = pack.cell(top).convert("RGBA")
    k = ov.getpixel((0, 0))
    ov.putdata([(0, 0, 0, 0) if p == k else p for p in ov.getdata()])
    big = Image.new("RGB", (out.width, out.height + zh + label + pad), (56, 52, 70))
    big.paste(out, (0, 0))
    d = ImageDraw.Draw(big)
    for i, n in enumerate(unders):
        x, y = pad + i * (zw + pad), out.height
        cell = pack.cell(n).convert("RGBA")
        cell.alpha_composite(ov)
        big.paste(cell.convert("RGB").resize((zw, zh), Image.NEAREST), (x, y))
        d.text((x + zw // 2, y + zh + 1), f"{top} on {n}", font=D.font(11, False),
               fill=(255, 240, 200), anchor="mt")
    return big


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    data, out_dir = sys.argv[1], sys.argv[2]
    wanted = sys.argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    blocs = os.path.join(data, "blocs")
    n = 0
    for fname in sorted(os.listdir(blocs)):
        name = fname[:-4]
        if not fname.endswith(".lpm") or (wanted and name not in wanted):
            continue
        pack = lpm.Pack(os.path.join(blocs, fname))
        sheet(pack, name).save(os.path.join(out_dir, name + ".png"))
        n += 1
    print(f"contact sheets: {n} in {out_dir}")


if __name__ == "__main__":
    main()
