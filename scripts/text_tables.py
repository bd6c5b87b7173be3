#!/usr/bin/env python3
"""Writes the game's text tables (src/shared/texts/texts_*.cpp) as the JSON files the browser
game fetches when a language is first shown: OUT_DIR/texts-CODE.json, id -> text, for every
language but English (built in). The C++ tables stay the one place a text is written.
Usage: scripts/text_tables.py TEXTS_DIR OUT_DIR"""
import json
import pathlib
import re
import sys

ENTRY = re.compile(r'\{"([a-z_.#]+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def unescape(text):
    # The escapes the tables use: \" \\ \n and \uXXXX.
    return re.sub(r'\\(u[0-9A-Fa-f]{4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == 'u' and len(m.group(1)) == 5
                  else {'n': '\n', '"': '"', '\\': '\\'}.get(m.group(1), m.group(1)), text)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    out = pathlib.Path(sys.argv[2])
    for path in sorted(pathlib.Path(sys.argv[1]).glob('texts_*.cpp')):
        code = path.stem[len('texts_'):]
        if code == 'en':
            continue
        table = {}
        for m in ENTRY.finditer(path.read_text(encoding='utf-8')):
            table[m.group(1)] = unescape(''.join(LITERAL.findall(m.group(2))))
        (out / ('texts-' + code + '.json')).write_text(
            json.dumps(table, ensure_ascii=False, sort_keys=True), encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
