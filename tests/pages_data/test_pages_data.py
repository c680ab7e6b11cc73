#!/usr/bin/env python3
"""The built page files: present in all eleven languages, written in the
game's mark-up (Latin-1, known tags, balanced sections) and small enough for
the room their screen gives them. The launcher's help page is UTF-8 HTML.
The manual and the about pages scroll, so they have no room to fit; their
pictures are checked here as files (test_pages_documents draws them).

Heights are estimated with Pillow and the DejaVu fonts at the game's point
sizes, laying the text out the way the page renderer does (vertical space
before each tag, words with their blank, 10 px after each word).
"""
import html.parser
import os
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageFont

SOURCE = os.environ.get("VERBOLIX_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.environ.get("VERBOLIX_DATA_DIR", "")
TEXTE = os.path.join(DATA, "texte")
PAGEBUILD = os.path.join(SOURCE, "assets", "texts", "pages", "pagebuild.py")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
LANGS = range(11)
ROOM = 340  # height left for a page between its screen's heading and footer

SECTIONED = {"introniveau": "@niv", "perso": "@per"}
GAME_KINDS = ("introniveau", "perso", "attrib", "manual", "apropos")
DOCUMENTS = ("manual", "apropos")
HELP_KINDS = ("intro",)
TAG_SPACE = {"P": 10, "BR": 10, "H1": 30, "H2": 20, "H2 ALIGN=CENTER": 20,
             "H3": 20, "H3 ALIGN=CENTER": 20}
STYLE = {"H1": 0, "H2": 1, "H2 ALIGN=CENTER": 1, "H3": 2, "H3 ALIGN=CENTER": 2, "P": 3}
IMG = re.compile(r'^IMG (ALIGN=LEFT |ALIGN=CENTER )?SRC="[^"]+"$')

_fonts = {}


def font(face, size):
    key = (face, size)
    if key not in _fonts:
        name = "DejaVuSans-Bold.ttf" if face == "B" else "DejaVuSans.ttf"
        _fonts[key] = ImageFont.truetype(os.path.join(FONT_DIR, name), size)
    return _fonts[key]


# Fonts (first heading, second, third, body) and text width of the screens.
# The level introduction's are fixed; the character and attributes pages are
# checked against these and against the larger fonts of the information pages,
# so they fit whichever the player choice screen uses.
INTRO_LAYOUT = ([("B", 51), ("S", 23), ("S", 13), ("S", 15)], 614)
INFO_LAYOUT = ([("B", 39), ("B", 30), ("S", 23), ("S", 18)], 550)
LAYOUTS = {"introniveau": [INTRO_LAYOUT], "perso": [INTRO_LAYOUT, INFO_LAYOUT],
           "attrib": [INTRO_LAYOUT, INFO_LAYOUT]}


def line_count(text, f, width):
    """Lines the renderer needs for a text (not centred)."""
    words = text.split()
    if not words:
        return 0
    widths = [f.getlength(w if i == 0 else " " + w) for i, w in enumerate(words)]
    lines, i = 0, 0
    while i < len(widths):
        total = 0
        start = i
        while i < len(widths) and total + widths[i] + 10 <= width:
            total += widths[i] + 10
            i += 1
        if i == start:  # a word wider than the line goes alone on it
            i += 1
        lines += 1
    return lines


def page_height(lines, layout):
    fonts, width = layout
    heights = [sum(font(*fd).getmetrics()) for fd in fonts]
    y = 0
    for line in lines:
        m = re.match(r"^<([^>]*)>([^<]*)", line)
        if not m:
            continue
        tag, text = m.group(1), m.group(2)
        if tag.startswith("IMG"):
            raise AssertionError("pictures are not expected in these pages")
        y += TAG_SPACE.get(tag, 0)
        if tag not in STYLE:
            continue
        style = STYLE[tag]
        f = font(*fonts[style])
        n = 1 if tag.endswith("ALIGN=CENTER") else line_count(text, f, width)
        y += n * heights[style]
    return y


def read(kind, lang):
    with open(os.path.join(TEXTE, f"vblx_{kind}{lang}.html"), "rb") as f:
        return f.read()


def sections(lines, marker, count):
    """The sections as the game's extractor finds them (case and blanks
    ignored); also checks that nothing lies outside them."""
    found = {}
    current = None
    for line in lines:
        key = line.strip().lower()
        if current is None:
            if not key:
                continue
            if not key.startswith(marker):
                raise AssertionError(f"text outside a section: {line!r}")
            current = key
            found[current] = []
        elif key == current:
            current = None
        else:
            found[current].append(line)
    if current is not None:
        raise AssertionError(f"section {current} never closed")
    expected = [f"{marker}{n}" for n in range(1, count + 1)]
    if sorted(found, key=lambda k: int(k[len(marker):])) != expected:
        raise AssertionError(f"sections {list(found)}, expected {expected}")
    return [found[k] for k in expected]


def game_page_parts(kind, lang):
    """The page file's lines, split into what one screen shows at a time."""
    data = read(kind, lang)
    lines = data.decode("latin-1").split("\n")
    if kind in SECTIONED:
        return sections(lines, SECTIONED[kind], 8)
    return [lines]


class PagesPresent(unittest.TestCase):
    def test_every_page_in_every_language(self):
        for kind in GAME_KINDS + HELP_KINDS:
            for lang in LANGS:
                path = os.path.join(TEXTE, f"vblx_{kind}{lang}.html")
                with self.subTest(path=path):
                    self.assertTrue(os.path.isfile(path))
                    self.assertGreater(os.path.getsize(path), 200)

    def test_languages_are_distinct_texts(self):
        for kind in GAME_KINDS + HELP_KINDS:
            texts = [read(kind, lang) for lang in LANGS]
            self.assertEqual(len(set(texts)), len(texts), kind)


class GamePages(unittest.TestCase):
    def test_latin1_text_in_known_tags(self):
        for kind in GAME_KINDS:
            for lang in LANGS:
                data = read(kind, lang)
                with self.subTest(kind=kind, lang=lang):
                    # UTF-8 or Windows bytes would show as stray signs in the game.
                    self.assertFalse(re.search(rb"[\x80-\x9f]", data), "bytes 0x80-0x9f")
                    if re.search(rb"[\x80-\xff]", data):
                        with self.assertRaises(UnicodeDecodeError, msg="looks like UTF-8"):
                            data.decode("utf-8")
                    for line in data.decode("latin-1").split("\n"):
                        self.assertLessEqual(len(line.encode("latin-1")), 2047)
                        if not line.strip() or line.strip().startswith("@"):
                            continue
                        m = re.match(r"^<([^>]*)>(.*)$", line)
                        self.assertTrue(m, line)
                        tag, rest = m.group(1), m.group(2)
                        self.assertTrue(tag in TAG_SPACE or IMG.match(tag), line)
                        if tag in STYLE:
                            close = "</%s>" % tag.split()[0]
                            # The text runs to the next "<": that must be the closing tag.
                            self.assertTrue(rest.endswith(close), line)
                            self.assertNotIn("<", rest[: -len(close)], line)
                            self.assertTrue(rest[: -len(close)].strip(), line)

    def test_each_section_has_a_heading_and_text(self):
        for kind in GAME_KINDS:
            for lang in LANGS:
                for n, part in enumerate(game_page_parts(kind, lang), 1):
                    with self.subTest(kind=kind, lang=lang, section=n):
                        tags = [re.match(r"<([^>]*)>", line).group(1) for line in part if line.strip()]
                        self.assertTrue(tags and tags[0].startswith("H"), tags)
                        self.assertIn("P", tags)

    def test_each_screenful_fits_its_room(self):
        worst = {}
        for kind in LAYOUTS:
            for lang in LANGS:
                for n, part in enumerate(game_page_parts(kind, lang), 1):
                    for layout in LAYOUTS[kind]:
                        h = page_height(part, layout)
                        worst[kind] = max(worst.get(kind, 0), h)
                        with self.subTest(kind=kind, lang=lang, section=n, body=layout[0][3]):
                            self.assertLessEqual(h, ROOM)
        print("tallest screenful:", worst, file=sys.stderr)

    def test_layout_estimate_wraps_and_counts(self):
        # A sanity fixture for the estimate itself: one heading, one long paragraph.
        body = font("S", 15)
        long = " ".join(["word"] * 200)
        lines = line_count(long, body, 614)
        self.assertGreater(lines, 5)
        h = page_height(["<H2>Title</H2>", f"<P>{long}</P>", "text without a tag"], INTRO_LAYOUT)
        self.assertEqual(h, 20 + sum(font("S", 23).getmetrics()) + 10 + lines * sum(body.getmetrics()))


def pictures(kind, lang):
    return re.findall(r'^<IMG (?:ALIGN=\w+ )?SRC="([^"]+)">', read(kind, lang).decode("latin-1"), re.M)


class Documents(unittest.TestCase):
    def test_same_pictures_in_every_language_as_rgb_png_files(self):
        for kind in DOCUMENTS:
            first = pictures(kind, 0)
            self.assertTrue(first, kind)
            for lang in LANGS:
                self.assertEqual(pictures(kind, lang), first, f"{kind} {lang}")
            for path in set(first):
                with self.subTest(path=path), Image.open(os.path.join(DATA, path)) as img:
                    # The renderer blits pictures as they are: no palette, no alpha.
                    self.assertEqual(img.format, "PNG")
                    self.assertEqual(img.mode, "RGB")

    def test_headings_fit_on_one_line(self):
        # A heading wider than the text is split after a word; keep them short.
        # The readers' text runs from x 8 to 640 - (32 + 18).
        fonts, width = INFO_LAYOUT[0], 640 - (32 + 18) - 8
        for kind in DOCUMENTS:
            for lang in LANGS:
                for line in read(kind, lang).decode("latin-1").split("\n"):
                    m = re.match(r"^<(H1|H2)>([^<]*)<", line)
                    if m:
                        with self.subTest(kind=kind, lang=lang, heading=m.group(2)):
                            f = font(*fonts[0 if m.group(1) == "H1" else 1])
                            self.assertEqual(line_count(m.group(2), f, width), 1)

    def test_the_manual_shows_every_special_object_and_every_enemy_kind(self):
        names = set(pictures("manual", 1))
        shown = {int(n) for p in names for n in re.findall(r"\d+", p) if "/obj" in p}
        self.assertEqual(shown, set(range(27, 56)))
        for kind in ("voleurs", "rodeurs", "poursuivants", "patrouilles", "tireurs", "missiles", "perceuse"):
            self.assertIn(f"images/manuel/{kind}.png", names)


class _Html(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack, self.title, self.kbd, self.current = [], "", [], None

    def handle_starttag(self, tag, attrs):
        if tag not in ("meta", "br", "hr", "img", "link"):
            self.stack.append(tag)
        if tag == "kbd":
            self.kbd.append("")

    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            raise AssertionError(f"</{tag}> closes {self.stack[-1:] or 'nothing'}")
        self.stack.pop()

    def handle_data(self, data):
        if self.stack and self.stack[-1] == "title":
            self.title += data
        if self.stack and self.stack[-1] == "kbd":
            self.kbd[-1] += data


class HelpPage(unittest.TestCase):
    def test_utf8_html_with_title_and_controls(self):
        for lang in LANGS:
            with self.subTest(lang=lang):
                text = read("intro", lang).decode("utf-8")
                self.assertTrue(text.startswith("<!DOCTYPE html>"))
                self.assertIn('<meta charset="utf-8">', text)
                p = _Html()
                p.feed(text)
                p.close()
                self.assertEqual(p.stack, [])
                self.assertTrue(p.title.strip())
                keys = {k.strip().lower() for k in p.kbd}
                # the one-letter keys stay the same in every language
                for key in ("p", "s", "f"):
                    self.assertIn(key, keys)
                self.assertGreaterEqual(len(keys), 9, keys)


class Builder(unittest.TestCase):
    """A faulty source stops the build and writes no page at all."""

    GOOD = "@niv{n}\n<H2>Title</H2>\n<P>Some text.</P>\n@niv{n}\n"

    def source(self, first_language):
        rest = "".join(self.GOOD.format(n=n) for n in range(1, 9))
        blocks = [f"[{k}]\n" + (first_language if i == 0 else rest)
                  for i, k in enumerate(["fr", "en", "it", "de", "es", "sv", "ru", "la", "pl", "hu", "pt"])]
        return "\n".join(blocks)

    def build(self, text, kind="introniveau"):
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "src.txt")
            with open(src, "w", encoding="utf-8") as f:
                f.write(text)
            r = subprocess.run([sys.executable, PAGEBUILD, kind, src, d], capture_output=True, text=True)
            written = sorted(x for x in os.listdir(d) if x.endswith(".html"))
            return r.returncode, written, r.stderr

    def test_good_source_builds_all_languages_and_transliterates(self):
        first = self.GOOD.format(n=1).replace("Title", "Вор łódź œuf") + "".join(
            self.GOOD.format(n=n) for n in range(2, 9))
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "src.txt")
            with open(src, "w", encoding="utf-8") as f:
                f.write(self.source(first))
            r = subprocess.run([sys.executable, PAGEBUILD, "introniveau", src, d], capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(len([x for x in os.listdir(d) if x.endswith(".html")]), 11)
            with open(os.path.join(d, "vblx_introniveau0.html"), "rb") as f:
                self.assertIn(b"<H2>Vor l\xf3dz oeuf</H2>", f.read())

    def test_faults_stop_the_build(self):
        good = "".join(self.GOOD.format(n=n) for n in range(2, 9))
        cases = {
            "unknown tag": "@niv1\n<H4>Title</H4>\n@niv1\n" + good,
            "text not closed": "@niv1\n<P>Text <B>bold</B></P>\n@niv1\n" + good,
            "section never closed": "@niv1\n<P>Text</P>\n" + good,
            "section missing": good,
            "text outside a section": "<P>Loose</P>\n" + self.GOOD.format(n=1) + good,
            "line too long": "@niv1\n<P>" + "x" * 2100 + "</P>\n@niv1\n" + good,
            "not Latin-1": "@niv1\n<P>日本</P>\n@niv1\n" + good,
        }
        for name, first in cases.items():
            with self.subTest(name):
                code, written, err = self.build(self.source(first))
                self.assertNotEqual(code, 0)
                self.assertEqual(written, [])
                self.assertTrue(err.strip())
        picture = '<IMG ALIGN=LEFT SRC="images/manuel/obj27.png">'
        other = '<IMG ALIGN=LEFT SRC="images/manuel/obj42.png">'
        centred = '<IMG ALIGN=CENTER SRC="images/manuel/titre.png">'
        # The first language's page of each case; the other ten are good.
        doc_cases = {
            "text after a picture": picture + "shown nowhere\n<P>Text.</P>",
            "picture outside images/": '<IMG SRC="../secret.png">\n<H2>Next</H2>',
            "pictures differ between languages": other + "\n<P>Text.</P>",
            # what the renderer would draw beside or over a left picture
            "second paragraph beside a picture": picture + "\n<P>Text.</P>\n<P>More.</P>",
            "picture without its paragraph": picture + "\n" + picture + "\n<P>Text.</P>",
            "heading over a picture": picture + "\n<H2>Next</H2>\n<P>Text.</P>",
            "text at a centred picture's edge": centred + "\n<P>Text.</P>",
        }
        good = picture + "\n<P>Text.</P>\n" + other + "\n<P>Text.</P>\n<H2>Next</H2>\n<P>Text.</P>"
        langs = ["fr", "en", "it", "de", "es", "sv", "ru", "la", "pl", "hu", "pt"]

        def document(first):
            return "\n".join(f"[{k}]\n<H1>Title</H1>\n{first if i == 0 else good}" for i, k in enumerate(langs))
        for name, first in doc_cases.items():
            with self.subTest(name):
                code, written, err = self.build(document(first), kind="manual")
                self.assertNotEqual(code, 0)
                self.assertEqual(written, [])
                self.assertTrue(err.strip())
        code, written, err = self.build(document(good), kind="manual")
        self.assertEqual((code, len(written)), (0, 11), err)
        code, written, _ = self.build("[fr]\ntitle: Aide\n<p>x</p>\n", kind="intro")
        self.assertNotEqual(code, 0)  # ten languages missing
        self.assertEqual(written, [])


if __name__ == "__main__":
    unittest.main(verbosity=1)
