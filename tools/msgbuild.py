#!/usr/bin/env python3
"""Builds a message file (texte/*.msg) from its readable UTF-8 source.

Source format (assets/texts/*.txt):

    # comment
    encoding: latin-1            (or utf-8; default latin-1)

    [1] what the message is for  (the number must count up from 1)
    fr: texte
    en: text
    ...                          (all eleven languages)
    [2] unused                   (a placeholder: "-" in every language)

Language keys, in language-number order 0-10:
    fr en it de es sv ru la pl hu pt      (la = Latin-American Spanish)

Output: one line per message and language, languages in number order:
columns 1-2 language, 3-6 message number, 7-9 text length in bytes (computed
here, never typed), then the text and a line feed. Latin-1 files transliterate
letters that Latin-1 lacks (Cyrillic, Polish and Hungarian letters), since the
game draws its texts as Latin-1.

usage: msgbuild.py SOURCE OUTPUT
"""
import re
import sys

LANGS = ["fr", "en", "it", "de", "es", "sv", "ru", "la", "pl", "hu", "pt"]
MAX_LINE = 511  # the loaders read lines with a 512-byte buffer

# Russian transliteration into plain Latin letters, the usual English-style one.
CYRILLIC = {
    "а": "a", "б": "b", "в": "v", "г": "g", "д": "d", "е": "e", "ё": "yo", "ж": "zh",
    "з": "z", "и": "i", "й": "y", "к": "k", "л": "l", "м": "m", "н": "n", "о": "o",
    "п": "p", "р": "r", "с": "s", "т": "t", "у": "u", "ф": "f", "х": "kh", "ц": "ts",
    "ч": "ch", "ш": "sh", "щ": "shch", "ъ": "", "ы": "y", "ь": "'", "э": "e", "ю": "yu",
    "я": "ya",
}
OTHER = {
    # Polish
    "ą": "a", "ć": "c", "ę": "e", "ł": "l", "ń": "n", "ś": "s", "ź": "z", "ż": "z",
    "Ą": "A", "Ć": "C", "Ę": "E", "Ł": "L", "Ń": "N", "Ś": "S", "Ź": "Z", "Ż": "Z",
    # Hungarian long umlauts: the nearest Latin-1 letters
    "ő": "ö", "ű": "ü", "Ő": "Ö", "Ű": "Ü",
    # typography
    "\u2019": "'", "\u2018": "'", "\u201c": '"', "\u201d": '"', "\u201e": '"',
    "\u2013": "-", "\u2014": "-", "\u2026": "...", "\u00a0": " ",
}


def transliterate(text):
    out = []
    for ch in text:
        low = ch.lower()
        if ch in OTHER:
            out.append(OTHER[ch])
        elif low in CYRILLIC:
            t = CYRILLIC[low]
            if ch != low and t:
                t = t[0].upper() + t[1:]
            out.append(t)
        else:
            out.append(ch)
    return "".join(out)


def encode(text, encoding, where):
    if encoding == "latin-1":
        text = transliterate(text)
    try:
        return text.encode(encoding)
    except UnicodeEncodeError as e:
        sys.exit(f"{where}: cannot write {text!r} in {encoding}: {e}")


def parse(path):
    encoding = "latin-1"
    messages = []  # list of dicts lang -> text (None for a placeholder)
    current = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = f"{path}:{lineno}"
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.match(r"^encoding:\s*(\S+)\s*$", line)
            if m and current is None:
                encoding = m.group(1).lower()
                if encoding not in ("latin-1", "utf-8"):
                    sys.exit(f"{where}: unknown encoding {encoding}")
                continue
            m = re.match(r"^\[(\d+)\](.*)$", line)
            if m:
                number = int(m.group(1))
                if number != len(messages) + 1:
                    sys.exit(f"{where}: message [{number}] out of order (expected [{len(messages) + 1}])")
                placeholder = m.group(2).strip().lower().startswith("unused")
                current = {"where": where, "placeholder": placeholder, "texts": {}}
                messages.append(current)
                continue
            m = re.match(r"^([a-z]{2}):\s?(.*)$", line)
            if m and current is not None:
                lang, text = m.group(1), m.group(2)
                if lang not in LANGS:
                    sys.exit(f"{where}: unknown language {lang}")
                if lang in current["texts"]:
                    sys.exit(f"{where}: second {lang} line for one message")
                current["texts"][lang] = text
                continue
            sys.exit(f"{where}: cannot read this line")
    for msg in messages:
        if msg["placeholder"]:
            continue
        missing = [lang for lang in LANGS if lang not in msg["texts"]]
        if missing:
            sys.exit(f"{msg['where']}: no text for {' '.join(missing)}")
    return encoding, messages


def build(path):
    encoding, messages = parse(path)
    out = bytearray()
    for number, lang in enumerate(LANGS):
        for k, msg in enumerate(messages, 1):
            text = "-" if msg["placeholder"] else msg["texts"][lang]
            data = encode(text, encoding, msg["where"])
            line = b"%02d%04d%03d" % (number, k, len(data)) + data + b"\n"
            if len(line) > MAX_LINE:
                sys.exit(f"{msg['where']}: {lang} line is {len(line)} bytes, over {MAX_LINE}")
            out += line
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data = build(sys.argv[1])
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
