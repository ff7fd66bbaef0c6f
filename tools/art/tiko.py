"""Tiko: a small tin robot with a screen for a face, the inventor's helper in the later stories. Its
two antennae sit on bones of their own and spring about; the face slot lights the screen with an
expression.

Skins: default, and Rusty (patched and dented, for the scrapyard and the shipwreck).
"""

from common import *
from kelo import FACES
from moves import story_moves
from skeleton import BIPED_REST, att, biped_bones, cycle, poser, slots, write_skeleton

TIN = "#A9C8DA"
TIN_DARK = "#7FA3BA"
RUST = "#C98A5A"
SCREEN = NAVY
GLOW = "#8FF5E6"


def head(rusty=False):
    tin = RUST if rusty else TIN
    parts = [rect(8, 8, 150, 124, tin, rx=30),
             rect(26, 26, 114, 86, SCREEN, rx=18, sw=5),
             circle(8, 72, 10, YELLOW, sw=5), circle(158, 72, 10, YELLOW, sw=5),
             path("M40 36 Q52 30 70 30", stroke=WHITE, sw=5, extra='opacity="0.35"')]
    if rusty:  # a patch riveted on and a dent
        parts += [rect(108, 108, 34, 20, TIN_DARK, rx=3, sw=3),
                  *[circle(x, y, 2.5, INK, stroke=None) for x, y in ((113, 113), (137, 113), (113, 123), (137, 123))],
                  path("M18 40 Q24 48 18 56", stroke=INK, sw=3, extra='opacity="0.5"')]
    else:
        parts.append(highlight(30, 14, 40, 7, 0.6))
    return svg(166, 140, *parts)


def antenna():
    return svg(30, 70, path("M15 68 L15 22", stroke=INK, sw=5), circle(15, 16, 12, CORAL, sw=5),
               circle(11, 12, 3.5, WHITE, stroke=None, extra='opacity="0.8"'))


def face(kind):
    """Glowing marks on the dark screen: they read on it where ink would not."""
    glow = dict(stroke=GLOW, sw=6)
    out = []
    for x in (33, 77):
        if kind in ("normal", "talk"):
            out.append(rect(x - 8, 14, 16, 20, GLOW, rx=6, stroke=None))
        elif kind == "happy":
            out.append(path(f"M{x - 10} 30 Q{x} 14 {x + 10} 30", **glow))
        elif kind == "blink":
            out.append(path(f"M{x - 10} 26 L{x + 10} 26", **glow))
        elif kind == "sad":
            inner = 1 if x < 55 else -1
            out += [rect(x - 7, 20, 14, 14, GLOW, rx=5, stroke=None), path(f"M{x - 10 * inner} 14 L{x + 9 * inner} 8", **glow)]
        elif kind in ("scared", "surprised"):
            out += [circle(x, 24, 11, "none", stroke=GLOW, sw=5), circle(x, 24, 3.5, GLOW, stroke=None)]
        elif kind == "dizzy":
            out.append(path(f"M{x - 8} 16 L{x + 8} 32 M{x + 8} 16 L{x - 8} 32", **glow))
    mouths = {
        "normal": path("M44 50 L66 50", **glow),
        "blink": path("M44 50 L66 50", **glow),
        "happy": path("M40 46 Q55 62 70 46", **glow),
        "sad": path("M42 56 Q55 44 68 56", **glow),
        "scared": path("M38 52 L44 46 L50 52 L56 46 L62 52 L68 46 L72 50", stroke=GLOW, sw=4),
        "dizzy": path("M40 52 Q47 46 54 52 Q61 58 68 52", **glow),
        "surprised": circle(55, 52, 7, "none", stroke=GLOW, sw=5),
        "talk": rect(44, 44, 22, 14, GLOW, rx=5, stroke=None),
    }
    out.append(mouths[kind])
    return svg(110, 66, *out)


def body(rusty=False):
    tin = RUST if rusty else TIN
    parts = [rect(6, 6, 104, 96, tin, rx=22),
             rect(28, 24, 60, 40, CREAM, rx=8, sw=4),
             circle(44, 44, 7, CORAL, stroke=None), circle(60, 44, 7, YELLOW, stroke=None), circle(76, 44, 7, TEAL, stroke=None),
             rect(30, 76, 56, 10, TIN_DARK, rx=5, sw=3)]
    if rusty:
        parts += [path("M12 86 Q22 80 30 92", stroke=INK, sw=3, extra='opacity="0.5"'),
                  rect(80, 70, 24, 22, TIN_DARK, rx=3, sw=3)]
    else:
        parts.append(highlight(16, 12, 34, 7, 0.6))
    return svg(116, 108, *parts)


def arm(rusty=False):
    tin = RUST if rusty else TIN
    return svg(34, 70, rect(9, 4, 16, 50, tin, rx=8, sw=5),
               path("M9 22 L25 22 M9 36 L25 36", stroke=INK, sw=3, extra='opacity="0.5"'),
               path("M6 56 Q6 66 17 66 Q28 66 28 56 L24 52 L17 58 L10 52 Z", TIN_DARK, sw=5))


def leg(rusty=False):
    tin = RUST if rusty else TIN
    return svg(40, 56, rect(12, 2, 16, 38, tin, rx=8, sw=5),
               path("M4 52 Q4 38 20 38 Q36 38 36 52 Z", TIN_DARK, sw=5))


BONES = biped_bones(0.5, 0.9, 0.92, 1.2, arm=(0.54, 0.74, -6, 0.62), leg=(0.24, 0.5), ears=(0.38, 1.24, 14, 0.6))
SLOTS = slots("ear_l::antenna", "ear_r::antenna", "leg_l::leg", "leg_r::leg", "body", "arm_l::arm", "arm_r::arm",
              "head", "face:head:face_normal")
pose = poser({**BIPED_REST, "ear_l": {"rotate": 0}, "ear_r": {"rotate": 0}})


def limbs(p, suffix):
    return {
        "ear_l": {"antenna": att(p + "antenna", 0.3, 0.7, y=0.3)},
        "ear_r": {"antenna": att(p + "antenna", 0.3, 0.7, y=0.3)},
        "leg_l": {"leg": att(p + "leg" + suffix, 0.4, 0.56, y=-0.26)},
        "leg_r": {"leg": att(p + "leg" + suffix, 0.4, 0.56, y=-0.26)},
        "arm_l": {"arm": att(p + "arm" + suffix, 0.34, 0.7, y=-0.27)},
        "arm_r": {"arm": att(p + "arm" + suffix, 0.34, 0.7, y=-0.27)},
        "body": {"body": att(p + "body" + suffix, 1.16, 1.08, y=0.46)},
        "head": {"head": att(p + "head" + suffix, 1.66, 1.4, y=0.6)},
    }


def skins():
    p = "Sprites/Tiko/"
    default = limbs(p, "")
    default["face"] = {f"face_{k}": att(p + f"face_{k}", 1.1, 0.66, y=0.6) for k in FACES}
    return {"default": default, "Rusty": limbs(p, "_rusty")}


def antennae(l, r):
    return {"ear_l": {"rotate": l}, "ear_r": {"rotate": r}}


def animations():
    # A touch quicker than the animals, and its antennae spring where their ears would droop.
    return story_moves(pose, hop=0.36, bob=0.05, swing=16, tempo=0.9, own={
        "idle": antennae(cycle([0, 0.45, 0.9, 1.8], [0, 8, -4, 0]), cycle([0, 0.45, 0.9, 1.8], [0, -8, 4, 0])),
        "walk": antennae(cycle([0, 0.27, 0.54], [10, -10, 10]), cycle([0, 0.27, 0.54], [10, -10, 10])),
        "happy": antennae(cycle([0, 0.18, 0.36, 0.72], [0, -25, 10, 0]), cycle([0, 0.18, 0.36, 0.72], [0, 25, -10, 0])),
        "sad": antennae([(0, 50)], [(0, -50)]),
        "scared": antennae(cycle([0, 0.09, 0.18, 0.27, 0.36], [-15, 15, -15, 15, -15]),
                           cycle([0, 0.09, 0.18, 0.27, 0.36], [15, -15, 15, -15, 15])),
        "surprised": antennae(cycle([0, 0.11, 0.3, 0.9], [0, -30, 12, -6]), cycle([0, 0.11, 0.3, 0.9], [0, 30, -12, 6])),
        "talk": antennae(cycle([0, 0.36, 0.72], [0, 8, 0]), cycle([0, 0.36, 0.72], [0, 8, 0])),
        "fail": antennae(cycle([0, 0.54, 0.9], [0, 70, 55]), cycle([0, 0.54, 0.9], [0, 40, 30])),
    })


def draw():
    p = "Sprites/Tiko/"
    for suffix, rusty in (("", False), ("_rusty", True)):
        save(p + f"head{suffix}.svg", head(rusty))
        save(p + f"body{suffix}.svg", body(rusty))
        save(p + f"arm{suffix}.svg", arm(rusty))
        save(p + f"leg{suffix}.svg", leg(rusty))
    save(p + "antenna.svg", antenna())
    for kind in FACES:
        save(p + f"face_{kind}.svg", face(kind))
    write_skeleton("Tiko", BONES, SLOTS, skins(), animations())
