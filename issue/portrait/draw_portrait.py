#!/usr/bin/env python3
"""Draws the editor's portrait for the issue of January 9, 1995 as a greyscale PNG.

Head and shoulders of a fictional editor in a 1995 studio portrait: short dark hair with a
side parting, large square glasses, a moustache, white shirt collar, a striped tie and a dark
jacket, lit from the left. Everything is built here from simple shapes; no outside picture is
used. Only the Python standard library is needed.

Usage: draw_portrait.py output.png
"""
import math
import struct
import sys
import zlib

WIDTH, HEIGHT = 160, 460   # square pixels; the converter fits them to the reader's tall pixels
LEFT = 34                  # the figure is drawn on a 228-wide stage; the picture shows its middle
SUPERSAMPLE = 3


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def ring(cx, cy, rx, ry, thickness):
    outer = ellipse(cx, cy, rx, ry)
    inner = ellipse(cx, cy, rx - thickness, ry - thickness)
    return lambda x, y: outer(x, y) and not inner(x, y)


def rounded_box(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def frame(x0, y0, x1, y1, radius, thickness):
    outer = rounded_box(x0, y0, x1, y1, radius)
    inner = rounded_box(x0 + thickness, y0 + thickness, x1 - thickness, y1 - thickness,
                        max(radius - thickness, 1))
    return lambda x, y: outer(x, y) and not inner(x, y)


def thick_line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def arc(cx, cy, r, start_deg, end_deg, width):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2:
            return False
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return start_deg <= a <= end_deg
    return inside


def lit(base, x, y, cx, spread):
    """Light from the upper left: the right side of a shape falls into shade."""
    return max(0.0, min(1.0, base - max(0.0, (x - cx) / spread) * 0.22 + max(0.0, (cx - x) / spread) * 0.05))


HEAD_CX, HEAD_CY = 114, 92

# Layers from back to front: (shape, tone); tone is a value 0 (dark) .. 1 (light) or a function.
LAYERS = [
    # Studio backdrop: light at the top left, darker toward the bottom right.
    (lambda x, y: True, 1.0),
    # Jacket and shoulders.
    (polygon([(0, 560), (0, 250), (22, 212), (70, 186), (100, 178), (128, 178), (158, 186),
              (206, 212), (228, 250), (228, 560)]), lambda x, y: 0.08 + 0.06 * (1 - x / 228)),
    # Jacket buttons below the lapels.
    (ellipse(114, 340, 4, 4), 0.6),
    (ellipse(114, 380, 4, 4), 0.6),
    (ellipse(114, 420, 4, 4), 0.6),
    # Neck, shaded under the chin.
    (rounded_box(92, 140, 136, 196, 8), lambda x, y: 0.62 if y < 158 else 0.78),
    # Shirt: the white V between the lapels, and the collar points.
    (polygon([(84, 186), (114, 176), (144, 186), (130, 290), (114, 306), (98, 290)]), 1.0),
    (polygon([(90, 170), (114, 196), (100, 214), (80, 188)]), 1.0),
    (polygon([(138, 170), (114, 196), (128, 214), (148, 188)]), 1.0),
    (thick_line(90, 170, 114, 196, 2.2), 0.15),
    (thick_line(138, 170, 114, 196, 2.2), 0.15),
    (thick_line(80, 188, 100, 214, 2.2), 0.15),
    (thick_line(148, 188, 128, 214, 2.2), 0.15),
    # Tie: knot and blade, with light diagonal stripes.
    (polygon([(106, 196), (122, 196), (120, 210), (108, 210)]), 0.12),
    (polygon([(108, 210), (120, 210), (128, 300), (114, 318), (100, 300)]), 0.12),
    (lambda x, y: 210 < y < 316 and abs(x - 114) < 14 and ((x + y) % 14) < 3.0
        and polygon([(108, 210), (120, 210), (128, 300), (114, 318), (100, 300)])(x, y), 0.8),
    # Lapels: lighter edges on the dark jacket.
    (thick_line(84, 186, 98, 290, 3), 0.55),
    (thick_line(144, 186, 130, 290, 3), 0.55),
    (thick_line(98, 290, 114, 306, 3), 0.55),
    (thick_line(130, 290, 114, 306, 3), 0.55),
    (thick_line(40, 204, 84, 186, 2.5), 0.5),
    (thick_line(188, 204, 144, 186, 2.5), 0.5),
    # Breast-pocket pen, a newsroom habit.
    (rounded_box(166, 232, 170, 262, 2), 0.95),
    # Ears.
    (ellipse(HEAD_CX - 47, HEAD_CY + 4, 9, 16), 0.72),
    (ellipse(HEAD_CX + 47, HEAD_CY + 4, 9, 16), 0.55),
    # Face, lit from the left.
    (ellipse(HEAD_CX, HEAD_CY, 46, 58), lambda x, y: lit(0.97, x, y, HEAD_CX - 8, 40)),
    # Hair: full on top, a hairline that dips to short sideburns, a side parting on the left
    # and a fringe swept to the right.
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY - 10, 51, 60)(x, y)
        and y < HEAD_CY - 44 + 0.016 * (x - HEAD_CX) ** 2 + (8 if x < HEAD_CX - 12 else 0), 0.1),
    (lambda x, y: ellipse(HEAD_CX + 12, HEAD_CY - 44, 30, 9)(x, y) and y < HEAD_CY - 40, 0.1),
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY - 10, 51, 60)(x, y)
        and thick_line(HEAD_CX - 20, HEAD_CY - 66, HEAD_CX - 14, HEAD_CY - 46, 2.0)(x, y), 0.65),
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY - 10, 51, 60)(x, y)
        and (arc(HEAD_CX + 30, HEAD_CY - 70, 30, 95, 150, 1.6)(x, y)
             or arc(HEAD_CX + 30, HEAD_CY - 62, 34, 100, 150, 1.6)(x, y)), 0.45),
    # Eyebrows.
    (thick_line(HEAD_CX - 34, HEAD_CY - 18, HEAD_CX - 10, HEAD_CY - 21, 4.5), 0.1),
    (thick_line(HEAD_CX + 10, HEAD_CY - 21, HEAD_CX + 34, HEAD_CY - 18, 4.5), 0.1),
    # Eyes behind the lenses.
    (ellipse(HEAD_CX - 20, HEAD_CY - 5, 7, 4), 1.0),
    (ellipse(HEAD_CX + 20, HEAD_CY - 5, 7, 4), 1.0),
    (ellipse(HEAD_CX - 19, HEAD_CY - 5, 3.2, 3.6), 0.05),
    (ellipse(HEAD_CX + 21, HEAD_CY - 5, 3.2, 3.6), 0.05),
    # Big square glasses of the day, with the bridge and the arms to the ears.
    (frame(HEAD_CX - 41, HEAD_CY - 17, HEAD_CX - 5, HEAD_CY + 9, 6, 3.2), 0.05),
    (frame(HEAD_CX + 5, HEAD_CY - 17, HEAD_CX + 41, HEAD_CY + 9, 6, 3.2), 0.05),
    (thick_line(HEAD_CX - 6, HEAD_CY - 9, HEAD_CX + 6, HEAD_CY - 9, 3), 0.05),
    (thick_line(HEAD_CX - 41, HEAD_CY - 10, HEAD_CX - 48, HEAD_CY - 6, 2.5), 0.05),
    (thick_line(HEAD_CX + 41, HEAD_CY - 10, HEAD_CX + 48, HEAD_CY - 6, 2.5), 0.05),
    # Glint on the left lens.
    (thick_line(HEAD_CX - 34, HEAD_CY - 11, HEAD_CX - 29, HEAD_CY - 14, 1.8), 1.0),
    # Nose: a shaded side and the nostrils.
    (thick_line(HEAD_CX + 4, HEAD_CY + 4, HEAD_CX + 8, HEAD_CY + 22, 2.2), 0.35),
    (arc(HEAD_CX + 1, HEAD_CY + 20, 6, 20, 160, 2.2), 0.3),
    # Moustache and the smile under it.
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY + 31, 19, 6)(x, y) and y < HEAD_CY + 33, 0.1),
    (arc(HEAD_CX, HEAD_CY + 24, 15, 40, 140, 2.4), 0.15),
    # Chin line.
    (arc(HEAD_CX, HEAD_CY + 30, 16, 60, 120, 1.6), 0.5),
]


def tone_at(x, y):
    tone = 1.0
    for shape, value in LAYERS:
        if shape(x, y):
            tone = value(x, y) if callable(value) else value
    return tone


def render():
    rows = []
    step = 1.0 / SUPERSAMPLE
    for py in range(HEIGHT):
        row = bytearray()
        for px in range(WIDTH):
            total = 0.0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    total += tone_at(LEFT + px + (sx + 0.5) * step, py + (sy + 0.5) * step)
            row.append(round(255 * total / SUPERSAMPLE ** 2))
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_png(sys.argv[1], render())
