"""Level 13: the sandcastle contest on the beach, and the little crab who keeps moving in."""

import random

from common import *

D = "Sprites/Level13/"
SKY_TOP, SKY_LOW = "#7DD3F7", "#DFF5FD"
SEA, SEA_DEEP, FOAM = "#3FB0DA", "#2A86BF", "#EAF8FF"
BEACH, BEACH_DARK, BEACH_WET = "#F7DC9C", "#E2BD74", "#D9AE63"
DRY_HEAP = "#FBEBC4"
CRAB, CRAB_DARK = "#F38C7A", "#D9665A"
BUCKET_RED = "#E9544B"
GOLD, GOLD_DARK = "#FFCB3D", "#E0A21E"
# The shore line where the foam rolls, in view pixels: world y -0.4.
SHORE = 1180

# The backdrop reaches 1.6 units below the usual view, for a view aimed 0.8 units low.
VIEW_HEIGHT = 2440


def beach_background():
    rnd = random.Random(131)
    defs = vgradient("sky13", [(0, SKY_TOP), (1, SKY_LOW)], 0, 820)
    defs += vgradient("sea13", [(0, SEA_DEEP), (1, SEA)], 800, SHORE)
    parts = [rect(0, 0, 1080, 830, "url(#sky13)", stroke=None),
             circle(830, 700, 70, YELLOW, sw=7),
             # A far island with one palm, and a sailing boat, on the horizon.
             path("M40 800 Q130 730 240 800 Z", "#7CC36A", sw=5),
             path("M150 770 Q160 700 140 660", stroke=BROWN, sw=9),
             path("M140 660 Q110 640 90 665 M140 660 Q170 640 195 665 M140 660 Q140 630 120 620", stroke=GREEN, sw=9),
             rect(0, 800, 1080, SHORE - 800, "url(#sea13)", stroke=None), path("M-10 800 L1090 800", stroke=INK, sw=5),
             path("M700 790 L790 790 L775 806 L715 806 Z", WHITE, sw=4), path("M745 790 L745 730 L775 782 Z", CORAL, sw=4)]
    for _ in range(18):
        x, y = rnd.uniform(20, 1060), rnd.uniform(830, SHORE - 60)
        parts.append(path(f"M{x - 24:.0f} {y:.0f} Q{x:.0f} {y - 10:.0f} {x + 24:.0f} {y:.0f}", stroke="#9EDCF4", sw=5))
    # The wet sand the foam leaves, then the dry beach where the hero stands (world y -3.35 is 1475).
    parts += [rect(-10, SHORE - 10, 1100, 110, BEACH_WET, stroke=None),
              rect(-10, SHORE + 90, 1100, 1300, BEACH, stroke=None),
              path(f"M-10 {SHORE + 96} Q270 {SHORE + 76} 540 {SHORE + 96} Q810 {SHORE + 116} 1090 {SHORE + 92}", stroke=BEACH_DARK, sw=6)]
    for _ in range(46):
        parts.append(ellipse(rnd.uniform(20, 1060), rnd.uniform(SHORE + 130, 2260), rnd.uniform(5, 11), rnd.uniform(3, 6), BEACH_DARK,
                             stroke=None, extra='opacity="0.7"'))
    # A striped beach umbrella and a towel far to the left, starfish and shells below the cards' line.
    parts += [path("M120 1420 L150 1180", stroke=INK, sw=12), path("M120 1420 L150 1180", stroke=WHITE, sw=5),
              path("M20 1230 Q150 1080 290 1150 Z", CORAL, sw=6), path("M152 1128 L104 1205 L186 1182 Z", WHITE, sw=4),
              rect(-20, 1400, 170, 60, TEAL, rx=10, sw=5), path("M30 1400 L30 1460 M80 1400 L80 1460", stroke=WHITE, sw=8),
              star(180, 1960, 44, 18, CORAL, INK, 5, points=5, turn=10), star(900, 2100, 36, 15, ORANGE, INK, 5, points=5),
              *spiral_shell(760, 1880, 0.5), *spiral_shell(300, 2180, 0.4)]
    return backdrop(1080, VIEW_HEIGHT, *parts, defs=defs)


def foam_tile():
    """The edge of the sea rolling onto the sand, tiling along x."""
    d = "M0 40"
    for x in range(0, 1080, 180):
        d += f" Q{x + 45} 80 {x + 90} 48 Q{x + 135} 20 {x + 180} 40"
    return svg(1080, 110, path(d + " L1080 0 L0 0 Z", SEA, stroke=None), path(d, stroke=FOAM, sw=14), path(d, stroke=INK, sw=4))


def clouds_tile():
    parts = []
    for cx, cy, w in ((170, 150, 230), (620, 230, 260), (960, 120, 190)):
        parts += cloud(cx, cy, w, w * 0.4, WHITE, sw=3)
    return svg(1080, 340, *parts)


def spiral_shell(cx, cy, s, fill="#F9E3C8"):
    """A conch: a cone of whorls, its wide mouth low on the right."""
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 90 * s)} {f(cy + 40 * s)} Q{f(cx - 60 * s)} {f(cy - 100 * s)} {f(cx + 30 * s)} {f(cy - 110 * s)} "
                 f"Q{f(cx + 110 * s)} {f(cy - 90 * s)} {f(cx + 100 * s)} {f(cy + 10 * s)} Q{f(cx + 90 * s)} {f(cy + 80 * s)} {f(cx)} {f(cy + 80 * s)} "
                 f"Q{f(cx - 60 * s)} {f(cy + 80 * s)} {f(cx - 90 * s)} {f(cy + 40 * s)} Z", fill, sw=6),
            path(f"M{f(cx - 70 * s)} {f(cy + 10 * s)} Q{f(cx)} {f(cy - 40 * s)} {f(cx + 90 * s)} {f(cy - 40 * s)} "
                 f"M{f(cx - 50 * s)} {f(cy - 40 * s)} Q{f(cx + 10 * s)} {f(cy - 80 * s)} {f(cx + 80 * s)} {f(cy - 80 * s)}", stroke=INK, sw=5),
            ellipse(cx + 40 * s, cy + 34 * s, 42 * s, 30 * s, PINK, sw=5),
            ellipse(cx + 44 * s, cy + 38 * s, 22 * s, 14 * s, CRAB_DARK, stroke=None)]


def sand_heap():
    """Dry sand slumped out of the bucket: paler than wet sand, grainy, with a trickle still running."""
    return svg(320, 140, path("M10 130 Q60 50 160 40 Q260 50 310 130 Z", DRY_HEAP, sw=6),
               path("M60 100 Q110 70 160 66 M200 80 Q240 96 270 118", stroke=BEACH_DARK, sw=5),
               *[ellipse(x, y, 8, 5, BEACH_DARK, stroke=None) for x, y in ((80, 110), (150, 80), (220, 100), (190, 60), (120, 60), (260, 118))])


def castle_drawing(cx, base, s, fill=BEACH_WET, flag=True):
    """A wet-sand castle: two side towers, a tall keep with a door, battlements, and a flag on top."""
    f = lambda v: f"{v:.0f}"
    top = lambda x, y, w: [rect(x + i * w / 5, y - 20 * s, w / 5, 22 * s, fill, sw=5) for i in (0, 2, 4)]
    parts = [rect(cx - 150 * s, base - 130 * s, 80 * s, 130 * s, fill, sw=6), *top(cx - 150 * s, base - 130 * s, 80 * s),
             rect(cx + 70 * s, base - 130 * s, 80 * s, 130 * s, fill, sw=6), *top(cx + 70 * s, base - 130 * s, 80 * s),
             rect(cx - 80 * s, base - 220 * s, 160 * s, 220 * s, fill, sw=6), *top(cx - 80 * s, base - 220 * s, 160 * s),
             path(f"M{f(cx - 34 * s)} {f(base)} L{f(cx - 34 * s)} {f(base - 60 * s)} Q{f(cx)} {f(base - 100 * s)} {f(cx + 34 * s)} {f(base - 60 * s)} L{f(cx + 34 * s)} {f(base)} Z",
                  DARK_BROWN, sw=5),
             rect(cx - 20 * s, base - 180 * s, 40 * s, 44 * s, DARK_BROWN, rx=20 * s, sw=4),
             *[ellipse(cx + dx * s, base + dy * s, 7 * s, 4 * s, DARK_BROWN, stroke=None, extra='opacity="0.4"')
               for dx, dy in ((-120, -60), (110, -90), (-50, -140), (50, -100), (-130, -20), (120, -30))]]
    if flag:
        parts += [path(f"M{f(cx)} {f(base - 240 * s)} L{f(cx)} {f(base - 320 * s)}", stroke=INK, sw=6),
                  path(f"M{f(cx)} {f(base - 320 * s)} L{f(cx + 60 * s)} {f(base - 302 * s)} L{f(cx)} {f(base - 284 * s)} Z", CORAL, sw=4)]
    return parts


def castle():
    return svg(340, 360, *castle_drawing(170, 350, 1.0))


def bucket_drawing(cx, cy, s, fill=BUCKET_RED):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 62 * s)} {f(cy - 50 * s)} Q{f(cx)} {f(cy - 140 * s)} {f(cx + 62 * s)} {f(cy - 50 * s)}", stroke=INK, sw=8 * s),
            path(f"M{f(cx - 70 * s)} {f(cy - 50 * s)} L{f(cx - 52 * s)} {f(cy + 70 * s)} L{f(cx + 52 * s)} {f(cy + 70 * s)} L{f(cx + 70 * s)} {f(cy - 50 * s)} Z", fill, sw=6),
            rect(cx - 76 * s, cy - 62 * s, 152 * s, 22 * s, fill, rx=8 * s, sw=5),
            path(f"M{f(cx - 60 * s)} {f(cy + 6 * s)} L{f(cx + 60 * s)} {f(cy + 6 * s)}", stroke=YELLOW, sw=10 * s),
            highlight(cx - 50 * s, cy - 30 * s, 20 * s, 70 * s, 0.45)]


def bucket():
    return svg(200, 220, *bucket_drawing(100, 120, 1.0))


def spade():
    """Kelo's metal spade, stuck in the sand."""
    return svg(120, 260, rect(52, 20, 16, 150, BROWN, rx=6, sw=5), rect(30, 10, 60, 20, BROWN, rx=8, sw=5),
               path("M24 160 L96 160 L90 220 Q60 254 30 220 Z", GREY, sw=6), highlight(36, 172, 14, 40, 0.6))


def crab_drawing(cx, cy, s, shell=False, sad=False):
    """The hermit crab: a soft pink curl of a body with eyes on stalks and two claws; in a conch when `shell`."""
    f = lambda v: f"{v:.0f}"
    legs = [path(f"M{f(cx + dx * s)} {f(cy + 20 * s)} L{f(cx + (dx * 1.5) * s)} {f(cy + 56 * s)}", stroke=INK, sw=7 * s) for dx in (-40, -20, 20, 40)]
    legs += [path(f"M{f(cx + dx * s)} {f(cy + 20 * s)} L{f(cx + (dx * 1.5) * s)} {f(cy + 56 * s)}", stroke=CRAB, sw=3 * s) for dx in (-40, -20, 20, 40)]
    claw = lambda side: [path(f"M{f(cx + side * 40 * s)} {f(cy)} Q{f(cx + side * 70 * s)} {f(cy - 10 * s)} {f(cx + side * 76 * s)} {f(cy - 34 * s)}", stroke=INK, sw=10 * s),
                         path(f"M{f(cx + side * 40 * s)} {f(cy)} Q{f(cx + side * 70 * s)} {f(cy - 10 * s)} {f(cx + side * 76 * s)} {f(cy - 34 * s)}", stroke=CRAB, sw=5 * s),
                         path(f"M{f(cx + side * 60 * s)} {f(cy - 40 * s)} Q{f(cx + side * 80 * s)} {f(cy - 86 * s)} {f(cx + side * 100 * s)} {f(cy - 50 * s)} "
                              f"L{f(cx + side * 84 * s)} {f(cy - 50 * s)} L{f(cx + side * 92 * s)} {f(cy - 30 * s)} Q{f(cx + side * 70 * s)} {f(cy - 20 * s)} {f(cx + side * 60 * s)} {f(cy - 40 * s)} Z",
                              CRAB, sw=5)]
    eyes = [path(f"M{f(cx + dx * s)} {f(cy - 30 * s)} L{f(cx + dx * 1.3 * s)} {f(cy - 70 * s)}", stroke=INK, sw=5 * s) for dx in (-14, 14)]
    eyes += [circle(cx + dx * 1.3 * s, cy - 76 * s, 11 * s, WHITE, sw=4) for dx in (-14, 14)]
    eyes += [circle(cx + dx * 1.3 * s, cy - (78 if not sad else 72) * s, 5 * s, INK, stroke=None) for dx in (-14, 14)]
    if shell:
        body = [*legs, *spiral_shell(cx - 30 * s, cy - 20 * s, 0.85 * s), ellipse(cx + 10 * s, cy + 4 * s, 40 * s, 30 * s, CRAB, sw=5)]
    else:
        # With no shell, its soft tail curls up bare behind it.
        body = [*legs, path(f"M{f(cx - 30 * s)} {f(cy + 10 * s)} Q{f(cx - 90 * s)} {f(cy - 10 * s)} {f(cx - 80 * s)} {f(cy - 50 * s)} "
                            f"Q{f(cx - 70 * s)} {f(cy - 80 * s)} {f(cx - 50 * s)} {f(cy - 60 * s)}", stroke=INK, sw=30 * s),
                path(f"M{f(cx - 30 * s)} {f(cy + 10 * s)} Q{f(cx - 90 * s)} {f(cy - 10 * s)} {f(cx - 80 * s)} {f(cy - 50 * s)} "
                     f"Q{f(cx - 70 * s)} {f(cy - 80 * s)} {f(cx - 50 * s)} {f(cy - 60 * s)}", stroke=PINK, sw=20 * s),
                ellipse(cx, cy, 46 * s, 32 * s, CRAB, sw=5)]
    mouth = (f"M{f(cx - 10 * s)} {f(cy + 6 * s)} Q{f(cx)} {f(cy - 2 * s)} {f(cx + 10 * s)} {f(cy + 6 * s)}" if sad else
             f"M{f(cx - 10 * s)} {f(cy)} Q{f(cx)} {f(cy + 10 * s)} {f(cx + 10 * s)} {f(cy)}")
    return [*body, *claw(-1), *claw(1), *eyes, path(mouth, stroke=INK, sw=4)]


def crab(shell=False, sad=False):
    return svg(260, 220, *crab_drawing(130, 140, 1.0, shell, sad))


def tears():
    return svg(120, 60, path("M20 10 Q10 34 20 44 Q30 34 20 10 Z", WATER, sw=3), path("M100 10 Q90 34 100 44 Q110 34 100 10 Z", WATER, sw=3))


def thought_home():
    """What the crab dreams of: a little house of its own."""
    return svg(300, 260, circle(70, 240, 14, WHITE, sw=4), circle(110, 210, 20, WHITE, sw=4),
               *cloud(180, 110, 230, 160, WHITE, sw=5),
               poly([(130, 112), (180, 66), (230, 112)], CORAL, sw=5), rect(144, 110, 72, 56, CREAM, sw=5),
               rect(168, 128, 24, 38, DARK_BROWN, rx=4, sw=4), heart(224, 60, 0.6, PINK))


def sand_cloud():
    return svg(440, 300, *cloud(220, 160, 400, 240, BEACH, sw=4),
               *[circle(x, y, 6, BEACH_DARK, stroke=None) for x, y in ((110, 130), (180, 190), (260, 120), (330, 170), (220, 90), (150, 220))])


def sand_spray():
    """Sand flicked out behind a digging crab."""
    rnd = random.Random(132)
    return svg(240, 160, *[circle(rnd.uniform(20, 220), rnd.uniform(20, 140), rnd.uniform(7, 15), BEACH_WET, sw=3) for _ in range(14)],
               path("M40 140 Q60 60 120 30 M200 140 Q180 60 130 30", stroke=INK, sw=4, extra='opacity="0.5"'))


def water_drops():
    return svg(200, 200, *[path(f"M{x} {y} Q{x - 10} {y + 24} {x} {y + 32} Q{x + 10} {y + 24} {x} {y} Z", WATER, sw=3)
                           for x, y in ((40, 20), (90, 60), (140, 10), (60, 120), (120, 110), (170, 80), (100, 160))])


def stink():
    return svg(220, 220, *[path(f"M{x} 210 Q{x - 30} 170 {x} 130 Q{x + 30} 90 {x} 40", stroke="#8DB84A", sw=12, extra='opacity="0.85"')
                           for x in (60, 110, 160)])


def puddle():
    return svg(260, 80, path("M20 50 Q40 10 110 20 Q180 0 230 30 Q260 60 200 70 Q120 84 50 72 Q0 66 20 50 Z", PINK, sw=5),
               ellipse(90, 36, 30, 8, WHITE, stroke=None, extra='opacity="0.6"'))


def trophy():
    return svg(240, 280, path("M60 40 Q10 40 20 90 Q30 130 80 130 M180 40 Q230 40 220 90 Q210 130 160 130", stroke=INK, sw=14),
               path("M60 40 Q10 40 20 90 Q30 130 80 130 M180 40 Q230 40 220 90 Q210 130 160 130", stroke=GOLD_DARK, sw=7),
               path("M50 20 L190 20 Q190 150 120 170 Q50 150 50 20 Z", GOLD, sw=6), rect(104, 166, 32, 50, GOLD_DARK, sw=5),
               rect(70, 212, 100, 40, GOLD, rx=8, sw=5), star(120, 84, 32, 14, CREAM, INK, 4, points=5), highlight(68, 36, 16, 80, 0.7))


# --- the items -------------------------------------------------------------------------------------

def watering_can(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx + 40 * s)} {f(cy + 10 * s)} L{f(cx + 100 * s)} {f(cy - 60 * s)}", stroke=INK, sw=20 * s),
            path(f"M{f(cx + 40 * s)} {f(cy + 10 * s)} L{f(cx + 100 * s)} {f(cy - 60 * s)}", stroke=GREEN, sw=9 * s),
            ellipse(cx + 104 * s, cy - 66 * s, 16 * s, 24 * s, GREEN, sw=5),
            path(f"M{f(cx - 40 * s)} {f(cy - 50 * s)} Q{f(cx)} {f(cy - 110 * s)} {f(cx + 40 * s)} {f(cy - 50 * s)}", stroke=INK, sw=14 * s),
            rect(cx - 64 * s, cy - 50 * s, 128 * s, 110 * s, GREEN, rx=20 * s, sw=6),
            path(f"M{f(cx - 40 * s)} {f(cy - 30 * s)} Q{f(cx - 50 * s)} {f(cy - 4 * s)} {f(cx - 40 * s)} {f(cy + 4 * s)} Q{f(cx - 30 * s)} {f(cy - 4 * s)} {f(cx - 40 * s)} {f(cy - 30 * s)} Z",
                 WATER, sw=3),
            highlight(cx - 50 * s, cy - 40 * s, 40 * s, 10 * s)]


def hairdryer(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [rect(cx - 20 * s, cy + 10 * s, 40 * s, 90 * s, PURPLE, rx=12 * s, sw=5),
            path(f"M{f(cx - 80 * s)} {f(cy - 60 * s)} L{f(cx + 60 * s)} {f(cy - 60 * s)} L{f(cx + 60 * s)} {f(cy + 20 * s)} L{f(cx - 80 * s)} {f(cy + 20 * s)} "
                 f"Q{f(cx - 120 * s)} {f(cy - 20 * s)} {f(cx - 80 * s)} {f(cy - 60 * s)} Z", LAVENDER, sw=6),
            rect(cx + 56 * s, cy - 70 * s, 34 * s, 100 * s, PURPLE, rx=8 * s, sw=5),
            circle(cx - 56 * s, cy - 20 * s, 16 * s, PURPLE, sw=4),
            *[path(f"M{f(cx + 104 * s)} {f(cy + dy * s)} L{f(cx + 140 * s)} {f(cy + dy * s)}", stroke=INK, sw=5, extra='opacity="0.6"') for dy in (-50, -20, 10)]]


def vacuum(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx + 20 * s)} {f(cy - 20 * s)} Q{f(cx + 90 * s)} {f(cy - 110 * s)} {f(cx + 60 * s)} {f(cy + 60 * s)}", stroke=INK, sw=20 * s),
            path(f"M{f(cx + 20 * s)} {f(cy - 20 * s)} Q{f(cx + 90 * s)} {f(cy - 110 * s)} {f(cx + 60 * s)} {f(cy + 60 * s)}", stroke=GREY, sw=10 * s),
            rect(cx + 30 * s, cy + 56 * s, 70 * s, 22 * s, NAVY, rx=6 * s, sw=4),
            ellipse(cx - 30 * s, cy + 10 * s, 70 * s, 60 * s, ORANGE, sw=6),
            rect(cx - 70 * s, cy - 70 * s, 80 * s, 30 * s, NAVY, rx=10 * s, sw=4),
            circle(cx - 80 * s, cy + 66 * s, 18 * s, INK, stroke=None), circle(cx + 20 * s, cy + 66 * s, 18 * s, INK, stroke=None),
            highlight(cx - 76 * s, cy - 10 * s, 30 * s, 12 * s)]


def magnet(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    u = f"M{f(cx - 60 * s)} {f(cy - 70 * s)} L{f(cx - 60 * s)} {f(cy + 10 * s)} Q{f(cx - 60 * s)} {f(cy + 80 * s)} {f(cx)} {f(cy + 80 * s)} Q{f(cx + 60 * s)} {f(cy + 80 * s)} {f(cx + 60 * s)} {f(cy + 10 * s)} L{f(cx + 60 * s)} {f(cy - 70 * s)}"
    return [path(u, stroke=INK, sw=52 * s), path(u, stroke=CORAL, sw=40 * s),
            rect(cx - 80 * s, cy - 90 * s, 40 * s, 40 * s, GREY, sw=5), rect(cx + 40 * s, cy - 90 * s, 40 * s, 40 * s, GREY, sw=5),
            *[path(f"M{f(cx + dx * s)} {f(cy - 110 * s)} L{f(cx + dx * 1.3 * s)} {f(cy - 140 * s)}", stroke=INK, sw=5) for dx in (-70, -50, 50, 70)]]


def swim_ring(cx, cy, s):
    return [circle(cx, cy, 80 * s, CORAL, sw=6), circle(cx, cy, 34 * s, CREAM, sw=6),
            *[path(f"M{cx + 36 * s * c:.0f} {cy + 36 * s * n:.0f} L{cx + 78 * s * c:.0f} {cy + 78 * s * n:.0f}", stroke=WHITE, sw=20 * s)
              for c, n in ((1, 0), (-1, 0), (0, 1), (0, -1))],
            circle(cx, cy, 80 * s, "none", sw=6), circle(cx, cy, 34 * s, "none", sw=6), highlight(cx - 56 * s, cy - 40 * s, 24 * s, 10 * s)]


def sock(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [path(f"M{f(cx - 30 * s)} {f(cy - 90 * s)} L{f(cx + 30 * s)} {f(cy - 90 * s)} L{f(cx + 30 * s)} {f(cy + 30 * s)} Q{f(cx + 90 * s)} {f(cy + 30 * s)} "
                 f"{f(cx + 90 * s)} {f(cy + 66 * s)} Q{f(cx + 90 * s)} {f(cy + 96 * s)} {f(cx + 20 * s)} {f(cy + 96 * s)} Q{f(cx - 30 * s)} {f(cy + 96 * s)} {f(cx - 30 * s)} {f(cy + 40 * s)} Z",
                 WHITE, sw=6),
            rect(cx - 32 * s, cy - 96 * s, 64 * s, 26 * s, TEAL, rx=4 * s, sw=5),
            path(f"M{f(cx - 30 * s)} {f(cy - 40 * s)} L{f(cx + 30 * s)} {f(cy - 40 * s)}", stroke=TEAL, sw=10 * s),
            ellipse(cx + 60 * s, cy + 72 * s, 14 * s, 10 * s, "#C9C2A8", stroke=None),
            *[path(f"M{f(cx + dx * s)} {f(cy - 110 * s)} Q{f(cx + (dx - 14) * s)} {f(cy - 130 * s)} {f(cx + dx * s)} {f(cy - 150 * s)}", stroke="#8DB84A", sw=7)
              for dx in (-14, 18)]]


def ice_cream(cx, cy, s):
    f = lambda v: f"{v:.0f}"
    return [poly([(cx - 46 * s, cy - 10 * s), (cx + 46 * s, cy - 10 * s), (cx, cy + 100 * s)], ORANGE, sw=6),
            path(f"M{f(cx - 30 * s)} {f(cy + 10 * s)} L{f(cx + 20 * s)} {f(cy + 50 * s)} M{f(cx + 30 * s)} {f(cy + 10 * s)} L{f(cx - 20 * s)} {f(cy + 50 * s)}", stroke=INK, sw=4),
            circle(cx, cy - 40 * s, 50 * s, PINK, sw=6), circle(cx + 16 * s, cy - 88 * s, 12 * s, CORAL, sw=4),
            highlight(cx - 30 * s, cy - 66 * s, 26 * s, 10 * s)]


def draw():
    save(D + "Beach.svg", beach_background())
    save(D + "Foam.svg", foam_tile())
    save(D + "Clouds.svg", clouds_tile())
    save(D + "Heap.svg", sand_heap())
    save(D + "HeapSmall.svg", svg(160, 70, path("M6 64 Q30 24 80 20 Q130 24 154 64 Z", DRY_HEAP, sw=5)))
    save(D + "Castle.svg", castle())
    save(D + "Bucket.svg", bucket())
    save(D + "Spade.svg", spade())
    save(D + "Crab.svg", crab())
    save(D + "CrabSad.svg", crab(sad=True))
    save(D + "CrabHome.svg", crab(shell=True))
    save(D + "Tears.svg", tears())
    save(D + "ThoughtHome.svg", thought_home())
    save(D + "SandCloud.svg", sand_cloud())
    save(D + "SandSpray.svg", sand_spray())
    save(D + "Drops.svg", water_drops())
    save(D + "Stink.svg", stink())
    save(D + "Puddle.svg", puddle())
    save(D + "Trophy.svg", trophy())
    save_item(D, "WateringCan", *watering_can(104, 124, 0.95))
    save_item(D, "Hairdryer", *hairdryer(100, 100, 0.95))
    save_item(D, "Vacuum", *vacuum(104, 104, 1.0))
    save_item(D, "Bucket", *bucket_drawing(110, 120, 1.05), prop=False)
    save_item(D, "Magnet", *magnet(110, 124, 0.95))
    save_item(D, "SwimRing", *swim_ring(110, 110, 1.05))
    save_item(D, "Shell", *spiral_shell(110, 110, 0.9))
    save_item(D, "Sock", *sock(96, 116, 0.95))
    save_item(D, "IceCream", *ice_cream(110, 104, 1.0))
