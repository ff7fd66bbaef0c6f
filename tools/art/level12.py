"""Level 12: a night at the circus: the lion, the high wire and the cannon."""

import random

from common import *
from level1 import umbrella_drawing

TENT_RED, TENT_RED_DARK = "#D9534F", "#B8403D"
RING, RING_EDGE = "#E9C27A", "#C9A05A"
VELVET, VELVET_DARK = "#9C2F4A", "#7A2038"
MANE, LION = "#D9822B", "#F2B35A"


def big_top():
    rnd = random.Random(121)
    parts = [rect(0, 0, 1080, 1460, "#2B1E3F", stroke=None)]
    # Stripes of the tent's inside, gathered at the top.
    for i in range(12):
        x0, x1 = i * 90, (i + 1) * 90
        parts.append(poly([(540, -40), (x0 - 300 + i * 50, 1460), (x1 - 300 + (i + 1) * 50, 1460)], TENT_RED if i % 2 else CREAM, stroke=None, extra='opacity="0.9"'))
    parts.append(path("M0 120 Q540 260 1080 120", stroke=YELLOW, sw=14))
    for x in range(60, 1080, 120):
        parts.append(circle(x, 150 + 90 * math.sin(math.pi * x / 1080), 10, YELLOW, sw=3))
    # The crowd in the stands: rows of round heads.
    for row, y in enumerate((1050, 1150, 1250)):
        parts.append(rect(-10, y, 1100, 100, "#4A3562" if row % 2 else "#3D2B52", stroke=None))
        for x in range(20 + row * 30, 1080, 80):
            parts.append(circle(x, y + 10, 30, rnd.choice([ORANGE, CREAM, LAVENDER, PINK, BROWN]), sw=4))
    parts.append(rect(-10, 1350, 1100, 100, TENT_RED_DARK, sw=6))
    # The ring, its front edge at world y -3.
    parts.append(rect(-10, 1440, 1100, 900, "#5A3A2A", stroke=None))
    parts.append(ellipse(540, 1600, 620, 200, RING, sw=8))
    parts.append(ellipse(540, 1600, 560, 160, "none", stroke=RING_EDGE, sw=10))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    for i in range(30):
        parts.append(circle(rnd.uniform(20, 1060), rnd.uniform(1860, 2260), rnd.uniform(4, 8), "#6E4A36", stroke=None))
    return backdrop(1080, 2280, *parts)


def curtain(left):
    d = "M0 0 L540 0 L540 2280 Q400 2200 270 2280 Q140 2200 0 2280 Z"
    folds = [path(f"M{x} 0 Q{x + 30} 1100 {x} 2260", stroke=VELVET_DARK, sw=14) for x in (90, 200, 310, 420)]
    parts = [path(d, VELVET, sw=8), *folds, rect(0, 0, 540, 60, YELLOW, sw=6)]
    return svg(540, 2280, *(parts if left else [group("matrix(-1 0 0 1 540 0)", *parts)]))


def spotlight():
    return svg(600, 1600, poly([(260, 0), (340, 0), (600, 1600), (0, 1600)], "#FFF6C8", stroke=None, extra='opacity="0.22"'))


def lion(happy):
    face = ([path("M150 190 Q170 176 190 190 M230 190 Q250 176 270 190", stroke=INK, sw=7),
             path("M180 250 Q210 280 240 250", stroke=INK, sw=6)] if happy else
            [circle(170, 190, 10, INK, stroke=None), circle(250, 190, 10, INK, stroke=None),
             path("M150 160 L190 176 M270 160 L230 176", stroke=INK, sw=7),
             path("M170 240 Q210 300 250 240 Z", "#8C2E3A", sw=6), poly([(180, 244), (190, 262), (200, 246)], WHITE, sw=2), poly([(220, 246), (230, 262), (240, 244)], WHITE, sw=2)])
    if happy:
        mane = [circle(210 + 120 * math.cos(a), 210 + 120 * math.sin(a), 50, MANE, sw=6) for a in (i * math.pi / 6 for i in range(12))]
    else:
        # A bad hair day: the mane in knots, tufts sticking out and a twig caught in it.
        rnd = random.Random(121)
        mane = [circle(210 + rnd.uniform(110, 150) * math.cos(a), 210 + rnd.uniform(110, 150) * math.sin(a), rnd.uniform(40, 62), MANE, sw=6)
                for a in (i * math.pi / 6 for i in range(12))]
        spikes = [poly([(210 + 150 * math.cos(a - 0.12), 210 + 150 * math.sin(a - 0.12)), (210 + 205 * math.cos(a), 210 + 205 * math.sin(a)),
                        (210 + 150 * math.cos(a + 0.12), 210 + 150 * math.sin(a + 0.12))], MANE, sw=5) for a in (-2.6, -1.2, 0.3, 2.0, 2.9)]
        mane = spikes + mane
        mane += [path(f"M{x - 30} {y} q10 -30 22 0 q10 28 20 -4 q12 -30 20 4", stroke=INK, sw=7) for x, y in ((90, 120), (300, 110), (80, 300), (330, 300))]
        mane += [path("M280 80 L370 16 M330 46 L360 74", stroke=DARK_BROWN, sw=12), ellipse(374, 14, 18, 10, LEAF, sw=4)]
    return svg(420, 560,
               ellipse(210, 440, 130, 100, LION, sw=7), *[rect(x, 470, 50, 80, LION, rx=20, sw=6) for x in (100, 270)],
               path("M330 440 Q400 400 380 330", stroke=INK, sw=10), circle(380, 322, 18, MANE, sw=4),
               *mane, circle(210, 210, 110, LION, sw=7), ellipse(210, 236, 40, 30, CREAM, sw=4), ellipse(210, 222, 16, 11, INK, stroke=None), *face)


def roar_lines():
    return svg(260, 220, *[path(f"M{20 + i * 80} {180 - i * 40} L{80 + i * 80} {120 - i * 40}", stroke=YELLOW, sw=14) for i in range(3)])


def notes():
    n = lambda x, y: path(f"M{x} {y} L{x} {y - 60} L{x + 34} {y - 70} L{x + 34} {y - 10}", stroke=INK, sw=6) + "\n" + \
        ellipse(x - 10, y, 14, 10, PINK, sw=4) + "\n" + ellipse(x + 24, y - 10, 14, 10, PINK, sw=4)
    return svg(260, 160, n(40, 140), n(160, 100))


def tightrope_poles():
    pole = lambda x: [rect(x - 14, 120, 28, 900, GREY, sw=6), rect(x - 70, 100, 140, 30, BROWN, rx=8, sw=6)]
    return svg(1000, 1020, *pole(60), *pole(940))


def tightrope():
    """The wire alone, so that a stage can be about it without its poles, which reach far below."""
    return svg(890, 20, path("M5 10 L885 10", stroke=INK, sw=8))


def safety_net():
    cells = [path(f"M{x} 10 L{x + 60} 150", stroke=WHITE, sw=4) for x in range(0, 840, 60)] + \
            [path(f"M{x + 60} 10 L{x} 150", stroke=WHITE, sw=4) for x in range(0, 840, 60)]
    return svg(860, 170, *cells, path("M0 10 L860 10", stroke=INK, sw=8))


def cannon():
    return svg(460, 320,
               group("rotate(-30 200 200)", rect(80, 140, 340, 120, NAVY, rx=30, sw=8), rect(380, 124, 40, 152, YELLOW, rx=10, sw=6),
                     *[star(150 + i * 80, 200, 16, 7, YELLOW, points=5) for i in range(3)]),
               circle(190, 250, 60, BROWN, sw=7), circle(190, 250, 20, YELLOW, sw=5), rect(40, 290, 320, 24, DARK_BROWN, rx=8, sw=5),
               # The fuse runs out along the sawdust, waiting for a flame.
               path("M250 296 Q330 286 380 300 Q420 312 448 298", stroke=INK, sw=10), circle(448, 298, 8, CREAM, sw=3))


def food_bowl():
    """The lion's dinner bowl, still heaped: it is not hungry."""
    return svg(260, 170, ellipse(130, 70, 104, 30, "#C9495A", sw=5), circle(80, 60, 26, "#C9495A", sw=5), circle(170, 56, 30, "#C9495A", sw=5),
               path("M96 40 L150 22", stroke=CREAM, sw=14), circle(92, 38, 10, CREAM, sw=3), circle(154, 20, 10, CREAM, sw=3),
               path("M20 80 Q30 160 130 160 Q230 160 240 80 Z", TEAL, sw=6), path("M14 80 L246 80", stroke=INK, sw=6))


def cushion():
    return svg(320, 160, rect(10, 40, 300, 110, PURPLE, rx=40, sw=7), path("M40 80 Q160 60 280 80", stroke=LAVENDER, sw=10), circle(160, 96, 10, YELLOW, sw=3))


def sneeze():
    return svg(400, 300, *[circle(x, y, r, WHITE, sw=6) for x, y, r in ((120, 160, 80), (220, 120, 90), (300, 180, 70), (200, 220, 60))],
               *[path(f"M{60 + i * 40} {60 + (i % 2) * 20} L{90 + i * 40} {20 + (i % 2) * 20}", stroke=YELLOW, sw=8) for i in range(6)])


def confetti_tile():
    rnd = random.Random(122)
    return svg(1080, 1200, *[rect(rnd.uniform(10, 1050), rnd.uniform(10, 1180), 22, 12, rnd.choice([CORAL, YELLOW, TEAL, PINK, LAVENDER]), rx=3, stroke=None,
                                  extra=f'transform="rotate({rnd.uniform(0, 180):.0f} 540 600)"') for i in range(90)])


def stars():
    return svg(240, 120, *[star(x, y, 22, 9, YELLOW, INK, 4, points=5) for x, y in ((40, 70), (120, 40), (200, 70))])


def chair(cx, cy, s, broken=False):
    if broken:
        return [rect(cx - 80 * s, cy + 30 * s, 160 * s, 24 * s, CORAL, rx=6 * s, sw=5, extra=f'transform="rotate(12 {cx} {cy})"'),
                rect(cx - 70 * s, cy - 60 * s, 18 * s, 100 * s, CORAL, rx=6 * s, sw=4, extra=f'transform="rotate(-50 {cx} {cy})"'),
                rect(cx + 40 * s, cy + 40 * s, 18 * s, 60 * s, CORAL, rx=6 * s, sw=4, extra=f'transform="rotate(70 {cx} {cy})"')]
    return [rect(cx - 60 * s, cy - 100 * s, 18 * s, 200 * s, CORAL, rx=6 * s, sw=4), rect(cx - 60 * s, cy - 100 * s, 100 * s, 18 * s, CORAL, rx=6 * s, sw=4),
            rect(cx - 60 * s, cy, 130 * s, 22 * s, CORAL, rx=6 * s, sw=5), rect(cx + 52 * s, cy, 18 * s, 100 * s, CORAL, rx=6 * s, sw=4),
            rect(cx - 50 * s, cy + 20 * s, 14 * s, 80 * s, CORAL, rx=6 * s, sw=4)]


def steak(cx, cy, s):
    return [path(f"M{cx - 80 * s:.0f} {cy:.0f} Q{cx - 80 * s:.0f} {cy - 60 * s:.0f} {cx:.0f} {cy - 56 * s:.0f} Q{cx + 90 * s:.0f} {cy - 50 * s:.0f} {cx + 80 * s:.0f} {cy + 10 * s:.0f} Q{cx + 70 * s:.0f} {cy + 60 * s:.0f} {cx:.0f} {cy + 56 * s:.0f} Q{cx - 80 * s:.0f} {cy + 50 * s:.0f} {cx - 80 * s:.0f} {cy:.0f} Z", "#C9495A", sw=5),
            path(f"M{cx - 50 * s:.0f} {cy - 10 * s:.0f} Q{cx:.0f} {cy - 30 * s:.0f} {cx + 50 * s:.0f} {cy:.0f}", stroke=PINK, sw=8 * s), circle(cx + 30 * s, cy + 20 * s, 16 * s, CREAM, sw=4)]


def comb(cx, cy, s):
    return [rect(cx - 90 * s, cy - 40 * s, 180 * s, 34 * s, TEAL, rx=10 * s, sw=5),
            *[rect(cx - 84 * s + i * 19 * s, cy - 8 * s, 10 * s, 60 * s, TEAL, rx=4 * s, sw=3) for i in range(9)]]


def skates(cx, cy, s):
    one = lambda x: [path(f"M{x - 50 * s:.0f} {cy + 20 * s:.0f} L{x - 50 * s:.0f} {cy - 60 * s:.0f} L{x:.0f} {cy - 60 * s:.0f} L{x:.0f} {cy - 10 * s:.0f} Q{x + 50 * s:.0f} {cy - 10 * s:.0f} {x + 50 * s:.0f} {cy + 20 * s:.0f} Z", PINK, sw=5),
                     rect(x - 56 * s, cy + 20 * s, 112 * s, 12 * s, INK, rx=4 * s, stroke=None),
                     circle(x - 34 * s, cy + 46 * s, 14 * s, YELLOW, sw=4), circle(x + 34 * s, cy + 46 * s, 14 * s, YELLOW, sw=4)]
    return one(cx - 40 * s) + one(cx + 50 * s)


def banana(cx, cy, s):
    return [path(f"M{cx - 80 * s:.0f} {cy - 30 * s:.0f} Q{cx:.0f} {cy + 90 * s:.0f} {cx + 80 * s:.0f} {cy - 40 * s:.0f} Q{cx:.0f} {cy + 40 * s:.0f} {cx - 80 * s:.0f} {cy - 30 * s:.0f} Z", YELLOW, sw=5),
            path(f"M{cx + 80 * s:.0f} {cy - 40 * s:.0f} L{cx + 90 * s:.0f} {cy - 60 * s:.0f}", stroke=DARK_BROWN, sw=8 * s)]


def match(cx, cy, s):
    return [rect(cx - 8 * s, cy - 70 * s, 16 * s, 160 * s, SAND, rx=4 * s, sw=4, extra=f'transform="rotate(30 {cx} {cy})"'),
            circle(cx + 40 * s, cy - 62 * s, 18 * s, CORAL, sw=4),
            path(f"M{cx + 40 * s:.0f} {cy - 110 * s:.0f} Q{cx + 20 * s:.0f} {cy - 140 * s:.0f} {cx + 44 * s:.0f} {cy - 170 * s:.0f} Q{cx + 70 * s:.0f} {cy - 130 * s:.0f} {cx + 40 * s:.0f} {cy - 110 * s:.0f} Z", ORANGE, sw=4)]


def pepper(cx, cy, s):
    return [rect(cx - 40 * s, cy - 50 * s, 80 * s, 130 * s, WHITE, rx=18 * s, sw=5),
            path(f"M{cx - 40 * s:.0f} {cy - 40 * s:.0f} Q{cx:.0f} {cy - 110 * s:.0f} {cx + 40 * s:.0f} {cy - 40 * s:.0f} Z", GREY, sw=5),
            *[circle(cx + dx * s, cy - 66 * s, 5 * s, INK, stroke=None) for dx in (-14, 0, 14)],
            *[circle(cx + dx * s, cy + dy * s, 5 * s, INK, stroke=None) for dx, dy in ((-16, 10), (10, 30), (-4, 56), (18, -10))]]


def draw():
    d = "Sprites/Level12/"
    save(d + "BigTop.svg", big_top())
    save(d + "CurtainLeft.svg", curtain(True))
    save(d + "CurtainRight.svg", curtain(False))
    save(d + "Spotlight.svg", spotlight())
    save(d + "LionAngry.svg", lion(False))
    save(d + "LionHappy.svg", lion(True))
    save(d + "Roar.svg", roar_lines())
    save(d + "Notes.svg", notes())
    save(d + "Tightrope.svg", tightrope())
    save(d + "TightropePoles.svg", tightrope_poles())
    save(d + "Net.svg", safety_net())
    save(d + "Cannon.svg", cannon())
    save(d + "Cushion.svg", cushion())
    save(d + "Sneeze.svg", sneeze())
    save(d + "Confetti.svg", confetti_tile())
    save(d + "Stars.svg", stars())
    save(d + "FoodBowl.svg", food_bowl())
    save(d + "ChairBroken.svg", svg(240, 200, *chair(120, 100, 1.0, broken=True)))
    save(d + "UmbrellaOpen.svg", svg(320, 320, *umbrella_drawing(160, 130, 140)))
    i = d + "Items/"
    save(i + "Chair.svg", item_frame(*chair(104, 96, 0.9)))
    save(i + "Steak.svg", item_frame(*steak(110, 110, 1.0)))
    save(i + "Comb.svg", item_frame(group("rotate(-20 110 110)", *comb(110, 110, 1.0))))
    save(i + "Umbrella.svg", item_frame(group("rotate(-12 110 100)", *umbrella_drawing(110, 92, 82))))
    save(i + "Skates.svg", item_frame(*skates(104, 110, 0.9)))
    save(i + "Banana.svg", item_frame(*banana(110, 100, 1.0)))
    save(i + "Match.svg", item_frame(*match(100, 130, 0.9)))
    save(i + "Pepper.svg", item_frame(*pepper(110, 110, 1.0)))
