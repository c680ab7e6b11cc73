#!/usr/bin/env python3
"""Builds a message file (texte/*.msg) from its readable UTF-8 source.

Source format (assets/texts/*.txt):

    # comment
    [1] what the message is for  (the number must count up from 1)
    fr: texte
    en: text
    ...                          (all eleven languages)
    [2] unused                   (a placeholder: "-" in every language)

Language keys, in language-number order 0-10:
    fr en it de es sv ru la pl hu pt      (la = Latin-American Spanish)

Output: one line per message and language, languages in number order:
columns 1-2 language, 3-6 message number, 7-9 text length in bytes (computed
here, never typed), then the text and a line feed, in UTF-8: both programs
draw their texts with UTF-8 functions.

usage: msgbuild.py SOURCE OUTPUT
"""
import re
import sys

LANGS = ["fr", "en", "it", "de", "es", "sv", "ru", "la", "pl", "hu", "pt"]
MAX_LINE = 511  # the loaders read lines with a 512-byte buffer

def parse(path):
    messages = []  # list of dicts lang -> text (None for a placeholder)
    current = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = f"{path}:{lineno}"
            if not line.strip() or line.lstrip().startswith("#"):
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
    return messages


def build(path):
    messages = parse(path)
    out = bytearray()
    for number, lang in enumerate(LANGS):
        for k, msg in enumerate(messages, 1):
            text = "-" if msg["placeholder"] else msg["texts"][lang]
            data = text.encode("utf-8")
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
