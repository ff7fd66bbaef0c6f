"""Level 12: Kelo's night at the circus, told as a story. Stages: a roaring lion (the twist: it wants
a comb, not a steak), the high wire, and the human cannonball, launched by a sneeze."""

from template import *

ART = "Sprites/Level12/"
ITEMS = ART + "Items/"
KELO, NUNA = "Kelo", "Nuna"
GROUND = -3.35
LION_SIZE = 0.6
LION_HOME = [2.6, -1.7]
WIRE = 3.05
CURTAINS_OPEN = 7.6


def build():
    L = Level(12, "#2B1E3F", cells=3)
    L.sprite("BigTop", ART + "BigTop", -100, background=True)
    L.sprite("Spotlight", ART + "Spotlight", 30, pos=[0, 4.6], active=False)
    L.sprite("Tightrope", ART + "Tightrope", 2, pos=[0, -1.06], active=False)
    L.sprite("Net", ART + "Net", 14, pos=[0, -1.0], active=False)
    L.sprite("Cannon", ART + "Cannon", 12, pos=[-2.4, -1.8], active=False)
    L.sprite("Cushion", ART + "Cushion", 6, pos=[3.2, -2.8], active=False)
    L.sprite("LionAngry", ART + "LionAngry", 6, pos=LION_HOME, size=LION_SIZE)
    L.sprite("LionHappy", ART + "LionHappy", 6, pos=LION_HOME, size=LION_SIZE, active=False)
    L.character(NUNA, "Skeletons/Nuna", 9, [-3.8, GROUND], size=0.9)
    L.character(KELO, "Skeletons/Kelo", 10, [0, GROUND])
    L.sprite("CurtainLeft", ART + "CurtainLeft", 35, pos=[-2.7, 0])
    L.sprite("CurtainRight", ART + "CurtainRight", 35, pos=[2.7, 0])
    confetti = L.strip("Confetti", ART + "Confetti", 2, 12, 45, 3, position=[0, -6], vertical=True, active=False)
    for name, image, order, pos in (
            ("Roar", ART + "Roar", 20, [1.4, 0.6]), ("Steak", ITEMS + "Steak", 21, [0.4, -1.2]),
            ("Chair", ITEMS + "Chair", 21, [0.6, -2.2]), ("ChairBroken", ART + "ChairBroken", 21, [0.6, -2.7]),
            ("Comb", ITEMS + "Comb", 21, [1.6, -0.6]), ("Notes", ART + "Notes", 22, [2.6, 1.0]),
            ("Skates", ITEMS + "Skates", 21, [-4.3, 3.2]), ("Banana", ITEMS + "Banana", 21, [-1.6, 3.25]),
            ("Umbrella", ART + "UmbrellaOpen", 21, [-4.2, 4.9]), ("Match", ITEMS + "Match", 21, [-0.8, -1.2]),
            ("Bang", ART + "Bang", 22, [-0.3, 0.6]), ("Pepper", ITEMS + "Pepper", 21, [-0.6, -1.0]),
            ("Sneeze", ART + "Sneeze", 22, [-0.2, 0.4]), ("Stars", ART + "Stars", 23, [0, 0])):
        L.prop(name, image, order, pos)
    snd = {n: L.sound(n, f"Audio/Level12/{n}") for n in
           ("Drumroll", "Roar", "Gulp", "Crack", "Purr", "Whee", "Slip", "Fizzle", "Achoo", "Cheer")}
    # The lion paces while Kelo makes up his mind; the item clips stop it.
    L.group("Pacing")
    L.add("Pacing/Right", [{"type": "ActionController", **move_by("LionAngry", [0.8, 0], 1.0, "InOutSine"),
                            "CallBackEvent": [call("Pacing/Left", "ActionController", "OnAction")]}])
    L.add("Pacing/Left", [{"type": "ActionController", **move_by("LionAngry", [-0.8, 0], 1.0, "InOutSine"),
                           "CallBackEvent": [call("Pacing/Right", "ActionController", "OnAction")]}])
    calm_lion = [stop("Pacing/Left"), stop("Pacing/Right", delay=0.05)]

    open_curtains = [move("CurtainLeft", [-CURTAINS_OPEN, 0], 1.2, "InOutSine"), move("CurtainRight", [CURTAINS_OPEN, 0], 1.2, "InOutSine")]
    L.story(
        [[pop("Spotlight"), sfx(snd["Drumroll"]), anim(KELO, "happy", 0.1)],
         [jump(KELO, [0, GROUND], 0.6, 0.8, jumps=2)],
         [anim(KELO, "wave", 1.2)]],
        [[fade_scene(1.0), sound_mark("PlaySoundBg")],
         [*open_curtains, hide(["Spotlight"]), walk(KELO, [-0.8, GROUND], 1.0)],
         [anim(NUNA, "wave", 1.4), anim(KELO, "happy", 0.1)]],
        [open_curtains, [anim(KELO, "wave", 1.2)]])

    # Stage 1: the lion roars at him.
    L.stage(1, [
        [place(KELO, [-0.8, GROUND]), place("CurtainLeft", [-CURTAINS_OPEN, 0]), place("CurtainRight", [CURTAINS_OPEN, 0]),
         show(["LionAngry"]), place("LionAngry", LION_HOME, LION_SIZE), hide(["Spotlight", "Roar", "Steak", "Chair", "ChairBroken", "Comb", "Notes"])],
        [pop("Roar"), sfx(snd["Roar"]), shake("LionAngry", [0.1, 0.05], 0.8), anim(KELO, "scared", 0.1)],
        [hide(["Roar"], after=0.4), restart("Pacing/Right")],
    ], [(ITEMS + "Steak", "Steak"), (ITEMS + "Chair", "Chair"), (ITEMS + "Comb", "Comb")])
    # The steak goes down in one gulp, and the lion wants the main course.
    L.clip("Stage1/Steak", "Fail", [
        [pop("Steak", 0.7), *calm_lion],
        [place("LionAngry", LION_HOME, LION_SIZE), move("Steak", [2.6, -0.8], 0.4, "InQuad")],
        [hide(["Steak"]), sfx(snd["Gulp"]), pop("Roar", 1.3)],
        [walk(KELO, [-4.6, GROUND], 0.6, name="scared"), move("LionAngry", [-1.0, -1.7], 0.8, "InQuad")],
        [anim(KELO, "fail", loop=False)],
    ])
    # The tamer's chair: the lion sits on it, and it gives way.
    L.clip("Stage1/Chair", "Fail", [
        [pop("Chair", 0.9), *calm_lion],
        [place("LionAngry", LION_HOME, LION_SIZE)],
        [move("LionAngry", [0.8, -1.4], 0.6, "InOutSine")],
        [hide(["Chair"]), pop("ChairBroken", 1, 0.2), sfx(snd["Crack"]), shake("Camera", [0.15, 0.15], 0.5)],
        [anim(KELO, "scared", 1.0)],
    ])
    L.clip("Stage1/Comb", "Pass", [
        [pop("Comb", 0.6), *calm_lion],
        [place("LionAngry", LION_HOME, LION_SIZE), walk(KELO, [0.6, GROUND], 0.6)],
        [[rotate("Comb", 20, 0.35), rotate("Comb", -20, 0.35), rotate("Comb", 20, 0.35), rotate("Comb", -20, 0.35)], sfx(snd["Purr"])],
        [hide(["LionAngry", "Comb"]), show(["LionHappy"]), pop("Notes")],
        [rotate("LionHappy", -15, 0.4), anim(KELO, "happy", 0.1)],
        [anim(KELO, "happy", 1.8)],
    ], next_stage="Stage2", fade=True)

    # Stage 2: the high wire.
    L.stage(2, [
        [hide(["LionAngry", "LionHappy", "Notes", "Skates", "Banana", "Umbrella", "Stars"]), show(["Tightrope", "Net"]),
         place(KELO, [-4.3, WIRE], 0.7), place("Umbrella", [-4.2, 4.9]), anim(KELO, "idle", 0.1)],
        [zoom("Camera", -0.8, 1.2), anim(KELO, "scared", 0.1)],
        [shake(KELO, [0.04, 0], 1.2)],
        [zoom("Camera", 0, 0.4)],
    ], [(ITEMS + "Skates", "Skates"), (ITEMS + "Umbrella", "Umbrella"), (ITEMS + "Banana", "Banana")])
    # Skates on a wire: too fast, and off into the net.
    L.clip("Stage2/Skates", "Fail", [
        [pop("Skates", 0.4)],
        [walk(KELO, [1.0, WIRE], 0.5, name="scared", ease="InQuad"), move("Skates", [1.0, 3.2], 0.5, "InQuad")],
        [jump(KELO, [2.0, -1.3], 1.0, 0.6), hide(["Skates"]), sfx(snd["Whee"])],
        [shake("Net", [0.05, 0.15], 0.6), anim(KELO, "fail", loop=False)],
    ])
    # A banana skin on the wire.
    L.clip("Stage2/Banana", "Fail", [
        [pop("Banana", 0.5)],
        [walk(KELO, [-1.6, WIRE], 1.0)],
        [rotate(KELO, 60, 0.3), sfx(snd["Slip"])],
        [jump(KELO, [-1.0, -1.3], 0.8, 0.7), hide(["Banana"])],
        [shake("Net", [0.05, 0.15], 0.6), anim(KELO, "scared", 0.1)],
    ])
    L.clip("Stage2/Umbrella", "Pass", [
        [pop("Umbrella", 0.5), anim(KELO, "hold", 0.1)],
        [walk(KELO, [4.3, WIRE], 3.4), move("Umbrella", [4.4, 4.9], 3.4),
         [rotate("Umbrella", 15, 0.5), rotate("Umbrella", -15, 1.0), rotate("Umbrella", 10, 1.0), rotate("Umbrella", 0, 0.5)]],
        [anim(KELO, "happy", 1.6), sfx(snd["Cheer"])],
    ], next_stage="Stage3", fade=True)

    # Stage 3: the human cannonball, helmet on.
    L.stage(3, [
        [hide(["Tightrope", "Net", "Umbrella", "Match", "Bang", "Pepper", "Sneeze", "Stars"]), show(["Cannon", "Cushion"]),
         place(KELO, [-0.8, GROUND]), skin(KELO, "Astro"), reorder([KELO], 10), anim(KELO, "idle", 0.1)],
        [walk(KELO, [-2.6, -2.0], 1.2), reorder([KELO], 8)],
        [anim(NUNA, "wave", 1.4), anim(KELO, "happy", 0.1)],
        [anim(KELO, "idle", 0.4)],
    ], [(ITEMS + "Match", "Match"), (ITEMS + "Pepper", "Pepper")])
    # The fuse fizzles: out pops a little flag, and Kelo tumbles after it.
    L.clip("Stage3/Match", "Fail", [
        [pop("Match", 0.6)],
        [shake("Cannon", [0.05, 0.05], 0.8), sfx(snd["Fizzle"])],
        [hide(["Match"]), pop("Bang", 1, 0.4)],
        [reorder([KELO], 20), jump(KELO, [-0.6, GROUND], 0.8, 0.5)],
        [anim(KELO, "fail", loop=False), pop("Stars")],
    ])
    # Pepper makes the cannon sneeze him clean across the ring.
    L.clip("Stage3/Pepper", "Pass", [
        [pop("Pepper", 0.6), shake("Pepper", [0.08, 0.08], 0.6)],
        [hide(["Pepper"]), shake("Cannon", [0.08, 0.04], 0.6)],
        [pop("Sneeze", 1.2, 0.3), sfx(snd["Achoo"]), reorder([KELO], 20)],
        [jump(KELO, [3.2, -2.4], 6.0, 1.2, ease="OutQuad"), hide(["Sneeze"], delay=0.5)],
        [show(["Confetti", confetti]), anim(KELO, "happy", 0.1), anim(NUNA, "happy", 0.1), sfx(snd["Cheer"]), sound_mark("ReturnSoundBg")],
        [anim(KELO, "happy", 2.4)],
    ])
    return L
