"""Nuna: a panda girl in a yellow dress, Kelo's friend in the city, at school and at the circus.

Her round ears sit on bones of their own, so they wiggle when she is glad and droop when she is sad;
the face slot changes the expression.
"""

from common import *
from kelo import EYES_OF, raised_brows
from moves import story_moves
from skeleton import BIPED_REST, att, biped_bones, cycle, poser, slots, write_skeleton

FUR = WHITE
PATCH = "#3A3440"
DRESS = YELLOW
COLLAR = CREAM
SHOE = CORAL
FACES = ("normal", "happy", "blink", "sad", "scared", "dizzy", "surprised", "talk")


def head():
    return svg(160, 140,
               ellipse(80, 76, 72, 60, FUR),
               ellipse(80, 100, 30, 20, CREAM, sw=4),
               ellipse(80, 92, 10, 7, INK, stroke=None),
               path("M36 44 Q52 30 74 28", stroke=CREAM, sw=8, extra='opacity="0.9"'),
               # A bamboo-leaf clip above the right ear.
               path("M112 30 Q126 10 146 14 Q134 34 112 30 Z", GREEN, sw=3))


def ear():
    return svg(60, 60, circle(30, 30, 26, PATCH), circle(30, 32, 12, "#5A5262", stroke=None))


def eyes(kind):
    """Eyes in the black patches: light pupils, so they read on the dark."""
    kind = EYES_OF.get(kind, kind)
    out = []
    for x, tilt in ((27, -18), (83, 18)):
        out.append(ellipse(x, 26, 17, 13, PATCH, stroke=None, extra=f'transform="rotate({tilt} {x} 26)"'))
        if kind == "normal":
            out += [circle(x, 25, 6.5, WHITE, stroke=None), circle(x + 1.5, 24, 3, INK, stroke=None)]
        elif kind == "happy":
            out.append(path(f"M{x - 8} 29 Q{x} 17 {x + 8} 29", stroke=WHITE, sw=4))
        elif kind == "blink":
            out.append(path(f"M{x - 8} 26 Q{x} 31 {x + 8} 26", stroke=WHITE, sw=4))
        elif kind == "sad":
            out += [circle(x, 28, 5.5, WHITE, stroke=None), circle(x + 1, 28, 2.5, INK, stroke=None)]
        elif kind == "scared":
            out += [circle(x, 25, 9, WHITE, stroke=None), circle(x, 26, 3.5, INK, stroke=None)]
        elif kind == "dizzy":
            out.append(path(f"M{x - 6} 19 L{x + 6} 31 M{x + 6} 19 L{x - 6} 31", stroke=WHITE, sw=4))
    return out


def face(kind):
    parts = [ellipse(x, 47, 8, 5, PINK, stroke=None, extra='opacity="0.9"') for x in (8, 102)]
    parts += eyes(kind)
    mouths = {
        "normal": path("M48 58 Q55 64 62 58", stroke=INK, sw=4),
        "blink": path("M48 58 Q55 64 62 58", stroke=INK, sw=4),
        "happy": path("M44 55 Q55 72 66 55 Z", "#C9495A", sw=4),
        "sad": path("M47 64 Q55 56 63 64", stroke=INK, sw=4),
        "scared": ellipse(55, 61, 6, 8, "#C9495A", sw=4),
        "dizzy": path("M43 60 Q48 55 53 60 Q58 65 63 60 Q66 57 68 59", stroke=INK, sw=4),
        "surprised": ellipse(55, 61, 7, 9, "#C9495A", sw=4),
        "talk": path("M45 56 Q55 70 65 56 Z", "#C9495A", sw=4),
    }
    parts.append(mouths[kind])
    if kind == "surprised":
        parts.append(raised_brows(4))
    if kind == "sad":
        parts.append(path("M96 34 Q90 44 96 48 Q102 44 96 34 Z", "#9ED8F5", sw=3))
    return svg(110, 70, *parts)


def dress():
    outline = "M34 6 L86 6 Q96 8 98 24 L116 96 Q118 108 104 108 L16 108 Q2 108 4 96 L22 24 Q24 8 34 6 Z"
    return svg(120, 112,
               path(outline, DRESS),
               path("M34 6 Q60 30 86 6 Z", COLLAR, sw=4),
               path("M12 88 L108 88", stroke=TEAL, sw=6),
               circle(60, 50, 5, TEAL, stroke=None), circle(60, 68, 5, TEAL, stroke=None),
               highlight(30, 16, 20, 7))


def arm(sleeve=DRESS, glove=None):
    """Her black arm under a short sleeve; a suit's sleeve runs to a glove instead."""
    if glove:
        return svg(30, 72, rect(4, 4, 22, 64, sleeve, rx=11), circle(15, 60, 10, glove, sw=5))
    return svg(30, 72, rect(4, 4, 22, 64, PATCH, rx=11), path("M4 24 L26 24 L26 15 Q26 4 15 4 Q4 4 4 15 Z", sleeve, sw=5))


def leg(shin=PATCH, shoe=SHOE):
    return svg(32, 62, rect(6, 2, 20, 48, shin, rx=10), ellipse(16, 51, 14, 9, shoe), highlight(9, 46, 9, 4, 0.7))


def space_suit():
    """A white suit with a chest panel of lights and a belt, cut like her dress."""
    outline = "M34 6 L86 6 Q96 8 98 24 L116 96 Q118 108 104 108 L16 108 Q2 108 4 96 L22 24 Q24 8 34 6 Z"
    return svg(120, 112,
               path(outline, "#EEF1F8"),
               rect(38, 26, 44, 30, TEAL, rx=7, sw=4),
               circle(50, 41, 4.5, YELLOW, stroke=None), circle(60, 41, 4.5, CORAL, stroke=None), circle(70, 41, 4.5, CREAM, stroke=None),
               rect(12, 74, 96, 10, GREY, rx=4, sw=4),
               highlight(28, 14, 18, 6))


def bubble():
    """A space helmet round enough to take her ears in; its ring is the suit's, under her chin."""
    return svg(210, 210,
               circle(105, 105, 100, "#CFEFFF", extra='fill-opacity="0.28"', sw=7),
               path("M40 70 Q60 28 110 20", stroke=WHITE, sw=10, extra='opacity="0.8"'),
               path("M168 150 Q178 132 180 114", stroke=WHITE, sw=6, extra='opacity="0.6"'))


def chef_dress():
    """A white jacket over her dress's hem, a cream apron on top with a pocket."""
    outline = "M34 6 L86 6 Q96 8 98 24 L116 96 Q118 108 104 108 L16 108 Q2 108 4 96 L22 24 Q24 8 34 6 Z"
    return svg(120, 112,
               path(outline, WHITE),
               path("M36 30 L84 30 L96 100 Q60 108 24 100 Z", CREAM, sw=4),
               rect(46, 60, 28, 18, CREAM, rx=4, sw=3),
               path("M36 30 L34 8 M84 30 L86 8", stroke=INK, sw=3),
               circle(60, 18, 4, INK, stroke=None))


BONES = biped_bones(0.56, 0.9, 0.92, 1.2, arm=(0.36, 0.78, -12, 0.62), leg=(0.22, 0.56), ears=(0.52, 1.1, 20, 0.4))
SLOTS = slots("ear_l::ear", "ear_r::ear", "leg_l::leg", "leg_r::leg", "body", "arm_l::arm", "arm_r::arm", "head",
              "face:head:face_normal", "hat:head")


def skins():
    p = "Sprites/Nuna/"
    return {"default": {
        "ear_l": {"ear": att(p + "ear", 0.6, 0.6, y=0.1)},
        "ear_r": {"ear": att(p + "ear", 0.6, 0.6, y=0.1)},
        "leg_l": {"leg": att(p + "leg", 0.32, 0.62, y=-0.27)},
        "leg_r": {"leg": att(p + "leg", 0.32, 0.62, y=-0.27)},
        "arm_l": {"arm": att(p + "arm", 0.3, 0.72, y=-0.28)},
        "arm_r": {"arm": att(p + "arm", 0.3, 0.72, y=-0.28)},
        "body": {"body": att(p + "dress", 1.2, 1.12, y=0.46)},
        "head": {"head": att(p + "head", 1.6, 1.4, y=0.56)},
        "face": {f"face_{k}": att(p + f"face_{k}", 1.1, 0.7, y=0.5) for k in FACES},
    }, **story_skins()}


def story_skins():
    """A space suit and a cook's whites; the chef's hat is Kelo's, sized to her head."""
    p = "Sprites/Nuna/"

    def arms(suffix):
        return {side: {"arm": att(p + "arm" + suffix, 0.3, 0.72, y=-0.28)} for side in ("arm_l", "arm_r")}

    def legs(suffix):
        return {side: {"leg": att(p + "leg" + suffix, 0.32, 0.62, y=-0.27)} for side in ("leg_l", "leg_r")}

    return {
        "Astro": {**arms("_astro"), **legs("_astro"), "body": {"body": att(p + "suit_astro", 1.2, 1.12, y=0.46)},
                  "hat": {"hat": att(p + "bubble", 2.1, 2.1, y=0.66)}},
        "Chef": {**arms("_chef"), "body": {"body": att(p + "dress_chef", 1.2, 1.12, y=0.46)},
                 "hat": {"hat": att("Sprites/Kelo/chef_hat", 1.2, 1.02, y=1.5)}},
    }


# Her ears are keyed too, so no animation leaves them where another put them.
pose = poser({**BIPED_REST, "ear_l": {"rotate": 0}, "ear_r": {"rotate": 0}})


def animations():
    story = story_moves(pose, hop=0.5, own={
        "surprised": {"ear_l": {"rotate": cycle([0, 0.12, 1], [0, -16, -8])},
                      "ear_r": {"rotate": cycle([0, 0.12, 1], [0, 16, 8])}}})
    return {
        "idle": pose({
            "body": {"scale": cycle([0, 1, 2], [(1, 1), (1, 1.03), (1, 1)])},
            "ear_l": {"rotate": cycle([0, 1, 2], [0, 6, 0])},
            "ear_r": {"rotate": cycle([0, 1.2, 2], [0, -5, 0])},
            "arm_l": {"rotate": cycle([0, 1, 2], [0, -4, 0])},
            "arm_r": {"rotate": cycle([0, 1, 2], [0, 4, 0])},
        }, [(0, "normal"), (1.4, "blink"), (1.52, "normal"), (2.0, "normal")]),
        "walk": pose({
            "hip": {"translate": cycle([0, 0.14, 0.28, 0.42, 0.56], [(0, 0), (0, 0.08), (0, 0), (0, 0.08), (0, 0)])},
            "ear_l": {"rotate": cycle([0, 0.28, 0.56], [10, -4, 10])},
            "ear_r": {"rotate": cycle([0, 0.28, 0.56], [4, -10, 4])},
            "arm_l": {"rotate": cycle([0, 0.28, 0.56], [-22, 18, -22])},
            "arm_r": {"rotate": cycle([0, 0.28, 0.56], [-18, 22, -18])},
            "leg_l": {"rotate": cycle([0, 0.28, 0.56], [18, -18, 18])},
            "leg_r": {"rotate": cycle([0, 0.28, 0.56], [-18, 18, -18])},
        }, [(0, "normal"), (0.56, "normal")]),
        "happy": pose({
            "hip": {"translate": cycle([0, 0.18, 0.36, 0.7], [(0, 0), (0, 0.5), (0, 0), (0, 0)])},
            "ear_l": {"rotate": cycle([0, 0.18, 0.36, 0.7], [0, 22, -6, 0])},
            "ear_r": {"rotate": cycle([0, 0.18, 0.36, 0.7], [0, -22, 6, 0])},
            "arm_l": {"rotate": cycle([0, 0.18, 0.36, 0.7], [-130, -160, -130, -130])},
            "arm_r": {"rotate": cycle([0, 0.18, 0.36, 0.7], [130, 160, 130, 130])},
        }, [(0, "happy"), (0.7, "happy")]),
        "sad": pose({
            "head": {"translate": [(0, (0, -0.06))], "rotate": cycle([0, 1, 2], [-5, -2, -5])},
            "ear_l": {"rotate": [(0, 25)]},
            "ear_r": {"rotate": [(0, -25)]},
            "arm_l": {"rotate": [(0, 10)]},
            "arm_r": {"rotate": [(0, -10)]},
        }, [(0, "sad"), (2.0, "sad")]),
        "scared": pose({
            "hip": {"translate": cycle([0, 0.08, 0.16, 0.24, 0.32], [(-0.03, 0), (0.03, 0), (-0.03, 0), (0.03, 0), (-0.03, 0)])},
            "ear_l": {"rotate": cycle([0, 0.16, 0.32], [-6, -2, -6])},
            "ear_r": {"rotate": cycle([0, 0.16, 0.32], [6, 2, 6])},
            "arm_l": {"rotate": cycle([0, 0.16, 0.32], [-150, -160, -150])},
            "arm_r": {"rotate": cycle([0, 0.16, 0.32], [150, 160, 150])},
        }, [(0, "scared"), (0.32, "scared")]),
        "wave": pose({
            "head": {"rotate": cycle([0, 0.5, 1], [0, 5, 0])},
            "ear_l": {"rotate": cycle([0, 0.5, 1], [0, 10, 0])},
            "arm_r": {"rotate": cycle([0, 0.25, 0.5, 0.75, 1.0], [110, 140, 110, 140, 110])},
        }, [(0, "happy"), (1.0, "happy")]),
        "faint": pose({
            "hip": {"rotate": cycle([0, 0.2, 0.7, 1.0], [0, 8, -82, -78]),
                    "translate": cycle([0, 0.7, 1.0], [(0, 0), (0.2, -0.35), (0.2, -0.35)])},
            "ear_l": {"rotate": cycle([0, 0.7], [0, 60])},
            "ear_r": {"rotate": cycle([0, 0.7], [0, 40])},
            "arm_l": {"rotate": cycle([0, 0.7], [0, -80])},
            "arm_r": {"rotate": cycle([0, 0.7], [0, 80])},
        }, [(0, "scared"), (0.5, "dizzy"), (1.0, "dizzy")]),
        "talk": story["talk"],
        "surprised": story["surprised"],
    }


def draw():
    p = "Sprites/Nuna/"
    save(p + "head.svg", head())
    save(p + "ear.svg", ear())
    for kind in FACES:
        save(p + f"face_{kind}.svg", face(kind))
    save(p + "dress.svg", dress())
    save(p + "arm.svg", arm())
    save(p + "leg.svg", leg())
    save(p + "suit_astro.svg", space_suit())
    save(p + "arm_astro.svg", arm("#EEF1F8", glove=TEAL))
    save(p + "leg_astro.svg", leg("#EEF1F8", GREY))
    save(p + "dress_chef.svg", chef_dress())
    save(p + "arm_chef.svg", arm(WHITE))
    save(p + "bubble.svg", bubble())
    write_skeleton("Nuna", BONES, SLOTS, skins(), animations())
