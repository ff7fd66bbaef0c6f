"""Kelo: the hero's parts, skins and skeleton.

A skin changes the fur, the clothes and one accessory; the face slot changes the expression.
"""

from common import *
from moves import story_moves
from skeleton import BIPED_REST, att, biped_bones, cycle, poser, slots, write_skeleton

SKINS = {
    "kelo": {"fur": ORANGE, "inner": PINK, "muzzle": CREAM, "shirt": TEAL, "shorts": YELLOW, "shoe": CORAL},
    "lupin": {"fur": LAVENDER, "inner": PINK, "muzzle": WHITE, "shirt": CORAL, "shorts": PURPLE, "shoe": TEAL},
    "astro": {"fur": ORANGE, "shirt": "#EEF1F8", "shorts": "#EEF1F8", "shoe": GREY, "panel": TEAL},
    "chef": {"shirt": WHITE, "shorts": "#E4E0EC", "apron": CREAM},
    "pirate": {"shirt": CREAM, "shorts": NAVY, "stripe": CORAL},
    "raincoat": {"fur": ORANGE, "shirt": YELLOW, "shorts": YELLOW, "shoe": GREEN},
    "explorer": {"fur": ORANGE, "shirt": CREAM, "shorts": "#B59A62", "shoe": DARK_BROWN},
}


def kelo_head(s, lupin=False):
    fur, inner = s["fur"], s["inner"]
    if lupin:  # taller, rounder-tipped ears
        ear_l = "M30 78 Q14 20 40 4 Q66 20 74 52 Z"
        in_l = "M38 66 Q30 30 42 16 Q56 30 62 52 Z"
    else:
        ear_l = "M24 74 Q20 24 32 10 Q56 22 76 44 Z"
        in_l = "M34 62 Q32 34 38 24 Q52 32 64 46 Z"
    mirror = "matrix(-1 0 0 1 172 0)"
    parts = [
        path(ear_l, fur), group(mirror, path(ear_l, fur)),
        path(in_l, inner, stroke=None), group(mirror, path(in_l, inner, stroke=None)),
        ellipse(86, 92, 78, 60, fur),
        ellipse(86, 117, 40, 25, s["muzzle"], sw=4),
        ellipse(86, 105, 8, 6, INK, stroke=None),
        path("M40 58 Q58 42 80 40", stroke=CREAM, sw=8, extra='opacity="0.6"'),
    ]
    if lupin:  # a tuft of fur on the forehead
        parts.append(path("M74 36 Q82 22 88 34 Q94 22 100 36", fur, sw=5))
    return svg(172, 156, *parts)


# The faces every rig's face slot has; talking keeps the eyes as they are, surprise opens them wide.
FACES = ("normal", "happy", "blink", "sad", "scared", "dizzy", "surprised", "talk")


EYES_OF = {"talk": "normal", "surprised": "scared"}


def eyes(kind):
    kind = EYES_OF.get(kind, kind)
    out = []
    for x in (27, 83):
        if kind == "normal":
            out += [ellipse(x, 25, 7.5, 9.5, INK, stroke=None), circle(x + 2.5, 21, 2.8, WHITE, stroke=None)]
        elif kind == "happy":
            out.append(path(f"M{x - 9} 29 Q{x} 15 {x + 9} 29", stroke=INK, sw=5))
        elif kind == "blink":
            out.append(path(f"M{x - 9} 26 Q{x} 31 {x + 9} 26", stroke=INK, sw=5))
        elif kind == "sad":
            out += [ellipse(x, 28, 6.5, 7.5, INK, stroke=None), circle(x + 2, 25, 2.4, WHITE, stroke=None)]
            inner = 1 if x < 55 else -1
            out.append(path(f"M{x - 10 * inner} 17 L{x + 9 * inner} 10", stroke=INK, sw=4))
        elif kind == "scared":
            out += [circle(x, 24, 12, WHITE, sw=4), circle(x, 25, 4.5, INK, stroke=None)]
        elif kind == "dizzy":
            out += [path(f"M{x - 8} 17 L{x + 8} 33 M{x + 8} 17 L{x - 8} 33", stroke=INK, sw=5)]
    return out


def raised_brows(y=6):
    """Brows jumped up over the eyes, for surprise."""
    return "\n".join(path(f"M{x - 9} {y} Q{x} {y - 6} {x + 9} {y}", stroke=INK, sw=4) for x in (27, 83))


def kelo_face(kind):
    parts = [ellipse(x, 45, 9, 5.5, PINK, stroke=None, extra='opacity="0.8"') for x in (12, 98)]
    parts += eyes(kind)
    mouths = {
        "normal": path("M47 57 Q51 63 55 58 Q59 63 63 57", stroke=INK, sw=4),
        "blink": path("M47 57 Q51 63 55 58 Q59 63 63 57", stroke=INK, sw=4),
        "happy": path("M44 54 Q55 72 66 54 Z", "#C9495A", sw=4) + "\n" + ellipse(55, 63, 6, 3.5, PINK, stroke=None),
        "sad": path("M46 64 Q55 54 64 64", stroke=INK, sw=4),
        "scared": ellipse(55, 60, 6, 8, "#C9495A", sw=4),
        "dizzy": path("M43 60 Q48 55 53 60 Q58 65 63 60 Q66 57 68 59", stroke=INK, sw=4),
        "surprised": ellipse(55, 61, 7, 9, "#C9495A", sw=4),
        "talk": path("M45 55 Q55 70 65 55 Z", "#C9495A", sw=4),
    }
    parts.append(mouths[kind])
    if kind == "surprised":
        parts.append(raised_brows())
    if kind == "sad":
        parts.append(path("M88 36 Q82 46 88 50 Q94 46 88 36 Z", "#9ED8F5", sw=3))
    if kind == "scared":
        parts.append(path("M101 4 Q94 14 101 18 Q108 14 101 4 Z", "#9ED8F5", sw=3))
    return svg(110, 70, *parts)


def kelo_body(s, astro=False):
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    shorts = "M6.3 72 L109.7 72 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 Z"
    parts = [path(outline, s["shirt"], stroke=None), path(shorts, s["shorts"], stroke=None)]
    if astro:
        parts += [rect(34, 26, 48, 34, s["panel"], rx=8, sw=4),
                  circle(46, 43, 5, YELLOW, stroke=None), circle(58, 43, 5, CORAL, stroke=None), circle(70, 43, 5, CREAM, stroke=None),
                  rect(4, 74, 108, 8, GREY, stroke=None)]
    else:
        parts += [path("M6.3 72 L109.7 72", stroke=INK, sw=4), star(58, 40, 15, 7, CREAM, points=5),
                  rect(40, 80, 5, 16, INK, stroke=None, extra='opacity="0.25"')]
    parts += [path(outline, stroke=INK, sw=W), highlight(24, 14, 34, 8)]
    return svg(116, 112, *parts)


def chef_body(s):
    """The chef's white jacket under a cream apron with a pocket."""
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    apron = "M30 30 L86 30 L92 100 Q58 108 24 100 Z"
    return svg(116, 112, path(outline, s["shirt"], stroke=None),
               path(apron, s["apron"], sw=4), rect(44, 60, 28, 18, s["apron"], rx=4, sw=3),
               path("M30 30 L22 10 M86 30 L94 10", stroke=INK, sw=3),
               circle(58, 18, 4, INK, stroke=None),
               path(outline, stroke=INK, sw=W), highlight(24, 14, 34, 8))


def pirate_body(s):
    """A striped sailor's shirt and a belt with a gold buckle."""
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    parts = [path(outline, s["shirt"], stroke=None)]
    parts += [rect(4, y, 108, 9, s["stripe"], stroke=None) for y in (18, 36, 54)]
    parts += [path("M6.3 72 L109.7 72 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 Z", s["shorts"], stroke=None),
              rect(6, 66, 104, 12, DARK_BROWN, stroke=None), rect(48, 63, 20, 18, YELLOW, rx=3, sw=3),
              path(outline, stroke=INK, sw=W), highlight(24, 10, 34, 6)]
    return svg(116, 112, *parts)


def chef_hat():
    return svg(130, 110,
               path("M30 100 L30 60 Q6 56 10 34 Q16 12 40 20 Q48 2 66 4 Q86 2 92 20 Q116 12 120 34 Q124 56 100 60 L100 100 Z", WHITE, sw=6),
               path("M30 82 L100 82", stroke="#E4E0EC", sw=6),
               path("M44 34 Q52 22 64 22", stroke="#E4E0EC", sw=6))


def pirate_bandana():
    return svg(180, 90,
               path("M12 80 Q20 14 90 10 Q160 14 168 80 Q90 60 12 80 Z", CORAL, sw=6),
               *[circle(x, y, 6, CREAM, stroke=None) for x, y in ((50, 36), (90, 26), (130, 36), (70, 54), (112, 54))],
               path("M160 70 Q178 82 176 100 M160 70 Q184 66 190 80", stroke=INK, sw=10),
               path("M160 70 Q178 82 176 100 M160 70 Q184 66 190 80", stroke=CORAL, sw=5))


def eye_patch():
    return svg(120, 50,
               path("M4 14 Q60 0 116 10", stroke=INK, sw=5),
               ellipse(34, 28, 18, 16, INK, stroke=None),
               path("M24 22 Q32 16 40 20", stroke=GREY, sw=3))


def beanie_drawing(cx, cy, s):
    return [path(f"M{fmt(cx - 80 * s)} {fmt(cy + 30 * s)} Q{fmt(cx - 80 * s)} {fmt(cy - 70 * s)} {fmt(cx)} {fmt(cy - 70 * s)} "
                 f"Q{fmt(cx + 80 * s)} {fmt(cy - 70 * s)} {fmt(cx + 80 * s)} {fmt(cy + 30 * s)} Z", TEAL, sw=6),
            rect(cx - 88 * s, cy + 20 * s, 176 * s, 34 * s, CREAM, rx=14 * s, sw=6),
            circle(cx, cy - 84 * s, 22 * s, CORAL, sw=5),
            *[path(f"M{fmt(cx + dx * s)} {fmt(cy - 56 * s)} L{fmt(cx + dx * s)} {fmt(cy + 18 * s)}", stroke="#2E8F8B", sw=5) for dx in (-40, 0, 40)]]


def winter_body():
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    return svg(116, 112, path(outline, TEAL, stroke=None),
               path("M6.3 72 L109.7 72 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 Z", NAVY, stroke=None),
               path("M14 12 Q58 28 102 12 L102 30 Q58 46 14 30 Z", CORAL, sw=4),
               rect(70, 26, 22, 50, CORAL, rx=6, sw=4),
               path(outline, stroke=INK, sw=W))


def raincoat_body(coat, toggle):
    """A hooded raincoat to the knees, done up with toggles; `toggle` colours them."""
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    return svg(116, 112, path(outline, coat, stroke=None),
               path("M16 10 Q58 30 100 10 Q92 -2 58 -2 Q24 -2 16 10 Z", coat, sw=4),
               path("M58 24 L58 106", stroke=INK, sw=4),
               *[rect(50, y, 16, 7, toggle, rx=3, sw=3) for y in (38, 58, 78)],
               rect(18, 66, 24, 16, coat, rx=3, sw=3), rect(74, 66, 24, 16, coat, rx=3, sw=3),
               path(outline, stroke=INK, sw=W), highlight(24, 16, 26, 7))


def explorer_body(s):
    """A cream shirt under a khaki vest with pockets, khaki shorts and a strap across for a bag."""
    outline = "M22 8 Q58 -1 94 8 Q108 12 108 40 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 L8 40 Q8 12 22 8 Z"
    vest = "#C9AE72"
    return svg(116, 112, path(outline, s["shirt"], stroke=None),
               path("M6.3 72 L109.7 72 L112 92 Q112 106 96 106 L20 106 Q4 106 4 92 Z", s["shorts"], stroke=None),
               path("M8 40 Q8 12 22 8 L44 6 L50 72 L6.3 72 Z", vest, sw=4),
               path("M108 40 Q108 12 94 8 L72 6 L66 72 L109.7 72 Z", vest, sw=4),
               rect(14, 44, 22, 16, vest, rx=3, sw=3), rect(80, 44, 22, 16, vest, rx=3, sw=3),
               path("M30 8 L92 78", stroke=DARK_BROWN, sw=7),
               path("M6.3 72 L109.7 72", stroke=INK, sw=4),
               path(outline, stroke=INK, sw=W), highlight(24, 14, 16, 6))


def sun_helmet():
    """A pith helmet: a round crown, a wide brim and a band."""
    return svg(200, 110,
               ellipse(100, 86, 94, 18, "#E8D39A", sw=6),
               path("M34 84 Q34 16 100 12 Q166 16 166 84 Z", "#E8D39A", sw=6),
               path("M36 70 Q100 82 164 70 L165 84 Q100 96 35 84 Z", "#8F6B3E", sw=4),
               path("M64 36 Q80 22 100 20", stroke=CREAM, sw=7, extra='opacity="0.7"'),
               circle(100, 14, 7, "#E8D39A", sw=4))


def rain_hat(fill):
    """A sou'wester: a round crown and a brim that runs down over the neck."""
    return svg(200, 120,
               path("M10 92 Q20 62 54 58 L146 58 Q180 62 190 92 Q196 110 176 106 Q100 90 24 106 Q4 110 10 92 Z", fill, sw=6),
               path("M50 62 Q52 12 100 10 Q148 12 150 62 Z", fill, sw=6),
               path("M66 34 Q78 20 96 18", stroke=CREAM, sw=7, extra='opacity="0.6"'),
               path("M54 60 Q100 70 146 60", stroke=INK, sw=4))


def kelo_arm(s, astro=False):
    parts = [rect(4, 4, 26, 70, s["fur"] if not astro else s["shirt"], rx=13),
             path("M4 30 L30 30 L30 17 Q30 4 17 4 Q4 4 4 17 Z", s["shirt"], sw=5)]
    paw = TEAL if astro else CREAM
    parts.append(circle(17, 63, 11, paw, sw=5))
    return svg(34, 78, *parts)


def kelo_leg(s):
    return svg(36, 72,
               rect(6, 2, 24, 56, s["fur"] if "panel" not in s else s["shorts"], rx=11),
               ellipse(18, 59, 15, 10, s["shoe"]),
               highlight(10, 54, 10, 4, 0.7))


def lupin_bow():
    return svg(60, 40,
               path("M30 20 Q10 0 4 10 Q0 22 6 30 Q14 38 30 20 Z", YELLOW, sw=4),
               path("M30 20 Q50 0 56 10 Q60 22 54 30 Q46 38 30 20 Z", YELLOW, sw=4),
               circle(30, 20, 6, CORAL, sw=4))


def astro_helmet():
    return svg(200, 190,
               circle(100, 92, 86, "#CFEFFF", extra='fill-opacity="0.28"', sw=7),
               path("M44 60 Q62 26 104 20", stroke=WHITE, sw=9, extra='opacity="0.8"'),
               path("M150 132 Q160 116 162 100", stroke=WHITE, sw=6, extra='opacity="0.6"'),
               rect(48, 164, 104, 22, GREY, rx=11, sw=6))


def draw_kelo():
    k, lu, a = SKINS["kelo"], SKINS["lupin"], SKINS["astro"]
    save("Sprites/Kelo/head.svg", kelo_head(k))
    save("Sprites/Kelo/head_lupin.svg", kelo_head(lu, lupin=True))
    for kind in FACES:
        save(f"Sprites/Kelo/face_{kind}.svg", kelo_face(kind))
    save("Sprites/Kelo/body.svg", kelo_body(k))
    save("Sprites/Kelo/body_lupin.svg", kelo_body(lu))
    save("Sprites/Kelo/body_astro.svg", kelo_body(a, astro=True))
    save("Sprites/Kelo/arm.svg", kelo_arm(k))
    save("Sprites/Kelo/arm_lupin.svg", kelo_arm(lu))
    save("Sprites/Kelo/arm_astro.svg", kelo_arm(a, astro=True))
    save("Sprites/Kelo/leg.svg", kelo_leg(k))
    save("Sprites/Kelo/leg_lupin.svg", kelo_leg(lu))
    save("Sprites/Kelo/leg_astro.svg", kelo_leg(a))
    save("Sprites/Kelo/bow.svg", lupin_bow())
    save("Sprites/Kelo/helmet.svg", astro_helmet())
    save("Sprites/Kelo/body_chef.svg", chef_body(SKINS["chef"]))
    save("Sprites/Kelo/chef_hat.svg", chef_hat())
    save("Sprites/Kelo/body_pirate.svg", pirate_body(SKINS["pirate"]))
    save("Sprites/Kelo/bandana.svg", pirate_bandana())
    save("Sprites/Kelo/eye_patch.svg", eye_patch())
    save("Sprites/Kelo/beanie.svg", svg(200, 170, *beanie_drawing(100, 100, 1.0)))
    save("Sprites/Kelo/body_winter.svg", winter_body())
    r = SKINS["raincoat"]
    save("Sprites/Kelo/body_raincoat.svg", raincoat_body(r["shirt"], NAVY))
    save("Sprites/Kelo/arm_raincoat.svg", kelo_arm(r))
    save("Sprites/Kelo/leg_raincoat.svg", kelo_leg(r))
    save("Sprites/Kelo/rain_hat.svg", rain_hat(r["shirt"]))
    e = SKINS["explorer"]
    save("Sprites/Kelo/body_explorer.svg", explorer_body(e))
    save("Sprites/Kelo/arm_explorer.svg", kelo_arm(e))
    save("Sprites/Kelo/leg_explorer.svg", kelo_leg(e))
    save("Sprites/Kelo/sun_helmet.svg", sun_helmet())


# --- Kelo: the skeleton ----------------------------------------------------------------------------

BONES = biped_bones(0.66, 0.95, 0.95, 1.4, arm=(0.5, 0.8, -10, 0.7), leg=(0.25, 0.66))
SLOTS = slots("leg_l::leg", "leg_r::leg", "body", "arm_l::arm", "arm_r::arm", "head", "face:head:face_normal",
              "accessory:head:bow", "helmet:head")


def skin_parts(suffix):
    p = "Sprites/Kelo/"
    return {
        "leg_l": {"leg": att(p + "leg" + suffix, 0.36, 0.72, y=-0.32)},
        "leg_r": {"leg": att(p + "leg" + suffix, 0.36, 0.72, y=-0.32)},
        "body": {"body": att(p + "body" + suffix, 1.16, 1.12, y=0.48)},
        "arm_l": {"arm": att(p + "arm" + suffix, 0.34, 0.78, y=-0.3)},
        "arm_r": {"arm": att(p + "arm" + suffix, 0.34, 0.78, y=-0.3)},
    }


def skeleton_skins():
    p = "Sprites/Kelo/"
    default = skin_parts("")
    default["head"] = {"head": att(p + "head", 1.72, 1.56, y=0.62)}
    default["face"] = {f"face_{k}": att(p + f"face_{k}", 1.1, 0.7, y=0.46)
                       for k in FACES}
    lupin = skin_parts("_lupin")
    lupin["head"] = {"head": att(p + "head_lupin", 1.72, 1.56, y=0.62)}
    lupin["accessory"] = {"bow": att(p + "bow", 0.6, 0.4, x=0.5, y=1.22, rotation=-15)}
    astro = skin_parts("_astro")
    astro["helmet"] = {"helmet": att(p + "helmet", 2.0, 1.9, y=0.6)}
    # The story skins keep Kelo's fur and change his clothes and headgear.
    chef = {"body": {"body": att(p + "body_chef", 1.16, 1.12, y=0.48)},
            "helmet": {"helmet": att(p + "chef_hat", 1.3, 1.1, y=1.62)}}
    pirate = {"body": {"body": att(p + "body_pirate", 1.16, 1.12, y=0.48)},
              "helmet": {"helmet": att(p + "bandana", 1.8, 0.9, x=0.04, y=1.18)},
              "accessory": {"bow": att(p + "eye_patch", 1.2, 0.5, x=-0.02, y=0.64)}}
    winter = {"body": {"body": att(p + "body_winter", 1.16, 1.12, y=0.48)},
              "helmet": {"helmet": att(p + "beanie", 1.7, 1.45, y=1.3)}}
    raincoat = skin_parts("_raincoat")
    raincoat["helmet"] = {"helmet": att(p + "rain_hat", 2.0, 1.2, y=1.28)}
    explorer = skin_parts("_explorer")
    explorer["helmet"] = {"helmet": att(p + "sun_helmet", 1.9, 1.05, y=1.34)}
    return {"default": default, "Lupin": lupin, "Astro": astro, "Chef": chef, "Pirate": pirate, "Winter": winter,
            "Raincoat": raincoat, "Explorer": explorer}



pose = poser(BIPED_REST)


def skeleton_animations():
    a = {}
    a["idle"] = pose({
        "body": {"scale": cycle([0, 1, 2], [(1, 1), (1.0, 1.03), (1, 1)])},
        "head": {"translate": cycle([0, 1, 2], [(0, 0), (0, -0.03), (0, 0)])},
        "arm_l": {"rotate": cycle([0, 1, 2], [0, -5, 0])},
        "arm_r": {"rotate": cycle([0, 1, 2], [0, 5, 0])},
    }, [(0, "normal"), (1.7, "blink"), (1.82, "normal"), (2.0, "normal")])
    a["walk"] = pose({
        "hip": {"translate": cycle([0, 0.15, 0.3, 0.45, 0.6], [(0, 0), (0, 0.09), (0, 0), (0, 0.09), (0, 0)])},
        "head": {"rotate": cycle([0, 0.3, 0.6], [3, -3, 3])},
        "arm_l": {"rotate": cycle([0, 0.3, 0.6], [-25, 20, -25])},
        "arm_r": {"rotate": cycle([0, 0.3, 0.6], [-20, 25, -20])},
        "leg_l": {"rotate": cycle([0, 0.3, 0.6], [18, -18, 18])},
        "leg_r": {"rotate": cycle([0, 0.3, 0.6], [-18, 18, -18])},
    }, [(0, "normal"), (0.6, "normal")])
    a["happy"] = pose({
        "hip": {"translate": cycle([0, 0.2, 0.4, 0.8], [(0, 0), (0, 0.45), (0, 0), (0, 0)])},
        "body": {"scale": cycle([0, 0.4, 0.5, 0.8], [(1, 1), (1, 1), (1.06, 0.93), (1, 1)])},
        "arm_l": {"rotate": cycle([0, 0.2, 0.4, 0.6, 0.8], [-140, -165, -140, -155, -140])},
        "arm_r": {"rotate": cycle([0, 0.2, 0.4, 0.6, 0.8], [140, 165, 140, 155, 140])},
        "leg_l": {"rotate": cycle([0, 0.2, 0.4], [0, 12, 0])},
        "leg_r": {"rotate": cycle([0, 0.2, 0.4], [0, -12, 0])},
    }, [(0, "happy"), (0.8, "happy")])
    a["sad"] = pose({
        "head": {"translate": [(0, (0, -0.08))], "rotate": cycle([0, 1, 2], [6, 3, 6])},
        "body": {"scale": cycle([0, 1, 2], [(1, 0.96), (1, 0.95), (1, 0.96)])},
        "arm_l": {"rotate": [(0, 8)]},
        "arm_r": {"rotate": [(0, -8)]},
    }, [(0, "sad"), (2.0, "sad")])
    a["scared"] = pose({
        "hip": {"translate": cycle([0, 0.1, 0.2, 0.3, 0.4], [(-0.03, 0), (0.03, 0), (-0.03, 0), (0.03, 0), (-0.03, 0)])},
        "arm_l": {"rotate": cycle([0, 0.2, 0.4], [-60, -75, -60])},
        "arm_r": {"rotate": cycle([0, 0.2, 0.4], [60, 75, 60])},
        "head": {"rotate": cycle([0, 0.2, 0.4], [-2, 2, -2])},
    }, [(0, "scared"), (0.4, "scared")])
    a["fail"] = pose({
        "hip": {"rotate": cycle([0, 0.15, 0.6, 0.75, 1.0], [0, -8, 80, 72, 76]),
                "translate": cycle([0, 0.6, 1.0], [(0, 0), (-0.2, -0.4), (-0.2, -0.4)])},
        "arm_l": {"rotate": cycle([0, 0.6, 1.0], [0, -70, -60])},
        "arm_r": {"rotate": cycle([0, 0.6, 1.0], [0, 70, 60])},
        "leg_l": {"rotate": cycle([0, 0.6], [0, 20])},
        "leg_r": {"rotate": cycle([0, 0.6], [0, -10])},
    }, [(0, "scared"), (0.5, "dizzy"), (1.0, "dizzy")])
    a["wave"] = pose({
        "body": {"scale": cycle([0, 0.5, 1], [(1, 1), (1, 1.02), (1, 1)])},
        "head": {"rotate": cycle([0, 0.5, 1], [0, -4, 0])},
        "arm_r": {"rotate": cycle([0, 0.25, 0.5, 0.75, 1.0], [100, 135, 100, 135, 100])},
    }, [(0, "happy"), (1.0, "happy")])
    a["hold"] = pose({
        "body": {"scale": cycle([0, 1, 2], [(1, 1), (1.0, 1.03), (1, 1)])},
        "head": {"rotate": cycle([0, 1, 2], [0, 3, 0])},
        "arm_l": {"rotate": cycle([0, 1, 2], [0, -6, 0])},
        "arm_r": {"rotate": cycle([0, 1, 2], [140, 137, 140])},
    }, [(0, "happy"), (2.0, "happy")])
    a["climb"] = pose({
        "hip": {"translate": cycle([0, 0.15, 0.3, 0.45, 0.6], [(0, 0), (0, 0.06), (0, 0), (0, 0.06), (0, 0)])},
        "arm_l": {"rotate": cycle([0, 0.3, 0.6], [-165, -125, -165])},
        "arm_r": {"rotate": cycle([0, 0.3, 0.6], [125, 165, 125])},
        "leg_l": {"rotate": cycle([0, 0.3, 0.6], [25, -5, 25])},
        "leg_r": {"rotate": cycle([0, 0.3, 0.6], [-5, 25, -5])},
    }, [(0, "normal"), (0.6, "normal")])
    # For the new stories: swimming, shivering with cold, eating, seeing stars, pushing.
    a["swim"] = pose({
        "hip": {"rotate": [(0, -12)], "translate": cycle([0, 0.4, 0.8], [(0, 0), (0, 0.08), (0, 0)])},
        "arm_l": {"rotate": cycle([0, 0.4, 0.8], [-160, -30, -160])},
        "arm_r": {"rotate": cycle([0, 0.4, 0.8], [30, 160, 30])},
        "leg_l": {"rotate": cycle([0, 0.2, 0.4], [20, -20, 20])},
        "leg_r": {"rotate": cycle([0, 0.2, 0.4], [-20, 20, -20])},
    }, [(0, "happy"), (0.8, "happy")])
    a["shiver"] = pose({
        "hip": {"translate": cycle([0, 0.05, 0.1, 0.15, 0.2], [(-0.02, 0), (0.02, 0), (-0.02, 0), (0.02, 0), (-0.02, 0)])},
        "body": {"scale": [(0, (1, 0.95))]},
        "head": {"translate": [(0, (0, -0.1))]},
        "arm_l": {"rotate": [(0, -40)]},
        "arm_r": {"rotate": [(0, 40)]},
    }, [(0, "sad"), (0.2, "sad")])
    a["eat"] = pose({
        "head": {"rotate": cycle([0, 0.2, 0.4], [0, -6, 0])},
        "arm_r": {"rotate": cycle([0, 0.2, 0.4], [150, 120, 150])},
        "body": {"scale": cycle([0, 0.2, 0.4], [(1, 1), (1.03, 0.98), (1, 1)])},
    }, [(0, "happy"), (0.2, "blink"), (0.4, "happy")])
    a["dizzy"] = pose({
        "hip": {"rotate": cycle([0, 0.5, 1.0], [-6, 6, -6])},
        "head": {"rotate": cycle([0, 0.25, 0.5, 0.75, 1.0], [0, 10, 0, -10, 0])},
        "arm_l": {"rotate": cycle([0, 0.5, 1.0], [-20, -40, -20])},
        "arm_r": {"rotate": cycle([0, 0.5, 1.0], [40, 20, 40])},
    }, [(0, "dizzy"), (1.0, "dizzy")])
    a["push"] = pose({
        "hip": {"rotate": [(0, -10)], "translate": cycle([0, 0.3, 0.6], [(0, 0), (0.05, 0), (0, 0)])},
        "arm_l": {"rotate": [(0, 80)]},
        "arm_r": {"rotate": [(0, 95)]},
        "leg_l": {"rotate": cycle([0, 0.3, 0.6], [20, 5, 20])},
        "leg_r": {"rotate": cycle([0, 0.3, 0.6], [-15, -25, -15])},
    }, [(0, "scared"), (0.6, "scared")])
    story = story_moves(pose, hop=0.45)
    a["talk"], a["surprised"] = story["talk"], story["surprised"]
    return a



def draw():
    draw_kelo()
    write_skeleton("Kelo", BONES, SLOTS, skeleton_skins(), skeleton_animations())
