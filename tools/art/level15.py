"""Level 15: story time at the library, and the hunt for Nuna's glasses."""

import random

from common import *

D = "Sprites/Level15/"
WALL, WALL_DARK = "#F3E2C7", "#E4CDA8"
WOOD, WOOD_DARK = "#B5835A", "#8C6040"
FLOOR, FLOOR_DARK = "#D9A877", "#C48F5E"
RUG = "#6FB7B0"
SOFA, SOFA_DARK = "#D9675B", "#B94E44"
BOOKS = ["#EF6F5E", "#3EB5B0", "#FFC94A", "#6C5CA8", "#7CC36A", "#F6A25A", "#2E3A6B"]
GLASS_BLUE = "#BFE6F5"

# The backdrop reaches 1.6 units below the usual view, for a view aimed 0.8 units low.
VIEW_HEIGHT = 2440


def books_row(x0, x1, y, rnd):
    """A shelf's row of book spines standing on y."""
    parts, x = [], x0
    while x < x1 - 20:
        w, h = rnd.uniform(22, 36), rnd.uniform(70, 100)
        parts.append(rect(x, y - h, w, h, rnd.choice(BOOKS), rx=3, sw=4))
        parts.append(path(f"M{x + 5:.0f} {y - h + 14:.0f} L{x + w - 5:.0f} {y - h + 14:.0f}", stroke=CREAM, sw=3))
        x += w + 2
    return parts


def library_background():
    rnd = random.Random(151)
    parts = [rect(0, 0, 1080, 1430, WALL, stroke=None)]
    for x in range(0, 1080, 90):
        parts.append(path(f"M{x} 0 L{x} 1430", stroke=WALL_DARK, sw=8))
    # A tall arched window with the sky in it, and a clock.
    parts += [path("M60 1100 L60 620 Q200 480 340 620 L340 1100 Z", "#9ED8F2", sw=8),
              path("M200 540 L200 1100 M60 830 L340 830", stroke=WOOD, sw=12), *cloud(150, 700, 110, 50, WHITE, sw=3),
              rect(40, 1100, 320, 26, WOOD, rx=6, sw=6)]
    # The tall bookcase on the right: its top shelf at world y 2.4 (pixel 900).
    parts.append(rect(760, 620, 330, 820, WOOD_DARK, sw=8))
    for y in (900, 1140, 1380):
        parts += books_row(780, 1080, y, rnd)
        parts.append(rect(760, y, 330, 22, WOOD, sw=6))
    # A low shelf on the left, a poster of a friendly dragon for story time.
    parts += [rect(390, 760, 220, 260, CREAM, rx=10, sw=6), circle(500, 860, 60, "#7CC36A", sw=6),
              circle(480, 845, 9, INK, stroke=None), circle(520, 845, 9, INK, stroke=None), path("M470 885 Q500 905 530 885", stroke=INK, sw=6),
              poly([(450, 810), (465, 770), (480, 805)], YELLOW, sw=4), poly([(520, 805), (535, 770), (550, 810)], YELLOW, sw=4),
              rect(420, 960, 160, 36, CORAL, rx=8, sw=4)]
    # The floor (the hero stands at world y -2.85, pixel 1425) and a round rug.
    parts += [rect(-10, 1430, 1100, 1150, FLOOR, stroke=None), path("M-10 1430 L1090 1430", stroke=INK, sw=7)]
    for y in range(1510, VIEW_HEIGHT, 90):
        parts.append(path(f"M-10 {y} L1090 {y}", stroke=FLOOR_DARK, sw=5))
    parts += [ellipse(540, 1710, 420, 110, RUG, sw=6), ellipse(540, 1710, 320, 76, "none", stroke=CREAM, sw=8)]
    return backdrop(1080, VIEW_HEIGHT, *parts)


def sofa():
    """A squashy sofa on short legs, the dark gap under it where things get lost."""
    return svg(400, 240, rect(20, 30, 360, 140, SOFA, rx=40, sw=7), rect(0, 90, 70, 110, SOFA_DARK, rx=26, sw=7),
               rect(330, 90, 70, 110, SOFA_DARK, rx=26, sw=7), rect(50, 120, 300, 70, SOFA, rx=20, sw=6),
               path("M200 126 L200 186", stroke=SOFA_DARK, sw=6),
               rect(40, 196, 24, 40, WOOD_DARK, rx=4, sw=5), rect(336, 196, 24, 40, WOOD_DARK, rx=4, sw=5),
               highlight(60, 48, 120, 14))


def glint():
    return svg(120, 120, star(60, 60, 54, 12, WHITE, INK, 4), star(60, 60, 26, 8, YELLOW, None, 0, turn=45))


def glasses_drawing(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [circle(cx - 40 * s, cy, 32 * s, GLASS_BLUE, stroke=CORAL, sw=9 * s), circle(cx + 40 * s, cy, 32 * s, GLASS_BLUE, stroke=CORAL, sw=9 * s),
            path(f"M{f(cx - 10 * s)} {f(cy - 4 * s)} Q{f(cx)} {f(cy - 16 * s)} {f(cx + 10 * s)} {f(cy - 4 * s)}", stroke=CORAL, sw=8 * s),
            path(f"M{f(cx - 52 * s)} {f(cy - 14 * s)} L{f(cx - 36 * s)} {f(cy - 4 * s)} M{f(cx + 28 * s)} {f(cy - 14 * s)} L{f(cx + 44 * s)} {f(cy - 4 * s)}",
                 stroke=WHITE, sw=6 * s)]


def glasses():
    return svg(180, 90, *glasses_drawing(90, 45, 1.0))


def storybook():
    return svg(200, 150, path("M100 30 Q60 10 10 20 L10 130 Q60 120 100 140 Q140 120 190 130 L190 20 Q140 10 100 30 Z", CREAM, sw=6),
               path("M100 30 L100 140", stroke=INK, sw=5), rect(4, 126, 192, 16, CORAL, rx=6, sw=5),
               *[path(f"M{x} {y} L{x + 60} {y - 4}", stroke=GREY, sw=5) for x, y in ((24, 50), (24, 70), (24, 90), (116, 46), (116, 66), (116, 86))])


def bell_toy():
    return svg(120, 120, circle(60, 64, 44, YELLOW, sw=6), path("M20 64 L100 64", stroke=INK, sw=5), circle(60, 84, 8, INK, stroke=None),
               rect(52, 10, 16, 16, CORAL, rx=4, sw=4), highlight(32, 36, 22, 10, 0.8))


def snow_globe():
    return svg(160, 180, rect(26, 130, 108, 40, WOOD, rx=10, sw=6), circle(80, 80, 62, GLASS_BLUE, sw=6),
               path("M44 110 Q80 90 116 110 Z", WHITE, sw=4), poly([(80, 60), (60, 100), (100, 100)], GREEN, sw=4),
               *[circle(x, y, 5, WHITE, stroke=None) for x, y in ((52, 60), (96, 50), (70, 40), (110, 80), (58, 86))],
               highlight(44, 44, 28, 10, 0.9))


def cat_drawing(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    fur = "#9C948C"
    return [path(f"M{f(cx + 60 * s)} {f(cy + 30 * s)} Q{f(cx + 120 * s)} {f(cy + 20 * s)} {f(cx + 110 * s)} {f(cy - 40 * s)}", stroke=INK, sw=18 * s),
            path(f"M{f(cx + 60 * s)} {f(cy + 30 * s)} Q{f(cx + 120 * s)} {f(cy + 20 * s)} {f(cx + 110 * s)} {f(cy - 40 * s)}", stroke=fur, sw=9 * s),
            ellipse(cx + 20 * s, cy + 30 * s, 70 * s, 44 * s, fur, sw=5),
            circle(cx - 40 * s, cy - 20 * s, 44 * s, fur, sw=5),
            poly([(cx - 76 * s, cy - 40 * s), (cx - 70 * s, cy - 86 * s), (cx - 44 * s, cy - 60 * s)], fur, sw=5),
            poly([(cx - 36 * s, cy - 62 * s), (cx - 10 * s, cy - 86 * s), (cx - 4 * s, cy - 40 * s)], fur, sw=5),
            circle(cx - 56 * s, cy - 24 * s, 6 * s, INK, stroke=None), circle(cx - 26 * s, cy - 24 * s, 6 * s, INK, stroke=None),
            path(f"M{f(cx - 46 * s)} {f(cy - 8 * s)} Q{f(cx - 41 * s)} {f(cy - 2 * s)} {f(cx - 36 * s)} {f(cy - 8 * s)}", stroke=INK, sw=3),
            *[path(f"M{f(cx + dx * s)} {f(cy + 70 * s)} L{f(cx + dx * s)} {f(cy + 56 * s)}", stroke=INK, sw=4) for dx in (-20, 0, 40, 60)]]


def cat():
    return svg(260, 200, *cat_drawing(110, 100, 1.0))


def zzz():
    return svg(160, 140, *[path(f"M{x} {y} L{x + w} {y} L{x} {y + w} L{x + w} {y + w}", stroke=NAVY, sw=7) for x, y, w in ((20, 100, 28), (60, 56, 36), (110, 10, 40))])


def falling_books():
    rnd = random.Random(152)
    parts = []
    for i, (x, y, a) in enumerate(((30, 80, -20), (110, 40, 15), (180, 90, 40))):
        parts.append(group(f"rotate({a} {x + 30} {y + 20})", rect(x, y, 70, 44, BOOKS[i], rx=5, sw=5), rect(x + 6, y + 6, 58, 8, CREAM, stroke=None)))
    return svg(260, 160, *parts)


def exclaim():
    return svg(100, 160, rect(36, 10, 28, 96, CORAL, rx=12, sw=5), circle(50, 136, 16, CORAL, sw=5))


def lamp_glow():
    return svg(300, 300, circle(150, 150, 140, YELLOW, stroke=None, extra='opacity="0.45"'), circle(150, 150, 80, "#FFF3B0", stroke=None, extra='opacity="0.8"'))


def lamp():
    """The reading lamp the lamp card puts on the low shelf."""
    return svg(160, 260, rect(30, 230, 100, 24, NAVY, rx=8, sw=5), path("M80 230 L80 110", stroke=INK, sw=12), path("M80 230 L80 110", stroke=GREY, sw=5),
               path("M30 110 L130 110 L108 30 L52 30 Z", YELLOW, sw=6), circle(80, 118, 14, "#FFF3B0", sw=4))


# --- the items -------------------------------------------------------------------------------------

def broom(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx + 70 * s)} {f(cy - 100 * s)} L{f(cx - 20 * s)} {f(cy + 30 * s)}", stroke=INK, sw=16 * s),
            path(f"M{f(cx + 70 * s)} {f(cy - 100 * s)} L{f(cx - 20 * s)} {f(cy + 30 * s)}", stroke=WOOD, sw=8 * s),
            path(f"M{f(cx - 40 * s)} {f(cy + 10 * s)} L{f(cx + 4 * s)} {f(cy + 40 * s)} L{f(cx - 40 * s)} {f(cy + 110 * s)} L{f(cx - 100 * s)} {f(cy + 70 * s)} Z", YELLOW, sw=6),
            *[path(f"M{f(cx - 40 * s + d * s)} {f(cy + 40 * s + d * 0.6 * s)} L{f(cx - 76 * s + d * s)} {f(cy + 90 * s + d * 0.6 * s)}", stroke="#D9A030", sw=4) for d in (-10, 10, 30)],
            rect(cx - 44 * s, cy + 6 * s, 40 * s, 20 * s, CORAL, rx=5 * s, sw=4, extra=f'transform="rotate(35 {f(cx - 24 * s)} {f(cy + 16 * s)})"')]


def trumpet(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 90 * s, cy - 12 * s, 120 * s, 24 * s, YELLOW, rx=8 * s, sw=5),
            path(f"M{f(cx + 20 * s)} {f(cy - 12 * s)} L{f(cx + 90 * s)} {f(cy - 50 * s)} L{f(cx + 90 * s)} {f(cy + 50 * s)} L{f(cx + 20 * s)} {f(cy + 12 * s)} Z", YELLOW, sw=6),
            ellipse(cx + 90 * s, cy, 12 * s, 50 * s, "#E0A21E", sw=5), rect(cx - 100 * s, cy - 16 * s, 16 * s, 32 * s, GREY, rx=4 * s, sw=4),
            *[rect(cx + dx * s, cy - 36 * s, 12 * s, 26 * s, GREY, rx=4 * s, sw=3) for dx in (-50, -30, -10)]]


def ladder(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    rails = [path(f"M{f(cx + dx * s)} {f(cy + 100 * s)} L{f(cx + dx * 0.6 * s)} {f(cy - 100 * s)}", stroke=INK, sw=18 * s) for dx in (-50, 50)]
    rails += [path(f"M{f(cx + dx * s)} {f(cy + 100 * s)} L{f(cx + dx * 0.6 * s)} {f(cy - 100 * s)}", stroke=WOOD, sw=9 * s) for dx in (-50, 50)]
    rungs = [path(f"M{f(cx - (50 - (y + 100) * 0.1) * s)} {f(cy - y * s)} L{f(cx + (50 - (y + 100) * 0.1) * s)} {f(cy - y * s)}", stroke=WOOD_DARK, sw=8 * s)
             for y in (-70, -20, 30, 80)]
    return rungs + rails + [circle(cx - 50 * s, cy + 104 * s, 12 * s, GREY, sw=4), circle(cx + 50 * s, cy + 104 * s, 12 * s, GREY, sw=4)]


def balloons(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    parts = [path(f"M{f(cx)} {f(cy + 100 * s)} L{f(cx + dx * s)} {f(cy + dy * s)}", stroke=INK, sw=3) for dx, dy in ((-44, -20), (0, -40), (44, -20))]
    for (dx, dy), fill in zip(((-44, -50), (0, -76), (44, -50)), (CORAL, YELLOW, TEAL)):
        parts += [ellipse(cx + dx * s, cy + dy * s, 34 * s, 40 * s, fill, sw=5), highlight(cx + (dx - 18) * s, cy + (dy - 22) * s, 12 * s, 8 * s, 0.8)]
    return parts


def racket(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 10 * s)} {f(cy + 20 * s)} L{f(cx - 70 * s)} {f(cy + 100 * s)}", stroke=INK, sw=18 * s),
            path(f"M{f(cx - 10 * s)} {f(cy + 20 * s)} L{f(cx - 70 * s)} {f(cy + 100 * s)}", stroke=NAVY, sw=9 * s),
            ellipse(cx + 30 * s, cy - 30 * s, 56 * s, 70 * s, "none", stroke=INK, sw=16 * s), ellipse(cx + 30 * s, cy - 30 * s, 56 * s, 70 * s, CREAM, stroke=CORAL, sw=8 * s),
            *[path(f"M{f(cx + x * s)} {f(cy - 90 * s)} L{f(cx + x * s)} {f(cy + 30 * s)}", stroke=GREY, sw=2) for x in (0, 15, 30, 45, 60)],
            *[path(f"M{f(cx - 22 * s)} {f(cy + y * s)} L{f(cx + 82 * s)} {f(cy + y * s)}", stroke=GREY, sw=2) for y in (-70, -50, -30, -10, 10)],
            circle(cx + 80 * s, cy + 70 * s, 20 * s, "#D8E84A", sw=4)]


def mirror(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 12 * s, cy + 50 * s, 24 * s, 60 * s, PURPLE, rx=8 * s, sw=5), ellipse(cx, cy - 20 * s, 66 * s, 80 * s, PURPLE, sw=6),
            ellipse(cx, cy - 20 * s, 50 * s, 64 * s, GLASS_BLUE, sw=4),
            path(f"M{f(cx - 30 * s)} {f(cy - 40 * s)} L{f(cx - 4 * s)} {f(cy - 70 * s)} M{f(cx - 26 * s)} {f(cy - 10 * s)} L{f(cx + 20 * s)} {f(cy - 60 * s)}", stroke=WHITE, sw=8 * s)]


def binoculars(cx, cy, s):
    return [rect(cx - 70 * s, cy - 40 * s, 56 * s, 110 * s, INK, rx=16 * s, sw=5), rect(cx + 14 * s, cy - 40 * s, 56 * s, 110 * s, INK, rx=16 * s, sw=5),
            rect(cx - 16 * s, cy - 10 * s, 32 * s, 40 * s, GREY, rx=6 * s, sw=4),
            circle(cx - 42 * s, cy + 74 * s, 28 * s, GLASS_BLUE, sw=5), circle(cx + 42 * s, cy + 74 * s, 28 * s, GLASS_BLUE, sw=5),
            highlight(cx - 56 * s, cy - 26 * s, 10 * s, 40 * s, 0.4)]


def lamp_item(cx, cy, s):
    return [rect(cx - 50 * s, cy + 80 * s, 100 * s, 24 * s, NAVY, rx=8 * s, sw=5), rect(cx - 6 * s, cy - 10 * s, 12 * s, 92 * s, GREY, sw=4),
            poly([(cx - 60 * s, cy - 10 * s), (cx + 60 * s, cy - 10 * s), (cx + 36 * s, cy - 100 * s), (cx - 36 * s, cy - 100 * s)], YELLOW, sw=6),
            circle(cx, cy, 14 * s, "#FFF3B0", sw=4)]


def draw():
    save(D + "Library.svg", library_background())
    save(D + "Sofa.svg", sofa())
    save(D + "Glint.svg", glint())
    save(D + "Glasses.svg", glasses())
    save(D + "Storybook.svg", storybook())
    save(D + "BellToy.svg", bell_toy())
    save(D + "SnowGlobe.svg", snow_globe())
    save(D + "Zzz.svg", zzz())
    save(D + "FallingBooks.svg", falling_books())
    save(D + "Exclaim.svg", exclaim())
    save(D + "LampGlow.svg", lamp_glow())
    save(D + "Lamp.svg", lamp())
    save(D + "TennisBall.svg", svg(80, 80, circle(40, 40, 32, "#D8E84A", sw=5), path("M14 24 Q40 40 14 60 M66 20 Q40 40 66 60", stroke=WHITE, sw=5)))
    save_item(D, "Broom", *broom(120, 100, 0.95))
    save_item(D, "Cat", *cat_drawing(100, 110, 0.85))
    save_item(D, "Trumpet", *trumpet(110, 110, 1.0))
    save_item(D, "Ladder", *ladder(110, 104, 0.95))
    save_item(D, "Balloons", *balloons(110, 110, 1.0))
    save_item(D, "Racket", *racket(110, 106, 0.9))
    save_item(D, "Mirror", *mirror(110, 100, 1.0))
    save_item(D, "Binoculars", *binoculars(110, 80, 0.95))
    save_item(D, "LampItem", *lamp_item(110, 96, 0.95), prop=False)
