"""The gag effects several stories share: a smoke puff, a bang, dizzy stars, a burst of sparkles,
hearts and a splat of flour or snow."""

import random

from common import *

D = "Sprites/Gags/"


def puff():
    return svg(440, 300, *cloud(220, 160, 400, 240, "#ECE8F2", sw=3.5),
               path("M100 150 Q130 104 190 102", stroke=WHITE, sw=10, extra='opacity="0.8"'))


def bang():
    return svg(400, 400, burst(200, 200, 190, CORAL, 12, 0.6), burst(200, 200, 130, YELLOW, 10, 0.6),
               circle(200, 200, 46, CREAM, stroke=None))


def dizzy_stars():
    parts = [ellipse(160, 70, 130, 36, "none", stroke=INK, sw=4, extra='opacity="0.4"')]
    parts += [star(x, y, 26, 10, YELLOW, INK, 4, points=5) for x, y in ((40, 70), (160, 36), (280, 70), (160, 104))]
    return svg(320, 140, *parts)


def sparkle_burst():
    rnd = random.Random(71)
    parts = [star(rnd.uniform(40, 360), rnd.uniform(40, 260), rnd.uniform(16, 34), 6, rnd.choice([YELLOW, CREAM, PINK]), INK, 4)
             for _ in range(9)]
    return svg(400, 300, *parts)


def hearts():
    return svg(320, 240, heart(80, 150, 1.1, PINK), heart(170, 80, 1.5, CORAL), heart(260, 160, 1.0, PINK))


def splat(fill):
    rnd = random.Random(81)
    blobs = [circle(200 + rnd.uniform(-120, 120), 200 + rnd.uniform(-120, 120), rnd.uniform(18, 46), fill, sw=4) for _ in range(14)]
    return svg(400, 400, circle(200, 200, 110, fill, sw=5), *blobs, circle(200, 200, 110, fill, stroke=None))


def draw():
    save(D + "Puff.svg", puff())
    save(D + "Bang.svg", bang())
    save(D + "DizzyStars.svg", dizzy_stars())
    save(D + "Sparkles.svg", sparkle_burst())
    save(D + "Hearts.svg", hearts())
    save(D + "Flour.svg", splat(WHITE))
