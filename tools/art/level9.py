"""Level 9: crossing the city with Nuna: traffic, a runaway balloon and the bus."""

import random

from common import *
from level1 import balloon

ASPHALT, ASPHALT_DARK = "#6E6A78", "#5A5664"
PAVEMENT, PAVEMENT_DARK = "#D8CFC4", "#BFB4A8"
BRICK, GLASS = "#E08A6A", "#BFE6F5"
BUS = "#F4B43C"


def city_background():
    rnd = random.Random(91)
    defs = vgradient("sky", [(0, "#7CC8F0"), (1, "#E2F5FC")], 0, 900)
    parts = [rect(0, 0, 1080, 1000, "url(#sky)", stroke=None)]
    # The skyline: towers with windows.
    x = -20
    while x < 1080:
        w, h = rnd.uniform(130, 200), rnd.uniform(260, 560)
        fill = rnd.choice([BRICK, "#9C8CC8", "#7FBFA8", "#E8B86A"])
        parts.append(rect(x, 940 - h, w, h + 20, fill, sw=6))
        for wy in range(int(960 - h), 900, 60):
            for wx in range(int(x + 18), int(x + w - 30), 44):
                parts.append(rect(wx, wy, 24, 30, GLASS, rx=3, sw=3))
        x += w + rnd.uniform(-10, 20)
    # The far pavement, the road with its zebra crossing, the near pavement (its edge at world y -3).
    parts += [rect(-10, 900, 1100, 110, PAVEMENT, sw=6), rect(-10, 1000, 1100, 420, ASPHALT, stroke=None),
              path("M-10 1000 L1090 1000 M-10 1420 L1090 1420", stroke=INK, sw=7)]
    for x in range(-10, 1090, 120):
        parts.append(rect(x, 1206, 70, 10, CREAM, stroke=None, extra='opacity="0.8"'))
    for i in range(6):
        parts.append(rect(400 + i * 0, 1030 + i * 64, 280, 36, CREAM, stroke=None))
    parts.append(rect(-10, 1420, 1100, 900, PAVEMENT, stroke=None))
    for y in range(1500, 2300, 110):
        parts.append(path(f"M-10 {y} L1090 {y}", stroke=PAVEMENT_DARK, sw=5))
        off = 0 if (y // 110) % 2 else 90
        for x in range(-10 + off, 1090, 180):
            parts.append(path(f"M{x} {y} L{x} {y + 110}", stroke=PAVEMENT_DARK, sw=5))
    parts.append(rect(-10, 1420, 1100, 40, PAVEMENT_DARK, stroke=None))
    parts.append(path("M-10 1460 L1090 1460", stroke=INK, sw=5))
    return backdrop(1080, 2280, *parts, defs=defs)


def clouds_tile():
    rnd = random.Random(92)
    parts = []
    for i in range(3):
        w = rnd.uniform(180, 240)
        parts += cloud(120 + i * 360 + rnd.uniform(-30, 30), rnd.uniform(120, 240), w, w * 0.4, WHITE, sw=3)
    return svg(1080, 340, *parts)


def car(x, fill, flip=False):
    body = [path(f"M{x} 190 L{x} 140 Q{x} 120 {x + 30} 116 L{x + 70} 70 Q{x + 80} 60 {x + 100} 60 L{x + 210} 60 Q{x + 230} 60 {x + 240} 76 L{x + 270} 116 "
                 f"Q{x + 320} 120 {x + 320} 150 L{x + 320} 190 Z", fill, sw=6),
            path(f"M{x + 84} 112 L{x + 108} 80 L{x + 150} 80 L{x + 150} 112 Z M{x + 170} 112 L{x + 170} 80 L{x + 216} 80 L{x + 240} 112 Z", GLASS, sw=4),
            circle(x + 70, 196, 30, INK, stroke=None), circle(x + 70, 196, 12, GREY, stroke=None),
            circle(x + 250, 196, 30, INK, stroke=None), circle(x + 250, 196, 12, GREY, stroke=None),
            rect(x + 296, 140, 24, 16, YELLOW, rx=5, sw=3), highlight(x + 20, 128, 80, 8)]
    return group(f"matrix(-1 0 0 1 {2 * x + 320} 0)", *body) if flip else "\n".join(body)


def traffic_tile():
    return svg(1080, 240, car(60, CORAL), car(640, TEAL))


def bus():
    return svg(760, 400,
               rect(20, 40, 720, 300, BUS, rx=40, sw=8),
               *[rect(60 + i * 130, 80, 110, 110, GLASS, rx=12, sw=5) for i in range(4)],
               rect(590, 80, 110, 210, GLASS, rx=12, sw=5),
               # The driver: a bunny with big ears.
               ellipse(645, 170, 34, 30, WHITE, sw=4), ellipse(630, 120, 10, 30, WHITE, sw=4), ellipse(660, 120, 10, 30, WHITE, sw=4),
               circle(635, 166, 4, INK, stroke=None), circle(655, 166, 4, INK, stroke=None),
               rect(20, 220, 720, 30, CORAL, stroke=None), path("M20 220 L740 220 M20 250 L740 250", stroke=INK, sw=5),
               circle(160, 340, 48, INK, stroke=None), circle(160, 340, 20, GREY, stroke=None),
               circle(600, 340, 48, INK, stroke=None), circle(600, 340, 20, GREY, stroke=None),
               highlight(60, 56, 240, 12))


def bus_stop():
    return svg(160, 520, rect(72, 80, 16, 440, GREY, sw=5), circle(80, 80, 70, TEAL, sw=7),
               rect(40, 60, 80, 40, WHITE, rx=8, sw=4), path("M56 80 L104 80", stroke=INK, sw=6))


def lamppost():
    return svg(200, 760, rect(86, 80, 28, 680, NAVY, rx=10, sw=6), path("M100 80 Q100 20 160 24", stroke=INK, sw=18),
               path("M100 80 Q100 20 160 24", stroke=NAVY, sw=8), ellipse(164, 40, 30, 20, YELLOW, sw=5))


def trash_can():
    return svg(200, 240, rect(30, 50, 140, 180, GREY, rx=12, sw=6), rect(16, 30, 168, 30, "#9C948C", rx=10, sw=6),
               *[path(f"M{x} 80 L{x} 210", stroke="#8C847C", sw=6) for x in (70, 100, 130)], rect(80, 10, 40, 24, "#9C948C", rx=8, sw=5))


def cone(cx, cy, s):
    return [poly([(cx - 30 * s, cy + 70 * s), (cx - 8 * s, cy - 80 * s), (cx + 8 * s, cy - 80 * s), (cx + 30 * s, cy + 70 * s)], ORANGE, sw=5),
            path(f"M{cx - 20 * s:.0f} {cy:.0f} L{cx + 20 * s:.0f} {cy:.0f} M{cx - 14 * s:.0f} {cy - 40 * s:.0f} L{cx + 14 * s:.0f} {cy - 40 * s:.0f}", stroke=WHITE, sw=14 * s),
            rect(cx - 60 * s, cy + 66 * s, 120 * s, 18 * s, ORANGE, rx=6 * s, sw=5)]


def remote(cx, cy, s):
    return [rect(cx - 36 * s, cy - 90 * s, 72 * s, 180 * s, NAVY, rx=20 * s, sw=5),
            circle(cx, cy - 54 * s, 16 * s, CORAL, sw=4),
            rect(cx - 20 * s, cy - 14 * s, 14 * s, 40 * s, WHITE, rx=3 * s, stroke=None), rect(cx + 6 * s, cy - 14 * s, 14 * s, 40 * s, WHITE, rx=3 * s, stroke=None),
            *[circle(cx + dx * s, cy + dy * s, 8 * s, GREY, stroke=None) for dx in (-16, 16) for dy in (46, 70)]]


def skateboard(cx, cy, s):
    return [rect(cx - 100 * s, cy - 16 * s, 200 * s, 32 * s, PURPLE, rx=16 * s, sw=5),
            path(f"M{cx - 60 * s:.0f} {cy:.0f} L{cx + 60 * s:.0f} {cy:.0f}", stroke=YELLOW, sw=6 * s),
            circle(cx - 60 * s, cy + 32 * s, 16 * s, CORAL, sw=4), circle(cx + 60 * s, cy + 32 * s, 16 * s, CORAL, sw=4)]


def pogo(cx, cy, s):
    return [rect(cx - 8 * s, cy - 90 * s, 16 * s, 170 * s, GREY, rx=6 * s, sw=4),
            rect(cx - 50 * s, cy - 90 * s, 100 * s, 16 * s, CORAL, rx=8 * s, sw=4),
            rect(cx - 40 * s, cy + 20 * s, 80 * s, 14 * s, TEAL, rx=6 * s, sw=4),
            path(f"M{cx - 12 * s:.0f} {cy + 40 * s:.0f} " + " ".join(f"L{cx + (12 if i % 2 else -12) * s:.0f} {cy + (48 + i * 8) * s:.0f}" for i in range(6)), stroke=INK, sw=5)]


def whistle(cx, cy, s):
    return [path(f"M{cx + 40 * s:.0f} {cy - 20 * s:.0f} L{cx + 100 * s:.0f} {cy - 20 * s:.0f} L{cx + 100 * s:.0f} {cy + 10 * s:.0f} L{cx + 40 * s:.0f} {cy + 10 * s:.0f}", GREY, sw=5),
            circle(cx, cy + 10 * s, 56 * s, YELLOW, sw=5), circle(cx, cy + 10 * s, 16 * s, INK, stroke=None),
            path(f"M{cx - 40 * s:.0f} {cy - 30 * s:.0f} Q{cx - 80 * s:.0f} {cy - 80 * s:.0f} {cx - 40 * s:.0f} {cy - 100 * s:.0f}", stroke=CORAL, sw=6)]


def flag(cx, cy, s):
    return [rect(cx - 60 * s, cy - 90 * s, 12 * s, 190 * s, BROWN, rx=5 * s, sw=4),
            path(f"M{cx - 48 * s:.0f} {cy - 86 * s:.0f} Q{cx + 10 * s:.0f} {cy - 110 * s:.0f} {cx + 80 * s:.0f} {cy - 80 * s:.0f} L{cx + 80 * s:.0f} {cy - 10 * s:.0f} Q{cx + 10 * s:.0f} {cy - 40 * s:.0f} {cx - 48 * s:.0f} {cy - 16 * s:.0f} Z", CORAL, sw=5),
            star(cx + 16 * s, cy - 52 * s, 18 * s, 8 * s, YELLOW, points=5)]


def sneakers(cx, cy, s):
    one = lambda x: [path(f"M{x - 60 * s:.0f} {cy + 30 * s:.0f} L{x - 60 * s:.0f} {cy - 30 * s:.0f} Q{x - 30 * s:.0f} {cy - 40 * s:.0f} {x - 10 * s:.0f} {cy - 10 * s:.0f} "
                          f"Q{x + 40 * s:.0f} {cy - 6 * s:.0f} {x + 60 * s:.0f} {cy + 20 * s:.0f} L{x + 60 * s:.0f} {cy + 30 * s:.0f} Z", TEAL, sw=5),
                     rect(x - 64 * s, cy + 26 * s, 128 * s, 16 * s, WHITE, rx=6 * s, sw=4),
                     path(f"M{x - 30 * s:.0f} {cy - 14 * s:.0f} L{x - 14 * s:.0f} {cy - 20 * s:.0f} M{x - 30 * s:.0f} {cy:.0f} L{x - 8 * s:.0f} {cy - 6 * s:.0f}", stroke=WHITE, sw=5),
                     # Laces undone and trailing: these will trip someone up.
                     path(f"M{x - 20 * s:.0f} {cy - 12 * s:.0f} Q{x - 50 * s:.0f} {cy + 70 * s:.0f} {x - 10 * s:.0f} {cy + 74 * s:.0f} Q{x + 20 * s:.0f} {cy + 76 * s:.0f} {x + 10 * s:.0f} {cy + 56 * s:.0f} "
                          f"M{x - 20 * s:.0f} {cy - 12 * s:.0f} Q{x + 30 * s:.0f} {cy + 50 * s:.0f} {x + 44 * s:.0f} {cy + 70 * s:.0f}", stroke=INK, sw=5)]
    return one(cx - 30 * s) + one(cx + 40 * s)


def carrot(cx, cy, s):
    return [path(f"M{cx:.0f} {cy - 70 * s:.0f} Q{cx - 20 * s:.0f} {cy - 110 * s:.0f} {cx - 40 * s:.0f} {cy - 100 * s:.0f} M{cx:.0f} {cy - 70 * s:.0f} Q{cx + 10 * s:.0f} {cy - 120 * s:.0f} {cx + 30 * s:.0f} {cy - 110 * s:.0f}", GREEN, sw=5),
            path(f"M{cx - 36 * s:.0f} {cy - 70 * s:.0f} Q{cx:.0f} {cy - 80 * s:.0f} {cx + 36 * s:.0f} {cy - 70 * s:.0f} L{cx + 4 * s:.0f} {cy + 90 * s:.0f} Q{cx:.0f} {cy + 96 * s:.0f} {cx - 4 * s:.0f} {cy + 90 * s:.0f} Z", ORANGE, sw=5),
            path(f"M{cx - 24 * s:.0f} {cy - 30 * s:.0f} L{cx - 6 * s:.0f} {cy - 30 * s:.0f} M{cx + 6 * s:.0f} {cy + 10 * s:.0f} L{cx + 18 * s:.0f} {cy + 10 * s:.0f}", stroke=INK, sw=4)]


def gum(cx, cy, s):
    return [rect(cx - 80 * s, cy - 40 * s, 160 * s, 80 * s, PINK, rx=14 * s, sw=5),
            rect(cx - 30 * s, cy - 40 * s, 60 * s, 80 * s, WHITE, stroke=None), path(f"M{cx - 30 * s:.0f} {cy - 40 * s:.0f} L{cx - 30 * s:.0f} {cy + 40 * s:.0f} M{cx + 30 * s:.0f} {cy - 40 * s:.0f} L{cx + 30 * s:.0f} {cy + 40 * s:.0f}", stroke=INK, sw=4),
            path(f"M{cx - 14 * s:.0f} {cy:.0f} L{cx + 14 * s:.0f} {cy:.0f}", stroke=CORAL, sw=8 * s)]


def bubble():
    return svg(300, 300, circle(150, 150, 140, PINK, sw=7, extra='fill-opacity="0.85"'),
               path("M70 110 Q90 60 140 50", stroke=WHITE, sw=14, extra='opacity="0.8"'))


def pigeon():
    return svg(200, 160, ellipse(100, 96, 64, 40, GREY, sw=5), circle(150, 64, 26, GREY, sw=5),
               poly([(172, 60), (196, 68), (172, 74)], ORANGE, sw=3), circle(156, 58, 5, INK, stroke=None),
               path("M60 80 Q20 30 70 40 Q100 50 110 80", "#9C948C", sw=5), path("M140 86 L156 100", stroke=TEAL, sw=8))


def pause_sign():
    return svg(240, 240, circle(120, 120, 110, WHITE, sw=8, extra='opacity="0.9"'),
               rect(76, 62, 32, 116, NAVY, rx=8, stroke=None), rect(132, 62, 32, 116, NAVY, rx=8, stroke=None))


def dizzy_stars():
    return svg(240, 120, *[star(x, y, 22, 9, YELLOW, INK, 4, points=5) for x, y in ((40, 70), (120, 40), (200, 70))])


def fare_bubble():
    """The bunny driver's speech bubble: the fare he asks for is a carrot."""
    return svg(220, 200, path("M110 14 Q200 14 200 84 Q200 150 120 150 L70 194 L80 146 Q20 136 20 84 Q20 14 110 14 Z", WHITE, sw=6),
               group("rotate(35 110 84)", *carrot(110, 90, 0.6)))


def honk():
    return svg(200, 200, *[path(f"M{40 + i * 50} {40 + i * 20} L{20 + i * 60} {100 + i * 10}", stroke=CORAL, sw=12) for i in range(3)])


def draw():
    d = "Sprites/Level9/"
    save(d + "City.svg", city_background())
    save(d + "Clouds.svg", clouds_tile())
    save(d + "Traffic.svg", traffic_tile())
    save(d + "Bus.svg", bus())
    save(d + "BusStop.svg", bus_stop())
    save(d + "Lamppost.svg", lamppost())
    save(d + "TrashCan.svg", trash_can())
    save(d + "Balloon.svg", svg(140, 300, *balloon(70, 80, 56, CORAL, (70, 296))))
    save(d + "Pigeon.svg", pigeon())
    save(d + "Pause.svg", pause_sign())
    save(d + "Stars.svg", dizzy_stars())
    save(d + "Honk.svg", honk())
    save(d + "Fare.svg", fare_bubble())
    save(d + "Bubble.svg", bubble())
    i = d + "Items/"
    save(i + "Cone.svg", item_frame(*cone(110, 100, 1.0)))
    save(i + "Remote.svg", item_frame(group("rotate(-20 110 110)", *remote(110, 104, 0.95))))
    save(i + "Skateboard.svg", item_frame(group("rotate(-10 110 110)", *skateboard(110, 110, 0.95))))
    save(i + "Pogo.svg", item_frame(group("rotate(15 110 110)", *pogo(110, 104, 1.0))))
    save(i + "Whistle.svg", item_frame(*whistle(100, 110, 1.0)))
    save(i + "Flag.svg", item_frame(*flag(104, 120, 1.0)))
    save(i + "Sneakers.svg", item_frame(*sneakers(104, 104, 0.9)))
    save(i + "Gum.svg", item_frame(group("rotate(-15 110 110)", *gum(110, 110, 1.0))))
    save(i + "Carrot.svg", item_frame(group("rotate(30 110 110)", *carrot(110, 110, 1.0))))
