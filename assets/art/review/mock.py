#!/usr/bin/env python3
"""Mock play screens: the four tile sets in a small level, as the game lays it out.

usage: mock.py DATA_DIR OUT_DIR

640x480: top band (0-47) and bottom band (432-479) from cell 2 of
vblx_640x480 (rows 80-127 and 280-327) with "n/8" and "(name)" written at
y 305 of the band picture, side strips (columns 50-57), the 624x384 play
field at (8, 48) with 48x48 tiles and objects, enemies and the player drawn
16 px above their cell (48x64 cells), the HUD icons and digits at their
places (icon width iw, digit width dw, gap G) and the word panel (big
collected word and small target word, centred). Packs that do not exist yet
are drawn as a labelled grey area so the layout still shows.
"""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from common import draw as D  # noqa: E402
import lpm  # noqa: E402

SW, SH = 640, 480
VX, VY, VW, VH = 8, 48, 624, 384

# Neighbour bits of the wall variants (TILES.md)
N, E, S, W = 1, 2, 4, 8

# Level maps: '#' a wall of set 1 ('%' of set 2, '&' of set 3 ...), digits
# 1-9 the obstacle cells after the 16-cell wall sets (1 = first obstacle),
# '.' the plain floor, ',' ';' ':' '~' '^' floor variants 1-5 after the plain one.
SETS = "#%&$@!?"
LEVELS = {
    "vblx_tuto_blc": dict(level=2, name="(Garden)", threshold=25, sets=1, word="SOS", got="SO",
                          enemy="vblx_sp00_enm", music=1, rows=[
                              "##############",
                              "#...,..#..:..1",
                              "#.##.....3..;#",
                              "#.#..;.,..2..#",
                              "#...####..:..#",
                              "#.7..,.#.;.5.#",
                              "#.;....#..8..#",
                              "####.6...,..9#",
                              "##############"]),
    "vblx_sp00_blc": dict(level=6, name="(Castle)", threshold=116, sets=7, word="GOLD", got="GO",
                          enemy="vblx_sp00_enm", rows=[
                              "######%%%%%%%%",
                              "#..,..%..;..&&",
                              "#.##..%.$$..&&",
                              "#.#...:..$...@",
                              "#.....##.....@",
                              "!!!.~...,.2..@",
                              "!1..;..?..3..@",
                              "!!!!.....!!!!@",
                              "##############"]),
    "vblx_sp02_blc": dict(level=7, name="(Ice cave)", threshold=84, sets=5, word="BREAK",
                          got="BRE", enemy="vblx_sp02_enm", rows=[
                              "##############",
                              "#..,..%%%..;.#",
                              "#.1...%...&&.#",
                              "#...;...2.&..#",
                              "##.$$$....,..#",
                              "#..$.~.@@@.3.#",
                              "#.;..4...@...#",
                              "#....,.......#",
                              "##############"]),
    "vblx_sp03_blc": dict(level=8, name="(Factory)", threshold=23, sets=1, word="CORNER",
                          got="CORN", enemy="vblx_sp03_enm", rows=[
                              "##############",
                              "#..,.1..#..;.#",
                              "#.##....#.2..#",
                              "#.#..;..:....#",
                              "#...###.~.3..#",
                              "#4.....,.#####",
                              "#.;..5...#..6#",
                              "#..7..,.....;#",
                              "##############"]),
}
# Things placed on the mock level: (col, row) 1-based -> object number, or
# ("enemy", first image), ("player", first image)
THINGS = {
    (4, 2): 19, (10, 3): 15, (6, 4): 48, (9, 6): 36, (3, 7): 49, (12, 2): 51, (11, 7): 47,
    (8, 8): 12, (12, 5): 43,
    (5, 6): ("player", 41), (9, 2): ("enemy", 13), (11, 4): ("enemy", 29),
    (4, 4): ("enemy", 45), (6, 8): ("enemy", 61),
}
MISSILE = ((7, 4), 66)


def load(data, name):
    path = os.path.join(data, "blocs", name + ".lpm")
    return lpm.Pack(path) if os.path.exists(path) else None


def cell(pack, n):
    keyed = pack.key() == (255, 0, 255)
    return pack.cell_rgba(n, keyed)


def missing(size, label):
    img = Image.new("RGBA", size, (120, 120, 130, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, size[0] - 1, size[1] - 1], outline=(200, 200, 210))
    d.text((size[0] // 2, size[1] // 2), label, font=D.font(9, False), fill=(255, 255, 255),
           anchor="mm")
    return img


def tile_numbers(spec):
    rows = spec["rows"]
    h, w = len(rows), len(rows[0])
    floors = ".,;:~^"
    out = [[0] * w for _ in range(h)]
    for r in range(h):
        for c in range(w):
            ch = rows[r][c]
            if ch in SETS:
                s = SETS.index(ch)

                def same(rr, cc):
                    if rr < 0 or cc < 0 or rr >= h or cc >= w:
                        return True
                    return rows[rr][cc] == ch
                m = (N if same(r - 1, c) else 0) | (E if same(r, c + 1) else 0) | \
                    (S if same(r + 1, c) else 0) | (W if same(r, c - 1) else 0)
                out[r][c] = 16 * s + 1 + m
            elif ch.isdigit():
                out[r][c] = 16 * spec["sets"] + int(ch)
            else:
                out[r][c] = spec["threshold"] + 2 + floors.index(ch)
    return out


def band_source(data):
    bg = load(data, "vblx_640x480")
    if bg is None or bg.count < 2:
        img = Image.new("RGB", (SW, SH), (60, 70, 140))
        d = ImageDraw.Draw(img)
        d.rectangle([0, 80, SW, 127], fill=(70, 80, 160))
        d.rectangle([0, 280, SW, 327], fill=(70, 80, 160))
        d.text((320, 100), "vblx_640x480 cell 2 missing", font=D.font(11, False),
               fill=(255, 255, 255), anchor="mm")
        return img
    return bg.cell(2)


def screen(data, tiles_name, spec):
    out = Image.new("RGBA", (SW, SH), (0, 0, 0, 255))
    band = band_source(data).convert("RGBA")
    d = ImageDraw.Draw(band)
    f15 = D.font(15, False)
    d.text((5, 305), f"{spec['level']}/8", font=f15, fill=(255, 255, 255), anchor="la")
    name = spec["name"]
    d.text((SW - 5 - d.textlength(name, font=f15), 305), name, font=f15, fill=(255, 255, 255),
           anchor="la")
    out.paste(band.crop((0, 80, SW, 128)), (0, 0))
    out.paste(band.crop((0, 280, SW, 328)), (0, SH - 48))
    strip = band.crop((50, 0, 58, VH))
    out.paste(strip, (0, VY))
    out.paste(strip, (SW - 8, VY))

    field = Image.new("RGBA", (VW, VH), (0, 0, 0, 255))
    tiles = load(data, tiles_name)
    objs = load(data, "vblx_obj")
    nums = tile_numbers(spec)
    for r, row in enumerate(nums):
        for c, t in enumerate(row):
            x, y = c * 48, r * 48
            thing = THINGS.get((c + 1, r + 1))
            if isinstance(thing, int):
                img = cell(objs, thing) if objs else missing((48, 48), f"obj {thing}")
            else:
                img = cell(tiles, t) if tiles and t <= tiles.count else missing((48, 48), str(t))
            field.alpha_composite(img, (x, y))
    enm = load(data, spec["enemy"])
    sprites = []
    for (c, r), thing in THINGS.items():
        if isinstance(thing, tuple):
            kind, n = thing
            pack = load(data, "vblx_joueur") if kind == "player" else enm
            img = cell(pack, n) if pack else missing((48, 64), f"{kind} {n}")
            sprites.append((r, (c - 1) * 48, (r - 1) * 48 - (img.height - 48), img))
    if enm:
        (c, r), n = MISSILE
        sprites.append((r, (c - 1) * 48 + 20, (r - 1) * 48 - 16, cell(enm, n)))
    for _, x, y, img in sorted(sprites, key=lambda s: s[0]):
        field.alpha_composite(img, (max(0, x), max(0, y)))
    out.alpha_composite(field, (VX, VY))

    # HUD: icons 1 score, 2 time, 3 key, c + 4 character; digits 0-9 then ':'
    ind = load(data, "vblx_indicateur")
    plc = load(data, "vblx_plc")
    iw = ind.cell_w if ind else 40
    dw, dh = (plc.cell_w, plc.cell_h) if plc else (16, 24)
    G = (640 - 11 * dw - 4 * iw - 60) // 3
    K = G + iw + 17 + dw + 5
    Sx = G + K + iw + 10 + dw + 5
    Tx = 640 - iw - 5 * (dw + 1) - 10
    dy = 26 - dh // 2

    def icon(n, x):
        img = cell(ind, n) if ind else missing((iw, 40), f"icon {n}")
        out.alpha_composite(img, (x, 0))

    def digits(vals, x):
        for i, v in enumerate(vals):
            img = cell(plc, v + 1) if plc else missing((dw, dh), str(v if v < 10 else ":"))
            out.alpha_composite(img, (x + i * dw, dy))

    icon(4 + 3, 7)   # the player on the field (first image 41) is character 3
    digits([3], iw + 17)
    icon(3, K)
    digits([1], K + iw + 10)
    icon(1, Sx)
    digits([0, 1, 2, 0], Sx + iw + 10)
    icon(2, Tx)
    digits([0, 2, 10, 4, 5], Tx + iw + 10)

    # word panel
    let = load(data, "vblx_lettres")
    mini = load(data, "vblx_lettres_mini")
    lw, lh = (let.cell_w, let.cell_h) if let else (32, 32)
    sw_, sh_ = (mini.cell_w, mini.cell_h) if mini else (16, 16)
    word, got = spec["word"], spec["got"]
    L = len(word)
    Tw = ((lw + sw_) * L + 20) // 2
    cx = SW // 2
    for i in range(L):
        n = ord(got[i]) - 64 if i < len(got) else (28 if i == len(got) else 27)
        img = cell(let, n) if let else missing((lw, lh), got[i] if i < len(got) else "_")
        out.alpha_composite(img, (cx - Tw + i * lw, SH - 38))
    for i, ch in enumerate(word):
        img = cell(mini, ord(ch) - 64) if mini else missing((sw_, sh_), ch)
        out.alpha_composite(img, (cx + lw * L + 20 - Tw + i * sw_, SH - 48 + sh_))
    return out.convert("RGB")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    data, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for name, spec in LEVELS.items():
        img = screen(data, name, spec)
        img.save(os.path.join(out_dir, "mock_" + name + ".png"))
    print(f"mock screens: {len(LEVELS)} in {out_dir}")


if __name__ == "__main__":
    main()
