"""Building skeleton files: attachments, keyed bone timelines and the face slot's expressions.

A rig here has a `face` slot whose attachments are named `face_<expression>`.
"""

from functools import partial

from common import compact_json, save

# The rest pose of a two-armed, two-legged rig (hip, body, head, arms, legs); every animation keys
# every bone of it, so switching from one to another leaves nothing behind.
BIPED_REST = {
    "hip": {"translate": (0, 0), "rotate": 0},
    "body": {"scale": (1, 1)},
    "head": {"translate": (0, 0), "rotate": 0},
    "arm_l": {"rotate": 0},
    "arm_r": {"rotate": 0},
    "leg_l": {"rotate": 0},
    "leg_r": {"rotate": 0},
}

def att(image, w, h, x=0.0, y=0.0, rotation=0.0):
    a = {"image": image}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    if rotation:
        a["rotation"] = rotation
    a["width"], a["height"] = w, h
    return a



EASE = [0.4, 0, 0.6, 1]


def keys(prop, frames):
    out = []
    for t, v in frames:
        k = {"time": t}
        if prop == "rotate":
            k["angle"] = v
        else:
            k["x"], k["y"] = v
        k["curve"] = EASE
        out.append(k)
    out[-1].pop("curve")
    return out



def animation(neutral, moves, faces):
    """Every bone of `neutral` keyed (at rest unless `moves` says otherwise), so switching from one
    animation to another leaves nothing behind."""
    bones = {}
    for bone, props in neutral.items():
        bones[bone] = {}
        for prop, rest in props.items():
            frames = moves.get(bone, {}).get(prop, [(0, rest)])
            bones[bone][prop] = keys(prop, frames)
    return {"bones": bones,
            "slots": {"face": {"attachment": [{"time": t, "name": f"face_{f}"} for t, f in faces]}}}


def cycle(times, values):
    return list(zip(times, values))



def poser(neutral):
    """`pose(moves, faces)`: an animation of the rig whose rest pose is `neutral`."""
    return partial(animation, neutral)


def write_skeleton(name, bones, slots, skins, animations):
    data = {"bones": bones, "slots": slots, "skins": skins, "animations": animations}
    save(f"Skeletons/{name}.json", compact_json(data) + "\n")
