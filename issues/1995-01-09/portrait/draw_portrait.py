#!/usr/bin/env python3
"""Draws the editor's portrait for the issue of January 9, 1995 as a greyscale PNG.

Head and shoulders of the magazine's fictional editor, Nell, in a 1995 studio portrait: a dark
chin-length bob with a fringe, large round glasses, pearl earrings, a string of beads, a white
blouse and a dark blazer with padded shoulders and a brooch, lit from the left. Everything is built here from simple shapes; no outside picture is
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


def thick_line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def polyline(points, width):
    segments = [thick_line(x0, y0, x1, y1, width)
                for (x0, y0), (x1, y1) in zip(points, points[1:])]
    return lambda x, y: any(segment(x, y) for segment in segments)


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


HEAD_CX, HEAD_CY = 114, 96


def hair_outline(x, y):
    """A chin-length bob: full over the crown, falling straight past the cheeks and curling
    under at the jaw."""
    if y < HEAD_CY - 8:
        return ellipse(HEAD_CX, HEAD_CY - 8, 58, 72)(x, y)
    half = 58 - 0.0045 * (y - HEAD_CY + 8) ** 2
    return abs(x - HEAD_CX) <= half and y <= HEAD_CY + 74 - 0.012 * (x - HEAD_CX) ** 2


def fringe(x, y):
    """Bangs brushed to the right, with a wavy edge above the brows."""
    edge = HEAD_CY - 30 + 4 * math.sin((x - HEAD_CX) / 7.0) + 0.08 * (x - HEAD_CX)
    return hair_outline(x, y) and y < edge


# Layers from back to front: (shape, tone); tone is a value 0 (dark) .. 1 (light) or a function.
LAYERS = [
    # Studio backdrop.
    (lambda x, y: True, 1.0),
    # Hair behind the head and neck.
    (hair_outline, 0.05),
    # Blazer with the square, padded shoulders of the day.
    (polygon([(0, 560), (0, 232), (8, 206), (40, 192), (84, 186), (144, 186), (188, 192),
              (220, 206), (228, 232), (228, 560)]), lambda x, y: 0.14 + 0.08 * (1 - x / 228)),
    # Neck, shaded under the chin.
    (rounded_box(99, 140, 129, 200, 12), lambda x, y: min(0.85, 0.5 + max(0.0, y - 150) * 0.012)),
    # Blouse: a soft open collar between the lapels.
    (polygon([(88, 188), (114, 214), (140, 188), (134, 300), (114, 316), (94, 300)]), 1.0),
    (polygon([(84, 184), (100, 182), (114, 214), (96, 226), (76, 198)]), 1.0),
    (polygon([(144, 184), (128, 182), (114, 214), (132, 226), (152, 198)]), 1.0),
    (polyline([(84, 184), (76, 198), (96, 226), (114, 214)], 2.0), 0.2),
    (polyline([(144, 184), (152, 198), (132, 226), (114, 214)], 2.0), 0.2),
    # A string of beads at the throat.
    *[(ellipse(114 + 15 * math.sin(a), 196 + 10 * math.cos(a), 2.6, 2.6), 0.05)
      for a in [math.radians(d) for d in range(-80, 81, 20)]],
    # Lapels: lighter edges on the dark blazer, and a brooch on the left lapel.
    (polyline([(88, 188), (94, 300), (114, 316), (134, 300), (140, 188)], 3), 0.55),
    (thick_line(30, 200, 84, 186, 2.5), 0.5),
    (thick_line(198, 200, 144, 186, 2.5), 0.5),
    (ellipse(164, 236, 7, 7), 0.9),
    (ring(164, 236, 7, 7, 2.2), 0.35),
    # Blazer buttons.
    (ellipse(114, 352, 4, 4), 0.6),
    (ellipse(114, 396, 4, 4), 0.6),
    # Face, lit from the left, a little narrower toward the chin.
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY, 41, 54)(x, y)
        and abs(x - HEAD_CX) <= 41 - max(0.0, y - HEAD_CY - 20) * 0.35,
     lambda x, y: lit(0.98, x, y, HEAD_CX - 8, 40)),
    # Hair falling over the sides of the face, and the fringe.
    (lambda x, y: hair_outline(x, y) and y > HEAD_CY - 36
        and abs(x - HEAD_CX) > 38 - 0.02 * max(0.0, y - HEAD_CY) ** 1.5, 0.05),
    (fringe, 0.05),
    # Light on the hair from the left: a few strands.
    (lambda x, y: hair_outline(x, y)
        and (arc(HEAD_CX + 30, HEAD_CY + 10, 82, 196, 222, 1.6)(x, y)
             or arc(HEAD_CX + 34, HEAD_CY + 18, 74, 204, 228, 1.4)(x, y)), 0.5),
    # Pearl earrings below the hair line.
    (ellipse(HEAD_CX - 44, HEAD_CY + 22, 4, 4.5), 0.95),
    (ellipse(HEAD_CX + 44, HEAD_CY + 22, 4, 4.5), 0.8),
    # Eyebrows: thin and arched.
    (arc(HEAD_CX - 20, HEAD_CY - 4, 17, 215, 320, 2.6), 0.15),
    (arc(HEAD_CX + 20, HEAD_CY - 4, 17, 220, 325, 2.6), 0.15),
    # Eyes, with lashes above.
    (ellipse(HEAD_CX - 19, HEAD_CY - 2, 8, 4.2), 1.0),
    (ellipse(HEAD_CX + 19, HEAD_CY - 2, 8, 4.2), 1.0),
    (ellipse(HEAD_CX - 18, HEAD_CY - 2, 3.4, 3.8), 0.05),
    (ellipse(HEAD_CX + 20, HEAD_CY - 2, 3.4, 3.8), 0.05),
    (arc(HEAD_CX - 19, HEAD_CY + 3, 9.5, 212, 330, 2.0), 0.05),
    (arc(HEAD_CX + 19, HEAD_CY + 3, 9.5, 210, 328, 2.0), 0.05),
    # Large round glasses of the day, with the bridge and the arms to the ears.
    (ring(HEAD_CX - 20, HEAD_CY + 1, 17, 15, 2.4), 0.1),
    (ring(HEAD_CX + 20, HEAD_CY + 1, 17, 15, 2.4), 0.1),
    (arc(HEAD_CX, HEAD_CY + 4, 6, 200, 340, 2.4), 0.1),
    (thick_line(HEAD_CX - 37, HEAD_CY - 2, HEAD_CX - 42, HEAD_CY, 2.2), 0.1),
    (thick_line(HEAD_CX + 37, HEAD_CY - 2, HEAD_CX + 42, HEAD_CY, 2.2), 0.1),
    # Glint on the left lens.
    (thick_line(HEAD_CX - 31, HEAD_CY - 5, HEAD_CX - 27, HEAD_CY - 9, 1.8), 1.0),
    # Nose: a shaded side and a hint of the nostrils.
    (thick_line(HEAD_CX + 3, HEAD_CY + 10, HEAD_CX + 6, HEAD_CY + 24, 1.8), 0.45),
    (arc(HEAD_CX + 1, HEAD_CY + 22, 5, 30, 150, 1.8), 0.4),
    # Lips: a smiling mouth line, a thin upper lip and a fuller lower lip.
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY + 33, 12, 3.2)(x, y) and y < HEAD_CY + 33, 0.35),
    (lambda x, y: ellipse(HEAD_CX, HEAD_CY + 34, 11, 5)(x, y) and y > HEAD_CY + 34, 0.45),
    (arc(HEAD_CX, HEAD_CY + 21, 14, 58, 122, 1.8), 0.1),
    # Chin shadow.
    (arc(HEAD_CX, HEAD_CY + 38, 12, 65, 115, 1.4), 0.65),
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
