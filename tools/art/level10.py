"""Level 10: a camping night by the river: the dark, the campfire and a hungry bear."""

import random

from common import *

NIGHT_GRASS, NIGHT_GRASS_DARK = "#3D6B5A", "#2F574A"
PINE, PINE_DARK = "#2E5F55", "#244A44"
RIVER, RIVER_LIGHT = "#3F7FC0", "#7FB8E8"
FUR, FUR_DARK = "#8A5A3C", "#6E4630"
GLOW = "#FFE58A"


def camp_background():
    rnd = random.Random(101)
    defs = vgradient("night", [(0, "#131A40"), (0.75, "#2E3F7A"), (1, "#4A5A96")], 0, 1450)
    parts = [rect(0, 0, 1080, 1460, "url(#night)", stroke=None)]
    for i in range(80):
        x, y = rnd.uniform(10, 1070), rnd.uniform(20, 1100)
        parts.append(star(x, y, rnd.uniform(7, 11), 3, CREAM) if rnd.random() < 0.15 else
                     circle(x, y, rnd.uniform(1.5, 3.2), CREAM, stroke=None, extra=f'opacity="{rnd.uniform(0.5, 1):.2f}"'))
    # Pines along the far side, a hill behind them.
    parts.append(path("M-10 1260 Q260 1120 540 1200 Q820 1100 1090 1220 L1090 1460 L-10 1460 Z", "#23365E", sw=6))
    for x, h in ((40, 300), (150, 380), (860, 360), (980, 420), (1060, 300)):
        parts.append(poly([(x - h * 0.3, 1450), (x, 1450 - h), (x + h * 0.3, 1450)], PINE, sw=6))
        parts.append(poly([(x - h * 0.22, 1450 - h * 0.35), (x, 1450 - h * 0.85), (x + h * 0.22, 1450 - h * 0.35)], PINE_DARK, stroke=None))
    # The camp ground, its edge at world y -3; the river bank below it.
    parts.append(rect(-10, 1440, 1100, 900, NIGHT_GRASS, stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    for i in range(40):
        parts.append(tuft(rnd.uniform(20, 1060), rnd.uniform(1480, 1570), rnd.uniform(8, 14), NIGHT_GRASS_DARK))
    parts.append(rect(-10, 1600, 1100, 240, RIVER, sw=6))
    parts.append(rect(-10, 1840, 1100, 500, NIGHT_GRASS, stroke=None))
    parts.append(path("M-10 1840 Q270 1820 540 1845 Q810 1870 1090 1840", stroke=INK, sw=6))
    for i in range(40):
        parts.append(tuft(rnd.uniform(20, 1060), rnd.uniform(1900, 2260), rnd.uniform(9, 15), NIGHT_GRASS_DARK))
    for x, y in ((140, 2000), (860, 2140), (500, 2220)):
        parts.append(ellipse(x, y, 40, 22, GREY, sw=5))
    return backdrop(1080, 2280, *parts, defs=defs)


def river_tile():
    rnd = random.Random(102)
    parts = []
    for row, y in enumerate((40, 110, 180)):
        x = rnd.uniform(0, 60) + row * 40
        while x < 1040:
            w = rnd.uniform(70, 130)
            parts.append(path(f"M{x:.0f} {y} Q{x + w / 2:.0f} {y - 14} {x + w:.0f} {y}", stroke=RIVER_LIGHT, sw=7))
            x += w + rnd.uniform(60, 140)
    return svg(1080, 220, *parts)


def night_clouds_tile():
    rnd = random.Random(104)
    parts = []
    for i in range(3):
        w = rnd.uniform(220, 300)
        parts += cloud(160 + i * 360 + rnd.uniform(-30, 30), rnd.uniform(110, 170), w, w * 0.36, "#3A4A86", sw=3)
    return svg(1080, 260, *parts)


def moon():
    return svg(240, 240, circle(120, 120, 110, GLOW, stroke=None, extra='opacity="0.15"'),
               path("M150 30 A90 90 0 1 0 200 180 A70 70 0 1 1 150 30 Z", GLOW, sw=6))


def tent():
    return svg(460, 360,
               poly([(20, 350), (230, 20), (440, 350)], CORAL, sw=8),
               poly([(170, 350), (230, 150), (290, 350)], "#8C3B3B", sw=6),
               path("M230 20 L230 150", stroke=INK, sw=6), path("M80 300 L160 160", stroke=WHITE, sw=10, extra='opacity="0.4"'),
               rect(0, 340, 460, 16, BROWN, rx=6, sw=5))


def fire_pit():
    return svg(300, 140,
               *[ellipse(x, y, 34, 22, GREY, sw=5) for x, y in ((40, 110), (100, 118), (160, 122), (220, 118), (270, 108))],
               path("M60 90 L240 50", stroke=INK, sw=30), path("M60 90 L240 50", stroke=BROWN, sw=18),
               path("M60 50 L240 90", stroke=INK, sw=30), path("M60 50 L240 90", stroke=DARK_BROWN, sw=18))


def flames():
    return svg(260, 320,
               circle(130, 200, 130, ORANGE, stroke=None, extra='opacity="0.25"'),
               path("M130 310 Q30 250 60 160 Q80 110 110 60 Q120 130 150 110 Q160 60 150 10 Q240 100 220 200 Q210 280 130 310 Z", CORAL, sw=6),
               path("M130 290 Q80 250 96 190 Q110 150 126 130 Q136 170 160 160 Q196 210 170 260 Q160 285 130 290 Z", ORANGE, stroke=None),
               path("M130 280 Q106 250 118 220 Q128 200 134 190 Q150 220 156 240 Q156 270 130 280 Z", YELLOW, stroke=None))


def smoke():
    return svg(320, 300, *[circle(x, y, r, "#9A9AA8", sw=5) for x, y, r in ((90, 220, 60), (170, 170, 78), (240, 220, 56), (170, 80, 60), (110, 120, 44))])


def ice_block():
    return svg(320, 200, rect(20, 20, 280, 170, "#BFEAF7", rx=20, sw=7, extra='fill-opacity="0.9"'),
               path("M60 50 L120 50 M60 70 L90 70", stroke=WHITE, sw=10), path("M240 150 L270 120", stroke=WHITE, sw=8))


def darkness():
    return backdrop(1080, 2280, rect(0, 0, 1080, 2280, "#0A0F2A", stroke=None, extra='opacity="0.72"'))


def fireflies(seed, count):
    rnd = random.Random(seed)
    parts = []
    for i in range(count):
        x, y = rnd.uniform(30, 570), rnd.uniform(30, 370)
        parts += [circle(x, y, 20, GLOW, stroke=None, extra='opacity="0.35"'), circle(x, y, 7, GLOW, sw=2)]
    return svg(600, 400, *parts)


def owl():
    return svg(200, 220,
               path("M40 210 Q20 120 50 70 L40 20 L80 50 Q100 40 120 50 L160 20 L150 70 Q180 120 160 210 Z", "#7A6A8C", sw=6),
               circle(75, 100, 30, GLOW, sw=5), circle(125, 100, 30, GLOW, sw=5),
               circle(75, 100, 12, INK, stroke=None), circle(125, 100, 12, INK, stroke=None),
               poly([(92, 124), (108, 124), (100, 144)], ORANGE, sw=4),
               path("M60 170 Q100 190 140 170", stroke=CREAM, sw=6, extra='opacity="0.5"'))


def bear():
    return svg(420, 520,
               ellipse(210, 360, 150, 150, FUR, sw=8),
               ellipse(210, 380, 90, 100, "#C79A6E", stroke=None),
               *[circle(x, 110, 40, FUR, sw=6) for x in (110, 310)], *[circle(x, 110, 18, "#C79A6E", stroke=None) for x in (110, 310)],
               circle(210, 180, 110, FUR, sw=8),
               ellipse(210, 220, 50, 38, "#C79A6E", sw=5), ellipse(210, 200, 18, 12, INK, stroke=None),
               circle(170, 160, 9, INK, stroke=None), circle(250, 160, 9, INK, stroke=None),
               path("M196 236 Q210 248 224 236", stroke=INK, sw=5),
               *[ellipse(x, 480, 50, 34, FUR, sw=6) for x in (130, 290)],
               *[ellipse(x, 320, 34, 60, FUR, sw=6) for x in (80, 340)])


def flashlight(cx, cy, s):
    return [rect(cx - 80 * s, cy - 22 * s, 120 * s, 44 * s, GREY, rx=10 * s, sw=5),
            path(f"M{cx + 40 * s:.0f} {cy - 22 * s:.0f} L{cx + 80 * s:.0f} {cy - 44 * s:.0f} L{cx + 80 * s:.0f} {cy + 44 * s:.0f} L{cx + 40 * s:.0f} {cy + 22 * s:.0f} Z", NAVY, sw=5),
            rect(cx - 30 * s, cy - 30 * s, 24 * s, 14 * s, CORAL, rx=4 * s, sw=3), highlight(cx - 70 * s, cy - 16 * s, 80 * s, 7 * s)]


def flat_battery(cx, cy, s):
    """A battery with one red sliver left: why the torch will not stay on."""
    return [rect(cx - 34 * s, cy - 18 * s, 62 * s, 36 * s, WHITE, rx=6 * s, stroke=CORAL, sw=5),
            rect(cx + 28 * s, cy - 8 * s, 8 * s, 16 * s, CORAL, rx=2 * s, stroke=None),
            rect(cx - 28 * s, cy - 12 * s, 10 * s, 24 * s, CORAL, rx=2 * s, stroke=None)]


def jar(cx, cy, s):
    return [rect(cx - 60 * s, cy - 60 * s, 120 * s, 150 * s, "#CFEFFF", rx=26 * s, sw=5, extra='fill-opacity="0.5"'),
            rect(cx - 50 * s, cy - 84 * s, 100 * s, 28 * s, BROWN, rx=6 * s, sw=5),
            *[item for x, y in ((-20, -10), (20, 20), (-10, 50), (26, -30)) for item in
              (circle(cx + x * s, cy + y * s, 16 * s, GLOW, stroke=None, extra='opacity="0.45"'), circle(cx + x * s, cy + y * s, 6 * s, GLOW, sw=2))],
            path(f"M{cx - 40 * s:.0f} {cy - 40 * s:.0f} L{cx - 40 * s:.0f} {cy + 50 * s:.0f}", stroke=WHITE, sw=8 * s, extra='opacity="0.7"')]


def bucket(cx, cy, s):
    return [path(f"M{cx - 60 * s:.0f} {cy - 50 * s:.0f} Q{cx:.0f} {cy - 140 * s:.0f} {cx + 60 * s:.0f} {cy - 50 * s:.0f}", stroke=INK, sw=8 * s),
            path(f"M{cx - 70 * s:.0f} {cy - 50 * s:.0f} L{cx + 70 * s:.0f} {cy - 50 * s:.0f} L{cx + 50 * s:.0f} {cy + 80 * s:.0f} L{cx - 50 * s:.0f} {cy + 80 * s:.0f} Z", TEAL, sw=5),
            ellipse(cx, cy - 50 * s, 70 * s, 16 * s, WATER, sw=4), highlight(cx - 50 * s, cy - 30 * s, 14 * s, 70 * s)]


def matches(cx, cy, s):
    """A matchbox with its tray pulled out, and one match lying across it."""
    return [rect(cx - 80 * s, cy - 30 * s, 130 * s, 70 * s, CREAM, rx=4 * s, sw=5),
            *[circle(cx + dx * s, cy - 10 * s, 9 * s, CORAL, sw=3) for dx in (-60, -40, -20)],
            rect(cx - 30 * s, cy - 40 * s, 120 * s, 90 * s, CORAL, rx=6 * s, sw=5),
            rect(cx - 30 * s, cy + 30 * s, 120 * s, 20 * s, DARK_BROWN, rx=4 * s, sw=4),
            group(f"rotate(-35 {cx:.0f} {cy:.0f})", rect(cx - 70 * s, cy - 100 * s, 140 * s, 14 * s, SAND, rx=4 * s, sw=3),
                  ellipse(cx + 72 * s, cy - 93 * s, 16 * s, 12 * s, CORAL, sw=3))]


def ice_cube(cx, cy, s):
    return [rect(cx - 70 * s, cy - 70 * s, 140 * s, 140 * s, "#BFEAF7", rx=20 * s, sw=5),
            path(f"M{cx - 40 * s:.0f} {cy - 40 * s:.0f} L{cx - 10 * s:.0f} {cy - 40 * s:.0f}", stroke=WHITE, sw=10 * s),
            star(cx + 76 * s, cy - 76 * s, 22 * s, 7 * s, WHITE, INK, 3)]


def drum(cx, cy, s):
    return [ellipse(cx, cy + 50 * s, 80 * s, 22 * s, TEAL, sw=5), rect(cx - 80 * s, cy - 40 * s, 160 * s, 90 * s, TEAL, stroke=None),
            path(f"M{cx - 80 * s:.0f} {cy - 40 * s:.0f} L{cx - 80 * s:.0f} {cy + 50 * s:.0f} M{cx + 80 * s:.0f} {cy - 40 * s:.0f} L{cx + 80 * s:.0f} {cy + 50 * s:.0f}", stroke=INK, sw=5),
            path(" ".join(f"M{cx - 70 * s + i * 46 * s:.0f} {cy - 30 * s:.0f} L{cx - 48 * s + i * 46 * s:.0f} {cy + 56 * s:.0f}" for i in range(4)), stroke=YELLOW, sw=5),
            ellipse(cx, cy - 40 * s, 80 * s, 22 * s, CREAM, sw=5)]


def marshmallow(cx, cy, s):
    return [path(f"M{cx - 90 * s:.0f} {cy + 80 * s:.0f} L{cx + 30 * s:.0f} {cy - 40 * s:.0f}", stroke=INK, sw=12 * s),
            path(f"M{cx - 90 * s:.0f} {cy + 80 * s:.0f} L{cx + 30 * s:.0f} {cy - 40 * s:.0f}", stroke=BROWN, sw=6 * s),
            group(f"rotate(-45 {cx + 44 * s:.0f} {cy - 54 * s:.0f})", rect(cx + 14 * s, cy - 84 * s, 60 * s, 60 * s, WHITE, rx=14 * s, sw=5),
                  rect(cx + 14 * s, cy - 40 * s, 60 * s, 16 * s, "#E8B86A", rx=6 * s, stroke=None))]


def sleeping_bag(cx, cy, s):
    return [rect(cx - 100 * s, cy - 50 * s, 200 * s, 100 * s, PURPLE, rx=46 * s, sw=5),
            path(f"M{cx - 20 * s:.0f} {cy - 50 * s:.0f} L{cx - 20 * s:.0f} {cy + 50 * s:.0f}", stroke=INK, sw=4, extra='stroke-dasharray="10 8"'),
            ellipse(cx - 60 * s, cy, 30 * s, 36 * s, LAVENDER, sw=4)]


def roar():
    return svg(260, 200, *[path(f"M{30 + i * 70} {60 + (i % 2) * 30} L{70 + i * 70} {20 + (i % 2) * 30} L{100 + i * 70} {100 - (i % 2) * 20}", stroke=CORAL, sw=12) for i in range(3)])


def hearts():
    return svg(240, 180, heart(70, 110, 1.0, PINK), heart(160, 70, 1.3, CORAL), star(200, 140, 16, 6, YELLOW))


def dawn():
    defs = vgradient("dawn", [(0, "#F6A25A"), (0.6, "#F4A7B0"), (1, "#FFE3B0")], 0, 1460)
    return backdrop(1080, 1460, rect(0, 0, 1080, 1460, "url(#dawn)", stroke=None, extra='opacity="0.75"'), defs=defs, sides="ltr")


def fish():
    return svg(220, 120, path("M30 60 Q90 0 160 40 L210 10 L200 60 L210 110 L160 80 Q90 120 30 60 Z", ORANGE, sw=6),
               circle(64, 52, 7, INK, stroke=None), path("M100 40 Q110 60 100 80", stroke=CREAM, sw=5))


def boot():
    return svg(200, 220, path("M40 20 L110 20 L110 140 Q180 140 186 190 L186 206 L30 206 L30 150 Q40 100 40 20 Z", "#6E5A48", sw=6),
               path("M40 60 L110 60", stroke=INK, sw=5), rect(26, 196, 164, 16, INK, rx=6, stroke=None),
               path("M150 40 Q170 20 160 0", stroke=RIVER_LIGHT, sw=6))


def rod(cx, cy, s):
    return [path(f"M{cx - 90 * s:.0f} {cy + 90 * s:.0f} L{cx + 80 * s:.0f} {cy - 90 * s:.0f}", stroke=INK, sw=12 * s),
            path(f"M{cx - 90 * s:.0f} {cy + 90 * s:.0f} L{cx + 80 * s:.0f} {cy - 90 * s:.0f}", stroke=BROWN, sw=6 * s),
            path(f"M{cx + 80 * s:.0f} {cy - 90 * s:.0f} Q{cx + 90 * s:.0f} {cy:.0f} {cx + 70 * s:.0f} {cy + 60 * s:.0f}", stroke=INK, sw=3),
            circle(cx - 50 * s, cy + 50 * s, 20 * s, GREY, sw=4), circle(cx + 70 * s, cy + 66 * s, 10 * s, CORAL, sw=3)]


def honey(cx, cy, s):
    return [path(f"M{cx - 70 * s:.0f} {cy - 40 * s:.0f} Q{cx - 90 * s:.0f} {cy + 80 * s:.0f} {cx:.0f} {cy + 80 * s:.0f} Q{cx + 90 * s:.0f} {cy + 80 * s:.0f} {cx + 70 * s:.0f} {cy - 40 * s:.0f} Z", ORANGE, sw=5),
            rect(cx - 76 * s, cy - 64 * s, 152 * s, 30 * s, CREAM, rx=10 * s, sw=5),
            path(f"M{cx - 40 * s:.0f} {cy - 34 * s:.0f} Q{cx - 36 * s:.0f} {cy:.0f} {cx - 30 * s:.0f} {cy - 30 * s:.0f} Q{cx - 20 * s:.0f} {cy + 10 * s:.0f} {cx - 10 * s:.0f} {cy - 34 * s:.0f}", YELLOW, sw=3),
            rect(cx - 30 * s, cy + 10 * s, 60 * s, 34 * s, CREAM, rx=6 * s, sw=3)]


def draw():
    d = "Sprites/Level10/"
    save(d + "Camp.svg", camp_background())
    save(d + "River.svg", river_tile())
    save(d + "Moon.svg", moon())
    save(d + "NightClouds.svg", night_clouds_tile())
    save(d + "Tent.svg", tent())
    save(d + "FirePit.svg", fire_pit())
    save(d + "Flames.svg", flames())
    save(d + "Smoke.svg", smoke())
    save(d + "IceBlock.svg", ice_block())
    save(d + "Darkness.svg", darkness())
    save(d + "Fireflies.svg", fireflies(103, 14))
    save(d + "Owl.svg", owl())
    save(d + "Bear.svg", bear())
    save(d + "Roar.svg", roar())
    save(d + "Hearts.svg", hearts())
    save(d + "Dawn.svg", dawn())
    save(d + "Fish.svg", fish())
    save(d + "Boot.svg", boot())
    save(d + "SleepingBag.svg", svg(240, 140, *sleeping_bag(120, 70, 1.1)))
    i = d + "Items/"
    save(i + "Flashlight.svg", item_frame(group("rotate(-20 110 120)", *flashlight(110, 120, 1.0)), *flat_battery(150, 44, 1.1)))
    save(i + "Jar.svg", item_frame(*jar(110, 110, 1.0)))
    save(i + "Bucket.svg", item_frame(*bucket(110, 110, 1.0)))
    save(i + "Matches.svg", item_frame(*matches(110, 130, 1.0)))
    save(i + "IceCube.svg", item_frame(*ice_cube(104, 116, 0.95)))
    save(i + "Drum.svg", item_frame(*drum(110, 110, 0.95)))
    save(i + "Marshmallow.svg", item_frame(*marshmallow(110, 120, 0.95)))
    save(i + "SleepingBag.svg", item_frame(*sleeping_bag(110, 110, 0.9)))
    save(i + "Rod.svg", item_frame(*rod(110, 110, 1.0)))
    save(i + "Honey.svg", item_frame(*honey(110, 120, 1.0)))
