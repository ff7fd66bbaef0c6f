"""Pip: a small puppy, drawn from the side facing right (a negative x scale turns it round), for
stories of a pet to find, chase or cheer up. Its floppy ear and its tail have bones of their own: the
tail wags when it is glad and tucks in when it is scared.

Skins: default, and Winter (a knitted jumper).
"""

from common import *
from kelo import EYES_OF, FACES
from skeleton import QUAD_REST, att, cycle, poser, quad_bones, slots, write_skeleton

FUR = CREAM
FAR_FUR = "#E6D6BC"
PATCH = BROWN
EAR = DARK_BROWN
COLLAR = CORAL
JUMPER = TEAL


def head():
    """The skull, the snout and the patch round the eye; the face draws on the same box."""
    return svg(110, 96,
               # Outlined, then filled again without, so the skull and the snout read as one shape.
               circle(46, 48, 38, FUR), ellipse(80, 62, 26, 19, FUR),
               circle(46, 48, 38, FUR, stroke=None), ellipse(80, 62, 26, 19, FUR, stroke=None),
               path("M36 20 Q60 14 70 34 Q66 52 48 50 Q32 44 36 20 Z", PATCH, stroke=None),
               ellipse(100, 56, 9, 7, INK, stroke=None),
               path("M22 34 Q30 20 44 16", stroke=WHITE, sw=6, extra='opacity="0.7"'))


def face(kind):
    parts = [ellipse(48, 66, 9, 5, PINK, stroke=None, extra='opacity="0.8"')]
    eye = EYES_OF.get(kind, kind)
    x, y = 56, 38
    if eye == "normal":
        parts += [ellipse(x, y, 7, 9, INK, stroke=None), circle(x + 2.5, y - 4, 2.6, WHITE, stroke=None)]
    elif eye == "happy":
        parts.append(path(f"M{x - 8} {y + 3} Q{x} {y - 10} {x + 8} {y + 3}", stroke=INK, sw=5))
    elif eye == "blink":
        parts.append(path(f"M{x - 8} {y} Q{x} {y + 5} {x + 8} {y}", stroke=INK, sw=5))
    elif eye == "sad":
        parts += [ellipse(x, y + 3, 6, 7, INK, stroke=None), circle(x + 2, y, 2.2, WHITE, stroke=None),
                  path(f"M{x - 8} {y - 12} L{x + 8} {y - 6}", stroke=INK, sw=4)]
    elif eye == "scared":
        parts += [circle(x, y, 11, WHITE, sw=4), circle(x + 1, y + 1, 4.5, INK, stroke=None)]
    elif eye == "dizzy":
        parts.append(path(f"M{x - 7} {y - 8} L{x + 7} {y + 8} M{x + 7} {y - 8} L{x - 7} {y + 8}", stroke=INK, sw=5))
    mouths = {
        "normal": path("M70 74 Q80 80 92 72", stroke=INK, sw=4),
        "blink": path("M70 74 Q80 80 92 72", stroke=INK, sw=4),
        "happy": path("M70 72 Q82 92 96 70 Z", "#C9495A", sw=4) + "\n" + ellipse(82, 82, 6, 4, PINK, stroke=None),
        "sad": path("M72 80 Q82 70 92 78", stroke=INK, sw=4),
        "scared": path("M70 78 Q75 73 80 78 Q85 73 90 78", stroke=INK, sw=4),
        "dizzy": path("M68 76 Q74 70 80 76 Q86 82 92 76", stroke=INK, sw=4),
        "surprised": ellipse(84, 78, 6, 8, "#C9495A", sw=4),
        "talk": path("M70 72 Q84 90 98 70 Z", "#C9495A", sw=4),
    }
    parts.append(mouths[kind])
    if kind == "surprised":
        parts.append(path(f"M{x - 9} {y - 16} Q{x} {y - 22} {x + 9} {y - 16}", stroke=INK, sw=4))
    if kind == "sad":
        parts.append(path("M64 50 Q58 60 64 64 Q70 60 64 50 Z", "#9ED8F5", sw=3))
    return svg(110, 96, *parts)


def ear():
    return svg(40, 64, path("M10 4 Q36 2 36 30 Q36 58 20 60 Q6 60 6 36 Q4 14 10 4 Z", EAR, sw=5))


def tail():
    """Drawn along its bone, from the root at the left to the tip."""
    return svg(64, 28, path("M4 14 Q30 2 52 8 Q62 12 58 18 Q40 24 4 20 Z", FUR, sw=5),
               path("M46 8 Q62 12 58 18 Q52 20 46 20 Z", PATCH, stroke=None))


def body(jumper=False):
    outline = "M34 8 L104 8 Q134 8 134 48 Q134 88 104 88 L34 88 Q6 88 6 48 Q6 8 34 8 Z"
    parts = [path(outline, FUR, stroke=None),
             ellipse(50, 34, 20, 15, PATCH, stroke=None)]
    if jumper:
        parts += [path("M40 8 L104 8 Q134 8 134 48 Q134 88 104 88 L40 88 Z", JUMPER, stroke=None),
                  *[path(f"M{x} 14 L{x} 82", stroke="#2E8F8B", sw=4) for x in (60, 80)],
                  rect(36, 8, 12, 80, CREAM, rx=4, sw=3)]
    parts += [rect(104, 10, 14, 76, COLLAR, rx=6, sw=4), circle(114, 78, 8, YELLOW, sw=3),
              path(outline, stroke=INK, sw=W), highlight(32, 16, 44, 8, 0.6)]
    return svg(140, 96, *parts)


def leg(fill):
    return svg(30, 64, rect(5, 2, 20, 52, fill, rx=10), ellipse(16, 55, 13, 8, fill), highlight(8, 10, 5, 18, 0.5))


BONES = quad_bones(0.74, head=(0.46, 0.32, 0.6), ear=(-0.17, 0.56, 0, 0.5), tail=(-0.62, 0.18, 140, 0.5),
                   legs=(0.4, -0.4, -0.1, 0.6))
SLOTS = slots("leg_fr::leg_far", "leg_br::leg_far", "tail", "body", "leg_fl::leg", "leg_bl::leg", "head",
              "face:head:face_normal", "ear")
pose = poser(QUAD_REST)


def skins():
    p = "Sprites/Pip/"
    legs = {bone: {art: att(p + art, 0.3, 0.64, y=-0.32)} for bone, art in
            (("leg_fl", "leg"), ("leg_bl", "leg"), ("leg_fr", "leg_far"), ("leg_br", "leg_far"))}
    return {
        "default": {
            **legs,
            "tail": {"tail": att(p + "tail", 0.64, 0.28, x=0.26)},
            "body": {"body": att(p + "body", 1.4, 0.96)},
            # Big-headed like the rest of the cast.
            "head": {"head": att(p + "head", 1.45, 1.27, x=0.26, y=0.3)},
            "face": {f"face_{k}": att(p + f"face_{k}", 1.45, 1.27, x=0.26, y=0.3) for k in FACES},
            "ear": {"ear": att(p + "ear", 0.5, 0.8, y=-0.22)},
        },
        "Winter": {"body": {"body": att(p + "body_winter", 1.4, 0.96)}},
    }


def trot(step, swing):
    """The legs in diagonal pairs: near front with far back, far front with near back."""
    a = cycle([0, step, 2 * step], [swing, -swing, swing])
    b = cycle([0, step, 2 * step], [-swing, swing, -swing])
    return {"leg_fl": {"rotate": a}, "leg_br": {"rotate": a}, "leg_fr": {"rotate": b}, "leg_bl": {"rotate": b}}


def wag(times, spread):
    return {"tail": {"rotate": cycle(times, [spread * (1 if i % 2 else -1) if 0 < i < len(times) - 1 else 0
                                             for i in range(len(times))])}}


def animations():
    return {
        "idle": pose({
            "body": {"scale": cycle([0, 1, 2], [(1, 1), (1, 1.03), (1, 1)])},
            "head": {"rotate": cycle([0, 1, 2], [0, 3, 0])},
            "ear": {"rotate": cycle([0, 1, 2], [0, 6, 0])},
            **wag([0, 0.5, 1, 1.5, 2], 12),
        }, [(0, "normal"), (1.5, "blink"), (1.62, "normal"), (2, "normal")]),
        "walk": pose({
            "hip": {"translate": cycle([0, 0.125, 0.25, 0.375, 0.5], [(0, 0), (0, 0.05), (0, 0), (0, 0.05), (0, 0)])},
            "head": {"rotate": cycle([0, 0.25, 0.5], [2, -3, 2])},
            "ear": {"rotate": cycle([0, 0.25, 0.5], [8, -8, 8])},
            **wag([0, 0.125, 0.25, 0.375, 0.5], 14),
            **trot(0.25, 24),
        }, [(0, "normal"), (0.5, "normal")]),
        "happy": pose({
            "hip": {"translate": cycle([0, 0.15, 0.3, 0.6], [(0, 0), (0, 0.32), (0, 0), (0, 0)])},
            "head": {"rotate": cycle([0, 0.15, 0.3, 0.6], [0, 12, 0, 0])},
            "ear": {"rotate": cycle([0, 0.15, 0.3, 0.6], [0, -40, 10, 0])},
            "leg_fl": {"rotate": cycle([0, 0.15, 0.3], [0, 40, 0])},
            "leg_fr": {"rotate": cycle([0, 0.15, 0.3], [0, 30, 0])},
            "leg_bl": {"rotate": cycle([0, 0.15, 0.3], [0, -30, 0])},
            "leg_br": {"rotate": cycle([0, 0.15, 0.3], [0, -40, 0])},
            **wag([0, 0.075, 0.15, 0.225, 0.3, 0.375, 0.45, 0.525, 0.6], 30),
        }, [(0, "happy"), (0.6, "happy")]),
        "sad": pose({
            "head": {"translate": [(0, (0, -0.1))], "rotate": cycle([0, 1, 2], [-16, -12, -16])},
            "body": {"scale": [(0, (1, 0.95))]},
            "ear": {"rotate": [(0, -20)]},
            "tail": {"rotate": [(0, 60)]},
        }, [(0, "sad"), (2, "sad")]),
        "scared": pose({
            "hip": {"translate": cycle([0, 0.1, 0.2, 0.3, 0.4],
                                       [(-0.03, -0.1), (0.03, -0.1), (-0.03, -0.1), (0.03, -0.1), (-0.03, -0.1)])},
            "head": {"translate": [(0, (-0.06, -0.06))]},
            "ear": {"rotate": [(0, -30)]},
            "tail": {"rotate": [(0, 85)]},
            "leg_fl": {"rotate": [(0, -10)]}, "leg_fr": {"rotate": [(0, -10)]},
            "leg_bl": {"rotate": [(0, 10)]}, "leg_br": {"rotate": [(0, 10)]},
        }, [(0, "scared"), (0.4, "scared")]),
        # Played once: all four paws leave the ground, then it lands stiff with its ear up.
        "surprised": pose({
            "hip": {"translate": cycle([0, 0.12, 0.3, 1], [(0, 0), (-0.1, 0.35), (-0.1, 0), (-0.1, 0)])},
            "head": {"rotate": cycle([0, 0.12, 1], [0, 10, 6])},
            "ear": {"rotate": cycle([0, 0.12, 1], [0, 70, 40])},
            "tail": {"rotate": cycle([0, 0.12, 1], [0, -40, -30])},
            "leg_fl": {"rotate": cycle([0, 0.12, 0.3], [0, 30, 8])}, "leg_fr": {"rotate": cycle([0, 0.12, 0.3], [0, 22, 8])},
            "leg_bl": {"rotate": cycle([0, 0.12, 0.3], [0, -22, -8])}, "leg_br": {"rotate": cycle([0, 0.12, 0.3], [0, -30, -8])},
        }, [(0, "surprised"), (1, "surprised")]),
        # Its way of talking: two yaps, the head thrown up on each.
        "bark": pose({
            "head": {"rotate": cycle([0, 0.1, 0.3, 0.4, 0.6], [0, 14, 0, 14, 0])},
            "body": {"scale": cycle([0, 0.1, 0.3, 0.4, 0.6], [(1, 1), (0.97, 1.04), (1, 1), (0.97, 1.04), (1, 1)])},
            "ear": {"rotate": cycle([0, 0.1, 0.3, 0.4, 0.6], [0, -20, 0, -20, 0])},
            **wag([0, 0.15, 0.3, 0.45, 0.6], 18),
        }, [(0, "talk"), (0.2, "normal"), (0.3, "talk"), (0.5, "normal"), (0.6, "normal")]),
        # Nose to the ground, on a trail.
        "sniff": pose({
            "head": {"translate": [(0, (0.04, -0.26))], "rotate": cycle([0, 0.25, 0.5, 0.75, 1], [-28, -22, -28, -22, -28])},
            "ear": {"rotate": [(0, -15)]},
            **wag([0, 0.25, 0.5, 0.75, 1], 16),
            "leg_fl": {"rotate": [(0, 10)]}, "leg_fr": {"rotate": [(0, 10)]},
        }, [(0, "normal"), (0.5, "blink"), (0.6, "normal"), (1, "normal")]),
        # Played once: a hop of fright, then it flops flat, paws splayed, seeing stars.
        "fail": pose({
            "hip": {"translate": cycle([0, 0.15, 0.5, 0.7, 1], [(0, 0), (0, 0.15), (0, -0.46), (0, -0.4), (0, -0.42)])},
            "body": {"scale": cycle([0, 0.5, 0.7, 1], [(1, 1), (1.06, 0.9), (1.02, 0.96), (1.04, 0.93)])},
            "head": {"translate": cycle([0, 0.5, 1], [(0, 0), (0.06, -0.12), (0.06, -0.12)]),
                     "rotate": cycle([0, 0.5, 1], [0, -12, -8])},
            "ear": {"rotate": cycle([0, 0.5, 1], [0, -50, -40])},
            "tail": {"rotate": cycle([0, 0.5, 1], [0, 45, 40])},
            "leg_fl": {"rotate": cycle([0, 0.5, 1], [0, 80, 76])}, "leg_fr": {"rotate": cycle([0, 0.5, 1], [0, 70, 66])},
            "leg_bl": {"rotate": cycle([0, 0.5, 1], [0, -80, -76])}, "leg_br": {"rotate": cycle([0, 0.5, 1], [0, -70, -66])},
        }, [(0, "scared"), (0.5, "dizzy"), (1, "dizzy")]),
    }


def draw():
    p = "Sprites/Pip/"
    save(p + "head.svg", head())
    for kind in FACES:
        save(p + f"face_{kind}.svg", face(kind))
    save(p + "ear.svg", ear())
    save(p + "tail.svg", tail())
    save(p + "body.svg", body())
    save(p + "body_winter.svg", body(jumper=True))
    save(p + "leg.svg", leg(FUR))
    save(p + "leg_far.svg", leg(FAR_FUR))
    write_skeleton("Pip", BONES, SLOTS, skins(), animations())
