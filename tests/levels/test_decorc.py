#!/usr/bin/env python3
"""The decor compiler: wall joining, cell encoding, map errors, our own maps."""
import glob
import os
import sys
import tempfile
import unittest

SOURCE = os.environ.get("VERBOLIX_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import decorc  # noqa: E402

TILESETS = """
tileset t threshold 20 count 30
  wallset w 1
  tile rock 17
  floor f 22
  floor g 23
"""


def cells(data):
    """(tile, number, type) per cell of a compiled decor, row by row."""
    cols, rows = int(data[13:18]), int(data[18:23])
    out = []
    for i in range(cols * rows):
        c = data[23 + 7 * i:30 + 7 * i]
        out.append((int(c[0:3]), int(c[3:6]), c[6] - 48))
    return cols, out


class Compiler(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.tilesets_path = os.path.join(self.dir.name, "tilesets.txt")
        with open(self.tilesets_path, "w") as f:
            f.write(TILESETS)
        self.tilesets = decorc.read_tilesets(self.tilesets_path)

    def tearDown(self):
        self.dir.cleanup()

    def compile(self, text):
        path = os.path.join(self.dir.name, "m.map")
        with open(path, "w") as f:
            f.write(text)
        ts, grid, start = decorc.parse_map(path, self.tilesets)
        return decorc.compile_map(ts, grid, start, "m.dec")

    def test_walls_join_their_own_set_and_the_outside(self):
        data = self.compile("tileset: t\nstart: 2 2\nlegend:\n  r = tile rock\n"
                            "  1 = enemy 12 17 on g\nmap:\n"
                            "#######\n"
                            "#@....#\n"
                            "#.#.###\n"
                            "#Q..1k#\n"
                            "###r###\n")
        self.assertEqual(data[:23], b"DEC00002000020000700005")
        cols, cs = cells(data)
        at = lambda c, r: cs[(r - 1) * cols + (c - 1)]  # noqa: E731
        expected = [
            ((3, 3), (1, 0, 0)),     # a pillar joins nothing: mask 0
            ((5, 3), (3, 0, 0)),     # joined east only
            ((6, 3), (11, 0, 0)),    # east and west
            ((7, 3), (16, 0, 0)),    # on the border: all four
            ((3, 5), (13, 0, 0)),    # south is outside, east is a rock, not a wall
            ((4, 5), (17, 0, 0)),    # the rock itself
            ((1, 1), (16, 0, 0)),
            ((2, 2), (22, 0, 0)),    # start on the first floor
            ((2, 4), (22, 17, 0)),   # letter Q
            ((5, 4), (23, 17, 12)),  # enemy type 12 ("<") on floor g
            ((6, 4), (22, 48, 0)),   # key
        ]
        for (c, r), want in expected:
            self.assertEqual(at(c, r), want, (c, r))
        self.assertEqual(data[23 + 7 * (3 * 7 + 4) + 6:23 + 7 * (3 * 7 + 4) + 7], b"<")

    def test_map_errors(self):
        base = "tileset: t\n{head}legend:\n{legend}map:\n{rows}"
        good_rows = "#####\n#@..#\n#####\n"
        table = [
            ("uneven rows", {"rows": "#####\n#@..##\n#####\n"}, "cells wide"),
            ("unknown symbol", {"rows": "#####\n#@.%#\n#####\n"}, "not in the legend"),
            ("two starts", {"rows": "#####\n#@.@#\n#####\n"}, "second start"),
            ("no start", {"rows": "#####\n#...#\n#####\n"}, "no start cell"),
            ("start elsewhere", {"head": "start: 3 2\n"}, "the '@' is at (2, 2)"),
            ("game-only enemy type", {"legend": "  1 = enemy 6 65\n"}, "cannot be placed"),
            ("a wall as floor", {"legend": "  , = floor rock\n"}, "is a wall"),
            ("object out of range", {"legend": "  q = obj 56\n"}, "not one of 1-55"),
            ("unknown wall set", {"legend": "  q = wall brick\n"}, "no wall set"),
            ("unreadable legend", {"legend": "  q = monster\n"}, "cannot read"),
        ]
        for what, parts, message in table:
            text = base.format(head=parts.get("head", ""), legend=parts.get("legend", ""),
                               rows=parts.get("rows", good_rows))
            with self.assertRaises(decorc.MapError, msg=what) as cm:
                self.compile(text)
            self.assertIn(message, str(cm.exception), what)

    def test_scatter_is_fixed_per_map(self):
        ts = self.tilesets["t"]
        ts.scatter = [("f", 1), ("g", 1)]
        a = self.compile("tileset: t\nmap:\n" + "#" * 12 + "\n#@" + "." * 9 + "#\n" + "#" * 12 + "\n")
        b = self.compile("tileset: t\nmap:\n" + "#" * 12 + "\n#@" + "." * 9 + "#\n" + "#" * 12 + "\n")
        self.assertEqual(a, b)
        floors = {t for t, _, _ in cells(a)[1] if t > 20}
        self.assertEqual(floors, {22, 23})


class OurMaps(unittest.TestCase):
    def test_every_map_compiles_with_its_tileset(self):
        levels = os.path.join(SOURCE, "assets", "levels")
        tilesets = decorc.read_tilesets(os.path.join(levels, "tilesets.txt"))
        maps = sorted(glob.glob(os.path.join(levels, "*.map")))
        self.assertTrue(maps)
        for path in maps:
            ts, grid, start = decorc.parse_map(path, tilesets)
            data = decorc.compile_map(ts, grid, start, os.path.basename(path))
            self.assertEqual(len(data), 23 + 7 * len(grid) * len(grid[0]), path)


if __name__ == "__main__":
    unittest.main()
