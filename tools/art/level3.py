"""Level 3: Mimi's birthday cake, baked in Kelo's bakery."""

import random

from common import *

D = "Sprites/Level3/"
WALL = "#F8D9B5"
WALL_DARK = "#E9B98F"
TILE_A = "#FFF1DC"
TILE_B = "#F2C7A5"


def loaf(x, y, s, fill="#D99A5B"):
    return [ellipse(x, y, 60 * s, 34 * s, fill, sw=5),
            path(f"M{fmt(x - 30 * s)} {fmt(y - 16 * s)} L{fmt(x - 20 * s)} {fmt(y + 6 * s)} M{fmt(x)} {fmt(y - 22 * s)} L{fmt(x + 6 * s)} {fmt(y + 4 * s)} "
                 f"M{fmt(x + 28 * s)} {fmt(y - 16 * s)} L{fmt(x + 32 * s)} {fmt(y + 6 * s)}", stroke="#F3CF9A", sw=5)]


def bakery():
    rnd = random.Random(301)
    parts = [rect(0, 0, 1080, 1460, WALL, stroke=None)]
    parts += [rect(x, 0, 40, 1100, "#F3CDA3", stroke=None) for x in range(60, 1080, 160)]
    # Shelves of bread and a round clock.
    for y in (600, 880):
        parts += [rect(40, y, 420, 26, DARK_BROWN, rx=6, sw=5)]
        for x in (110, 230, 350):
            parts += loaf(x, y - 32, rnd.uniform(0.8, 1.0), rnd.choice(["#D99A5B", "#C9844A", "#E8B070"]))
    parts += [circle(800, 560, 90, CREAM, sw=7), path("M800 560 L800 500 M800 560 L846 580", stroke=INK, sw=8),
              circle(800, 560, 8, INK, stroke=None)]
    # Bunting across the top.
    # Bunting across the top, below the progress bar.
    parts.append(path("M0 290 Q270 370 540 290 Q810 370 1080 290", stroke=INK, sw=4))
    for i, x in enumerate(range(40, 1060, 90)):
        y = 290 + 80 * math.sin(math.pi * ((x % 540) / 540)) * 0.9
        parts.append(poly([(x - 26, y - 6), (x + 26, y - 6), (x, y + 46)], [CORAL, YELLOW, TEAL, PINK][i % 4], sw=4))
    parts += [rect(-10, 1100, 1100, 340, WALL_DARK, stroke=None), path("M-10 1100 L1090 1100", stroke=INK, sw=6)]
    parts += [path(f"M{x} 1100 L{x} 1440", stroke="#D9A67A", sw=5) for x in range(90, 1080, 120)]
    # The floor: tiles, the edge at world y -3.
    parts.append(rect(-10, 1440, 1100, 860, TILE_A, stroke=None))
    for row in range(8):
        for col in range(10):
            if (row + col) % 2:
                parts.append(rect(col * 120 - 20, 1440 + row * 110, 120, 110, TILE_B, stroke=None))
    parts.append(path("M-10 1440 L1090 1440", stroke=INK, sw=7))
    return backdrop(1080, 2280, *parts)


def counter():
    return svg(400, 240, rect(10, 10, 380, 40, "#C98E5A", rx=10, sw=6), rect(30, 50, 340, 186, "#E9B98F", sw=6),
               rect(60, 80, 130, 120, "#F3CDA3", rx=8, sw=5), rect(210, 80, 130, 120, "#F3CDA3", rx=8, sw=5),
               circle(176, 140, 7, INK, stroke=None), circle(224, 140, 7, INK, stroke=None))


def bowl(dough):
    parts = []
    if dough == "flat":
        parts.append(ellipse(110, 50, 78, 16, "#FBEBC8", sw=5))
    parts += [path("M14 50 Q20 130 110 130 Q200 130 206 50 Z", TEAL, sw=6), path("M10 50 L210 50", stroke=INK, sw=6),
              path("M40 70 Q50 104 90 112", stroke=CREAM, sw=7, extra='opacity="0.6"')]
    return svg(220, 140, *parts)


def risen_dough():
    return svg(240, 180, path("M20 170 Q0 90 60 60 Q80 10 130 20 Q190 20 200 70 Q244 100 220 170 Z", "#FBEBC8", sw=6),
               path("M70 70 Q90 44 124 44", stroke=WHITE, sw=9))


def oven(lit=False):
    window = "#FFB347" if lit else "#3B3F5C"
    parts = [rect(10, 10, 280, 400, GREY, rx=20, sw=7), rect(30, 30, 240, 60, "#D8D2CC", rx=10, sw=5)]
    parts += [circle(x, 60, 16, CORAL if lit else CREAM, sw=4) for x in (80, 150, 220)]
    parts += [rect(40, 120, 220, 250, "#9C948C", rx=14, sw=6), rect(66, 150, 168, 140, window, rx=10, sw=5),
              rect(70, 320, 160, 18, INK, rx=9, stroke=None)]
    return svg(300, 420, *parts)


def oven_glow():
    return svg(168, 140, rect(0, 0, 168, 140, "#FFC94A", rx=10, stroke=None, extra='opacity="0.85"'),
               path("M30 120 Q50 40 84 90 Q110 30 140 120 Z", CORAL, stroke=None))


def frost_badge():
    arms = [path(f"M60 60 L{fmt(60 + 40 * math.cos(a))} {fmt(60 + 40 * math.sin(a))}", stroke=WATER, sw=9)
            for a in (i * math.pi / 3 for i in range(6))]
    return svg(120, 120, circle(60, 60, 56, WHITE, sw=5), *arms, circle(60, 60, 10, WATER, stroke=None))


def smog():
    return backdrop(1080, 2280, rect(0, 0, 1080, 2280, "#6E6A78", stroke=None))


def letter():
    return svg(300, 220, rect(10, 10, 280, 200, CREAM, rx=12, sw=6), path("M10 10 L150 110 L290 10", stroke=INK, sw=5),
               heart(150, 150, 0.9, CORAL), star(60, 160, 16, 6, YELLOW, INK, 3, points=5), star(240, 160, 16, 6, YELLOW, INK, 3, points=5))


def yeast_drawing(cx, cy, s):
    """A paper sachet with a crimped top, printed with a loaf that rises: what yeast does, without a word."""
    top, bottom, left, right = cy - 80 * s, cy + 80 * s, cx - 66 * s, cx + 66 * s
    crimp = " ".join(f"L{fmt(left + k * 11 * s)} {fmt(top + (0 if k % 2 else 8 * s))}" for k in range(13))
    arrow = lambda x: path(f"M{fmt(x)} {fmt(cy + 6 * s)} L{fmt(x)} {fmt(cy - 40 * s)} M{fmt(x - 12 * s)} {fmt(cy - 28 * s)} "
                           f"L{fmt(x)} {fmt(cy - 42 * s)} L{fmt(x + 12 * s)} {fmt(cy - 28 * s)}", stroke="#C8412F", sw=8)
    return [path(f"M{fmt(left)} {fmt(top + 8 * s)} {crimp} L{fmt(right)} {fmt(bottom)} L{fmt(left)} {fmt(bottom)} Z", "#F3E3C3", sw=6),
            path(f"M{fmt(left)} {fmt(top + 22 * s)} L{fmt(right)} {fmt(top + 22 * s)}", stroke=INK, sw=4),
            *loaf(cx, cy + 44 * s, 0.9 * s, "#C9844A"),
            arrow(cx - 38 * s), arrow(cx + 38 * s),
            *[circle(cx + dx * s, cy + dy * s, 7 * s, "#FFFFFF", sw=3) for dx, dy in ((0, -30), (-8, -4), (12, -12))],
            highlight(right - 22 * s, top + 32 * s, 10 * s, 60 * s, 0.6)]


def pump_drawing(cx, cy, s):
    return [rect(cx - 20 * s, cy - 60 * s, 40 * s, 140 * s, CORAL, rx=10 * s, sw=6),
            path(f"M{fmt(cx)} {fmt(cy - 60 * s)} L{fmt(cx)} {fmt(cy - 90 * s)}", stroke=INK, sw=10),
            rect(cx - 50 * s, cy - 104 * s, 100 * s, 20 * s, INK, rx=8 * s, stroke=None),
            rect(cx - 50 * s, cy + 76 * s, 100 * s, 16 * s, GREY, rx=6 * s, sw=5),
            path(f"M{fmt(cx + 20 * s)} {fmt(cy + 40 * s)} Q{fmt(cx + 80 * s)} {fmt(cy + 50 * s)} {fmt(cx + 70 * s)} {fmt(cy - 20 * s)}", stroke=INK, sw=8),
            highlight(cx - 14 * s, cy - 50 * s, 10 * s, 60 * s, 0.6)]


def drop(x, y, s, fill=WATER):
    return path(f"M{fmt(x)} {fmt(y - 16 * s)} Q{fmt(x + 12 * s)} {fmt(y + 2 * s)} {fmt(x)} {fmt(y + 10 * s)} "
                f"Q{fmt(x - 12 * s)} {fmt(y + 2 * s)} {fmt(x)} {fmt(y - 16 * s)} Z", fill, sw=3.5)


def wet_logs_drawing(cx, cy, s):
    """Logs fished out of the rain barrel: dark with water, dripping into a puddle, which is why they
    will never light."""
    out = [ellipse(cx, cy + 70 * s, 96 * s, 16 * s, WATER, sw=4)]
    for dx, dy, ang in ((-30, 20, -12), (30, 20, 12), (0, -16, 0)):
        x, y = cx + dx * s, cy + dy * s
        out.append(group(f"rotate({ang} {fmt(x)} {fmt(y)})", rect(x - 70 * s, y - 20 * s, 140 * s, 40 * s, "#6E4E3A", rx=20 * s, sw=5),
                         ellipse(x + 60 * s, y, 14 * s, 18 * s, "#A88C6A", sw=4), ellipse(x + 60 * s, y, 6 * s, 8 * s, "none", stroke=DARK_BROWN, sw=3)))
    out += [path(f"M{fmt(cx - 70 * s)} {fmt(cy - 34 * s)} Q{fmt(cx)} {fmt(cy - 44 * s)} {fmt(cx + 60 * s)} {fmt(cy - 36 * s)}", stroke=WATER, sw=6)]
    out += [drop(cx + dx * s, cy + dy * s, s) for dx, dy in ((-70, 58), (-20, 62), (44, 56), (86, 40), (-92, 8))]
    return out


def hairdryer_drawing(cx, cy, s):
    return [rect(cx - 20 * s, cy + 10 * s, 40 * s, 90 * s, PURPLE, rx=12 * s, sw=6),
            path(f"M{fmt(cx - 70 * s)} {fmt(cy - 50 * s)} L{fmt(cx + 60 * s)} {fmt(cy - 60 * s)} Q{fmt(cx + 80 * s)} {fmt(cy - 20 * s)} {fmt(cx + 60 * s)} {fmt(cy + 20 * s)} "
                 f"L{fmt(cx - 70 * s)} {fmt(cy + 14 * s)} Q{fmt(cx - 100 * s)} {fmt(cy - 18 * s)} {fmt(cx - 70 * s)} {fmt(cy - 50 * s)} Z", LAVENDER, sw=6),
            ellipse(cx + 64 * s, cy - 20 * s, 12 * s, 38 * s, INK, stroke=None),
            path(f"M{fmt(cx + 90 * s)} {fmt(cy - 40 * s)} L{fmt(cx + 110 * s)} {fmt(cy - 46 * s)} M{fmt(cx + 92 * s)} {fmt(cy - 16 * s)} L{fmt(cx + 116 * s)} {fmt(cy - 16 * s)} "
                 f"M{fmt(cx + 90 * s)} {fmt(cy + 8 * s)} L{fmt(cx + 110 * s)} {fmt(cy + 14 * s)}", stroke=INK, sw=4),
            highlight(cx - 60 * s, cy - 40 * s, 60 * s, 8 * s, 0.7)]


def match_stick(x, y, s, lit):
    """One match standing up from (x, y), its red head on top, burning when `lit`."""
    out = [rect(x - 7 * s, y - 100 * s, 14 * s, 100 * s, SAND, rx=4 * s, sw=4),
           ellipse(x, y - 104 * s, 12 * s, 16 * s, "#C8412F", sw=4)]
    if lit:
        out.append(path(f"M{fmt(x)} {fmt(y - 168 * s)} Q{fmt(x + 26 * s)} {fmt(y - 120 * s)} {fmt(x)} {fmt(y - 106 * s)} "
                        f"Q{fmt(x - 26 * s)} {fmt(y - 120 * s)} {fmt(x)} {fmt(y - 168 * s)} Z", "#FFB347", sw=4))
        out.append(ellipse(x, y - 124 * s, 6 * s, 12 * s, YELLOW, stroke=None))
    return out


def matches_drawing(cx, cy, s):
    """A dry matchbox lying flat, its tray slid out on a row of red heads, and one match struck above
    it, leaning: not upright, or the card reads as candles on a cake."""
    lying = [e for k in range(4) for e in (
        rect(cx - 30 * s, cy + (30 + 11 * k) * s, 96 * s, 8 * s, SAND, rx=3 * s, sw=3),
        ellipse(cx + 70 * s, cy + (34 + 11 * k) * s, 9 * s, 6 * s, "#C8412F", sw=3))]
    return [rect(cx - 40 * s, cy + 22 * s, 124 * s, 58 * s, "#9C6B45", rx=4 * s, sw=5), *lying,
            rect(cx - 100 * s, cy + 14 * s, 100 * s, 74 * s, CORAL, rx=6 * s, sw=6),
            rect(cx - 100 * s, cy + 14 * s, 100 * s, 16 * s, DARK_BROWN, rx=4 * s, sw=4),
            star(cx - 50 * s, cy + 58 * s, 16 * s, 7 * s, YELLOW, INK, 3, points=5),
            group(f"rotate(40 {fmt(cx + 10 * s)} {fmt(cy - 10 * s)})", *match_stick(cx + 10 * s, cy + 50 * s, 1.0 * s, True))]


def candles_drawing(cx, cy, s):
    out = []
    for dx, c in ((-50, TEAL), (0, PINK), (50, YELLOW)):
        x = cx + dx * s
        out += [rect(x - 10 * s, cy - 20 * s, 20 * s, 90 * s, c, rx=4 * s, sw=4),
                path(f"M{fmt(x - 10 * s)} {fmt(cy)} L{fmt(x + 10 * s)} {fmt(cy - 12 * s)} M{fmt(x - 10 * s)} {fmt(cy + 30 * s)} L{fmt(x + 10 * s)} {fmt(cy + 18 * s)}", stroke=CREAM, sw=4),
                path(f"M{fmt(x)} {fmt(cy - 66 * s)} Q{fmt(x + 14 * s)} {fmt(cy - 40 * s)} {fmt(x)} {fmt(cy - 26 * s)} Q{fmt(x - 14 * s)} {fmt(cy - 40 * s)} {fmt(x)} {fmt(cy - 66 * s)} Z", "#FFB347", sw=4)]
    return out


def firecracker_drawing(cx, cy, s):
    return [rect(cx - 26 * s, cy - 40 * s, 52 * s, 120 * s, CORAL, rx=6 * s, sw=6),
            *[rect(cx - 26 * s, cy + y * s, 52 * s, 12 * s, CREAM, stroke=None) for y in (-16, 20, 56)],
            poly([(cx - 34 * s, cy - 40 * s), (cx + 34 * s, cy - 40 * s), (cx, cy - 92 * s)], YELLOW, sw=5),
            path(f"M{fmt(cx)} {fmt(cy + 80 * s)} L{fmt(cx)} {fmt(cy + 110 * s)}", stroke=INK, sw=8),
            star(cx + 10 * s, cy + 112 * s, 18 * s, 6 * s, YELLOW, INK, 3)]


def cake():
    return svg(300, 250,
               ellipse(150, 226, 140, 20, CREAM, sw=6),
               rect(40, 130, 220, 90, "#F4A7B0", rx=16, sw=6), rect(70, 60, 160, 80, "#FFF1DC", rx=14, sw=6),
               path("M70 86 Q90 104 110 86 Q130 104 150 86 Q170 104 190 86 Q210 104 230 86", stroke="#F4A7B0", sw=8),
               path("M40 156 Q68 178 96 156 Q124 178 150 156 Q178 178 206 156 Q234 178 260 156", stroke=WHITE, sw=8),
               *[circle(x, 196, 7, CORAL, stroke=None) for x in (80, 130, 180, 230)])


def draw():
    save(D + "Bakery.svg", bakery())
    save(D + "Counter.svg", counter())
    save(D + "BowlFlat.svg", bowl("flat"))
    save(D + "Dough.svg", risen_dough())
    save(D + "Oven.svg", oven())
    save(D + "OvenGlow.svg", oven_glow())
    save(D + "Frost.svg", frost_badge())
    save(D + "Smog.svg", smog())
    save(D + "Letter.svg", letter())
    save(D + "Cake.svg", cake())
    save(D + "Match.svg", svg(60, 200, *match_stick(30, 196, 1.0, True)))
    save_item(D, "Yeast", *yeast_drawing(110, 100, 1.0))
    save_item(D, "Pump", *pump_drawing(104, 110, 1.0))
    save_item(D, "WetLogs", *wet_logs_drawing(110, 100, 0.95))
    save_item(D, "Hairdryer", *hairdryer_drawing(100, 100, 0.95))
    save_item(D, "Matches", *matches_drawing(110, 104, 1.0))
    save_item(D, "Candles", *candles_drawing(110, 126, 1.15))
    save_item(D, "Firecracker", group("rotate(15 110 110)", *firecracker_drawing(110, 96, 1.0)))
