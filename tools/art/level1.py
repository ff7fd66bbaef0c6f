"""Level 1: a rainy day in the park."""

import random

from common import *


# The backdrops reach 2.4 units below the usual view, for a view aimed 1.2 units low.
VIEW_HEIGHT = 2520


def park_background():
    rnd = random.Random(11)
    defs = vgradient("sky", [(0, "#6FC0EC"), (1, "#D4F2FB")], 0, 1300)
    parts = [rect(0, 0, 1080, 1460, "url(#sky)", stroke=None)]
    parts.append(path("M-10 1200 Q140 1040 330 1150 Q520 1010 720 1130 Q900 1040 1090 1110 L1090 1330 L-10 1330 Z", PALE_LEAF, sw=6))
    for x, y, r in ((150, 1120, 44), (250, 1140, 34), (820, 1090, 46), (930, 1110, 36), (560, 1100, 30)):
        parts.append(lollipop_tree(x, y, r, "#8ACF72"))
    parts.append(path("M-10 1290 Q260 1200 560 1280 Q820 1215 1090 1270 L1090 1450 L-10 1450 Z", "#8ACF72", sw=6))
    for x, w in ((60, 200), (250, 150), (860, 220), (1040, 170)):
        parts.append(bush(x, 1446, w))
    # The path the hero walks along, its edge at y 1440: world y -3.
    parts.append(rect(-10, 1440, 1100, 900, "#74C062", stroke=None))
    parts.append(rect(-10, 1440, 1100, 90, SAND, stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    parts.append(path("M-10 1530 L1090 1530", stroke=INK, sw=5))
    for i in range(14):
        x = 40 + i * 78 + rnd.uniform(-15, 15)
        parts.append(ellipse(x, 1486 + rnd.uniform(-14, 14), rnd.uniform(10, 18), rnd.uniform(5, 8), "#E4C28E", stroke=None))
    parts.append(rect(-10, 1900, 1100, VIEW_HEIGHT - 1880, "#69B557", stroke=None))
    parts.append(path("M-10 1900 Q270 1870 540 1900 Q810 1930 1090 1900", stroke="#5AA54C", sw=8))
    for i in range(60):
        x, y = rnd.uniform(20, 1060), rnd.uniform(1570, 2260)
        parts.append(tuft(x, y, rnd.uniform(9, 16), "#57A64B"))
    for i in range(26):
        x, y = rnd.uniform(40, 1040), rnd.uniform(1580, 2240)
        parts.append(flower(x, y, rnd.uniform(9, 14), rnd.choice([PINK, CREAM, CORAL, WHITE])))
    for i in range(20):
        x, y = rnd.uniform(20, 1060), rnd.uniform(2280, VIEW_HEIGHT - 20)
        parts.append(tuft(x, y, rnd.uniform(9, 16), "#57A64B"))
    return backdrop(1080, VIEW_HEIGHT, *parts, defs=defs)


def clouds_tile(seed):
    rnd = random.Random(seed)
    parts = []
    x = 60
    while x < 1000:
        w = rnd.uniform(200, 300)
        if x + w > 1040:
            break
        cx, cy = x + w / 2, rnd.uniform(150, 330)
        h = w * 0.42
        parts += cloud(cx, cy, w, h, WHITE, sw=3)
        parts.append(path(f"M{fmt(cx - w * 0.25)} {fmt(cy - h * 0.05)} Q{fmt(cx - w * 0.1)} {fmt(cy - h * 0.45)} {fmt(cx + w * 0.1)} {fmt(cy - h * 0.35)}",
                          stroke="#DDEFFA", sw=7))
        x += w + rnd.uniform(90, 200)
    return svg(1080, 420, *parts)


def sun():
    rays = [path(f"M{fmt(130 + 84 * math.cos(a))} {fmt(130 + 84 * math.sin(a))} L{fmt(130 + 118 * math.cos(a))} {fmt(130 + 118 * math.sin(a))}",
                 stroke=YELLOW, sw=14) for a in (i * math.pi / 6 for i in range(12))]
    return svg(260, 260, *rays, circle(130, 130, 70, YELLOW, sw=7),
               path("M92 110 Q104 84 132 80", stroke=CREAM, sw=9, extra='opacity="0.6"'))


def rain_cloud():
    return svg(720, 380,
               *cloud(360, 200, 640, 290, "#8D93AE", sw=3.5),
               path("M150 210 Q220 150 300 170", stroke="#A9AEC6", sw=10),
               ellipse(300, 250, 9, 12, INK, stroke=None), ellipse(420, 250, 9, 12, INK, stroke=None),
               path("M280 222 L318 232 M440 222 L402 232", stroke=INK, sw=6),
               path("M335 292 Q360 276 385 292", stroke=INK, sw=6))


def rain_tile():
    rnd = random.Random(5)
    drops = []
    for i in range(90):
        x, y = rnd.uniform(10, 1060), rnd.uniform(40, 1140)
        l = rnd.uniform(30, 55)
        drops.append(path(f"M{fmt(x)} {fmt(y)} L{fmt(x - l * 0.18)} {fmt(y + l)}", stroke="#D8F1FF", sw=5, extra='opacity="0.85"'))
    return svg(1080, 1200, *drops)


def gloom():
    return backdrop(1080, VIEW_HEIGHT, rect(0, 0, 1080, VIEW_HEIGHT, NAVY, stroke=None))


def rainbow():
    bands = [CORAL, YELLOW, LEAF, TEAL, PURPLE]
    parts = []
    for i, c in enumerate(bands):
        r = 420 - i * 34
        parts.append(path(f"M{450 - r} 450 A{r} {r} 0 0 1 {450 + r} 450", stroke=INK, sw=40))
        parts.append(path(f"M{450 - r} 450 A{r} {r} 0 0 1 {450 + r} 450", stroke=c, sw=30))
    return svg(900, 470, *parts)


def lightning():
    return svg(200, 400, poly([(120, 6), (30, 210), (96, 210), (60, 394), (176, 150), (108, 150), (150, 6)], YELLOW, sw=7))


def umbrella_drawing(cx, cy, r):
    """An open umbrella, canopy centred at (cx, cy) with radius r; the handle hangs below."""
    top = cy - r * 0.55
    canopy = (f"M{fmt(cx - r)} {fmt(cy)} Q{fmt(cx - r)} {fmt(top - r * 0.35)} {fmt(cx)} {fmt(top - r * 0.35)} "
              f"Q{fmt(cx + r)} {fmt(top - r * 0.35)} {fmt(cx + r)} {fmt(cy)} ")
    scallops = ""
    for i in range(4):
        x0 = cx + r - i * r / 2
        scallops += f"Q{fmt(x0 - r / 4)} {fmt(cy - r * 0.16)} {fmt(x0 - r / 2)} {fmt(cy)} "
    canopy += scallops + "Z"
    stripes = [path(f"M{fmt(cx)} {fmt(top - r * 0.35)} Q{fmt(cx + k * r * 0.25)} {fmt(cy - r * 0.4)} {fmt(cx + k * r * 0.5)} {fmt(cy)}",
                    stroke=INK, sw=4) for k in (-1, 1)]
    return [path(f"M{fmt(cx)} {fmt(cy)} L{fmt(cx)} {fmt(cy + r * 0.9)} Q{fmt(cx)} {fmt(cy + r * 1.1)} {fmt(cx - r * 0.2)} {fmt(cy + r * 1.05)}",
                 stroke=INK, sw=12), path(f"M{fmt(cx)} {fmt(cy)} L{fmt(cx)} {fmt(cy + r * 0.9)} Q{fmt(cx)} {fmt(cy + r * 1.1)} {fmt(cx - r * 0.2)} {fmt(cy + r * 1.05)}",
                 stroke=DARK_BROWN, sw=6),
            path(canopy, CORAL, sw=6),
            path(f"M{fmt(cx - r * 0.25)} {fmt(top - r * 0.28)} Q{fmt(cx - r * 0.25)} {fmt(cy - r * 0.2)} {fmt(cx - r * 0.5)} {fmt(cy)} "
                 f"Q{fmt(cx - r * 0.25)} {fmt(cy - r * 0.16)} {fmt(cx)} {fmt(cy)} Q{fmt(cx + r * 0.25)} {fmt(cy - r * 0.16)} {fmt(cx + r * 0.5)} {fmt(cy)} "
                 f"Q{fmt(cx + r * 0.25)} {fmt(cy - r * 0.2)} {fmt(cx + r * 0.25)} {fmt(top - r * 0.28)} Z", CREAM, stroke=None),
            *stripes, path(canopy, stroke=INK, sw=6),
            circle(cx, top - r * 0.38, r * 0.07, YELLOW, sw=4)]


def ice_cream_drawing(cx, cy, s):
    return [poly([(cx - 34 * s, cy), (cx + 34 * s, cy), (cx, cy + 90 * s)], SAND, sw=6),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy + 12 * s)} L{fmt(cx + 12 * s)} {fmt(cy + 48 * s)} M{fmt(cx + 20 * s)} {fmt(cy + 12 * s)} L{fmt(cx - 12 * s)} {fmt(cy + 48 * s)}", stroke="#D9A865", sw=4),
            circle(cx, cy - 8 * s, 34 * s, PINK, sw=6),
            circle(cx - 4 * s, cy - 52 * s, 28 * s, CREAM, sw=6),
            path(f"M{fmt(cx - 30 * s)} {fmt(cy + 4 * s)} Q{fmt(cx - 20 * s)} {fmt(cy + 22 * s)} {fmt(cx - 10 * s)} {fmt(cy + 6 * s)}", PINK, sw=5),
            circle(cx + 2 * s, cy - 84 * s, 9 * s, CORAL, sw=4),
            highlight(cx - 22 * s, cy - 66 * s, 16 * s, 6 * s, 0.9)]


def plank_drawing(cx, cy, w, h, angle=0):
    body = [rect(cx - w / 2, cy - h / 2, w, h, "#C98E5A", rx=h * 0.2),
            path(f"M{fmt(cx - w * 0.4)} {fmt(cy - h * 0.1)} L{fmt(cx - w * 0.05)} {fmt(cy - h * 0.1)} M{fmt(cx + w * 0.1)} {fmt(cy + h * 0.15)} L{fmt(cx + w * 0.42)} {fmt(cy + h * 0.15)}",
                 stroke=DARK_BROWN, sw=4),
            circle(cx - w * 0.44, cy, h * 0.1, DARK_BROWN, stroke=None), circle(cx + w * 0.44, cy, h * 0.1, DARK_BROWN, stroke=None),
            highlight(cx - w * 0.42, cy - h * 0.36, w * 0.3, h * 0.12, 0.5)]
    return [group(f"rotate({angle} {cx} {cy})", *body)] if angle else body


def balloon(cx, cy, r, fill, string_to):
    return [path(f"M{fmt(cx)} {fmt(cy + r * 1.15)} Q{fmt(cx + r * 0.3)} {fmt((cy + string_to[1]) / 2)} {fmt(string_to[0])} {fmt(string_to[1])}", stroke=INK, sw=3),
            ellipse(cx, cy, r * 0.88, r, fill, sw=5),
            poly([(cx - 7, cy + r + 10), (cx + 7, cy + r + 10), (cx, cy + r - 2)], fill, sw=4),
            path(f"M{fmt(cx - r * 0.5)} {fmt(cy - r * 0.3)} Q{fmt(cx - r * 0.4)} {fmt(cy - r * 0.7)} {fmt(cx - r * 0.05)} {fmt(cy - r * 0.78)}", stroke=CREAM, sw=6, extra='opacity="0.7"')]


def balloons_drawing(knot_x, knot_y, top_y, r):
    return (balloon(knot_x - r * 1.1, top_y + r * 0.4, r, CORAL, (knot_x, knot_y))
            + balloon(knot_x + r * 1.1, top_y + r * 0.5, r, TEAL, (knot_x, knot_y))
            + balloon(knot_x, top_y, r, YELLOW, (knot_x, knot_y)))


def ladder_drawing(x0, y0, w, h, rungs):
    parts = [rect(x0, y0, 16, h, "#C98E5A", rx=8), rect(x0 + w - 16, y0, 16, h, "#C98E5A", rx=8)]
    for i in range(rungs):
        y = y0 + h * (i + 0.5) / rungs
        parts.insert(0, rect(x0 + 6, y - 7, w - 12, 14, "#DDA874", rx=6, sw=5))
    return parts


def drum_drawing(cx, cy, s):
    return [rect(cx - 70 * s, cy - 30 * s, 140 * s, 90 * s, CORAL, sw=6),
            path(" ".join(f"M{fmt(cx - 70 * s + i * 35 * s)} {fmt(cy - 26 * s)} L{fmt(cx - 52 * s + i * 35 * s)} {fmt(cy + 56 * s)}" for i in range(4)), stroke=CREAM, sw=5),
            ellipse(cx, cy + 60 * s, 70 * s, 16 * s, CORAL, sw=6),
            ellipse(cx, cy - 30 * s, 70 * s, 18 * s, CREAM, sw=6),
            path(f"M{fmt(cx + 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx + 90 * s)} {fmt(cy - 100 * s)}", stroke=INK, sw=10),
            path(f"M{fmt(cx + 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx + 90 * s)} {fmt(cy - 100 * s)}", stroke=SAND, sw=5),
            circle(cx + 92 * s, cy - 102 * s, 10 * s, CREAM, sw=5),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx - 84 * s)} {fmt(cy - 96 * s)}", stroke=INK, sw=10),
            path(f"M{fmt(cx - 20 * s)} {fmt(cy - 40 * s)} L{fmt(cx - 84 * s)} {fmt(cy - 96 * s)}", stroke=SAND, sw=5),
            circle(cx - 86 * s, cy - 98 * s, 10 * s, CREAM, sw=5)]


STREAM_WATER = "M112 140 Q82 360 30 640 Q10 800 0 1040 L300 1040 Q290 800 270 640 Q218 360 188 140 Z"


def stream_back():
    """A stream crossing the meadow toward the viewer, 3 by 10.4 units, narrow where it comes from.
    It rises no higher than the path's far edge (y 140 here), so nothing of it stands above the path."""
    return svg(300, 1040,
               path(STREAM_WATER, "#3C78B5", sw=7),
               path("M118 220 Q140 212 164 220 M100 330 Q130 320 160 330 M170 520 Q210 506 250 520", stroke="#5BA0D8", sw=6))


def stream_gap():
    """The stream's own top where it breaks the path (x 105..195, y 140..185 of the stream), drawn
    again over it: the stretch Kelo has to cross, small enough to stay clear of the cards."""
    return svg(90, 45, group("translate(-105 -140)", path(STREAM_WATER, "#3C78B5", sw=7)))


def stream_front():
    """The near water, drawn over whatever stands in the stream; its top edge is the water line."""
    wave = "M24 20 Q60 4 96 20 Q132 36 168 20 Q204 4 240 20 Q262 30 278 22"
    return svg(300, 840,
               path(wave + " Q286 500 300 840 L0 840 Q12 500 24 20 Z", WATER, sw=7),
               path(wave, stroke=CREAM, sw=6),
               path("M70 120 Q100 110 130 120 M170 260 Q205 248 240 260 M60 420 Q100 408 140 420 M150 600 Q195 586 240 600",
                    stroke="#8FD3F0", sw=6))


def splash():
    drops = []
    for i, a in enumerate(range(-150, -20, 22)):
        r = math.radians(a)
        x, y = 200 + 150 * math.cos(r), 200 + 150 * math.sin(r)
        drops.append(path(f"M{fmt(x)} {fmt(y - 16)} Q{fmt(x - 12)} {fmt(y + 4)} {fmt(x)} {fmt(y + 10)} Q{fmt(x + 12)} {fmt(y + 4)} {fmt(x)} {fmt(y - 16)} Z", "#9ED8F5", sw=4))
    return svg(400, 240, path("M60 230 Q100 140 130 200 Q160 110 200 190 Q240 110 270 200 Q300 140 340 230 Z", WATER, sw=6), *drops)


def tree():
    parts = [path("M270 1200 Q310 900 300 600 L420 600 Q410 900 460 1200 Z", BROWN, sw=7),
             path("M330 700 Q220 640 60 650", stroke=INK, sw=34),
             path("M330 700 Q220 640 60 650", stroke=BROWN, sw=22),
             path("M340 860 Q360 960 350 1100", stroke=DARK_BROWN, sw=6),
             ellipse(372, 980, 26, 40, DARK_BROWN, sw=5)]
    crown = ((360, 360, 270), (170, 440, 170), (560, 440, 150), (380, 170, 170), (210, 250, 150), (540, 260, 150))
    parts += [circle(cx, cy, r, GREEN, sw=14) for cx, cy, r in crown]
    parts += [circle(cx, cy, r, GREEN, stroke=None) for cx, cy, r in crown]
    for cx, cy in ((250, 300), (430, 220), (520, 420), (330, 450), (180, 430)):
        parts.append(path(f"M{cx - 30} {cy} Q{cx} {cy - 30} {cx + 30} {cy}", stroke=LEAF, sw=8))
    for cx, cy in ((300, 180), (470, 330), (220, 360), (600, 360)):
        parts.append(circle(cx, cy, 14, CORAL, sw=4))
    parts.append(path("M200 140 Q260 60 360 60", stroke=PALE_LEAF, sw=12, extra='opacity="0.7"'))
    return svg(720, 1200, *parts)


def kitten():
    fur, dark = "#C9C2CF", "#9C93A6"
    return svg(170, 160,
               path("M120 140 Q168 130 158 90 Q150 70 140 86", stroke=INK, sw=16),
               path("M120 140 Q168 130 158 90 Q150 70 140 86", stroke=fur, sw=8),
               ellipse(88, 120, 48, 36, fur, sw=6),
               path("M44 60 L46 14 L76 36 Z M132 60 L130 14 L100 36 Z", fur, sw=6),
               ellipse(88, 66, 50, 40, fur, sw=6),
               path("M50 38 L50 22 L64 32 Z M126 38 L126 22 L112 32 Z", PINK, stroke=None),
               path("M78 30 L80 40 M88 28 L88 39 M98 30 L96 40", stroke=dark, sw=4),
               ellipse(70, 66, 6, 8, INK, stroke=None), ellipse(106, 66, 6, 8, INK, stroke=None),
               circle(72, 63, 2, WHITE, stroke=None), circle(108, 63, 2, WHITE, stroke=None),
               path("M84 78 L92 78 L88 83 Z", PINK, sw=3),
               path("M80 88 Q84 92 88 86 Q92 92 96 88", stroke=INK, sw=3),
               path("M44 76 L20 72 M44 82 L22 86 M132 76 L156 72 M132 82 L154 86", stroke=INK, sw=3),
               ellipse(66, 150, 14, 8, fur, sw=5), ellipse(108, 150, 14, 8, fur, sw=5))


def notes():
    def note(x, y, s, fill):
        return [ellipse(x, y, 16 * s, 12 * s, fill, sw=5, extra=f'transform="rotate(-20 {x} {y})"'),
                path(f"M{fmt(x + 14 * s)} {fmt(y - 4 * s)} L{fmt(x + 14 * s)} {fmt(y - 70 * s)} Q{fmt(x + 40 * s)} {fmt(y - 56 * s)} {fmt(x + 36 * s)} {fmt(y - 36 * s)}", stroke=INK, sw=6)]
    return svg(320, 240, *note(60, 190, 1.1, CORAL), *note(170, 120, 1.3, YELLOW), *note(270, 190, 1.0, TEAL),
               star(130, 40, 16, 6, YELLOW), star(250, 60, 12, 5, CREAM))


def hearts():
    return svg(320, 240, heart(80, 150, 1.1, PINK), heart(170, 80, 1.5, CORAL), heart(260, 160, 1.0, PINK),
               star(60, 50, 16, 6, YELLOW), star(280, 60, 14, 5, YELLOW), star(160, 200, 10, 4, CREAM))


def draw():
    d = "Sprites/Level1/"
    save(d + "Park.svg", park_background())
    save(d + "CloudsA.svg", clouds_tile(1))
    save(d + "CloudsB.svg", clouds_tile(2))
    save(d + "Sun.svg", sun())
    save(d + "RainCloud.svg", rain_cloud())
    save(d + "Rain.svg", rain_tile())
    save(d + "Gloom.svg", gloom())
    save(d + "Rainbow.svg", rainbow())
    save(d + "Lightning.svg", lightning())
    save(d + "UmbrellaOpen.svg", svg(320, 320, *umbrella_drawing(160, 130, 140)))
    save(d + "IceCreamCone.svg", svg(120, 200, *ice_cream_drawing(60, 104, 0.9)))
    save(d + "Stream.svg", stream_back())
    save(d + "StreamGap.svg", stream_gap())
    save(d + "StreamFront.svg", stream_front())
    save(d + "Plank.svg", svg(400, 70, *plank_drawing(200, 35, 384, 52)))
    save(d + "Balloons.svg", svg(260, 420, *balloons_drawing(130, 410, 80, 62)))
    save(d + "DuckToy.svg", svg(180, 130, *duck_drawing(92, 70, 0.95)))
    save(d + "Splash.svg", splash())
    save(d + "Tree.svg", tree())
    save(d + "Kitten.svg", kitten())
    save(d + "LadderTall.svg", svg(160, 620, *ladder_drawing(4, 4, 150, 612, 7)))
    save(d + "DrumSet.svg", svg(240, 230, *drum_drawing(110, 140, 1.0)))
    save(d + "Notes.svg", notes())
    save(d + "Hearts.svg", hearts())
    i = d + "Items/"
    save(i + "Umbrella.svg", item_frame(group("rotate(-12 110 100)", *umbrella_drawing(110, 92, 82))))
    save(i + "IceCream.svg", item_frame(group("rotate(10 110 110)", *ice_cream_drawing(110, 100, 1.0))))
    save(i + "Plank.svg", item_frame(*plank_drawing(110, 110, 200, 48, -35)))
    save(i + "Balloon.svg", item_frame(*balloons_drawing(110, 200, 50, 40)))
    save(i + "Duck.svg", item_frame(*duck_drawing(114, 120, 1.1)))
    save(i + "Ladder.svg", item_frame(group("rotate(20 110 110)", *ladder_drawing(60, 14, 100, 190, 5))))
    save(i + "Drum.svg", item_frame(*drum_drawing(104, 126, 0.95)))


