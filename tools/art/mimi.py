"""Mimi: a bunny in a dress, Kelo's friend, the one to save in some stories. Her long ears have bones
of their own: they perk up when she is glad and droop when she is sad."""

from common import *
from kelo import eyes, raincoat_body, raised_brows
from moves import story_moves
from skeleton import BIPED_REST, att, biped_bones, cycle, poser, slots, write_skeleton

FUR = "#FBE3EA"
INNER = "#F29BB0"
DRESS = "#8C7AE6"
DOTS = "#FFF6E5"
SHOE = TEAL
RAINCOAT = "#F4A7B0"
# No dizzy face: none of her stories knocks her silly.
FACES = ("normal", "happy", "blink", "sad", "scared", "surprised", "talk")


def mimi_head():
    return svg(150, 136,
               ellipse(75, 76, 68, 56, FUR),
               ellipse(75, 100, 30, 19, WHITE, sw=4),
               path("M67 92 Q75 86 83 92 Q75 100 67 92 Z", INNER, sw=3),
               path("M40 44 Q54 30 72 28", stroke=WHITE, sw=8, extra='opacity="0.7"'))


def mimi_ear():
    return svg(50, 120,
               path("M25 116 Q2 70 10 24 Q18 2 25 2 Q32 2 40 24 Q48 70 25 116 Z", FUR, sw=5),
               path("M25 100 Q12 66 17 30 Q21 16 25 16 Q29 16 33 30 Q38 66 25 100 Z", INNER, stroke=None))


def mimi_face(kind):
    parts = [ellipse(x, 44, 9, 5.5, INNER, stroke=None, extra='opacity="0.7"') for x in (12, 98)]
    parts += eyes(kind)
    if kind in ("normal", "blink", "sad"):  # lashes
        parts += [path(f"M{x + d * 8} 16 L{x + d * 14} 10", stroke=INK, sw=3) for x, d in ((27, -1), (83, 1))]
    mouths = {
        "normal": rect(49, 52, 12, 9, WHITE, rx=2, sw=3),
        "blink": rect(49, 52, 12, 9, WHITE, rx=2, sw=3),
        "happy": path("M42 52 Q55 70 68 52 Z", "#C9495A", sw=4) + "\n" + rect(49, 51, 12, 7, WHITE, rx=2, sw=2.5),
        "sad": path("M46 62 Q55 53 64 62", stroke=INK, sw=4),
        "scared": ellipse(55, 59, 6, 8, "#C9495A", sw=4),
        "surprised": ellipse(55, 60, 7, 9, "#C9495A", sw=4) + "\n" + rect(50, 51, 10, 5, WHITE, rx=2, sw=2.5),
        "talk": path("M43 53 Q55 68 67 53 Z", "#C9495A", sw=4) + "\n" + rect(49, 52, 12, 6, WHITE, rx=2, sw=2.5),
    }
    parts.append(mouths[kind])
    if kind == "surprised":
        parts.append(raised_brows(5))
    if kind == "sad":
        parts.append(path("M92 36 Q86 46 92 50 Q98 46 92 36 Z", "#9ED8F5", sw=3))
    return svg(110, 70, *parts)


def mimi_body():
    dress = "M34 4 Q50 -2 66 4 L70 30 L96 92 Q98 100 88 100 L12 100 Q2 100 4 92 L30 30 Z"
    return svg(100, 104,
               path(dress, DRESS, sw=W),
               *[circle(x, y, 5, DOTS, stroke=None) for x, y in ((36, 50), (60, 44), (50, 70), (24, 84), (76, 80))],
               path("M30 30 Q50 38 70 30", stroke=INK, sw=4),
               highlight(38, 8, 20, 6))


def mimi_arm(sleeve=None):
    parts = [rect(4, 4, 20, 56, FUR, rx=10, sw=5)]
    if sleeve:
        parts.append(path("M4 36 L24 36 L24 14 Q24 4 14 4 Q4 4 4 14 Z", sleeve, sw=5))
    return svg(28, 66, *parts, circle(14, 54, 9, WHITE, sw=4))


def mimi_leg(shoe=SHOE, boot=False):
    """A boot comes up the shin; a shoe sits under the foot."""
    if boot:
        return svg(30, 56, rect(6, 2, 18, 30, FUR, rx=9, sw=5),
                   path("M5 22 L25 22 L25 44 Q28 54 15 54 Q2 54 5 44 Z", shoe, sw=5))
    return svg(30, 56, rect(6, 2, 18, 42, FUR, rx=9, sw=5), ellipse(15, 46, 13, 8, shoe, sw=5))


def winter_coat():
    """A red duffel coat with a cream scarf, its end hanging down the front."""
    coat = "M30 4 Q50 -2 70 4 L76 30 L94 92 Q96 100 86 100 L14 100 Q4 100 6 92 L24 30 Z"
    return svg(100, 104,
               path(coat, CORAL, sw=W),
               path("M26 8 Q50 24 74 8 L76 22 Q50 38 24 22 Z", CREAM, sw=4),
               path("M60 26 L66 70 L54 70 L50 28 Z", CREAM, sw=4),
               path("M56 62 L58 70 M62 62 L62 70", stroke=CORAL, sw=3),
               *[rect(34, y, 14, 6, DARK_BROWN, rx=3, sw=2.5) for y in (44, 60, 76)],
               rect(4, 88, 92, 10, WHITE, rx=5, sw=4))


def flower_clip():
    return svg(56, 56, *[circle(28 + 14 * math.cos(a), 28 + 14 * math.sin(a), 10, YELLOW, sw=3)
                         for a in (i * 2 * math.pi / 5 for i in range(5))], circle(28, 28, 8, CORAL, sw=3))


BONES = biped_bones(0.52, 0.8, 0.82, 1.2, arm=(0.3, 0.66, -14, 0.6), leg=(0.2, 0.5), ears=(0.28, 1.1, 8, 1.0))
SLOTS = slots("leg_l::leg", "leg_r::leg", "ear_l::ear", "ear_r::ear", "body", "arm_l::arm", "arm_r::arm", "head",
              "face:head:face_normal", "accessory:head:flower", "hat:head")
# The ears swing on bones of their own.
pose = poser({**BIPED_REST, "ear_l": {"rotate": 0}, "ear_r": {"rotate": 0}})


def skins():
    p = "Sprites/Mimi/"
    return {"default": {
        "leg_l": {"leg": att(p + "leg", 0.3, 0.56, y=-0.26)},
        "leg_r": {"leg": att(p + "leg", 0.3, 0.56, y=-0.26)},
        "ear_l": {"ear": att(p + "ear", 0.5, 1.2, y=0.5)},
        "ear_r": {"ear": att(p + "ear", 0.5, 1.2, y=0.5)},
        "body": {"body": att(p + "body", 1.0, 1.04, y=0.44)},
        "arm_l": {"arm": att(p + "arm", 0.28, 0.66, y=-0.26)},
        "arm_r": {"arm": att(p + "arm", 0.28, 0.66, y=-0.26)},
        "head": {"head": att(p + "head", 1.5, 1.36, y=0.58)},
        "face": {f"face_{k}": att(p + f"face_{k}", 1.0, 0.64, y=0.46) for k in FACES},
        "accessory": {"flower": att(p + "flower", 0.46, 0.46, x=0.5, y=1.05)},
    }, **story_skins()}


def limbs(suffix):
    p = "Sprites/Mimi/"
    return {"leg_l": {"leg": att(p + "leg" + suffix, 0.3, 0.56, y=-0.26)},
            "leg_r": {"leg": att(p + "leg" + suffix, 0.3, 0.56, y=-0.26)},
            "arm_l": {"arm": att(p + "arm" + suffix, 0.28, 0.66, y=-0.26)},
            "arm_r": {"arm": att(p + "arm" + suffix, 0.28, 0.66, y=-0.26)}}


def story_skins():
    """Clothes for the weather; the flower clip stays on, the ears come out behind the hat."""
    p = "Sprites/Mimi/"
    return {
        "Raincoat": {**limbs("_raincoat"),
                     "body": {"body": att(p + "body_raincoat", 1.0, 0.96, y=0.42)},
                     "hat": {"hat": att("Sprites/Kelo/rain_hat", 1.76, 1.06, y=1.32)}},
        "Winter": {**limbs("_winter"),
                   "body": {"body": att(p + "body_winter", 1.0, 1.04, y=0.44)},
                   "hat": {"hat": att("Sprites/Kelo/beanie", 1.5, 1.28, y=1.36)}},
    }


def animations():
    a = {}
    a["idle"] = pose({
        "body": {"scale": cycle([0, 1.1, 2.2], [(1, 1), (1, 1.03), (1, 1)])},
        "ear_l": {"rotate": cycle([0, 1.1, 2.2], [0, 6, 0])},
        "ear_r": {"rotate": cycle([0, 1.1, 2.2], [0, -4, 0])},
        "arm_l": {"rotate": cycle([0, 1.1, 2.2], [0, -4, 0])},
        "arm_r": {"rotate": cycle([0, 1.1, 2.2], [0, 4, 0])},
    }, [(0, "normal"), (1.9, "blink"), (2.02, "normal"), (2.2, "normal")])
    a["walk"] = pose({
        "hip": {"translate": cycle([0, 0.14, 0.28, 0.42, 0.56], [(0, 0), (0, 0.08), (0, 0), (0, 0.08), (0, 0)])},
        "ear_l": {"rotate": cycle([0, 0.28, 0.56], [10, -4, 10])},
        "ear_r": {"rotate": cycle([0, 0.28, 0.56], [4, -10, 4])},
        "arm_l": {"rotate": cycle([0, 0.28, 0.56], [-25, 20, -25])},
        "arm_r": {"rotate": cycle([0, 0.28, 0.56], [-20, 25, -20])},
        "leg_l": {"rotate": cycle([0, 0.28, 0.56], [18, -18, 18])},
        "leg_r": {"rotate": cycle([0, 0.28, 0.56], [-18, 18, -18])},
    }, [(0, "normal"), (0.56, "normal")])
    a["happy"] = pose({
        "hip": {"translate": cycle([0, 0.18, 0.36, 0.7], [(0, 0), (0, 0.4), (0, 0), (0, 0)])},
        "ear_l": {"rotate": cycle([0, 0.18, 0.36, 0.7], [-10, 12, -10, -10])},
        "ear_r": {"rotate": cycle([0, 0.18, 0.36, 0.7], [10, -12, 10, 10])},
        "arm_l": {"rotate": cycle([0, 0.18, 0.36, 0.7], [-130, -160, -130, -130])},
        "arm_r": {"rotate": cycle([0, 0.18, 0.36, 0.7], [130, 160, 130, 130])},
    }, [(0, "happy"), (0.7, "happy")])
    a["sad"] = pose({
        "head": {"translate": [(0, (0, -0.06))], "rotate": cycle([0, 1, 2], [-5, -2, -5])},
        "ear_l": {"rotate": cycle([0, 1, 2], [70, 64, 70])},
        "ear_r": {"rotate": cycle([0, 1, 2], [-70, -64, -70])},
        "arm_l": {"rotate": [(0, 10)]},
        "arm_r": {"rotate": [(0, -10)]},
    }, [(0, "sad"), (2.0, "sad")])
    a["scared"] = pose({
        "hip": {"translate": cycle([0, 0.1, 0.2, 0.3, 0.4], [(-0.03, 0), (0.03, 0), (-0.03, 0), (0.03, 0), (-0.03, 0)])},
        "ear_l": {"rotate": cycle([0, 0.2, 0.4], [-6, 6, -6])},
        "ear_r": {"rotate": cycle([0, 0.2, 0.4], [6, -6, 6])},
        "arm_l": {"rotate": cycle([0, 0.2, 0.4], [-150, -170, -150])},
        "arm_r": {"rotate": cycle([0, 0.2, 0.4], [150, 170, 150])},
    }, [(0, "scared"), (0.4, "scared")])
    a["wave"] = pose({
        "ear_l": {"rotate": cycle([0, 0.5, 1], [0, 8, 0])},
        "arm_r": {"rotate": cycle([0, 0.25, 0.5, 0.75, 1.0], [110, 145, 110, 145, 110])},
    }, [(0, "happy"), (1.0, "happy")])
    # Caught (in weeds, in a snowball): wriggles and waves both arms for help.
    a["struggle"] = pose({
        "hip": {"rotate": cycle([0, 0.2, 0.4], [-6, 6, -6])},
        "ear_l": {"rotate": cycle([0, 0.2, 0.4], [20, 40, 20])},
        "ear_r": {"rotate": cycle([0, 0.2, 0.4], [-40, -20, -40])},
        "arm_l": {"rotate": cycle([0, 0.15, 0.3], [-120, -160, -120])},
        "arm_r": {"rotate": cycle([0, 0.15, 0.3], [160, 120, 160])},
    }, [(0, "scared"), (0.4, "scared")])
    a["hug"] = pose({
        "body": {"scale": cycle([0, 0.5, 1], [(1, 1), (1.04, 0.98), (1, 1)])},
        "ear_l": {"rotate": [(0, -12)]},
        "ear_r": {"rotate": [(0, 12)]},
        "arm_l": {"rotate": [(0, 70)]},
        "arm_r": {"rotate": [(0, -70)]},
    }, [(0, "happy"), (1.0, "happy")])
    # Her ears shoot straight up in surprise and bob as she talks.
    story = story_moves(pose, hop=0.4, own={
        "surprised": {"ear_l": {"rotate": cycle([0, 0.12, 1], [0, -14, -6])},
                      "ear_r": {"rotate": cycle([0, 0.12, 1], [0, 14, 6])}},
        "talk": {"ear_l": {"rotate": cycle([0, 0.4, 0.8], [0, 8, 0])},
                 "ear_r": {"rotate": cycle([0, 0.4, 0.8], [0, 4, 0])}}})
    a["talk"], a["surprised"] = story["talk"], story["surprised"]
    return a


def draw():
    d = "Sprites/Mimi/"
    save(d + "head.svg", mimi_head())
    save(d + "ear.svg", mimi_ear())
    for kind in FACES:
        save(d + f"face_{kind}.svg", mimi_face(kind))
    save(d + "body.svg", mimi_body())
    save(d + "arm.svg", mimi_arm())
    save(d + "leg.svg", mimi_leg())
    save(d + "flower.svg", flower_clip())
    save(d + "body_raincoat.svg", raincoat_body(RAINCOAT, WHITE))
    save(d + "arm_raincoat.svg", mimi_arm(RAINCOAT))
    save(d + "leg_raincoat.svg", mimi_leg(YELLOW, boot=True))
    save(d + "body_winter.svg", winter_coat())
    save(d + "arm_winter.svg", mimi_arm(CORAL))
    save(d + "leg_winter.svg", mimi_leg(DARK_BROWN, boot=True))
    write_skeleton("Mimi", BONES, SLOTS, skins(), animations())
