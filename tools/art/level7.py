"""Level 7: under the sea, after the pearl of the giant clam."""

import random

from common import *

D = "Sprites/Level7/"
DEEP = "#1E4E8C"
SHALLOW = "#3FA7D6"
SEABED = "#E8C98E"
WEED = "#3FA55A"


def seabed():
    rnd = random.Random(701)
    defs = vgradient("water7", [(0, SHALLOW), (1, DEEP)], 0, 2280)
    parts = [rect(0, 0, 1080, 2280, "url(#water7)", stroke=None)]
    parts += [poly([(x, 0), (x + 120, 0), (x + 260, 1400), (x + 160, 1400)], WHITE, stroke=None, extra='opacity="0.07"') for x in (80, 420, 760)]
    # The cave mouth on the right, rocks and weed, the sandy floor at world y -3.
    parts.append(path("M640 1460 Q600 1000 820 900 Q1000 820 1090 900 L1090 1460 Z", "#5C5A7A", sw=7))
    parts.append(path("M720 1460 Q700 1140 860 1080 Q980 1040 1090 1120 L1090 1460 Z", "#16223F", stroke=None))
    for x, h in ((60, 320), (140, 420), (520, 300), (600, 380)):
        parts.append(path(f"M{x} 1460 Q{x - 40} {1460 - h * 0.5} {x + 10} {1460 - h} Q{x + 30} {1460 - h * 0.5} {x + 20} 1460 Z", WEED, sw=5))
    parts.append(path("M-10 1440 Q270 1410 540 1440 Q810 1470 1090 1440 L1090 2300 L-10 2300 Z", SEABED, sw=7))
    for i in range(30):
        parts.append(ellipse(rnd.uniform(20, 1060), rnd.uniform(1520, 2260), rnd.uniform(10, 22), rnd.uniform(4, 8), "#D4B27A", stroke=None))
    for x, y in ((200, 1700), (820, 1900), (460, 2100)):
        parts.append(star(x, y, 40, 16, CORAL, INK, 5, points=5))
    return backdrop(1080, 2280, *parts, defs=defs)


def bubbles_tile():
    rnd = random.Random(702)
    return svg(1080, 1200, *[circle(rnd.uniform(20, 1060), rnd.uniform(20, 1180), rnd.uniform(6, 16), "#CFF3FF", sw=3,
                                    extra='fill-opacity="0.35"') for _ in range(34)])


def fish(cx, cy, s, fill):
    return [path(f"M{fmt(cx - 40 * s)} {fmt(cy)} Q{fmt(cx)} {fmt(cy - 30 * s)} {fmt(cx + 40 * s)} {fmt(cy)} Q{fmt(cx)} {fmt(cy + 30 * s)} {fmt(cx - 40 * s)} {fmt(cy)} Z", fill, sw=4),
            poly([(cx + 36 * s, cy), (cx + 60 * s, cy - 18 * s), (cx + 60 * s, cy + 18 * s)], fill, sw=4),
            circle(cx - 20 * s, cy - 4 * s, 4 * s, INK, stroke=None)]


def fish_tile():
    rnd = random.Random(703)
    parts = []
    for _ in range(7):
        parts += fish(rnd.uniform(80, 1000), rnd.uniform(60, 340), rnd.uniform(0.7, 1.1), rnd.choice([YELLOW, ORANGE, PINK, TEAL]))
    return svg(1080, 400, *parts)


def puffer(big):
    r = 170 if big else 90
    c = 200
    spikes = [poly([(c + (r - 6) * math.cos(a - 0.12), c + (r - 6) * math.sin(a - 0.12)), (c + (r + 26) * math.cos(a), c + (r + 26) * math.sin(a)),
                    (c + (r - 6) * math.cos(a + 0.12), c + (r - 6) * math.sin(a + 0.12))], CREAM, sw=4)
              for a in (i * 2 * math.pi / 14 for i in range(14))] if big else []
    return svg(400, 400, *spikes, circle(c, c, r, YELLOW, sw=7), ellipse(c, c + r * 0.4, r * 0.7, r * 0.4, CREAM, stroke=None),
               circle(c - r * 0.35, c - r * 0.2, r * 0.16, WHITE, sw=4), circle(c + r * 0.35, c - r * 0.2, r * 0.16, WHITE, sw=4),
               circle(c - r * 0.35, c - r * 0.16, r * 0.07, INK, stroke=None), circle(c + r * 0.35, c - r * 0.16, r * 0.07, INK, stroke=None),
               path(f"M{c - r * 0.55} {c - r * 0.5} L{c - r * 0.15} {c - r * 0.36} M{c + r * 0.55} {c - r * 0.5} L{c + r * 0.15} {c - r * 0.36}", stroke=INK, sw=6) if big
               else ellipse(c - r * 0.55, c + r * 0.1, r * 0.16, r * 0.09, PINK, stroke=None),
               ellipse(c, c + r * 0.25, r * 0.14, r * 0.1, INK, stroke=None),
               poly([(c - r - 30, c), (c - r + 6, c - 30), (c - r + 6, c + 30)], ORANGE, sw=5))


def clam(open_):
    if open_:
        return svg(420, 360, path("M20 200 Q210 -40 400 200 Z", "#B9A7E6", sw=7), path("M20 220 Q210 360 400 220 Z", "#B9A7E6", sw=7),
                   ellipse(210, 220, 180, 40, PINK, sw=5), circle(210, 196, 40, WHITE, sw=5), path("M192 180 Q200 170 214 172", stroke=CREAM, sw=6),
                   *[path(f"M{210 + dx} 30 L{210 + dx * 1.4} 200", stroke="#8C7AE6", sw=4) for dx in (-100, -50, 0, 50, 100)])
    return svg(420, 360, path("M20 220 Q210 20 400 220 Q210 330 20 220 Z", "#B9A7E6", sw=7),
               *[path(f"M{210 + dx} 90 L{210 + dx * 1.3} 220", stroke="#8C7AE6", sw=4) for dx in (-100, -50, 0, 50, 100)],
               path("M20 220 Q210 250 400 220", stroke=INK, sw=6))


def zap():
    bolts = [poly([(x, y), (x + 30, y + 40), (x + 12, y + 44), (x + 36, y + 90), (x - 6, y + 36), (x + 12, y + 34)], YELLOW, sw=4)
             for x, y in ((20, 40), (230, 20), (40, 240), (250, 250))]
    return svg(320, 360, *bolts)


def straw_drawing(cx, cy, s):
    """A striped bendy drinking straw: nowhere near long enough to reach the air."""
    x, top, bend, foot = cx - 10 * s, cy - 96 * s, cy - 50 * s, cy + 90 * s
    stripes = [path(f"M{fmt(x - 9 * s)} {fmt(y)} L{fmt(x + 9 * s)} {fmt(y - 10 * s)}", stroke=CORAL, sw=7 * s) for y in [bend + 24 * s + k * 26 * s for k in range(5)]]
    return [path(f"M{fmt(x)} {fmt(foot)} L{fmt(x)} {fmt(bend)} Q{fmt(x)} {fmt(top)} {fmt(x + 50 * s)} {fmt(top - 6 * s)}", stroke=INK, sw=26 * s),
            path(f"M{fmt(x)} {fmt(foot)} L{fmt(x)} {fmt(bend)} Q{fmt(x)} {fmt(top)} {fmt(x + 50 * s)} {fmt(top - 6 * s)}", stroke=WHITE, sw=16 * s),
            *stripes]


def balloon_drawing(cx, cy, s):
    return [path(f"M{fmt(cx)} {fmt(cy + 70 * s)} Q{fmt(cx + 20 * s)} {fmt(cy + 110 * s)} {fmt(cx - 10 * s)} {fmt(cy + 140 * s)}", stroke=INK, sw=4),
            ellipse(cx, cy, 62 * s, 72 * s, CORAL, sw=6), poly([(cx - 8 * s, cy + 80 * s), (cx + 8 * s, cy + 80 * s), (cx, cy + 68 * s)], CORAL, sw=4),
            path(f"M{fmt(cx - 34 * s)} {fmt(cy - 24 * s)} Q{fmt(cx - 26 * s)} {fmt(cy - 54 * s)} {fmt(cx)} {fmt(cy - 58 * s)}", stroke=CREAM, sw=8)]


def fishbowl_drawing(cx, cy, s):
    return [circle(cx, cy, 84 * s, "#CFEFFF", sw=7, extra='fill-opacity="0.45"'),
            path(f"M{fmt(cx - 80 * s)} {fmt(cy + 10 * s)} Q{fmt(cx)} {fmt(cy + 30 * s)} {fmt(cx + 80 * s)} {fmt(cy + 10 * s)} Q{fmt(cx + 70 * s)} {fmt(cy + 80 * s)} {fmt(cx)} {fmt(cy + 84 * s)} "
                 f"Q{fmt(cx - 70 * s)} {fmt(cy + 80 * s)} {fmt(cx - 80 * s)} {fmt(cy + 10 * s)} Z", "#6FC0EC", stroke=None, extra='opacity="0.6"'),
            rect(cx - 50 * s, cy - 92 * s, 100 * s, 20 * s, "#CFEFFF", rx=8 * s, sw=5),
            *fish(cx + 10 * s, cy + 40 * s, 0.6 * s, ORANGE),
            path(f"M{fmt(cx - 50 * s)} {fmt(cy - 40 * s)} Q{fmt(cx - 30 * s)} {fmt(cy - 66 * s)} {fmt(cx)} {fmt(cy - 70 * s)}", stroke=WHITE, sw=8)]


def pin_drawing(cx, cy, s):
    return [group(f"rotate(40 {fmt(cx)} {fmt(cy)})", path(f"M{fmt(cx)} {fmt(cy - 40 * s)} L{fmt(cx)} {fmt(cy + 100 * s)}", stroke=INK, sw=10),
                  path(f"M{fmt(cx)} {fmt(cy - 40 * s)} L{fmt(cx)} {fmt(cy + 100 * s)}", stroke=GREY, sw=5),
                  circle(cx, cy - 60 * s, 30 * s, CORAL, sw=6), circle(cx - 10 * s, cy - 70 * s, 8 * s, CREAM, stroke=None))]


def mirror_drawing(cx, cy, s):
    return [rect(cx - 14 * s, cy + 50 * s, 28 * s, 60 * s, "#C9A24A", rx=8 * s, sw=5),
            ellipse(cx, cy - 10 * s, 66 * s, 76 * s, "#C9A24A", sw=6), ellipse(cx, cy - 10 * s, 50 * s, 60 * s, "#DDF3FF", sw=4),
            path(f"M{fmt(cx - 26 * s)} {fmt(cy - 30 * s)} L{fmt(cx + 4 * s)} {fmt(cy - 56 * s)} M{fmt(cx - 20 * s)} {fmt(cy)} L{fmt(cx + 22 * s)} {fmt(cy - 36 * s)}", stroke=WHITE, sw=7)]


def crowbar_drawing(cx, cy, s):
    return [path(f"M{fmt(cx - 70 * s)} {fmt(cy + 80 * s)} L{fmt(cx + 50 * s)} {fmt(cy - 60 * s)} Q{fmt(cx + 70 * s)} {fmt(cy - 84 * s)} {fmt(cx + 50 * s)} {fmt(cy - 96 * s)}", stroke=INK, sw=22),
            path(f"M{fmt(cx - 70 * s)} {fmt(cy + 80 * s)} L{fmt(cx + 50 * s)} {fmt(cy - 60 * s)} Q{fmt(cx + 70 * s)} {fmt(cy - 84 * s)} {fmt(cx + 50 * s)} {fmt(cy - 96 * s)}", stroke=CORAL, sw=12)]


def feather_drawing(cx, cy, s):
    return [group(f"rotate(30 {fmt(cx)} {fmt(cy)})",
                  path(f"M{fmt(cx)} {fmt(cy - 100 * s)} Q{fmt(cx + 60 * s)} {fmt(cy - 20 * s)} {fmt(cx)} {fmt(cy + 70 * s)} Q{fmt(cx - 60 * s)} {fmt(cy - 20 * s)} {fmt(cx)} {fmt(cy - 100 * s)} Z", PINK, sw=6),
                  path(f"M{fmt(cx)} {fmt(cy - 90 * s)} L{fmt(cx)} {fmt(cy + 100 * s)}", stroke=INK, sw=5),
                  *[path(f"M{fmt(cx)} {fmt(cy + y * s)} L{fmt(cx + d * 30 * s)} {fmt(cy + (y - 20) * s)}", stroke="#E0788A", sw=4) for y in (-50, -10, 30) for d in (-1, 1)])]


def jelly_drawing(cx, cy, s):
    return [*[path(f"M{fmt(cx + dx * s)} {fmt(cy + 10 * s)} Q{fmt(cx + (dx + 14) * s)} {fmt(cy + 50 * s)} {fmt(cx + dx * s)} {fmt(cy + 90 * s)}", stroke=LAVENDER, sw=7)
              for dx in (-40, -14, 14, 40)],
            path(f"M{fmt(cx - 70 * s)} {fmt(cy + 14 * s)} Q{fmt(cx - 70 * s)} {fmt(cy - 80 * s)} {fmt(cx)} {fmt(cy - 80 * s)} Q{fmt(cx + 70 * s)} {fmt(cy - 80 * s)} {fmt(cx + 70 * s)} {fmt(cy + 14 * s)} Z",
                 "#E6B8F0", sw=6, extra='fill-opacity="0.85"'),
            circle(cx - 20 * s, cy - 20 * s, 6 * s, INK, stroke=None), circle(cx + 20 * s, cy - 20 * s, 6 * s, INK, stroke=None),
            path(f"M{fmt(cx - 10 * s)} {fmt(cy)} Q{fmt(cx)} {fmt(cy + 8 * s)} {fmt(cx + 10 * s)} {fmt(cy)}", stroke=INK, sw=4)]


def draw():
    save(D + "Seabed.svg", seabed())
    save(D + "Bubbles.svg", bubbles_tile())
    save(D + "Fish.svg", fish_tile())
    save(D + "PufferBig.svg", puffer(True))
    save(D + "PufferSmall.svg", puffer(False))
    save(D + "Clam.svg", clam(False))
    save(D + "ClamOpen.svg", clam(True))
    save(D + "Zap.svg", zap())
    save_item(D, "Straw", *straw_drawing(110, 110, 1.0))
    save_item(D, "Balloon", *balloon_drawing(110, 86, 1.0))
    save_item(D, "Fishbowl", *fishbowl_drawing(110, 104, 1.0))
    save_item(D, "Pin", *pin_drawing(110, 106, 1.0))
    save_item(D, "Mirror", *mirror_drawing(110, 96, 1.0))
    save_item(D, "Crowbar", *crowbar_drawing(110, 110, 1.0))
    save_item(D, "Feather", *feather_drawing(110, 104, 1.0))
    save_item(D, "Jellyfish", *jelly_drawing(110, 110, 1.1))
