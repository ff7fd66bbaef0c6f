"""Level 17: Kelo's ice-cream cart on a hot day at the zoo, and a very big last customer."""

import random

from common import *

D = "Sprites/Level17/"
SKY_TOP, SKY_LOW = "#7FCDF2", "#FFF1C8"
GRASS, GRASS_DARK = "#A3D06A", "#86B852"
PATH, PATH_DARK = "#EBD3A2", "#D2B47C"
CART, CART_DARK = "#F4A7B0", "#D9808C"
ELEPHANT, ELEPHANT_DARK = "#A9A9C2", "#8C8CA8"
CREAMS = ("#FFF1D6", "#F7B2C4", "#9BD3A8")
CONE = "#E5A95A"

# The backdrop reaches 1.6 units below the usual view, for a view aimed 0.8 units low.
VIEW_HEIGHT = 2440


def zoo_background():
    rnd = random.Random(171)
    defs = vgradient("sky17", [(0, SKY_TOP), (1, SKY_LOW)], 0, 1100)
    parts = [rect(0, 0, 1080, 1200, "url(#sky17)", stroke=None),
             path("M-10 1060 Q260 960 540 1040 Q820 960 1090 1040 L1090 1200 L-10 1200 Z", PALE_LEAF, sw=5)]
    # The zoo gate: two stone pillars, an arch with a sign of paw prints, railings either side.
    parts += [rect(80, 760, 90, 440, "#CFC6B8", sw=7), rect(910, 760, 90, 440, "#CFC6B8", sw=7),
              path("M125 780 Q540 560 955 780", stroke=INK, sw=34), path("M125 780 Q540 560 955 780", stroke=GREEN, sw=22),
              rect(380, 610, 320, 90, CREAM, rx=16, sw=6)]
    for x in (430, 500, 580, 650):
        parts += [circle(x, 655, 14, BROWN, stroke=None), *[circle(x + dx, 632, 6, BROWN, stroke=None) for dx in (-12, 0, 12)]]
    for x in range(180, 900, 40):
        parts.append(path(f"M{x} 1200 L{x} 1000", stroke=NAVY, sw=6))
    parts += [path("M170 1010 L910 1010", stroke=NAVY, sw=8), path("M170 1100 L910 1100", stroke=NAVY, sw=6)]
    # Palm trees and a giraffe's head peeping over the railings.
    parts += [lollipop_tree(40, 900, 90), lollipop_tree(1050, 880, 100, GREEN)]
    parts += [rect(700, 830, 30, 180, YELLOW, rx=10, sw=5), ellipse(730, 820, 46, 30, YELLOW, sw=5), circle(742, 812, 5, INK, stroke=None),
              *[circle(x, y, 7, BROWN, stroke=None) for x, y in ((712, 880), (718, 940), (706, 980))],
              path("M712 796 L708 772 M728 794 L730 770", stroke=BROWN, sw=6)]
    # The lawn and the sandy path the cart rolls along (the hero stands at world y -3.35, pixel 1475).
    parts += [rect(-10, 1200, 1100, 1400, GRASS, stroke=None), path("M-10 1200 L1090 1200", stroke=INK, sw=6),
              path("M-10 1380 Q540 1350 1090 1380 L1090 1560 Q540 1530 -10 1560 Z", PATH, sw=6)]
    for _ in range(30):
        parts.append(ellipse(rnd.uniform(20, 1060), rnd.uniform(1400, 1530), rnd.uniform(5, 10), rnd.uniform(3, 5), PATH_DARK, stroke=None))
    for _ in range(36):
        parts.append(tuft(rnd.uniform(0, 1080), rnd.uniform(1620, 2260), rnd.uniform(10, 18), GRASS_DARK))
    return backdrop(1080, VIEW_HEIGHT, *parts, defs=defs)


def hot_sun():
    """A fierce sun with long rays, for the melting stage."""
    rays = [path(f"M{150 + 90 * c:.0f} {150 + 90 * n:.0f} L{150 + 140 * c:.0f} {150 + 140 * n:.0f}", stroke=ORANGE, sw=14)
            for c, n in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.71, 0.71), (-0.71, 0.71), (0.71, -0.71), (-0.71, -0.71))]
    return svg(300, 300, *rays, circle(150, 150, 80, YELLOW, sw=7), path("M110 160 Q150 190 190 160", stroke=INK, sw=6),
               circle(125, 135, 8, INK, stroke=None), circle(175, 135, 8, INK, stroke=None))


def cart_body():
    """The cart without its wheel: a pink box under a striped awning, three cones on the counter."""
    parts = [rect(40, 40, 16, 150, GREY, sw=4), rect(300, 40, 16, 150, GREY, sw=4),
             path("M20 40 L336 40 L316 0 L40 0 Z", WHITE, sw=6)]
    for i in range(6):
        parts.append(path(f"M{40 + i * 46} 0 L{60 + i * 46} 0 L{48 + i * 46 + 16} 40 L{28 + i * 46 + 16} 40 Z", CORAL, stroke=None))
    parts += [path("M20 40 L336 40 L316 0 L40 0 Z", "none", sw=6),
              rect(20, 180, 320, 140, CART, rx=16, sw=7), rect(60, 210, 240, 70, CREAM, rx=12, sw=5),
              circle(180, 245, 24, CART_DARK, sw=4), path("M168 245 L192 245 M180 233 L180 257", stroke=CREAM, sw=5),
              path("M340 220 L400 200", stroke=INK, sw=12), circle(404, 198, 12, GREY, sw=4)]
    return svg(420, 340, *parts)


def cones(melting=False):
    parts = []
    for i, (x, cream) in enumerate(zip((90, 180, 270), CREAMS)):
        parts += [poly([(x - 26, 120), (x + 26, 120), (x, 190)], CONE, sw=5), circle(x, 100, 32, cream, sw=5)]
        if melting:
            parts += [path(f"M{x - 24} 112 Q{x - 28} 150 {x - 20} 160 Q{x - 12} 150 {x - 14} 120", cream, sw=4),
                      path(f"M{x + 18} 118 Q{x + 22} 170 {x + 28} 176 Q{x + 34} 164 {x + 28} 120", cream, sw=4)]
    return svg(360, 200, *parts)


def wheel(flat=False):
    if flat:
        return svg(140, 140, path("M10 120 Q10 40 70 40 Q130 40 130 120 Q70 136 10 120 Z", INK, sw=4),
                   ellipse(70, 96, 26, 18, GREY, stroke=None))
    return svg(140, 140, circle(70, 70, 62, INK, stroke=None), circle(70, 70, 28, GREY, sw=4),
               *[path(f"M70 70 L{70 + 26 * c:.0f} {70 + 26 * n:.0f}", stroke=INK, sw=4) for c, n in ((1, 0), (-1, 0), (0, 1), (0, -1))])


def elephant():
    """The last customer: a huge happy elephant, trunk raised, looking left."""
    return svg(520, 500, *[rect(x, 340, 70, 150, ELEPHANT, rx=20, sw=6) for x in (130, 220, 330, 410)],
               ellipse(300, 280, 200, 150, ELEPHANT, sw=7), path("M490 260 Q520 300 500 340", stroke=INK, sw=8),
               ellipse(170, 190, 120, 110, ELEPHANT, sw=7), ellipse(250, 190, 80, 110, ELEPHANT_DARK, sw=6),
               path("M80 220 Q20 230 30 140 Q34 90 70 70 Q84 90 64 130 Q56 190 110 200", ELEPHANT, sw=7),
               circle(140, 160, 12, INK, stroke=None), circle(144, 156, 4, WHITE, stroke=None),
               path("M150 240 Q180 260 200 236", stroke=INK, sw=6), path("M110 230 Q100 270 130 276", stroke=CREAM, sw=12),
               ellipse(110, 150, 14, 8, PINK, stroke=None, extra='opacity="0.8"'))


def splat(fill):
    rnd = random.Random(172)
    return svg(240, 200, *[circle(120 + rnd.uniform(-80, 80), 100 + rnd.uniform(-60, 60), rnd.uniform(14, 28), fill, sw=4) for _ in range(11)])


def puddle():
    return svg(300, 80, path("M20 50 Q40 14 130 22 Q220 4 270 30 Q300 60 230 68 Q140 78 60 68 Q0 62 20 50 Z", "#F7C6D2", sw=5),
               ellipse(100, 40, 30, 8, WHITE, stroke=None, extra='opacity="0.7"'))


def beam():
    return svg(160, 300, poly([(70, 0), (90, 0), (150, 300), (10, 300)], YELLOW, stroke=None, extra='opacity="0.55"'))


def smoke():
    return svg(200, 200, *cloud(100, 110, 170, 120, "#D8D2E0", sw=4))


def umbrella_open():
    return svg(420, 420, path("M210 150 L210 410", stroke=INK, sw=14), path("M210 150 L210 410", stroke=WHITE, sw=6),
               path("M10 160 Q210 -40 410 160 Z", CORAL, sw=7),
               *[path(f"M210 20 L{x} 160", stroke=INK, sw=5) for x in (90, 160, 260, 330)],
               path("M210 20 Q160 60 130 160 L210 160 Z", YELLOW, stroke=None), path("M210 20 Q260 60 290 160 L210 160 Z", YELLOW, stroke=None),
               path("M10 160 Q210 -40 410 160 Z", "none", sw=7))


def tub():
    """The bucket of ice cream, heaped with three flavours."""
    return svg(240, 240, path("M30 90 L60 230 L180 230 L210 90 Z", CORAL, sw=6), rect(20, 80, 200, 24, CORAL, rx=8, sw=5),
               *[circle(x, 70, 44, c, sw=5) for x, c in zip((70, 120, 170), CREAMS)], circle(120, 30, 14, "#E23A2E", sw=4),
               path("M60 150 L180 150", stroke=YELLOW, sw=12))


def sneeze():
    return svg(340, 220, *cloud(170, 120, 300, 180, "#EEF1F6", sw=4), *[path(f"M{x} 110 L{x + 50} 110", stroke=GREY, sw=6) for x in (40, 120, 200)])


def zzz():
    return svg(160, 140, *[path(f"M{x} {y} L{x + w} {y} L{x} {y + w} L{x + w} {y + w}", stroke=NAVY, sw=7) for x, y, w in ((20, 100, 28), (60, 56, 36), (110, 10, 40))])


# --- the items -------------------------------------------------------------------------------------

def pump(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 40 * s, cy + 70 * s, 80 * s, 20 * s, NAVY, rx=6 * s, sw=5), rect(cx - 18 * s, cy - 40 * s, 36 * s, 116 * s, CORAL, rx=8 * s, sw=5),
            rect(cx - 4 * s, cy - 90 * s, 8 * s, 54 * s, GREY, sw=4), rect(cx - 50 * s, cy - 100 * s, 100 * s, 18 * s, INK, rx=8 * s, stroke=None),
            path(f"M{f(cx + 18 * s)} {f(cy + 50 * s)} Q{f(cx + 80 * s)} {f(cy + 60 * s)} {f(cx + 76 * s)} {f(cy)}", stroke=INK, sw=8 * s),
            highlight(cx - 12 * s, cy - 30 * s, 8 * s, 50 * s, 0.6)]


def donut(cx, cy, s):
    rnd = random.Random(173)
    return [circle(cx, cy, 80 * s, "#D9A05B", sw=6), circle(cx, cy, 66 * s, PINK, stroke=None), circle(cx, cy, 26 * s, CREAM, sw=6),
            *[rect(cx + rnd.uniform(-56, 46) * s, cy + rnd.uniform(-56, 46) * s, 14 * s, 5 * s, rnd.choice([YELLOW, TEAL, WHITE]), rx=2, stroke=None)
              for _ in range(14)]]


def snail(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 90 * s)} {f(cy + 60 * s)} Q{f(cx - 100 * s)} {f(cy + 10 * s)} {f(cx - 70 * s)} {f(cy)} L{f(cx + 90 * s)} {f(cy + 50 * s)} "
                 f"Q{f(cx + 90 * s)} {f(cy + 70 * s)} {f(cx + 60 * s)} {f(cy + 70 * s)} Z", "#C9E08A", sw=5),
            circle(cx + 10 * s, cy, 60 * s, ORANGE, sw=6),
            path(f"M{f(cx + 10 * s)} {f(cy)} m-30 0 a30 30 0 1 1 30 30 a18 18 0 1 1 -18 -18", stroke=INK, sw=5),
            path(f"M{f(cx - 80 * s)} {f(cy + 4 * s)} L{f(cx - 96 * s)} {f(cy - 40 * s)} M{f(cx - 66 * s)} {f(cy)} L{f(cx - 70 * s)} {f(cy - 44 * s)}", stroke=INK, sw=4),
            circle(cx - 96 * s, cy - 44 * s, 6 * s, INK, stroke=None), circle(cx - 70 * s, cy - 48 * s, 6 * s, INK, stroke=None)]


def umbrella_item(cx, cy, s):
    return [path(f"M{cx:.0f} {cy - 40 * s:.0f} L{cx:.0f} {cy + 90 * s:.0f}", stroke=INK, sw=10 * s),
            path(f"M{cx - 96 * s:.0f} {cy:.0f} Q{cx:.0f} {cy - 110 * s:.0f} {cx + 96 * s:.0f} {cy:.0f} Z", CORAL, sw=6),
            path(f"M{cx:.0f} {cy - 70 * s:.0f} Q{cx - 30 * s:.0f} {cy - 40 * s:.0f} {cx - 40 * s:.0f} {cy:.0f} L{cx + 40 * s:.0f} {cy:.0f} Q{cx + 30 * s:.0f} {cy - 40 * s:.0f} {cx:.0f} {cy - 70 * s:.0f} Z", YELLOW, sw=4)]


def fan(cx, cy, s):
    return [rect(cx - 10 * s, cy + 20 * s, 20 * s, 70 * s, GREY, sw=5), rect(cx - 50 * s, cy + 84 * s, 100 * s, 18 * s, PURPLE, rx=6 * s, sw=5),
            circle(cx, cy - 20 * s, 74 * s, "#F2ECFF", sw=6),
            *[ellipse(cx + 32 * s * c, cy - 20 * s + 32 * s * n, 26 * s, 14 * s, PURPLE, sw=4) for c, n in ((1, 0), (-1, 0), (0, 1), (0, -1))],
            circle(cx, cy - 20 * s, 12 * s, INK, stroke=None)]


def magnifier(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx + 30 * s)} {f(cy + 30 * s)} L{f(cx + 90 * s)} {f(cy + 90 * s)}", stroke=INK, sw=26 * s),
            path(f"M{f(cx + 30 * s)} {f(cy + 30 * s)} L{f(cx + 90 * s)} {f(cy + 90 * s)}", stroke=BROWN, sw=14 * s),
            circle(cx - 10 * s, cy - 10 * s, 64 * s, "#CFEFFC", sw=10 * s), highlight(cx - 46 * s, cy - 40 * s, 30 * s, 12 * s, 0.9)]


def bucket(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 70 * s)} {f(cy - 40 * s)} L{f(cx - 50 * s)} {f(cy + 80 * s)} L{f(cx + 50 * s)} {f(cy + 80 * s)} L{f(cx + 70 * s)} {f(cy - 40 * s)} Z", CORAL, sw=6),
            *[circle(cx + dx * s, cy - 50 * s, 30 * s, c, sw=5) for dx, c in zip((-36, 0, 36), CREAMS)],
            rect(cx - 76 * s, cy - 44 * s, 152 * s, 20 * s, CORAL, rx=8 * s, sw=5), path(f"M{f(cx - 56 * s)} {f(cy + 20 * s)} L{f(cx + 56 * s)} {f(cy + 20 * s)}", stroke=YELLOW, sw=10 * s)]


def spoon(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx + 60 * s)} {f(cy + 70 * s)} L{f(cx - 10 * s)} {f(cy - 10 * s)}", stroke=INK, sw=18 * s),
            path(f"M{f(cx + 60 * s)} {f(cy + 70 * s)} L{f(cx - 10 * s)} {f(cy - 10 * s)}", stroke=GREY, sw=9 * s),
            ellipse(cx - 36 * s, cy - 40 * s, 36 * s, 48 * s, GREY, sw=6, extra=f'transform="rotate(-40 {f(cx - 36 * s)} {f(cy - 40 * s)})"'),
            circle(cx - 40 * s, cy - 50 * s, 16 * s, CREAMS[1], sw=4)]


def teacup(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [ellipse(cx, cy + 60 * s, 90 * s, 18 * s, WHITE, sw=5),
            path(f"M{f(cx + 54 * s)} {f(cy - 20 * s)} Q{f(cx + 100 * s)} {f(cy - 20 * s)} {f(cx + 90 * s)} {f(cy + 10 * s)} Q{f(cx + 80 * s)} {f(cy + 34 * s)} {f(cx + 46 * s)} {f(cy + 30 * s)}", stroke=INK, sw=12 * s),
            path(f"M{f(cx - 64 * s)} {f(cy - 30 * s)} L{f(cx + 64 * s)} {f(cy - 30 * s)} Q{f(cx + 60 * s)} {f(cy + 56 * s)} {f(cx)} {f(cy + 56 * s)} Q{f(cx - 60 * s)} {f(cy + 56 * s)} {f(cx - 64 * s)} {f(cy - 30 * s)} Z",
                 WHITE, sw=6),
            flower(cx, cy + 14 * s, 10 * s, PINK), ellipse(cx, cy - 30 * s, 64 * s, 10 * s, DARK_BROWN, sw=4)]


def draw():
    save(D + "Zoo.svg", zoo_background())
    save(D + "HotSun.svg", hot_sun())
    save(D + "Cart.svg", cart_body())
    save(D + "Cones.svg", cones())
    save(D + "ConesMelting.svg", cones(melting=True))
    save(D + "Wheel.svg", wheel())
    save(D + "WheelFlat.svg", wheel(flat=True))
    save(D + "Elephant.svg", elephant())
    save(D + "CreamSplat.svg", splat(CREAMS[1]))
    save(D + "Puddle.svg", puddle())
    save(D + "Beam.svg", beam())
    save(D + "Smoke.svg", smoke())
    save(D + "UmbrellaOpen.svg", umbrella_open())
    save(D + "Tub.svg", tub())
    save(D + "Sneeze.svg", sneeze())
    save(D + "Zzz.svg", zzz())
    save(D + "Cone.svg", svg(80, 120, poly([(14, 46), (66, 46), (40, 116)], CONE, sw=5), circle(40, 34, 28, CREAMS[1], sw=5)))
    save_item(D, "Pump", *pump(100, 110, 0.95))
    save_item(D, "Donut", *donut(110, 110, 1.0))
    save_item(D, "Snail", *snail(120, 110, 0.95))
    save_item(D, "Umbrella", *umbrella_item(110, 110, 1.0), prop=False)
    save_item(D, "Fan", *fan(110, 100, 0.95))
    save_item(D, "Magnifier", *magnifier(100, 100, 0.95))
    save_item(D, "Bucket", *bucket(110, 124, 1.0), prop=False)
    save_item(D, "Spoon", *spoon(110, 110, 1.0))
    save_item(D, "Teacup", *teacup(104, 110, 0.95))
