"""Level 14: soup for Mimi, who is ill in her cottage garden, or says she is."""

import random

from common import *

D = "Sprites/Level14/"
SKY_TOP, SKY_LOW = "#8FD6F2", "#E8F7FC"
GRASS, GRASS_DARK = "#8ACB6A", "#6BB352"
SOIL, SOIL_DARK = "#9A6A48", "#7A5036"
WALL, ROOF = "#F6E7C8", "#D9705A"
BLANKET, BLANKET_DARK = "#7FB8E8", "#5C98CC"
STEEL, STEEL_DARK = "#C9CED6", "#9AA1AD"
SOUP = "#F2A64A"
FLAME = "#5FA8F0"

# The backdrop reaches 1.6 units below the usual view, for a view aimed 0.8 units low.
VIEW_HEIGHT = 2440


def garden_background():
    rnd = random.Random(141)
    defs = vgradient("sky14", [(0, SKY_TOP), (1, SKY_LOW)], 0, 1100)
    parts = [rect(0, 0, 1080, 1200, "url(#sky14)", stroke=None),
             path("M-10 1060 Q250 940 520 1040 Q800 960 1090 1030 L1090 1200 L-10 1200 Z", PALE_LEAF, sw=5)]
    # Mimi's cottage: round door, two windows with flower boxes, a chimney puffing.
    parts += [rect(40, 760, 420, 420, WALL, sw=7), poly([(10, 780), (250, 600), (490, 780)], ROOF, sw=7),
              rect(360, 620, 50, 110, "#B9A08A", sw=6),
              path("M210 1180 L210 1040 Q250 990 290 1040 L290 1180 Z", DARK_BROWN, sw=6), circle(275, 1110, 7, YELLOW, stroke=None),
              rect(80, 860, 90, 80, "#BFE6F5", rx=6, sw=6), rect(330, 860, 90, 80, "#BFE6F5", rx=6, sw=6),
              path("M125 860 L125 940 M375 860 L375 940", stroke=INK, sw=5),
              rect(74, 940, 102, 26, BROWN, rx=6, sw=5), rect(324, 940, 102, 26, BROWN, rx=6, sw=5)]
    for x in (92, 122, 152, 342, 372, 402):
        parts.append(flower(x, 934, 9, rnd.choice([PINK, CORAL, YELLOW])))
    parts += cloud(385, 560, 80, 50, WHITE, sw=3) + cloud(430, 470, 100, 60, WHITE, sw=3)
    parts += [lollipop_tree(880, 830, 120), lollipop_tree(1010, 900, 80, GREEN)]
    # The lawn the hero stands on (world y -2.85 is 1425), a picket fence behind it.
    parts += [rect(-10, 1180, 1100, 1400, GRASS, stroke=None), path("M-10 1180 L1090 1180", stroke=INK, sw=6)]
    for x in range(500, 1090, 70):
        parts.append(path(f"M{x} 1190 L{x} 1100 L{x + 20} 1080 L{x + 40} 1100 L{x + 40} 1190 Z", CREAM, sw=5))
    parts.append(rect(490, 1120, 610, 20, CREAM, sw=5))
    for _ in range(40):
        parts.append(tuft(rnd.uniform(0, 1080), rnd.uniform(1520, 2260), rnd.uniform(10, 18), GRASS_DARK))
    # The vegetable patch on the right: dark rows of soil with small sprouts.
    parts.append(path("M560 1330 Q820 1290 1100 1320 L1100 1450 Q820 1430 560 1450 Z", SOIL, sw=6))
    for x in (620, 700, 960, 1040):
        parts += [path(f"M{x} 1370 Q{x - 14} 1340 {x - 24} 1342 M{x} 1370 Q{x + 12} 1336 {x + 24} 1340", stroke=GREEN, sw=7)]
    for y in (1600, 1800):
        parts.append(ellipse(rnd.uniform(150, 900), y, 60, 14, GRASS_DARK, stroke=None, extra='opacity="0.5"'))
    return backdrop(1080, VIEW_HEIGHT, *parts, defs=defs)


def clouds_tile():
    parts = []
    for cx, cy, w in ((200, 140, 220), (700, 220, 260)):
        parts += cloud(cx, cy, w, w * 0.4, WHITE, sw=3)
    return svg(1080, 340, *parts)


def carrot_top():
    """The carrot's leaves and the orange crown showing at the soil."""
    return svg(200, 200, ellipse(100, 180, 46, 16, ORANGE, sw=5),
               *[path(f"M100 172 Q{100 + dx * 0.4:.0f} 110 {100 + dx} {40 + abs(dx) * 0.6:.0f}", stroke=INK, sw=16) for dx in (-60, 0, 60)],
               *[path(f"M100 172 Q{100 + dx * 0.4:.0f} 110 {100 + dx} {40 + abs(dx) * 0.6:.0f}", stroke=GREEN, sw=8) for dx in (-60, 0, 60)])


def carrot_drawing(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [*[path(f"M{f(cx)} {f(cy - 90 * s)} Q{f(cx + dx * 0.4 * s)} {f(cy - 130 * s)} {f(cx + dx * s)} {f(cy - 170 * s)}", stroke=INK, sw=14 * s) for dx in (-40, 0, 40)],
            *[path(f"M{f(cx)} {f(cy - 90 * s)} Q{f(cx + dx * 0.4 * s)} {f(cy - 130 * s)} {f(cx + dx * s)} {f(cy - 170 * s)}", stroke=GREEN, sw=7 * s) for dx in (-40, 0, 40)],
            path(f"M{f(cx - 46 * s)} {f(cy - 90 * s)} Q{f(cx)} {f(cy - 104 * s)} {f(cx + 46 * s)} {f(cy - 90 * s)} L{f(cx + 6 * s)} {f(cy + 120 * s)} "
                 f"Q{f(cx)} {f(cy + 128 * s)} {f(cx - 6 * s)} {f(cy + 120 * s)} Z", ORANGE, sw=6),
            path(f"M{f(cx - 30 * s)} {f(cy - 40 * s)} L{f(cx - 10 * s)} {f(cy - 40 * s)} M{f(cx + 8 * s)} {f(cy + 10 * s)} L{f(cx + 24 * s)} {f(cy + 10 * s)} "
                 f"M{f(cx - 16 * s)} {f(cy + 60 * s)} L{f(cx - 4 * s)} {f(cy + 60 * s)}", stroke=INK, sw=4)]


def hole():
    return svg(200, 70, ellipse(100, 40, 90, 26, SOIL_DARK, sw=5), ellipse(100, 46, 60, 14, INK, stroke=None, extra='opacity="0.5"'))


def dirt_spray():
    rnd = random.Random(142)
    return svg(240, 180, *[circle(rnd.uniform(20, 220), rnd.uniform(20, 160), rnd.uniform(8, 16), SOIL, sw=3) for _ in range(14)])


def stove():
    """A camping stove on a little table, its blue flame lit, the soup pot on top."""
    return svg(300, 360, rect(20, 200, 260, 24, BROWN, rx=6, sw=6), rect(40, 220, 20, 140, BROWN, sw=5), rect(240, 220, 20, 140, BROWN, sw=5),
               rect(90, 150, 120, 52, STEEL_DARK, rx=8, sw=5),
               path("M130 152 Q124 130 138 118 Q140 134 150 124 Q160 134 162 118 Q176 130 170 152 Z", FLAME, sw=4),
               path("M70 40 L230 40 L220 120 Q150 136 80 120 Z", STEEL, sw=6), rect(60, 28, 180, 20, STEEL_DARK, rx=8, sw=5),
               path("M60 56 Q36 56 40 76 M240 56 Q264 56 260 76", stroke=INK, sw=8), highlight(90, 56, 18, 50, 0.6))


def bowl_drawing(cx, cy, s, full=True):
    f = lambda v: f"{v:.0f}"
    parts = [path(f"M{f(cx - 80 * s)} {f(cy - 20 * s)} Q{f(cx - 76 * s)} {f(cy + 60 * s)} {f(cx)} {f(cy + 64 * s)} Q{f(cx + 76 * s)} {f(cy + 60 * s)} "
                  f"{f(cx + 80 * s)} {f(cy - 20 * s)} Z", WHITE, sw=6),
             path(f"M{f(cx - 60 * s)} {f(cy + 14 * s)} Q{f(cx)} {f(cy + 40 * s)} {f(cx + 60 * s)} {f(cy + 14 * s)}", stroke=CORAL, sw=6 * s)]
    if full:
        parts.insert(0, ellipse(cx, cy - 20 * s, 78 * s, 18 * s, SOUP, sw=5))
        parts += [circle(cx - 24 * s, cy - 22 * s, 8 * s, ORANGE, sw=3), circle(cx + 20 * s, cy - 18 * s, 8 * s, ORANGE, sw=3)]
    return parts


def bowl():
    return svg(200, 160, *bowl_drawing(100, 70, 1.0))


def steam():
    return svg(200, 240, *[path(f"M{x} 230 Q{x - 26} 190 {x} 150 Q{x + 26} 110 {x} 70 Q{x - 20} 40 {x} 10", stroke=WHITE, sw=14, extra='opacity="0.9"')
                           for x in (60, 100, 140)],
               *[path(f"M{x} 230 Q{x - 26} 190 {x} 150 Q{x + 26} 110 {x} 70 Q{x - 20} 40 {x} 10", stroke=GREY, sw=3, extra='opacity="0.6"')
                 for x in (60, 100, 140)])


def hot_mouth():
    """Flaps of heat from a burnt tongue: red zigzags."""
    return svg(200, 140, *[path(f"M{x} 130 L{x + 12} 100 L{x - 8} 74 L{x + 10} 40 L{x - 4} 10", stroke=CORAL, sw=9) for x in (50, 100, 150)])


def fire_breath():
    return svg(360, 200, path("M0 100 Q80 30 200 40 Q300 10 360 70 Q320 100 360 130 Q300 190 200 160 Q80 170 0 100 Z", CORAL, sw=6),
               path("M30 100 Q100 60 200 70 Q270 60 310 100 Q270 140 200 132 Q100 140 30 100 Z", YELLOW, sw=4))


def soot_ears():
    return svg(220, 120, *[path(f"M{x} 110 Q{x - 20} 70 {x} 40 Q{x + 20} 10 {x} -10", stroke="#5A5560", sw=12, extra='opacity="0.8"') for x in (50, 110, 170)])


def steam_cloud():
    return svg(440, 320, *cloud(220, 170, 410, 260, "#F4F6FA", sw=4), *cloud(140, 120, 160, 90, WHITE, sw=3))


def spill():
    return svg(280, 70, path("M20 50 Q40 14 110 22 Q190 4 250 30 Q280 60 210 66 Q120 76 50 66 Q0 62 20 50 Z", SOUP, sw=5))


def wrap():
    """Mimi's blanket round her shoulders, a fold over the top."""
    return svg(220, 190, path("M30 30 Q110 0 190 30 L210 180 Q110 196 10 180 Z", BLANKET, sw=6),
               path("M40 60 Q110 40 180 60", stroke=BLANKET_DARK, sw=8), path("M70 80 L60 170 M150 80 L160 170", stroke=BLANKET_DARK, sw=5),
               *[rect(x, 176, 10, 16, CREAM, rx=3, sw=2) for x in (30, 70, 110, 150, 190)])


def thermometer_drawing(cx, cy, s, hot=False):
    f = lambda v: f"{v:.0f}"
    level = -90 if hot else 10
    return [rect(cx - 14 * s, cy - 110 * s, 28 * s, 190 * s, WHITE, rx=14 * s, sw=5), circle(cx, cy + 90 * s, 24 * s, CORAL, sw=5),
            rect(cx - 6 * s, cy + level * s, 12 * s, (90 - level) * s, CORAL, stroke=None),
            *[path(f"M{f(cx + 4 * s)} {f(cy + y * s)} L{f(cx + 14 * s)} {f(cy + y * s)}", stroke=INK, sw=3) for y in (-80, -50, -20, 10, 40)]]


def thermometer(hot=False):
    return svg(80, 240, *thermometer_drawing(40, 120, 1.0, hot))


def mug():
    return svg(160, 150, path("M124 50 Q156 50 154 80 Q152 110 120 110", stroke=INK, sw=14), path("M124 50 Q156 50 154 80 Q152 110 120 110", stroke=CORAL, sw=6),
               rect(24, 30, 104, 110, CORAL, rx=14, sw=6), ellipse(76, 34, 50, 10, DARK_BROWN, sw=4),
               *[path(f"M{x} 20 Q{x - 10} 6 {x} -8", stroke=WHITE, sw=6, extra='opacity="0.8"') for x in (60, 92)])


def dream_play():
    """What Mimi would rather: the two friends tossing a ball."""
    return svg(320, 260, circle(70, 240, 14, WHITE, sw=4), circle(110, 210, 20, WHITE, sw=4), *cloud(190, 110, 250, 170, WHITE, sw=5),
               ellipse(120, 130, 22, 20, "#FBE3EA", sw=4), ellipse(110, 96, 6, 18, "#FBE3EA", sw=3), ellipse(130, 96, 6, 18, "#FBE3EA", sw=3),
               circle(260, 130, 22, ORANGE, sw=4), poly([(244, 116), (248, 96), (258, 112)], ORANGE, sw=3), poly([(262, 112), (272, 96), (276, 116)], ORANGE, sw=3),
               path("M140 110 Q190 40 240 110", stroke=INK, sw=3, extra='stroke-dasharray="8 8"'),
               circle(190, 66, 16, YELLOW, sw=4), path("M176 66 L204 66", stroke=CORAL, sw=4))


def sweat():
    return svg(200, 120, *[path(f"M{x} {y} Q{x - 10} {y + 24} {x} {y + 32} Q{x + 10} {y + 24} {x} {y} Z", WATER, sw=3)
                           for x, y in ((30, 40), (90, 10), (150, 30), (180, 70))])


def yuck():
    return svg(200, 160, *cloud(100, 90, 180, 120, "#A8D86A", sw=4), path("M60 80 Q80 60 100 80 Q120 100 140 80", stroke=INK, sw=6))


def goat_drawing(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [*[rect(cx + dx * s, cy + 30 * s, 14 * s, 60 * s, WHITE, rx=5 * s, sw=4) for dx in (-50, -24, 24, 44)],
            ellipse(cx, cy + 20 * s, 70 * s, 40 * s, WHITE, sw=5),
            path(f"M{f(cx - 60 * s)} {f(cy)} Q{f(cx - 86 * s)} {f(cy - 30 * s)} {f(cx - 70 * s)} {f(cy - 50 * s)}", stroke=INK, sw=5),
            ellipse(cx - 74 * s, cy - 40 * s, 30 * s, 34 * s, WHITE, sw=5),
            path(f"M{f(cx - 80 * s)} {f(cy - 70 * s)} Q{f(cx - 70 * s)} {f(cy - 110 * s)} {f(cx - 40 * s)} {f(cy - 104 * s)} M{f(cx - 66 * s)} {f(cy - 70 * s)} "
                 f"Q{f(cx - 50 * s)} {f(cy - 100 * s)} {f(cx - 26 * s)} {f(cy - 90 * s)}", stroke=GREY, sw=9 * s),
            path(f"M{f(cx - 84 * s)} {f(cy - 10 * s)} L{f(cx - 76 * s)} {f(cy + 14 * s)} L{f(cx - 68 * s)} {f(cy - 10 * s)}", GREY, sw=4),
            circle(cx - 84 * s, cy - 46 * s, 5 * s, INK, stroke=None), ellipse(cx - 50 * s, cy - 50 * s, 16 * s, 7 * s, PINK, sw=3)]


def goat():
    return svg(220, 220, *goat_drawing(130, 110, 1.0))


# --- the items -------------------------------------------------------------------------------------

def shovel(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 8 * s, cy - 100 * s, 16 * s, 130 * s, BROWN, rx=6 * s, sw=5), rect(cx - 30 * s, cy - 110 * s, 60 * s, 18 * s, BROWN, rx=8 * s, sw=5),
            path(f"M{f(cx - 40 * s)} {f(cy + 20 * s)} L{f(cx + 40 * s)} {f(cy + 20 * s)} L{f(cx + 34 * s)} {f(cy + 84 * s)} Q{f(cx)} {f(cy + 116 * s)} {f(cx - 34 * s)} {f(cy + 84 * s)} Z", STEEL, sw=6),
            highlight(cx - 24 * s, cy + 32 * s, 14 * s, 40 * s, 0.7)]


def rod(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 80 * s)} {f(cy + 80 * s)} L{f(cx + 70 * s)} {f(cy - 90 * s)}", stroke=INK, sw=14 * s),
            path(f"M{f(cx - 80 * s)} {f(cy + 80 * s)} L{f(cx + 70 * s)} {f(cy - 90 * s)}", stroke=BROWN, sw=7 * s),
            circle(cx - 50 * s, cy + 48 * s, 16 * s, GREY, sw=4),
            path(f"M{f(cx + 70 * s)} {f(cy - 90 * s)} Q{f(cx + 90 * s)} {f(cy)} {f(cx + 80 * s)} {f(cy + 50 * s)}", stroke=INK, sw=3),
            path(f"M{f(cx + 80 * s)} {f(cy + 50 * s)} Q{f(cx + 80 * s)} {f(cy + 70 * s)} {f(cx + 66 * s)} {f(cy + 64 * s)}", stroke=GREY, sw=5),
            circle(cx + 80 * s, cy + 30 * s, 10 * s, CORAL, sw=3)]


def ice_cube(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [poly([(cx - 60 * s, cy - 30 * s), (cx, cy - 64 * s), (cx + 60 * s, cy - 30 * s), (cx + 60 * s, cy + 50 * s), (cx, cy + 84 * s), (cx - 60 * s, cy + 50 * s)],
                 "#CDEFFC", sw=6),
            path(f"M{f(cx - 60 * s)} {f(cy - 30 * s)} L{f(cx)} {f(cy + 4 * s)} L{f(cx + 60 * s)} {f(cy - 30 * s)} M{f(cx)} {f(cy + 4 * s)} L{f(cx)} {f(cy + 84 * s)}", stroke=INK, sw=5),
            highlight(cx - 44 * s, cy - 10 * s, 14 * s, 40 * s, 0.9), star(cx + 30 * s, cy - 70 * s, 16 * s, 6 * s, WHITE, INK, 3)]


def pepper(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx + 40 * s)} {f(cy - 60 * s)} Q{f(cx + 50 * s)} {f(cy - 90 * s)} {f(cx + 76 * s)} {f(cy - 94 * s)}", stroke=GREEN, sw=12 * s),
            path(f"M{f(cx + 50 * s)} {f(cy - 50 * s)} Q{f(cx + 20 * s)} {f(cy - 76 * s)} {f(cx - 10 * s)} {f(cy - 40 * s)} Q{f(cx - 60 * s)} {f(cy + 30 * s)} "
                 f"{f(cx - 90 * s)} {f(cy + 80 * s)} Q{f(cx - 20 * s)} {f(cy + 60 * s)} {f(cx + 30 * s)} {f(cy)} Q{f(cx + 64 * s)} {f(cy - 30 * s)} {f(cx + 50 * s)} {f(cy - 50 * s)} Z",
                 "#E23A2E", sw=6),
            highlight(cx - 10 * s, cy - 20 * s, 30 * s, 10 * s, 0.6)]


def kettle(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 40 * s)} {f(cy - 50 * s)} Q{f(cx)} {f(cy - 110 * s)} {f(cx + 40 * s)} {f(cy - 50 * s)}", stroke=INK, sw=12 * s),
            path(f"M{f(cx + 50 * s)} {f(cy + 10 * s)} L{f(cx + 100 * s)} {f(cy - 40 * s)}", stroke=INK, sw=20 * s),
            path(f"M{f(cx + 50 * s)} {f(cy + 10 * s)} L{f(cx + 100 * s)} {f(cy - 40 * s)}", stroke=TEAL, sw=9 * s),
            path(f"M{f(cx - 70 * s)} {f(cy + 70 * s)} Q{f(cx - 80 * s)} {f(cy - 40 * s)} {f(cx)} {f(cy - 50 * s)} Q{f(cx + 80 * s)} {f(cy - 40 * s)} {f(cx + 70 * s)} {f(cy + 70 * s)} Z",
                 TEAL, sw=6),
            circle(cx, cy - 56 * s, 10 * s, NAVY, sw=4), highlight(cx - 50 * s, cy - 20 * s, 14 * s, 50 * s, 0.6),
            *[path(f"M{f(cx + 104 * s + dx)} {f(cy - 56 * s)} Q{f(cx + 94 * s + dx)} {f(cy - 76 * s)} {f(cx + 104 * s + dx)} {f(cy - 96 * s)}", stroke=GREY, sw=5) for dx in (0, 14)]]


def ball(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [circle(cx, cy, 80 * s, YELLOW, sw=6),
            path(f"M{f(cx - 80 * s)} {f(cy)} Q{f(cx)} {f(cy - 40 * s)} {f(cx + 80 * s)} {f(cy)}", stroke=CORAL, sw=14 * s),
            path(f"M{f(cx - 70 * s)} {f(cy + 40 * s)} Q{f(cx)} {f(cy + 10 * s)} {f(cx + 70 * s)} {f(cy + 40 * s)}", stroke=TEAL, sw=12 * s),
            circle(cx, cy, 80 * s, "none", sw=6), highlight(cx - 50 * s, cy - 50 * s, 30 * s, 12 * s, 0.8)]


def medicine(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 40 * s, cy - 40 * s, 80 * s, 120 * s, "#8B5AA8", rx=14 * s, sw=6), rect(cx - 20 * s, cy - 70 * s, 40 * s, 34 * s, WHITE, rx=6 * s, sw=5),
            rect(cx - 30 * s, cy - 4 * s, 60 * s, 50 * s, WHITE, rx=6 * s, sw=4),
            path(f"M{f(cx)} {f(cy + 6 * s)} L{f(cx)} {f(cy + 36 * s)} M{f(cx - 15 * s)} {f(cy + 21 * s)} L{f(cx + 15 * s)} {f(cy + 21 * s)}", stroke=CORAL, sw=7 * s),
            path(f"M{f(cx + 40 * s)} {f(cy + 70 * s)} L{f(cx + 100 * s)} {f(cy + 40 * s)}", stroke=INK, sw=14 * s),
            path(f"M{f(cx + 40 * s)} {f(cy + 70 * s)} L{f(cx + 100 * s)} {f(cy + 40 * s)}", stroke=STEEL, sw=7 * s),
            ellipse(cx + 106 * s, cy + 36 * s, 22 * s, 14 * s, STEEL, sw=4)]


def blanket_item(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 86 * s, cy - 50 * s, 172 * s, 110 * s, CORAL, rx=16 * s, sw=6),
            path(f"M{f(cx - 86 * s)} {f(cy - 10 * s)} L{f(cx + 86 * s)} {f(cy - 10 * s)} M{f(cx - 86 * s)} {f(cy + 26 * s)} L{f(cx + 86 * s)} {f(cy + 26 * s)}", stroke=CREAM, sw=10 * s),
            path(f"M{f(cx - 30 * s)} {f(cy - 50 * s)} L{f(cx - 30 * s)} {f(cy + 60 * s)} M{f(cx + 30 * s)} {f(cy - 50 * s)} L{f(cx + 30 * s)} {f(cy + 60 * s)}", stroke=CREAM, sw=10 * s),
            rect(cx - 86 * s, cy - 50 * s, 172 * s, 110 * s, "none", rx=16 * s, sw=6),
            *[rect(cx + dx * s, cy + 58 * s, 10 * s, 16 * s, CREAM, rx=3, sw=2) for dx in (-76, -40, -4, 32, 66)]]


def blanket_pile():
    """A blanket thrown over someone: a lump with a fringe."""
    return svg(260, 220, path("M10 210 Q20 40 130 20 Q240 40 250 210 Z", CORAL, sw=6),
               path("M60 70 Q130 40 200 70 M30 140 Q130 110 230 140", stroke=CREAM, sw=12),
               *[rect(x, 204, 10, 16, CREAM, rx=3, sw=2) for x in (30, 80, 130, 180, 226)])


def draw():
    save(D + "Garden.svg", garden_background())
    save(D + "Clouds.svg", clouds_tile())
    save(D + "CarrotTop.svg", carrot_top())
    save(D + "Carrot.svg", svg(200, 320, *carrot_drawing(100, 180, 1.0)))
    save(D + "Hole.svg", hole())
    save(D + "Dirt.svg", dirt_spray())
    save(D + "Stove.svg", stove())
    save(D + "Bowl.svg", bowl())
    save(D + "Steam.svg", steam())
    save(D + "HotMouth.svg", hot_mouth())
    save(D + "FireBreath.svg", fire_breath())
    save(D + "Soot.svg", soot_ears())
    save(D + "SteamCloud.svg", steam_cloud())
    save(D + "Spill.svg", spill())
    save(D + "Wrap.svg", wrap())
    save(D + "Thermometer.svg", thermometer())
    save(D + "ThermometerHot.svg", thermometer(hot=True))
    save(D + "Mug.svg", mug())
    save(D + "DreamPlay.svg", dream_play())
    save(D + "Sweat.svg", sweat())
    save(D + "Yuck.svg", yuck())
    save(D + "BlanketPile.svg", blanket_pile())
    save_item(D, "Goat", *goat_drawing(118, 110, 0.95))
    save_item(D, "Shovel", *shovel(110, 100, 0.95))
    save_item(D, "Rod", *rod(110, 110, 0.95))
    save_item(D, "Ice", *ice_cube(110, 110, 1.0))
    save_item(D, "Pepper", *pepper(114, 110, 1.0))
    save_item(D, "Kettle", *kettle(100, 120, 0.95))
    save_item(D, "Ball", *ball(110, 110, 1.0))
    save_item(D, "Medicine", *medicine(90, 100, 0.95))
    save_item(D, "Blanket", *blanket_item(110, 110, 1.0))
