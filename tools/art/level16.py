"""Level 16: the farm, a crow that snatches Nuna's straw hat, and the lamb it was leading them to."""

import random

from common import *

D = "Sprites/Level16/"
SKY_TOP, SKY_LOW = "#86CFF0", "#EAF7FC"
FIELD, FIELD_DARK = "#9CCB62", "#7FB24A"
BARN, BARN_DARK = "#C9503F", "#A63E30"
STRAW, STRAW_DARK = "#F3CF6A", "#D9AE44"
MUD, MUD_DARK = "#8A5A3A", "#6E452B"
EARTH, EARTH_DARK = "#B98A5E", "#93683F"
CROW, CROW_DARK = "#4A4658", "#34313F"
WOOL = "#FAF7F0"

# The backdrop reaches 1.6 units below the usual view, for a view aimed 0.8 units low.
VIEW_HEIGHT = 2440


def farm_background():
    rnd = random.Random(161)
    defs = vgradient("sky16", [(0, SKY_TOP), (1, SKY_LOW)], 0, 1100)
    parts = [rect(0, 0, 1080, 1200, "url(#sky16)", stroke=None),
             path("M-10 1040 Q200 930 460 1010 Q720 920 1090 1000 L1090 1200 L-10 1200 Z", PALE_LEAF, sw=5)]
    # The red barn on the left, its white cross doors, a hay loft window.
    parts += [rect(30, 780, 380, 400, BARN, sw=7), poly([(10, 800), (220, 640), (430, 800)], BARN_DARK, sw=7),
              rect(140, 960, 160, 220, CREAM, sw=6), path("M140 960 L300 1180 M300 960 L140 1180", stroke=BARN, sw=12),
              rect(180, 820, 80, 70, STRAW, sw=5), path("M180 870 Q220 850 260 870", stroke=STRAW_DARK, sw=5)]
    # Far fields in stripes and a windmill, a wooden fence along the lawn.
    for i, y in enumerate((1060, 1100, 1140)):
        parts.append(path(f"M430 {y} Q760 {y - 30} 1090 {y}", stroke=FIELD_DARK if i % 2 else STRAW, sw=14))
    parts += [poly([(860, 1030), (880, 860), (900, 1030)], CREAM, sw=5)]
    for a in (20, 110, 200, 290):
        parts.append(group(f"rotate({a} 880 860)", rect(872, 760, 16, 100, WHITE, rx=4, sw=4)))
    parts.append(circle(880, 860, 14, CORAL, sw=4))
    parts += [rect(-10, 1180, 1100, 1400, FIELD, stroke=None), path("M-10 1180 L1090 1180", stroke=INK, sw=6)]
    for x in range(440, 1090, 120):
        parts.append(rect(x, 1090, 22, 110, BROWN, rx=4, sw=5))
    parts += [rect(430, 1110, 660, 18, BROWN, sw=5), rect(430, 1150, 660, 18, BROWN, sw=5)]
    for _ in range(40):
        parts.append(tuft(rnd.uniform(0, 1080), rnd.uniform(1520, 2260), rnd.uniform(10, 18), FIELD_DARK))
    for x, y in ((160, 1700), (820, 1900), (480, 2120)):
        parts.append(flower(x, y, 12, rnd.choice([WHITE, YELLOW, PINK])))
    return backdrop(1080, VIEW_HEIGHT, *parts, defs=defs)


def clouds_tile():
    parts = []
    for cx, cy, w in ((180, 160, 230), (640, 240, 250), (950, 120, 180)):
        parts += cloud(cx, cy, w, w * 0.4, WHITE, sw=3)
    return svg(1080, 340, *parts)


def straw_hat_drawing(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [ellipse(cx, cy + 20 * s, 100 * s, 26 * s, STRAW, sw=6),
            path(f"M{f(cx - 56 * s)} {f(cy + 20 * s)} Q{f(cx - 56 * s)} {f(cy - 50 * s)} {f(cx)} {f(cy - 52 * s)} Q{f(cx + 56 * s)} {f(cy - 50 * s)} {f(cx + 56 * s)} {f(cy + 20 * s)} Z", STRAW, sw=6),
            path(f"M{f(cx - 56 * s)} {f(cy + 4 * s)} Q{f(cx)} {f(cy - 8 * s)} {f(cx + 56 * s)} {f(cy + 4 * s)}", stroke=CORAL, sw=12 * s),
            flower(cx + 36 * s, cy - 2 * s, 9 * s, PINK),
            *[path(f"M{f(cx + dx * s)} {f(cy - 40 * s)} L{f(cx + dx * 1.2 * s)} {f(cy - 14 * s)}", stroke=STRAW_DARK, sw=4) for dx in (-30, 0, 24)]]


def straw_hat():
    return svg(220, 140, *straw_hat_drawing(110, 76, 1.0))


def crow(flying=False):
    """The crow, side on, beak to the left; wings up when `flying`."""
    body = [ellipse(130, 120, 70, 46, CROW, sw=6), poly([(190, 110), (250, 90), (244, 140), (196, 136)], CROW_DARK, sw=5),
            circle(70, 86, 40, CROW, sw=6), poly([(36, 80), (0, 96), (36, 104)], ORANGE, sw=5),
            circle(60, 78, 11, WHITE, sw=3), circle(57, 78, 5, INK, stroke=None)]
    if flying:
        wings = [path("M110 110 Q120 10 200 20 Q170 70 160 110 Z", CROW_DARK, sw=5)]
        legs = [path("M120 162 L110 190 M140 162 L136 190", stroke=ORANGE, sw=6)]
    else:
        wings = [path("M100 110 Q150 90 200 124 Q150 150 110 140 Z", CROW_DARK, sw=5)]
        legs = [path("M116 162 L110 200 M100 200 L122 200 M140 162 L142 200 M132 200 L154 200", stroke=ORANGE, sw=6)]
    return svg(260, 210, *legs, *body, *wings)


def puddle():
    """The wide mud puddle across the lawn, drawn flat in front of the feet."""
    rnd = random.Random(162)
    return svg(560, 160, path("M20 90 Q60 20 200 30 Q330 6 460 34 Q560 60 540 110 Q500 150 330 140 Q180 156 70 140 Q0 126 20 90 Z", MUD, sw=6),
               *[ellipse(rnd.uniform(80, 480), rnd.uniform(60, 120), rnd.uniform(20, 40), 8, MUD_DARK, stroke=None) for _ in range(6)],
               *[circle(x, y, 10, MUD_DARK, sw=3) for x, y in ((150, 70), (360, 100), (440, 60))])


def mud_splat():
    rnd = random.Random(163)
    return svg(300, 300, *[circle(150 + rnd.uniform(-110, 110), 150 + rnd.uniform(-110, 110), rnd.uniform(14, 30), MUD, sw=4) for _ in range(16)])


def scarecrow():
    return svg(340, 460, rect(160, 120, 20, 340, BROWN, sw=5), rect(30, 190, 280, 20, BROWN, sw=5),
               path("M110 180 L230 180 L250 320 L90 320 Z", "#7FA8D9", sw=6), rect(150, 200, 40, 40, CORAL, rx=4, sw=4),
               *[path(f"M{x} 200 L{x - 20} 230", stroke=STRAW_DARK, sw=8) for x in (40, 60)],
               *[path(f"M{x} 200 L{x + 20} 230", stroke=STRAW_DARK, sw=8) for x in (280, 300)],
               circle(170, 110, 56, "#F1D9A8", sw=6), circle(150, 100, 7, INK, stroke=None), circle(190, 100, 7, INK, stroke=None),
               path("M146 130 Q170 144 194 130", stroke=INK, sw=5),
               path("M100 66 L240 66 L210 40 L130 40 Z", DARK_BROWN, sw=5), rect(80, 60, 180, 16, DARK_BROWN, rx=6, sw=5))


def hay_swirl():
    rnd = random.Random(164)
    return svg(320, 320, *[path(f"M{rnd.uniform(20, 300):.0f} {rnd.uniform(20, 300):.0f} l{rnd.uniform(-40, 40):.0f} {rnd.uniform(-20, 20):.0f}",
                                stroke=STRAW_DARK, sw=7) for _ in range(40)],
               path("M60 160 Q160 40 260 160 Q160 280 60 160", stroke=STRAW, sw=10, extra='opacity="0.7"'))


def hay_hair():
    return svg(200, 110, path("M10 100 Q20 20 100 16 Q180 20 190 100 Z", STRAW, sw=5),
               *[path(f"M{x} {20 + abs(x - 100) * 0.3:.0f} L{x + 12} {-4 + abs(x - 100) * 0.3:.0f}", stroke=STRAW_DARK, sw=6) for x in (30, 60, 90, 120, 150)])


def cow():
    return svg(360, 280, *[rect(x, 180, 30, 90, WHITE, rx=8, sw=5) for x in (90, 130, 230, 270)],
               ellipse(190, 150, 130, 76, WHITE, sw=6), ellipse(170, 120, 40, 28, INK, stroke=None), ellipse(250, 170, 30, 20, INK, stroke=None),
               ellipse(70, 110, 56, 50, WHITE, sw=6), ellipse(54, 140, 40, 24, PINK, sw=5), circle(42, 140, 5, INK, stroke=None), circle(64, 140, 5, INK, stroke=None),
               circle(60, 96, 7, INK, stroke=None), path("M40 64 Q30 40 44 36 M100 64 Q110 40 96 36", stroke=GREY, sw=10),
               path("M36 154 Q20 180 34 196 Q46 180 44 160 Z", "#F07F9A", sw=4))


def seeds_scatter():
    rnd = random.Random(165)
    return svg(260, 80, *[ellipse(rnd.uniform(20, 240), rnd.uniform(20, 60), 8, 5, STRAW_DARK, sw=2) for _ in range(18)])


def ditch():
    """A steep-sided ditch cut into the lawn, in front of the characters' feet."""
    return svg(560, 300, path("M0 40 L560 40 L560 300 L0 300 Z", FIELD, stroke=None),
               path("M40 40 L90 250 Q280 290 470 250 L520 40 Z", EARTH_DARK, sw=6), path("M90 250 Q280 290 470 250 L460 210 Q280 240 100 210 Z", EARTH, sw=5),
               path("M0 40 L560 40", stroke=INK, sw=6),
               *[path(f"M{x} 60 L{x + 10} 200", stroke=EARTH, sw=4) for x in (70, 110, 460, 490)])


def lamb():
    return svg(220, 200, *[rect(x, 130, 18, 60, INK, rx=6, stroke=None) for x in (60, 90, 130, 160)],
               *[circle(110 + dx, 100 + dy, 34, WOOL, sw=5) for dx, dy in ((-40, 0), (0, -14), (40, 0), (-20, 24), (24, 24))],
               ellipse(110, 104, 60, 40, WOOL, stroke=None),
               ellipse(50, 76, 34, 30, INK, sw=3), circle(40, 70, 6, WHITE, stroke=None), circle(58, 70, 6, WHITE, stroke=None),
               ellipse(24, 62, 18, 8, INK, stroke=None), ellipse(76, 62, 18, 8, INK, stroke=None))


def zzz():
    return svg(160, 140, *[path(f"M{x} {y} L{x + w} {y} L{x} {y + w} L{x + w} {y + w}", stroke=NAVY, sw=7) for x, y, w in ((20, 100, 28), (60, 56, 36), (110, 10, 40))])


def bleat():
    return svg(160, 100, *[path(f"M{20 + i * 40} 80 Q{40 + i * 40} 50 {20 + i * 40} 20", stroke=INK, sw=6) for i in range(3)])


# --- the items -------------------------------------------------------------------------------------

def boots(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    one = lambda x: [path(f"M{f(x - 30 * s)} {f(cy - 80 * s)} L{f(x + 20 * s)} {f(cy - 80 * s)} L{f(x + 20 * s)} {f(cy + 30 * s)} Q{f(x + 70 * s)} {f(cy + 36 * s)} "
                          f"{f(x + 70 * s)} {f(cy + 70 * s)} L{f(x - 30 * s)} {f(cy + 70 * s)} Z", YELLOW, sw=6),
                     rect(x - 36 * s, cy - 90 * s, 62 * s, 20 * s, "#E0A21E", rx=6 * s, sw=5),
                     rect(x - 34 * s, cy + 60 * s, 108 * s, 16 * s, INK, rx=5 * s, stroke=None), highlight(x - 20 * s, cy - 60 * s, 10 * s, 60 * s, 0.6)]
    return one(cx - 40 * s) + one(cx + 30 * s)


def sponge(cx, cy, s):
    rnd = random.Random(166)
    return [rect(cx - 80 * s, cy - 50 * s, 160 * s, 100 * s, "#FFE066", rx=14 * s, sw=6), rect(cx - 80 * s, cy + 20 * s, 160 * s, 30 * s, GREEN, rx=8 * s, sw=5),
            *[circle(cx + rnd.uniform(-64, 64) * s, cy + rnd.uniform(-36, 8) * s, rnd.uniform(5, 10) * s, "#E8C24A", stroke=None) for _ in range(9)]]


def pig(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [*[rect(cx + dx * s, cy + 30 * s, 20 * s, 40 * s, PINK, rx=6 * s, sw=4) for dx in (-60, -30, 20, 44)],
            ellipse(cx, cy + 10 * s, 80 * s, 50 * s, PINK, sw=6),
            path(f"M{f(cx + 78 * s)} {f(cy)} q20 -10 14 -26 q-10 -10 -4 8", stroke=INK, sw=4),
            circle(cx - 70 * s, cy - 10 * s, 40 * s, PINK, sw=6), ellipse(cx - 96 * s, cy - 4 * s, 18 * s, 14 * s, "#F08A9A", sw=4),
            circle(cx - 100 * s, cy - 4 * s, 3 * s, INK, stroke=None), circle(cx - 92 * s, cy - 4 * s, 3 * s, INK, stroke=None),
            circle(cx - 76 * s, cy - 24 * s, 5 * s, INK, stroke=None), poly([(cx - 60 * s, cy - 44 * s), (cx - 44 * s, cy - 70 * s), (cx - 36 * s, cy - 40 * s)], PINK, sw=4)]


def seeds(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 60 * s)} {f(cy - 50 * s)} Q{f(cx - 80 * s)} {f(cy + 80 * s)} {f(cx)} {f(cy + 84 * s)} Q{f(cx + 80 * s)} {f(cy + 80 * s)} {f(cx + 60 * s)} {f(cy - 50 * s)} Z",
                 "#D9B98A", sw=6),
            path(f"M{f(cx - 64 * s)} {f(cy - 50 * s)} Q{f(cx)} {f(cy - 80 * s)} {f(cx + 64 * s)} {f(cy - 50 * s)}", stroke=INK, sw=5),
            *[ellipse(cx + dx * s, cy + dy * s, 9 * s, 6 * s, STRAW_DARK, sw=2) for dx, dy in ((-30, -62), (0, -70), (26, -60), (-10, -56), (16, -76))],
            poly([(cx - 20 * s, cy + 10 * s), (cx, cy - 20 * s), (cx + 20 * s, cy + 10 * s), (cx, cy + 40 * s)], STRAW, sw=4)]


def fan(cx, cy, s):
    return [rect(cx - 10 * s, cy + 20 * s, 20 * s, 70 * s, GREY, sw=5), rect(cx - 50 * s, cy + 84 * s, 100 * s, 18 * s, NAVY, rx=6 * s, sw=5),
            circle(cx, cy - 20 * s, 74 * s, "#E6F2FA", sw=6),
            *[ellipse(cx + 32 * s * c, cy - 20 * s + 32 * s * n, 26 * s, 14 * s, TEAL, sw=4) for c, n in ((1, 0), (-1, 0), (0, 1), (0, -1))],
            circle(cx, cy - 20 * s, 12 * s, NAVY, stroke=None),
            *[path(f"M{cx + dx * s:.0f} {cy - 20 * s - 74 * s:.0f} L{cx + dx * s:.0f} {cy - 20 * s + 74 * s:.0f}", stroke=GREY, sw=2) for dx in (-40, 0, 40)]]


def cowbell(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 20 * s)} {f(cy - 70 * s)} Q{f(cx)} {f(cy - 110 * s)} {f(cx + 20 * s)} {f(cy - 70 * s)}", stroke=CORAL, sw=12 * s),
            path(f"M{f(cx - 40 * s)} {f(cy - 70 * s)} L{f(cx + 40 * s)} {f(cy - 70 * s)} L{f(cx + 64 * s)} {f(cy + 60 * s)} L{f(cx - 64 * s)} {f(cy + 60 * s)} Z", GOLDISH, sw=6),
            circle(cx, cy + 70 * s, 16 * s, GREY, sw=4), highlight(cx - 30 * s, cy - 50 * s, 12 * s, 80 * s, 0.6)]


GOLDISH = "#E8B63C"


def plank(cx, cy, s):
    return [group(f"rotate(-30 {cx} {cy})", rect(cx - 100 * s, cy - 18 * s, 200 * s, 36 * s, BROWN, rx=6 * s, sw=6),
                  path(f"M{cx - 80 * s:.0f} {cy - 4 * s:.0f} L{cx + 20 * s:.0f} {cy - 4 * s:.0f} M{cx + 40 * s:.0f} {cy + 6 * s:.0f} L{cx + 86 * s:.0f} {cy + 6 * s:.0f}", stroke=DARK_BROWN, sw=4),
                  circle(cx - 84 * s, cy, 4 * s, INK, stroke=None), circle(cx + 84 * s, cy, 4 * s, INK, stroke=None))]


def pillow(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 90 * s)} {f(cy - 50 * s)} Q{f(cx)} {f(cy - 70 * s)} {f(cx + 90 * s)} {f(cy - 50 * s)} Q{f(cx + 110 * s)} {f(cy)} {f(cx + 90 * s)} {f(cy + 50 * s)} "
                 f"Q{f(cx)} {f(cy + 70 * s)} {f(cx - 90 * s)} {f(cy + 50 * s)} Q{f(cx - 110 * s)} {f(cy)} {f(cx - 90 * s)} {f(cy - 50 * s)} Z", LAVENDER, sw=6),
            path(f"M{f(cx - 60 * s)} {f(cy - 20 * s)} Q{f(cx)} {f(cy - 30 * s)} {f(cx + 60 * s)} {f(cy - 20 * s)}", stroke=WHITE, sw=8 * s, extra='opacity="0.6"')]


def cabbage(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [circle(cx, cy, 76 * s, "#8FCB6A", sw=6), path(f"M{f(cx - 60 * s)} {f(cy - 20 * s)} Q{f(cx)} {f(cy - 90 * s)} {f(cx + 60 * s)} {f(cy - 20 * s)}", stroke=GREEN, sw=7),
            path(f"M{f(cx - 50 * s)} {f(cy + 30 * s)} Q{f(cx)} {f(cy - 40 * s)} {f(cx + 50 * s)} {f(cy + 30 * s)}", stroke=GREEN, sw=7),
            path(f"M{f(cx)} {f(cy - 76 * s)} L{f(cx)} {f(cy + 76 * s)}", stroke=PALE_LEAF, sw=6)]


def draw():
    save(D + "Farm.svg", farm_background())
    save(D + "Clouds.svg", clouds_tile())
    save(D + "StrawHat.svg", straw_hat())
    save(D + "Crow.svg", crow())
    save(D + "CrowFlying.svg", crow(flying=True))
    save(D + "Puddle.svg", puddle())
    save(D + "MudSplat.svg", mud_splat())
    save(D + "Scarecrow.svg", scarecrow())
    save(D + "HaySwirl.svg", hay_swirl())
    save(D + "HayHair.svg", hay_hair())
    save(D + "Cow.svg", cow())
    save(D + "SeedsScatter.svg", seeds_scatter())
    save(D + "Ditch.svg", ditch())
    save(D + "Lamb.svg", lamb())
    save(D + "Bleat.svg", bleat())
    save(D + "Zzz.svg", zzz())
    save_item(D, "Boots", *boots(110, 110, 0.95))
    save_item(D, "Sponge", *sponge(110, 110, 1.0))
    save_item(D, "Pig", *pig(120, 110, 0.95))
    save_item(D, "Seeds", *seeds(110, 110, 1.0))
    save_item(D, "Fan", *fan(110, 100, 0.95))
    save_item(D, "Cowbell", *cowbell(110, 110, 1.0))
    save_item(D, "Plank", *plank(110, 110, 1.0))
    save_item(D, "Pillow", *pillow(110, 110, 0.95))
    save_item(D, "Cabbage", *cabbage(110, 110, 1.0))
