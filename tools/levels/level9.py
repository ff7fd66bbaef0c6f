"""Level 9: Kelo walks Nuna through the city. Stages: crossing a busy road (the twist: a TV remote
pauses the traffic), her balloon caught on a lamppost, and catching the bus, whose driver is a
bunny."""

from template import *

ART = "Sprites/Level9/"
ITEMS = ART + "Items/"
KELO, NUNA = "Kelo", "Nuna"
GROUND = -3.35
FAR_SIDE = 1.5


def build():
    L = Level(9, "#7CC8F0", cells=3)
    L.sprite("City", ART + "City", -100, background=True)
    clouds = L.strip("Clouds", ART + "Clouds", 2, 10.8, -95, 16, position=[0, 8.2])
    traffic = L.strip("Traffic", ART + "Traffic", 2, 10.8, 20, 2.4, position=[0, -1.0])
    L.sprite("Lamppost", ART + "Lamppost", 5, pos=[3.7, 0.6], active=False)
    L.sprite("TrashCan", ART + "TrashCan", 32, pos=[2.4, -2.3], active=False)
    L.sprite("BusStop", ART + "BusStop", 4, pos=[-3.9, -0.2], active=False)
    L.sprite("Bus", ART + "Bus", 22, pos=[-10, -0.6], active=False)
    L.sprite("Balloon", ART + "Balloon", 29, pos=[0.9, -0.7], active=False)
    L.character(KELO, "Skeletons/Kelo", 30, [-4.6, GROUND])
    L.character(NUNA, "Skeletons/Nuna", 31, [0.8, GROUND])
    for name, image, order, pos in (
            ("Honk", ART + "Honk", 40, [2.8, 0.4]), ("Cone", ITEMS + "Cone", 35, [-0.2, -2.4]),
            ("Stars", ART + "Stars", 41, [0.8, 0.3]), ("Remote", ITEMS + "Remote", 36, [-0.9, -1.8]),
            ("Pause", ART + "Pause", 42, [0, 3.4]), ("Skateboard", ITEMS + "Skateboard", 30, [0.8, -3.1]),
            ("Pogo", ITEMS + "Pogo", 29, [-2.2, -2.6]), ("Gum", ITEMS + "Gum", 36, [-1.7, -1.6]),
            ("Bubble", ART + "Bubble", 37, [-1.9, -1.0]), ("Whistle", ITEMS + "Whistle", 36, [-1.7, -1.3]),
            ("Pigeon", ART + "Pigeon", 38, [6.5, 5.5]), ("Flag", ITEMS + "Flag", 36, [-1.0, -1.4]),
            ("Sneakers", ITEMS + "Sneakers", 36, [-1.6, -3.0]), ("Carrot", ITEMS + "Carrot", 36, [1.2, -1.6])):
        L.prop(name, image, order, pos)
    snd = {n: L.sound(n, f"Audio/Level9/{n}") for n in
           ("Horn", "Bonk", "Rewind", "Crash", "Clang", "Pop", "Tweet", "Beep", "Splat", "Crunch")}

    L.intro([[walk(KELO, [-1.4, GROUND], 1.2)],
             [anim(NUNA, "wave", 1.4), anim(KELO, "idle", 0.1)], [anim(KELO, "wave", 1.0), anim(NUNA, "idle", 0.1)]])

    # Stage 1: the cars never stop.
    L.stage(1, [
        [place(KELO, [-1.4, GROUND]), place(NUNA, [0.8, GROUND]), anim(KELO, "idle", 0.1), anim(NUNA, "idle", 0.1),
         hide(["Honk", "Cone", "Stars", "Remote", "Pause", "Skateboard"])],
        [pop("Honk"), sfx(snd["Horn"]), sound_mark("SoundRepeat"), anim(NUNA, "scared", 0.1)],
        [shake("Honk", [0.1, 0.1], 1.0), anim(KELO, "scared", 0.1)],
        [hide(["Honk"], after=0.6), anim(NUNA, "sad", 0.1)],
    ], [(ITEMS + "Cone", "Cone"), (ITEMS + "Remote", "Remote"), (ITEMS + "Skateboard", "Skateboard")])
    # A car clips the cone, which lands on Nuna's head.
    L.clip("Stage1/Cone", "Fail", [
        [pop("Cone"), anim(KELO, "happy", 0.1)],
        [wait(0.5)],
        [jump("Cone", [0.8, -0.5], 3.0, 0.8), rotate("Cone", 180, 0.8)],
        [pop("Stars"), sfx(snd["Bonk"]), anim(NUNA, "faint", loop=False)],
        [anim(KELO, "scared", 0.8)],
    ], save_him=False)
    # The pause button: the whole street stops while they cross.
    L.clip("Stage1/Remote", "Pass", [
        [pop("Remote", 0.5), anim(KELO, "hold", 0.1)],
        [pop("Pause"), sfx(snd["Rewind"])],
        [kill_all_tweens(0.4, delay=0.3)],
        [walk(KELO, [-0.6, FAR_SIDE], 2.2, size=0.8), walk(NUNA, [1.0, FAR_SIDE], 2.2, size=0.8), hide(["Remote"])],
        [anim(NUNA, "happy", 1.6), anim(KELO, "happy", 0.1), hide(["Pause"]), restart(traffic), restart(clouds)],
    ], next_stage="Stage2", fade=True)
    # On the skateboard Nuna shoots off down the pavement.
    L.clip("Stage1/Skateboard", "Fail", [
        [pop("Skateboard", 0.8), anim(NUNA, "happy", 0.1)],
        [walk(NUNA, [7.0, GROUND], 1.0, name="scared", ease="InQuad"), move("Skateboard", [7.0, -3.1], 1.0, "InQuad")],
        [sfx(snd["Crash"]), shake("Camera", [0.2, 0.2], 0.5)],
        [anim(KELO, "scared", 1.0)],
    ], save_him=False)

    # Stage 2: the wind takes Nuna's balloon up the lamppost.
    L.stage(2, [
        [place(KELO, [-2.2, GROUND]), place(NUNA, [0.4, GROUND]), fade_skeleton(KELO, 1, 0.01),
         anim(KELO, "idle", 0.1), anim(NUNA, "happy", 0.1),
         show(["Lamppost", "TrashCan", "Balloon"]), place("Balloon", [0.9, -0.7]), place("Pigeon", [6.5, 5.5]),
         hide(["Pogo", "Gum", "Bubble", "Whistle", "Pigeon"])],
        [wait(1.2)],
        [move("Balloon", [3.9, 4.6], 1.4, "OutQuad"), anim(NUNA, "scared", 0.1)],
        [anim(NUNA, "sad", 1.0)],
    ], [(ITEMS + "Pogo", "Pogo"), (ITEMS + "Gum", "Gum"), (ITEMS + "Whistle", "Whistle")])
    # Bouncing for the balloon, Kelo lands in the bin.
    L.clip("Stage2/Pogo", "Fail", [
        [pop("Pogo", 0.8), anim(KELO, "happy", 0.1)],
        [jump(KELO, [-0.6, GROUND], 2.5, 0.7), jump("Pogo", [-0.6, -2.6], 2.5, 0.7)],
        [jump(KELO, [2.4, -2.6], 3.5, 0.8), hide(["Pogo"])],
        [fade_skeleton(KELO, 0, 0.1), sfx(snd["Clang"]), shake("TrashCan", [0.15, 0.05], 0.8)],
        [anim(NUNA, "scared", 0.8)],
    ])
    # A bubble big enough to float on, until it pops.
    L.clip("Stage2/Gum", "Fail", [
        [pop("Gum", 0.5), anim(KELO, "hold", 0.1)],
        [hide(["Gum"]), pop("Bubble", 1.6, 1.0)],
        [walk(KELO, [-2.2, 0.4], 1.2, name="scared", ease="OutQuad"), move("Bubble", [-1.9, 2.4], 1.2, "OutQuad")],
        [hide(["Bubble"]), sfx(snd["Pop"])],
        [move(KELO, [-2.2, GROUND], 0.4, "InQuad")],
        [anim(KELO, "fail", loop=False)],
    ])
    # A whistle: a pigeon fetches the balloon.
    L.clip("Stage2/Whistle", "Pass", [
        [pop("Whistle", 0.5), anim(KELO, "hold", 0.1), sfx(snd["Tweet"])],
        [show(["Pigeon"]), move("Pigeon", [3.9, 5.6], 1.0, "OutQuad")],
        [move("Pigeon", [1.0, 1.2], 1.0, "InOutSine"), move("Balloon", [0.9, -0.7], 1.0, "InOutSine"), hide(["Whistle"])],
        [move("Pigeon", [-7, 6.5], 1.0, "InQuad"), anim(NUNA, "happy", 0.1), anim(KELO, "happy", 0.1)],
        [wait(1.4)],
    ], next_stage="Stage3", fade=True)

    # Stage 3: the bus pulls up, and it will not wait.
    L.stage(3, [
        [place(KELO, [-1.6, GROUND]), place(NUNA, [0.6, GROUND]), fade_skeleton(KELO, 1, 0.01), fade_skeleton(NUNA, 1, 0.01),
         anim(KELO, "idle", 0.1), anim(NUNA, "idle", 0.1),
         hide(["Lamppost", "TrashCan", "Balloon", "Pigeon", "Flag", "Sneakers", "Carrot", "Honk"]), show(["BusStop", "Bus"]),
         place("Bus", [-10, -0.6])],
        [move("Bus", [0.4, -0.6], 1.6, "OutQuad"), sfx(snd["Beep"])],
        [shake("Bus", [0.08, 0.04], 0.5), anim(NUNA, "happy", 0.1)],
        [anim(NUNA, "wave", 1.0)],
        [pop("Honk"), anim(KELO, "scared", 0.1)],
        [hide(["Honk"], after=0.5)],
    ], [(ITEMS + "Flag", "Flag"), (ITEMS + "Sneakers", "Sneakers"), (ITEMS + "Carrot", "Carrot")])
    # Kelo waves a flag; the driver waves back and drives off.
    L.clip("Stage3/Flag", "Fail", [
        [pop("Flag", 0.8), anim(KELO, "wave", 0.1)],
        [[rotate("Flag", 20, 0.25), rotate("Flag", -20, 0.25), rotate("Flag", 0, 0.25)]],
        [move("Bus", [12, -0.6], 1.4, "InQuad"), sfx(snd["Beep"])],
        [anim(KELO, "sad", 0.8), anim(NUNA, "sad", 0.1)],
    ])
    # He sprints after the bus and trips over his own laces.
    L.clip("Stage3/Sneakers", "Fail", [
        [pop("Sneakers", 0.5)],
        [hide(["Sneakers"]), walk(KELO, [2.0, GROUND], 0.7, ease="InQuad"), move("Bus", [12, -0.6], 1.2, "InQuad")],
        [anim(KELO, "fail", loop=False), sfx(snd["Splat"])],
        [anim(NUNA, "scared", 0.6)],
    ])
    # A carrot: the bunny driver opens up at once.
    L.clip("Stage3/Carrot", "Pass", [
        [pop("Carrot", 0.6), anim(NUNA, "happy", 0.1), sfx(snd["Crunch"])],
        [shake("Bus", [0.05, 0.1], 0.6)],
        [walk(KELO, [0.2, -2.7], 1.0, size=0.9), walk(NUNA, [1.4, -2.7], 1.0, size=0.9), hide(["Carrot"])],
        [wait(0.5), fade_skeleton(KELO, 0, 0.4), fade_skeleton(NUNA, 0, 0.4)],
        [move("Bus", [12, -0.6], 2.2, "InQuad"), sfx(snd["Beep"])],
        [wait(0.8)],
    ])
    return L
