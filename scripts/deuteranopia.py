#!/usr/bin/env python3
"""Shows a screenshot as a player without green-sensitive cones sees it (deuteranopia, full
severity, the Machado-Oliveira-Fernandes 2009 model in linear RGB), and measures whether pairs of
points that tell good from bad still differ (--colour-pair measures two colours, 0 to 255, with
no picture).

Usage: scripts/deuteranopia.py [IN.png] [--out OUT.png] [--pair X1,Y1:X2,Y2 ...]
                               [--colour-pair R,G,B:R,G,B ...] [--min-contrast R]

For each pair (pixel coordinates from the top-left) it prints the two colours' difference before
and after the simulation: the CIE76 colour distance (dE) and the luminance contrast ratio (1 to
21). It exits 1 when a pair's simulated contrast ratio falls below --min-contrast (default 1.5), so
a look that relies on hue alone fails. Plain Python: 8-bit RGB or RGBA PNGs, not interlaced.
"""
import argparse
import struct
import sys
import zlib

# Deuteranopia, severity 1.0 (Machado, Oliveira and Fernandes, 2009), on linear RGB.
MATRIX = ((0.367322, 0.860646, -0.227968),
          (0.280085, 0.672501, 0.047413),
          (-0.011820, 0.042940, 0.968881))


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path}: not a PNG')
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f'{path}: only 8-bit RGB/RGBA, not interlaced')
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[k] for i in range(0, stride, channels) for k in range(i, i + 3)))
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack(
            '>I', zlib.crc32(kind + body) & 0xffffffff)
    raw = b''.join(b'\x00' + r for r in rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


TO_LINEAR = [((v / 255) / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4)
             for v in range(256)]


def to_srgb(c):
    c = min(max(c, 0.0), 1.0)
    return round(255 * (12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055))


def simulate(rgb):
    lin = [TO_LINEAR[v] for v in rgb]
    return tuple(to_srgb(sum(m * v for m, v in zip(row, lin))) for row in MATRIX)


def luminance(rgb):
    r, g, b = (TO_LINEAR[v] for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def lab(rgb):
    r, g, b = (TO_LINEAR[v] for v in rgb)
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
           0.0193 * r + 0.1192 * g + 0.9505 * b)
    f = [(t / n) ** (1 / 3) if t / n > 0.008856 else 7.787 * t / n + 16 / 116
         for t, n in zip(xyz, (0.9505, 1.0, 1.089))]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(lab(a), lab(b))) ** 0.5


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('png', nargs='?')
    ap.add_argument('--out')
    ap.add_argument('--pair', action='append', default=[])
    ap.add_argument('--colour-pair', action='append', default=[])
    ap.add_argument('--min-contrast', type=float, default=1.5)
    args = ap.parse_args()
    width, height, rows = 0, 0, []
    if args.png:
        try:
            width, height, rows = read_png(args.png)
        except (OSError, ValueError, zlib.error) as e:
            print(f'deuteranopia: {e}', file=sys.stderr)
            return 2

    def pixel(x, y):
        if not (0 <= x < width and 0 <= y < height):
            raise ValueError(f'point {x},{y} is outside the {width}x{height} picture')
        r = rows[y]
        return tuple(r[3 * x:3 * x + 3])

    failed = False
    pairs = [(p, False) for p in args.pair] + [(p, True) for p in args.colour_pair]
    for pair, colours in pairs:
        try:
            if colours:
                a, b = (tuple(min(255, max(0, int(v))) for v in p.split(','))
                        for p in pair.split(':'))
                if len(a) != 3 or len(b) != 3:
                    raise ValueError('a colour is R,G,B')
            else:
                (x1, y1), (x2, y2) = (map(int, p.split(',')) for p in pair.split(':'))
                a, b = pixel(x1, y1), pixel(x2, y2)
        except ValueError as e:
            print(f'deuteranopia: bad pair "{pair}": {e}', file=sys.stderr)
            return 2
        sa, sb = simulate(a), simulate(b)
        seen = contrast(sa, sb)
        print(f'{pair}: {a} vs {b}: dE {distance(a, b):.1f}, contrast {contrast(a, b):.2f}; '
              f'deuteranopia {sa} vs {sb}: dE {distance(sa, sb):.1f}, contrast {seen:.2f}')
        if seen < args.min_contrast:
            failed = True
            print(f'deuteranopia: {pair} reads by hue alone (contrast {seen:.2f} < '
                  f'{args.min_contrast})')
    if args.out and rows:
        cache = {}
        out = []
        for r in rows:
            line = bytearray()
            for i in range(0, len(r), 3):
                key = r[i:i + 3]
                if key not in cache:
                    cache[key] = bytes(simulate(key))
                line += cache[key]
            out.append(bytes(line))
        write_png(args.out, width, height, out)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
