"""The art tool's shared pieces: the palette, SVG building, writing files, and scenery that more
than one level draws.

One style for everything: flat fills, a dark ink outline, a soft highlight. Sprites are drawn at
100 pixels per world unit.
"""

import ctypes
import ctypes.util
import json
import math
import re
import struct
import zlib
from pathlib import Path

INK = "#3B2A3F"
CREAM = "#FFF6E5"
SAND = "#F6D9A8"
GREEN = "#3FA55A"
LEAF = "#7CC36A"
PALE_LEAF = "#A8DB8A"
CORAL = "#EF6F5E"
YELLOW = "#FFC94A"
TEAL = "#3EB5B0"
PINK = "#F4A7B0"
GREY = "#B8B0A8"
WHITE = "#FFFFFF"
ORANGE = "#F6A25A"
BROWN = "#B07A4E"
DARK_BROWN = "#7E5238"
WATER = "#5BB8E8"
NAVY = "#2E3A6B"
LAVENDER = "#B9A7E6"
PURPLE = "#6C5CA8"
MOON = "#E9E4F2"
MOON_DARK = "#C8C0DA"

W = 6  # the ink outline width of props, in pixels


# --- SVG building -------------------------------------------------------------------------------

def svg(width, height, *parts, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + "\n".join(p for p in parts if p) + "\n</svg>\n"


# How far a picture that fills the view reaches past the 1080 x 2280 reference view on each side, in
# pixels: a camera shake may move the view by at most this much (0.5 world units) on each axis.
BLEED = 50
# The most colour stops along one side of the bleed; the tolerance of the fit grows until it fits.
MOST_STOPS = 128
# How far in from the edge the strips take their colours: past an outline that runs along the edge,
# which would read as a bar beside the picture.
INSET = 4


def backdrop(width, height, *parts, defs="", sides="ltrb"):
    """A picture that fills the view, drawn in the view's own pixels (0..width, 0..height), on a canvas
    BLEED larger on every side (so its centre stays put); on `sides` (of "ltrb") strips carry its
    edge colours on across the bleed."""
    picture = svg(width, height, *parts, defs=defs)
    gradients, strips = bleed_strips(rasterise(picture, width, height), width, height, sides)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width + 2 * BLEED}" height="{height + 2 * BLEED}" '
            f'viewBox="{-BLEED} {-BLEED} {width + 2 * BLEED} {height + 2 * BLEED}">\n')
    if defs or gradients:
        head += f"<defs>{defs}{''.join(gradients)}</defs>\n"
    return head + "\n".join(strips + [p for p in parts if p]) + "\n</svg>\n"


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def _library(*names):
    for name in names:
        found = ctypes.util.find_library(name)
        if found:
            return ctypes.CDLL(found)
    raise SystemExit(f"make_art: cannot find the library {names[0]} (install SDL2 and SDL2_image)")


def rasterise(text, width, height):
    """The SVG's pixels as the game's own rasteriser (SDL_image) draws them: rows of RGBA bytes."""
    sdl, image = _library("SDL2-2.0", "SDL2"), _library("SDL2_image-2.0", "SDL2_image")
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(_Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(_Surface), ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(_Surface)]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    image.IMG_LoadTyped_RW.restype = ctypes.POINTER(_Surface)
    image.IMG_LoadTyped_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_char_p]
    data = text.encode()
    loaded = image.IMG_LoadTyped_RW(sdl.SDL_RWFromConstMem(data, len(data)), 1, b"SVG")
    if not loaded:
        raise SystemExit(f"make_art: cannot rasterise a picture: {sdl.SDL_GetError().decode()}")
    rgba = sdl.SDL_ConvertSurfaceFormat(loaded, 0x16762004, 0)  # SDL_PIXELFORMAT_RGBA32 on little-endian
    sdl.SDL_FreeSurface(loaded)
    if not rgba or (rgba.contents.w, rgba.contents.h) != (width, height):
        raise SystemExit(f"make_art: a {width} x {height} picture did not rasterise at its size")
    s = rgba.contents
    rows = b"".join(ctypes.string_at(s.pixels + y * s.pitch, width * 4) for y in range(height))
    sdl.SDL_FreeSurface(rgba)
    return rows


def edge_stops(line, most=MOST_STOPS):
    """At most `most` pixels of a line of RGBA pixels, (index, colour) each, such that blending
    straight from each to the next redraws the line within a tolerance: flat runs, gradients and
    sharp steps alike."""
    line = [p if p[3] else (0, 0, 0, 0) for p in line]  # colour means nothing where nothing is drawn

    def fits(a, b, tolerance):
        span = b - a
        return all(abs(line[a][c] + (line[b][c] - line[a][c]) * (i - a) / span - line[i][c]) <= tolerance
                   for i in range(a + 1, b) for c in range(4))

    tolerance = 4
    while True:
        stops, a = [0], 0
        while a < len(line) - 1:
            # The farthest pixel the blend from `a` reaches: double the step while it fits, then halve.
            step, b = 1, a + 1
            while b + step < len(line) and fits(a, b + step, tolerance):
                b += step
                step *= 2
            while step > 1:
                step //= 2
                if b + step < len(line) and fits(a, b + step, tolerance):
                    b += step
            stops.append(b)
            a = b
        if len(stops) <= most:
            return [(i, line[i]) for i in stops]
        tolerance *= 1.5


def bleed_strips(rows, width, height, sides):
    """Per side of `sides`, a rect BLEED deep beyond the picture whose colour follows the picture's
    outermost pixels along it; the left and right ones reach over the corners where the top or
    bottom bleeds too. Returns the gradients and the rects."""
    # One shape per side: the rasteriser walks every row of the canvas for each shape it draws, so a
    # rect per run of colour would cost more than the strips' pixels do.
    def pixel(x, y):
        at = (y * width + x) * 4
        return tuple(rows[at:at + 4])

    defs, out = [], []
    for side in sides:
        across = side in "lr"
        length = height if across else width
        line = [pixel(INSET if side == "l" else width - 1 - INSET, y) for y in range(height)] if across else \
               [pixel(x, INSET if side == "t" else height - 1 - INSET) for x in range(width)]
        stops = edge_stops(line)
        if across:
            top, bottom = -BLEED if "t" in sides else 0, height + (BLEED if "b" in sides else 0)
            box = (-BLEED if side == "l" else width, top, BLEED, bottom - top)
        else:
            box = (0, -BLEED if side == "t" else height, width, BLEED)
        if len({colour for _, colour in stops}) == 1:
            (r, g, b, a) = stops[0][1]
            if a:
                opacity = f'fill-opacity="{a / 255:.3f}"' if a < 255 else ""
                out.append(rect(*box, f"#{r:02X}{g:02X}{b:02X}", stroke=None, extra=opacity))
            continue
        # The gradient spans the picture's edge; past its ends (the corners) it keeps its end colours.
        x2, y2 = (0, height) if across else (width, 0)
        marks = "".join(f'<stop offset="{(at + 0.5) / length:.4f}" stop-color="#{r:02X}{g:02X}{b:02X}"'
                        + (f' stop-opacity="{a / 255:.3f}"' if a < 255 else "") + "/>" for at, (r, g, b, a) in stops)
        defs.append(f'<linearGradient id="bleed_{side}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{x2}" y2="{y2}">{marks}</linearGradient>')
        out.append(rect(*box, f"url(#bleed_{side})", stroke=None))
    return defs, out


def attrs(fill, stroke, sw, extra):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def path(d, fill=None, stroke=INK, sw=W, extra=""):
    return f'<path d="{d}" {attrs(fill or "none", stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=W, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=W, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(fill, stroke, sw, extra)}/>'


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=W, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def poly(points, fill, stroke=INK, sw=W, extra=""):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill, stroke, sw, extra)}/>'


def group(transform, *parts):
    return f'<g transform="{transform}">\n' + "\n".join(p for p in parts if p) + "\n</g>"


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def vgradient(gid, stops, y1, y2):
    """A vertical gradient in the picture's own pixels (bounding-box units do not render)."""
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" x2="0" y2="{y2}">{s}</linearGradient>'


def star(cx, cy, r_out, r_in, fill, stroke=None, sw=0, points=4, turn=0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points + turn - math.pi / 2
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, stroke, sw)


def highlight(x, y, w, h, opacity=0.55):
    return rect(x, y, w, h, CREAM, rx=h / 2, stroke=None, extra=f'opacity="{opacity}"')


def cloud(cx, cy, w, h, fill, sw=W):
    """A puffy cloud, w by h around (cx, cy): round bumps on a flat base, outlined only outside."""
    base_r = h * 0.32
    blobs = [(cx - w * 0.5 + base_r, cy + h * 0.5 - base_r, base_r),
             (cx + w * 0.5 - base_r, cy + h * 0.5 - base_r, base_r),
             (cx - w * 0.2, cy + h * 0.05, h * 0.42),
             (cx + w * 0.12, cy - h * 0.08, h * 0.5),
             (cx + w * 0.33, cy + h * 0.12, h * 0.36)]
    bar = (cx - w * 0.5 + base_r, cy + h * 0.5 - base_r * 2, w - base_r * 2, base_r * 2)
    out = [rect(*bar, fill, sw=sw * 2)] + [circle(x, y, r, fill, sw=sw * 2) for x, y, r in blobs]
    out += [rect(*bar, fill, stroke=None)] + [circle(x, y, r, fill, stroke=None) for x, y, r in blobs]
    return out


def heart(cx, cy, s, fill):
    return path(f"M{fmt(cx)} {fmt(cy + 30 * s)} Q{fmt(cx - 44 * s)} {fmt(cy)} {fmt(cx - 34 * s)} {fmt(cy - 22 * s)} Q{fmt(cx - 22 * s)} {fmt(cy - 42 * s)} {fmt(cx)} {fmt(cy - 20 * s)} "
                f"Q{fmt(cx + 22 * s)} {fmt(cy - 42 * s)} {fmt(cx + 34 * s)} {fmt(cy - 22 * s)} Q{fmt(cx + 44 * s)} {fmt(cy)} {fmt(cx)} {fmt(cy + 30 * s)} Z", fill, sw=5)


# --- writing --------------------------------------------------------------------------------------

# Where `save` writes; the entry point sets it.
assets = Path(__file__).resolve().parent.parent.parent / "assets"
written = []


def compact_json(value, width=110, level=0):
    """JSON with every object or array that fits in `width` columns on one line."""
    one = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    pad = "  " * level
    if len(one) + len(pad) <= width or not isinstance(value, (dict, list)) or not value:
        return one
    inner = "  " * (level + 1)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {compact_json(v, width, level + 1).lstrip()}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + compact_json(v, width, level + 1).lstrip() for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"



def png_bytes(rows, width, height):
    """RGBA rows as a PNG file."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    stride = width * 4
    raw = b"".join(b"\0" + rows[y * stride:(y + 1) * stride] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def save_png(picture, file):
    """An SVG picture as the game rasterises it, at its own size, written as a PNG file."""
    size = re.search(r'<svg[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)"', picture)
    if not size:
        raise SystemExit(f"make_art: {file.name}: the picture has no width and height")
    width, height = round(float(size[1])), round(float(size[2]))
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(png_bytes(rasterise(picture, width, height), width, height))


def save(rel, text):
    file = assets / rel
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)
    written.append(rel)


# --- shared scenery pieces -------------------------------------------------------------------------

def lollipop_tree(x, y, r, leaf=LEAF):
    return "\n".join([rect(x - r * 0.14, y, r * 0.28, r * 1.3, BROWN, rx=r * 0.1, sw=5),
                      circle(x, y - r * 0.1, r, leaf, sw=5),
                      path(f"M{fmt(x - r * 0.6)} {fmt(y - r * 0.4)} Q{fmt(x - r * 0.4)} {fmt(y - r * 0.85)} {fmt(x)} {fmt(y - r * 0.9)}",
                           stroke=CREAM, sw=6, extra='opacity="0.45"')])


def bush(x, y, w, fill=GREEN):
    h = w * 0.55
    d = (f"M{fmt(x - w / 2)} {fmt(y)} Q{fmt(x - w / 2)} {fmt(y - h * 0.8)} {fmt(x - w * 0.22)} {fmt(y - h * 0.75)} "
         f"Q{fmt(x - w * 0.12)} {fmt(y - h * 1.2)} {fmt(x + w * 0.12)} {fmt(y - h * 0.95)} "
         f"Q{fmt(x + w * 0.45)} {fmt(y - h * 1.05)} {fmt(x + w / 2)} {fmt(y - h * 0.3)} L{fmt(x + w / 2)} {fmt(y)} Z")
    return path(d, fill, sw=5)


def flower(x, y, r, petal):
    petals = [circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.75, petal, sw=3)
              for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5))]
    return "\n".join(petals + [circle(x, y, r * 0.6, YELLOW, sw=3)])


def tuft(x, y, s, fill=GREEN):
    return path(f"M{fmt(x - s)} {fmt(y)} L{fmt(x - s * 0.5)} {fmt(y - s * 1.4)} L{fmt(x)} {fmt(y - s * 0.4)} "
                f"L{fmt(x + s * 0.5)} {fmt(y - s * 1.6)} L{fmt(x + s)} {fmt(y)} Z", fill, stroke=None)


def item_frame(*parts):
    """An item picture: 220 by 220, the subject centred, a soft shadow under it."""
    return svg(220, 220, ellipse(110, 196, 70, 12, INK, stroke=None, extra='opacity="0.15"'), *parts)



def duck_drawing(cx, cy, s):
    return [path(f"M{fmt(cx - 70 * s)} {fmt(cy)} Q{fmt(cx - 76 * s)} {fmt(cy + 50 * s)} {fmt(cx - 10 * s)} {fmt(cy + 52 * s)} "
                 f"L{fmt(cx + 40 * s)} {fmt(cy + 52 * s)} Q{fmt(cx + 82 * s)} {fmt(cy + 46 * s)} {fmt(cx + 76 * s)} {fmt(cy + 2 * s)} "
                 f"Q{fmt(cx + 60 * s)} {fmt(cy + 14 * s)} {fmt(cx + 40 * s)} {fmt(cy + 8 * s)} Q{fmt(cx + 10 * s)} {fmt(cy - 6 * s)} {fmt(cx - 70 * s)} {fmt(cy)} Z", YELLOW, sw=6),
            circle(cx - 28 * s, cy - 30 * s, 34 * s, YELLOW, sw=6),
            path(f"M{fmt(cx - 60 * s)} {fmt(cy - 30 * s)} Q{fmt(cx - 92 * s)} {fmt(cy - 30 * s)} {fmt(cx - 88 * s)} {fmt(cy - 16 * s)} Q{fmt(cx - 70 * s)} {fmt(cy - 12 * s)} {fmt(cx - 56 * s)} {fmt(cy - 18 * s)} Z", "#F49A3C", sw=5),
            circle(cx - 36 * s, cy - 40 * s, 5.5 * s, INK, stroke=None),
            path(f"M{fmt(cx + 4 * s)} {fmt(cy + 18 * s)} Q{fmt(cx + 24 * s)} {fmt(cy + 36 * s)} {fmt(cx + 44 * s)} {fmt(cy + 20 * s)}", stroke="#E0A630", sw=6),
            highlight(cx - 46 * s, cy - 56 * s, 20 * s, 7 * s, 0.8)]


def item_card(*parts):
    """An item's choice card, and the same drawing without the shadow for the scene."""
    return item_frame(*parts), svg(220, 220, *parts)


def save_item(folder, name, *parts, prop=True):
    """The item's choice card, and unless `prop` is false the same drawing alone for the scene."""
    card, alone = item_card(*parts)
    save(f"{folder}Items/{name}.svg", card)
    if prop:
        save(f"{folder}{name}.svg", alone)


def burst(cx, cy, r, fill, points=10, inner=0.62):
    """A jagged explosion outline, `points` spikes around (cx, cy)."""
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, sw=W)
