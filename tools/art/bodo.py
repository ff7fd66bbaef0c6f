"""Bodo: a bear cub in green dungarees, a new friend of Kelo's for the later stories. His round ears
sit on bones of their own, so they flick when he is glad and droop when he is sad.

Skins: default, and Scout (a ranger's hat and a neckerchief) for the woods and the hills.
"""

from common import *
from kelo import FACES, eyes, raised_brows
from moves import story_moves
from skeleton import BIPED_REST, att, biped_bones, cycle, poser, slots, write_skeleton

FUR = BROWN
MUZZLE = SAND
DUNGAREES = GREEN
BUTTON = YELLOW
SHOE = NAVY


def head():
    return svg(164, 146,
               ellipse(82, 76, 76, 64, FUR),
               ellipse(82, 106, 38, 26, MUZZLE, sw=4),
               ellipse(82, 96, 12, 8, INK, stroke=None),
               path("M38 46 Q56 28 80 26", stroke=CREAM, sw=8, extra='opacity="0.5"'))


def ear():
    return svg(64, 64, circle(32, 32, 27, FUR), circle(32, 34, 14, MUZZLE, stroke=None))


def face(kind):
    parts = [ellipse(x, 46, 9, 5.5, PINK, stroke=None, extra='opacity="0.8"') for x in (10, 100)]
    parts += eyes(kind)
    mouths = {
        "normal": path("M47 58 Q55 65 63 58", stroke=INK, sw=4),
        "blink": path("M47 58 Q55 65 63 58", stroke=INK, sw=4),
        "happy": path("M43 55 Q55 74 67 55 Z", "#C9495A", sw=4),
        "sad": path("M46 65 Q55 55 64 65", stroke=INK, sw=4),
        "scared": path("M45 64 Q50 58 55 64 Q60 58 65 64", stroke=INK, sw=4),
        "dizzy": path("M43 60 Q48 55 53 60 Q58 65 63 60 Q66 57 68 59", stroke=INK, sw=4),
        "surprised": ellipse(55, 61, 7, 9, "#C9495A", sw=4),
        "talk": path("M45 56 Q55 70 65 56 Z", "#C9495A", sw=4),
    }
    parts.append(mouths[kind])
    if kind == "surprised":
        parts.append(raised_brows())
    if kind == "sad":
        parts.append(path("M90 36 Q84 46 90 50 Q96 46 90 36 Z", "#9ED8F5", sw=3))
    return svg(110, 70, *parts)


def body(scout=False):
    outline = "M20 8 Q56 -2 92 8 Q106 12 106 40 L110 90 Q110 104 94 104 L18 104 Q2 104 2 90 L6 40 Q6 12 20 8 Z"
    bib = "M26 34 L86 34 L90 104 L22 104 Z"
    parts = [path(outline, FUR, stroke=None), path(bib, DUNGAREES, stroke=None),
             path("M26 34 L18 8 M86 34 L94 8", stroke=DUNGAREES, sw=10),
             circle(30, 40, 6, BUTTON, sw=3), circle(82, 40, 6, BUTTON, sw=3),
             rect(42, 52, 28, 20, "#2F8A48", rx=4, sw=3),
             path("M56 80 L56 104", stroke=INK, sw=3, extra='opacity="0.3"')]
    if scout:  # a neckerchief knotted at the front
        parts += [path("M16 8 Q56 40 96 8 L76 40 L56 66 L36 40 Z", CORAL, sw=4), circle(56, 40, 8, CORAL, sw=3),
                  *[circle(x, y, 3, CREAM, stroke=None) for x, y in ((44, 44), (68, 44), (56, 56))]]
    parts += [path(outline, stroke=INK, sw=W), highlight(22, 14, 30, 7, 0.4)]
    return svg(112, 110, *parts)


def arm():
    return svg(32, 68, rect(4, 4, 24, 60, FUR, rx=12), circle(16, 54, 10, MUZZLE, sw=4))


def leg():
    return svg(34, 60, rect(6, 2, 22, 46, DUNGAREES, rx=10), ellipse(17, 48, 15, 10, SHOE), highlight(10, 43, 9, 4, 0.6))


def ranger_hat():
    return svg(190, 100,
               ellipse(95, 76, 88, 18, "#C89B5E"),
               path("M46 76 Q46 26 70 16 Q95 28 120 16 Q144 26 144 76 Z", "#C89B5E", sw=6),
               path("M48 64 Q95 74 142 64 L143 76 Q95 86 47 76 Z", DARK_BROWN, sw=4),
               path("M95 28 L95 60", stroke=DARK_BROWN, sw=4, extra='opacity="0.5"'))


BONES = biped_bones(0.56, 0.86, 0.86, 1.3, arm=(0.48, 0.74, -10, 0.6), leg=(0.24, 0.56), ears=(0.56, 1.1, 15, 0.4))
SLOTS = slots("ear_l::ear", "ear_r::ear", "leg_l::leg", "leg_r::leg", "body", "arm_l::arm", "arm_r::arm", "head",
              "face:head:face_normal", "hat:head")
pose = poser({**BIPED_REST, "ear_l": {"rotate": 0}, "ear_r": {"rotate": 0}})


def skins():
    p = "Sprites/Bodo/"
    return {
        "default": {
            "ear_l": {"ear": att(p + "ear", 0.64, 0.64, y=0.1)},
            "ear_r": {"ear": att(p + "ear", 0.64, 0.64, y=0.1)},
            "leg_l": {"leg": att(p + "leg", 0.34, 0.6, y=-0.27)},
            "leg_r": {"leg": att(p + "leg", 0.34, 0.6, y=-0.27)},
            "arm_l": {"arm": att(p + "arm", 0.32, 0.68, y=-0.26)},
            "arm_r": {"arm": att(p + "arm", 0.32, 0.68, y=-0.26)},
            "body": {"body": att(p + "body", 1.12, 1.1, y=0.46)},
            "head": {"head": att(p + "head", 1.64, 1.46, y=0.6)},
            "face": {f"face_{k}": att(p + f"face_{k}", 1.1, 0.7, y=0.46) for k in FACES},
        },
        "Scout": {
            "body": {"body": att(p + "body_scout", 1.12, 1.1, y=0.46)},
            "hat": {"hat": att(p + "ranger_hat", 1.9, 1.0, y=1.3)},
        },
    }


def ears(l, r):
    return {"ear_l": {"rotate": l}, "ear_r": {"rotate": r}}


def animations():
    return story_moves(pose, hop=0.42, bob=0.08, swing=22, own={
        "idle": ears(cycle([0, 1, 2], [0, 5, 0]), cycle([0, 1.2, 2], [0, -4, 0])),
        "walk": ears(cycle([0, 0.3, 0.6], [6, -4, 6]), cycle([0, 0.3, 0.6], [4, -6, 4])),
        "happy": ears(cycle([0, 0.2, 0.4, 0.8], [0, 20, -6, 0]), cycle([0, 0.2, 0.4, 0.8], [0, -20, 6, 0])),
        "sad": ears([(0, 28)], [(0, -28)]),
        "surprised": ears(cycle([0, 0.12, 1], [0, -18, -10]), cycle([0, 0.12, 1], [0, 18, 10])),
        "fail": ears(cycle([0, 0.6], [0, 40]), cycle([0, 0.6], [0, 30])),
    })


def draw():
    p = "Sprites/Bodo/"
    save(p + "head.svg", head())
    save(p + "ear.svg", ear())
    for kind in FACES:
        save(p + f"face_{kind}.svg", face(kind))
    save(p + "body.svg", body())
    save(p + "body_scout.svg", body(scout=True))
    save(p + "arm.svg", arm())
    save(p + "leg.svg", leg())
    save(p + "ranger_hat.svg", ranger_hat())
    write_skeleton("Bodo", BONES, SLOTS, skins(), animations())
