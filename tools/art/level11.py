"""Level 11: a school day: a broken pencil, the science fair volcano and the climbing frame."""

import random

from common import *
from level1 import balloons_drawing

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
    # The chalkboard with a sum and a doodle of Kelo, low enough to clear the top bar; the clock between the windows.
    parts.append(group("translate(320 590) scale(0.55)",
                       rect(0, 0, 800, 520, BOARD, rx=12, sw=10), rect(0, 510, 800, 30, WOOD, rx=6, sw=6),
                       path("M80 110 L120 110 M100 90 L100 130 M160 110 L200 110 M230 90 L260 130 M260 90 L230 130 M290 120 L330 120 M290 100 L330 100", stroke=CREAM, sw=8),
                       path("M380 100 Q420 70 460 100 M460 190 Q500 230 560 190", stroke=CREAM, sw=7),
                       circle(640, 230, 70, "none", stroke=CREAM, sw=7), path("M590 180 L600 130 L630 166 M650 166 L680 130 L690 180", stroke=CREAM, sw=7),
                       rect(320, 490, 60, 18, WHITE, rx=5, sw=3)))
    parts += [circle(540, 1010, 62, WHITE, sw=8), path("M540 1010 L540 970 M540 1010 L570 1020", stroke=INK, sw=7)]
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
    """A little sharpener with a pencil in its hole and a curl of shaving: it cannot pass for a camera."""
    return [*pencil(cx - 36 * s, cy - 4 * s, 0.55 * s),
            rect(cx - 10 * s, cy - 30 * s, 70 * s, 52 * s, CORAL, rx=8 * s, sw=5),
            path(f"M{cx + 10 * s:.0f} {cy + 22 * s:.0f} Q{cx + 30 * s:.0f} {cy + 60 * s:.0f} {cx + 60 * s:.0f} {cy + 40 * s:.0f} Q{cx + 40 * s:.0f} {cy + 30 * s:.0f} {cx + 40 * s:.0f} {cy + 50 * s:.0f}", SAND, sw=4)]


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
    """The science-fair powder: an open box with a volcano erupting on its label, white powder heaped at its top."""
    return [path(f"M{cx - 54 * s:.0f} {cy - 70 * s:.0f} Q{cx - 30 * s:.0f} {cy - 110 * s:.0f} {cx:.0f} {cy - 96 * s:.0f} Q{cx + 30 * s:.0f} {cy - 116 * s:.0f} {cx + 54 * s:.0f} {cy - 70 * s:.0f} Z", WHITE, sw=4),
            rect(cx - 60 * s, cy - 74 * s, 120 * s, 160 * s, YELLOW, rx=8 * s, sw=5),
            rect(cx - 46 * s, cy - 50 * s, 92 * s, 96 * s, CREAM, rx=6 * s, sw=4),
            path(f"M{cx - 38 * s:.0f} {cy + 38 * s:.0f} L{cx - 12 * s:.0f} {cy - 6 * s:.0f} L{cx + 12 * s:.0f} {cy - 6 * s:.0f} L{cx + 38 * s:.0f} {cy + 38 * s:.0f} Z", "#8A6A5A", sw=4),
            path(f"M{cx - 8 * s:.0f} {cy - 8 * s:.0f} Q{cx - 24 * s:.0f} {cy - 30 * s:.0f} {cx - 30 * s:.0f} {cy - 40 * s:.0f} M{cx:.0f} {cy - 8 * s:.0f} L{cx:.0f} {cy - 44 * s:.0f} "
                 f"M{cx + 8 * s:.0f} {cy - 8 * s:.0f} Q{cx + 24 * s:.0f} {cy - 30 * s:.0f} {cx + 30 * s:.0f} {cy - 40 * s:.0f}", stroke="#F27A5E", sw=8 * s)]


def watering_can(cx, cy, s):
    return [path(f"M{cx + 40 * s:.0f} {cy - 10 * s:.0f} L{cx + 100 * s:.0f} {cy - 70 * s:.0f}", stroke=INK, sw=22 * s),
            path(f"M{cx + 40 * s:.0f} {cy - 10 * s:.0f} L{cx + 100 * s:.0f} {cy - 70 * s:.0f}", stroke=GREEN, sw=12 * s),
            ellipse(cx + 104 * s, cy - 74 * s, 16 * s, 10 * s, GREEN, sw=4, extra=f'transform="rotate(-45 {cx + 104 * s:.0f} {cy - 74 * s:.0f})"'),
            path(f"M{cx - 60 * s:.0f} {cy - 50 * s:.0f} Q{cx - 120 * s:.0f} {cy - 50 * s:.0f} {cx - 110 * s:.0f} {cy + 10 * s:.0f} Q{cx - 100 * s:.0f} {cy + 40 * s:.0f} {cx - 60 * s:.0f} {cy + 30 * s:.0f}", stroke=INK, sw=10 * s),
            rect(cx - 64 * s, cy - 60 * s, 110 * s, 130 * s, GREEN, rx=18 * s, sw=5),
            path(f"M{cx - 60 * s:.0f} {cy - 70 * s:.0f} Q{cx - 10 * s:.0f} {cy - 120 * s:.0f} {cx + 40 * s:.0f} {cy - 70 * s:.0f}", stroke=INK, sw=8 * s),
            highlight(cx - 50 * s, cy - 40 * s, 14 * s, 70 * s)]


def pour():
    """Water from the can's rose."""
    d = lambda x, y: path(f"M{x} {y} Q{x - 10} {y + 18} {x} {y + 24} Q{x + 10} {y + 18} {x} {y} Z", "#7CC8EF", sw=3)
    return svg(200, 260, *[d(x, y) for x, y in ((40, 20), (90, 60), (140, 30), (60, 120), (120, 150), (80, 210), (150, 200))])


def step_stool(cx, cy, s):
    """A two-step stool: it cannot take anyone up the climbing frame."""
    return [rect(cx - 70 * s, cy - 10 * s, 140 * s, 22 * s, CORAL, rx=6 * s, sw=5), rect(cx - 70 * s, cy + 50 * s, 100 * s, 20 * s, CORAL, rx=6 * s, sw=5),
            rect(cx - 64 * s, cy + 12 * s, 16 * s, 80 * s, WOOD, sw=4), rect(cx + 48 * s, cy + 12 * s, 16 * s, 80 * s, WOOD, sw=4),
            rect(cx + 8 * s, cy + 70 * s, 14 * s, 22 * s, WOOD, sw=4)]


def pump(cx, cy, s):
    return [rect(cx - 30 * s, cy - 60 * s, 60 * s, 140 * s, TEAL, rx=10 * s, sw=5), rect(cx - 60 * s, cy + 76 * s, 120 * s, 20 * s, GREY, rx=6 * s, sw=4),
            rect(cx - 6 * s, cy - 110 * s, 12 * s, 50 * s, GREY, sw=4), rect(cx - 50 * s, cy - 120 * s, 100 * s, 18 * s, INK, rx=8 * s, stroke=None),
            path(f"M{cx + 30 * s:.0f} {cy + 40 * s:.0f} Q{cx + 90 * s:.0f} {cy + 40 * s:.0f} {cx + 80 * s:.0f} {cy - 30 * s:.0f}", stroke=INK, sw=8 * s)]


def foam():
    return svg(320, 260, *[circle(x, y, r, "#F27A5E", sw=5) for x, y, r in ((160, 90, 70), (90, 140, 56), (230, 140, 56), (120, 200, 46), (200, 200, 46))],
               *[circle(x, y, r, "#FFB08A", stroke=None) for x, y, r in ((140, 70, 20), (210, 130, 14))])


def drops():
    """Mud from the soaked volcano."""
    d = lambda x, y: path(f"M{x} {y} Q{x - 12} {y + 22} {x} {y + 28} Q{x + 12} {y + 22} {x} {y} Z", "#8A6A5A", sw=3)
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
    save(d + "Pour.svg", pour())
    save(d + "Drops.svg", drops())
    save(d + "Shreds.svg", shreds())
    save(d + "GoldStar.svg", gold_star())
    save(d + "Stool.svg", svg(220, 220, *step_stool(110, 100, 1.0)))
    save(d + "Balloons.svg", svg(260, 420, *balloons_drawing(130, 410, 80, 62)))
    save(d + "Tears.svg", tears())
    save(d + "PhotoCamera.svg", photo_camera())
    save(d + "Flash.svg", flash())
    save(d + "Sour.svg", sour_lines())
    i = d + "Items/"
    save(i + "Sharpener.svg", item_frame(*sharpener(118, 110, 1.05)))
    save(i + "Beaver.svg", item_frame(*beaver(110, 120, 0.9)))
    save(i + "SodaBox.svg", item_frame(*soda_box(110, 124, 0.95)))
    save(i + "WateringCan.svg", item_frame(*watering_can(104, 124, 0.8)))
    save(i + "Pump.svg", item_frame(*pump(100, 110, 0.95)))
    save(i + "Stool.svg", item_frame(*step_stool(110, 96, 1.05)))
    save(i + "Feather.svg", item_frame(*feather(110, 104, 1.0)))
    save(i + "Lemon.svg", item_frame(group("rotate(-20 110 110)", *lemon(110, 110, 0.95))))
    save(i + "Balloons.svg", item_frame(*balloons_drawing(110, 200, 50, 40)))
    save(i + "Trampoline.svg", item_frame(*trampoline(110, 110, 1.0)))
