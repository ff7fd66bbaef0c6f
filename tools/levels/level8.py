"""Level 8: Kelo follows a treasure map into the desert. Stages: the heat, a camel lying across the
path (the twist: music moves it, a rope does not), a mirage, and the spot marked X."""

from template import *

ART = "Sprites/Level8/"
ITEMS = ART + "Items/"
KELO = "Kelo"
GROUND = -3.35


def build():
    L = Level(8, "#8FD0EE", cells=4)
    L.sprite("Desert", ART + "Desert", -100, background=True)
    L.sprite("Sun", ART + "Sun", -95, pos=[2.6, 6.6])
    L.strip("Wisps", ART + "Wisps", 2, 10.8, -90, 14, position=[0, 7.6])
    L.sprite("Oasis", ART + "Oasis", -60, pos=[1.2, -2.2], active=False)
    L.sprite("RealOasis", ART + "Oasis", -61, pos=[3.6, -2.3], size=0.55, active=False)
    L.sprite("CamelLying", ART + "CamelLying", 5, pos=[1.8, -2.6], active=False)
    L.sprite("CamelStanding", ART + "CamelStanding", 5, pos=[1.8, -1.4], active=False)
    L.sprite("XMark", ART + "XMark", -50, pos=[1.6, -3.6], active=False)
    L.sprite("Chest", ART + "ChestClosed", 7, pos=[1.6, -4.2], active=False)
    L.character(KELO, "Skeletons/Kelo", 10, [-4.2, GROUND])
    for name, image, order, pos in (
            ("Map", ART + "Map", 30, [-0.8, 0.6]), ("Sweat", ART + "Sweat", 31, [0.6, 0.4]),
            ("Fan", ITEMS + "Fan", 30, [2.2, -1.6]), ("Melon", ITEMS + "Watermelon", 30, [1.7, -2.4]),
            ("Mug", ITEMS + "Cocoa", 30, [1.5, -1.9]), ("Steam", ART + "Steam", 32, [0.6, 0.8]),
            ("SandPile", ART + "SandPile", 33, [0.6, -2.2]), ("Rope", ITEMS + "Rope", 30, [-0.2, -2.2]),
            ("Harmonica", ITEMS + "Harmonica", 30, [-1.0, -1.2]), ("Notes", ART + "Notes", 31, [0.2, 0.8]),
            ("Sandwich", ITEMS + "Sandwich", 30, [0.6, -1.6]), ("Zzz", ART + "Zzz", 31, [0.6, 0.2]),
            ("Ring", ITEMS + "SwimRing", 30, [-2.4, -2.2]), ("Binoculars", ITEMS + "Binoculars", 30, [-2.5, -1.4]),
            ("Sparkle", ART + "Sparkle", 34, [3.4, -0.6]), ("Shovel", ITEMS + "Shovel", 30, [0.4, -1.4]),
            ("Can", ITEMS + "WateringCan", 30, [0.6, -1.2]), ("Sprout", ART + "Sprout", 8, [1.6, -2.5]),
            ("ChestOpen", ART + "ChestOpen", 7, [1.6, -2.4])):
        L.prop(name, image, order, pos)
    snd = {n: L.sound(n, f"Audio/Level8/{n}") for n in
           ("Paper", "Whoosh", "Chomp", "Sizzle", "Snap", "Tune", "Snore", "Thud", "Ding", "Dig", "Ouch", "Treasure")}

    # The story: a map blows in; Kelo reads it and sets off into the heat.
    L.story(
        [[show(["Map"]), sfx(snd["Paper"])],
         [[scale("Map", 1, 0), jump("Map", [-2.6, -1.2], 1.5, 1.0, ease="OutQuad")], rotate("Map", 20, 1.0)],
         [anim(KELO, "happy", 1.6)]],
        [[hide(["Map"]), anim(KELO, "walk", 0.1)],
         [walk(KELO, [0.6, GROUND], 2.0)],
         [anim(KELO, "sad", 0.6), move("Sun", [2.2, 5.6], 0.6, "OutQuad")]],
        [[walk(KELO, [0.6, GROUND], 1.4)], [anim(KELO, "wave", 1.0)]])

    # Stage 1: the sun beats down.
    L.stage(1, [
        [place(KELO, [0.6, GROUND]), place("Sun", [2.2, 5.6]), hide(["Map", "Fan", "Melon", "Mug", "Steam", "SandPile"])],
        [scale("Sun", 1.3, 0.5, "OutBack"), anim(KELO, "sad", 0.1), pop("Sweat")],
        [shake("Sun", [0.15, 0.15], 0.6)],
        [anim(KELO, "sad", 0.8)],
    ], [(ITEMS + "Fan", "Fan"), (ITEMS + "Watermelon", "Melon"), (ITEMS + "Cocoa", "Cocoa")])
    # The fan blows the dune over him.
    L.clip("Stage1/Fan", "Fail", [
        [pop("Fan"), sfx(snd["Whoosh"])],
        [[rotate("Fan", -25, 0.2), rotate("Fan", 25, 0.2), rotate("Fan", -25, 0.2)], anim(KELO, "scared", 0.1)],
        [pop("SandPile", 1.2, 0.4), hide(["Sweat"]), fade_skeleton(KELO, 0, 0.3)],
        [shake("SandPile", [0.1, 0.05], 0.6)],
    ])
    # Hot cocoa in the desert: steam out of his ears.
    L.clip("Stage1/Cocoa", "Fail", [
        [pop("Mug"), anim(KELO, "hold", 0.1)],
        [move("Mug", [1.0, -0.6], 0.5, "OutQuad")],
        [hide(["Mug"]), pop("Steam", 1.1, 0.3), sfx(snd["Sizzle"])],
        [anim(KELO, "fail", loop=False), shake("Steam", [0.1, 0.1], 0.8)],
    ])
    L.clip("Stage1/Melon", "Pass", [
        [pop("Melon"), sfx(snd["Chomp"])],
        [scale("Melon", 0.4, 0.8, "InQuad"), anim(KELO, "hold", 0.1)],
        [hide(["Melon", "Sweat"]), anim(KELO, "happy", 1.8), scale("Sun", 1, 0.6)],
    ], next_stage="Stage2", fade=True)

    # Stage 2: a camel lies across the path.
    L.stage(2, [
        [place(KELO, [-3.4, GROUND]), place("Sun", [2.2, 5.6]), fade_skeleton(KELO, 1, 0.01), anim(KELO, "idle", 0.1),
         show(["CamelLying"]), hide(["CamelStanding", "Sweat", "Rope", "Harmonica", "Notes", "Sandwich", "Zzz"]),
         place("CamelLying", [1.8, -2.6]), place("CamelStanding", [1.8, -1.4])],
        [walk(KELO, [-1.6, GROUND], 1.6)],
        [anim(KELO, "scared", 1.0), shake("CamelLying", [0.06, 0.02], 0.4)],
    ], [(ITEMS + "Rope", "Rope"), (ITEMS + "Harmonica", "Harmonica"), (ITEMS + "Sandwich", "Sandwich")])
    # Pulling: the rope snaps and Kelo tumbles back.
    L.clip("Stage2/Rope", "Fail", [
        [pop("Rope"), anim(KELO, "climb", 0.1)],
        [move_by(KELO, [-0.3, 0], 0.6, "InOutSine")],
        [hide(["Rope"]), sfx(snd["Snap"]), jump(KELO, [-3.6, GROUND], 1.2, 0.6)],
        [anim(KELO, "fail", loop=False), shake("CamelLying", [0.04, 0.02], 0.3)],
    ])
    # The camel eats the sandwich and falls asleep on the spot.
    L.clip("Stage2/Sandwich", "Fail", [
        [pop("Sandwich")],
        [move("Sandwich", [0.4, -1.9], 0.5, "InQuad")],
        [scale("Sandwich", 0, 0.5, "InBack"), sfx(snd["Chomp"])],
        [pop("Zzz"), sfx(snd["Snore"]), sound_mark("SoundRepeat")],
        [[scale("Zzz", 1.2, 0.6), scale("Zzz", 1, 0.6)], anim(KELO, "sad", 0.1)],
    ])
    # A tune: the camel gets up, dances and trots away.
    L.clip("Stage2/Harmonica", "Pass", [
        [pop("Harmonica", 0.5), anim(KELO, "hold", 0.1), sfx(snd["Tune"])],
        [pop("Notes"), anim(KELO, "happy", 0.1)],
        [hide(["CamelLying"]), show(["CamelStanding"])],
        [jump("CamelStanding", [1.8, -1.4], 0.8, 0.8, jumps=2), [rotate("CamelStanding", 10, 0.2), rotate("CamelStanding", -10, 0.4), rotate("CamelStanding", 0, 0.2)]],
        [move("CamelStanding", [7.5, -1.4], 1.6, "InQuad"), hide(["Harmonica"])],
        [hide(["Notes"]), anim(KELO, "happy", 1.0)],
    ], next_stage="Stage3", fade=True)

    # Stage 3: an oasis shimmers ahead.
    L.stage(3, [
        [place(KELO, [-2.6, GROUND]), fade_skeleton(KELO, 1, 0.01), anim(KELO, "idle", 0.1),
         hide(["CamelLying", "CamelStanding", "Notes", "Harmonica", "Ring", "Binoculars", "RealOasis", "Sparkle"]),
         show(["Oasis"]), fade(["Oasis"], 0, 0), place("Oasis", [1.2, -2.2])],
        [fade(["Oasis"], 0.85, 1.2)],
        [anim(KELO, "happy", 0.8), [scale("Oasis", 1.05, 0.4), scale("Oasis", 1, 0.4)]],
    ], [(ITEMS + "SwimRing", "Ring"), (ITEMS + "Binoculars", "Binoculars")])
    # He dives into the water, which is not there.
    L.clip("Stage3/Ring", "Fail", [
        [pop("Ring", 0.8)],
        [move("Ring", [-2.6, -2.6], 0.3), anim(KELO, "happy", 0.1)],
        [jump(KELO, [1.0, -2.4], 2.0, 0.8), jump("Ring", [1.0, -1.8], 2.0, 0.8)],
        [fade(["Oasis"], 0, 0.3), rotate(KELO, 180, 0.2), sfx(snd["Thud"])],
        [shake(KELO, [0.1, 0.05], 0.6), anim(KELO, "scared", 0.1)],
    ])
    # A closer look: a mirage; the real oasis is further on.
    L.clip("Stage3/Binoculars", "Pass", [
        [pop("Binoculars", 0.6), anim(KELO, "hold", 0.1)],
        [zoom("Camera", -2, 0.6)],
        [fade(["Oasis"], 0, 0.6)],
        [zoom("Camera", 0, 0.5), hide(["Binoculars"]), show(["RealOasis"]), sfx(snd["Ding"])],
        [pop("Sparkle", 0.6), anim(KELO, "happy", 0.1)],
        [anim(KELO, "happy", 1.6)],
    ], next_stage="Stage4", fade=True)

    # Stage 4: at the real oasis, the spot marked X.
    L.stage(4, [
        [place(KELO, [-2.4, GROUND]), hide(["Oasis", "RealOasis", "Sparkle", "Binoculars", "Shovel", "Can", "Sprout", "ChestOpen"]),
         show(["XMark"]), place("Chest", [1.6, -4.2]), hide(["Chest"]), place("Oasis", [-3.0, -1.4], 0.7),
         anim(KELO, "idle", 0.1)],
        [show(["Oasis"]), fade(["Oasis"], 1, 0), walk(KELO, [-0.6, GROUND], 1.4)],
        [pop("XMark", 1.1), anim(KELO, "happy", 1.2)],
    ], [(ITEMS + "WateringCan", "Can"), (ITEMS + "Shovel", "Shovel")])
    # Water on the X: a cactus shoots up, right under his nose.
    L.clip("Stage4/Can", "Fail", [
        [pop("Can", 0.7), anim(KELO, "hold", 0.1)],
        [rotate("Can", -35, 0.4)],
        [pop("Sprout", 1.2, 0.3), sfx(snd["Ouch"])],
        [jump(KELO, [-2.2, GROUND], 1.6, 0.6), anim(KELO, "scared", 0.1)],
        [anim(KELO, "fail", loop=False), hide(["Can"])],
    ])
    L.clip("Stage4/Shovel", "Pass", [
        [pop("Shovel", 0.7), anim(KELO, "climb", 0.1), sfx(snd["Dig"])],
        [[rotate("Shovel", 30, 0.25), rotate("Shovel", -10, 0.25), rotate("Shovel", 30, 0.25), rotate("Shovel", -10, 0.25)],
         shake("XMark", [0.1, 0.05], 1.0)],
        [hide(["XMark", "Shovel"]), show(["Chest"])],
        [move("Chest", [1.6, -2.6], 0.6, "OutBack")],
        [hide(["Chest"]), show(["ChestOpen"]), sfx(snd["Treasure"])],
        [scale("ChestOpen", 1, 0.5, "OutBack"), anim(KELO, "happy", 0.1)],
        [anim(KELO, "happy", 2.4)],
    ])
    return L
