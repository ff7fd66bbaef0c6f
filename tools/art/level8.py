"""Level 8: the desert: a postcard from an oasis, the heat, a camel, a mirage and a sandstorm."""

import random

from common import *

SKY_TOP, SKY_LOW = "#8FD0EE", "#FCE6B0"
DUNE, DUNE_DARK, DUNE_LIGHT = "#F2C16E", "#D99E4E", "#F8D898"
CACTUS = "#5DAE62"
MELON_RED = "#F0616B"


def desert_background():
    rnd = random.Random(81)
    defs = vgradient("sky", [(0, SKY_TOP), (1, SKY_LOW)], 0, 1300)
    parts = [rect(0, 0, 1080, 1460, "url(#sky)", stroke=None),
             path("M-10 1180 Q180 1060 400 1150 Q620 1020 820 1120 Q960 1070 1090 1100 L1090 1330 L-10 1330 Z", DUNE_LIGHT, sw=6),
             path("M-10 1300 Q300 1190 600 1280 Q850 1230 1090 1290 L1090 1450 L-10 1450 Z", DUNE, sw=6)]
    # A far pyramid and two cacti on the dunes.
    parts += [poly([(700, 1150), (800, 1040), (900, 1150)], DUNE_DARK, sw=5), path("M800 1040 L830 1150", stroke=INK, sw=4)]
    for x, y, s in ((150, 1300, 1.0), (960, 1290, 0.8)):
        parts.append(cactus(x, y, s))
    # The sand the hero walks on, its edge at y 1440: world y -3.
    parts.append(rect(-10, 1440, 1100, 900, DUNE, stroke=None))
    parts.append(path("M-10 1440 Q270 1420 540 1440 Q810 1460 1090 1440", stroke=INK, sw=7))
    for i in range(7):
        y = 1560 + i * 100
        parts.append(path(f"M{rnd.uniform(-40, 200):.0f} {y} Q{rnd.uniform(300, 500):.0f} {y - 30} {rnd.uniform(700, 1100):.0f} {y + 10}",
                          stroke=DUNE_DARK, sw=6, extra='opacity="0.45"'))
    for i in range(40):
        parts.append(ellipse(rnd.uniform(20, 1060), rnd.uniform(1480, 2260), rnd.uniform(6, 14), rnd.uniform(4, 7), DUNE_DARK,
                             stroke=None, extra='opacity="0.6"'))
    for x, y in ((120, 1900), (920, 2050)):
        parts.append(cactus(x, y, 1.3))
    return backdrop(1080, 2280, *parts, defs=defs)


def cactus(x, y, s):
    arm = lambda dx, h: path(f"M{x + dx * 26 * s:.0f} {y - 110 * s:.0f} L{x + dx * 60 * s:.0f} {y - 110 * s:.0f} "
                             f"Q{x + dx * 70 * s:.0f} {y - 110 * s:.0f} {x + dx * 70 * s:.0f} {y - (110 + h) * s:.0f}",
                             stroke=INK, sw=28 * s)
    arm_fill = lambda dx, h: path(f"M{x + dx * 26 * s:.0f} {y - 110 * s:.0f} L{x + dx * 60 * s:.0f} {y - 110 * s:.0f} "
                                  f"Q{x + dx * 70 * s:.0f} {y - 110 * s:.0f} {x + dx * 70 * s:.0f} {y - (110 + h) * s:.0f}",
                                  stroke=CACTUS, sw=16 * s)
    return "\n".join([arm(-1, 50), arm(1, 70), arm_fill(-1, 50), arm_fill(1, 70),
                      rect(x - 24 * s, y - 190 * s, 48 * s, 190 * s, CACTUS, rx=24 * s, sw=5),
                      path(f"M{x:.0f} {y - 170 * s:.0f} L{x:.0f} {y - 20 * s:.0f}", stroke="#4A9150", sw=4)])


def wisps_tile():
    rnd = random.Random(82)
    parts = []
    for i in range(4):
        x, y, w = 60 + i * 260 + rnd.uniform(-30, 30), rnd.uniform(60, 300), rnd.uniform(160, 240)
        parts.append(rect(x, y, w, 34, WHITE, rx=17, sw=3, extra='opacity="0.9"'))
        parts.append(rect(x + w * 0.3, y - 24, w * 0.5, 30, WHITE, rx=15, sw=3, extra='opacity="0.9"'))
    return svg(1080, 380, *parts)


def desert_sun():
    rays = [path(f"M{160 + 96 * math.cos(a):.1f} {160 + 96 * math.sin(a):.1f} L{160 + 150 * math.cos(a):.1f} {160 + 150 * math.sin(a):.1f}",
                 stroke=ORANGE, sw=18) for a in (i * math.pi / 8 for i in range(16))]
    return svg(320, 320, circle(160, 160, 150, YELLOW, stroke=None, extra='opacity="0.25"'), *rays,
               circle(160, 160, 84, YELLOW, sw=7),
               path("M128 150 Q136 140 144 150 M176 150 Q184 140 192 150", stroke=INK, sw=6),
               path("M136 178 Q160 198 184 178", stroke=INK, sw=6),
               ellipse(120, 176, 10, 6, CORAL, stroke=None, extra='opacity="0.7"'), ellipse(200, 176, 10, 6, CORAL, stroke=None, extra='opacity="0.7"'))


def postcard(cx, cy, s):
    """A postcard of the oasis: palms over blue water, a stamp in the corner."""
    return [rect(cx - 90 * s, cy - 64 * s, 180 * s, 128 * s, CREAM, rx=6 * s, sw=5),
            rect(cx - 80 * s, cy - 54 * s, 110 * s, 108 * s, "#BDE7F5", stroke=None),
            ellipse(cx - 25 * s, cy + 36 * s, 48 * s, 12 * s, WATER, stroke=None),
            path(f"M{cx - 40 * s:.0f} {cy + 34 * s:.0f} Q{cx - 36 * s:.0f} {cy:.0f} {cx - 26 * s:.0f} {cy - 24 * s:.0f}", stroke=BROWN, sw=6 * s),
            *[path(f"M{cx - 26 * s:.0f} {cy - 24 * s:.0f} Q{cx + (dx - 26) * s:.0f} {cy - 40 * s:.0f} {cx + (2 * dx - 26) * s:.0f} {cy - 14 * s:.0f}", stroke=GREEN, sw=7 * s)
              for dx in (-22, 22)],
            rect(cx + 44 * s, cy - 50 * s, 34 * s, 40 * s, CORAL, sw=3),
            path(f"M{cx + 40 * s:.0f} {cy + 10 * s:.0f} L{cx + 80 * s:.0f} {cy + 10 * s:.0f} M{cx + 40 * s:.0f} {cy + 30 * s:.0f} L{cx + 80 * s:.0f} {cy + 30 * s:.0f}", stroke=GREY, sw=4)]


def scarf(cx, cy, s):
    """A thick striped woolly scarf, looped with its fringed ends hanging: for snow, not for the desert."""
    def tail(x, y, angle):
        stripes = [rect(x - 22 * s, y + dy * s, 44 * s, 12 * s, CREAM, stroke=None) for dy in (20, 50, 80)]
        fringe = [path(f"M{x + dx * s:.0f} {y + 110 * s:.0f} L{x + dx * s:.0f} {y + 128 * s:.0f}", stroke=INK, sw=6) for dx in (-14, 0, 14)]
        return group(f"rotate({angle} {x:.0f} {y:.0f})", rect(x - 22 * s, y, 44 * s, 110 * s, CORAL, sw=6), *stripes,
                     rect(x - 22 * s, y, 44 * s, 110 * s, "none", sw=6), *fringe)
    return [ellipse(cx, cy - 40 * s, 72 * s, 36 * s, "none", stroke=INK, sw=46 * s),
            ellipse(cx, cy - 40 * s, 72 * s, 36 * s, "none", stroke=CORAL, sw=34 * s),
            *[path(f"M{cx + dx * s:.0f} {cy - 90 * s:.0f} L{cx + dx * s:.0f} {cy - 60 * s:.0f}", stroke=CREAM, sw=9) for dx in (-36, 0, 36)],
            tail(cx - 20 * s, cy - 16 * s, 8), tail(cx + 26 * s, cy - 10 * s, -14)]


def melon(cx, cy, s):
    out = [path(f"M{cx - 90 * s:.0f} {cy:.0f} A{90 * s:.0f} {90 * s:.0f} 0 0 0 {cx + 90 * s:.0f} {cy:.0f} Z", GREEN, sw=5),
           path(f"M{cx - 74 * s:.0f} {cy:.0f} A{74 * s:.0f} {74 * s:.0f} 0 0 0 {cx + 74 * s:.0f} {cy:.0f} Z", MELON_RED, stroke=None)]
    out += [ellipse(cx + dx * s, cy + dy * s, 4 * s, 7 * s, INK, stroke=None) for dx, dy in ((-40, 20), (-10, 40), (25, 22), (48, 38), (0, 14))]
    out.append(path(f"M{cx - 90 * s:.0f} {cy:.0f} L{cx + 90 * s:.0f} {cy:.0f}", stroke=INK, sw=5))
    return out


def mug(cx, cy, s):
    return [path(f"M{cx + 50 * s:.0f} {cy - 30 * s:.0f} Q{cx + 90 * s:.0f} {cy - 30 * s:.0f} {cx + 90 * s:.0f} {cy + 5 * s:.0f} Q{cx + 90 * s:.0f} {cy + 40 * s:.0f} {cx + 50 * s:.0f} {cy + 40 * s:.0f}", stroke=INK, sw=14 * s),
            rect(cx - 56 * s, cy - 60 * s, 112 * s, 130 * s, TEAL, rx=16 * s, sw=5),
            ellipse(cx, cy - 56 * s, 50 * s, 10 * s, DARK_BROWN, sw=3),
            path(f"M{cx - 20 * s:.0f} {cy - 80 * s:.0f} Q{cx - 34 * s:.0f} {cy - 100 * s:.0f} {cx - 20 * s:.0f} {cy - 120 * s:.0f} "
                 f"M{cx + 16 * s:.0f} {cy - 80 * s:.0f} Q{cx + 2 * s:.0f} {cy - 100 * s:.0f} {cx + 16 * s:.0f} {cy - 120 * s:.0f}", stroke=GREY, sw=6),
            highlight(cx - 40 * s, cy - 40 * s, 14 * s, 50 * s)]


def rope(cx, cy, s):
    d = " ".join(f"{'M' if i == 0 else 'L'}{cx - 90 * s + i * 15 * s:.0f} {cy + 12 * math.sin(i * 1.2) * s:.0f}" for i in range(13))
    return [circle(cx - 40 * s, cy - 10 * s, 44 * s, "none", sw=16 * s), circle(cx - 40 * s, cy - 10 * s, 44 * s, "none", stroke=SAND, sw=8 * s),
            path(d, stroke=INK, sw=16 * s), path(d, stroke=SAND, sw=8 * s)]


def harmonica(cx, cy, s):
    return [rect(cx - 90 * s, cy - 30 * s, 180 * s, 60 * s, GREY, rx=10 * s, sw=5),
            rect(cx - 90 * s, cy - 4 * s, 180 * s, 8 * s, CORAL, stroke=None),
            *[rect(cx - 78 * s + i * 32 * s, cy - 18 * s, 18 * s, 12 * s, INK, rx=3 * s, stroke=None) for i in range(5)],
            highlight(cx - 80 * s, cy - 24 * s, 60 * s, 6 * s)]


def sandwich(cx, cy, s):
    return [path(f"M{cx - 90 * s:.0f} {cy + 30 * s:.0f} L{cx + 90 * s:.0f} {cy + 30 * s:.0f} L{cx:.0f} {cy - 60 * s:.0f} Z", SAND, sw=5),
            path(f"M{cx - 96 * s:.0f} {cy + 36 * s:.0f} Q{cx - 60 * s:.0f} {cy + 20 * s:.0f} {cx - 30 * s:.0f} {cy + 38 * s:.0f} Q{cx:.0f} {cy + 22 * s:.0f} {cx + 30 * s:.0f} {cy + 38 * s:.0f} Q{cx + 60 * s:.0f} {cy + 20 * s:.0f} {cx + 96 * s:.0f} {cy + 36 * s:.0f}", stroke=GREEN, sw=12 * s),
            rect(cx - 92 * s, cy + 40 * s, 184 * s, 22 * s, CORAL, rx=8 * s, sw=4),
            rect(cx - 96 * s, cy + 60 * s, 192 * s, 26 * s, SAND, rx=10 * s, sw=5)]


def swim_ring(cx, cy, s):
    return [ellipse(cx, cy, 92 * s, 62 * s, CORAL, sw=5), ellipse(cx, cy, 42 * s, 24 * s, "#F8D898", sw=5),
            *[path(f"M{cx + 92 * s * math.cos(a):.0f} {cy + 62 * s * math.sin(a):.0f} L{cx + 42 * s * math.cos(a):.0f} {cy + 24 * s * math.sin(a):.0f}", stroke=WHITE, sw=18 * s)
              for a in (0.5, 2.1, 3.7, 5.3)],
            path(f"M{cx - 60 * s:.0f} {cy - 40 * s:.0f} Q{cx - 20 * s:.0f} {cy - 60 * s:.0f} {cx + 20 * s:.0f} {cy - 58 * s:.0f}", stroke=WHITE, sw=8 * s, extra='opacity="0.7"')]


def binoculars(cx, cy, s):
    return [rect(cx - 24 * s, cy - 40 * s, 48 * s, 40 * s, NAVY, rx=8 * s, sw=5),
            *[item for dx in (-1, 1) for item in (rect(cx + dx * 50 * s - 34 * s, cy - 70 * s, 68 * s, 110 * s, NAVY, rx=24 * s, sw=5),
                                                   circle(cx + dx * 50 * s, cy + 48 * s, 36 * s, TEAL, sw=5),
                                                   path(f"M{cx + dx * 50 * s - 16 * s:.0f} {cy + 40 * s:.0f} Q{cx + dx * 50 * s - 6 * s:.0f} {cy + 26 * s:.0f} {cx + dx * 50 * s + 10 * s:.0f} {cy + 28 * s:.0f}", stroke=WHITE, sw=6 * s))]]


def camel(lying):
    hump = "M130 150 Q170 40 220 110 Q260 40 300 150 Z"
    if lying:
        return svg(440, 300,
                   ellipse(215, 205, 150, 70, "#D9A566", sw=7), path(hump, "#D9A566", sw=7),
                   path("M80 200 Q40 140 60 90", stroke=INK, sw=44), path("M80 200 Q40 140 60 90", stroke="#D9A566", sw=30),
                   ellipse(60, 80, 46, 30, "#D9A566", sw=6), ellipse(30, 88, 18, 14, "#C28F52", sw=4),
                   path("M52 66 Q60 60 68 66", stroke=INK, sw=5), path("M72 48 L80 30 L88 50", "#D9A566", sw=4),
                   *[rect(x, 250, 60, 22, "#C28F52", rx=10, sw=5) for x in (110, 290)],
                   path("M360 200 Q400 220 396 250", stroke=INK, sw=6))
    return svg(440, 460,
               *[rect(x, 260, 30, 190, "#D9A566", rx=12, sw=6) for x in (120, 170, 270, 320)],
               ellipse(225, 240, 150, 70, "#D9A566", sw=7), path("M140 220 Q180 100 230 180 Q270 100 310 220 Z", "#D9A566", sw=7),
               path("M90 230 Q40 160 60 70", stroke=INK, sw=44), path("M90 230 Q40 160 60 70", stroke="#D9A566", sw=30),
               ellipse(60, 60, 46, 30, "#D9A566", sw=6), ellipse(30, 68, 18, 14, "#C28F52", sw=4),
               circle(60, 48, 6, INK, stroke=None), path("M72 28 L80 10 L88 30", "#D9A566", sw=4),
               path("M370 230 Q410 250 406 290", stroke=INK, sw=6))


def notes():
    def note(x, y, sc, fill):
        return path(f"M{x:.0f} {y:.0f} L{x:.0f} {y - 70 * sc:.0f} L{x + 40 * sc:.0f} {y - 82 * sc:.0f} L{x + 40 * sc:.0f} {y - 12 * sc:.0f}", stroke=INK, sw=7) + "\n" + \
            ellipse(x - 12 * sc, y, 16 * sc, 12 * sc, fill, sw=5) + "\n" + ellipse(x + 28 * sc, y - 12 * sc, 16 * sc, 12 * sc, fill, sw=5)
    return svg(320, 220, note(60, 180, 1.0, CORAL), note(170, 120, 1.2, TEAL), note(260, 190, 0.9, YELLOW))


def zzz():
    z = lambda x, y, s: path(f"M{x:.0f} {y:.0f} L{x + 40 * s:.0f} {y:.0f} L{x:.0f} {y + 40 * s:.0f} L{x + 40 * s:.0f} {y + 40 * s:.0f}", stroke=INK, sw=14 * s) + "\n" + \
        path(f"M{x:.0f} {y:.0f} L{x + 40 * s:.0f} {y:.0f} L{x:.0f} {y + 40 * s:.0f} L{x + 40 * s:.0f} {y + 40 * s:.0f}", stroke=WHITE, sw=7 * s)
    return svg(200, 200, z(20, 130, 0.9), z(80, 70, 1.1), z(140, 16, 0.8))


def sand_pile():
    return svg(300, 260,
               path("M10 250 Q40 120 110 70 Q150 20 190 70 Q260 120 290 250 Z", DUNE, sw=7),
               path("M80 140 Q120 110 150 120", stroke=DUNE_LIGHT, sw=10),
               *[circle(x, y, 6, DUNE_DARK, stroke=None) for x, y in ((90, 200), (170, 180), (220, 220), (130, 230))],
               # Kelo's ear tips poke out.
               path("M128 62 L138 30 L150 58 Z M162 58 L172 28 L184 62 Z", ORANGE, sw=4))


def steam():
    return svg(260, 220, *[circle(x, y, r, WHITE, sw=5, extra='opacity="0.95"') for x, y, r in ((70, 150, 50), (130, 100, 64), (190, 150, 48), (130, 170, 44))],
               path("M40 60 L60 20 M120 30 L126 0 M200 50 L220 14", stroke=CORAL, sw=8))


def sweat():
    drop = lambda x, y: path(f"M{x} {y} Q{x - 14} {y + 24} {x} {y + 30} Q{x + 14} {y + 24} {x} {y} Z", "#9ED8F5", sw=4)
    return svg(200, 120, drop(30, 40), drop(160, 20), drop(120, 70))


def oasis():
    return svg(520, 360,
               ellipse(260, 300, 240, 50, WATER, sw=6), path("M80 290 Q260 270 440 292", stroke=WHITE, sw=8, extra='opacity="0.7"'),
               *[item for x, lean in ((140, -1), (380, 1)) for item in (
                   path(f"M{x} 300 Q{x + lean * 20} 200 {x + lean * 50} 110", stroke=INK, sw=26), path(f"M{x} 300 Q{x + lean * 20} 200 {x + lean * 50} 110", stroke=BROWN, sw=16),
                   *[path(f"M{x + lean * 50} 110 Q{x + lean * 50 + dx} {110 + dy - 40} {x + lean * 50 + dx * 1.8} {110 + dy}", GREEN, sw=5) for dx, dy in ((-80, 30), (80, 30), (-40, 60), (40, 60))])])


def sparkle():
    return svg(240, 200, star(60, 80, 36, 10, YELLOW, INK, 4), star(170, 60, 26, 8, CREAM, INK, 4), star(140, 160, 30, 9, YELLOW, INK, 4))


def watering_can(cx, cy, s):
    return [path(f"M{cx + 50 * s:.0f} {cy:.0f} L{cx + 100 * s:.0f} {cy - 60 * s:.0f}", stroke=INK, sw=18 * s),
            path(f"M{cx + 50 * s:.0f} {cy:.0f} L{cx + 100 * s:.0f} {cy - 60 * s:.0f}", stroke=TEAL, sw=8 * s),
            rect(cx + 86 * s, cy - 76 * s, 30 * s, 20 * s, TEAL, rx=6 * s, sw=4),
            path(f"M{cx - 40 * s:.0f} {cy - 40 * s:.0f} Q{cx - 90 * s:.0f} {cy - 40 * s:.0f} {cx - 70 * s:.0f} {cy + 20 * s:.0f}", stroke=INK, sw=14 * s),
            rect(cx - 60 * s, cy - 50 * s, 120 * s, 100 * s, TEAL, rx=18 * s, sw=5),
            path(f"M{cx - 60 * s:.0f} {cy - 20 * s:.0f} L{cx + 60 * s:.0f} {cy - 20 * s:.0f}", stroke=INK, sw=4),
            highlight(cx - 46 * s, cy - 40 * s, 40 * s, 10 * s)]


def sandstorm_tile():
    """A band of blowing sand, thickest in the middle and fading out above and below."""
    rnd = random.Random(83)
    haze = ('<linearGradient id="haze" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1400">'
            f'<stop offset="0" stop-color="{DUNE}" stop-opacity="0"/><stop offset="0.35" stop-color="{DUNE}" stop-opacity="0.55"/>'
            f'<stop offset="0.7" stop-color="{DUNE}" stop-opacity="0.55"/><stop offset="1" stop-color="{DUNE}" stop-opacity="0"/></linearGradient>')
    parts = [rect(0, 0, 1080, 1400, "url(#haze)", stroke=None)]
    for i in range(14):
        x, y, r = rnd.uniform(0, 1000), rnd.uniform(350, 1050), rnd.uniform(60, 130)
        parts.append(path(f"M{x:.0f} {y:.0f} q{r:.0f} {-r * 0.6:.0f} {2 * r:.0f} 0 q{-r * 0.6:.0f} {r * 0.5:.0f} {-r:.0f} {r * 0.2:.0f}",
                          stroke=DUNE_DARK, sw=10, extra='opacity="0.7"'))
    for i in range(60):
        parts.append(circle(rnd.uniform(0, 1080), rnd.uniform(300, 1100), rnd.uniform(3, 7), DUNE_DARK, stroke=None))
    return svg(1080, 1400, *parts, defs=haze)


def kite(cx, cy, s):
    return [poly([(cx, cy - 90 * s), (cx + 60 * s, cy - 10 * s), (cx, cy + 70 * s), (cx - 60 * s, cy - 10 * s)], CORAL, sw=5),
            path(f"M{cx:.0f} {cy - 90 * s:.0f} L{cx:.0f} {cy + 70 * s:.0f} M{cx - 60 * s:.0f} {cy - 10 * s:.0f} L{cx + 60 * s:.0f} {cy - 10 * s:.0f}", stroke=INK, sw=4),
            path(f"M{cx:.0f} {cy + 70 * s:.0f} Q{cx - 30 * s:.0f} {cy + 100 * s:.0f} {cx + 10 * s:.0f} {cy + 130 * s:.0f}", stroke=INK, sw=4),
            *[rect(cx + dx * s, cy + dy * s, 16 * s, 10 * s, YELLOW, rx=3 * s, sw=3) for dx, dy in ((-24, 94), (0, 116))]]


def goggles(cx, cy, s):
    return [path(f"M{cx - 100 * s:.0f} {cy:.0f} L{cx + 100 * s:.0f} {cy:.0f}", stroke=INK, sw=14 * s),
            *[item for dx in (-1, 1) for item in (ellipse(cx + dx * 46 * s, cy, 42 * s, 32 * s, ORANGE, sw=5),
                                                   ellipse(cx + dx * 46 * s, cy, 30 * s, 22 * s, "#BDE7F5", sw=3),
                                                   path(f"M{cx + dx * 46 * s - 14 * s:.0f} {cy - 8 * s:.0f} Q{cx + dx * 46 * s:.0f} {cy - 16 * s:.0f} {cx + dx * 46 * s + 10 * s:.0f} {cy - 12 * s:.0f}", stroke=WHITE, sw=5 * s))]]


def sprout():
    return svg(160, 220,
               rect(50, 40, 60, 170, CACTUS, rx=30, sw=6),
               *[path(f"M{x} {y} L{x + d * 22} {y - 8}", stroke=INK, sw=4) for x, y, d in ((50, 80, -1), (50, 140, -1), (110, 100, 1), (110, 160, 1), (80, 40, 0))],
               circle(80, 30, 18, PINK, sw=4), ellipse(80, 206, 60, 12, DUNE_DARK, stroke=None))


def draw():
    d = "Sprites/Level8/"
    save(d + "Desert.svg", desert_background())
    save(d + "Wisps.svg", wisps_tile())
    save(d + "Sun.svg", desert_sun())
    save(d + "Postcard.svg", svg(200, 150, *postcard(100, 75, 1.0)))
    save(d + "Sandstorm.svg", sandstorm_tile())
    save(d + "CamelLying.svg", camel(True))
    save(d + "CamelStanding.svg", camel(False))
    save(d + "Notes.svg", notes())
    save(d + "Zzz.svg", zzz())
    save(d + "SandPile.svg", sand_pile())
    save(d + "Steam.svg", steam())
    save(d + "Sweat.svg", sweat())
    save(d + "Oasis.svg", oasis())
    save(d + "Sparkle.svg", sparkle())
    save(d + "Sprout.svg", sprout())
    i = d + "Items/"
    save(i + "Scarf.svg", item_frame(*scarf(110, 100, 0.95)))
    save(i + "Watermelon.svg", item_frame(*melon(110, 100, 1.0)))
    save(i + "Cocoa.svg", item_frame(*mug(100, 120, 0.9)))
    save(i + "Rope.svg", item_frame(*rope(120, 120, 0.95)))
    save(i + "Harmonica.svg", item_frame(group("rotate(-12 110 110)", *harmonica(110, 110, 1.0))))
    save(i + "Sandwich.svg", item_frame(*sandwich(110, 100, 0.95)))
    save(i + "SwimRing.svg", item_frame(*swim_ring(110, 110, 1.0)))
    save(i + "Binoculars.svg", item_frame(*binoculars(110, 100, 1.0)))
    save(i + "Kite.svg", item_frame(group("rotate(-15 110 110)", *kite(110, 90, 0.9))))
    save(i + "Goggles.svg", item_frame(*goggles(110, 110, 0.95)))
    save(i + "WateringCan.svg", item_frame(*watering_can(100, 120, 0.9)))
