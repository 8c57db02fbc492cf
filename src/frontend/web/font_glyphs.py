#!/usr/bin/env python3
"""Prints the code points the page's fonts keep: every character the game's own texts write
(read from the string literals of its sources, escapes included), and the ranges a player's
name may hold beyond them: Latin-1, Latin Extended-A, the arrows and common punctuation.

    font_glyphs.py OUTPUT SOURCE_DIR...
"""
import pathlib
import re
import sys

# Any text a player types (a name) or a future text may use, kept whatever the sources say.
KEPT_RANGES = [
    (0x20, 0x7E),      # printable ASCII
    (0xA0, 0xFF),      # Latin-1: accented letters of western European names
    (0x100, 0x17F),    # Latin Extended-A: central European names
    (0x2010, 0x2027),  # dashes, quotes, bullet, ellipsis
    (0x2190, 0x2195),  # arrows
    (0x25B2, 0x25C0),  # the triangles the buttons wear
]

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(rb'\\x([0-9a-fA-F]{2})')


def literal_characters(text):
    for match in LITERAL.finditer(text):
        raw = match.group(1).encode('utf-8')
        # Byte escapes spell UTF-8 too ("\xE2\x80\xA6" is the ellipsis).
        decoded = ESCAPE.sub(lambda m: bytes([int(m.group(1), 16)]), raw)
        yield from decoded.decode('utf-8', errors='ignore')


def main():
    output, *folders = sys.argv[1:]
    points = set()
    for low, high in KEPT_RANGES:
        points.update(range(low, high + 1))
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h'):
                continue
            for character in literal_characters(path.read_text(encoding='utf-8')):
                if ord(character) >= 0x20:
                    points.add(ord(character))
    listing = '\n'.join(f'U+{point:04X}' for point in sorted(points)) + '\n'
    target = pathlib.Path(output)
    # Left alone when unchanged, so the fonts are cut again only when the texts change.
    if not target.exists() or target.read_text() != listing:
        target.write_text(listing)


if __name__ == '__main__':
    main()
