"""Level 2: a trip to the moon."""

import random

from common import *
from kelo import SKINS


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
    return backdrop(1080, 2280, *parts, defs=defs)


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
    return backdrop(1080, 2280, *parts, defs=defs)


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
    # The near ground darkens into shadow, so the cream choice cards over it stand out.
    defs = vgradient("moonground", [(0, MOON), (0.3, MOON), (0.75, "#8E84B0")], 0, 1000)
    parts = [path("M-10 140 Q270 40 540 70 Q820 100 1090 40 L1090 1010 L-10 1010 Z", "url(#moonground)", sw=8)]
    for x, y, rx in ((170, 260, 90), (620, 220, 70), (900, 330, 110), (380, 470, 120), (760, 600, 90), (150, 650, 70)):
        parts += [ellipse(x, y, rx, rx * 0.35, MOON_DARK, sw=5), path(f"M{x - rx * 0.8:.0f} {y - rx * 0.05:.0f} Q{x} {y - rx * 0.4:.0f} {x + rx * 0.8:.0f} {y - rx * 0.05:.0f}", stroke="#B0A6C6", sw=6)]
    for i in range(30):
        parts.append(circle(rnd.uniform(20, 1060), rnd.uniform(160, 880), rnd.uniform(4, 9), MOON_DARK, stroke=None))
    parts.append(path("M40 120 Q260 40 520 60", stroke=WHITE, sw=10, extra='opacity="0.6"'))
    return backdrop(1080, 1000, *parts, defs=defs, sides="lrb")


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


def draw():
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
    save(i + "Soda.svg", item_frame(*soda_drawing(110, 128, 0.85)))
    save(i + "Shield.svg", item_frame(*shield_drawing(110, 104, 1.1)))
    save(i + "Net.svg", item_frame(*net_drawing(110, 96, 1.05)))
    save(i + "Springs.svg", item_frame(group("translate(-50 40)", *spring_coil(110, 20, 130, 56)), group("translate(50 40)", *spring_coil(110, 20, 130, 56))))
    save(i + "Banana.svg", item_frame(group("rotate(-10 110 110)", *banana_drawing(110, 110, 1.1))))
