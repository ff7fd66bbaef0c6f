"""Level 10: Kelo camps by the river. Stages: the dark (the twist: a jar of fireflies beats a torch),
the campfire, a bear drawn by the smell, and breakfast at dawn, which the bear catches."""

from template import *

ART = "Sprites/Level10/"
ITEMS = ART + "Items/"
KELO = "Kelo"
GROUND = -3.35
BEAR_SIZE = 0.7


def build():
    L = Level(10, "#131A40", cells=4)
    L.sprite("Camp", ART + "Camp", -100, background=True)
    L.sprite("Moon", ART + "Moon", -95, pos=[-3.0, 7.6])
    L.sprite("Dawn", ART + "Dawn", -94, pos=[0, 4.1], active=False)
    L.strip("River", ART + "River", 2, 10.8, -80, 4, position=[0, -5.8])
    L.sprite("Tent", ART + "Tent", 2, pos=[-3.4, -1.3])
    L.sprite("FirePit", ART + "FirePit", 4, pos=[1.2, -2.7])
    L.sprite("Bear", ART + "Bear", 6, pos=[7.5, -1.5], size=BEAR_SIZE, active=False)
    L.character(KELO, "Skeletons/Kelo", 10, [-3.2, GROUND])
    L.sprite("Darkness", ART + "Darkness", 50, pos=[0, 0])
    for name, image, order, pos in (
            ("Flashlight", ITEMS + "Flashlight", 20, [0.0, -1.8]), ("Owl", ART + "Owl", 55, [3.8, 0.8]),
            ("Jar", ITEMS + "Jar", 20, [0.1, -1.6]), ("Fireflies", ART + "Fireflies", 56, [0.0, 0.4]),
            ("Bucket", ITEMS + "Bucket", 20, [0.4, -1.2]), ("Smoke", ART + "Smoke", 21, [1.2, -1.0]),
            ("Ice", ITEMS + "IceCube", 20, [0.4, -1.4]), ("IceBlock", ART + "IceBlock", 8, [1.2, -2.5]),
            ("Matches", ITEMS + "Matches", 20, [0.2, -1.6]), ("Flames", ART + "Flames", 5, [1.2, -1.2]),
            ("Drum", ITEMS + "Drum", 20, [0.0, -1.8]), ("Roar", ART + "Roar", 22, [2.4, 0.8]),
            ("Bag", ART + "SleepingBag", 12, [-0.6, -2.8]), ("Marshmallow", ITEMS + "Marshmallow", 20, [0.4, -1.6]),
            ("Hearts", ART + "Hearts", 22, [3.2, 1.4]), ("Rod", ITEMS + "Rod", 20, [0.4, -2.0]),
            ("Boot", ART + "Boot", 21, [1.8, -5.6]), ("Honey", ITEMS + "Honey", 20, [0.2, -1.6]),
            ("Fish", ART + "Fish", 21, [2.0, -5.6])):
        L.prop(name, image, order, pos)
    snd = {n: L.sound(n, f"Audio/Level10/{n}") for n in
           ("Click", "Hoot", "Chime", "Hiss", "Clink", "Strike", "Roar", "Squish", "Yum", "Splash", "Squeak")}

    L.intro([[walk(KELO, [-0.6, GROUND], 1.4)], [anim(KELO, "wave", 1.4)], [anim(KELO, "idle", 0.3)]])

    # Stage 1: pitch dark.
    L.stage(1, [
        [place(KELO, [-0.6, GROUND]), show(["Darkness"]), fade(["Darkness"], 1, 0), anim(KELO, "idle", 0.1),
         hide(["Flashlight", "Owl", "Jar", "Fireflies"])],
        [zoom("Camera", -1, 1.0), anim(KELO, "scared", 0.1)],
        [wait(1.2)],
        [zoom("Camera", 0, 0.4)],
    ], [(ITEMS + "Flashlight", "Flashlight"), (ITEMS + "Jar", "Jar")])
    # The torch flickers out, and two big eyes look back.
    L.clip("Stage1/Flashlight", "Fail", [
        [pop("Flashlight", 0.6), anim(KELO, "hold", 0.1), sfx(snd["Click"])],
        [[fade(["Darkness"], 0.3, 0.1), fade(["Darkness"], 1, 0.1), fade(["Darkness"], 0.3, 0.1), fade(["Darkness"], 1, 0.3)]],
        [pop("Owl"), sfx(snd["Hoot"]), sound_mark("SoundIsExist")],
        [anim(KELO, "fail", loop=False)],
    ])
    L.clip("Stage1/Jar", "Pass", [
        [pop("Jar", 0.6), anim(KELO, "hold", 0.1)],
        [pop("Fireflies"), sfx(snd["Chime"]), hide(["Jar"])],
        [fade(["Darkness"], 0.15, 1.2), move_by("Fireflies", [0, 1.2], 1.2, "InOutSine")],
        [anim(KELO, "happy", 1.8)],
    ], next_stage="Stage2")

    # Stage 2: a cold night and an unlit fire.
    L.stage(2, [
        [place(KELO, [-0.6, GROUND]), show(["Darkness"]), fade(["Darkness"], 0.15, 0),
         hide(["Bucket", "Smoke", "Ice", "IceBlock", "Matches", "Flames"])],
        [anim(KELO, "sad", 0.1), shake(KELO, [0.06, 0], 1.0, vibrato=40)],
        [wait(1.0)],
    ], [(ITEMS + "Bucket", "Bucket"), (ITEMS + "Matches", "Matches"), (ITEMS + "IceCube", "Ice")])
    # Water on the logs: a cloud of smoke.
    L.clip("Stage2/Bucket", "Fail", [
        [pop("Bucket", 0.7), anim(KELO, "hold", 0.1)],
        [rotate("Bucket", -100, 0.4)],
        [pop("Smoke", 1.2, 0.4), sfx(snd["Hiss"]), hide(["Bucket"])],
        [shake("Smoke", [0.1, 0.1], 0.6), anim(KELO, "fail", loop=False)],
    ])
    # Ice on the logs: the whole fire freezes solid.
    L.clip("Stage2/Ice", "Fail", [
        [pop("Ice", 0.6)],
        [jump("Ice", [1.2, -2.4], 1.2, 0.6)],
        [hide(["Ice"]), pop("IceBlock", 1, 0.3), sfx(snd["Clink"])],
        [anim(KELO, "scared", 0.1), shake(KELO, [0.12, 0], 1.0, vibrato=50)],
    ])
    L.clip("Stage2/Matches", "Pass", [
        [pop("Matches", 0.6), anim(KELO, "hold", 0.1), sfx(snd["Strike"])],
        [hide(["Matches"]), pop("Flames", 1, 0.5)],
        [fade(["Darkness"], 0, 1.0), anim(KELO, "happy", 0.1)],
        [anim(KELO, "happy", 1.6)],
    ], next_stage="Stage3")

    # Stage 3: something big sniffs its way out of the woods.
    L.stage(3, [
        [place(KELO, [-0.6, GROUND]), fade_skeleton(KELO, 1, 0.01), hide(["Darkness", "Drum", "Roar", "Bag", "Marshmallow", "Hearts"]),
         show(["Flames", "Bear"]), place("Bear", [7.5, -1.5], BEAR_SIZE), anim(KELO, "idle", 0.1)],
        [move("Bear", [3.6, -1.5], 1.8, "OutQuad"), anim(KELO, "scared", 0.1)],
        [shake("Bear", [0.08, 0.03], 0.6)],
        [wait(0.4)],
    ], [(ITEMS + "Drum", "Drum"), (ITEMS + "Marshmallow", "Marshmallow"), (ITEMS + "SleepingBag", "Bag")])
    # Drumming to scare it off: the bear roars back, Kelo dives into the tent.
    L.clip("Stage3/Drum", "Fail", [
        [pop("Drum", 0.6)],
        [[scale("Drum", 0.7, 0.1), scale("Drum", 0.6, 0.1), scale("Drum", 0.7, 0.1), scale("Drum", 0.6, 0.1)]],
        [pop("Roar"), sfx(snd["Roar"]), shake("Bear", [0.15, 0.1], 0.6), hide(["Drum"])],
        [walk(KELO, [-3.4, -2.6], 0.6, name="scared")],
        [fade_skeleton(KELO, 0, 0.2), shake("Tent", [0.12, 0.04], 0.8)],
        [wait(0.8)],
    ])
    # Hiding in the sleeping bag: the bear sits on it.
    L.clip("Stage3/Bag", "Fail", [
        [pop("Bag"), fade_skeleton(KELO, 0, 0.2)],
        [wait(0.4)],
        [move("Bear", [-0.4, -1.0], 1.0, "InOutSine")],
        [sfx(snd["Squish"]), scale("Bag", [1.2, 0.5, 1], 0.2)],
        [shake("Bag", [0.1, 0.02], 0.6)],
    ])
    L.clip("Stage3/Marshmallow", "Pass", [
        [pop("Marshmallow", 0.7), anim(KELO, "hold", 0.1)],
        [shake("Marshmallow", [0.05, 0.05], 0.8)],
        [move("Bear", [2.8, -1.5], 0.6)],
        [hide(["Marshmallow"]), pop("Hearts"), sfx(snd["Yum"]), rotate("Bear", -10, 0.4)],
        [anim(KELO, "happy", 1.8)],
    ], next_stage="Stage4", fade=True)

    # Stage 4: dawn by the river, and breakfast to catch.
    L.stage(4, [
        [place(KELO, [-0.6, GROUND]), place("Bear", [3.0, -1.5], BEAR_SIZE), show(["Dawn", "Bear"]), fade(["Dawn"], 0, 0),
         hide(["Flames", "Hearts", "Roar", "Moon", "Fireflies", "Rod", "Boot", "Honey", "Fish"]), anim(KELO, "idle", 0.1)],
        [fade(["Dawn"], 1, 1.6), anim(KELO, "happy", 0.1)],
        [jump("Bear", [3.0, -1.5], 0.4, 0.5), anim(KELO, "sad", 0.1)],
        [wait(0.6)],
    ], [(ITEMS + "Rod", "Rod"), (ITEMS + "Honey", "Honey")])
    # The rod lands an old boot, which splashes him.
    L.clip("Stage4/Rod", "Fail", [
        [pop("Rod", 0.8), anim(KELO, "hold", 0.1)],
        [rotate("Rod", -30, 0.4)],
        [show(["Boot"]), scale("Boot", 1, 0), sfx(snd["Squeak"])],
        [jump("Boot", [-0.4, -1.0], 2.5, 0.7), rotate("Boot", 200, 0.7)],
        [sfx(snd["Splash"]), anim(KELO, "fail", loop=False), hide(["Rod"])],
    ])
    # Honey for the bear, who scoops a fish out for him.
    L.clip("Stage4/Honey", "Pass", [
        [pop("Honey", 0.6), anim(KELO, "hold", 0.1)],
        [move("Honey", [2.4, -1.4], 0.5, "OutQuad"), rotate("Bear", 12, 0.5)],
        [hide(["Honey"]), move("Bear", [2.4, -2.4], 0.4, "InQuad"), sfx(snd["Splash"])],
        [show(["Fish"]), scale("Fish", 1, 0), jump("Fish", [-0.2, -1.6], 3.0, 0.8), move("Bear", [3.0, -1.5], 0.5)],
        [rotate("Fish", 30, 0.3), anim(KELO, "happy", 0.1), sfx(snd["Yum"])],
        [anim(KELO, "happy", 2.0)],
        [anim(KELO, "wave", 0.8)],
    ])
    return L
