#!/usr/bin/env python3
"""The message files: every language has every message, and every text fits
the room its screen gives it, measured as the game measures it.

Widths come from the program `largeurs` (path in VERBOLIX_WIDTHS; ctest sets
it): the game's own TextLenght, that is SDL_ttf's TTF_SizeUTF8, with the
DejaVu fonts at the game's point sizes. Pillow's widths of the same texts
differ from these by up to a pixel per letter either way (40 pixels on a
long line), too much to judge a room by.

A text that a screen follows with a value (a level number, a word, a name,
"[F1]") is measured with a long value of that kind, and must end with the
space that keeps the two apart.

The rooms are read from the screens' code on the 640 x 480 picture. A text
keeps MARGIN pixels from the window's edges and from whatever is drawn
beside it, unless the code sets its own gap. The launcher's and the
preferences program's texts stand in controls that grow with them: here
only their completeness is checked; their layouts are checked in every
language by the launcher and preferences tests.
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("VERBOLIX_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import msgbuild  # noqa: E402

MSG_DIR = os.path.join(SOURCE, "assets", "texts", "msg")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FACES = {"S": "DejaVuSans.ttf", "B": "DejaVuSans-Bold.ttf"}

# Long values the screens append to a message.
NAME = "GABRIEL"    # a seven-letter player name (names have at most seven)
WORD = "CORNER"     # the longest target word
LEVEL = "8"         # level numbers have one digit
# The target word of each level: the word panel of the play screen's bottom
# band is as wide as the word.
WORDS = {1: "HI", 2: "SOS", 3: "DVD", 4: "CD", 5: "GO", 6: "GOLD", 7: "BREAK", 8: "CORNER"}

W = 640
MARGIN = 5
FULL = W - 2 * MARGIN          # a centred line with nothing beside it


def centred_before(x):
    """Room of a line centred on the 640-px picture that must end before x."""
    return 2 * (x - MARGIN - W // 2)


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


def widest(*texts):
    """The widest of texts drawn in one place (a heading over its column)."""
    return ("max",) + texts


# Rooms shared by several screens.
FOOTER = ("S", 13, FULL)   # grey help lines, centred, nothing beside them
# Bold 51 titles centred at the top (y 5 to 12) of screens whose two 32-px
# corner buttons (cancel and OK, or previous and next) start at x 576.
TITLE = ("B", 51, centred_before(576))
# The option screens' entry labels: from x 10 to the option icons at
# x 640 - 88 - 10 = 542, on the same rows.
OPTION_LABEL = ("B", 35, 542 - MARGIN - 10)

# Main menu labels start at entry x + menu cell width (64) + 10.
MENU_CELL_W = 64


def menu_label(n, entry_x, right):
    return ([n], ("B", 39, right - MARGIN - (entry_x + MENU_CELL_W + 10)), own(n))


# file -> (messages per language, rules, messages that must end with a space)
# A rule is (numbers, (face, size, room), compose): compose builds, from the
# texts of one language by number, what the screen shows for that number: a
# text in the rule's font, or a list of pieces added up: texts in the rule's
# font, (face, size, text) in another font, pixels as numbers, and
# widest(...) for texts that share one place. Room None: the file's texts are
# not measured here (controls that grow with their texts).
# Numbers no rule names must be unused placeholders.
def rules():
    label = longest_character_label()
    return {
        # Title "Verbolix", the theme and the notice are not translated.
        "menu_principal": (8, [
            # Play (y 50) runs under the player-change arrows (x 512-544, rows
            # 0-57, above its capitals) to the player's frame at x 544 and the
            # name under it, right-aligned at 632 (a seven-letter name starts
            # near 575): it ends before 544.
            menu_label(1, 185, 544),
            # Right of the others the background picture has the moon and the
            # pile of letter blocks; on each label's rows (top + 46) the first
            # of their pixels is at: entry 2 none (the moon starts at row 170),
            # entry 3 x 525 (the robot on the pile), entry 4 x 502 (block D),
            # entry 5 x 482 (block A). Quit stands on the knoll under the pile
            # and has the edge.
            menu_label(2, 100, W), menu_label(3, 70, 525), menu_label(4, 90, 502),
            menu_label(5, 170, 482), menu_label(6, 340, W),
            ([7, 8], FOOTER, None),
        ], []),
        "bienvenue": (9, [
            # Sans 23 at y 12, under the corner buttons' rows (0-32)
            ([1], ("S", 23, centred_before(576)), None),
            # centred lines under the portrait, nothing beside them
            ([2, 3, 4, 5, 6, 7], ("S", 15, FULL), None),
            ([8, 9], FOOTER, None),
        ], []),
        "niveau": (8, [
            ([1, 7], TITLE, None),     # y 12, corner buttons
            # "Level 8" and ", word: CORNER" centred as one line at y 70
            ([3, 4], ("S", 23, FULL), lambda t: [t[3] + LEVEL, t[4] + WORD]),
            ([8], FOOTER, None),
        ], [3, 4]),
        "finniveau": (5, [
            # Bold 39 centred in the middle of the screen. The winner's title
            # is followed by " NAME!"; when that is 640 px or more the name
            # goes to a second line, so the message alone must fit.
            ([1], ("B", 39, FULL), None),
            ([2, 3, 4], ("B", 39, FULL), None),
            ([4], FOOTER, None),
            # centred under the picture, above the trophy and the time
            ([5], ("S", 23, FULL), None),
        ], []),
        "tutorial": (21, [
            # Lines centred on an x of their page, beside the magnifier (a
            # 200 x 220 picture: ring, handle, arrow, stars). The limits are
            # the magnifier's drawn pixels at its place on the lines' rows.
            # Pages 1 and 2: centred on x 420; the magnifier ends at x 158 on
            # page 1's rows (167-290) and is below page 2's: the right edge
            # limits them, 2 x (635 - 420).
            ([1], ("S", 15, 2 * (W - MARGIN - 420)), lambda t: t[1] + " " + NAME + ","),
            ([2, 3, 4, 6, 7], ("S", 15, 2 * (W - MARGIN - 420)), None),
            ([5], FOOTER, None),
            # page 3: centred on x 220, rows 104-180; the magnifier's handle
            # starts at x 459 there, the left edge limits: 2 x (220 - 5)
            ([8, 9, 10], ("S", 15, 2 * (220 - MARGIN)), None),
            # page 4: centred on x 320, rows 164-184, left of the handle
            # (from x 551 on those rows): 2 x (546 - 320)
            ([11], ("S", 15, 2 * (551 - MARGIN - 320)), None),
            # page 5: centred on x 320, rows 294-342, right of the handle's
            # end (to x 122 on those rows): 2 x (320 - 127)
            ([12, 13], ("S", 15, 2 * (320 - 122 - MARGIN)), None),
            # page 6: y 260, the magnifier is in the top right corner
            ([14], ("S", 15, FULL), None),
            # page 7: centred on x 220 at mid-height, magnifier above
            ([15, 16], ("S", 15, 2 * (220 - MARGIN)), None),
            # page 8: centred on x 290, magnifier above
            ([17, 18], ("S", 15, 2 * (290 - MARGIN)), None),
            # page 9: centred on the middle, magnifier above
            ([19, 20], ("S", 15, FULL), None),
            ([21], ("S", 23, FULL), None),
        ], []),
        "fin": (6, [
            # Bold 63 at y 40: its capitals start below the next button (0-32)
            ([1], ("B", 63, FULL), None),
            ([2, 3, 4, 5], ("B", 35, FULL), None),
            ([6], FOOTER, None),
        ], []),
        "prefspendantjeu": (7, [
            # Bold 51 at y 30: the accents reach the back button's rows (0-32
            # at x 608)
            ([1], ("B", 51, centred_before(608)), None),
            ([2, 3, 5, 6], OPTION_LABEL, None),
            ([4, 7], FOOTER, None),
        ], []),
        "preferences": (8, [
            ([1], ("B", 51, centred_before(608)), None),   # y 10, back button at x 608
            ([2, 3, 4, 6], OPTION_LABEL, None),
            ([5, 7, 8], FOOTER, None),
        ], []),
        "monde": (24, [
            ([1], TITLE, None),
            # captions on white boxes centred in the 280-px level picture
            ([2, 4, 5, 17, 20], ("S", 23, 280 - 2 * MARGIN), None),
            ([21, 22, 23, 24], FOOTER, None),   # the keyboard screen's four lines
        ], []),
        "identification": (9, [
            ([1], TITLE, None),
            ([9], ("S", 22, FULL), None),      # y 80, under the corner buttons
            # centred in the profile box, 320 px between its border lines
            ([2], ("S", 22, 318 - 2 * MARGIN), then(2, LEVEL)),
            ([3], ("S", 22, 318 - 2 * MARGIN), then(3, LEVEL)),
            # the line, 10 px and the two 32-px arrows centred as one block
            # on the box's middle, while the arrows stand at its right end
            # (box x + 251 to + 315): the line ends 10 px before them when
            # l + 74 <= 310
            ([4], ("S", 22, 310 - 10 - 2 * 32), then(4, label)),
            ([5, 6, 7, 8], FOOTER, None),
        ], [2, 3, 4]),
        "choixjoueur": (6, [
            ([1], TITLE, None),                 # y 5, back and OK at x 576
            # right-aligned to x 300, before the row of icons at 308
            ([2, 3, 4], ("B", 30, 300 - MARGIN), None),
            # the hint from x 20 + 32 + 8 = 60, right of the information
            # button, to the edge
            ([5], ("S", 13, W - MARGIN - 60), then(5, "[F1]")),
            ([6], FOOTER, None),
        ], [5]),
        "utilisateurs": (8, [
            ([1], ("B", 51, FULL), None),        # no corner buttons here
            # beside the buttons: from x 390 + 32 + 8 = 430 to the edge
            ([2, 3, 4, 5], ("S", 18, W - MARGIN - 430), None),
            ([6, 7, 8], FOOTER, None),
        ], []),
        "scores": (9, [
            ([1, 4], ("B", 63, centred_before(576)), None),   # y 0 and 10, buttons from 576
            # the time pages' second title line: beside the scroll bar
            # (x 608, rows 32 to 416)
            ([7], ("B", 30, centred_before(608)), None),
            ([8], ("S", 18, FULL), None),        # podium caption under the title
            ([9], FOOTER, None),
            # podium headings: place at x 10, the name column 40 px after it,
            # the level right-aligned at the column x 640 - 32 - 20 = 588;
            # the rows (Sans 18) hold a name and a level under them
            ([6, 2, 3], ("B", 30, 588 - 10 - MARGIN), lambda t: [
                t[6], 40, widest(t[2], ("S", 18, NAME)), 20, widest(t[3], ("S", 18, LEVEL))]),
            # time headings: level at x 10, the name 30 px after it, the time
            # right-aligned at 588
            ([3, 2, 5], ("B", 30, 588 - 10 - MARGIN), lambda t: [
                widest(t[3], ("S", 18, LEVEL)), 30, widest(t[2], ("S", 18, NAME)), 20,
                widest(t[5], ("S", 18, "99:59"))]),
        ], []),
        # Level names in the play screen's bottom band, "(name)" in Sans 15
        # right-aligned at x 635, right of the word panel centred on x 320
        # (its half-width is (48 x letters + 20) / 2).
        "mots": (8, [
            ([n], ("S", 15, W - MARGIN - (W // 2 + (48 * len(WORDS[n]) + 20) // 2) - MARGIN),
             lambda t, n=n: "(" + t[n] + ")")
            for n in range(1, 9)
        ], []),
        # wxWidgets controls sized by the toolkit
        "verbx": (13, [(list(range(1, 14)), None, None)], []),
        "prefs_prog": (33, [(list(range(1, 34)), None, None)], []),
    }


class Widths:
    """Widths from the game's own measuring program, asked line by line."""

    def __init__(self, program):
        self.program = program
        self.process = None
        self.cache = {}

    def __call__(self, face, size, text):
        key = (face, size, text)
        if key not in self.cache:
            if "\n" in text or "\t" in text:
                raise ValueError(f"cannot measure {text!r}")
            if self.process is None:
                self.process = subprocess.Popen([self.program], stdin=subprocess.PIPE,
                                                stdout=subprocess.PIPE, text=True, encoding="utf-8")
            self.process.stdin.write(f"{os.path.join(FONT_DIR, FACES[face])}\t{size}\t{text}\n")
            self.process.stdin.flush()
            answer = self.process.stdout.readline()
            if not answer.strip().lstrip("-").isdigit() or int(answer) < 0:
                raise RuntimeError(f"{self.program} could not measure {text!r} in {FACES[face]} {size}")
            self.cache[key] = int(answer)
        return self.cache[key]

    def close(self):
        if self.process is not None:
            self.process.stdin.close()
            self.process.wait()
            self.process.stdout.close()
            self.process = None


def measure(width, face, size, shown):
    """Width of what compose built, in pixels."""
    if isinstance(shown, str):
        return width(face, size, shown)
    total = 0
    for piece in shown:
        if isinstance(piece, (int, float)):
            total += piece
        elif isinstance(piece, str):
            total += width(face, size, piece)
        elif piece[0] == "max":
            total += max(measure(width, face, size, [p]) for p in piece[1:])
        else:
            total += width(*piece)
    return total


def visible(shown):
    """What compose built, as one readable text for a report."""
    if isinstance(shown, str):
        return shown
    parts = []
    for piece in shown:
        if isinstance(piece, (int, float)):
            parts.append(f"<{piece}px>")
        elif isinstance(piece, str):
            parts.append(piece)
        elif piece[0] == "max":
            parts.append("|".join(visible([p]) for p in piece[1:]))
        else:
            parts.append(piece[2])
    return " ".join(parts)


def read_built(data):
    """Built message bytes -> {language: [text, ...]} in file order."""
    texts = {}
    for line in data.split(b"\n")[:-1]:
        lang, length, text = int(line[0:2]), int(line[6:9]), line[9:]
        if length != len(text):
            raise ValueError(f"language {lang}: declared length {length}, text {len(text)}")
        texts.setdefault(lang, []).append(text.decode("utf-8"))
    return texts


def problems(path, count, file_rules, spaced, width):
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
        for numbers, room_rule, compose in file_rules:
            if room_rule is None:
                continue
            face, size, room = room_rule
            shown = (compose or own(numbers[0]))(t)
            w = measure(width, face, size, shown)
            if w > room:
                where = "+".join(str(n) for n in numbers) if compose else str(numbers[0])
                out.append(f"{name} [{where}] {lang}: {visible(shown)!r} is {w} px "
                           f"in {FACES[face]} {size}, room {room}")
            if compose is None:
                for n in numbers[1:]:
                    w = width(face, size, t[n])
                    if w > room:
                        out.append(f"{name} [{n}] {lang}: {t[n]!r} is {w} px "
                                   f"in {FACES[face]} {size}, room {room}")
    return out


class MessageFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        program = os.environ.get("VERBOLIX_WIDTHS")
        if not program or not os.access(program, os.X_OK):
            # Another renderer's widths would judge wrongly: no measuring, no test.
            raise RuntimeError("VERBOLIX_WIDTHS must name the built program tests/texts/largeurs "
                               "(ctest sets it)")
        cls.width = Widths(program)

    @classmethod
    def tearDownClass(cls):
        cls.width.close()

    def test_every_text_fits_its_room_in_every_language(self):
        found = []
        files = rules()
        for name, (count, file_rules, spaced) in sorted(files.items()):
            path = os.path.join(MSG_DIR, name + ".txt")
            if not os.path.exists(path):
                found.append(f"{name}.txt: missing")
                continue
            found += problems(path, count, file_rules, spaced, self.width)
        # every message file the game ships has its rules
        for f in sorted(os.listdir(MSG_DIR)):
            if f.endswith(".txt") and f[:-4] not in files:
                found.append(f"{f}: no rules")
        self.assertEqual(found, [], "\n" + "\n".join(found))

    def test_widths_are_the_games(self):
        """The measuring program answers as TTF_SizeUTF8 does: in whole
        pixels, wider for more letters, the same for the same text, and the
        replacement mark for bytes that are not UTF-8."""
        w = self.width
        self.assertEqual(w("S", 13, "Ab"), w("S", 13, "Ab"))
        self.assertLess(w("S", 13, "Ab"), w("S", 13, "Abc"))
        self.assertLess(w("S", 13, "Abc"), w("B", 39, "Abc"))
        self.assertGreater(w("S", 23, "Ш"), 0)
        with self.assertRaises(ValueError):
            Widths(w.program)("S", 13, "x\ty")  # never sent: would break the line protocol
        broken = Widths(w.program)
        broken_face = dict(FACES)
        try:
            FACES["X"] = "no-such-font.ttf"
            with self.assertRaises(RuntimeError):
                broken("X", 13, "Ab")
        finally:
            FACES.clear()
            FACES.update(broken_face)
            broken.close()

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
            got = problems(path, 4, file_rules, [1], self.width)
            short = problems(path, 5, file_rules, [1], self.width)
        self.assertEqual(got.count("case.txt [1] pt: 'Level' must end with a space"), 1)
        for lang in msgbuild.LANGS:
            self.assertIn(f"case.txt [3] {lang}: no text", got)
            self.assertIn(f"case.txt [4] {lang}: should be unused, has 'Ok'", got)
            self.assertTrue(any(g.startswith(f"case.txt [2] {lang}: 'WWW") for g in got))
            self.assertIn(f"case.txt {lang}: 4 messages, expected 5", short)
        self.assertEqual(len(got), 1 + 3 * len(msgbuild.LANGS), "\n".join(got))

    def test_composed_lines_add_their_pieces(self):
        """Pieces in other fonts, gaps and shared places are all counted."""
        w = self.width
        a, b = w("B", 30, "Level"), w("S", 18, NAME)
        self.assertEqual(measure(w, "B", 30, ["Level", 40, ("S", 18, NAME)]), a + 40 + b)
        self.assertEqual(measure(w, "B", 30, [widest("Level", ("S", 18, "MMMMMMMMMMMM"))]),
                         max(a, w("S", 18, "MMMMMMMMMMMM")))


if __name__ == "__main__":
    unittest.main()
