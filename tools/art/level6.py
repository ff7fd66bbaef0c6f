"""Level 6: a night in the haunted house, and the lonely little ghost who lives there."""

import random

from common import *

D = "Sprites/Level6/"
WALL = "#4B3F6B"
WALL_DARK = "#3A3057"
CARPET = "#8C3B4A"
GHOST = "#F3F0FF"


def hallway():
    rnd = random.Random(601)
    parts = [rect(0, 0, 1080, 1460, WALL, stroke=None)]
    parts += [rect(x, 0, 14, 1100, WALL_DARK, stroke=None) for x in range(80, 1080, 140)]
    # Portraits with eyes, a cobweb, the staircase on the right.
    for x, y, c in ((150, 620, TEAL), (420, 560, CORAL)):
        parts += [rect(x, y, 170, 220, "#C9A24A", rx=10, sw=7), rect(x + 20, y + 20, 130, 180, c, sw=5),
                  circle(x + 85, y + 90, 40, CREAM, sw=4), circle(x + 72, y + 86, 6, INK, stroke=None), circle(x + 98, y + 86, 6, INK, stroke=None)]
    parts += [path("M0 300 L160 300 M0 300 L120 420 M0 300 L40 460 M0 360 Q60 350 90 330 M0 420 Q40 410 70 380", stroke="#B8B0D8", sw=3)]
    parts.append(rect(-10, 1100, 1100, 340, WALL_DARK, stroke=None))
    parts.append(path("M-10 1100 L1090 1100", stroke=INK, sw=6))
    for k in range(7):
        x, y = 700 + k * 60, 1440 - k * 80
        parts.append(rect(x, y - 80, 420, 80, "#6B4A3A", sw=5))
    parts.append(path("M700 1380 L1090 900", stroke="#C9A24A", sw=10))
    parts.append(rect(-10, 1440, 1100, 860, "#2C2440", stroke=None))
    parts.append(rect(80, 1440, 920, 860, CARPET, stroke=None))
    parts += [path(f"M80 {y} L1000 {y}", stroke="#A84E5E", sw=6) for y in range(1520, 2280, 120)]
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    parts += [circle(rnd.uniform(20, 1060), rnd.uniform(30, 1000), 2.5, "#B8B0D8", stroke=None, extra='opacity="0.4"') for _ in range(20)]
    return backdrop(1080, 2280, *parts)


def full(fill):
    return backdrop(1080, 2280, rect(0, 0, 1080, 2280, fill, stroke=None))


def ghost(mood):
    body = "M40 260 Q20 140 40 90 Q70 10 140 10 Q210 10 240 90 Q260 140 240 260 Q220 230 200 260 Q180 230 160 260 Q140 230 120 260 Q100 230 80 260 Q60 230 40 260 Z"
    parts = [path(body, GHOST, sw=7), path("M70 70 Q90 40 130 36", stroke=WHITE, sw=10)]
    if mood == "boo":
        parts += [ellipse(105, 110, 16, 22, INK, stroke=None), ellipse(175, 110, 16, 22, INK, stroke=None),
                  ellipse(140, 170, 30, 36, INK, stroke=None)]
    else:
        parts += [path("M90 116 Q105 96 120 116 M160 116 Q175 96 190 116", stroke=INK, sw=7),
                  path("M115 150 Q140 180 165 150", stroke=INK, sw=6),
                  ellipse(88, 140, 14, 8, PINK, stroke=None), ellipse(192, 140, 14, 8, PINK, stroke=None)]
    return svg(280, 270, *parts)


def eyes_in_dark():
    return svg(260, 110, ellipse(70, 55, 40, 26, YELLOW, sw=5), ellipse(190, 55, 40, 26, YELLOW, sw=5),
               ellipse(70, 55, 8, 20, INK, stroke=None), ellipse(190, 55, 8, 20, INK, stroke=None))


def spider():
    legs = []
    for side in (-1, 1):
        for k in range(4):
            y = 150 + k * 18
            legs.append(path(f"M{150 + side * 40} {y} Q{150 + side * 110} {y - 50} {150 + side * 130} {y + 40}", stroke=INK, sw=10))
    return svg(300, 280, path("M150 0 L150 110", stroke="#DDD8F0", sw=4), *legs,
               ellipse(150, 170, 60, 54, "#2C2440", sw=6), circle(128, 160, 14, WHITE, sw=3), circle(172, 160, 14, WHITE, sw=3),
               circle(128, 162, 6, CORAL, stroke=None), circle(172, 162, 6, CORAL, stroke=None),
               path("M130 196 L140 210 L150 196 L160 210 L170 196", stroke=WHITE, sw=4))


def beam():
    return svg(600, 400, poly([(0, 200), (600, 0), (600, 400)], "#FFF3B0", stroke=None, extra='opacity="0.55"'))


def glow(fill, opacity):
    return svg(600, 600, *[circle(300, 300, r, fill, stroke=None, extra=f'opacity="{opacity}"') for r in (300, 220, 140)])


def flashlight_drawing(cx, cy, s):
    return [group(f"rotate(-30 {fmt(cx)} {fmt(cy)})",
                  rect(cx - 26 * s, cy - 20 * s, 52 * s, 110 * s, GREY, rx=10 * s, sw=6),
                  path(f"M{fmt(cx - 26 * s)} {fmt(cy - 20 * s)} L{fmt(cx - 46 * s)} {fmt(cy - 80 * s)} L{fmt(cx + 46 * s)} {fmt(cy - 80 * s)} L{fmt(cx + 26 * s)} {fmt(cy - 20 * s)} Z", CORAL, sw=6),
                  ellipse(cx, cy - 80 * s, 46 * s, 12 * s, "#FFF3B0", sw=5),
                  rect(cx - 10 * s, cy + 10 * s, 20 * s, 26 * s, INK, rx=5 * s, stroke=None))]


def candle_drawing(cx, cy, s, lit=True):
    out = [ellipse(cx, cy + 70 * s, 60 * s, 16 * s, "#C9A24A", sw=5),
           rect(cx - 26 * s, cy - 40 * s, 52 * s, 110 * s, CREAM, rx=8 * s, sw=6),
           path(f"M{fmt(cx - 26 * s)} {fmt(cy - 30 * s)} Q{fmt(cx - 10 * s)} {fmt(cy - 10 * s)} {fmt(cx)} {fmt(cy - 30 * s)} Q{fmt(cx + 14 * s)} {fmt(cy)} {fmt(cx + 26 * s)} {fmt(cy - 30 * s)}", stroke=SAND, sw=5),
           path(f"M{fmt(cx)} {fmt(cy - 40 * s)} L{fmt(cx)} {fmt(cy - 54 * s)}", stroke=INK, sw=4)]
    if lit:
        out.append(path(f"M{fmt(cx)} {fmt(cy - 100 * s)} Q{fmt(cx + 20 * s)} {fmt(cy - 66 * s)} {fmt(cx)} {fmt(cy - 52 * s)} Q{fmt(cx - 20 * s)} {fmt(cy - 66 * s)} {fmt(cx)} {fmt(cy - 100 * s)} Z", "#FFB347", sw=4))
    else:
        out.append(path(f"M{fmt(cx)} {fmt(cy - 56 * s)} Q{fmt(cx + 16 * s)} {fmt(cy - 80 * s)} {fmt(cx - 6 * s)} {fmt(cy - 100 * s)}", stroke=GREY, sw=5))
    return out


def vacuum_drawing(cx, cy, s):
    return [rect(cx - 70 * s, cy + 10 * s, 110 * s, 70 * s, CORAL, rx=24 * s, sw=6),
            circle(cx - 46 * s, cy + 82 * s, 14 * s, INK, stroke=None), circle(cx + 20 * s, cy + 82 * s, 14 * s, INK, stroke=None),
            path(f"M{fmt(cx + 30 * s)} {fmt(cy + 30 * s)} Q{fmt(cx + 90 * s)} {fmt(cy - 10 * s)} {fmt(cx + 60 * s)} {fmt(cy - 70 * s)}", stroke=INK, sw=16),
            path(f"M{fmt(cx + 30 * s)} {fmt(cy + 30 * s)} Q{fmt(cx + 90 * s)} {fmt(cy - 10 * s)} {fmt(cx + 60 * s)} {fmt(cy - 70 * s)}", stroke=GREY, sw=9),
            rect(cx + 30 * s, cy - 96 * s, 60 * s, 30 * s, GREY, rx=8 * s, sw=5)]


def teddy_drawing(cx, cy, s):
    fur = "#C98E5A"
    return [circle(cx - 44 * s, cy - 70 * s, 22 * s, fur, sw=5), circle(cx + 44 * s, cy - 70 * s, 22 * s, fur, sw=5),
            ellipse(cx, cy + 40 * s, 56 * s, 60 * s, fur, sw=6),
            circle(cx - 50 * s, cy + 20 * s, 18 * s, fur, sw=5), circle(cx + 50 * s, cy + 20 * s, 18 * s, fur, sw=5),
            circle(cx - 30 * s, cy + 92 * s, 20 * s, fur, sw=5), circle(cx + 30 * s, cy + 92 * s, 20 * s, fur, sw=5),
            circle(cx, cy - 40 * s, 50 * s, fur, sw=6), ellipse(cx, cy - 26 * s, 22 * s, 16 * s, SAND, sw=4),
            circle(cx - 18 * s, cy - 50 * s, 6 * s, INK, stroke=None), circle(cx + 18 * s, cy - 50 * s, 6 * s, INK, stroke=None),
            ellipse(cx, cy - 32 * s, 8 * s, 6 * s, INK, stroke=None),
            path(f"M{fmt(cx - 22 * s)} {fmt(cy + 2 * s)} L{fmt(cx + 22 * s)} {fmt(cy + 14 * s)} M{fmt(cx + 22 * s)} {fmt(cy + 2 * s)} L{fmt(cx - 22 * s)} {fmt(cy + 14 * s)}", stroke=CORAL, sw=8)]


def hourglass_drawing(cx, cy, s):
    return [rect(cx - 60 * s, cy - 96 * s, 120 * s, 18 * s, DARK_BROWN, rx=6 * s, sw=5),
            rect(cx - 60 * s, cy + 78 * s, 120 * s, 18 * s, DARK_BROWN, rx=6 * s, sw=5),
            path(f"M{fmt(cx - 44 * s)} {fmt(cy - 78 * s)} Q{fmt(cx - 40 * s)} {fmt(cy - 20 * s)} {fmt(cx - 6 * s)} {fmt(cy)} Q{fmt(cx - 40 * s)} {fmt(cy + 20 * s)} {fmt(cx - 44 * s)} {fmt(cy + 78 * s)} "
                 f"L{fmt(cx + 44 * s)} {fmt(cy + 78 * s)} Q{fmt(cx + 40 * s)} {fmt(cy + 20 * s)} {fmt(cx + 6 * s)} {fmt(cy)} Q{fmt(cx + 40 * s)} {fmt(cy - 20 * s)} {fmt(cx + 44 * s)} {fmt(cy - 78 * s)} Z",
                 "#CFF3FF", sw=5, extra='fill-opacity="0.7"'),
            path(f"M{fmt(cx - 30 * s)} {fmt(cy - 50 * s)} L{fmt(cx + 30 * s)} {fmt(cy - 50 * s)} L{fmt(cx)} {fmt(cy - 4 * s)} Z", SAND, stroke=None),
            path(f"M{fmt(cx - 34 * s)} {fmt(cy + 76 * s)} Q{fmt(cx)} {fmt(cy + 30 * s)} {fmt(cx + 34 * s)} {fmt(cy + 76 * s)} Z", SAND, stroke=None)]


def book_drawing(cx, cy, s):
    """A bedtime storybook: a night sky on the cover, the pages' edge and a ribbon."""
    return [rect(cx - 70 * s, cy - 86 * s, 140 * s, 176 * s, CREAM, rx=10 * s, sw=5),
            rect(cx - 80 * s, cy - 92 * s, 140 * s, 176 * s, NAVY, rx=12 * s, sw=6),
            rect(cx - 80 * s, cy - 92 * s, 22 * s, 176 * s, "#23305E", rx=8 * s, sw=4),
            path(f"M{fmt(cx + 10 * s)} {fmt(cy - 60 * s)} A{fmt(40 * s)} {fmt(40 * s)} 0 1 0 {fmt(cx + 40 * s)} {fmt(cy + 10 * s)} "
                 f"A{fmt(30 * s)} {fmt(30 * s)} 0 1 1 {fmt(cx + 10 * s)} {fmt(cy - 60 * s)} Z", YELLOW, sw=4),
            star(cx + 36 * s, cy - 52 * s, 12 * s, 5 * s, YELLOW, INK, 3, points=5), star(cx - 26 * s, cy + 50 * s, 10 * s, 4 * s, YELLOW, INK, 3, points=5),
            path(f"M{fmt(cx + 30 * s)} {fmt(cy + 84 * s)} L{fmt(cx + 30 * s)} {fmt(cy + 112 * s)} L{fmt(cx + 40 * s)} {fmt(cy + 102 * s)} L{fmt(cx + 50 * s)} {fmt(cy + 112 * s)} L{fmt(cx + 50 * s)} {fmt(cy + 84 * s)}", CORAL, sw=4)]


def gust():
    """The draught that blows the candles out: pale swirls."""
    return svg(700, 320, *[path(f"M{20 + k * 30} {80 + k * 80} Q{200 + k * 40} {20 + k * 80} {360} {90 + k * 80} Q{470} {150 + k * 80} {560} {70 + k * 80} "
                                f"Q{620} {30 + k * 80} {600} {100 + k * 80}", stroke="#DCD6F5", sw=14, extra='stroke-linecap="round" opacity="0.85"')
                           for k in range(3)])


def zzz():
    z = lambda x, y, h: path(f"M{x} {y} L{x + h} {y} L{x} {y + h} L{x + h} {y + h}", stroke=WHITE, sw=h / 5, extra='stroke-linejoin="round"')
    return svg(300, 240, z(20, 150, 60), z(120, 80, 80), z(220, 10, 60))


def chandelier(lit):
    return svg(400, 260, path("M200 0 L200 80", stroke=INK, sw=6), path("M40 140 Q200 240 360 140", stroke="#C9A24A", sw=14),
               path("M40 140 Q200 240 360 140", stroke=INK, sw=4, extra='opacity="0.5"'),
               *[g for x in (60, 200, 340) for g in candle_drawing(x, 150, 0.45, lit=lit)])


def draw():
    save(D + "Hallway.svg", hallway())
    save(D + "Dark.svg", full("#0E0B1E"))
    save(D + "Warm.svg", full("#FFD27A"))
    save(D + "Ghost.svg", ghost("boo"))
    save(D + "GhostHappy.svg", ghost("happy"))
    save(D + "Eyes.svg", eyes_in_dark())
    save(D + "Spider.svg", spider())
    save(D + "Beam.svg", beam())
    save(D + "Glow.svg", glow("#FFE27A", 0.14))
    save(D + "Gust.svg", gust())
    save(D + "Zzz.svg", zzz())
    save(D + "Frozen.svg", full("#A8DCFF"))
    save(D + "CandleOut.svg", svg(220, 220, *candle_drawing(110, 120, 1.0, lit=False)))
    save(D + "Chandelier.svg", chandelier(True))
    save(D + "ChandelierOut.svg", chandelier(False))
    save_item(D, "Flashlight", *flashlight_drawing(110, 110, 1.0))
    save_item(D, "Candle", *candle_drawing(110, 120, 1.0))
    save_item(D, "Vacuum", *vacuum_drawing(104, 110, 1.0))
    save_item(D, "Teddy", *teddy_drawing(110, 106, 0.95))
    save_item(D, "Hourglass", *hourglass_drawing(110, 106, 1.0))
    save_item(D, "Storybook", *book_drawing(116, 104, 0.95))
