#!/usr/bin/env python3
"""Checks the start-up, HUD and screen pictures in the built data directory.

Each pack: container header, a 24-bit RGB sheet whose grid holds the cells,
the cell counts and sizes the screens are laid out for. Keyed sheets: the key
colour (the top-left pixel) shows only where the picture is meant to be
transparent, with no light fringe against it. Pictures: exact sizes and
formats. The 640x480 pack: fade masks are black-and-white designed films,
the HUD band rows stay plain where the word panel's letters sit, the menu's
repaint area matches the general background, cell 14 copies cell 2.

The header is parsed here on its own, not with the art tools."""
import os
import sys
import unittest

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artpacks import cells, check_sheets, enclosed, key_edge, luminance, pack  # noqa: E402

DATA = os.environ.get("VERBOLIX_DATA_DIR", "")

# name: (min cells, cell w, cell h, keyed)
PACKS = {
    "vblx_progression": (2, None, None, True),
    "vblx_logo": (32, None, None, False),
    "vblx_lettres": (28, 32, 32, False),
    "vblx_lettres_mini": (28, 16, 16, False),
    "vblx_640x480": (14, 640, 480, False),
    "vblx_sc": (8, None, None, False),
    "vblx_indicateur": (12, 40, 40, True),
    "vblx_indicateurs_gain": (12, 40, 40, True),
    "vblx_indicateurs_perte": (12, 40, 40, True),
    "vblx_indicateurs_anim": (20, None, None, True),
    "vblx_plc": (11, 16, 24, True),
    "vblx_clavier": (65, 32, 32, True),
}

# Cells where the key must show through a closed hole: the keyboard's focus
# cursor is a ring drawn over the focused key, the key icon has a bow.
HOLES_REQUIRED = {"vblx_clavier": {29}, "vblx_indicateur": {3}}
OUTLINE = np.array((38, 30, 52))




class Containers(unittest.TestCase):
    def test_every_pack_holds_its_cells_in_a_24_bit_sheet(self):
        check_sheets(self, PACKS, exact_count=False)

    def test_sizes_fit_the_screens_that_draw_them(self):
        _, bw, bh, *_ = pack("vblx_progression")
        _, lw, lh, *_ = pack("vblx_logo")
        _, pw, ph, *_ = pack("vblx_sc")
        _, kw, kh, *_ = pack("vblx_clavier")
        _, aw, ah, *_ = pack("vblx_indicateurs_anim")
        cases = [
            ("eleven segments with 1-px gaps fit the screen", 11 * (bw + 1) <= 640),
            ("logo, gap and bar fit below the centre", lh // 2 + 20 + bh <= 240),
            ("logo fits the screen's width", lw <= 640),
            ("level picture beside the keyboard", 3.5 * kw + pw / 2 <= 310),
            ("level picture above the footers", ph <= 316),
            ("keys of the keyboard screens", kw <= 40 and 20 <= kh <= 40),
            ("pop-up is small", aw <= 32 and ah <= 32),
        ]
        for what, ok in cases:
            with self.subTest(what):
                self.assertTrue(ok)


class Keys(unittest.TestCase):
    def test_key_colour_only_where_transparent_and_no_fringe(self):
        # Wherever a figure meets the key it meets it with its dark outline:
        # a light pixel next to the key is a fringe or a figure using the key
        # colour; a magenta key must not be blended into any pixel.
        for name, (_, _, _, keyed) in PACKS.items():
            if not keyed or name == "vblx_progression":
                continue
            all_cells = cells(name)
            key = all_cells[0][0, 0].astype(np.int32)
            blend_check = np.abs(key - OUTLINE).sum() > 150
            for n, c in enumerate(all_cells, 1):
                keymask = np.all(c == key, axis=-1)
                with self.subTest(pack=name, cell=n):
                    self.assertTrue((~keymask).any(), "the cell draws something")
                    if n in HOLES_REQUIRED.get(name, ()):
                        self.assertTrue(enclosed(keymask).any(), "the hole is gone")
                    edge = key_edge(keymask)
                    light = luminance(c[edge].astype(np.float32)) > 140
                    self.assertEqual(int(light.sum()), 0, "light pixels touching the key")
                    if blend_check:
                        near = np.abs(c.astype(np.int32) - key).sum(axis=-1)
                        self.assertFalse(((near > 0) & (near < 90)).any(),
                                         "colours blended with the key")

    def test_keyboard_gap_colour_is_not_used_inside_the_keys(self):
        # The keyboard screens draw the sheet without a key: the gap colour
        # must stay out of the caps (it is the key at start-up).
        c = cells("vblx_clavier")
        key = c[0][0, 0]
        for n in list(range(1, 29)) + list(range(38, 66)):
            inner = c[n - 1][6:26, 6:26]
            with self.subTest(cell=n):
                self.assertFalse(np.all(inner == key, axis=-1).any())

    def test_progression_is_keyed_on_the_white_screen(self):
        c = cells("vblx_progression")
        self.assertEqual(tuple(c[0][0, 0]), (255, 255, 255))
        for n, cell in enumerate(c[:2], 1):
            with self.subTest(cell=n):
                white = np.all(cell == 255, axis=-1)
                self.assertFalse(enclosed(white).any(), "white only round the segment")
        empty, full = (cell.astype(np.int32) for cell in c[:2])
        self.assertGreater(np.abs(empty - full).sum(axis=-1).mean(), 20, "filled looks filled")


class Places(unittest.TestCase):
    def test_word_places_are_cream_and_the_next_one_is_yellow(self):
        # The places still to fill must read as tiles on the dark bottom band,
        # the next place as the lit one.
        for name in ("vblx_lettres", "vblx_lettres_mini"):
            c = cells(name)
            n = c[0].shape[0]
            band = luminance(c[0][0, 0].astype(np.float32))
            inner = slice(n // 4, n - n // 4)
            empty, lit = (c[k][inner, inner].reshape(-1, 3).astype(np.float32) for k in (26, 27))
            with self.subTest(pack=name):
                self.assertGreater(luminance(empty).mean(), band + 100, "empty place is light")
                self.assertGreater(luminance(lit).mean(), band + 100, "next place is light")
                # yellow: much less blue than red and green; cream: a little less
                yel = lit.mean(axis=0)
                crm = empty.mean(axis=0)
                self.assertGreater(min(yel[0], yel[1]) - yel[2], 70, "next place glows yellow")
                self.assertLess(min(crm[0], crm[1]) - crm[2], 60, "empty place is cream")

    def test_focus_cursor_is_a_frame(self):
        cur = cells("vblx_clavier")[28]
        hole = enclosed(np.all(cur == cur[0, 0], axis=-1))
        self.assertGreater(hole.mean(), 0.25, "the focused key shows through a wide hole")
        ring = cur[~hole & ~np.all(cur == cur[0, 0], axis=-1)].astype(np.float32)
        self.assertGreater((luminance(ring) > 150).mean(), 0.4, "a bright frame")


class Logo(unittest.TestCase):
    def test_frames_are_on_pure_white_and_tell_a_story(self):
        frames = cells("vblx_logo")
        sums = []
        for n, f in enumerate(frames):
            with self.subTest(frame=n):
                for y, x in ((0, 0), (0, -1), (-1, 0), (-1, -1)):
                    self.assertEqual(tuple(f[y, x]), (255, 255, 255))
            sums.append(int((f < 250).any(axis=-1).sum()))
        # something moves: consecutive frames differ in the two sounded parts
        for n in range(1, 32):
            with self.subTest(changes=n):
                self.assertFalse(np.array_equal(frames[n - 1], frames[n]))
        # the name is written in part two: far more ink at its end than at its start
        self.assertGreater(sums[31], sums[16] * 1.5)

    def test_shutdown_logo_is_the_last_frame_at_the_cell_height(self):
        img = Image.open(os.path.join(DATA, "images", "qw_logo.png"))
        _, lw, lh, *_ = pack("vblx_logo")
        self.assertEqual(img.size[1], lh)
        self.assertEqual(np.asarray(img.convert("RGB"))[0, 0].tolist(), [255, 255, 255])
        last = cells("vblx_logo")[-1]
        self.assertTrue(np.array_equal(np.asarray(img.convert("RGB")), last))


class Backgrounds(unittest.TestCase):
    def setUp(self):
        self.c = cells("vblx_640x480")

    def test_fade_masks_are_one_opening_film(self):
        lit = []
        for n in range(4, 14):
            m = self.c[n - 1].astype(np.int32)
            black = np.all(m == 0, axis=-1)
            white = np.all(m == 255, axis=-1)
            with self.subTest(cell=n):
                self.assertTrue((black | white).all(), "only black and white")
                self.assertTrue(black.any() and white.any(), "a pattern, not a plain cell")
            lit.append(white.mean())
        self.assertEqual(lit, sorted(lit), "the lit part grows from mask to mask")

    def test_bands_are_plain_under_the_word_panel(self):
        letter_corner = cells("vblx_lettres")[0][0, 0]
        band = self.c[1][284:324, 150:490]
        self.assertTrue(np.all(band == letter_corner, axis=-1).all(),
                        "the letters' corners must melt into the bottom band")

    def test_menu_repaint_area_and_copy(self):
        self.assertTrue(np.array_equal(self.c[2][40:160, 440:640], self.c[1][40:160, 440:640]))
        self.assertTrue(np.array_equal(self.c[13], self.c[1]))
        self.assertFalse(np.array_equal(self.c[0], self.c[1]))


class Pictures(unittest.TestCase):
    def test_sizes_and_formats(self):
        cases = [
            ("vblx_icon.bmp", "BMP", lambda s: s == (32, 32)),
            ("vblx_nuit.png", "PNG", lambda s: s == (640, 480)),
            ("setup.png", "PNG", lambda s: s[0] <= 504 and s[1] <= 90),
            ("verbx_enn1.png", "PNG", lambda s: s == (100, 94)),
            ("verbx_enn3.png", "PNG", lambda s: s == (100, 100)),
        ]
        for fname, fmt, size_ok in cases:
            with self.subTest(picture=fname):
                img = Image.open(os.path.join(DATA, "images", fname))
                self.assertEqual(img.format, fmt)
                self.assertTrue(size_ok(img.size), img.size)

    def test_game_pictures_are_opaque_rgb(self):
        for fname in ("vblx_icon.bmp", "vblx_nuit.png", "qw_logo.png"):
            with self.subTest(picture=fname):
                self.assertEqual(Image.open(os.path.join(DATA, "images", fname)).mode, "RGB")
        night = np.asarray(Image.open(os.path.join(DATA, "images", "vblx_nuit.png")))
        self.assertEqual(len(np.unique(night.reshape(-1, 3), axis=0)), 1, "uniform")
        self.assertLess(night[0, 0].max(), 60, "dark")


if __name__ == "__main__":
    unittest.main()
