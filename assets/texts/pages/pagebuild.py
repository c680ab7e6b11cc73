#!/usr/bin/env python3
"""Builds the page files of the data directory from their UTF-8 sources.

One source per page kind holds all eleven languages, each opened by a line
"[xx]" (language keys as in tools/msgbuild.py: fr en it de es sv ru la pl hu
pt). Lines starting with "#" before the first language are comments.

Kinds:
  game pages (introniveau, perso, attrib, manual, apropos): the lines are the
      game's mark-up, one tag at the start of each line, written as UTF-8
      (the game draws its texts with UTF-8 functions). Section markers ("@niv1", "@per3"...) are copied as they
      stand. The pictures a page names (IMG tags, paths inside the data
      directory) must be the same, in the same order, in every language: the
      illustrations belong to the document, not to one translation.
  browser pages (intro: the launcher's help page; accueil: the game's home
      page, opened by the launcher's web link): the first line of a language
      is "title: ...", the rest is the body of an ordinary UTF-8 HTML page
      for a web browser.

Everything is checked while building (known tags, line length, balanced and
complete sections), so a faulty source stops the build instead of showing a
broken page in the game.

usage: pagebuild.py KIND SOURCE OUTDIR
  writes OUTDIR/vblx_<KIND><L>.html for L = 0..10
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import msgbuild  # noqa: E402

LANGS = msgbuild.LANGS
MAX_LINE = 2047  # the renderer's line buffer keeps 2047 bytes and its terminator
TAGS = ("P", "BR", "H1", "H2", "H2 ALIGN=CENTER", "H3", "H3 ALIGN=CENTER")
IMG = re.compile(r'^IMG (ALIGN=LEFT |ALIGN=CENTER )?SRC="[^"]+"$')
# Game pages and, for those made of sections, the marker and the count.
GAME_KINDS = {"introniveau": ("@niv", 8), "perso": ("@per", 8), "attrib": (None, 0),
              "manual": (None, 0), "apropos": (None, 0)}
HTML_KINDS = ("intro", "accueil")
PICTURE_DIR = "images/"
HTML_LANG = {"la": "es-419"}
NBSP = "\u00a0"


def french_spaces(text):
    """French puts a space before : ; ! ? » and after «. The renderer breaks
    lines at bytes up to 32 only, so a no-break space there (U+00A0, two
    bytes above 127, drawn as a blank) keeps the sign on the line of its word instead of
    letting it start the next line."""
    text = re.sub(r" ([:;!?»])", NBSP + r"\1", text)
    return text.replace("« ", "«" + NBSP)


def read_source(path):
    """Language key -> list of (line number, text); all eleven required."""
    blocks = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\r\n")
            m = re.match(r"^\[([a-z]{2})\]\s*$", line)
            if m:
                current = m.group(1)
                if current not in LANGS:
                    sys.exit(f"{path}:{lineno}: unknown language {current}")
                if current in blocks:
                    sys.exit(f"{path}:{lineno}: second block for {current}")
                blocks[current] = []
                continue
            if current is None:
                if line.strip() and not line.lstrip().startswith("#"):
                    sys.exit(f"{path}:{lineno}: text before the first language")
                continue
            blocks[current].append((lineno, line))
    missing = [lang for lang in LANGS if lang not in blocks]
    if missing:
        sys.exit(f"{path}: no block for {' '.join(missing)}")
    return blocks


def check_tag_line(line, where):
    """Checks one page line; gives the path of its picture, if it names one."""
    m = re.match(r"^<([^>]*)>(.*)$", line)
    if not m:
        sys.exit(f"{where}: a page line must start with a tag: {line!r}")
    tag, rest = m.group(1), m.group(2)
    if IMG.match(tag):
        path = tag.split('"')[1]
        # The renderer ignores anything after the picture: keep it that way here.
        if rest.strip():
            sys.exit(f"{where}: text after a picture is never shown: {rest!r}")
        if not path.startswith(PICTURE_DIR) or ".." in path or path.strip() != path:
            sys.exit(f"{where}: a picture lies in {PICTURE_DIR} of the data directory: {path!r}")
        return path
    if tag not in TAGS:
        sys.exit(f"{where}: unknown tag <{tag}>")
    if tag == "BR":
        return
    name = tag.split()[0]
    close = f"</{name}>"
    # The renderer takes the text up to the next "<": it must be the closing tag.
    if not rest.endswith(close) or "<" in rest[: -len(close)]:
        sys.exit(f"{where}: the text of <{tag}> must end with {close} and hold no other '<'")
    if not rest[: -len(close)].strip():
        sys.exit(f"{where}: empty <{tag}>")
    return None


def check_beside_picture(line, beside, where):
    """Where the renderer puts the text after a picture. A left picture runs
    beside one paragraph, and the renderer keeps the text indented one line
    past the picture's end, so whatever follows that paragraph would start
    beside the picture: only another picture or a heading that goes back to
    the margin (H1, H2, a centred one) may follow. After a centred or plain
    picture the text starts at the picture's left edge until the next H1 or
    H2: a heading must follow at once. Gives the state after this line:
    None, "picture" (a left picture), "text" (its paragraph), "moved"."""
    tag = line[1:line.index(">")]
    if beside == "picture" and tag not in ("P", "H3"):
        sys.exit(f"{where}: a left picture needs its paragraph first")
    if tag.startswith("IMG ALIGN=LEFT"):
        return "picture"
    if tag.startswith("IMG "):
        return "moved"
    if tag in ("H1", "H2") or tag.endswith("ALIGN=CENTER"):
        return None
    if beside == "moved":
        sys.exit(f"{where}: after a centred picture the text would start at its left edge; "
                 "put a H1 or H2 first")
    if beside == "text":
        sys.exit(f"{where}: this line would start beside the picture above; "
                 "give it its own picture or a heading first")
    return "text" if beside == "picture" and tag == "P" else beside


def build_game_page(kind, lang, lines, where_prefix):
    """The page's bytes and the pictures it names, in order."""
    marker, count = GAME_KINDS[kind]
    out = []
    pictures = []
    beside = None  # None, "picture" (a left picture), "text" (its paragraph laid out)
    open_section = None
    seen = []
    for lineno, line in lines:
        where = f"{where_prefix}:{lineno}"
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        if marker and text.lower().startswith(marker):
            if open_section is None:
                open_section = text
                seen.append(text)
            elif text == open_section:
                open_section = None
            else:
                sys.exit(f"{where}: {text} inside the open section {open_section}")
            out.append(text)
            continue
        if marker and open_section is None:
            sys.exit(f"{where}: page text outside a section")
        picture = check_tag_line(text, where)
        beside = check_beside_picture(text, beside, where)
        if picture:
            pictures.append(picture)
        elif lang == "fr":
            text = french_spaces(text)
        out.append(text)
    if open_section is not None:
        sys.exit(f"{where_prefix}: section {open_section} is never closed")
    if marker and seen != [f"{marker}{n}" for n in range(1, count + 1)]:
        sys.exit(f"{where_prefix}: sections {seen}, expected {marker}1..{marker}{count} in order")
    data = bytearray()
    for line in out:
        encoded = line.encode("utf-8")
        if len(encoded) > MAX_LINE:
            sys.exit(f"{where_prefix}: a line of {len(encoded)} bytes, over {MAX_LINE}")
        data += encoded + b"\n"
    if not data:
        sys.exit(f"{where_prefix}: the page is empty")
    return bytes(data), pictures


HELP_STYLE = """body { font-family: "DejaVu Sans", sans-serif; max-width: 46em; margin: 2em auto;
       padding: 0 1em; line-height: 1.5; color: #222; background: #fdfcf6; }
h1 { color: #2a5d9f; }
h2 { color: #3b7a3b; border-bottom: 1px solid #ccc; }
kbd, code { border: 1px solid #999; border-radius: 3px; padding: 0 .3em; background: #fff; }
img { max-width: 100%; }
td { padding: .2em .8em .2em 0; vertical-align: top; }"""


def build_help_page(lang, lines, where_prefix):
    body = [line for _, line in lines]
    while body and not body[0].strip():
        body.pop(0)
    if not body or not body[0].startswith("title: "):
        sys.exit(f"{where_prefix}: the help page of {lang} must start with 'title: '")
    title = body[0][len("title: "):].strip()
    text = "\n".join(line for line in body[1:] if line.strip())
    page = (f'<!DOCTYPE html>\n<html lang="{HTML_LANG.get(lang, lang)}">\n<head>\n'
            f'<meta charset="utf-8">\n<title>{html.escape(title)}</title>\n'
            f"<style>\n{HELP_STYLE}\n</style>\n</head>\n<body>\n{text}\n</body>\n</html>\n")
    return page.encode("utf-8")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    kind, source, outdir = sys.argv[1:]
    if kind not in GAME_KINDS and kind not in HTML_KINDS:
        sys.exit(f"unknown page kind {kind}")
    blocks = read_source(source)
    pages = []
    first_pictures = None
    for number, lang in enumerate(LANGS):
        where = f"{source} [{lang}]"
        if kind in HTML_KINDS:
            data = build_help_page(lang, blocks[lang], where)
        else:
            data, pictures = build_game_page(kind, lang, blocks[lang], where)
            if first_pictures is None:
                first_pictures = pictures
            elif pictures != first_pictures:
                sys.exit(f"{where}: pictures {pictures}, but [{LANGS[0]}] has {first_pictures}")
        pages.append((os.path.join(outdir, f"vblx_{kind}{number}.html"), data))
    # Written only once every language has passed its checks.
    for path, data in pages:
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
