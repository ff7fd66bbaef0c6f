"""Level 5: a treasure map in a bottle, a sail to the palm island."""

import random

from common import *

D = "Sprites/Level5/"
SEA = "#3FA7D6"
SEA_DEEP = "#2C7FB8"
FOAM = "#E8F7FF"
PALM = "#5DB35A"


def sea_background():
    defs = vgradient("sky5", [(0, "#7FD0F5"), (1, "#FDEBC8")], 0, 1000)
    parts = [rect(0, 0, 1080, 1010, "url(#sky5)", stroke=None),
             circle(820, 360, 90, YELLOW, sw=7),
             rect(-10, 1000, 1100, 1300, SEA, stroke=None), path("M-10 1000 L1090 1000", stroke=INK, sw=6)]
    defs += vgradient("sea5", [(0, SEA), (1, SEA_DEEP)], 1000, 2280)
    parts.append(rect(-10, 1004, 1100, 1300, "url(#sea5)", stroke=None))
    rnd = random.Random(501)
    for i in range(26):
        x, y = rnd.uniform(20, 1060), rnd.uniform(1060, 2240)
        parts.append(path(f"M{x - 30:.0f} {y:.0f} Q{x:.0f} {y - 14:.0f} {x + 30:.0f} {y:.0f}", stroke="#8FD3F0", sw=5))
    return backdrop(1080, 2280, *parts, defs=defs)


def waves_tile(y0, fill, crest=True):
    d = f"M0 {y0}"
    for x in range(0, 1080, 120):
        d += f" Q{x + 30} {y0 - 30} {x + 60} {y0} Q{x + 90} {y0 + 30} {x + 120} {y0}"
    # Filled without an outline, so the tiles meet without a seam; the crest carries the ink.
    parts = [path(d + " L1080 260 L0 260 Z", fill, stroke=None), path(d, stroke=INK, sw=5)]
    if crest:
        parts.append(path(d, stroke=FOAM, sw=6, extra='transform="translate(0 8)"'))
    return svg(1080, 260, *parts)


def sky_clouds():
    parts = []
    for cx, cy, w in ((160, 160, 220), (560, 240, 260), (900, 140, 200)):
        parts += cloud(cx, cy, w, w * 0.42, WHITE, sw=3)
    return svg(1080, 400, *parts)


def palm(x, y, h):
    trunk = path(f"M{x} {y} Q{x + h * 0.15} {y - h * 0.5} {x + h * 0.05} {y - h}", stroke=INK, sw=26)
    trunk_fill = path(f"M{x} {y} Q{x + h * 0.15} {y - h * 0.5} {x + h * 0.05} {y - h}", stroke=BROWN, sw=16)
    tx, ty = x + h * 0.05, y - h
    leaves = [path(f"M{tx} {ty} Q{tx + dx * 0.5} {ty - 60} {tx + dx} {ty + dy}", stroke=INK, sw=30) for dx, dy in ((-150, 40), (150, 40), (-90, 90), (100, 90))]
    leaves += [path(f"M{tx} {ty} Q{tx + dx * 0.5} {ty - 60} {tx + dx} {ty + dy}", stroke=PALM, sw=20) for dx, dy in ((-150, 40), (150, 40), (-90, 90), (100, 90))]
    return [trunk, trunk_fill, *leaves, circle(tx - 14, ty + 14, 14, DARK_BROWN, sw=4), circle(tx + 14, ty + 18, 14, DARK_BROWN, sw=4)]


def shore():
    """The beach Kelo sails from: its sand top at y 500, a palm over it."""
    return svg(620, 1100, *palm(140, 520, 420), path("M-10 500 Q300 480 520 510 Q610 520 630 580 Q400 650 -10 680 Z", SAND, sw=7),
               path("M520 510 Q600 530 620 590", stroke=FOAM, sw=10),
               *[ellipse(x, y, 14, 6, "#E4C28E", stroke=None) for x, y in ((80, 620), (260, 590), (420, 650), (180, 740))])


def island():
    # Cut off under the foam so the picture ends where the sand does.
    return svg(700, 580, path("M20 520 Q120 380 350 370 Q580 380 680 520 Z", SAND, sw=7),
               path("M20 520 Q350 560 680 520", stroke=FOAM, sw=10), *palm(520, 400, 360),
               path("M230 440 L280 470 M280 440 L230 470", stroke=CORAL, sw=10))


def boat():
    return svg(440, 220, path("M10 80 L430 80 Q400 210 300 210 L140 210 Q40 210 10 80 Z", "#C98E5A", sw=7),
               path("M24 120 L416 120", stroke=DARK_BROWN, sw=5), rect(6, 66, 428, 24, DARK_BROWN, rx=8, sw=6),
               *[circle(x, 160, 10, SAND, sw=4) for x in (140, 220, 300)])


def bottle():
    return svg(200, 120, path("M20 40 Q20 20 50 20 L130 20 Q150 20 160 40 L176 44 L176 76 L160 80 Q150 100 130 100 L50 100 Q20 100 20 80 Z",
                              "#8FD3C8", sw=6, extra='fill-opacity="0.85"'),
               rect(176, 40, 18, 40, BROWN, rx=4, sw=4), rect(50, 44, 90, 32, CREAM, rx=6, sw=3),
               path("M40 34 Q80 26 120 30", stroke=WHITE, sw=6))


def treasure_map():
    return svg(360, 280, path("M20 30 Q180 10 340 30 L340 250 Q180 270 20 250 Z", CREAM, sw=6),
               path("M60 200 Q120 120 180 170 Q230 210 280 100", stroke=DARK_BROWN, sw=5, extra='stroke-dasharray="14 12"'),
               path("M262 84 L298 116 M298 84 L262 116", stroke=CORAL, sw=9),
               path("M60 70 Q90 50 120 70 Q100 100 60 70 Z", PALM, sw=4))


def fin():
    return svg(200, 160, path("M10 150 Q80 120 110 10 Q150 90 190 150 Z", "#7E8C9E", sw=7), path("M10 150 L190 150", stroke=FOAM, sw=8))


def shark():
    return svg(520, 300, path("M20 170 Q160 60 360 110 Q440 120 500 60 Q490 150 510 230 Q440 180 360 200 Q160 260 20 170 Z", "#7E8C9E", sw=7),
               path("M200 100 Q250 10 280 90 Z", "#7E8C9E", sw=6),
               path("M40 180 Q160 230 300 190", WHITE, stroke=None),
               circle(110, 140, 12, INK, stroke=None),
               path("M40 186 L60 200 L72 184 L86 202 L98 186 L112 204 L126 190", stroke=INK, sw=4))


def chest(open_):
    parts = [rect(30, 110, 260, 150, "#B5702F", rx=10, sw=7), rect(30, 150, 260, 20, YELLOW, sw=4), rect(140, 140, 40, 44, YELLOW, rx=6, sw=4)]
    if open_:
        parts = [path("M30 110 L60 20 L260 20 L290 110 Z", "#C9843E", sw=7),
                 *[circle(x, 104, 22, YELLOW, sw=4) for x in (80, 130, 180, 230)],
                 star(160, 76, 26, 10, CREAM, INK, 4)] + parts
    else:
        parts.insert(0, path("M30 110 Q160 20 290 110 Z", "#C9843E", sw=7))
    return svg(320, 270, *parts)


def oars_drawing(cx, cy, s):
    out = []
    for ang in (-30, 30):
        out.append(group(f"rotate({ang} {fmt(cx)} {fmt(cy)})", rect(cx - 7 * s, cy - 90 * s, 14 * s, 150 * s, "#C98E5A", rx=6 * s, sw=5),
                         ellipse(cx, cy + 70 * s, 22 * s, 40 * s, "#E0A96D", sw=5)))
    return out


def kite_drawing(cx, cy, s):
    return [poly([(cx, cy - 90 * s), (cx + 60 * s, cy - 10 * s), (cx, cy + 70 * s), (cx - 60 * s, cy - 10 * s)], CORAL, sw=6),
            poly([(cx, cy - 90 * s), (cx + 60 * s, cy - 10 * s), (cx, cy - 10 * s)], YELLOW, stroke=None),
            poly([(cx, cy - 10 * s), (cx - 60 * s, cy - 10 * s), (cx, cy + 70 * s)], YELLOW, stroke=None),
            poly([(cx, cy - 90 * s), (cx + 60 * s, cy - 10 * s), (cx, cy + 70 * s), (cx - 60 * s, cy - 10 * s)], "none", sw=6),
            path(f"M{fmt(cx)} {fmt(cy + 70 * s)} Q{fmt(cx + 30 * s)} {fmt(cy + 100 * s)} {fmt(cx + 10 * s)} {fmt(cy + 120 * s)}", stroke=INK, sw=4),
            *[poly([(cx + 8 * s + k * 10 * s, cy + (84 + k * 14) * s), (cx + 24 * s + k * 10 * s, cy + (78 + k * 14) * s),
                    (cx + 18 * s + k * 10 * s, cy + (94 + k * 14) * s)], TEAL, sw=3) for k in range(2)]]


def sword_drawing(cx, cy, s):
    return [group(f"rotate(-40 {fmt(cx)} {fmt(cy)})",
                  path(f"M{fmt(cx - 10 * s)} {fmt(cy + 20 * s)} L{fmt(cx - 10 * s)} {fmt(cy - 80 * s)} L{fmt(cx)} {fmt(cy - 100 * s)} "
                       f"L{fmt(cx + 10 * s)} {fmt(cy - 80 * s)} L{fmt(cx + 10 * s)} {fmt(cy + 20 * s)} Z", "#DDE4EE", sw=5),
                  rect(cx - 36 * s, cy + 20 * s, 72 * s, 14 * s, YELLOW, rx=6 * s, sw=5),
                  rect(cx - 8 * s, cy + 34 * s, 16 * s, 44 * s, DARK_BROWN, rx=6 * s, sw=5),
                  circle(cx, cy + 84 * s, 10 * s, YELLOW, sw=4))]


def fish_drawing(cx, cy, s):
    """A fat silver fish: what a hungry shark would want, and this one only wants its duck back."""
    return [poly([(cx + 60 * s, cy), (cx + 104 * s, cy - 40 * s), (cx + 104 * s, cy + 40 * s)], "#8FA7C0", sw=6),
            ellipse(cx - 10 * s, cy, 80 * s, 48 * s, "#B8CCE0", sw=6),
            path(f"M{fmt(cx + 24 * s)} {fmt(cy - 40 * s)} Q{fmt(cx + 34 * s)} {fmt(cy)} {fmt(cx + 24 * s)} {fmt(cy + 40 * s)}", stroke=INK, sw=4),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy - 46 * s)} Q{fmt(cx)} {fmt(cy - 76 * s)} {fmt(cx + 24 * s)} {fmt(cy - 44 * s)}", "#8FA7C0", sw=5),
            circle(cx - 54 * s, cy - 10 * s, 11 * s, WHITE, sw=4), circle(cx - 52 * s, cy - 10 * s, 5 * s, INK, stroke=None),
            path(f"M{fmt(cx - 88 * s)} {fmt(cy + 12 * s)} Q{fmt(cx - 76 * s)} {fmt(cy + 20 * s)} {fmt(cx - 66 * s)} {fmt(cy + 12 * s)}", stroke=INK, sw=4),
            highlight(cx - 40 * s, cy - 30 * s, 50 * s, 10 * s, 0.7)]


def duck_wish():
    """A thought bubble over the sulking shark: its lost bath duck."""
    return svg(280, 240, *cloud(140, 100, 220, 170, WHITE, sw=5), circle(40, 200, 16, WHITE, sw=5), circle(16, 232, 9, WHITE, sw=4),
               *pirate_duck(146, 116, 0.8))


def pirate_duck(cx, cy, s):
    """The bath duck in a pirate's hat."""
    return duck_drawing(cx, cy, s) + [
        path(f"M{fmt(cx - 62 * s)} {fmt(cy - 58 * s)} Q{fmt(cx - 28 * s)} {fmt(cy - 110 * s)} {fmt(cx + 6 * s)} {fmt(cy - 58 * s)} Z", INK, sw=3),
        path(f"M{fmt(cx - 34 * s)} {fmt(cy - 86 * s)} L{fmt(cx - 22 * s)} {fmt(cy - 74 * s)} M{fmt(cx - 22 * s)} {fmt(cy - 86 * s)} L{fmt(cx - 34 * s)} {fmt(cy - 74 * s)}",
             stroke=WHITE, sw=3)]


def shovel_drawing(cx, cy, s):
    return [group(f"rotate(30 {fmt(cx)} {fmt(cy)})",
                  rect(cx - 7 * s, cy - 100 * s, 14 * s, 130 * s, "#C98E5A", rx=6 * s, sw=5),
                  rect(cx - 26 * s, cy - 110 * s, 52 * s, 16 * s, DARK_BROWN, rx=6 * s, sw=4),
                  path(f"M{fmt(cx - 40 * s)} {fmt(cy + 30 * s)} L{fmt(cx + 40 * s)} {fmt(cy + 30 * s)} L{fmt(cx + 36 * s)} {fmt(cy + 80 * s)} "
                       f"Q{fmt(cx)} {fmt(cy + 110 * s)} {fmt(cx - 36 * s)} {fmt(cy + 80 * s)} Z", GREY, sw=6))]


def dynamite_drawing(cx, cy, s):
    out = [rect(cx + dx * s - 20 * s, cy - 50 * s, 40 * s, 110 * s, "#E8443A", rx=8 * s, sw=5) for dx in (-40, 0, 40)]
    out += [rect(cx - 64 * s, cy - 10 * s, 128 * s, 16 * s, INK, stroke=None),
            path(f"M{fmt(cx)} {fmt(cy - 50 * s)} Q{fmt(cx + 20 * s)} {fmt(cy - 90 * s)} {fmt(cx + 50 * s)} {fmt(cy - 80 * s)}", stroke=INK, sw=5),
            star(cx + 54 * s, cy - 84 * s, 18 * s, 7 * s, YELLOW, INK, 3)]
    return out


def soot():
    return svg(300, 300, *[circle(150 + dx, 150 + dy, r, "#3B3540", stroke=None, extra='opacity="0.85"')
                           for dx, dy, r in ((0, 0, 100), (-80, -40, 50), (80, -30, 46), (-60, 70, 40), (70, 70, 44), (0, -90, 40))])


def draw():
    save(D + "Sea.svg", sea_background())
    save(D + "WavesFront.svg", waves_tile(60, SEA))
    save(D + "WavesBack.svg", waves_tile(80, "#58B6E0"))
    save(D + "Clouds.svg", sky_clouds())
    save(D + "Shore.svg", shore())
    save(D + "Island.svg", island())
    save(D + "Boat.svg", boat())
    save(D + "Bottle.svg", bottle())
    save(D + "KiteFlying.svg", svg(260, 560, path("M120 200 Q60 320 150 420 Q220 500 140 556", stroke=INK, sw=4), *kite_drawing(120, 110, 1.0)))
    save(D + "Map.svg", treasure_map())
    save(D + "Fin.svg", fin())
    save(D + "Shark.svg", shark())
    save(D + "Chest.svg", chest(False))
    save(D + "ChestOpen.svg", chest(True))
    save(D + "Soot.svg", soot())
    save_item(D, "Oars", *oars_drawing(110, 100, 1.0))
    save_item(D, "Kite", *kite_drawing(104, 96, 1.0), prop=False)
    save_item(D, "Sword", *sword_drawing(110, 100, 1.0))
    save_item(D, "Fish", *fish_drawing(104, 110, 0.95))
    save(D + "DuckWish.svg", duck_wish())
    save_item(D, "RubberDuck", *pirate_duck(114, 126, 1.05))
    save_item(D, "Shovel", *shovel_drawing(110, 104, 1.0))
    save_item(D, "Dynamite", *dynamite_drawing(110, 120, 1.1))
