#!/usr/bin/env python3
"""The level names: one per level in every language, each fitting the bottom
band of the play screen as "(name)" in DejaVu Sans 15."""
import os
import sys
import unittest

from PIL import ImageFont

SOURCE = os.environ.get("VERBOLIX_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import msgbuild  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
ROOM = 150  # pixels left of the band's right edge before the small target word


class LevelNames(unittest.TestCase):
    def test_eight_names_fit_in_every_language(self):
        data = msgbuild.build(os.path.join(SOURCE, "assets", "texts", "msg", "mots.txt"))
        font = ImageFont.truetype(FONT, 15)
        lines = data.split(b"\n")[:-1]
        self.assertEqual(len(lines), 8 * len(msgbuild.LANGS))
        for line in lines:
            lang, number, text = int(line[0:2]), int(line[2:6]), line[9:].decode("utf-8")
            self.assertTrue(text.strip(), (lang, number))
            width = font.getlength("(" + text + ")")
            self.assertLessEqual(width, ROOM, f"language {lang}, level {number}: {text!r}")


if __name__ == "__main__":
    unittest.main()
