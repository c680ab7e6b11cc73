#!/usr/bin/env python3
"""Checks the play-field packs in the built data directory: container header,
24-bit RGB sheet, cell counts and sizes, colour keys without fringe, walls
numbered by neighbour mask, characters a child can tell apart.

The pack header is parsed here on its own (not with the art tools' reader),
so that a fault in the pack writer cannot hide behind the same fault here."""
import io
import os
import sys
import unittest

import numpy as np
from PIL import Image

DATA = os.environ.get("VERBOLIX_DATA_DIR", "")
SOURCE = os.environ.get("VERBOLIX_SOURCE_DIR", "")
KEY = (255, 0, 255)
OUTLINE = (38, 30, 52)

# name: (min cells, cell w, cell h, keyed, wall threshold or None)
PACKS = {
    "vblx_joueur": (128, 48, 64, True, None),
    "vblx_obj": (55, 48, 48, False, None),
    "vblx_tuto_blc": (26, 48, 48, False, 25),
    "vblx_sp00_blc": (117, 48, 48, False, 116),
    "vblx_sp02_blc": (85, 48, 48, False, 84),
    "vblx_sp03_blc": (24, 48, 48, False, 23),
    "vblx_sp00_enm": (83, 48, 64, True, None),
    "vblx_sp02_enm": (83, 48, 64, True, None),
    "vblx_sp03_enm": (83, 48, 64, True, None),
    "vblx_explosion": (4, 48, 64, True, None),
    "vblx_elephants": (4, 48, 64, True, None),
    "vblx_missiles": (4, 48, 48, True, None),
}


def read_pack(name):
    with open(os.path.join(DATA, "blocs", name + ".lpm"), "rb") as f:
        raw = f.read()
    assert raw[:3] == b"LPM", f"{name}: no LPM magic"
    fields = raw[3:27].decode("ascii")
    count, w, h, length = int(fields[0:3]), int(fields[3:6]), int(fields[6:9]), int(fields[9:24])
    png = raw[27:]
    return count, w, h, length, png


class Pack:
    cache = {}

    @classmethod
    def get(cls, name):
        if name not in cls.cache:
            count, w, h, length, png = read_pack(name)
            img = Image.open(io.BytesIO(png))
            img.load()
            cls.cache[name] = (count, w, h, length, png, img)
        return cls.cache[name]

    @classmethod
    def cells(cls, name):
        count, w, h, _, _, img = cls.get(name)
        a = np.asarray(img.convert("RGB"))
        cols = img.width // w
        return [a[(i // cols) * h:(i // cols + 1) * h, (i % cols) * w:(i % cols + 1) * w]
                for i in range(count)]


def is_key(a):
    return np.all(a == np.array(KEY, np.uint8), axis=-1)


def near_magenta(a):
    """Pinkish-magenta pixels: what a key fringe looks like."""
    r, g, b = (a[..., i].astype(int) for i in range(3))
    return (r > 170) & (b > 170) & (g < 90)


class PackFiles(unittest.TestCase):
    def test_header_and_sheet(self):
        for name, (mincount, cw, ch, keyed, _) in PACKS.items():
            with self.subTest(pack=name):
                count, w, h, length, png, img = Pack.get(name)
                self.assertEqual((w, h), (cw, ch))
                self.assertGreaterEqual(count, mincount)
                self.assertEqual(length, len(png), "image length field must match the PNG")
                self.assertEqual(img.format, "PNG")
                # 24-bit RGB: no alpha, no palette (SDL 1.2 blits need it)
                self.assertEqual(img.mode, "RGB")
                self.assertGreaterEqual((img.width // w) * (img.height // h), count)
                pw = 1 << (img.width - 1).bit_length()
                ph = 1 << (img.height - 1).bit_length()
                self.assertLessEqual(max(pw, ph), 2048, "padded texture too large")

    def test_colour_key(self):
        for name, (_, w, h, keyed, _) in PACKS.items():
            with self.subTest(pack=name):
                img = Pack.get(name)[5]
                a = np.asarray(img)
                cells = Pack.cells(name)
                if keyed:
                    self.assertEqual(tuple(a[0, 0]), KEY, "cell 1's top-left pixel is the key")
                    for n, c in enumerate(cells, 1):
                        k = is_key(c)
                        self.assertTrue(k.any() and not k.all(), f"cell {n}: no shape")
                        # no anti-aliased fringe: nothing pinkish outside the key
                        self.assertFalse((near_magenta(c) & ~k).any(), f"cell {n}: key fringe")
                        # the figure's rim is plum outline or dark, never a bright blend
                        inner = ~k
                        edge = inner & (np.roll(k, 1, 0) | np.roll(k, -1, 0) |
                                        np.roll(k, 1, 1) | np.roll(k, -1, 1))
                        lum = c[edge].astype(int).sum(axis=1)
                        self.assertGreater((lum < 300).mean(), 0.9, f"cell {n}: rim not outlined")
                else:
                    # the key colour is nowhere in unkeyed art (they may be keyed later)
                    self.assertFalse(is_key(a).any())

    def test_every_cell_is_drawn(self):
        """No blank or flat cells and no accidental copies."""
        for name in PACKS:
            with self.subTest(pack=name):
                cells = Pack.cells(name)
                for n, c in enumerate(cells, 1):
                    colours = len(np.unique(c.reshape(-1, 3), axis=0))
                    self.assertGreaterEqual(colours, 12, f"cell {n} looks flat")
                if name in ("vblx_obj",) or name.endswith("_blc"):
                    seen = {}
                    for n, c in enumerate(cells, 1):
                        digest = c.tobytes()
                        self.assertNotIn(digest, seen, f"cell {n} repeats cell {seen.get(digest)}")
                        seen[digest] = n


class Walls(unittest.TestCase):
    """Cells 16s+1+mask of a wall set: a set bit (N=1, E=2, S=4, W=8) joins the
    wall to that edge; an open side leaves the plain floor (threshold+2) there."""

    def test_neighbour_mask(self):
        for name in ("vblx_tuto_blc", "vblx_sp00_blc", "vblx_sp02_blc", "vblx_sp03_blc"):
            thr = PACKS[name][4]
            cells = Pack.cells(name)
            floor = cells[thr + 1].astype(float)
            for s in range(thr // 16):
                for m in range(16):
                    t = cells[16 * s + m].astype(float)
                    edges = {1: (t[0, 8:40], floor[0, 8:40]), 2: (t[8:40, 47], floor[8:40, 47]),
                             4: (t[47, 8:40], floor[47, 8:40]), 8: (t[8:40, 0], floor[8:40, 0])}
                    for bit, (a, b) in edges.items():
                        diff = np.abs(a - b).mean()
                        with self.subTest(pack=name, cell=16 * s + m + 1, bit=bit):
                            if m & bit:
                                self.assertGreater(diff, 16, "joined side must reach the edge")
                            else:
                                self.assertLess(diff, 8, "open side must show the floor")

    def test_walls_read_apart_from_floors(self):
        """A wall's front face is clearly darker than its top (the view from
        above), and no floor has the colour of a wall top."""
        lum = np.array((0.3, 0.59, 0.11))
        for name in ("vblx_tuto_blc", "vblx_sp00_blc", "vblx_sp02_blc", "vblx_sp03_blc"):
            thr = PACKS[name][4]
            cells = [c.astype(float) for c in Pack.cells(name)]
            for s in range(thr // 16):
                lone = cells[16 * s + 10] @ lum      # joined east and west: front face shows
                top = cells[16 * s + 15].reshape(-1, 3).mean(axis=0)
                with self.subTest(pack=name, set=s + 1):
                    self.assertGreater(lone[6:26].mean() - lone[35:43].mean(), 12, "front face")
                    for n in range(thr + 1, len(cells)):
                        floor = cells[n].reshape(-1, 3).mean(axis=0)
                        self.assertGreater(np.abs(top - floor).sum(), 30, f"floor {n + 1}")

    def test_floors_tile_seamlessly(self):
        """The plain floor repeats without a visible seam."""
        for name in ("vblx_tuto_blc", "vblx_sp00_blc", "vblx_sp02_blc", "vblx_sp03_blc"):
            with self.subTest(pack=name):
                f = Pack.cells(name)[PACKS[name][4] + 1].astype(float)
                seam = np.abs(f[:, 0] - f[:, -1]).mean() + np.abs(f[0] - f[-1]).mean()
                inner = np.abs(f[:, 23] - f[:, 24]).mean() + np.abs(f[23] - f[24]).mean()
                self.assertLess(seam, inner * 2 + 6)


class Characters(unittest.TestCase):
    def test_feet_on_the_cell_and_head_above(self):
        cells = Pack.cells("vblx_joueur")
        for n, c in enumerate(cells, 1):
            rows = np.where(~is_key(c).all(axis=1))[0]
            with self.subTest(cell=n):
                self.assertGreaterEqual(rows.max(), 58, "feet near the bottom of the cell")
                self.assertLess(rows.min(), 22, "the head rises into the top of the cell")

    def test_eight_characters_differ(self):
        """Each character's front view differs clearly from every other one."""
        cells = Pack.cells("vblx_joueur")
        fronts = []
        for c in range(8):
            a = cells[16 * c]
            fronts.append(a[~is_key(a)].astype(float).mean(axis=0))
        for i in range(8):
            for j in range(i + 1, 8):
                with self.subTest(pair=(i + 1, j + 1)):
                    shape_i, shape_j = ~is_key(cells[16 * i]), ~is_key(cells[16 * j])
                    shape_diff = (shape_i ^ shape_j).mean()
                    colour_diff = np.abs(fronts[i] - fronts[j]).sum()
                    self.assertTrue(colour_diff > 40 or shape_diff > 0.08,
                                    f"colour {colour_diff:.0f}, shape {shape_diff:.2f}")

    def test_walk_frames_move(self):
        cells = Pack.cells("vblx_joueur")
        for base in range(0, 128, 4):
            with self.subTest(first=base + 1):
                self.assertFalse(np.array_equal(cells[base], cells[base + 2]))


class Missiles(unittest.TestCase):
    def test_enemy_missiles_stand_out_on_the_plain_floor(self):
        # A missile the colour of the floor it flies over cannot be dodged.
        # Its outline alone does not count: most of its body must differ.
        cases = [("vblx_sp00_enm", "vblx_tuto_blc"), ("vblx_sp00_enm", "vblx_sp00_blc"),
                 ("vblx_sp02_enm", "vblx_sp02_blc"), ("vblx_sp03_enm", "vblx_sp03_blc")]
        for enm, blc in cases:
            floor = Pack.cells(blc)[PACKS[blc][4] + 1].reshape(-1, 3).astype(float).mean(axis=0)
            for n in (65, 72):
                a = Pack.cells(enm)[n - 1]
                body = a[~is_key(a)].astype(float)
                body = body[np.abs(body - OUTLINE).sum(-1) > 60]
                far = (np.abs(body - floor).sum(-1) > 120).mean()
                with self.subTest(pack=enm, floor=blc, cell=n):
                    self.assertGreater(far, 0.5)


class Figures(unittest.TestCase):
    def test_player_and_elephant_are_whole_inside_their_cells(self):
        # a figure touching a side of its cell looks cut off when drawn
        for name in ("vblx_joueur", "vblx_elephants"):
            for n, c in enumerate(Pack.cells(name), 1):
                k = is_key(c)
                with self.subTest(pack=name, cell=n):
                    self.assertTrue(k[:, 0].all() and k[:, -1].all())


class Objects(unittest.TestCase):
    def test_things_to_take_sit_inside_their_plate_and_decorations_have_none(self):
        # Objects the player takes lie on a plate whose rim stays clear; the
        # two kept decorations (52, 53) are part of the floor: no plate.
        cells = Pack.cells("vblx_obj")
        ring = np.zeros((48, 48), bool)
        ring[:2], ring[-2:], ring[:, :2], ring[:, -2:] = True, True, True, True
        plate = cells[0][ring].astype(float)
        for n, c in enumerate(cells, 1):
            rim = c[ring].astype(float)
            with self.subTest(cell=n):
                if n in (52, 53):
                    self.assertGreater(np.abs(rim - plate).sum(-1).mean(), 60)
                else:
                    line = np.abs(rim - OUTLINE).sum(-1) < 90
                    self.assertEqual(int(line.sum()), 0, "the figure reaches the plate's rim")

    def test_word_changers_show_their_family_colour_and_a_yellow_tile(self):
        # green adds, red removes, orange moves letters; the tile that changes
        # is yellow. A colour from another family would mislead the player.
        family = {"green": (96, 196, 88), "red": (228, 72, 72), "orange": (246, 148, 52)}
        lit = np.array((255, 238, 140))
        cases = {27: "orange", 28: "green", 29: "green", 30: "red", 31: "red", 32: "green",
                 33: "green", 40: "red", 42: "orange"}
        cells = Pack.cells("vblx_obj")
        for n, own in cases.items():
            a = cells[n - 1].astype(int)
            near = {k: int((np.abs(a - np.array(v)).sum(-1) < 45).sum()) for k, v in family.items()}
            with self.subTest(cell=n):
                self.assertGreater(near[own], 25, near)
                self.assertEqual(sum(near.values()) - near[own], 0, near)
                self.assertGreater((np.abs(a - lit).sum(-1) < 45).sum(), 15, "a yellow tile")


class Helpers(unittest.TestCase):
    """The shared drawing helpers keep keyed sheets clean."""

    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, os.path.join(SOURCE, "assets", "art"))
        from common import draw, palette
        cls.D, cls.P = draw, palette

    def test_soft_edges_never_blend_with_the_key(self):
        D = self.D
        c = D.Canvas(20, 20)
        c.ellipse((3, 3, 17, 17), (250, 240, 250))     # light shape: the worst case
        sheet = np.asarray(D.make_sheet([D.finish(c.result())], 1, 20, 20))
        k = is_key(sheet)
        self.assertTrue(k[0, 0])
        self.assertFalse((near_magenta(sheet) & ~k).any())

    def test_key_coloured_art_is_nudged(self):
        D, P = self.D, self.P
        from PIL import Image as I
        cell = I.new("RGBA", (4, 4), (0, 0, 0, 0))
        cell.putpixel((2, 2), P.KEY + (255,))
        sheet = np.asarray(D.make_sheet([cell], 1, 4, 4))
        self.assertFalse(is_key(sheet[2, 2]))
        self.assertTrue(is_key(sheet[0, 0]))

    def test_keyed_sheet_needs_a_transparent_corner(self):
        D = self.D
        from PIL import Image as I
        with self.assertRaises(ValueError):
            D.make_sheet([I.new("RGBA", (4, 4), (10, 20, 30, 255))], 1, 4, 4)


if __name__ == "__main__":
    if not DATA:
        sys.exit("VERBOLIX_DATA_DIR is not set")
    unittest.main()
