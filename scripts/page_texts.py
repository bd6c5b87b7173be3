#!/usr/bin/env python3
"""Prints the browser page's own texts (the "page." entries of src/shared/texts/texts_*.cpp) as
one JSON object, language code -> id -> text, for scripts/web.sh to put into the page. The C++
tables stay the one place a text is written.
Usage: scripts/page_texts.py TEXTS_DIR"""
import json
import pathlib
import re
import sys

ENTRY = re.compile(r'\{"(page\.[a-z_]+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def unescape(text):
    # The escapes the tables use: \" \\ \n and \uXXXX.
    return re.sub(r'\\(u[0-9A-Fa-f]{4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == 'u' and len(m.group(1)) == 5
                  else {'n': '\n', '"': '"', '\\': '\\'}.get(m.group(1), m.group(1)), text)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = {}
    for path in sorted(pathlib.Path(sys.argv[1]).glob('texts_*.cpp')):
        code = path.stem[len('texts_'):]
        table = {}
        for m in ENTRY.finditer(path.read_text(encoding='utf-8')):
            table[m.group(1)] = unescape(''.join(LITERAL.findall(m.group(2))))
        out[code] = table
    # Safe inside a <script> element: no "</" can close it early.
    print(json.dumps(out, ensure_ascii=False, sort_keys=True).replace('</', '<\\/'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
