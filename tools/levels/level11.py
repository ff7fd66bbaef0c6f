"""Level 11: a school day with Nuna. Stages: a pencil that snaps in class, the science fair volcano,
Nuna stuck on top of the climbing frame (the twist: a trampoline, not a ladder), and a grumpy
Kelo in the class photo."""

from template import *

ART = "Sprites/Level11/"
ITEMS = ART + "Items/"
KELO, NUNA = "Kelo", "Nuna"
GROUND = -3.35
ON_TOP = [2.2, 2.9]


def build():
    L = Level(11, "#8ED3F2", cells=4)
    L.sprite("Sky", ART + "Sky", -120, pos=[0, 4.1])
    L.strip("Clouds", ART + "Clouds", 2, 10.8, -110, 10, position=[0, 0.9])
    L.group("School")
    L.sprite("School/Classroom", ART + "Classroom", -100, background=True)
    L.sprite("School/KeloDesk", ART + "Desk", 15, pos=[-0.6, -2.5], size=0.85)
    L.sprite("School/NunaDesk", ART + "Desk", 15, pos=[4.0, -2.5], size=0.85)
    L.group("Yard", active=False)
    L.sprite("Yard/Playground", ART + "Playground", -100, background=True)
    L.sprite("Yard/Frame", ART + "ClimbingFrame", 5, pos=[2.2, 0.0])
    L.sprite("PhotoCamera", ART + "PhotoCamera", 30, pos=[3.6, -1.2], active=False)
    L.character(KELO, "Skeletons/Kelo", 10, [-4.6, GROUND])
    L.character(NUNA, "Skeletons/Nuna", 11, [2.3, GROUND])
    for name, image, order, pos in (
            ("Pencil", ART + "Pencil", 20, [-0.9, -1.6]), ("PencilBroken", ART + "PencilBroken", 20, [-0.9, -1.6]),
            ("Beaver", ITEMS + "Beaver", 21, [0.2, -0.9]), ("Shavings", ART + "Shavings", 21, [-0.9, -1.7]),
            ("Sharpener", ITEMS + "Sharpener", 21, [0.2, -1.3]), ("Volcano", ART + "Volcano", 20, [-0.4, -0.5]),
            ("Cola", ITEMS + "Cola", 22, [-1.6, -0.6]), ("Geyser", ART + "Geyser", 21, [-0.4, 2.9]),
            ("Drops", ART + "Drops", 23, [-0.4, -0.6]), ("Pump", ITEMS + "Pump", 22, [-1.8, -0.8]),
            ("Shreds", ART + "Shreds", 23, [-0.4, -0.3]), ("Soda", ITEMS + "SodaBox", 22, [-1.6, -0.6]),
            ("Foam", ART + "Foam", 21, [-0.4, 0.5]), ("GoldStar", ART + "GoldStar", 24, [-0.4, 3.1]),
            ("Ladder", ART + "Ladder", 8, [1.0, -0.8]), ("Tears", ART + "Tears", 24, [2.2, 4.0]),
            ("Trampoline", ITEMS + "Trampoline", 9, [2.2, -2.4]), ("Feather", ITEMS + "Feather", 22, [-1.0, -1.2]),
            ("Lemon", ITEMS + "Lemon", 22, [-1.0, -1.4]), ("Sour", ART + "Sour", 23, [-1.6, 0.4]),
            ("Flash", ART + "Flash", 60, [0, 0])):
        L.prop(name, image, order, pos)
    snd = {n: L.sound(n, f"Audio/Level11/{n}") for n in
           ("Bell", "Snap", "Gnaw", "Grind", "Fizz", "Pop", "Bubble", "Crash", "Boing", "Cheer", "Giggle", "Pucker", "Shutter")}

    L.intro([[walk(KELO, [-2.6, GROUND], 1.4), sfx(snd["Bell"])], [anim(NUNA, "wave", 1.2)], [anim(NUNA, "idle", 0.2)]])

    # Stage 1: writing in class, the pencil snaps.
    L.stage(1, [
        [place(KELO, [-2.6, GROUND]), anim(KELO, "hold", 0.1), show(["Pencil"]), place("Pencil", [-0.9, -1.6]),
         hide(["PencilBroken", "Beaver", "Shavings", "Sharpener"])],
        [[rotate("Pencil", 10, 0.3), rotate("Pencil", -10, 0.3), rotate("Pencil", 10, 0.3)]],
        [hide(["Pencil"]), show(["PencilBroken"]), scale("PencilBroken", 1, 0), sfx(snd["Snap"])],
        [anim(KELO, "sad", 1.0)],
    ], [(ITEMS + "Beaver", "Beaver"), (ITEMS + "Sharpener", "Sharpener")])
    # A beaver sharpens it, down to nothing.
    L.clip("Stage1/Beaver", "Fail", [
        [pop("Beaver", 0.8)],
        [shake("Beaver", [0.06, 0.06], 1.0), scale("PencilBroken", [0.05, 1, 1], 1.0), sfx(snd["Gnaw"])],
        [hide(["PencilBroken"]), pop("Shavings"), anim(KELO, "scared", 0.1)],
        [jump("Beaver", [0.2, -0.9], 0.5, 0.5, jumps=2), anim(NUNA, "scared", 0.1)],
        [anim(KELO, "sad", 0.8)],
    ])
    L.clip("Stage1/Sharpener", "Pass", [
        [pop("Sharpener", 0.6)],
        [move("PencilBroken", [-0.3, -1.4], 0.4), sfx(snd["Grind"]), shake("Sharpener", [0.05, 0.05], 0.8)],
        [wait(0.8)],
        [hide(["PencilBroken", "Sharpener"]), pop("Pencil"), anim(KELO, "happy", 0.1)],
        [anim(KELO, "happy", 1.4), anim(NUNA, "happy", 0.1)],
    ], next_stage="Stage2")

    # Stage 2: the science fair, a volcano that will not erupt.
    L.stage(2, [
        [place(KELO, [-3.4, GROUND]), anim(KELO, "idle", 0.1), anim(NUNA, "idle", 0.1),
         hide(["Pencil", "Cola", "Geyser", "Drops", "Pump", "Shreds", "Soda", "Foam", "GoldStar"]), place("Volcano", [-0.4, -0.5], 0)],
        [pop("Volcano", 1, 0.5)],
        [walk(KELO, [-2.4, GROUND], 0.8), anim(NUNA, "happy", 0.1)],
        [anim(KELO, "sad", 0.8), anim(NUNA, "sad", 0.1)],
    ], [(ITEMS + "Cola", "Cola"), (ITEMS + "Pump", "Pump"), (ITEMS + "SodaBox", "Soda")])
    # Cola and mints: a geyser to the ceiling, and it rains brown on everyone.
    L.clip("Stage2/Cola", "Fail", [
        [pop("Cola", 0.6)],
        [move("Cola", [-0.4, 0.3], 0.4, "OutQuad")],
        [hide(["Cola"]), pop("Geyser", 1, 0.3), sfx(snd["Fizz"]), shake("Camera", [0.1, 0.1], 0.6)],
        [hide(["Geyser"]), pop("Drops", 1.6, 0.4)],
        [move("Drops", [-0.4, -1.6], 0.6, "InQuad"), anim(KELO, "sad", 0.1), anim(NUNA, "sad", 0.1)],
        [wait(0.6)],
    ])
    # Pumped up, the volcano swells like a balloon and bursts.
    L.clip("Stage2/Pump", "Fail", [
        [pop("Pump", 0.6), anim(KELO, "climb", 0.1)],
        [[scale("Volcano", 1.3, 0.4), scale("Volcano", 1.6, 0.4), scale("Volcano", 2.0, 0.4)], shake("Pump", [0, 0.1], 1.2)],
        [hide(["Volcano", "Pump"]), pop("Shreds", 1.4, 0.3), sfx(snd["Pop"])],
        [anim(KELO, "fail", loop=False), anim(NUNA, "scared", 0.1)],
    ])
    L.clip("Stage2/Soda", "Pass", [
        [pop("Soda", 0.6), anim(KELO, "hold", 0.1)],
        [move("Soda", [-0.4, 0.5], 0.4, "OutQuad")],
        [hide(["Soda"]), pop("Foam", 1, 0.8), sfx(snd["Bubble"])],
        [pop("GoldStar"), sfx(snd["Cheer"]), anim(KELO, "happy", 0.1), anim(NUNA, "happy", 0.1)],
        [anim(KELO, "happy", 1.6)],
    ], next_stage="Stage3", fade=True)

    # Stage 3: at break Nuna has climbed too high and is stuck.
    L.stage(3, [
        [hide(["School", "Volcano", "Foam", "GoldStar", "Ladder", "Tears", "Trampoline"]), show(["Yard"]),
         place(KELO, [-1.8, GROUND]), place(NUNA, ON_TOP), anim(KELO, "idle", 0.1), place("Ladder", [1.0, -0.8])],
        [anim(NUNA, "scared", 1.2), zoom("Camera", -1, 1.0)],
        [zoom("Camera", 0, 0.5), pop("Tears")],
        [anim(NUNA, "sad", 0.8), anim(KELO, "scared", 0.1)],
    ], [(ITEMS + "Ladder", "Ladder"), (ITEMS + "Trampoline", "Trampoline")])
    # The ladder is too short, wobbles and drops Kelo.
    L.clip("Stage3/Ladder", "Fail", [
        [pop("Ladder"), anim(KELO, "happy", 0.1)],
        [walk(KELO, [0.8, GROUND], 0.7)],
        [anim(KELO, "climb", 0.1), move_by(KELO, [0, 1.4], 0.8)],
        [rotate("Ladder", -40, 0.4, "InQuad"), sfx(snd["Crash"]), jump(KELO, [-1.2, GROUND], 1.2, 0.6)],
        [anim(KELO, "fail", loop=False), anim(NUNA, "sad", 0.1)],
    ], save_him=False)
    L.clip("Stage3/Trampoline", "Pass", [
        [pop("Trampoline"), hide(["Tears"]), anim(NUNA, "happy", 0.1)],
        [jump(NUNA, [2.2, -2.5], 1.0, 0.7)],
        [scale("Trampoline", [1.1, 0.8, 1], 0.15), sfx(snd["Boing"])],
        [jump(NUNA, [0.6, GROUND], 3.0, 0.9), scale("Trampoline", 1, 0.2, "OutBack")],
        [anim(NUNA, "happy", 0.1), anim(KELO, "happy", 0.1), sfx(snd["Cheer"])],
        [anim(NUNA, "wave", 1.2)],
    ], next_stage="Stage4", fade=True)

    # Stage 4: the class photo, and Kelo will not smile.
    L.stage(4, [
        [place(KELO, [-1.6, GROUND]), place(NUNA, [0.6, GROUND]), hide(["Trampoline", "Ladder", "Tears", "Feather", "Lemon", "Sour", "Flash"]),
         show(["PhotoCamera"]), place("PhotoCamera", [7.0, -1.2]), anim(NUNA, "happy", 0.1), anim(KELO, "idle", 0.1)],
        [move("PhotoCamera", [3.6, -1.2], 1.0, "OutQuad")],
        [anim(KELO, "sad", 1.8), anim(NUNA, "wave", 0.1)],
    ], [(ITEMS + "Lemon", "Lemon"), (ITEMS + "Feather", "Feather")])
    # A lemon: the photo catches the sourest face in school.
    L.clip("Stage4/Lemon", "Fail", [
        [pop("Lemon", 0.6), anim(KELO, "hold", 0.1)],
        [move("Lemon", [-1.4, -0.8], 0.4)],
        [hide(["Lemon"]), pop("Sour"), sfx(snd["Pucker"]), anim(KELO, "scared", 0.1), shake(KELO, [0.05, 0], 0.6)],
        [show(["Flash"]), fade(["Flash"], 1, 0), sfx(snd["Shutter"])],
        [fade(["Flash"], 0, 0.5), anim(NUNA, "sad", 0.1)],
        [wait(0.4)],
    ])
    L.clip("Stage4/Feather", "Pass", [
        [pop("Feather", 0.7)],
        [[rotate("Feather", 25, 0.2), rotate("Feather", -25, 0.2), rotate("Feather", 25, 0.2), rotate("Feather", 0, 0.2)], sfx(snd["Giggle"])],
        [hide(["Feather"]), anim(KELO, "happy", 0.1), anim(NUNA, "happy", 0.1)],
        [wait(1.2)],
        [show(["Flash"]), fade(["Flash"], 1, 0), sfx(snd["Shutter"])],
        [fade(["Flash"], 0, 0.6)],
        [anim(KELO, "wave", 1.8), anim(NUNA, "wave", 0.1), sfx(snd["Cheer"])],
    ])
    return L
