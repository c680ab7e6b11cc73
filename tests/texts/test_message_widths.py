#!/usr/bin/env python3
"""The screens' message files: every language has every message, and every
text fits the room its screen gives it, measured in its own font.

Widths come from Pillow with the DejaVu fonts at the game's point sizes, which
is within a pixel or two of SDL_ttf. A text that a screen follows with a value
(a level number, a word, a name, "[F1]") is measured with a long value of
that kind, and must end with the space that keeps the two apart.
"""
import os
import sys
import tempfile
import unittest

from PIL import ImageFont

SOURCE = os.environ.get("VERBOLIX_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import msgbuild  # noqa: E402

MSG_DIR = os.path.join(SOURCE, "assets", "texts", "msg")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FACES = {"S": "DejaVuSans.ttf", "B": "DejaVuSans-Bold.ttf"}

# Long values the screens append to a message.
NAME = "GABRIEL"    # a seven-letter player name
WORD = "CORNER"     # the longest target word
LEVEL = "8"


def longest_character_label():
    path = os.path.join(SOURCE, "assets", "texts", "joueurs_caract.txt")
    with open(path, encoding="utf-8") as f:
        labels = [line.rstrip("\r\n")[3:].rstrip() for line in f if line.strip()]
    return max(labels, key=len) if labels else "MMMMMMMMMMMMMMM"


def own(n):
    return lambda t: t[n]


def then(n, value):
    """Message n followed directly by a value."""
    return lambda t: t[n] + value


# Rooms shared by several screens.
FOOTER = ("S", 13, 630)        # grey help lines, centred on the 640-px width
TITLE = ("B", 51, 500)         # centred titles that must clear the top-right buttons
OPTION_LABEL = ("B", 35, 510)  # entry labels from x 10 to the option icon (x >= 538)

# Main menu labels start at entry x + menu cell width + 10; the first must end
# before the player frame at x 540, the others before the right edge.
MENU_CELL_W = 64


def menu_label(n, entry_x, right):
    return ([n], ("B", 39, right - (entry_x + MENU_CELL_W + 10)), own(n))


def pad(pixels):
    """Blanks at least that wide in Bold 30, the headings' font."""
    return " " * -int(-pixels // font("B", 30).getlength(" "))


# file -> (messages per language, rules, messages that must end with a space)
# A rule is (numbers, (face, size, room), compose): compose builds, from the
# texts of one language by number, what the screen shows for that number.
# Numbers no rule names must be unused placeholders.
def rules():
    label = longest_character_label()
    return {
        "menu_principal": (8, [
            menu_label(1, 185, 540), menu_label(2, 100, 630), menu_label(3, 70, 630),
            menu_label(4, 90, 630), menu_label(5, 170, 630), menu_label(6, 340, 630),
            ([7, 8], FOOTER, None),
        ], []),
        "bienvenue": (9, [
            ([1], ("S", 23, 500), None),
            ([2, 3, 4, 5, 6, 7], ("S", 15, 620), None),
            ([8, 9], FOOTER, None),
        ], []),
        "niveau": (8, [
            ([1, 7], TITLE, None),
            # "Level 8" and ", word: CORNER" centred as one line
            ([3, 4], ("S", 23, 620), lambda t: t[3] + LEVEL + t[4] + WORD),
            ([8], FOOTER, None),
        ], [3, 4]),
        "finniveau": (5, [
            ([1], ("B", 39, 620), lambda t: t[1] + " " + NAME + "!"),
            ([2, 3, 4], ("B", 39, 620), None),
            ([4], FOOTER, None),
            ([5], ("S", 23, 620), None),
        ], []),
        "tutorial": (21, [
            # page 1 and 2 texts are centred right of the magnifier (about 200 wide)
            ([1], ("S", 15, 420), lambda t: t[1] + " " + NAME + ","),
            ([2, 3, 4, 6, 7], ("S", 15, 420), None),
            ([5], FOOTER, None),
            ([8, 9, 10, 15, 16], ("S", 15, 420), None),   # centred on x 220
            ([17, 18], ("S", 15, 560), None),             # centred on x 290
            # page 4's line runs above the magnifier on the I, left of its handle
            ([11], ("S", 15, 480), None),
            ([12, 13, 14, 19, 20], ("S", 15, 620), None),
            ([21], ("S", 23, 620), None),
        ], []),
        "fin": (6, [
            ([1], ("B", 63, 620), None),
            ([2, 3, 4, 5], ("B", 35, 620), None),
            ([6], FOOTER, None),
        ], []),
        "prefspendantjeu": (7, [
            ([1], TITLE, None),
            ([2, 3, 5, 6], OPTION_LABEL, None),
            ([4, 7], FOOTER, None),
        ], []),
        "preferences": (8, [
            ([1], TITLE, None),
            ([2, 3, 4, 6], OPTION_LABEL, None),
            ([5, 7, 8], FOOTER, None),
        ], []),
        "monde": (24, [
            ([1], TITLE, None),
            # captions on white boxes inside the 280-px level picture
            ([2, 4, 5, 17, 20], ("S", 23, 270), None),
            ([21, 22, 23, 24], FOOTER, None),
        ], []),
        "identification": (9, [
            ([1], TITLE, None),
            ([9], ("S", 22, 620), None),
            ([2], ("S", 22, 300), then(2, LEVEL)),
            ([3], ("S", 22, 300), then(3, LEVEL)),
            # the line and its two 32-px arrows, 10 px apart, within 315 px
            ([4], ("S", 22, 315 - 10 - 2 * 32), then(4, label)),
            ([5, 6, 7, 8], FOOTER, None),
        ], [2, 3, 4]),
        "choixjoueur": (6, [
            ([1], TITLE, None),
            ([2, 3, 4], ("B", 30, 300), None),   # each followed by up to nine icons
            ([5], ("S", 13, 300), then(5, "[F1]")),
            ([6], FOOTER, None),
        ], [5]),
        "utilisateurs": (8, [
            ([1], TITLE, None),
            ([2, 3, 4, 5], ("S", 18, 150), None),   # labels beside the buttons
            ([6, 7, 8], FOOTER, None),
        ], []),
        "scores": (9, [
            ([1, 4], ("B", 63, 500), None),
            ([7], ("B", 30, 620), None),
            ([8], ("S", 18, 300), None),
            ([9], FOOTER, None),
            # podium headings: place at x 10, name 40 px after it, level
            # right-aligned at the button column, 20 px apart at least
            ([6, 2, 3], ("B", 30, 578), lambda t: t[6] + pad(40) + t[2] + pad(20) + t[3]),
            # time headings: level at x 10, name 30 px after it, time right-aligned
            ([3, 2, 5], ("B", 30, 578), lambda t: t[3] + pad(30) + t[2] + pad(20) + t[5]),
        ], []),
    }


_fonts = {}


def font(face, size):
    key = (face, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(os.path.join(FONT_DIR, FACES[face]), size)
    return _fonts[key]


def read_built(data):
    """Built message bytes -> {language: [text, ...]} in file order."""
    texts = {}
    for line in data.split(b"\n")[:-1]:
        lang, length, text = int(line[0:2]), int(line[6:9]), line[9:]
        if length != len(text):
            raise ValueError(f"language {lang}: declared length {length}, text {len(text)}")
        texts.setdefault(lang, []).append(text.decode("utf-8"))
    return texts


def problems(path, count, file_rules, spaced):
    """Every way the message file at path breaks its screen, as readable lines."""
    name = os.path.basename(path)
    try:
        data = msgbuild.build(path)
    except SystemExit as e:
        return [f"{name}: {e}"]
    out = []
    texts = read_built(data)
    named = {n for numbers, _, _ in file_rules for n in numbers}
    for lang_no, lang in enumerate(msgbuild.LANGS):
        lines = texts.get(lang_no, [])
        if len(lines) != count:
            out.append(f"{name} {lang}: {len(lines)} messages, expected {count}")
            continue
        t = {k: s for k, s in enumerate(lines, 1)}
        for n in range(1, count + 1):
            if n not in named and t[n] != "-":
                out.append(f"{name} [{n}] {lang}: should be unused, has {t[n]!r}")
            if n in named and (t[n] == "-" or not t[n].strip()):
                out.append(f"{name} [{n}] {lang}: no text")
        for n in spaced:
            if not t[n].endswith(" "):
                out.append(f"{name} [{n}] {lang}: {t[n]!r} must end with a space")
        for numbers, (face, size, room), compose in file_rules:
            shown = (compose or own(numbers[0]))(t)
            width = font(face, size).getlength(shown)
            if width > room:
                where = "+".join(str(n) for n in numbers) if compose else str(numbers[0])
                out.append(f"{name} [{where}] {lang}: {shown!r} is {width:.0f} px "
                           f"in {FACES[face]} {size}, room {room}")
            if compose is None:
                for n in numbers[1:]:
                    width = font(face, size).getlength(t[n])
                    if width > room:
                        out.append(f"{name} [{n}] {lang}: {t[n]!r} is {width:.0f} px "
                                   f"in {FACES[face]} {size}, room {room}")
    return out


class MessageFiles(unittest.TestCase):
    def test_every_text_fits_its_room_in_every_language(self):
        found = []
        for name, (count, file_rules, spaced) in sorted(rules().items()):
            path = os.path.join(MSG_DIR, name + ".txt")
            if not os.path.exists(path):
                found.append(f"{name}.txt: missing")
                continue
            found += problems(path, count, file_rules, spaced)
        self.assertEqual(found, [], "\n" + "\n".join(found))

    def test_the_check_reports_each_kind_of_fault(self):
        """A small source with one fault of each kind: every one is reported."""
        src = []
        for n, text in ((1, "Level "), (2, "W" * 40), (3, None), (4, "Ok")):
            src.append(f"[{n}] " + ("unused" if text is None else "case"))
            if text is not None:
                src += [f"{lang}: {text}" for lang in msgbuild.LANGS]
        src[src.index("pt: Level ")] = "pt: Level"    # the space an editor may strip
        file_rules = [([1], ("S", 13, 100), then(1, "8")),
                      ([2], ("B", 39, 300), None),
                      ([3], ("S", 13, 100), None)]   # 3 is a placeholder; 4 is named nowhere
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "case.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(src) + "\n")
            got = problems(path, 4, file_rules, [1])
            short = problems(path, 5, file_rules, [1])
        self.assertEqual(got.count("case.txt [1] pt: 'Level' must end with a space"), 1)
        for lang in msgbuild.LANGS:
            self.assertIn(f"case.txt [3] {lang}: no text", got)
            self.assertIn(f"case.txt [4] {lang}: should be unused, has 'Ok'", got)
            self.assertTrue(any(g.startswith(f"case.txt [2] {lang}: 'WWW") for g in got))
            self.assertIn(f"case.txt {lang}: 4 messages, expected 5", short)
        self.assertEqual(len(got), 1 + 3 * len(msgbuild.LANGS), "\n".join(got))

if __name__ == "__main__":
    unittest.main()
