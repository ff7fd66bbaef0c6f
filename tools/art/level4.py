"""Level 4: a snow day by the frozen pond."""

import random

from common import *
from kelo import beanie_drawing

D = "Sprites/Level4/"
SNOW = "#F4F8FF"
SNOW_SHADE = "#CFDDF0"
ICE = "#BFE6F5"
ICE_DARK = "#8CCBE6"
SKY_TOP = "#9FC8EC"
SKY_LOW = "#E4F1FB"


def snow_background():
    rnd = random.Random(401)
    defs = vgradient("sky4", [(0, SKY_TOP), (1, SKY_LOW)], 0, 1300)
    parts = [rect(0, 0, 1080, 1460, "url(#sky4)", stroke=None)]
    # Far hills and pines, then the big hill on the right the snowball comes down.
    parts.append(path("M-10 1180 Q180 1040 380 1140 Q560 1060 760 1130 L760 1460 L-10 1460 Z", "#E3ECF8", sw=6))
    for x, y, h in ((90, 1150, 120), (200, 1130, 150), (300, 1160, 110), (620, 1130, 140)):
        parts += [poly([(x - h * 0.35, y), (x + h * 0.35, y), (x, y - h)], "#5E9A78", sw=5),
                  poly([(x - h * 0.22, y - h * 0.55), (x + h * 0.22, y - h * 0.55), (x, y - h)], SNOW, stroke=None)]
    parts.append(path("M500 1460 Q640 900 1090 800 L1090 1460 Z", SNOW, sw=7))
    parts.append(path("M660 1250 Q760 960 1000 880", stroke=SNOW_SHADE, sw=12))
    # The ground, and the frozen pond in the middle, its ice at world y -3.
    parts.append(rect(-10, 1440, 1100, 860, SNOW, stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    parts.append(path("M300 1436 L820 1436 Q860 1500 800 1540 L320 1540 Q260 1500 300 1436 Z", ICE, sw=6))
    parts += [path(f"M{x} 1460 L{x + 40} 1500", stroke=WHITE, sw=6) for x in (380, 520, 660)]
    for i in range(40):
        x, y = rnd.uniform(20, 1060), rnd.uniform(1600, 2260)
        parts.append(ellipse(x, y, rnd.uniform(20, 40), rnd.uniform(5, 9), SNOW_SHADE, stroke=None))
    return backdrop(1080, 2280, *parts, defs=defs)


def snowflakes():
    rnd = random.Random(402)
    return svg(1080, 1200, *[circle(rnd.uniform(10, 1070), rnd.uniform(10, 1190), rnd.uniform(4, 9), WHITE, stroke=INK, sw=1.5,
                                    extra='opacity="0.9"') for _ in range(70)])


def snow_clouds():
    parts = []
    for cx, cy, w in ((200, 220, 280), (620, 160, 240), (940, 260, 220)):
        parts += cloud(cx, cy, w, w * 0.42, WHITE, sw=3)
    return svg(1080, 420, *parts)


def snowman():
    return svg(260, 380,
               circle(130, 290, 86, SNOW, sw=7), circle(130, 170, 64, SNOW, sw=7), circle(130, 80, 48, SNOW, sw=7),
               rect(86, 10, 88, 30, INK, rx=6, stroke=None), rect(96, -30, 68, 48, INK, rx=6, stroke=None),
               circle(114, 74, 6, INK, stroke=None), circle(146, 74, 6, INK, stroke=None),
               poly([(130, 86), (130, 100), (184, 94)], ORANGE, sw=4),
               *[circle(130, y, 7, INK, stroke=None) for y in (150, 180, 280, 310)],
               path("M70 170 L20 120 M190 170 L240 120", stroke=DARK_BROWN, sw=8))


def ice_block():
    return svg(240, 360, rect(10, 10, 220, 340, ICE, rx=30, sw=7, extra='fill-opacity="0.7"'),
               path("M40 60 L60 40 M44 100 L90 54", stroke=WHITE, sw=10, extra='opacity="0.9"'),
               path("M180 300 L200 280", stroke=WHITE, sw=8))


def ice_hole():
    """The water of a broken ice patch, drawn over whoever has fallen in."""
    return svg(300, 220, path("M10 20 L60 6 L120 24 L180 4 L240 22 L290 10 L290 220 L10 220 Z", "#4A9BD1", sw=6),
               path("M40 60 Q80 48 120 60 M160 100 Q200 88 240 100", stroke="#9ED8F5", sw=6))


def splash():
    drops = [path(f"M{x} {y - 18} Q{x - 12} {y + 4} {x} {y + 10} Q{x + 12} {y + 4} {x} {y - 18} Z", "#9ED8F5", sw=4)
             for x, y in ((60, 70), (120, 30), (200, 20), (280, 30), (340, 70))]
    return svg(400, 240, path("M40 230 Q80 130 120 200 Q160 100 200 190 Q240 100 280 200 Q320 130 360 230 Z", WATER, sw=6), *drops)


def snowball():
    """The snowball Mimi rolled herself into: her ears and face out of the top, mittens and boots
    flailing out of its sides, so it reads as her tumbling, not as a snowman."""
    limbs = [ellipse(x, y, 26, 18, PINK, sw=5) for x, y in ((22, 150), (278, 140), (110, 284), (196, 286))]
    return svg(300, 340, group("translate(0 20)", *limbs, circle(150, 160, 136, SNOW, sw=8),
               path("M60 120 Q100 70 160 60", stroke=WHITE, sw=14),
               *[ellipse(x, y, 18, 8, SNOW_SHADE, stroke=None) for x, y in ((90, 220), (200, 240), (220, 150))],
               ellipse(124, 20, 14, 34, WHITE, sw=5), ellipse(176, 20, 14, 34, WHITE, sw=5),
               ellipse(124, 24, 6, 22, PINK, stroke=None), ellipse(176, 24, 6, 22, PINK, stroke=None),
               circle(150, 72, 44, WHITE, sw=5), circle(134, 66, 6, INK, stroke=None), circle(166, 66, 6, INK, stroke=None),
               ellipse(150, 90, 9, 11, INK, stroke=None),
               path("M24 190 Q10 210 20 236 M282 186 Q296 206 286 232", stroke=SNOW_SHADE, sw=6)))


def desk_fan_drawing(cx, cy, s):
    """An electric fan: a round guard over three blades on a stand."""
    blades = [group(f"rotate({a} {fmt(cx)} {fmt(cy - 20 * s)})",
                    ellipse(cx, cy - 58 * s, 20 * s, 36 * s, WATER, sw=4)) for a in (0, 120, 240)]
    guard = [circle(cx, cy - 20 * s, 74 * s, "none", sw=6)]
    guard += [path(f"M{fmt(cx + 74 * s * math.cos(a))} {fmt(cy - 20 * s + 74 * s * math.sin(a))} L{fmt(cx)} {fmt(cy - 20 * s)}",
                   stroke=GREY, sw=3) for a in (i * math.pi / 6 for i in range(12))]
    return [rect(cx - 10 * s, cy + 50 * s, 20 * s, 40 * s, GREY, sw=5), ellipse(cx, cy + 92 * s, 56 * s, 14 * s, GREY, sw=5),
            *blades, *guard, circle(cx, cy - 20 * s, 14 * s, NAVY, sw=4),
            *[path(f"M{fmt(cx + 86 * s)} {fmt(cy + dy * s)} Q{fmt(cx + 100 * s)} {fmt(cy + (dy - 8) * s)} {fmt(cx + 112 * s)} {fmt(cy + dy * s)}",
                   stroke=WATER, sw=5) for dy in (-50, -20, 10)]]


def penguin_drawing(cx, cy, s, belly=False):
    body = [ellipse(cx, cy, 62 * s, 80 * s, NAVY, sw=6), ellipse(cx, cy + 12 * s, 42 * s, 60 * s, WHITE, stroke=None),
            circle(cx - 16 * s, cy - 42 * s, 7 * s, INK, stroke=None), circle(cx + 16 * s, cy - 42 * s, 7 * s, INK, stroke=None),
            circle(cx - 14 * s, cy - 44 * s, 2.5 * s, WHITE, stroke=None), circle(cx + 18 * s, cy - 44 * s, 2.5 * s, WHITE, stroke=None),
            poly([(cx - 14 * s, cy - 28 * s), (cx + 14 * s, cy - 28 * s), (cx, cy - 12 * s)], ORANGE, sw=4),
            ellipse(cx - 26 * s, cy + 80 * s, 20 * s, 8 * s, ORANGE, sw=4), ellipse(cx + 26 * s, cy + 80 * s, 20 * s, 8 * s, ORANGE, sw=4),
            path(f"M{fmt(cx - 60 * s)} {fmt(cy - 10 * s)} Q{fmt(cx - 86 * s)} {fmt(cy + 20 * s)} {fmt(cx - 66 * s)} {fmt(cy + 40 * s)}", stroke=INK, sw=14),
            path(f"M{fmt(cx + 60 * s)} {fmt(cy - 10 * s)} Q{fmt(cx + 86 * s)} {fmt(cy + 20 * s)} {fmt(cx + 66 * s)} {fmt(cy + 40 * s)}", stroke=INK, sw=14)]
    return [group(f"rotate(-90 {fmt(cx)} {fmt(cy)})", *body)] if belly else body


def skates_drawing(cx, cy, s):
    out = []
    for dx in (-40, 40):
        x = cx + dx * s
        out += [path(f"M{fmt(x - 30 * s)} {fmt(cy - 70 * s)} L{fmt(x + 10 * s)} {fmt(cy - 70 * s)} L{fmt(x + 14 * s)} {fmt(cy)} "
                     f"Q{fmt(x + 50 * s)} {fmt(cy + 10 * s)} {fmt(x + 44 * s)} {fmt(cy + 36 * s)} L{fmt(x - 32 * s)} {fmt(cy + 36 * s)} Z", CORAL, sw=6),
                path(f"M{fmt(x - 40 * s)} {fmt(cy + 60 * s)} L{fmt(x + 52 * s)} {fmt(cy + 60 * s)} Q{fmt(x + 64 * s)} {fmt(cy + 52 * s)} {fmt(x + 60 * s)} {fmt(cy + 44 * s)}", stroke=GREY, sw=8),
                path(f"M{fmt(x - 20 * s)} {fmt(cy + 36 * s)} L{fmt(x - 20 * s)} {fmt(cy + 60 * s)} M{fmt(x + 30 * s)} {fmt(cy + 36 * s)} L{fmt(x + 30 * s)} {fmt(cy + 60 * s)}", stroke=INK, sw=5),
                path(f"M{fmt(x - 24 * s)} {fmt(cy - 50 * s)} L{fmt(x + 6 * s)} {fmt(cy - 40 * s)} M{fmt(x - 24 * s)} {fmt(cy - 30 * s)} L{fmt(x + 6 * s)} {fmt(cy - 20 * s)}", stroke=CREAM, sw=4)]
    return out


def bottle_drawing(cx, cy, s):
    return [rect(cx - 64 * s, cy - 60 * s, 128 * s, 140 * s, CORAL, rx=40 * s, sw=6),
            rect(cx - 18 * s, cy - 90 * s, 36 * s, 34 * s, GREY, rx=6 * s, sw=5),
            *[path(f"M{fmt(cx - 40 * s)} {fmt(cy + y * s)} L{fmt(cx + 40 * s)} {fmt(cy + y * s)}", stroke="#F7A595", sw=6) for y in (-20, 10, 40)],
            path(f"M{fmt(cx - 30 * s)} {fmt(cy - 110 * s)} Q{fmt(cx - 40 * s)} {fmt(cy - 130 * s)} {fmt(cx - 26 * s)} {fmt(cy - 150 * s)} "
                 f"M{fmt(cx + 20 * s)} {fmt(cy - 110 * s)} Q{fmt(cx + 10 * s)} {fmt(cy - 130 * s)} {fmt(cx + 24 * s)} {fmt(cy - 150 * s)}", stroke=GREY, sw=5)]


def pillow_drawing(cx, cy, s):
    """A fat bed pillow: striped ticking, pinched corners with tassels, a dent in the middle."""
    w, h = 78 * s, 48 * s
    outline = (f"M{fmt(cx - w)} {fmt(cy - h)} Q{fmt(cx)} {fmt(cy - h - 24 * s)} {fmt(cx + w)} {fmt(cy - h)} "
               f"Q{fmt(cx + w + 24 * s)} {fmt(cy)} {fmt(cx + w)} {fmt(cy + h)} Q{fmt(cx)} {fmt(cy + h + 24 * s)} {fmt(cx - w)} {fmt(cy + h)} "
               f"Q{fmt(cx - w - 24 * s)} {fmt(cy)} {fmt(cx - w)} {fmt(cy - h)} Z")
    stripes = [path(f"M{fmt(cx + dx * s)} {fmt(cy - 44 * s)} L{fmt(cx + dx * s)} {fmt(cy + 44 * s)}", stroke=LAVENDER, sw=10)
               for dx in (-48, -16, 16, 48)]
    tassels = [circle(cx + sx * w, cy + sy * h, 9 * s, PURPLE, sw=4) for sx in (-1, 1) for sy in (-1, 1)]
    return [path(outline, WHITE, sw=7), *stripes, ellipse(cx + 14 * s, cy + 26 * s, 56 * s, 16 * s, SNOW_SHADE, stroke=None, extra='opacity="0.6"'),
            path(outline, "none", sw=7),
            path(f"M{fmt(cx - 22 * s)} {fmt(cy + 4 * s)} Q{fmt(cx)} {fmt(cy + 18 * s)} {fmt(cx + 22 * s)} {fmt(cy + 4 * s)}", stroke=INK, sw=4),
            *tassels]


def ramp_drawing(cx, cy, s):
    return [poly([(cx - 100 * s, cy + 60 * s), (cx + 100 * s, cy + 60 * s), (cx + 100 * s, cy - 50 * s)], "#C98E5A", sw=6),
            path(f"M{fmt(cx - 60 * s)} {fmt(cy + 38 * s)} L{fmt(cx + 80 * s)} {fmt(cy - 30 * s)}", stroke=DARK_BROWN, sw=5),
            rect(cx + 80 * s, cy - 50 * s, 20 * s, 110 * s, BROWN, sw=5)]


def draw():
    save(D + "SnowPond.svg", snow_background())
    save(D + "Snowflakes.svg", snowflakes())
    save(D + "SnowClouds.svg", snow_clouds())
    save(D + "Snowman.svg", snowman())
    save(D + "IceBlock.svg", ice_block())
    save(D + "IceHole.svg", ice_hole())
    save(D + "Splash.svg", splash())
    save(D + "Snowball.svg", snowball())
    save(D + "PenguinSlide.svg", svg(220, 220, *penguin_drawing(110, 120, 0.9, belly=True)))
    save_item(D, "Beanie", *beanie_drawing(110, 120, 0.95), prop=False)
    save_item(D, "Fan", *desk_fan_drawing(104, 100, 0.95))
    save_item(D, "Skates", *skates_drawing(104, 104, 1.0))
    save_item(D, "HotWaterBottle", *bottle_drawing(110, 120, 0.95))
    save_item(D, "Pillow", *pillow_drawing(110, 110, 1.0))
    save_item(D, "Ramp", *ramp_drawing(110, 120, 0.95))
