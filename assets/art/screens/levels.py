"""vblx_sc: a picture of each of the eight levels for the world screen, 280x210.

Each picture is a little window on the level as the player will see it: the
level's own tiles, the letters of its word lying on the floor, one of the
characters and one of the level's creatures, all taken from the play packs
(so the picture and the level cannot disagree), with a soft light from the
top-left and a vignette so the captions written over the top and the bottom
(white boxes, black text) stay clear of the action.

  1 HI      garden       5 GO      toy castle
  2 SOS     garden       6 GOLD    toy castle
  3 DVD     garden       7 BREAK   ice cave
  4 CD      garden       8 CORNER  night factory

The tile numbers come by name from assets/levels/tilesets.txt, the file the
level maps are compiled with.
"""
import importlib
import io
import os

import numpy as np
from PIL import Image, ImageDraw

from common import draw as D
from common import palette as P

PW, PH = 280, 210
T = 48
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
TILESETS = os.path.join(ROOT, "assets", "levels", "tilesets.txt")

# Where each play pack comes from when it is not built yet (a run with --only).
SOURCES = {
    "vblx_tuto_blc": ("play.tiles_tuto", "tiles", ()),
    "vblx_sp00_blc": ("play.tiles_sp00", "tiles", ()),
    "vblx_sp02_blc": ("play.tiles_sp02", "tiles", ()),
    "vblx_sp03_blc": ("play.tiles_sp03", "tiles", ()),
    "vblx_obj": ("play.objects", "cells", ()),
    "vblx_joueur": ("play.characters", "cells", ()),
    "vblx_sp00_enm": ("play.enemies", "pack_cells", ("vblx_sp00_enm",)),
    "vblx_sp02_enm": ("play.enemies", "pack_cells", ("vblx_sp02_enm",)),
    "vblx_sp03_enm": ("play.enemies", "pack_cells", ("vblx_sp03_enm",)),
}
KEYED = ("vblx_joueur", "vblx_sp00_enm", "vblx_sp02_enm", "vblx_sp03_enm")

# Object numbers (vblx_obj cells): letters are 1-26
OBJ = {"$": 35, "k": 48, "d": 49, "x": 51, "h": 34, "z": 44}

# The eight windows: '#' the level's wall set, '.' its plain floor, capitals
# the word's letters, '@' the character, '*' the creature (its cell in the
# level's enemy pack: 1 the thief, 17/33/49 the others), lower case the
# objects of OBJ and the tiles named per level.
LEVELS = [
    dict(word="HI", pack="tuto", enm="vblx_sp00_enm", who=1, foe=1,
         map=["##..##",
              "#t..u#",
              ".H.@I.",
              "#.*.f#",
              "###..#"], signs={"t": "tree", "u": "sunflowers", "f": "flowers"}),
    dict(word="SOS", pack="tuto", enm="vblx_sp00_enm", who=2, foe=17,
         map=["######",
              "#S.c*#",
              "..#O..",
              "#S@.p#",
              "######"], signs={"c": "clover", "p": "pond"}),
    dict(word="DVD", pack="tuto", enm="vblx_sp00_enm", who=3, foe=33,
         map=["#..###",
              "#D.V.#",
              "#.@.D.",
              "#b*.w#",
              "##..##"], signs={"b": "bush", "w": "well"}),
    dict(word="CD", pack="tuto", enm="vblx_sp00_enm", who=4, foe=1,
         map=["######",
              "#C.k.#",
              "..@.D#",
              "#y.*d.",
              "######"], signs={"y": "hay"}),
    dict(word="GO", pack="sp00", enm="vblx_sp00_enm", who=5, foe=49, wall="stonebanner",
         map=["######",
              "#.G.*#",
              "#@r.O#",
              "#b.rt#",
              "######"], signs={"r": "redcarpet", "b": "barrels", "t": "turret"}),
    dict(word="GOLD", pack="sp00", enm="vblx_sp00_enm", who=6, foe=1, wall="yellowbrick",
         map=["######",
              "#G.O$#",
              "#c@Lc#",
              "#$.D*#",
              "######"], signs={"c": "checker"}),
    dict(word="BREAK", pack="sp02", enm="vblx_sp02_enm", who=7, foe=17,
         map=["######",
              "#BRE*#",
              "#.@.A#",
              "#s.K.#",
              "##.###"], signs={"s": "snowman"}),
    dict(word="CORNER", pack="sp03", enm="vblx_sp03_enm", who=8, foe=17,
         map=["######",
              "#CORN#",
              "#@g.*#",
              "#c.ER#",
              "######"], signs={"c": "crates", "g": "guideline"}),
]
PACK_OF = {"tuto": "vblx_tuto_blc", "sp00": "vblx_sp00_blc", "sp02": "vblx_sp02_blc",
           "sp03": "vblx_sp03_blc"}


# ------------------------------------------------------------------ sources

def tilesets(path=TILESETS):
    """{set: {"threshold": n, "walls": {name: first}, "tiles": {name: n},
    "floor": first floor name}} from the level team's tile list."""
    sets, cur = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.split("#")[0].split()
            if not w:
                continue
            if w[0] == "tileset":
                cur = sets.setdefault(w[1], {"walls": {}, "tiles": {}, "floor": None,
                                             "firstwall": None})
            elif w[0] == "wallset" and cur is not None:
                cur["walls"][w[1]] = int(w[2])
                cur["firstwall"] = cur["firstwall"] or w[1]
            elif w[0] in ("tile", "floor") and cur is not None:
                cur["tiles"][w[1]] = int(w[2])
                if w[0] == "floor" and cur["floor"] is None:
                    cur["floor"] = w[1]
    return sets


def read_lpm(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:3] != b"LPM":
        return None
    count, w, h = int(data[3:6]), int(data[6:9]), int(data[9:12])
    n = int(data[12:27])
    sheet = Image.open(io.BytesIO(data[27:27 + n])).convert("RGB")
    cols = sheet.width // w
    return [sheet.crop(((i % cols) * w, (i // cols) * h, (i % cols) * w + w, (i // cols) * h + h))
            for i in range(count)]


_cache = {}


def pack(ctx, name):
    """The cells of a play pack: from the data directory when it is built,
    else drawn by the play module itself."""
    if name in _cache:
        return _cache[name]
    cells = None
    path = os.path.join(ctx.data_dir, "blocs", name + ".lpm") if ctx else None
    if path and os.path.exists(path):
        cells = read_lpm(path)
    if cells is None:
        mod, fn, args = SOURCES[name]
        cells = getattr(importlib.import_module(mod), fn)(*args)
    out = []
    key = None
    for c in cells:
        c = c.convert("RGBA") if c.mode == "RGBA" else c.convert("RGB")
        if name in KEYED and c.mode == "RGB":
            key = key or cells[0].convert("RGB").getpixel((0, 0))
            a = np.array(c.convert("RGBA"))
            a[np.all(a[..., :3] == np.array(key), axis=-1), 3] = 0
            c = Image.fromarray(a, "RGBA")
        out.append(c.convert("RGBA"))
    _cache[name] = out
    return out


# ------------------------------------------------------------------ picture

def wall_mask(grid, r, c):
    def wall(rr, cc):
        if 0 <= rr < len(grid) and 0 <= cc < len(grid[0]):
            return grid[rr][cc] == "#"
        return True          # the level goes on behind the window's edge
    return (1 if wall(r - 1, c) else 0) | (2 if wall(r, c + 1) else 0) | \
        (4 if wall(r + 1, c) else 0) | (8 if wall(r, c - 1) else 0)


def picture(ctx, lv, sets):
    ts = sets[lv["pack"]]
    tiles = pack(ctx, PACK_OF[lv["pack"]])
    objs = pack(ctx, "vblx_obj")
    cast = pack(ctx, "vblx_joueur")
    foes = pack(ctx, lv["enm"])
    floor = ts["tiles"][ts["floor"]]
    first_wall = ts["walls"][lv.get("wall", ts["firstwall"])]
    grid = lv["map"]
    x0 = (PW - T * len(grid[0])) // 2
    y0 = (PH - T * len(grid)) // 2
    pic = Image.new("RGBA", (PW, PH), P.OUTLINE + (255,))
    sprites = []
    for r, row in enumerate(grid):
        for c, ch in enumerate(row):
            x, y = x0 + c * T, y0 + r * T
            if ch == "#":
                cell = tiles[first_wall + wall_mask(grid, r, c) - 1]
            elif ch.isupper():
                cell = objs[ord(ch) - 65]
            elif ch in OBJ:
                cell = objs[OBJ[ch] - 1]
            elif ch in lv["signs"]:
                cell = tiles[ts["tiles"][lv["signs"][ch]] - 1]
            else:
                cell = tiles[floor - 1]
            pic.alpha_composite(cell.convert("RGBA"), (x, y))
            if ch == "@":
                sprites.append((cast[(lv["who"] - 1) * 16], x, y))
            elif ch == "*":
                sprites.append((foes[lv["foe"] - 1], x, y))
    for img, x, y in sorted(sprites, key=lambda s: s[2]):
        pic.alpha_composite(img, (x, y - (img.height - T)))
    return finish(pic.convert("RGB"))


def finish(img):
    """Soft light from the top-left and a gentle vignette."""
    a = np.asarray(img, np.float32)
    yy, xx = np.mgrid[0:PH, 0:PW].astype(np.float32)
    light = 1.06 - 0.10 * (xx / PW + yy / PH) / 2
    d = np.hypot((xx - PW / 2) / (PW / 2), (yy - PH / 2) / (PH / 2))
    vig = 1.0 - 0.28 * np.clip(d - 0.55, 0, 1) ** 1.5
    a = np.clip(a * (light * vig)[..., None], 0, 255)
    out = Image.fromarray(a.astype(np.uint8), "RGB")
    # a thin plum line inside the white frame the world screen draws
    ImageDraw.Draw(out).rectangle([0, 0, PW - 1, PH - 1], outline=P.OUTLINE)
    return out


def pictures(ctx=None):
    sets = tilesets()
    return [picture(ctx, lv, sets) for lv in LEVELS]


def build(ctx):
    pics = pictures(ctx)
    ctx.pack("vblx_sc", D.make_sheet(pics, 4, PW, PH, bg=P.OUTLINE), PW, PH, 8)
