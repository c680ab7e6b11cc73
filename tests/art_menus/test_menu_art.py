#!/usr/bin/env python3
"""Checks the menu-screen packs in the built data directory.

Every pack: container header, a 24-bit RGB sheet whose grid holds the cells,
the cell counts and the sizes the screens are laid out for. Keyed packs: the
key colour (cell 1's top-left pixel) shows only round the pictures, never in
a hole inside them, and the pictures meet it with a dark line (no fringe).
No cell is flat: each one is a drawn picture. Then the details the screens
rely on (stacked carousel arrows, repeating scroll pieces, the portrait
frame, the options sheet shown without its key).

The header is parsed here on its own, not with the art tools."""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artpacks import cells, enclosed, key_edge, luminance, pack as read  # noqa: E402

DATA = os.environ.get("VERBOLIX_DATA_DIR", "")

# name: (min cells, size check (w, h) -> bool, keyed)
PACKS = {
    "vblx_interface": (34, lambda w, h: w <= 40 and h <= 40, True),
    # the portrait frame sits at x >= 540 and its name 60 px under its top
    "vblx_options": (16, lambda w, h: w <= 92 and h <= 60, True),
    "vblx_options_nonsel": (16, lambda w, h: w <= 92 and h <= 60, True),
    # 15 px either side of seven 32-px keys; the profile box it also draws
    # holds a 56-px frame + 170 px, and the footers start below 265
    "vblx_clavier_contour": (1, lambda w, h: 240 <= w <= 270 and 226 <= h <= 265, True),
    # no bigger than a key: the field is seven keys wide, one key + 10 high
    "vblx_clavier_ecran": (28, lambda w, h: w <= 32 and h <= 32, True),
    # menu rows are 70 px apart and the last one ends above the footers
    "vblx_menu_principal": (12, lambda w, h: h <= 58 and w <= 100, True),
    # centred with its top an options cell + 100 px down, above the bottom line
    "vblx_podium": (1, lambda w, h: w <= 600 and h <= 260, True),
    # the best-time line is written 96 px under the picture's top
    "vblx_finniveau": (20, lambda w, h: h <= 96 and w <= 400, True),
}
# Cells that are plain on purpose: the portrait frame is a border round a
# flat inside the portrait covers.
PLAIN = {"vblx_options": {2}, "vblx_options_nonsel": {2}}
# Packs whose pictures have holes the key must show through: letters (the
# pink field shows inside A, B, D, O...).
HOLES_OK = {"vblx_clavier_ecran"}
OUTLINE = np.array((38, 30, 52))
# Cells that are meant to be alike: the three spare buttons.
SAME = {"vblx_interface": [(5, 6), (5, 13), (6, 13)]}


_packs = {}


def pack(name):
    if name not in _packs:
        count, w, h, length, png, img = read(name)
        _packs[name] = dict(count=count, w=w, h=h, length=length, png=png, img=img, cells=cells(name))
    return _packs[name]


SPECK = 24


def components(mask):
    """4-connected components of a boolean array, as lists of (y, x)."""
    seen = mask.copy()
    h, w = mask.shape
    out = []
    for y0, x0 in zip(*mask.nonzero()):
        if not seen[y0, x0]:
            continue
        seen[y0, x0] = False
        todo, comp = [(y0, x0)], []
        while todo:
            y, x = todo.pop()
            comp.append((y, x))
            for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                if 0 <= ny < h and 0 <= nx < w and seen[ny, nx]:
                    seen[ny, nx] = False
                    todo.append((ny, nx))
        out.append(comp)
    return out


def key_of(name):
    return pack(name)["cells"][0][0, 0]


class Containers(unittest.TestCase):
    def test_every_pack_holds_its_cells_in_a_24_bit_sheet(self):
        for name, (least, size_ok, _) in PACKS.items():
            with self.subTest(pack=name):
                p = pack(name)
                self.assertGreaterEqual(p["count"], least)
                self.assertTrue(size_ok(p["w"], p["h"]), (p["w"], p["h"]))
                self.assertEqual(p["length"], len(p["png"]), "declared image length")
                self.assertEqual(p["img"].format, "PNG")
                self.assertEqual(p["img"].mode, "RGB", "24-bit RGB, no alpha, no palette")
                self.assertGreaterEqual((p["img"].width // p["w"]) * (p["img"].height // p["h"]),
                                        p["count"])

    def test_no_cell_is_flat_or_a_copy(self):
        # a drawn picture has shading and a line: many colours, and no two
        # cells of a pack are the same unless they are meant to be
        for name in PACKS:
            cells = pack(name)["cells"]
            key = key_of(name)
            same = {frozenset(s) for s in SAME.get(name, [])}
            for n, c in enumerate(cells, 1):
                art = c[~np.all(c == key, axis=-1)]
                with self.subTest(pack=name, cell=n):
                    self.assertGreater(len(art), c.shape[0] * c.shape[1] // 12, "draws something")
                    if n not in PLAIN.get(name, ()):
                        self.assertGreaterEqual(len(np.unique(art, axis=0)), 6, "shaded art")
                    for m in range(n + 1, len(cells) + 1):
                        if frozenset((n, m)) not in same:
                            self.assertFalse(np.array_equal(c, cells[m - 1]), f"same as {m}")


class Keys(unittest.TestCase):
    def test_key_only_round_the_pictures_and_no_fringe(self):
        for name, (_, _, keyed) in PACKS.items():
            if not keyed:
                continue
            key = key_of(name).astype(np.int32)
            for n, c in enumerate(pack(name)["cells"], 1):
                keymask = np.all(c == key, axis=-1)
                with self.subTest(pack=name, cell=n):
                    if name not in HOLES_OK:
                        # a hole through a picture is a drawn opening, big
                        # enough to see; a few key pixels inside are a fault
                        holes = enclosed(keymask)
                        for comp in components(holes):
                            self.assertGreater(len(comp), SPECK, "key specks inside the picture")
                    edge = key_edge(keymask)
                    light = luminance(c[edge].astype(np.float32)) > 140
                    self.assertEqual(int(light.sum()), 0, "light pixels touching the key")
                    if np.abs(key - OUTLINE).sum() > 150:
                        near = np.abs(c.astype(np.int32) - key).sum(axis=-1)
                        self.assertFalse(((near > 0) & (near < 90)).any(),
                                         "colours blended with the key")


class Interface(unittest.TestCase):
    def setUp(self):
        p = pack("vblx_interface")
        self.c, self.key, self.h = p["cells"], key_of("vblx_interface"), p["h"]

    def clear_rows(self, n, rows):
        return np.all(self.c[n - 1][rows] == self.key, axis=-1).all()

    def test_stacked_carousel_arrows_leave_their_overlap_clear(self):
        # 16 is drawn cell h - 7 below 18: the 7 shared rows show only one of them
        for up, down in ((18, 16), (19, 17)):
            with self.subTest(pair=(up, down)):
                self.assertTrue(self.clear_rows(up, slice(self.h - 7, None)))
                self.assertTrue(self.clear_rows(down, slice(0, 7)))

    def test_scroll_pieces_join(self):
        for mid, top, bot in ((21, 20, 22), (24, 23, 25)):
            m = self.c[mid - 1]
            with self.subTest(piece=mid):
                # the bar is the same at the top and bottom rows of the middle
                # piece and where the end pieces meet it
                self.assertTrue(np.array_equal(m[0], m[-1]))
                self.assertTrue(np.array_equal(self.c[top - 1][-1], m[0]))
                self.assertTrue(np.array_equal(self.c[bot - 1][0], m[-1]))
        track = self.c[20]
        self.assertTrue((track == track[0]).all(), "the track repeats row by row")

    def test_pressed_buttons_differ_and_are_darker(self):
        for normal, pressed in ((1, 9), (2, 10), (3, 11), (4, 12), (7, 14), (8, 15),
                                (16, 17), (18, 19), (26, 27), (28, 29), (30, 31)):
            a, b = self.c[normal - 1], self.c[pressed - 1]
            with self.subTest(cell=normal):
                la = luminance(a[~np.all(a == self.key, axis=-1)].astype(np.float32)).mean()
                lb = luminance(b[~np.all(b == self.key, axis=-1)].astype(np.float32)).mean()
                self.assertLess(lb, la)



class Options(unittest.TestCase):
    NAMES = ("vblx_options", "vblx_options_nonsel")

    def test_both_sheets_share_the_layout_and_the_corner_colour(self):
        a, b = (pack(n) for n in self.NAMES)
        self.assertEqual((a["count"], a["w"], a["h"]), (b["count"], b["w"], b["h"]))
        self.assertTrue(np.array_equal(key_of(self.NAMES[0]), key_of(self.NAMES[1])))
        # highlighted and idle pictures of one entry must look different
        for n in range(1, 17):
            with self.subTest(cell=n):
                self.assertFalse(np.array_equal(a["cells"][n - 1], b["cells"][n - 1]))

    def test_shown_without_key_only_the_corners_change(self):
        # in the game the sheets have no key: the corner colour must stay a
        # thin margin round each card, never in its middle
        for name in self.NAMES:
            key = key_of(name)
            for n, c in enumerate(pack(name)["cells"], 1):
                corner = np.all(c == key, axis=-1)
                with self.subTest(pack=name, cell=n):
                    self.assertLess(corner.mean(), 0.05)
                    self.assertFalse(corner[4:-4, 4:-4].any())

    def test_portrait_frame_is_a_two_pixel_border_round_a_flat_inside(self):
        for name in self.NAMES:
            f = pack(name)["cells"][1].astype(np.int32)
            inside = f[2:-2, 2:-2]
            with self.subTest(pack=name):
                self.assertTrue((inside == inside[0, 0]).all(), "flat inside")
                ring = np.ones(f.shape[:2], bool)
                ring[2:-2, 2:-2] = False
                diff = np.abs(f[ring] - inside[0, 0]).sum(axis=-1)
                self.assertGreater(diff.min(), 60, "the border stands out from the inside")



class Keyboard(unittest.TestCase):
    def test_panel_is_solid_behind_the_keys_and_the_field(self):
        c = pack("vblx_clavier_contour")["cells"][0]
        solid = ~np.all(c == key_of("vblx_clavier_contour"), axis=-1)
        # keys 15 px in and 75 px down, field 67 px above the keys
        self.assertTrue(solid[75 - 67:75 + 4 * 32, 15:15 + 7 * 32].all())
        self.assertTrue(solid[c.shape[0] // 2, :].sum() > c.shape[1] - 4, "a panel, not a ring")

    def test_field_letters_read_on_the_pink_field(self):
        pink = luminance(np.array((0xFA, 0x9C, 0xDD), np.float32))
        for n, c in enumerate(pack("vblx_clavier_ecran")["cells"][:26], 1):
            art = c[~np.all(c == key_of("vblx_clavier_ecran"), axis=-1)].astype(np.float32)
            with self.subTest(letter=chr(64 + n)):
                self.assertLess(luminance(art).mean(), pink - 90)



def saturation(a):
    a = a.astype(np.float32)
    return (a.max(axis=-1) - a.min(axis=-1)).mean()


class MainMenu(unittest.TestCase):
    def test_highlighted_entries_stand_out_from_their_normal_pictures(self):
        c = pack("vblx_menu_principal")["cells"]
        key = key_of("vblx_menu_principal")
        for n in range(1, 7):
            lit, normal = c[n - 1], c[n + 5]
            with self.subTest(entry=n):
                lit_art = ~np.all(lit == key, axis=-1)
                normal_art = ~np.all(normal == key, axis=-1)
                self.assertGreater(saturation(lit[lit_art]), saturation(normal[normal_art]) + 10,
                                   "the highlighted picture is the brighter one")
                self.assertGreater(lit_art.sum(), normal_art.sum() * 1.1, "and the bigger one")



class Podium(unittest.TestCase):
    def test_first_place_in_the_middle_second_left_third_right(self):
        c = pack("vblx_podium")["cells"][0]
        solid = ~np.all(c == key_of("vblx_podium"), axis=-1)
        w = c.shape[1]

        def top(x0, x1):
            # the highest row solid across the middle half of a third
            q = (x1 - x0) // 4
            rows = np.where(solid[:, x0 + q:x1 - q].all(axis=1))[0]
            return rows[0]
        left, middle, right = top(0, w // 3), top(w // 3, 2 * w // 3), top(2 * w // 3, w)
        self.assertLess(middle, left)
        self.assertLess(left, right)
        self.assertGreater(middle, 30, "room above the blocks for names and pictures")



class EndOfLevel(unittest.TestCase):
    def test_first_cell_is_the_gold_trophy(self):
        # cell 1 is shown only for a new best time: it must be the cup, not a
        # won or lost picture out of place
        c = pack("vblx_finniveau")["cells"]
        key = key_of("vblx_finniveau")

        def gold(cell):
            art = cell[~np.all(cell == key, axis=-1)].astype(np.int32)
            return ((art[:, 0] > 200) & (art[:, 1] > 150) & (art[:, 2] < 120)).mean()
        self.assertGreater(gold(c[0]), 0.2)
        self.assertLess(max(gold(x) for x in c[13:]), gold(c[0]), "lost pictures are not golden")

    def test_trophy_leaves_the_new_best_line_clear(self):
        # the screen writes the new-best line across the trophy cell's top
        # rows (the line at picture y + 96, the cell at picture y + 106)
        cup = pack("vblx_finniveau")["cells"][0]
        self.assertTrue(np.all(cup[:22] == key_of("vblx_finniveau")))


if __name__ == "__main__":
    unittest.main()
