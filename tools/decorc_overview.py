#!/usr/bin/env python3
"""decorc_overview: draws an overview picture of every level map.

usage: decorc_overview.py LEVELCHECK DATA_DIR OUT_DIR [--scale S]

Takes the level table from `LEVELCHECK --table`, reads each decor file in
DATA_DIR/decors and draws the whole map as the play field shows it: tiles,
objects and enemies from the level's packs in DATA_DIR/blocs (plain coloured
cells for a pack that is not built yet), the start cell ringed in yellow and
every fifth column and row numbered. Writes OUT_DIR/<decor>.png.
"""
import io
import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

T = 48          # tile size
OFFSET = 16     # enemy cells stand this much above their tile
ORDER = (2, 0, 3, 1)  # stored block i of a shuffled pack holds quarter ORDER[i]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def read_pack(path):
    """(cells, cell w, cell h, key colour) or None when the pack is missing."""
    try:
        data = open(path, "rb").read()
    except OSError:
        return None
    if not data.startswith(b"LPM"):
        q = len(data) // 4
        plain = bytearray(len(data))
        for i in range(4):
            plain[ORDER[i] * q:(ORDER[i] + 1) * q] = data[i * q:(i + 1) * q]
        plain[4 * q:] = data[4 * q:]
        data = bytes(plain)
    if not data.startswith(b"LPM"):
        return None

    def field(a, b):
        digits = ""
        for ch in data[a:b].decode("latin-1").lstrip():
            if not ch.isdigit():
                break
            digits += ch
        return int(digits or "0")

    count, cw, ch, length = field(3, 6), field(6, 9), field(9, 12), field(12, 27)
    sheet = Image.open(io.BytesIO(data[27:27 + length])).convert("RGB")
    per_row = max(1, sheet.width // cw)
    cells = []
    for n in range(min(count, per_row * (sheet.height // ch))):
        x, y = (n % per_row) * cw, (n // per_row) * ch
        cells.append(sheet.crop((x, y, x + cw, y + ch)))
    return cells, cw, ch, sheet.getpixel((0, 0))


def read_decor(path):
    data = open(path, "rb").read()
    if not data.startswith(b"DEC"):
        raise ValueError(f"{path}: not a decor file")
    cols, rows = int(data[13:18]), int(data[18:23])
    cells = []
    for i in range(cols * rows):
        c = data[23 + 7 * i:30 + 7 * i]
        cells.append((int(c[0:3]), int(c[3:6]), c[6] - 48))
    return cols, rows, cells


def facing_image(type_, k):
    """The image a decor enemy shows when the level starts."""
    if type_ in (15, 25):
        return k             # vertical patrols start facing down
    if 10 <= type_ <= 25 or type_ == 27:
        return k + 12        # four-set types face left; 27 uses K+12 always
    return k


def plain_cell(kind, number, threshold):
    img = Image.new("RGB", (T, T))
    d = ImageDraw.Draw(img)
    if kind == "tile":
        wall = number <= threshold
        d.rectangle((0, 0, T - 1, T - 1), fill=(70, 110, 70) if wall else (196, 214, 170),
                    outline=(40, 60, 40) if wall else (170, 190, 150))
    else:
        d.rectangle((0, 0, T - 1, T - 1), fill=(196, 214, 170))
        d.rounded_rectangle((6, 6, T - 7, T - 7), 6, fill=(250, 236, 200), outline=(60, 50, 90))
        label = chr(64 + number) if 1 <= number <= 26 else str(number)
        font = ImageFont.truetype(FONT, 18 if len(label) == 1 else 14)
        d.text((T / 2, T / 2), label, fill=(40, 50, 110), font=font, anchor="mm")
    return img


def keyed(img, key):
    rgba = img.convert("RGBA")
    px = rgba.load()
    for y in range(rgba.height):
        for x in range(rgba.width):
            if px[x, y][:3] == key:
                px[x, y] = (0, 0, 0, 0)
    return rgba


def draw_level(row, data_dir, out_dir, scale):
    number, decor, tiles, enemies, objects, scol, srow, threshold, word = row
    scol, srow, threshold = int(scol), int(srow), int(threshold)
    cols, rows, cells = read_decor(os.path.join(data_dir, "decors", decor))
    tile_pack = read_pack(os.path.join(data_dir, "blocs", tiles))
    obj_pack = read_pack(os.path.join(data_dir, "blocs", objects))
    enm_pack = read_pack(os.path.join(data_dir, "blocs", enemies))
    img = Image.new("RGB", (cols * T, rows * T))
    cache = {}

    def cell_image(kind, n):
        pack = tile_pack if kind == "tile" else obj_pack
        if pack is not None and 1 <= n <= len(pack[0]):
            return pack[0][n - 1]
        if (kind, n) not in cache:
            cache[(kind, n)] = plain_cell(kind, n, threshold)
        return cache[(kind, n)]

    for i, (tile, n, type_) in enumerate(cells):
        x, y = (i % cols) * T, (i // cols) * T
        if type_ <= 0 and n > 0:
            img.paste(cell_image("obj", n), (x, y))
        else:
            img.paste(cell_image("tile", tile), (x, y))
    d = ImageDraw.Draw(img)
    small = ImageFont.truetype(FONT, 12)
    enemy_list = sorted((i // cols, i % cols, n, type_) for i, (_, n, type_) in enumerate(cells)
                        if type_ > 0 and n > 0)
    for r, c, k, type_ in enemy_list:
        x, y = c * T, r * T
        k = facing_image(type_, k)
        if enm_pack is not None and 1 <= k <= len(enm_pack[0]):
            cell = keyed(enm_pack[0][k - 1], enm_pack[3])
            img.paste(cell, (x, y + T - cell.height), cell)
        else:
            d.ellipse((x + 8, y + 8, x + T - 8, y + T - 8), fill=(220, 70, 70), outline=(60, 20, 30))
        d.text((x + T - 3, y + T - 3), str(type_), fill=(255, 255, 255), font=small, anchor="rd",
               stroke_width=2, stroke_fill=(40, 20, 40))
    sx, sy = (scol - 1) * T, (srow - 1) * T
    d.ellipse((sx + 3, sy + 3, sx + T - 4, sy + T - 4), outline=(255, 220, 40), width=4)
    for c in range(5, cols + 1, 5):
        d.text(((c - 1) * T + T / 2, T / 2), str(c), fill=(255, 255, 255), font=small,
               anchor="mm", stroke_width=2, stroke_fill=(0, 0, 0))
    for r in range(5, rows + 1, 5):
        d.text((T / 2, (r - 1) * T + T / 2), str(r), fill=(255, 255, 255), font=small,
               anchor="mm", stroke_width=2, stroke_fill=(0, 0, 0))
    if scale != 1:
        img = img.resize((int(img.width * scale), int(img.height * scale)), Image.LANCZOS)
    out = os.path.join(out_dir, decor.rsplit(".", 1)[0] + ".png")
    img.save(out)
    missing = [p for p, pack in ((tiles, tile_pack), (objects, obj_pack), (enemies, enm_pack))
               if pack is None]
    note = f" (plain cells for {', '.join(missing)})" if missing else ""
    print(f"level {number} {word}: {out}{note}")


def main():
    args = sys.argv[1:]
    scale = 1.0
    if "--scale" in args:
        i = args.index("--scale")
        scale = float(args[i + 1])
        del args[i:i + 2]
    if len(args) != 3:
        sys.exit(__doc__)
    levelcheck, data_dir, out_dir = args
    os.makedirs(out_dir, exist_ok=True)
    table = subprocess.run([levelcheck, "--table"], check=True, capture_output=True, text=True)
    for line in table.stdout.splitlines():
        row = line.split()
        if not os.path.exists(os.path.join(data_dir, "decors", row[1])):
            print(f"level {row[0]}: no decors/{row[1]} yet")
            continue
        draw_level(row, data_dir, out_dir, scale)


if __name__ == "__main__":
    main()
