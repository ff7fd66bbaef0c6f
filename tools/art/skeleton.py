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

def biped_bones(hip_y, body_length, head_y, head_length, arm, leg, ears=None):
    """The bones of the biped rig: `arm` (x, y, rotation, length) mirrored for both arms, `leg`
    (x, length) for both legs, `ears` (x, y, rotation, length) for a pair of ears on the head."""
    def pair(name, parent, x, y, rotation, length):
        mirrored = []
        for side, sign in (("l", -1), ("r", 1)):
            bone = {"name": f"{name}_{side}", "parent": parent, "x": sign * x, "y": y}
            if rotation is not None:
                bone["rotation"] = -sign * rotation
            bone["length"] = length
            mirrored.append(bone)
        return mirrored

    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": hip_y},
        {"name": "body", "parent": "hip", "length": body_length},
        {"name": "head", "parent": "body", "y": head_y, "length": head_length},
    ]
    if ears:
        bones += pair("ear", "head", *ears)
    bones += pair("arm", "body", *arm)
    bones += pair("leg", "hip", leg[0], 0.04, None, leg[1])
    return bones


# The rest pose of a four-legged rig seen from the side, facing +x (hip, body, head, ear, tail, legs).
QUAD_REST = {
    "hip": {"translate": (0, 0), "rotate": 0},
    "body": {"scale": (1, 1)},
    "head": {"translate": (0, 0), "rotate": 0},
    "ear": {"rotate": 0},
    "tail": {"rotate": 0},
    **{f"leg_{leg}": {"rotate": 0} for leg in ("fl", "fr", "bl", "br")},
}


def quad_bones(hip_y, head, ear, tail, legs):
    """The bones of the four-legged rig, facing +x: `head` (x, y, length) on the body, `ear` (x, y,
    rotation, length) on the head, `tail` (x, y, rotation, length) on the body, `legs` (front x, back
    x, y, length) on the hip. Of each pair of legs, the "l" one is on the near side, "r" the far one."""
    front, back, leg_y, leg_length = legs
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": hip_y},
        {"name": "body", "parent": "hip", "length": abs(head[0])},
        {"name": "head", "parent": "body", "x": head[0], "y": head[1], "length": head[2]},
        {"name": "ear", "parent": "head", "x": ear[0], "y": ear[1], "rotation": ear[2], "length": ear[3]},
        {"name": "tail", "parent": "body", "x": tail[0], "y": tail[1], "rotation": tail[2], "length": tail[3]},
    ]
    for leg, x in (("fl", front), ("fr", front), ("bl", back), ("br", back)):
        bones.append({"name": f"leg_{leg}", "parent": "hip", "x": x, "y": leg_y, "length": leg_length})
    return bones


def slots(*names):
    """Slots back to front, each "name" (its own bone and attachment) or "name:bone:attachment"
    with empty parts taken from the name."""
    out = []
    for entry in names:
        name, bone, attachment = (entry.split(":") + ["", ""])[:3]
        out.append({"name": name, "bone": bone or name, "attachment": attachment or name})
    return out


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
