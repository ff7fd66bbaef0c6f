"""The moves a story character has on the biped rig, made from its measures: how high it hops, how
far its limbs swing and how fast it goes. A character adds moves of its own bones (ears, antennae)
per animation; the face slot names the expressions each move shows.

Faces used: normal, blink, happy, sad, scared, dizzy, surprised, talk.
"""

from skeleton import cycle


def story_moves(pose, hop=0.4, bob=0.08, swing=22, tempo=1.0, own=None):
    """idle, walk, happy, sad, scared, surprised, talk, wave and fail. `tempo` stretches every time,
    `own` maps an animation's name to the moves of the character's own bones in it."""
    own = own or {}

    def at(*times):
        return [round(t * tempo, 3) for t in times]

    def move(name, moves, faces):
        return pose({**moves, **own.get(name, {})}, [(round(t * tempo, 3), f) for t, f in faces])

    return {
        "idle": move("idle", {
            "body": {"scale": cycle(at(0, 1, 2), [(1, 1), (1, 1.03), (1, 1)])},
            "head": {"translate": cycle(at(0, 1, 2), [(0, 0), (0, -0.03), (0, 0)])},
            "arm_l": {"rotate": cycle(at(0, 1, 2), [0, -5, 0])},
            "arm_r": {"rotate": cycle(at(0, 1, 2), [0, 5, 0])},
        }, [(0, "normal"), (1.5, "blink"), (1.62, "normal"), (2, "normal")]),
        "walk": move("walk", {
            "hip": {"translate": cycle(at(0, 0.15, 0.3, 0.45, 0.6), [(0, 0), (0, bob), (0, 0), (0, bob), (0, 0)])},
            "head": {"rotate": cycle(at(0, 0.3, 0.6), [3, -3, 3])},
            "arm_l": {"rotate": cycle(at(0, 0.3, 0.6), [-swing, swing, -swing])},
            "arm_r": {"rotate": cycle(at(0, 0.3, 0.6), [-swing, swing, -swing])},
            "leg_l": {"rotate": cycle(at(0, 0.3, 0.6), [18, -18, 18])},
            "leg_r": {"rotate": cycle(at(0, 0.3, 0.6), [-18, 18, -18])},
        }, [(0, "normal"), (0.6, "normal")]),
        "happy": move("happy", {
            "hip": {"translate": cycle(at(0, 0.2, 0.4, 0.8), [(0, 0), (0, hop), (0, 0), (0, 0)])},
            "body": {"scale": cycle(at(0, 0.4, 0.5, 0.8), [(1, 1), (1, 1), (1.06, 0.93), (1, 1)])},
            "arm_l": {"rotate": cycle(at(0, 0.2, 0.4, 0.8), [-140, -165, -140, -140])},
            "arm_r": {"rotate": cycle(at(0, 0.2, 0.4, 0.8), [140, 165, 140, 140])},
            "leg_l": {"rotate": cycle(at(0, 0.2, 0.4), [0, 12, 0])},
            "leg_r": {"rotate": cycle(at(0, 0.2, 0.4), [0, -12, 0])},
        }, [(0, "happy"), (0.8, "happy")]),
        "sad": move("sad", {
            "head": {"translate": [(0, (0, -0.07))], "rotate": cycle(at(0, 1, 2), [6, 3, 6])},
            "body": {"scale": cycle(at(0, 1, 2), [(1, 0.96), (1, 0.95), (1, 0.96)])},
            "arm_l": {"rotate": [(0, 8)]},
            "arm_r": {"rotate": [(0, -8)]},
        }, [(0, "sad"), (2, "sad")]),
        "scared": move("scared", {
            "hip": {"translate": cycle(at(0, 0.1, 0.2, 0.3, 0.4),
                                       [(-0.03, 0), (0.03, 0), (-0.03, 0), (0.03, 0), (-0.03, 0)])},
            "head": {"rotate": cycle(at(0, 0.2, 0.4), [-2, 2, -2])},
            "arm_l": {"rotate": cycle(at(0, 0.2, 0.4), [-150, -165, -150])},
            "arm_r": {"rotate": cycle(at(0, 0.2, 0.4), [150, 165, 150])},
        }, [(0, "scared"), (0.4, "scared")]),
        # Played once: a jolt upward, arms flung out, then held.
        "surprised": move("surprised", {
            "hip": {"translate": cycle(at(0, 0.12, 0.3, 1), [(0, 0), (0, hop * 0.4), (0, 0), (0, 0)])},
            "body": {"scale": cycle(at(0, 0.12, 0.3, 1), [(1, 1), (0.96, 1.06), (1, 1), (1, 1)])},
            "head": {"translate": cycle(at(0, 0.12, 1), [(0, 0), (0, 0.08), (0, 0.04)])},
            "arm_l": {"rotate": cycle(at(0, 0.12, 1), [0, -115, -100])},
            "arm_r": {"rotate": cycle(at(0, 0.12, 1), [0, 115, 100])},
            "leg_l": {"rotate": cycle(at(0, 0.12, 0.3), [0, 10, 0])},
            "leg_r": {"rotate": cycle(at(0, 0.12, 0.3), [0, -10, 0])},
        }, [(0, "surprised"), (1, "surprised")]),
        # A line of speech: the mouth opens and shuts while one hand explains.
        "talk": move("talk", {
            "head": {"rotate": cycle(at(0, 0.4, 0.8), [0, -4, 0]),
                     "translate": cycle(at(0, 0.2, 0.4, 0.6, 0.8), [(0, 0), (0, 0.02), (0, 0), (0, 0.02), (0, 0)])},
            "arm_r": {"rotate": cycle(at(0, 0.4, 0.8), [50, 75, 50])},
        }, [(0, "talk"), (0.2, "normal"), (0.4, "talk"), (0.6, "normal"), (0.8, "normal")]),
        "wave": move("wave", {
            "body": {"scale": cycle(at(0, 0.5, 1), [(1, 1), (1, 1.02), (1, 1)])},
            "head": {"rotate": cycle(at(0, 0.5, 1), [0, -4, 0])},
            "arm_r": {"rotate": cycle(at(0, 0.25, 0.5, 0.75, 1), [100, 135, 100, 135, 100])},
        }, [(0, "happy"), (1, "happy")]),
        # Played once: topples onto its back and stays down, seeing stars.
        "fail": move("fail", {
            "hip": {"rotate": cycle(at(0, 0.15, 0.6, 0.75, 1), [0, -8, 80, 72, 76]),
                    "translate": cycle(at(0, 0.6, 1), [(0, 0), (-0.2, -0.35), (-0.2, -0.35)])},
            "arm_l": {"rotate": cycle(at(0, 0.6, 1), [0, -70, -60])},
            "arm_r": {"rotate": cycle(at(0, 0.6, 1), [0, 70, 60])},
            "leg_l": {"rotate": cycle(at(0, 0.6), [0, 20])},
            "leg_r": {"rotate": cycle(at(0, 0.6), [0, -10])},
        }, [(0, "scared"), (0.5, "dizzy"), (1, "dizzy")]),
    }
