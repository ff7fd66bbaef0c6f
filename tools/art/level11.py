"""Level 11: a school day: a broken pencil, the science fair volcano and the climbing frame."""

import random

from common import *
from level1 import balloons_drawing, ladder_drawing

WALL, WALL_DARK = "#F4E3C6", "#E2CBA6"
BOARD, BOARD_DARK = "#3E6B57", "#2F5444"
FLOOR, FLOOR_DARK = "#C98E5A", "#B07A4E"
SKY = "#8ED3F2"
WOOD = "#D9A566"
GLASS = "#BFE6F5"
# The classroom's windows, holes in the wall: the sky and its clouds scroll behind them.
WINDOWS = [(80, 900, 300, 360), (700, 900, 300, 360)]


def classroom():
    rnd = random.Random(111)
    wall = "M0 0 L1080 0 L1080 1460 L0 1460 Z " + " ".join(f"M{x} {y} L{x} {y + h} L{x + w} {y + h} L{x + w} {y} Z" for x, y, w, h in WINDOWS)
    parts = [path(wall, WALL, stroke=None, extra='fill-rule="evenodd"'),
             rect(0, 1300, 1080, 160, WALL_DARK, stroke=None)]
    for x, y, w, h in WINDOWS:
        parts += [rect(x, y, w, h, "none", sw=10), path(f"M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}", stroke=INK, sw=8),
                  rect(x - 20, y + h, w + 40, 24, WOOD, rx=6, sw=6)]
    # The chalkboard with a sum and a doodle of Kelo.
    parts += [rect(140, 230, 800, 520, BOARD, rx=12, sw=10), rect(140, 740, 800, 30, WOOD, rx=6, sw=6),
              path("M220 340 L260 340 M240 320 L240 360 M300 340 L340 340 M370 320 L400 360 M400 320 L370 360 M430 350 L470 350 M430 330 L470 330", stroke=CREAM, sw=8),
              path("M520 330 Q560 300 600 330 M600 420 Q640 460 700 420", stroke=CREAM, sw=7),
              circle(780, 460, 70, "none", stroke=CREAM, sw=7), path("M730 410 L740 360 L770 396 M790 396 L820 360 L830 410", stroke=CREAM, sw=7),
              rect(460, 720, 60, 18, WHITE, rx=5, sw=3)]
    # A clock and the floor boards, the floor's edge at world y -3.
    parts += [circle(540, 120, 60, WHITE, sw=8), path("M540 120 L540 80 M540 120 L570 130", stroke=INK, sw=7)]
    parts.append(rect(-10, 1440, 1100, 900, FLOOR, stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    for y in range(1540, 2300, 120):
        parts.append(path(f"M-10 {y} L1090 {y}", stroke=FLOOR_DARK, sw=5))
        for x in range(rnd.randrange(0, 200), 1080, 360):
            parts.append(path(f"M{x} {y - 120} L{x} {y}", stroke=FLOOR_DARK, sw=5))
    return backdrop(1080, 2280, *parts)


def sky_behind():
    return backdrop(1080, 1460, rect(0, 0, 1080, 1460, SKY, stroke=None), sides="ltr")


def clouds_tile():
    rnd = random.Random(112)
    parts = []
    for i in range(3):
        w = rnd.uniform(150, 200)
        parts += cloud(150 + i * 370, rnd.uniform(90, 150), w, w * 0.42, WHITE, sw=3)
    return svg(1080, 240, *parts)


def playground():
    rnd = random.Random(113)
    defs = vgradient("sky", [(0, "#7CC8F0"), (1, "#E2F5FC")], 0, 1300)
    parts = [rect(0, 0, 1080, 1460, "url(#sky)", stroke=None),
             path("M-10 1250 Q300 1150 560 1230 Q820 1140 1090 1230 L1090 1460 L-10 1460 Z", PALE_LEAF, sw=6),
             # The school in the distance.
             rect(60, 1000, 380, 300, CORAL, sw=7), poly([(40, 1010), (250, 880), (460, 1010)], "#B5534A", sw=7),
             rect(220, 1180, 70, 120, BROWN, sw=5), circle(250, 960, 30, WHITE, sw=5),
             *[rect(100 + i * 230, 1060, 70, 70, GLASS, sw=5) for i in (0, 1)]]
    parts.append(lollipop_tree(900, 1150, 110, LEAF))
    parts.append(rect(-10, 1440, 1100, 900, "#74C062", stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    parts.append(ellipse(740, 1480, 330, 50, SAND, sw=5))
    for i in range(40):
        parts.append(tuft(rnd.uniform(20, 1060), rnd.uniform(1560, 2260), rnd.uniform(9, 15), "#57A64B"))
    return backdrop(1080, 2280, *parts, defs=defs)



def climbing_frame():
    bars = [rect(x, 20, 24, 560, TEAL, rx=10, sw=6) for x in (20, 376)]
    rungs = [rect(30, y, 360, 18, YELLOW, rx=8, sw=5) for y in (120, 240, 360, 480)]
    return svg(420, 600, *rungs, *bars, rect(10, 10, 400, 30, CORAL, rx=12, sw=6))


def desk():
    return svg(300, 200, rect(10, 20, 280, 36, WOOD, rx=8, sw=6), rect(30, 56, 240, 90, "#C88E50", sw=6),
               rect(40, 146, 22, 50, BROWN, sw=5), rect(238, 146, 22, 50, BROWN, sw=5), highlight(24, 26, 100, 8))


def pencil(cx, cy, s, broken=False):
    length = 90 if broken else 170
    x0 = cx - length / 2 * s
    out = [rect(x0, cy - 14 * s, length * s, 28 * s, YELLOW, sw=4),
           rect(x0 - 24 * s, cy - 14 * s, 26 * s, 28 * s, PINK, rx=6 * s, sw=4)]
    if broken:
        out.append(path(f"M{x0 + length * s:.0f} {cy - 14 * s:.0f} L{x0 + length * s + 10 * s:.0f} {cy - 4 * s:.0f} L{x0 + length * s:.0f} {cy + 4 * s:.0f} L{x0 + length * s + 8 * s:.0f} {cy + 14 * s:.0f}", stroke=INK, sw=4))
    else:
        out += [poly([(x0 + length * s, cy - 14 * s), (x0 + length * s + 40 * s, cy), (x0 + length * s, cy + 14 * s)], SAND, sw=4),
                poly([(x0 + length * s + 28 * s, cy - 4 * s), (x0 + length * s + 40 * s, cy), (x0 + length * s + 28 * s, cy + 4 * s)], INK, stroke=None)]
    return out


def sharpener(cx, cy, s):
    return [rect(cx - 50 * s, cy - 40 * s, 100 * s, 80 * s, CORAL, rx=10 * s, sw=5),
            circle(cx + 10 * s, cy, 18 * s, INK, stroke=None), rect(cx - 44 * s, cy - 34 * s, 30 * s, 68 * s, GREY, rx=4 * s, sw=3)]


def beaver(cx, cy, s):
    return [ellipse(cx + 40 * s, cy + 60 * s, 60 * s, 22 * s, DARK_BROWN, sw=5),
            ellipse(cx, cy + 20 * s, 60 * s, 64 * s, BROWN, sw=5),
            circle(cx, cy - 50 * s, 46 * s, BROWN, sw=5), circle(cx - 36 * s, cy - 86 * s, 12 * s, BROWN, sw=4), circle(cx + 36 * s, cy - 86 * s, 12 * s, BROWN, sw=4),
            ellipse(cx, cy - 34 * s, 24 * s, 16 * s, SAND, sw=3), rect(cx - 10 * s, cy - 26 * s, 20 * s, 22 * s, WHITE, rx=3 * s, sw=3),
            circle(cx - 16 * s, cy - 60 * s, 6 * s, INK, stroke=None), circle(cx + 16 * s, cy - 60 * s, 6 * s, INK, stroke=None),
            ellipse(cx, cy - 44 * s, 8 * s, 6 * s, INK, stroke=None)]


def shavings():
    return svg(200, 100, *[path(f"M{x} 80 Q{x + 14} 40 {x + 30} 80", SAND, sw=4) for x in (20, 60, 100, 140)])


def volcano():
    return svg(300, 240, path("M20 230 L110 50 Q150 30 190 50 L280 230 Z", "#8A6A5A", sw=7),
               path("M110 50 Q150 80 190 50", stroke=INK, sw=5), ellipse(150, 48, 40, 10, INK, stroke=None),
               path("M80 170 Q120 150 150 170 Q180 190 220 170", stroke=GREEN, sw=8), rect(10, 222, 280, 16, WOOD, rx=6, sw=5))


def soda_box(cx, cy, s):
    return [rect(cx - 60 * s, cy - 80 * s, 120 * s, 160 * s, WHITE, rx=8 * s, sw=5), rect(cx - 60 * s, cy - 20 * s, 120 * s, 50 * s, TEAL, stroke=None),
            path(f"M{cx - 60 * s:.0f} {cy - 20 * s:.0f} L{cx + 60 * s:.0f} {cy - 20 * s:.0f} M{cx - 60 * s:.0f} {cy + 30 * s:.0f} L{cx + 60 * s:.0f} {cy + 30 * s:.0f}", stroke=INK, sw=4),
            *[circle(cx + dx * s, cy + dy * s, 6 * s, "#E8E0D8", stroke=None) for dx, dy in ((-30, -50), (10, -60), (30, -40), (-10, 56), (30, 60))]]


def cola(cx, cy, s):
    return [path(f"M{cx - 20 * s:.0f} {cy - 90 * s:.0f} L{cx + 20 * s:.0f} {cy - 90 * s:.0f} L{cx + 20 * s:.0f} {cy - 60 * s:.0f} Q{cx + 50 * s:.0f} {cy - 40 * s:.0f} {cx + 50 * s:.0f} {cy:.0f} L{cx + 50 * s:.0f} {cy + 90 * s:.0f} L{cx - 50 * s:.0f} {cy + 90 * s:.0f} L{cx - 50 * s:.0f} {cy:.0f} Q{cx - 50 * s:.0f} {cy - 40 * s:.0f} {cx - 20 * s:.0f} {cy - 60 * s:.0f} Z", "#6B3A2A", sw=5),
            rect(cx - 50 * s, cy - 10 * s, 100 * s, 40 * s, CORAL, stroke=None), rect(cx - 24 * s, cy - 100 * s, 48 * s, 16 * s, CORAL, rx=4 * s, sw=4),
            *[circle(cx + dx * s, cy + dy * s, 8 * s, WHITE, sw=3) for dx in (90, 110) for dy in (-40, 0)]]


def pump(cx, cy, s):
    return [rect(cx - 30 * s, cy - 60 * s, 60 * s, 140 * s, TEAL, rx=10 * s, sw=5), rect(cx - 60 * s, cy + 76 * s, 120 * s, 20 * s, GREY, rx=6 * s, sw=4),
            rect(cx - 6 * s, cy - 110 * s, 12 * s, 50 * s, GREY, sw=4), rect(cx - 50 * s, cy - 120 * s, 100 * s, 18 * s, INK, rx=8 * s, stroke=None),
            path(f"M{cx + 30 * s:.0f} {cy + 40 * s:.0f} Q{cx + 90 * s:.0f} {cy + 40 * s:.0f} {cx + 80 * s:.0f} {cy - 30 * s:.0f}", stroke=INK, sw=8 * s)]


def foam():
    return svg(320, 260, *[circle(x, y, r, "#F27A5E", sw=5) for x, y, r in ((160, 90, 70), (90, 140, 56), (230, 140, 56), (120, 200, 46), (200, 200, 46))],
               *[circle(x, y, r, "#FFB08A", stroke=None) for x, y, r in ((140, 70, 20), (210, 130, 14))])


def geyser():
    return svg(200, 700, path("M70 700 Q50 400 80 120 Q100 40 100 10 Q100 40 120 120 Q150 400 130 700 Z", "#8A4B32", sw=6, extra='opacity="0.95"'),
               *[circle(x, y, r, "#B0704E", sw=4) for x, y, r in ((60, 60, 34), (140, 50, 30), (100, 20, 26))])


def drops():
    d = lambda x, y: path(f"M{x} {y} Q{x - 12} {y + 22} {x} {y + 28} Q{x + 12} {y + 22} {x} {y} Z", "#8A4B32", sw=3)
    return svg(400, 300, *[d(x, y) for x, y in ((40, 40), (120, 100), (200, 30), (280, 120), (350, 50), (80, 200), (240, 220), (330, 230))])


def shreds():
    rnd = random.Random(114)
    return svg(400, 300, *[rect(rnd.uniform(20, 360), rnd.uniform(20, 260), 30, 16, rnd.choice(["#8A6A5A", GREEN, YELLOW]), rx=4, sw=3,
                                extra=f'transform="rotate({rnd.uniform(0, 180):.0f} 200 150)"') for i in range(16)])


def gold_star():
    return svg(200, 200, circle(100, 100, 90, YELLOW, stroke=None, extra='opacity="0.3"'), star(100, 100, 70, 30, YELLOW, INK, 6, points=5))


def trampoline(cx, cy, s):
    return [ellipse(cx, cy - 20 * s, 100 * s, 26 * s, NAVY, sw=5), ellipse(cx, cy - 20 * s, 100 * s, 26 * s, "none", stroke=CORAL, sw=8 * s),
            *[path(f"M{cx + dx * s:.0f} {cy - 10 * s:.0f} L{cx + dx * 1.1 * s:.0f} {cy + 60 * s:.0f}", stroke=INK, sw=10 * s) for dx in (-80, -30, 30, 80)]]


def tears():
    drop = lambda x, y: path(f"M{x} {y} Q{x - 12} {y + 20} {x} {y + 26} Q{x + 12} {y + 20} {x} {y} Z", "#9ED8F5", sw=3)
    return svg(200, 120, drop(30, 30), drop(170, 20), drop(60, 80), drop(150, 70))


def photo_camera():
    return svg(260, 460, *[path(f"M130 200 L{x} 450", stroke=INK, sw=12) for x in (40, 130, 220)],
               rect(40, 60, 180, 130, NAVY, rx=16, sw=6), circle(130, 125, 44, GREY, sw=6), circle(130, 125, 24, INK, stroke=None),
               rect(60, 36, 50, 30, GREY, rx=6, sw=5), circle(190, 80, 10, CORAL, stroke=None))


def flash():
    return svg(600, 600, circle(300, 300, 290, WHITE, stroke=None, extra='opacity="0.85"'), star(300, 300, 200, 60, WHITE, points=8))


def feather(cx, cy, s):
    return [path(f"M{cx - 70 * s:.0f} {cy + 80 * s:.0f} Q{cx - 40 * s:.0f} {cy - 60 * s:.0f} {cx + 70 * s:.0f} {cy - 90 * s:.0f} Q{cx + 40 * s:.0f} {cy + 30 * s:.0f} {cx - 70 * s:.0f} {cy + 80 * s:.0f} Z", PINK, sw=5),
            path(f"M{cx - 80 * s:.0f} {cy + 90 * s:.0f} Q{cx:.0f} {cy - 10 * s:.0f} {cx + 60 * s:.0f} {cy - 80 * s:.0f}", stroke=INK, sw=4)]


def lemon(cx, cy, s):
    return [ellipse(cx, cy, 80 * s, 56 * s, YELLOW, sw=5), ellipse(cx + 84 * s, cy, 12 * s, 10 * s, YELLOW, sw=4), ellipse(cx - 84 * s, cy, 12 * s, 10 * s, YELLOW, sw=4),
            path(f"M{cx - 10 * s:.0f} {cy - 56 * s:.0f} Q{cx + 10 * s:.0f} {cy - 90 * s:.0f} {cx + 40 * s:.0f} {cy - 80 * s:.0f} Q{cx + 20 * s:.0f} {cy - 60 * s:.0f} {cx - 10 * s:.0f} {cy - 56 * s:.0f} Z", GREEN, sw=4),
            highlight(cx - 50 * s, cy - 30 * s, 40 * s, 10 * s)]


def sour_lines():
    return svg(220, 160, *[path(f"M{30 + i * 60} 140 Q{50 + i * 60} 80 {30 + i * 60} 20", stroke=GREEN, sw=10) for i in range(3)])


def draw():
    d = "Sprites/Level11/"
    save(d + "Classroom.svg", classroom())
    save(d + "Sky.svg", sky_behind())
    save(d + "Clouds.svg", clouds_tile())
    save(d + "Playground.svg", playground())
    save(d + "ClimbingFrame.svg", climbing_frame())
    save(d + "Desk.svg", desk())
    save(d + "Pencil.svg", svg(240, 60, *pencil(130, 30, 1.0)))
    save(d + "PencilBroken.svg", svg(160, 60, *pencil(90, 30, 1.0, broken=True)))
    save(d + "Shavings.svg", shavings())
    save(d + "Volcano.svg", volcano())
    save(d + "Foam.svg", foam())
    save(d + "Geyser.svg", geyser())
    save(d + "Drops.svg", drops())
    save(d + "Shreds.svg", shreds())
    save(d + "GoldStar.svg", gold_star())
    save(d + "Ladder.svg", svg(160, 460, *ladder_drawing(4, 4, 150, 452, 5)))
    save(d + "Balloons.svg", svg(260, 420, *balloons_drawing(130, 410, 80, 62)))
    save(d + "Tears.svg", tears())
    save(d + "PhotoCamera.svg", photo_camera())
    save(d + "Flash.svg", flash())
    save(d + "Sour.svg", sour_lines())
    i = d + "Items/"
    save(i + "Sharpener.svg", item_frame(*sharpener(110, 110, 1.3)))
    save(i + "Beaver.svg", item_frame(*beaver(110, 120, 0.9)))
    save(i + "SodaBox.svg", item_frame(*soda_box(110, 110, 1.0)))
    save(i + "Cola.svg", item_frame(*cola(100, 104, 0.95)))
    save(i + "Pump.svg", item_frame(*pump(100, 110, 0.95)))
    save(i + "Ladder.svg", item_frame(group("rotate(20 110 110)", *ladder_drawing(60, 14, 100, 190, 5))))
    save(i + "Feather.svg", item_frame(*feather(110, 104, 1.0)))
    save(i + "Lemon.svg", item_frame(group("rotate(-20 110 110)", *lemon(110, 110, 0.95))))
    save(i + "Balloons.svg", item_frame(*balloons_drawing(110, 200, 50, 40)))
    save(i + "Trampoline.svg", item_frame(*trampoline(110, 110, 1.0)))
