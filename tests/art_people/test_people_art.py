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
    # Level 1's first view: the player at (56-103, 224-287), H at (200-247,
    # 240-287), I at (488-535, 240-287), the hedge cross (col 392-439, rows
    # 192-431; arms 344-487, 240-287), the word panel (264-377, 444-471), "1/8" at the bottom left, the HUD.
    PANEL = (264, 444, 378, 472)
    # page: (areas that must be lit, boxes the light must stay inside)
    PAGES = {
        1: ([(56, 224, 104, 288)], [(20, 180, 140, 330)]),
        2: ([(104, 240, 296, 288), PANEL], [(90, 220, 320, 310), (250, 432, 392, 480)]),
        3: ([(392, 192, 440, 432), (344, 240, 488, 288)], [(330, 180, 500, 452)]),
        4: ([(200, 240, 248, 288), (488, 240, 536, 288), PANEL],
            [(190, 230, 260, 300), (478, 230, 548, 300), (250, 432, 392, 480)]),
        5: ([(2, 448, 50, 470)], [(0, 432, 120, 480)]),
        6: ([(505, 4, 635, 44)], [(480, 0, 640, 48)]),
        7: ([(7, 4, 73, 44)], [(0, 0, 100, 48)]),
        8: ([(154, 4, 220, 44)], [(130, 0, 250, 48)]),
        9: ([(301, 4, 415, 44)], [(280, 0, 440, 48)]),
    }
    # page: (magnifier cell, its place on the screen, a point its lens shows)
    # as the tutorial's page table places them
    LENSES = {
        1: (2, -1, 167, (80, 256)), 2: (2, 142, 179, (224, 264)), 3: (3, 328, 104, (416, 264)),
        4: (4, 412, 104, (512, 264)), 5: (3, -68, 294, (20, 462)), 6: (1, 427, -52, (580, 24)),
        7: (2, -28, -45, (40, 24)), 8: (2, 102, -55, (190, 24)), 9: (2, 282, -57, (360, 24)),
    }

    def test_masks_light_what_each_page_explains(self):
        masks = cells("vblx_tuto_masques")
        for p, (must, within) in self.PAGES.items():
            m = masks[p - 1].astype(np.int32)
            black = np.all(m == 0, axis=-1)
            with self.subTest(page=p):
                self.assertTrue((black | np.all(m == 255, axis=-1)).all(), "black and white only")
                for x0, y0, x1, y1 in must:
                    self.assertTrue(black[y0:y1, x0:x1].all(), f"{(x0, y0, x1, y1)} is lit")
                allowed = np.zeros_like(black)
                for x0, y0, x1, y1 in within:
                    allowed[y0:y1, x0:x1] = True
                ys, xs = np.nonzero(black & ~allowed)
                self.assertEqual(len(xs), 0, f"light spills out at {list(zip(xs[:3], ys[:3]))}")

    def test_lit_shapes_are_rounded(self):
        # the outermost corners of each lit group are dark unless on the screen's edge
        for p, m in enumerate(cells("vblx_tuto_masques"), 1):
            black = np.all(m == 0, axis=-1)
            with self.subTest(page=p):
                for x0, y0, x1, y1 in self.PAGES[p][1]:
                    sub = black[y0:y1, x0:x1]
                    if not sub.any():
                        continue
                    bx0, by0, bx1, by1 = box_of(sub)
                    for cx, cy in ((bx0, by0), (bx1 - 1, by0), (bx0, by1 - 1), (bx1 - 1, by1 - 1)):
                        if x0 + cx in (0, 639) or y0 + cy in (0, 479):
                            continue
                        self.assertFalse(sub[cy, cx], f"a square corner at {(x0 + cx, y0 + cy)}")

    def test_each_lens_shows_what_its_page_lights(self):
        # the magnifier is drawn over the lit picture: at its page's place its
        # lens (key-coloured, closed all round by the rim) lies over the element
        loupes = cells("vblx_tuto_loupes")
        for p, (n, lx, ly, (px, py)) in self.LENSES.items():
            cell = loupes[n - 1]
            key = np.all(cell == cell[0, 0], axis=-1)
            h, w = key.shape
            x, y = px - lx, py - ly
            with self.subTest(page=p):
                self.assertTrue(any(x0 <= px < x1 and y0 <= py < y1 for x0, y0, x1, y1 in self.PAGES[p][0]),
                                "the point is a lit element")
                self.assertTrue(0 <= x < w and 0 <= y < h and key[y, x], "the point is under the glass")
                seen = np.zeros_like(key)
                seen[y, x] = True
                todo = [(x, y)]
                while todo:
                    cx, cy = todo.pop()
                    if not (0 < cx < w - 1 and 0 < cy < h - 1):
                        self.fail("the glass is open to the outside: the point is not in the lens")
                    for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                        if key[ny, nx] and not seen[ny, nx]:
                            seen[ny, nx] = True
                            todo.append((nx, ny))


if __name__ == "__main__":
    unittest.main()
