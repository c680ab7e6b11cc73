#!/usr/bin/env python3
"""Checks the player portraits, avatars, tutorial packs and end pictures in
the built data directory.

Packs: container header, a 24-bit RGB sheet whose grid holds the cells, the
cell counts and sizes the screens are laid out for, the key colour only
outside the pictures. Tutorial masks: black and white only, each lighting
what its page explains on level 1's start view and nothing far from it.

The header is parsed here on its own, not with the art tools."""
import os
import sys
import unittest

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artpacks import cells, check_sheets, key_edge, luminance, pack  # noqa: E402

DATA = os.environ.get("VERBOLIX_DATA_DIR", "")
OUTLINE = np.array((38, 30, 52))

# name: (cells, cell w, cell h or None, keyed)
PACKS = {
    "vblx_joueur_portraits": (8, None, None, True),
    "vblx_joueur_portraits_nonsel_gauche": (8, None, None, True),
    "vblx_joueur_portraits_nonsel_droite": (8, None, None, True),
    "vblx_tuto_masques": (9, 640, 480, False),
    "vblx_tuto_loupes": (4, None, None, True),
    "vblx_tuto_depl": (3, None, None, True),
}




def box_of(mask):
    ys, xs = np.nonzero(mask)
    return xs.min(), ys.min(), xs.max() + 1, ys.max() + 1


class Packs(unittest.TestCase):
    def test_every_pack_holds_its_cells_in_a_24_bit_sheet(self):
        check_sheets(self, PACKS, exact_count=True)

    def test_sizes_fit_the_screens_that_draw_them(self):
        _, sw, sh, *_ = pack("vblx_joueur_portraits")
        _, lw, lh, *_ = pack("vblx_joueur_portraits_nonsel_gauche")
        _, rw, rh, *_ = pack("vblx_joueur_portraits_nonsel_droite")
        _, gw, gh, *_ = pack("vblx_tuto_loupes")
        _, dw, dh, *_ = pack("vblx_tuto_depl")
        cases = [
            ("selected portrait below the title and above the buttons", 70 + sh <= 330 and sw <= 240),
            ("neighbours smaller than the selection", lw < sw and lh < sh),
            ("both neighbour forms alike", (lw, lh) == (rw, rh)),
            ("neighbours show once slid 76 px out", sw / 2 < 76 + lw / 2),
            ("page-1 loupe frames the player (x 56-103, y 224-287)",
             -1 + gw > 103 and 167 + gh > 287),
            ("movement pictures beside the loupe", 3 * dw + 10 <= 640 - gw),
            ("movement pictures fit below the page-1 text", dh <= 130),
        ]
        for what, ok in cases:
            with self.subTest(what):
                self.assertTrue(ok)

    def test_key_colour_only_outside_the_pictures(self):
        # A keyed cell meets its key with the dark outline: a light pixel next
        # to the key is a fringe, a magenta-ish pixel is a blend with the key.
        for name, (_, _, _, keyed) in PACKS.items():
            if not keyed:
                continue
            all_cells = cells(name)
            key = all_cells[0][0, 0].astype(np.int32)
            self.assertEqual(tuple(key), (255, 0, 255), name)
            for n, c in enumerate(all_cells, 1):
                keymask = np.all(c == key, axis=-1)
                with self.subTest(pack=name, cell=n):
                    self.assertGreater((~keymask).mean(), 0.15, "the cell draws something")
                    edge = key_edge(keymask)
                    self.assertEqual(int((luminance(c[edge].astype(np.float32)) > 140).sum()), 0,
                                     "light pixels touching the key")
                    near = np.abs(c.astype(np.int32) - key).sum(axis=-1)
                    self.assertFalse(((near > 0) & (near < 90)).any(), "colours blended with the key")


class Portraits(unittest.TestCase):
    def test_each_character_has_its_own_portrait_in_all_three_forms(self):
        sel = cells("vblx_joueur_portraits")
        left = cells("vblx_joueur_portraits_nonsel_gauche")
        right = cells("vblx_joueur_portraits_nonsel_droite")
        for forms in (sel, left, right):
            means = [c.reshape(-1, 3).mean(axis=0) for c in forms]
            for a in range(8):
                for b in range(a + 1, 8):
                    with self.subTest(a=a + 1, b=b + 1):
                        self.assertGreater(np.abs(means[a] - means[b]).sum(), 8,
                                           "two characters look alike")
        for n in range(8):
            with self.subTest(turned=n + 1):
                self.assertFalse(np.array_equal(left[n], right[n]), "neighbours turn to the middle")

    def test_neighbours_are_muted(self):
        def saturation(c):
            opaque = ~np.all(c == c[0, 0], axis=-1)
            p = c[opaque].astype(np.float32)
            return (p.max(axis=-1) - p.min(axis=-1)).mean()
        for n, (s, l, r) in enumerate(zip(cells("vblx_joueur_portraits"),
                                          cells("vblx_joueur_portraits_nonsel_gauche"),
                                          cells("vblx_joueur_portraits_nonsel_droite")), 1):
            with self.subTest(character=n):
                self.assertLess(saturation(l), saturation(s))
                self.assertLess(saturation(r), saturation(s))


class Avatars(unittest.TestCase):
    # The picture frame is about 88x56; the game shows the centre cut to it.
    CROP = (18, 34, 102, 86)

    def test_the_27_names_are_square_rgb_pictures_with_a_busy_centre(self):
        seen = []
        for n in range(1, 28):
            with self.subTest(avatar=n):
                img = Image.open(os.path.join(DATA, "public", "avatars", f"avatar{n:02d}.png"))
                self.assertEqual(img.format, "PNG")
                self.assertEqual(img.mode, "RGB")
                self.assertEqual(img.size, (120, 120))
                centre = np.asarray(img.crop(self.CROP)).astype(np.int32)
                # the face or motif is in the cut, with its dark outline
                dark = (np.abs(centre - OUTLINE).sum(axis=-1) < 40).mean()
                self.assertGreater(dark, 0.02, "no figure in the centre")
                seen.append(centre)
        for a in range(27):
            for b in range(a + 1, 27):
                self.assertGreater(np.abs(seen[a] - seen[b]).mean(), 15, f"{a + 1} and {b + 1} alike")
        self.assertFalse(os.path.exists(os.path.join(DATA, "public", "avatars", "avatar28.png")))


class EndPictures(unittest.TestCase):
    def test_four_full_screen_pictures_that_differ(self):
        seen = []
        for n in (5, 6, 9, 10):
            with self.subTest(picture=n):
                img = Image.open(os.path.join(DATA, "images", f"verbx{n}.png"))
                self.assertEqual(img.format, "PNG")
                self.assertEqual(img.mode, "RGB")
                self.assertEqual(img.size, (640, 480), "shown at (0, 0), not centred")
                a = np.asarray(img).astype(np.int32)
                self.assertGreater(len(np.unique(a[::4, ::4].reshape(-1, 3), axis=0)), 200,
                                   "a drawn scene, not a plain fill")
                seen.append(a)
        for i in range(4):
            for j in range(i + 1, 4):
                self.assertGreater(np.abs(seen[i] - seen[j]).mean(), 30)


class Tutorial(unittest.TestCase):
    # page: (area that must be lit, area the light must stay inside)
    PAGES = {
        1: ((56, 224, 104, 288), (20, 180, 140, 330)),
        2: ((104, 240, 296, 288), (90, 220, 320, 310)),
        3: ((20, 60, 620, 420), (0, 40, 640, 440)),
        4: ((344, 60, 620, 420), (300, 40, 640, 440)),
        5: ((2, 448, 50, 470), (0, 432, 120, 480)),
        6: ((505, 4, 635, 44), (480, 0, 640, 48)),
        7: ((7, 4, 73, 44), (0, 0, 100, 48)),
        8: ((154, 4, 220, 44), (130, 0, 250, 48)),
        9: ((301, 4, 415, 44), (280, 0, 440, 48)),
    }

    def test_masks_light_what_each_page_explains(self):
        masks = cells("vblx_tuto_masques")
        for p, (must, within) in self.PAGES.items():
            m = masks[p - 1].astype(np.int32)
            black = np.all(m == 0, axis=-1)
            with self.subTest(page=p):
                self.assertTrue((black | np.all(m == 255, axis=-1)).all(), "black and white only")
                x0, y0, x1, y1 = must
                self.assertTrue(black[y0:y1, x0:x1].all(), "the element is lit")
                bx0, by0, bx1, by1 = box_of(black)
                wx0, wy0, wx1, wy1 = within
                self.assertTrue(bx0 >= wx0 and by0 >= wy0 and bx1 <= wx1 and by1 <= wy1,
                                f"light spills out: {(bx0, by0, bx1, by1)}")

    def test_lit_shapes_are_rounded(self):
        for p, m in enumerate(cells("vblx_tuto_masques"), 1):
            black = np.all(m == 0, axis=-1)
            x0, y0, x1, y1 = box_of(black)
            with self.subTest(page=p):
                corners = [black[y0, x0], black[y0, x1 - 1], black[y1 - 1, x0], black[y1 - 1, x1 - 1]]
                inside = [(x0, y0), (x1 - 1, y0), (x0, y1 - 1), (x1 - 1, y1 - 1)]
                on_screen_edge = [x in (0, 639) or y in (0, 479) for x, y in inside]
                for corner, edge in zip(corners, on_screen_edge):
                    if not edge:
                        self.assertFalse(corner, "a square corner")

    def test_page_one_lens_is_open_over_the_player(self):
        # the loupe is drawn over the lit player: its lens must let him show
        loupe = cells("vblx_tuto_loupes")[1]
        key = np.all(loupe == loupe[0, 0], axis=-1)
        x, y = -1, 167
        self.assertTrue(key[240 - y:280 - y, 64 - x:96 - x].all())


if __name__ == "__main__":
    unittest.main()
