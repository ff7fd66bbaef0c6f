#!/usr/bin/env python3
"""Draws the levels' flat vector art and the Kelo skeleton into assets/.

One style for everything: flat fills, a dark ink outline, a soft highlight. Sprites are drawn at
100 pixels per world unit. Run from anywhere: tools/make_art.py [ASSET_DIR]. Deterministic: the
same script writes the same files.
"""

import json
import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets"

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


# --- writing --------------------------------------------------------------------------------------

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


def save(rel, text):
    file = ASSETS / rel
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)
    written.append(rel)


# --- Kelo: the character's parts ------------------------------------------------------------------
# A skin changes the fur, the clothes and one accessory; the face slot changes the expression.

SKINS = {
    "kelo": {"fur": ORANGE, "inner": PINK, "muzzle": CREAM, "shirt": TEAL, "shorts": YELLOW, "shoe": CORAL},
    "lupin": {"fur": LAVENDER, "inner": PINK, "muzzle": WHITE, "shirt": CORAL, "shorts": PURPLE, "shoe": TEAL},
    "astro": {"fur": ORANGE, "shirt": "#EEF1F8", "shorts": "#EEF1F8", "shoe": GREY, "panel": TEAL},
}


def kelo_head(s, lupin=False):
    fur, inner = s["fur"], s["inner"]
    if lupin:  # taller, rounder-tipped ears
        ear_l = "M30 78 Q14 20 40 4 Q66 20 74 52 Z"
        in_l = "M38 66 Q30 30 42 16 Q56 30 62 52 Z"
    else:
        ear_l = "M24 74 Q20 24 32 10 Q56 22 76 44 Z"
        in_l = "M34 62 Q32 34 38 24 Q52 32 64 46 Z"
    mirror = "matrix(-1 0 0 1 172 0)"
    parts = [
        path(ear_l, fur), group(mirror, path(ear_l, fur)),
        path(in_l, inner, stroke=None), group(mirror, path(in_l, inner, stroke=None)),
        ellipse(86, 92, 78, 60, fur),
        ellipse(86, 117, 40, 25, s["muzzle"], sw=4),
        ellipse(86, 105, 8, 6, INK, stroke=None),
        path("M40 58 Q58 42 80 40", stroke=CREAM, sw=8, extra='opacity="0.6"'),
    ]
    if lupin:  # a tuft of fur on the forehead
        parts.append(path("M74 36 Q82 22 88 34 Q94 22 100 36", fur, sw=5))
    return svg(172, 156, *parts)


def eyes(kind):
    out = []
    for x in (27, 83):
        if kind == "normal":
            out += [ellipse(x, 25, 7.5, 9.5, INK, stroke=None), circle(x + 2.5, 21, 2.8, WHITE, stroke=None)]
        elif kind == "happy":
            out.append(path(f"M{x - 9} 29 Q{x} 15 {x + 9} 29", stroke=INK, sw=5))
        elif kind == "blink":
            out.append(path(f"M{x - 9} 26 Q{x} 31 {x + 9} 26", stroke=INK, sw=5))
        elif kind == "sad":
            out += [ellipse(x, 28, 6.5, 7.5, INK, stroke=None), circle(x + 2, 25, 2.4, WHITE, stroke=None)]
            inner = 1 if x < 55 else -1
            out.append(path(f"M{x - 10 * inner} 17 L{x + 9 * inner} 10", stroke=INK, sw=4))
        elif kind == "scared":
            out += [circle(x, 24, 12, WHITE, sw=4), circle(x, 25, 4.5, INK, stroke=None)]
        elif kind == "dizzy":
            out += [path(f"M{x - 8} 17 L{x + 8} 33 M{x + 8} 17 L{x - 8} 33", stroke=INK, sw=5)]
    return out


def kelo_face(kind):
    parts = [ellipse(x, 45, 9, 5.5, PINK, stroke=None, extra='opacity="0.8"') for x in (12, 98)]
    parts += eyes(kind)
    mouths = {
        "normal": path("M47 57 Q51 63 55 58 Q59 63 63 57", stroke=INK, sw=4),
        "blink": path("M47 57 Q51 63 55 58 Q59 63 63 57", stroke=INK, sw=4),
        "happy": path("M44 54 Q55 72 66 54 Z", "#C9495A", sw=4) + "\n" + ellipse(55, 63, 6, 3.5, PINK, stroke=None),
        "sad": path("M46 64 Q55 54 64 64", stroke=INK, sw=4),
        "scared": ellipse(55, 60, 6, 8, "#C9495A", sw=4),
        "dizzy": path("M43 60 Q48 55 53 60 Q58 65 63 60 Q66 57 68 59", stroke=INK, sw=4),
    }
    parts.append(mouths[kind])
    if kind == "sad":
        parts.append(path("M88 36 Q82 46 88 50 Q94 46 88 36 Z", "#9ED8F5", sw=3))
    if kind == "scared":
        parts.append(path("M101 4 Q94 14 101 18 Q108 14 101 4 Z", "#9ED8F5", sw=3))
    return svg(110, 70, *parts)


def kelo_body(s, astro=False):
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    shorts = "M6.3 72 L109.7 72 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 Z"
    parts = [path(outline, s["shirt"], stroke=None), path(shorts, s["shorts"], stroke=None)]
    if astro:
        parts += [rect(34, 26, 48, 34, s["panel"], rx=8, sw=4),
                  circle(46, 43, 5, YELLOW, stroke=None), circle(58, 43, 5, CORAL, stroke=None), circle(70, 43, 5, CREAM, stroke=None),
                  rect(4, 74, 108, 8, GREY, stroke=None)]
    else:
        parts += [path("M6.3 72 L109.7 72", stroke=INK, sw=4), star(58, 40, 15, 7, CREAM, points=5),
                  rect(40, 80, 5, 16, INK, stroke=None, extra='opacity="0.25"')]
    parts += [path(outline, stroke=INK, sw=W), highlight(24, 14, 34, 8)]
    return svg(116, 112, *parts)


def kelo_arm(s, astro=False):
    parts = [rect(4, 4, 26, 70, s["fur"] if not astro else s["shirt"], rx=13),
             path("M4 30 L30 30 L30 17 Q30 4 17 4 Q4 4 4 17 Z", s["shirt"], sw=5)]
    paw = TEAL if astro else CREAM
    parts.append(circle(17, 63, 11, paw, sw=5))
    return svg(34, 78, *parts)


def kelo_leg(s):
    return svg(36, 72,
               rect(6, 2, 24, 56, s["fur"] if "panel" not in s else s["shorts"], rx=11),
               ellipse(18, 59, 15, 10, s["shoe"]),
               highlight(10, 54, 10, 4, 0.7))


def lupin_bow():
    return svg(60, 40,
               path("M30 20 Q10 0 4 10 Q0 22 6 30 Q14 38 30 20 Z", YELLOW, sw=4),
               path("M30 20 Q50 0 56 10 Q60 22 54 30 Q46 38 30 20 Z", YELLOW, sw=4),
               circle(30, 20, 6, CORAL, sw=4))


def astro_helmet():
    return svg(200, 190,
               circle(100, 92, 86, "#CFEFFF", extra='fill-opacity="0.28"', sw=7),
               path("M44 60 Q62 26 104 20", stroke=WHITE, sw=9, extra='opacity="0.8"'),
               path("M150 132 Q160 116 162 100", stroke=WHITE, sw=6, extra='opacity="0.6"'),
               rect(48, 164, 104, 22, GREY, rx=11, sw=6))


def draw_kelo():
    k, lu, a = SKINS["kelo"], SKINS["lupin"], SKINS["astro"]
    save("Sprites/Kelo/head.svg", kelo_head(k))
    save("Sprites/Kelo/head_lupin.svg", kelo_head(lu, lupin=True))
    for kind in ("normal", "happy", "blink", "sad", "scared", "dizzy"):
        save(f"Sprites/Kelo/face_{kind}.svg", kelo_face(kind))
    save("Sprites/Kelo/body.svg", kelo_body(k))
    save("Sprites/Kelo/body_lupin.svg", kelo_body(lu))
    save("Sprites/Kelo/body_astro.svg", kelo_body(a, astro=True))
    save("Sprites/Kelo/arm.svg", kelo_arm(k))
    save("Sprites/Kelo/arm_lupin.svg", kelo_arm(lu))
    save("Sprites/Kelo/arm_astro.svg", kelo_arm(a, astro=True))
    save("Sprites/Kelo/leg.svg", kelo_leg(k))
    save("Sprites/Kelo/leg_lupin.svg", kelo_leg(lu))
    save("Sprites/Kelo/leg_astro.svg", kelo_leg(a))
    save("Sprites/Kelo/bow.svg", lupin_bow())
    save("Sprites/Kelo/helmet.svg", astro_helmet())


# --- Kelo: the skeleton ----------------------------------------------------------------------------

BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 0.66},
    {"name": "body", "parent": "hip", "length": 0.95},
    {"name": "head", "parent": "body", "y": 0.95, "length": 1.4},
    {"name": "arm_l", "parent": "body", "x": -0.5, "y": 0.8, "rotation": -10, "length": 0.7},
    {"name": "arm_r", "parent": "body", "x": 0.5, "y": 0.8, "rotation": 10, "length": 0.7},
    {"name": "leg_l", "parent": "hip", "x": -0.25, "y": 0.04, "length": 0.66},
    {"name": "leg_r", "parent": "hip", "x": 0.25, "y": 0.04, "length": 0.66},
]
# Back to front.
SLOTS = [
    {"name": "leg_l", "bone": "leg_l", "attachment": "leg"},
    {"name": "leg_r", "bone": "leg_r", "attachment": "leg"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
    {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "face", "bone": "head", "attachment": "face_normal"},
    {"name": "accessory", "bone": "head", "attachment": "bow"},
    {"name": "helmet", "bone": "head", "attachment": "helmet"},
]


def att(image, w, h, x=0.0, y=0.0, rotation=0.0):
    a = {"image": image}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    if rotation:
        a["rotation"] = rotation
    a["width"], a["height"] = w, h
    return a


def skin_parts(suffix):
    p = "Sprites/Kelo/"
    return {
        "leg_l": {"leg": att(p + "leg" + suffix, 0.36, 0.72, y=-0.32)},
        "leg_r": {"leg": att(p + "leg" + suffix, 0.36, 0.72, y=-0.32)},
        "body": {"body": att(p + "body" + suffix, 1.16, 1.12, y=0.48)},
        "arm_l": {"arm": att(p + "arm" + suffix, 0.34, 0.78, y=-0.3)},
        "arm_r": {"arm": att(p + "arm" + suffix, 0.34, 0.78, y=-0.3)},
    }


def skeleton_skins():
    p = "Sprites/Kelo/"
    default = skin_parts("")
    default["head"] = {"head": att(p + "head", 1.72, 1.56, y=0.62)}
    default["face"] = {f"face_{k}": att(p + f"face_{k}", 1.1, 0.7, y=0.46)
                       for k in ("normal", "happy", "blink", "sad", "scared", "dizzy")}
    lupin = skin_parts("_lupin")
    lupin["head"] = {"head": att(p + "head_lupin", 1.72, 1.56, y=0.62)}
    lupin["accessory"] = {"bow": att(p + "bow", 0.6, 0.4, x=0.5, y=1.22, rotation=-15)}
    astro = skin_parts("_astro")
    astro["helmet"] = {"helmet": att(p + "helmet", 2.0, 1.9, y=0.6)}
    return {"default": default, "Lupin": lupin, "Astro": astro}


EASE = [0.4, 0, 0.6, 1]
# Every animation keys every bone, so switching from one to another leaves nothing behind.
NEUTRAL = {
    "hip": {"translate": (0, 0), "rotate": 0},
    "body": {"scale": (1, 1)},
    "head": {"translate": (0, 0), "rotate": 0},
    "arm_l": {"rotate": 0},
    "arm_r": {"rotate": 0},
    "leg_l": {"rotate": 0},
    "leg_r": {"rotate": 0},
}


def keys(prop, frames):
    out = []
    for t, v in frames:
        k = {"time": t}
        if prop == "rotate":
            k["angle"] = v
        else:
            k["x"], k["y"] = v
        k["curve"] = EASE
        out.append(k)
    out[-1].pop("curve")
    return out


def animation(moves, faces):
    bones = {}
    for bone, props in NEUTRAL.items():
        bones[bone] = {}
        for prop, rest in props.items():
            frames = moves.get(bone, {}).get(prop, [(0, rest)])
            bones[bone][prop] = keys(prop, frames)
    return {"bones": bones,
            "slots": {"face": {"attachment": [{"time": t, "name": f"face_{f}"} for t, f in faces]}}}


def cycle(times, values):
    return list(zip(times, values))


def skeleton_animations():
    a = {}
    a["idle"] = animation({
        "body": {"scale": cycle([0, 1, 2], [(1, 1), (1.0, 1.03), (1, 1)])},
        "head": {"translate": cycle([0, 1, 2], [(0, 0), (0, -0.03), (0, 0)])},
        "arm_l": {"rotate": cycle([0, 1, 2], [0, -5, 0])},
        "arm_r": {"rotate": cycle([0, 1, 2], [0, 5, 0])},
    }, [(0, "normal"), (1.7, "blink"), (1.82, "normal"), (2.0, "normal")])
    a["walk"] = animation({
        "hip": {"translate": cycle([0, 0.15, 0.3, 0.45, 0.6], [(0, 0), (0, 0.09), (0, 0), (0, 0.09), (0, 0)])},
        "head": {"rotate": cycle([0, 0.3, 0.6], [3, -3, 3])},
        "arm_l": {"rotate": cycle([0, 0.3, 0.6], [-25, 20, -25])},
        "arm_r": {"rotate": cycle([0, 0.3, 0.6], [-20, 25, -20])},
        "leg_l": {"rotate": cycle([0, 0.3, 0.6], [18, -18, 18])},
        "leg_r": {"rotate": cycle([0, 0.3, 0.6], [-18, 18, -18])},
    }, [(0, "normal"), (0.6, "normal")])
    a["happy"] = animation({
        "hip": {"translate": cycle([0, 0.2, 0.4, 0.8], [(0, 0), (0, 0.45), (0, 0), (0, 0)])},
        "body": {"scale": cycle([0, 0.4, 0.5, 0.8], [(1, 1), (1, 1), (1.06, 0.93), (1, 1)])},
        "arm_l": {"rotate": cycle([0, 0.2, 0.4, 0.6, 0.8], [-140, -165, -140, -155, -140])},
        "arm_r": {"rotate": cycle([0, 0.2, 0.4, 0.6, 0.8], [140, 165, 140, 155, 140])},
        "leg_l": {"rotate": cycle([0, 0.2, 0.4], [0, 12, 0])},
        "leg_r": {"rotate": cycle([0, 0.2, 0.4], [0, -12, 0])},
    }, [(0, "happy"), (0.8, "happy")])
    a["sad"] = animation({
        "head": {"translate": [(0, (0, -0.08))], "rotate": cycle([0, 1, 2], [6, 3, 6])},
        "body": {"scale": cycle([0, 1, 2], [(1, 0.96), (1, 0.95), (1, 0.96)])},
        "arm_l": {"rotate": [(0, 8)]},
        "arm_r": {"rotate": [(0, -8)]},
    }, [(0, "sad"), (2.0, "sad")])
    a["scared"] = animation({
        "hip": {"translate": cycle([0, 0.1, 0.2, 0.3, 0.4], [(-0.03, 0), (0.03, 0), (-0.03, 0), (0.03, 0), (-0.03, 0)])},
        "arm_l": {"rotate": cycle([0, 0.2, 0.4], [-60, -75, -60])},
        "arm_r": {"rotate": cycle([0, 0.2, 0.4], [60, 75, 60])},
        "head": {"rotate": cycle([0, 0.2, 0.4], [-2, 2, -2])},
    }, [(0, "scared"), (0.4, "scared")])
    a["fail"] = animation({
        "hip": {"rotate": cycle([0, 0.15, 0.6, 0.75, 1.0], [0, -8, 80, 72, 76]),
                "translate": cycle([0, 0.6, 1.0], [(0, 0), (-0.2, -0.4), (-0.2, -0.4)])},
        "arm_l": {"rotate": cycle([0, 0.6, 1.0], [0, -70, -60])},
        "arm_r": {"rotate": cycle([0, 0.6, 1.0], [0, 70, 60])},
        "leg_l": {"rotate": cycle([0, 0.6], [0, 20])},
        "leg_r": {"rotate": cycle([0, 0.6], [0, -10])},
    }, [(0, "scared"), (0.5, "dizzy"), (1.0, "dizzy")])
    a["wave"] = animation({
        "body": {"scale": cycle([0, 0.5, 1], [(1, 1), (1, 1.02), (1, 1)])},
        "head": {"rotate": cycle([0, 0.5, 1], [0, -4, 0])},
        "arm_r": {"rotate": cycle([0, 0.25, 0.5, 0.75, 1.0], [100, 135, 100, 135, 100])},
    }, [(0, "happy"), (1.0, "happy")])
    a["hold"] = animation({
        "body": {"scale": cycle([0, 1, 2], [(1, 1), (1.0, 1.03), (1, 1)])},
        "head": {"rotate": cycle([0, 1, 2], [0, 3, 0])},
        "arm_l": {"rotate": cycle([0, 1, 2], [0, -6, 0])},
        "arm_r": {"rotate": cycle([0, 1, 2], [140, 137, 140])},
    }, [(0, "happy"), (2.0, "happy")])
    a["climb"] = animation({
        "hip": {"translate": cycle([0, 0.15, 0.3, 0.45, 0.6], [(0, 0), (0, 0.06), (0, 0), (0, 0.06), (0, 0)])},
        "arm_l": {"rotate": cycle([0, 0.3, 0.6], [-165, -125, -165])},
        "arm_r": {"rotate": cycle([0, 0.3, 0.6], [125, 165, 125])},
        "leg_l": {"rotate": cycle([0, 0.3, 0.6], [25, -5, 25])},
        "leg_r": {"rotate": cycle([0, 0.3, 0.6], [-5, 25, -5])},
    }, [(0, "normal"), (0.6, "normal")])
    return a


def write_skeleton():
    data = {"bones": BONES, "slots": SLOTS, "skins": skeleton_skins(), "animations": skeleton_animations()}
    save("Skeletons/Kelo.json", compact_json(data) + "\n")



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


# --- level 1: a rainy day in the park ------------------------------------------------------------

def park_background():
    rnd = random.Random(11)
    defs = vgradient("sky", [(0, "#6FC0EC"), (1, "#D4F2FB")], 0, 1300)
    parts = [rect(0, 0, 1080, 1460, "url(#sky)", stroke=None)]
    parts.append(path("M-10 1200 Q140 1040 330 1150 Q520 1010 720 1130 Q900 1040 1090 1110 L1090 1330 L-10 1330 Z", PALE_LEAF, sw=6))
    for x, y, r in ((150, 1120, 44), (250, 1140, 34), (820, 1090, 46), (930, 1110, 36), (560, 1100, 30)):
        parts.append(lollipop_tree(x, y, r, "#8ACF72"))
    parts.append(path("M-10 1290 Q260 1200 560 1280 Q820 1215 1090 1270 L1090 1450 L-10 1450 Z", "#8ACF72", sw=6))
    for x, w in ((60, 200), (250, 150), (860, 220), (1040, 170)):
        parts.append(bush(x, 1446, w))
    # The path the hero walks along, its edge at y 1440: world y -3.
    parts.append(rect(-10, 1440, 1100, 900, "#74C062", stroke=None))
    parts.append(rect(-10, 1440, 1100, 90, SAND, stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    parts.append(path("M-10 1530 L1090 1530", stroke=INK, sw=5))
    for i in range(14):
        x = 40 + i * 78 + rnd.uniform(-15, 15)
        parts.append(ellipse(x, 1486 + rnd.uniform(-14, 14), rnd.uniform(10, 18), rnd.uniform(5, 8), "#E4C28E", stroke=None))
    parts.append(rect(-10, 1900, 1100, 400, "#69B557", stroke=None))
    parts.append(path("M-10 1900 Q270 1870 540 1900 Q810 1930 1090 1900", stroke="#5AA54C", sw=8))
    for i in range(60):
        x, y = rnd.uniform(20, 1060), rnd.uniform(1570, 2260)
        parts.append(tuft(x, y, rnd.uniform(9, 16), "#57A64B"))
    for i in range(26):
        x, y = rnd.uniform(40, 1040), rnd.uniform(1580, 2240)
        parts.append(flower(x, y, rnd.uniform(9, 14), rnd.choice([PINK, CREAM, CORAL, WHITE])))
    return svg(1080, 2280, *parts, defs=defs)


def clouds_tile(seed):
    rnd = random.Random(seed)
    parts = []
    x = 60
    while x < 1000:
        w = rnd.uniform(200, 300)
        if x + w > 1040:
            break
        cx, cy = x + w / 2, rnd.uniform(150, 330)
        h = w * 0.42
        parts += cloud(cx, cy, w, h, WHITE, sw=3)
        parts.append(path(f"M{fmt(cx - w * 0.25)} {fmt(cy - h * 0.05)} Q{fmt(cx - w * 0.1)} {fmt(cy - h * 0.45)} {fmt(cx + w * 0.1)} {fmt(cy - h * 0.35)}",
                          stroke="#DDEFFA", sw=7))
        x += w + rnd.uniform(90, 200)
    return svg(1080, 420, *parts)


def sun():
    rays = [path(f"M{fmt(130 + 84 * math.cos(a))} {fmt(130 + 84 * math.sin(a))} L{fmt(130 + 118 * math.cos(a))} {fmt(130 + 118 * math.sin(a))}",
                 stroke=YELLOW, sw=14) for a in (i * math.pi / 6 for i in range(12))]
    return svg(260, 260, *rays, circle(130, 130, 70, YELLOW, sw=7),
               path("M92 110 Q104 84 132 80", stroke=CREAM, sw=9, extra='opacity="0.6"'))


def rain_cloud():
    return svg(720, 380,
               *cloud(360, 200, 640, 290, "#8D93AE", sw=3.5),
               path("M150 210 Q220 150 300 170", stroke="#A9AEC6", sw=10),
               ellipse(300, 250, 9, 12, INK, stroke=None), ellipse(420, 250, 9, 12, INK, stroke=None),
               path("M280 222 L318 232 M440 222 L402 232", stroke=INK, sw=6),
               path("M335 292 Q360 276 385 292", stroke=INK, sw=6))


def rain_tile():
    rnd = random.Random(5)
    drops = []
    for i in range(90):
        x, y = rnd.uniform(10, 1060), rnd.uniform(40, 1140)
        l = rnd.uniform(30, 55)
        drops.append(path(f"M{fmt(x)} {fmt(y)} L{fmt(x - l * 0.18)} {fmt(y + l)}", stroke="#D8F1FF", sw=5, extra='opacity="0.85"'))
    return svg(1080, 1200, *drops)


def gloom():
    return svg(1080, 2280, rect(0, 0, 1080, 2280, NAVY, stroke=None))


def rainbow():
    bands = [CORAL, YELLOW, LEAF, TEAL, PURPLE]
    parts = []
    for i, c in enumerate(bands):
        r = 420 - i * 34
        parts.append(path(f"M{450 - r} 450 A{r} {r} 0 0 1 {450 + r} 450", stroke=INK, sw=40))
        parts.append(path(f"M{450 - r} 450 A{r} {r} 0 0 1 {450 + r} 450", stroke=c, sw=30))
    return svg(900, 470, *parts)


def lightning():
    return svg(200, 400, poly([(120, 6), (30, 210), (96, 210), (60, 394), (176, 150), (108, 150), (150, 6)], YELLOW, sw=7))


def umbrella_drawing(cx, cy, r):
    """An open umbrella, canopy centred at (cx, cy) with radius r; the handle hangs below."""
    top = cy - r * 0.55
    canopy = (f"M{fmt(cx - r)} {fmt(cy)} Q{fmt(cx - r)} {fmt(top - r * 0.35)} {fmt(cx)} {fmt(top - r * 0.35)} "
              f"Q{fmt(cx + r)} {fmt(top - r * 0.35)} {fmt(cx + r)} {fmt(cy)} ")
    scallops = ""
    for i in range(4):
        x0 = cx + r - i * r / 2
        scallops += f"Q{fmt(x0 - r / 4)} {fmt(cy - r * 0.16)} {fmt(x0 - r / 2)} {fmt(cy)} "
    canopy += scallops + "Z"
    stripes = [path(f"M{fmt(cx)} {fmt(top - r * 0.35)} Q{fmt(cx + k * r * 0.25)} {fmt(cy - r * 0.4)} {fmt(cx + k * r * 0.5)} {fmt(cy)}",
                    stroke=INK, sw=4) for k in (-1, 1)]
    return [path(f"M{fmt(cx)} {fmt(cy)} L{fmt(cx)} {fmt(cy + r * 0.9)} Q{fmt(cx)} {fmt(cy + r * 1.1)} {fmt(cx - r * 0.2)} {fmt(cy + r * 1.05)}",
                 stroke=INK, sw=12), path(f"M{fmt(cx)} {fmt(cy)} L{fmt(cx)} {fmt(cy + r * 0.9)} Q{fmt(cx)} {fmt(cy + r * 1.1)} {fmt(cx - r * 0.2)} {fmt(cy + r * 1.05)}",
                 stroke=DARK_BROWN, sw=6),
            path(canopy, CORAL, sw=6),
            path(f"M{fmt(cx - r * 0.25)} {fmt(top - r * 0.28)} Q{fmt(cx - r * 0.25)} {fmt(cy - r * 0.2)} {fmt(cx - r * 0.5)} {fmt(cy)} "
                 f"Q{fmt(cx - r * 0.25)} {fmt(cy - r * 0.16)} {fmt(cx)} {fmt(cy)} Q{fmt(cx + r * 0.25)} {fmt(cy - r * 0.16)} {fmt(cx + r * 0.5)} {fmt(cy)} "
                 f"Q{fmt(cx + r * 0.25)} {fmt(cy - r * 0.2)} {fmt(cx + r * 0.25)} {fmt(top - r * 0.28)} Z", CREAM, stroke=None),
            *stripes, path(canopy, stroke=INK, sw=6),
            circle(cx, top - r * 0.38, r * 0.07, YELLOW, sw=4)]


def ice_cream_drawing(cx, cy, s):
    return [poly([(cx - 34 * s, cy), (cx + 34 * s, cy), (cx, cy + 90 * s)], SAND, sw=6),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy + 12 * s)} L{fmt(cx + 12 * s)} {fmt(cy + 48 * s)} M{fmt(cx + 20 * s)} {fmt(cy + 12 * s)} L{fmt(cx - 12 * s)} {fmt(cy + 48 * s)}", stroke="#D9A865", sw=4),
            circle(cx, cy - 8 * s, 34 * s, PINK, sw=6),
            circle(cx - 4 * s, cy - 52 * s, 28 * s, CREAM, sw=6),
            path(f"M{fmt(cx - 30 * s)} {fmt(cy + 4 * s)} Q{fmt(cx - 20 * s)} {fmt(cy + 22 * s)} {fmt(cx - 10 * s)} {fmt(cy + 6 * s)}", PINK, sw=5),
            circle(cx + 2 * s, cy - 84 * s, 9 * s, CORAL, sw=4),
            highlight(cx - 22 * s, cy - 66 * s, 16 * s, 6 * s, 0.9)]


def plank_drawing(cx, cy, w, h, angle=0):
    body = [rect(cx - w / 2, cy - h / 2, w, h, "#C98E5A", rx=h * 0.2),
            path(f"M{fmt(cx - w * 0.4)} {fmt(cy - h * 0.1)} L{fmt(cx - w * 0.05)} {fmt(cy - h * 0.1)} M{fmt(cx + w * 0.1)} {fmt(cy + h * 0.15)} L{fmt(cx + w * 0.42)} {fmt(cy + h * 0.15)}",
                 stroke=DARK_BROWN, sw=4),
            circle(cx - w * 0.44, cy, h * 0.1, DARK_BROWN, stroke=None), circle(cx + w * 0.44, cy, h * 0.1, DARK_BROWN, stroke=None),
            highlight(cx - w * 0.42, cy - h * 0.36, w * 0.3, h * 0.12, 0.5)]
    return [group(f"rotate({angle} {cx} {cy})", *body)] if angle else body


def balloon(cx, cy, r, fill, string_to):
    return [path(f"M{fmt(cx)} {fmt(cy + r * 1.15)} Q{fmt(cx + r * 0.3)} {fmt((cy + string_to[1]) / 2)} {fmt(string_to[0])} {fmt(string_to[1])}", stroke=INK, sw=3),
            ellipse(cx, cy, r * 0.88, r, fill, sw=5),
            poly([(cx - 7, cy + r + 10), (cx + 7, cy + r + 10), (cx, cy + r - 2)], fill, sw=4),
            path(f"M{fmt(cx - r * 0.5)} {fmt(cy - r * 0.3)} Q{fmt(cx - r * 0.4)} {fmt(cy - r * 0.7)} {fmt(cx - r * 0.05)} {fmt(cy - r * 0.78)}", stroke=CREAM, sw=6, extra='opacity="0.7"')]


def balloons_drawing(knot_x, knot_y, top_y, r):
    return (balloon(knot_x - r * 1.1, top_y + r * 0.4, r, CORAL, (knot_x, knot_y))
            + balloon(knot_x + r * 1.1, top_y + r * 0.5, r, TEAL, (knot_x, knot_y))
            + balloon(knot_x, top_y, r, YELLOW, (knot_x, knot_y)))


def duck_drawing(cx, cy, s):
    return [path(f"M{fmt(cx - 70 * s)} {fmt(cy)} Q{fmt(cx - 76 * s)} {fmt(cy + 50 * s)} {fmt(cx - 10 * s)} {fmt(cy + 52 * s)} "
                 f"L{fmt(cx + 40 * s)} {fmt(cy + 52 * s)} Q{fmt(cx + 82 * s)} {fmt(cy + 46 * s)} {fmt(cx + 76 * s)} {fmt(cy + 2 * s)} "
                 f"Q{fmt(cx + 60 * s)} {fmt(cy + 14 * s)} {fmt(cx + 40 * s)} {fmt(cy + 8 * s)} Q{fmt(cx + 10 * s)} {fmt(cy - 6 * s)} {fmt(cx - 70 * s)} {fmt(cy)} Z", YELLOW, sw=6),
            circle(cx - 28 * s, cy - 30 * s, 34 * s, YELLOW, sw=6),
            path(f"M{fmt(cx - 60 * s)} {fmt(cy - 30 * s)} Q{fmt(cx - 92 * s)} {fmt(cy - 30 * s)} {fmt(cx - 88 * s)} {fmt(cy - 16 * s)} Q{fmt(cx - 70 * s)} {fmt(cy - 12 * s)} {fmt(cx - 56 * s)} {fmt(cy - 18 * s)} Z", "#F49A3C", sw=5),
            circle(cx - 36 * s, cy - 40 * s, 5.5 * s, INK, stroke=None),
            path(f"M{fmt(cx + 4 * s)} {fmt(cy + 18 * s)} Q{fmt(cx + 24 * s)} {fmt(cy + 36 * s)} {fmt(cx + 44 * s)} {fmt(cy + 20 * s)}", stroke="#E0A630", sw=6),
            highlight(cx - 46 * s, cy - 56 * s, 20 * s, 7 * s, 0.8)]


def ladder_drawing(x0, y0, w, h, rungs):
    parts = [rect(x0, y0, 16, h, "#C98E5A", rx=8), rect(x0 + w - 16, y0, 16, h, "#C98E5A", rx=8)]
    for i in range(rungs):
        y = y0 + h * (i + 0.5) / rungs
        parts.insert(0, rect(x0 + 6, y - 7, w - 12, 14, "#DDA874", rx=6, sw=5))
    return parts


def drum_drawing(cx, cy, s):
    return [rect(cx - 70 * s, cy - 30 * s, 140 * s, 90 * s, CORAL, sw=6),
            path(" ".join(f"M{fmt(cx - 70 * s + i * 35 * s)} {fmt(cy - 26 * s)} L{fmt(cx - 52 * s + i * 35 * s)} {fmt(cy + 56 * s)}" for i in range(4)), stroke=CREAM, sw=5),
            ellipse(cx, cy + 60 * s, 70 * s, 16 * s, CORAL, sw=6),
            ellipse(cx, cy - 30 * s, 70 * s, 18 * s, CREAM, sw=6),
            path(f"M{fmt(cx + 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx + 90 * s)} {fmt(cy - 100 * s)}", stroke=INK, sw=10),
            path(f"M{fmt(cx + 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx + 90 * s)} {fmt(cy - 100 * s)}", stroke=SAND, sw=5),
            circle(cx + 92 * s, cy - 102 * s, 10 * s, CREAM, sw=5),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx - 84 * s)} {fmt(cy - 96 * s)}", stroke=INK, sw=10),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx - 84 * s)} {fmt(cy - 96 * s)}", stroke=SAND, sw=5),
            circle(cx - 86 * s, cy - 98 * s, 10 * s, CREAM, sw=5)]


def stream_back():
    """A stream crossing the meadow toward the viewer, 3 by 10.4 units, narrow where it comes from."""
    water = "M130 0 Q90 300 30 640 Q10 800 0 1040 L300 1040 Q290 800 270 640 Q210 300 170 0 Z"
    return svg(300, 1040,
               path(water, "#3C78B5", sw=7),
               path("M128 90 Q145 84 160 90 M100 330 Q130 320 160 330 M170 520 Q210 506 250 520", stroke="#5BA0D8", sw=6))


def stream_front():
    """The near water, drawn over whatever stands in the stream; its top edge is the water line."""
    wave = "M24 20 Q60 4 96 20 Q132 36 168 20 Q204 4 240 20 Q262 30 278 22"
    return svg(300, 840,
               path(wave + " Q286 500 300 840 L0 840 Q12 500 24 20 Z", WATER, sw=7),
               path(wave, stroke=CREAM, sw=6),
               path("M70 120 Q100 110 130 120 M170 260 Q205 248 240 260 M60 420 Q100 408 140 420 M150 600 Q195 586 240 600",
                    stroke="#8FD3F0", sw=6))


def splash():
    drops = []
    for i, a in enumerate(range(-150, -20, 22)):
        r = math.radians(a)
        x, y = 200 + 150 * math.cos(r), 200 + 150 * math.sin(r)
        drops.append(path(f"M{fmt(x)} {fmt(y - 16)} Q{fmt(x - 12)} {fmt(y + 4)} {fmt(x)} {fmt(y + 10)} Q{fmt(x + 12)} {fmt(y + 4)} {fmt(x)} {fmt(y - 16)} Z", "#9ED8F5", sw=4))
    return svg(400, 240, path("M60 230 Q100 140 130 200 Q160 110 200 190 Q240 110 270 200 Q300 140 340 230 Z", WATER, sw=6), *drops)


def tree():
    parts = [path("M270 1200 Q310 900 300 600 L420 600 Q410 900 460 1200 Z", BROWN, sw=7),
             path("M330 700 Q220 640 60 650", stroke=INK, sw=34),
             path("M330 700 Q220 640 60 650", stroke=BROWN, sw=22),
             path("M340 860 Q360 960 350 1100", stroke=DARK_BROWN, sw=6),
             ellipse(372, 980, 26, 40, DARK_BROWN, sw=5)]
    crown = ((360, 360, 270), (170, 440, 170), (560, 440, 150), (380, 170, 170), (210, 250, 150), (540, 260, 150))
    parts += [circle(cx, cy, r, GREEN, sw=14) for cx, cy, r in crown]
    parts += [circle(cx, cy, r, GREEN, stroke=None) for cx, cy, r in crown]
    for cx, cy in ((250, 300), (430, 220), (520, 420), (330, 450), (180, 430)):
        parts.append(path(f"M{cx - 30} {cy} Q{cx} {cy - 30} {cx + 30} {cy}", stroke=LEAF, sw=8))
    for cx, cy in ((300, 180), (470, 330), (220, 360), (600, 360)):
        parts.append(circle(cx, cy, 14, CORAL, sw=4))
    parts.append(path("M200 140 Q260 60 360 60", stroke=PALE_LEAF, sw=12, extra='opacity="0.7"'))
    return svg(720, 1200, *parts)


def kitten():
    fur, dark = "#C9C2CF", "#9C93A6"
    return svg(170, 160,
               path("M120 140 Q168 130 158 90 Q150 70 140 86", stroke=INK, sw=16),
               path("M120 140 Q168 130 158 90 Q150 70 140 86", stroke=fur, sw=8),
               ellipse(88, 120, 48, 36, fur, sw=6),
               path("M44 60 L46 14 L76 36 Z M132 60 L130 14 L100 36 Z", fur, sw=6),
               ellipse(88, 66, 50, 40, fur, sw=6),
               path("M50 38 L50 22 L64 32 Z M126 38 L126 22 L112 32 Z", PINK, stroke=None),
               path("M78 30 L80 40 M88 28 L88 39 M98 30 L96 40", stroke=dark, sw=4),
               ellipse(70, 66, 6, 8, INK, stroke=None), ellipse(106, 66, 6, 8, INK, stroke=None),
               circle(72, 63, 2, WHITE, stroke=None), circle(108, 63, 2, WHITE, stroke=None),
               path("M84 78 L92 78 L88 83 Z", PINK, sw=3),
               path("M80 88 Q84 92 88 86 Q92 92 96 88", stroke=INK, sw=3),
               path("M44 76 L20 72 M44 82 L22 86 M132 76 L156 72 M132 82 L154 86", stroke=INK, sw=3),
               ellipse(66, 150, 14, 8, fur, sw=5), ellipse(108, 150, 14, 8, fur, sw=5))


def notes():
    def note(x, y, s, fill):
        return [ellipse(x, y, 16 * s, 12 * s, fill, sw=5, extra=f'transform="rotate(-20 {x} {y})"'),
                path(f"M{fmt(x + 14 * s)} {fmt(y - 4 * s)} L{fmt(x + 14 * s)} {fmt(y - 70 * s)} Q{fmt(x + 40 * s)} {fmt(y - 56 * s)} {fmt(x + 36 * s)} {fmt(y - 36 * s)}", stroke=INK, sw=6)]
    return svg(320, 240, *note(60, 190, 1.1, CORAL), *note(170, 120, 1.3, YELLOW), *note(270, 190, 1.0, TEAL),
               star(130, 40, 16, 6, YELLOW), star(250, 60, 12, 5, CREAM))


def heart(cx, cy, s, fill):
    return path(f"M{fmt(cx)} {fmt(cy + 30 * s)} Q{fmt(cx - 44 * s)} {fmt(cy)} {fmt(cx - 34 * s)} {fmt(cy - 22 * s)} Q{fmt(cx - 22 * s)} {fmt(cy - 42 * s)} {fmt(cx)} {fmt(cy - 20 * s)} "
                f"Q{fmt(cx + 22 * s)} {fmt(cy - 42 * s)} {fmt(cx + 34 * s)} {fmt(cy - 22 * s)} Q{fmt(cx + 44 * s)} {fmt(cy)} {fmt(cx)} {fmt(cy + 30 * s)} Z", fill, sw=5)


def hearts():
    return svg(320, 240, heart(80, 150, 1.1, PINK), heart(170, 80, 1.5, CORAL), heart(260, 160, 1.0, PINK),
               star(60, 50, 16, 6, YELLOW), star(280, 60, 14, 5, YELLOW), star(160, 200, 10, 4, CREAM))


def draw_level1():
    d = "Sprites/Level1/"
    save(d + "Park.svg", park_background())
    save(d + "CloudsA.svg", clouds_tile(1))
    save(d + "CloudsB.svg", clouds_tile(2))
    save(d + "Sun.svg", sun())
    save(d + "RainCloud.svg", rain_cloud())
    save(d + "Rain.svg", rain_tile())
    save(d + "Gloom.svg", gloom())
    save(d + "Rainbow.svg", rainbow())
    save(d + "Lightning.svg", lightning())
    save(d + "UmbrellaOpen.svg", svg(320, 320, *umbrella_drawing(160, 130, 140)))
    save(d + "IceCreamCone.svg", svg(120, 200, *ice_cream_drawing(60, 104, 0.9)))
    save(d + "Stream.svg", stream_back())
    save(d + "StreamFront.svg", stream_front())
    save(d + "Plank.svg", svg(400, 70, *plank_drawing(200, 35, 384, 52)))
    save(d + "Balloons.svg", svg(260, 420, *balloons_drawing(130, 410, 80, 62)))
    save(d + "DuckToy.svg", svg(180, 130, *duck_drawing(92, 70, 0.95)))
    save(d + "Splash.svg", splash())
    save(d + "Tree.svg", tree())
    save(d + "Kitten.svg", kitten())
    save(d + "LadderTall.svg", svg(160, 620, *ladder_drawing(4, 4, 150, 612, 7)))
    save(d + "DrumSet.svg", svg(240, 230, *drum_drawing(110, 140, 1.0)))
    save(d + "Notes.svg", notes())
    save(d + "Hearts.svg", hearts())
    i = d + "Items/"
    save(i + "Umbrella.svg", item_frame(group("rotate(-12 110 100)", *umbrella_drawing(110, 92, 82))))
    save(i + "IceCream.svg", item_frame(group("rotate(10 110 110)", *ice_cream_drawing(110, 100, 1.0))))
    save(i + "Plank.svg", item_frame(*plank_drawing(110, 110, 200, 48, -35)))
    save(i + "Balloon.svg", item_frame(*balloons_drawing(110, 200, 50, 40)))
    save(i + "Duck.svg", item_frame(*duck_drawing(114, 120, 1.1)))
    save(i + "Ladder.svg", item_frame(group("rotate(20 110 110)", *ladder_drawing(60, 14, 100, 190, 5))))
    save(i + "Drum.svg", item_frame(*drum_drawing(104, 126, 0.95)))



# --- level 2: a trip to the moon -------------------------------------------------------------------

def night_background():
    rnd = random.Random(21)
    defs = vgradient("night", [(0, "#151C45"), (0.7, "#33408A"), (1, "#5A5DA6")], 0, 1440)
    parts = [rect(0, 0, 1080, 1460, "url(#night)", stroke=None)]
    for i in range(70):
        x, y = rnd.uniform(10, 1070), rnd.uniform(20, 1150)
        if rnd.random() < 0.2:
            parts.append(star(x, y, rnd.uniform(8, 13), 3, CREAM))
        else:
            parts.append(circle(x, y, rnd.uniform(1.5, 3.5), CREAM, stroke=None, extra=f'opacity="{rnd.uniform(0.5, 1):.2f}"'))
    parts.append(path("M-10 1250 Q200 1130 420 1230 Q640 1120 860 1210 Q980 1170 1090 1200 L1090 1460 L-10 1460 Z", "#283470", sw=6))
    # The house: walls, roof, a lit window and a door.
    parts += [rect(60, 1130, 330, 312, "#8E7BB8", sw=7),
              poly([(30, 1150), (225, 990), (420, 1150)], CORAL, sw=7),
              rect(300, 1010, 50, 90, "#8E7BB8", sw=6),
              rect(110, 1200, 110, 100, YELLOW, rx=8, sw=6),
              path("M165 1200 L165 1300 M110 1250 L220 1250", stroke=INK, sw=6),
              rect(270, 1260, 80, 182, "#5C4A86", rx=10, sw=6),
              circle(336, 1352, 6, YELLOW, stroke=None)]
    for x in range(640, 1090, 64):  # the fence
        parts.append(path(f"M{x} 1442 L{x} 1330 L{x + 20} 1310 L{x + 40} 1330 L{x + 40} 1442 Z", "#C9B8E8", sw=5))
    parts.append(rect(620, 1352, 480, 22, "#C9B8E8", sw=5))
    parts.append(rect(-10, 1440, 1100, 900, "#3E7F5A", stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    for i in range(50):
        parts.append(tuft(rnd.uniform(20, 1060), rnd.uniform(1560, 2260), rnd.uniform(9, 16), "#33704D"))
    for i in range(18):
        x, y = rnd.uniform(40, 1040), rnd.uniform(1580, 2240)
        parts.append(flower(x, y, rnd.uniform(8, 12), rnd.choice([LAVENDER, CREAM, PINK])))
    parts.append(path("M-10 1520 Q300 1500 540 1530 Q800 1560 1090 1520", stroke="#356F50", sw=10))
    return svg(1080, 2280, *parts, defs=defs)


def moon_big():
    return svg(320, 320,
               circle(160, 160, 150, CREAM, stroke=None, extra='opacity="0.18"'),
               circle(160, 160, 104, MOON, sw=7),
               circle(124, 130, 22, MOON_DARK, sw=4), circle(196, 190, 28, MOON_DARK, sw=4), circle(190, 110, 12, MOON_DARK, sw=4),
               path("M86 120 Q100 80 140 70", stroke=WHITE, sw=10, extra='opacity="0.7"'))


def space_background():
    rnd = random.Random(31)
    defs = vgradient("space", [(0, "#0E1433"), (0.55, "#2B2466"), (1, "#46307D")], 0, 2280)
    parts = [rect(0, 0, 1080, 2280, "url(#space)", stroke=None),
             ellipse(260, 700, 360, 180, PINK, stroke=None, extra='opacity="0.10"'),
             ellipse(820, 1500, 380, 200, TEAL, stroke=None, extra='opacity="0.10"'),
             ellipse(380, 1900, 300, 150, LAVENDER, stroke=None, extra='opacity="0.10"')]
    for i in range(40):
        parts.append(circle(rnd.uniform(10, 1070), rnd.uniform(10, 2270), rnd.uniform(1.2, 2.5), CREAM, stroke=None, extra='opacity="0.6"'))
    # A ringed planet and a small one.
    parts += [path("M700 420 Q860 330 1010 380", stroke=INK, sw=26), circle(860, 400, 92, "#F49A3C", sw=7),
              path("M900 330 Q940 360 930 420", stroke="#FFC07A", sw=12),
              path("M700 420 Q860 480 1010 380", stroke=INK, sw=26), path("M700 420 Q860 480 1010 380", stroke=YELLOW, sw=14),
              circle(150, 1700, 54, TEAL, sw=6), circle(132, 1684, 12, "#2E8F8B", stroke=None), circle(170, 1720, 8, "#2E8F8B", stroke=None)]
    return svg(1080, 2280, *parts, defs=defs)


def stars_tile():
    rnd = random.Random(41)
    parts = []
    for i in range(55):
        x, y = rnd.uniform(20, 1060), rnd.uniform(30, 1170)
        if rnd.random() < 0.25:
            parts.append(star(x, y, rnd.uniform(9, 15), 3.5, rnd.choice([CREAM, YELLOW])))
        else:
            parts.append(circle(x, y, rnd.uniform(2, 4.5), CREAM, stroke=None))
    return svg(1080, 1200, *parts)


def moon_ground():
    rnd = random.Random(51)
    parts = [path("M-10 140 Q270 40 540 70 Q820 100 1090 40 L1090 1010 L-10 1010 Z", MOON, sw=8)]
    for x, y, rx in ((170, 260, 90), (620, 220, 70), (900, 330, 110), (380, 470, 120), (760, 600, 90), (150, 650, 70)):
        parts += [ellipse(x, y, rx, rx * 0.35, MOON_DARK, sw=5), path(f"M{x - rx * 0.8:.0f} {y - rx * 0.05:.0f} Q{x} {y - rx * 0.4:.0f} {x + rx * 0.8:.0f} {y - rx * 0.05:.0f}", stroke="#B0A6C6", sw=6)]
    for i in range(30):
        parts.append(circle(rnd.uniform(20, 1060), rnd.uniform(160, 880), rnd.uniform(4, 9), MOON_DARK, stroke=None))
    parts.append(path("M40 120 Q260 40 520 60", stroke=WHITE, sw=10, extra='opacity="0.6"'))
    return svg(1080, 1000, *parts)


def rocket():
    return svg(320, 580,
               path("M70 440 L20 530 L30 560 L110 500 Z", TEAL, sw=7),
               path("M250 440 L300 530 L290 560 L210 500 Z", TEAL, sw=7),
               rect(110, 480, 100, 70, GREY, rx=14, sw=7),
               path("M160 20 Q270 140 250 480 L70 480 Q50 140 160 20 Z", CREAM, sw=8),
               path("M160 20 Q214 78 236 150 L84 150 Q106 78 160 20 Z", CORAL, sw=7),
               rect(80, 380, 160, 34, CORAL, stroke=None),
               path("M72 380 L248 380 M70 414 L250 414", stroke=INK, sw=6),
               circle(160, 250, 56, GREY, sw=7), circle(160, 250, 42, NAVY, sw=5),
               path("M136 230 Q146 214 166 212", stroke="#8FD3F0", sw=8),
               path("M160 470 L160 552", stroke=INK, sw=6),
               path("M104 170 Q96 260 104 360", stroke=WHITE, sw=12, extra='opacity="0.8"'))


def pilot():
    k = SKINS["kelo"]
    return svg(100, 100,
               path("M16 44 L22 8 L46 26 Z M84 44 L78 8 L54 26 Z", k["fur"], sw=5),
               circle(50, 54, 36, k["fur"], sw=5),
               ellipse(50, 68, 18, 12, CREAM, sw=3),
               ellipse(37, 50, 4.5, 6, INK, stroke=None), ellipse(63, 50, 4.5, 6, INK, stroke=None),
               ellipse(50, 62, 5, 3.5, INK, stroke=None),
               path("M44 72 Q50 78 56 72", stroke=INK, sw=3))


def flame():
    return svg(160, 250,
               path("M80 246 Q8 150 30 70 Q40 30 80 6 Q120 30 130 70 Q152 150 80 246 Z", CORAL, sw=7),
               path("M80 206 Q36 140 50 84 Q60 50 80 36 Q100 50 110 84 Q124 140 80 206 Z", "#F6A25A", stroke=None),
               path("M80 160 Q58 120 66 88 Q72 70 80 62 Q88 70 94 88 Q102 120 80 160 Z", YELLOW, stroke=None))


def fuel_gauge():
    arc = lambda r, a0, a1: f"M{110 + r * math.cos(math.radians(a0)):.1f} {130 - r * math.sin(math.radians(a0)):.1f} A{r} {r} 0 0 1 {110 + r * math.cos(math.radians(a1)):.1f} {130 - r * math.sin(math.radians(a1)):.1f}"
    return svg(220, 150,
               path("M10 130 A100 100 0 0 1 210 130 Z", CREAM, sw=7),
               path(arc(78, 170, 120), stroke=CORAL, sw=18), path(arc(78, 115, 65), stroke=YELLOW, sw=18), path(arc(78, 60, 10), stroke=GREEN, sw=18),
               rect(12, 126, 196, 14, INK, rx=4, stroke=None))


def needle():
    return svg(24, 200, path("M12 8 L20 100 L4 100 Z", CORAL, sw=4), circle(12, 100, 11, INK, stroke=None))


def meteor():
    return svg(360, 320,
               path("M150 190 Q260 30 356 4 Q300 110 200 230 Z", YELLOW, stroke=None, extra='opacity="0.85"'),
               path("M150 190 Q240 80 320 40 Q270 130 200 230 Z", "#F6A25A", stroke=None),
               path("M60 200 Q40 120 110 100 Q180 80 220 150 Q250 230 180 280 Q100 310 60 200 Z", "#9C8C84", sw=8),
               circle(120, 160, 22, "#7E6F68", sw=4), circle(180, 230, 16, "#7E6F68", sw=4), circle(160, 130, 10, "#7E6F68", sw=4),
               path("M90 130 Q110 110 140 108", stroke="#C4B7AE", sw=8))


def shield_bubble():
    return svg(560, 760,
               ellipse(280, 380, 266, 366, "#9FE3F0", extra='fill-opacity="0.25"', stroke=TEAL, sw=12),
               ellipse(280, 380, 266, 366, "none", sw=4),
               path("M90 250 Q120 110 260 60", stroke=WHITE, sw=16, extra='opacity="0.7"'),
               path("M470 520 Q450 620 380 680", stroke=WHITE, sw=10, extra='opacity="0.5"'))


def smoke():
    return svg(440, 280, *cloud(220, 150, 400, 230, "#E4E0EC", sw=3.5),
               path("M90 150 Q120 100 180 100", stroke=WHITE, sw=10, extra='opacity="0.8"'))


def bubbles():
    rnd = random.Random(61)
    return svg(300, 300, *[circle(rnd.uniform(40, 260), rnd.uniform(40, 260), rnd.uniform(10, 26), "#CFF3FF", sw=4, extra='fill-opacity="0.6"')
                           for _ in range(14)])


def spring_coil(x, y0, y1, w):
    n = 5
    d = f"M{x - w / 2} {y0}"
    for i in range(n):
        ya, yb = y0 + (y1 - y0) * (i + 0.5) / n, y0 + (y1 - y0) * (i + 1) / n
        d += f" L{x + w / 2} {ya:.1f} L{x - w / 2} {yb:.1f}"
    return [path(d, stroke=INK, sw=14), path(d, stroke=GREY, sw=7)]


def springs_prop():
    return svg(320, 150, *spring_coil(70, 10, 120, 50), *spring_coil(250, 10, 120, 50),
               rect(30, 118, 80, 24, TEAL, rx=8, sw=5), rect(210, 118, 80, 24, TEAL, rx=8, sw=5))


def banana_drawing(cx, cy, s, peeled=False):
    if peeled:
        return [path(f"M{cx - 80 * s} {cy + 30 * s} Q{cx - 40 * s} {cy - 20 * s} {cx} {cy + 10 * s} Q{cx + 40 * s} {cy - 20 * s} {cx + 80 * s} {cy + 30 * s} "
                     f"Q{cx + 30 * s} {cy + 20 * s} {cx} {cy + 36 * s} Q{cx - 30 * s} {cy + 20 * s} {cx - 80 * s} {cy + 30 * s} Z", YELLOW, sw=6),
                path(f"M{cx - 10 * s} {cy + 14 * s} Q{cx} {cy - 30 * s} {cx + 14 * s} {cy - 40 * s}", stroke=INK, sw=10),
                path(f"M{cx - 10 * s} {cy + 14 * s} Q{cx} {cy - 30 * s} {cx + 14 * s} {cy - 40 * s}", stroke="#E0B040", sw=5)]
    return [path(f"M{cx - 70 * s} {cy - 40 * s} Q{cx - 60 * s} {cy + 60 * s} {cx + 60 * s} {cy + 40 * s} Q{cx + 84 * s} {cy + 30 * s} {cx + 76 * s} {cy + 20 * s} "
                 f"Q{cx - 30 * s} {cy + 30 * s} {cx - 50 * s} {cy - 46 * s} Z", YELLOW, sw=6),
            path(f"M{cx - 56 * s} {cy - 20 * s} Q{cx - 30 * s} {cy + 34 * s} {cx + 40 * s} {cy + 34 * s}", stroke="#E0B040", sw=5),
            rect(cx - 66 * s, cy - 58 * s, 18 * s, 18 * s, DARK_BROWN, rx=4, sw=4)]


def fuel_can_drawing(cx, cy, s):
    return [path(f"M{cx - 50 * s} {cy - 50 * s} L{cx + 40 * s} {cy - 50 * s} L{cx + 56 * s} {cy - 30 * s} L{cx + 56 * s} {cy + 70 * s} L{cx - 50 * s} {cy + 70 * s} Z", CORAL, sw=6),
            rect(cx - 34 * s, cy - 76 * s, 44 * s, 28 * s, "none", rx=10 * s, sw=8),
            path(f"M{cx + 30 * s} {cy - 50 * s} L{cx + 60 * s} {cy - 86 * s}", stroke=INK, sw=16), path(f"M{cx + 30 * s} {cy - 50 * s} L{cx + 60 * s} {cy - 86 * s}", stroke=YELLOW, sw=8),
            path(f"M{cx + 3 * s} {cy - 18 * s} Q{cx - 28 * s} {cy + 22 * s} {cx - 22 * s} {cy + 38 * s} Q{cx + 3 * s} {cy + 62 * s} {cx + 28 * s} {cy + 38 * s} "
                 f"Q{cx + 34 * s} {cy + 22 * s} {cx + 3 * s} {cy - 18 * s} Z", CREAM, sw=5),
            highlight(cx - 42 * s, cy - 42 * s, 30 * s, 8 * s, 0.7)]


def soda_drawing(cx, cy, s):
    out = []
    for dx, c in ((-34, TEAL), (34, CORAL)):
        x = cx + dx * s
        out += [path(f"M{x - 22 * s} {cy + 80 * s} L{x - 22 * s} {cy - 10 * s} Q{x - 22 * s} {cy - 40 * s} {x - 9 * s} {cy - 54 * s} L{x - 9 * s} {cy - 76 * s} "
                     f"L{x + 9 * s} {cy - 76 * s} L{x + 9 * s} {cy - 54 * s} Q{x + 22 * s} {cy - 40 * s} {x + 22 * s} {cy - 10 * s} L{x + 22 * s} {cy + 80 * s} Z", "#BFEFE0", sw=5, extra='fill-opacity="0.9"'),
                rect(x - 22 * s, cy, 44 * s, 36 * s, c, stroke=INK, sw=4),
                rect(x - 11 * s, cy - 86 * s, 22 * s, 12 * s, c, rx=3, sw=4)]
    out += [circle(cx + rx * s, cy + ry * s, r * s, WHITE, sw=3) for rx, ry, r in ((-40, -96, 7), (-26, -116, 5), (30, -100, 6), (44, -124, 8))]
    return out


def shield_drawing(cx, cy, s):
    d = (f"M{cx} {cy - 80 * s} Q{cx + 50 * s} {cy - 56 * s} {cx + 76 * s} {cy - 60 * s} Q{cx + 80 * s} {cy + 30 * s} {cx} {cy + 84 * s} "
         f"Q{cx - 80 * s} {cy + 30 * s} {cx - 76 * s} {cy - 60 * s} Q{cx - 50 * s} {cy - 56 * s} {cx} {cy - 80 * s} Z")
    return [path(d, TEAL, sw=7), path(d, "none", stroke=CREAM, sw=6, extra=f'transform="translate({cx} {cy}) scale(0.78) translate({-cx} {-cy})"'),
            star(cx, cy, 30 * s, 13 * s, YELLOW, INK, 4, points=5)]


def net_drawing(cx, cy, s):
    parts = [path(f"M{cx + 10 * s} {cy + 20 * s} L{cx + 80 * s} {cy + 90 * s}", stroke=INK, sw=16), path(f"M{cx + 10 * s} {cy + 20 * s} L{cx + 80 * s} {cy + 90 * s}", stroke="#C98E5A", sw=8),
             path(f"M{cx - 70 * s} {cy - 50 * s} Q{cx - 60 * s} {cy + 40 * s} {cx + 6 * s} {cy + 14 * s} Q{cx - 20 * s} {cy - 20 * s} {cx - 70 * s} {cy - 50 * s} Z", "#FFFFFF", sw=4, extra='fill-opacity="0.5"')]
    for k in range(1, 4):
        parts.append(path(f"M{cx - 70 * s + k * 16 * s} {cy - 50 * s + k * 14 * s} Q{cx - 56 * s + k * 10 * s} {cy + 10 * s} {cx - 40 * s + k * 10 * s} {cy + 30 * s - k * 4 * s}", stroke=INK, sw=2.5))
    parts.append(ellipse(cx - 30 * s, cy - 16 * s, 56 * s, 30 * s, "none", stroke=INK, sw=7, extra=f'transform="rotate(40 {cx - 30 * s} {cy - 16 * s})"'))
    return parts


def flag():
    return svg(240, 320,
               rect(24, 20, 14, 296, GREY, rx=6, sw=5),
               path("M38 30 Q120 10 220 40 Q180 80 220 130 Q120 100 38 130 Z", CORAL, sw=6),
               star(118, 76, 26, 11, YELLOW, INK, 4, points=5),
               circle(31, 18, 12, YELLOW, sw=5))


def lightbulb():
    return svg(160, 210,
               path("M80 12 Q142 12 144 76 Q144 112 112 136 L112 160 L48 160 L48 136 Q16 112 16 76 Q18 12 80 12 Z", YELLOW, sw=7),
               rect(50, 158, 60, 34, GREY, rx=8, sw=6), path("M52 172 L108 172", stroke=INK, sw=4),
               path("M64 136 L64 96 Q80 80 96 96 L96 136", stroke="#E0A630", sw=6),
               path("M40 70 Q46 40 76 34", stroke=CREAM, sw=10, extra='opacity="0.8"'))


def sparkles():
    return svg(300, 300, star(150, 150, 70, 20, YELLOW, INK, 5), star(60, 70, 30, 9, CREAM, INK, 4),
               star(240, 80, 26, 8, YELLOW, INK, 4), star(250, 230, 34, 10, CREAM, INK, 4), star(60, 240, 22, 7, YELLOW, INK, 4))


def draw_level2():
    d = "Sprites/Level2/"
    save(d + "Backyard.svg", night_background())
    save(d + "Space.svg", space_background())
    save(d + "StarsTile.svg", stars_tile())
    save(d + "MoonBig.svg", moon_big())
    save(d + "MoonGround.svg", moon_ground())
    save(d + "Rocket.svg", rocket())
    save(d + "Pilot.svg", pilot())
    save(d + "Flame.svg", flame())
    save(d + "FuelGauge.svg", fuel_gauge())
    save(d + "Needle.svg", needle())
    save(d + "Meteor.svg", meteor())
    save(d + "ShieldBubble.svg", shield_bubble())
    save(d + "Smoke.svg", smoke())
    save(d + "Bubbles.svg", bubbles())
    save(d + "SpringsProp.svg", springs_prop())
    save(d + "BananaPeel.svg", svg(200, 120, *banana_drawing(100, 60, 1.0, peeled=True)))
    save(d + "FuelCanProp.svg", svg(160, 200, *fuel_can_drawing(76, 110, 1.0)))
    save(d + "SodaProp.svg", svg(180, 240, *soda_drawing(90, 140, 1.0)))
    save(d + "NetProp.svg", svg(240, 240, *net_drawing(120, 110, 1.2)))
    save(d + "Flag.svg", flag())
    save(d + "Lightbulb.svg", lightbulb())
    save(d + "Sparkles.svg", sparkles())
    i = d + "Items/"
    save(i + "FuelCan.svg", item_frame(*fuel_can_drawing(106, 110, 1.05)))
    save(i + "Soda.svg", item_frame(*soda_drawing(110, 118, 0.95)))
    save(i + "Shield.svg", item_frame(*shield_drawing(110, 104, 1.1)))
    save(i + "Net.svg", item_frame(*net_drawing(110, 96, 1.05)))
    save(i + "Springs.svg", item_frame(group("translate(-50 40)", *spring_coil(110, 20, 130, 56)), group("translate(50 40)", *spring_coil(110, 20, 130, 56))))
    save(i + "Banana.svg", item_frame(group("rotate(-10 110 110)", *banana_drawing(110, 110, 1.1))))


if __name__ == "__main__":
    draw_kelo()
    draw_level1()
    draw_level2()
    write_skeleton()
    print(f"{len(written)} files written under {ASSETS}")
