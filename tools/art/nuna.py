"""Nuna: a bunny girl in a yellow dress, Kelo's friend in the city, at school and at the circus.

Her long ears hang on their own bones, so they droop when she is sad and stand up when she is
scared; the face slot changes the expression.
"""

from common import *
from kelo import eyes
from skeleton import animation, att, cycle, write_skeleton

FUR = "#FBF4EC"
INNER = PINK
DRESS = YELLOW
COLLAR = WHITE
SHOE = CORAL
FACES = ("normal", "happy", "blink", "sad", "scared", "dizzy")


def head():
    return svg(160, 140,
               ellipse(80, 76, 72, 58, FUR),
               ellipse(80, 98, 34, 22, WHITE, sw=4),
               path("M74 90 L86 90 L80 98 Z", PINK, sw=3),
               path("M36 44 Q52 30 74 28", stroke=CREAM, sw=8, extra='opacity="0.7"'),
               # A clover clip above the right ear.
               circle(120, 34, 9, GREEN, sw=3), circle(132, 28, 9, GREEN, sw=3), circle(130, 42, 9, GREEN, sw=3))


def ear():
    return svg(50, 130,
               path("M25 126 Q4 90 8 44 Q12 6 25 4 Q38 6 42 44 Q46 90 25 126 Z", FUR),
               path("M25 108 Q14 80 17 46 Q20 20 25 18 Q30 20 33 46 Q36 80 25 108 Z", INNER, stroke=None))


def face(kind):
    parts = [ellipse(x, 45, 9, 5.5, PINK, stroke=None, extra='opacity="0.9"') for x in (10, 100)]
    parts += eyes(kind)
    if kind in ("normal", "blink", "sad"):  # lashes
        parts += [path(f"M{x + 8} 16 L{x + 14} 10", stroke=INK, sw=3) for x in (27, 83)]
    mouths = {
        "normal": rect(50, 56, 10, 8, WHITE, rx=2, sw=3),
        "blink": rect(50, 56, 10, 8, WHITE, rx=2, sw=3),
        "happy": path("M44 54 Q55 72 66 54 Z", "#C9495A", sw=4) + "\n" + rect(50, 54, 10, 6, WHITE, stroke=None),
        "sad": path("M46 64 Q55 55 64 64", stroke=INK, sw=4),
        "scared": ellipse(55, 61, 6, 8, "#C9495A", sw=4),
        "dizzy": path("M43 60 Q48 55 53 60 Q58 65 63 60 Q66 57 68 59", stroke=INK, sw=4),
    }
    parts.append(mouths[kind])
    if kind == "sad":
        parts.append(path("M92 36 Q86 46 92 50 Q98 46 92 36 Z", "#9ED8F5", sw=3))
    return svg(110, 70, *parts)


def dress():
    outline = "M34 6 L86 6 Q96 8 98 24 L116 96 Q118 108 104 108 L16 108 Q2 108 4 96 L22 24 Q24 8 34 6 Z"
    return svg(120, 112,
               path(outline, DRESS),
               path("M34 6 Q60 30 86 6 Z", COLLAR, sw=4),
               path("M12 88 L108 88", stroke=CORAL, sw=6),
               circle(60, 50, 5, CORAL, stroke=None), circle(60, 68, 5, CORAL, stroke=None),
               highlight(30, 16, 20, 7))


def arm():
    return svg(30, 72, rect(4, 4, 22, 64, FUR, rx=11), path("M4 24 L26 24 L26 15 Q26 4 15 4 Q4 4 4 15 Z", DRESS, sw=5))


def leg():
    return svg(32, 62, rect(6, 2, 20, 48, FUR, rx=10), ellipse(16, 51, 14, 9, SHOE), highlight(9, 46, 9, 4, 0.7))


BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 0.56},
    {"name": "body", "parent": "hip", "length": 0.9},
    {"name": "head", "parent": "body", "y": 0.92, "length": 1.2},
    {"name": "ear_l", "parent": "head", "x": -0.3, "y": 1.1, "rotation": 8, "length": 1.1},
    {"name": "ear_r", "parent": "head", "x": 0.28, "y": 1.12, "rotation": -8, "length": 1.1},
    {"name": "arm_l", "parent": "body", "x": -0.36, "y": 0.78, "rotation": -12, "length": 0.62},
    {"name": "arm_r", "parent": "body", "x": 0.36, "y": 0.78, "rotation": 12, "length": 0.62},
    {"name": "leg_l", "parent": "hip", "x": -0.22, "y": 0.04, "length": 0.56},
    {"name": "leg_r", "parent": "hip", "x": 0.22, "y": 0.04, "length": 0.56},
]
# Back to front.
SLOTS = [
    {"name": "ear_l", "bone": "ear_l", "attachment": "ear"},
    {"name": "ear_r", "bone": "ear_r", "attachment": "ear"},
    {"name": "leg_l", "bone": "leg_l", "attachment": "leg"},
    {"name": "leg_r", "bone": "leg_r", "attachment": "leg"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
    {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "face", "bone": "head", "attachment": "face_normal"},
]


def skins():
    p = "Sprites/Nuna/"
    return {"default": {
        "ear_l": {"ear": att(p + "ear", 0.5, 1.3, y=0.55)},
        "ear_r": {"ear": att(p + "ear", 0.5, 1.3, y=0.55)},
        "leg_l": {"leg": att(p + "leg", 0.32, 0.62, y=-0.27)},
        "leg_r": {"leg": att(p + "leg", 0.32, 0.62, y=-0.27)},
        "arm_l": {"arm": att(p + "arm", 0.3, 0.72, y=-0.28)},
        "arm_r": {"arm": att(p + "arm", 0.3, 0.72, y=-0.28)},
        "body": {"body": att(p + "dress", 1.2, 1.12, y=0.46)},
        "head": {"head": att(p + "head", 1.6, 1.4, y=0.56)},
        "face": {f"face_{k}": att(p + f"face_{k}", 1.1, 0.7, y=0.5) for k in FACES},
    }}


NEUTRAL = {
    "hip": {"translate": (0, 0), "rotate": 0},
    "body": {"scale": (1, 1)},
    "head": {"translate": (0, 0), "rotate": 0},
    "ear_l": {"rotate": 0},
    "ear_r": {"rotate": 0},
    "arm_l": {"rotate": 0},
    "arm_r": {"rotate": 0},
    "leg_l": {"rotate": 0},
    "leg_r": {"rotate": 0},
}


def animations():
    def pose(moves, faces):
        return animation(NEUTRAL, moves, faces)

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
            "ear_l": {"rotate": [(0, 38)]},
            "ear_r": {"rotate": [(0, -38)]},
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
    write_skeleton("Nuna", BONES, SLOTS, skins(), animations())
