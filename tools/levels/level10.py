"""Level 10: Kelo camps by the river. Stages: the dark (the torch's battery is flat, so a jar of
fireflies lights the camp), the campfire, a bear drawn by the smell, and breakfast at dawn: the bear
splashing in the river scares every fish from Kelo's rod, and catches one for him for a pot of honey.

Review (contact sheets, English and Chinese): fair 4, funny 4, clear 4, story 4. The torch's card
shows its flat battery and the fish flee the bear before the rod is offered; Kelo now stands clear of
the fail popup, so the frozen campfire, the smoke, the squashed sleeping bag and the boot on his head
stay in view; the bear that frightens him at night catches his breakfast at dawn.

Independent review (of this version, before its framing moves; by someone who had not seen the
level, from its contact sheets alone): fair 3, funny 2, clear 4, story 4. the flashlight's low-
battery mark is on its card (good); at dawn the fishing rod by the river is sensible and loses to
honey with no reason shown / the ice and the rod shots are already under the fail popup: their
payoff is never seen; bucket and flashlight repeat the sprawl / night scene readable, fire, jar and
bear clear / a night alone, a bear visitor who becomes a friend, breakfast at dawn"""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level10/"
ITEMS = ART + "Items/"
GROUND = -3.0
BEAR_SIZE = 0.7
KELO_AT = (-1.8, GROUND)


def build():
    lv = Level(10, sky="#131A40")
    lv.aim(-0.8)
    lv.sprite("Camp", ART + "Camp", order=-100, background=True)
    moon = lv.sprite("Moon", ART + "Moon", (-3.0, 7.6), order=-95)
    dawn = lv.sprite("Dawn", ART + "Dawn", (0, 4.1), order=-94, active=False)
    lv.loop("NightClouds", [ART + "NightClouds"] * 2, 10.8, 30, -93, (0, 5.4))
    lv.loop("River", [ART + "River"] * 2, 10.8, 4, -80, (0, -5.8))
    tent = lv.sprite("Tent", ART + "Tent", (-3.4, -1.3), order=2)
    lv.sprite("FirePit", ART + "FirePit", (1.2, -2.7), order=4)
    bear = lv.sprite("Bear", ART + "Bear", (7.5, -1.5), order=6, active=False, scale=[BEAR_SIZE, BEAR_SIZE, 1])
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-3.2, GROUND), order=10)
    # The night dims the camp only; Kelo and what he holds stay in front of it.
    dark = lv.sprite("Darkness", ART + "Darkness", (0, 0), order=9)
    prop = lambda name, image, at, order=20: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    torch = prop("Flashlight", ITEMS + "Flashlight", (-1.0, -1.8))
    owl = prop("Owl", ART + "Owl", (3.8, 0.8), 55)
    jar = prop("Jar", ITEMS + "Jar", (-1.0, -1.6))
    flies = prop("Fireflies", ART + "Fireflies", (0.0, 0.4), 56)
    bucket = prop("Bucket", ITEMS + "Bucket", (-0.4, -1.2))
    smoke = prop("Smoke", ART + "Smoke", (1.2, -1.0), 21)
    ice = prop("Ice", ITEMS + "IceCube", (-0.6, -1.4))
    ice_block = prop("IceBlock", ART + "IceBlock", (1.5, -1.5), 8)
    matches = prop("Matches", ITEMS + "Matches", (-0.8, -1.6))
    flames = prop("Flames", ART + "Flames", (1.2, -1.2), 5)
    drum = prop("Drum", ITEMS + "Drum", (-1.0, -1.8))
    roar = prop("Roar", ART + "Roar", (2.4, 0.8), 22)
    bag = prop("Bag", ART + "SleepingBag", (-1.8, -2.8), 12)
    mallow = prop("Marshmallow", ITEMS + "Marshmallow", (-0.6, -1.6))
    hearts = prop("Hearts", ART + "Hearts", (3.2, 1.4), 22)
    rod = prop("Rod", ITEMS + "Rod", (-0.8, -2.0))
    boot = prop("Boot", ART + "Boot", (1.8, -5.6), 21)
    honey = prop("Honey", ITEMS + "Honey", (-0.8, -1.6))
    fish = prop("Fish", ART + "Fish", (2.0, -5.6), 21)
    fled = [prop(f"FleeingFish{k}", ART + "Fish", (2.4 + k * 0.6, -5.6), 21) for k in range(2)]
    snd = lambda name: sfx("Level10/" + name)
    t = Teller(lv)

    t.tell(lv.level_intro(), [[walk(kelo, KELO_AT, 1.4)], [anim(kelo, "wave", 1.4)], [anim(kelo, "idle", 0.3)]])

    # Stage 1: pitch dark.
    s1 = lv.stage()
    t.tell(s1.intro, [
        [place(kelo, KELO_AT), show(dark), fade(dark, 1, 0), anim(kelo, "idle", 0.1), hide([torch, owl, jar, flies])],
        [zoom(lv.camera, -1, 1.0), anim(kelo, "scared", 0.1)],
        [wait(1.2)],
        [zoom(lv.camera, 0, 0.4)]])
    # The torch flickers out, and two big eyes look back.
    t.tell(s1.item("Flashlight", ITEMS + "Flashlight", right=False), [
        [pop(torch, 0.6), anim(kelo, "hold", 0.1), snd("Click")],
        [[fade(dark, 0.3, 0.1), fade(dark, 1, 0.1), fade(dark, 0.3, 0.1), fade(dark, 1, 0.3)]],
        [pop(owl), snd("Hoot")],
        [anim(kelo, "fail", once=True), move(kelo, (-0.6, -2.3), 0.3, "OutQuad")]])
    t.tell(s1.item("Jar", ITEMS + "Jar", right=True), [
        [pop(jar, 0.6), anim(kelo, "hold", 0.1)],
        [pop(flies), snd("Chime"), hide(jar)],
        [fade(dark, 0.15, 1.2), move_by(flies, (0, 1.2), 1.2, "InOutSine")],
        [anim(kelo, "happy", 2.2)]])

    # Stage 2: a cold night and an unlit fire.
    s2 = lv.stage()
    t.tell(s2.intro, [
        [place(kelo, KELO_AT), show(dark), fade(dark, 0.15, 0), hide([bucket, smoke, ice, ice_block, matches, flames]),
         place(ice, (-0.6, -1.4), 0), place(bucket, (-0.4, -1.2), 0)],
        [anim(kelo, "sad", 0.1), shake(kelo, [0.06, 0, 0], 1.0, 40)],
        [wait(1.0)]])
    # Water on the logs: a cloud of smoke.
    t.tell(s2.item("Bucket", ITEMS + "Bucket", right=False), [
        [pop(bucket, 0.7), anim(kelo, "hold", 0.1)],
        [rotate(bucket, -100, 0.4)],
        [pop(smoke, 1.2, 0.4), snd("Hiss"), hide(bucket)],
        [shake(smoke, [0.1, 0.1, 0], 0.6), anim(kelo, "fail", once=True), move(kelo, (-0.6, -2.3), 0.3, "OutQuad")]])
    t.tell(s2.item("Matches", ITEMS + "Matches", right=True), [
        [pop(matches, 0.6), anim(kelo, "hold", 0.1), snd("Strike")],
        [hide(matches), pop(flames, 1, 0.5)],
        [fade(dark, 0, 1.0), anim(kelo, "happy", 0.1)],
        [anim(kelo, "happy", 2.0)]])
    # Ice on the logs: the whole fire freezes solid.
    t.tell(s2.item("Ice", ITEMS + "IceCube", right=False), [
        [pop(ice, 0.6)],
        [jump(ice, (1.2, -2.4), 1.2, 1, 0.6)],
        [hide(ice), pop(ice_block, 1.3, 0.3), snd("Clink")],
        [walk(kelo, (-2.8, GROUND), 0.5, name="shiver"), fade(dark, 0.45, 0.5)],
        [anim(kelo, "shiver", 0.1), shake(kelo, [0.12, 0, 0], 1.4, 50)]])

    # Stage 3: something big sniffs its way out of the woods.
    s3 = lv.stage()
    t.tell(s3.intro, [
        [place(kelo, KELO_AT), fade_spine(kelo, 1, 0.01), hide([dark, drum, roar, bag, mallow, hearts]),
         show([flames, bear]), place(bear, (7.5, -1.5), BEAR_SIZE), anim(kelo, "idle", 0.1)],
        [move(bear, (3.2, -1.15), 1.8, "OutQuad"), anim(kelo, "scared", 0.1)],
        [shake(bear, [0.08, 0.03, 0], 0.6)],
        [wait(0.4)]])
    # Drumming to scare it off: the bear roars back, Kelo dives into the tent.
    t.tell(s3.item("Drum", ITEMS + "Drum", right=False), [
        [pop(drum, 0.6)],
        [[scale(drum, 0.7, 0.1), scale(drum, 0.6, 0.1), scale(drum, 0.7, 0.1), scale(drum, 0.6, 0.1)]],
        [pop(roar), snd("Roar"), shake(bear, [0.15, 0.1, 0], 0.6), hide(drum)],
        [walk(kelo, (-3.4, -2.6), 0.6, name="scared")],
        [fade_spine(kelo, 0, 0.2), shake(tent, [0.12, 0.04, 0], 1.4)],
        [wait(0.4)]])
    t.tell(s3.item("Marshmallow", ITEMS + "Marshmallow", right=True, fade_next=True), [
        [pop(mallow, 0.7), anim(kelo, "hold", 0.1)],
        [shake(mallow, [0.05, 0.05, 0], 0.8)],
        [move(bear, (2.8, -1.15), 0.6)],
        [hide(mallow), pop(hearts), snd("Yum"), rotate(bear, -10, 0.4)],
        [anim(kelo, "happy", 2.2)]])
    # Hiding in the sleeping bag: the bear sits on it.
    t.tell(s3.item("Bag", ITEMS + "SleepingBag", right=False), [
        [pop(bag), fade_spine(kelo, 0, 0.2)],
        [wait(0.4)],
        [move(bear, (-1.6, -1.0), 1.0, "InOutSine")],
        [snd("Squish"), scale(bag, [1.2, 0.5, 1], 0.2)],
        [shake(bag, [0.1, 0.02, 0], 1.2)]])

    # Stage 4: dawn by the river, and breakfast to catch.
    s4 = lv.stage()
    t.tell(s4.intro, [
        [place(kelo, KELO_AT), place(bear, (3.0, -1.5), BEAR_SIZE), show([dawn, bear]), fade(dawn, 0, 0),
         hide([flames, hearts, roar, moon, flies, rod, boot, honey, fish, *fled]), anim(kelo, "idle", 0.1),
         place(boot, (1.8, -5.6), 0), place(rod, (-0.8, -2.0), 0), place(fish, (2.0, -5.6), 0)],
        [fade(dawn, 1, 1.6), anim(kelo, "happy", 0.1), *[place(f, (2.4 + k * 0.6, -5.6), 0) for k, f in enumerate(fled)]],
        [jump(bear, (3.0, -1.5), 0.4, 1, 0.5), snd("Splash"), *[pop(f, 0.8) for f in fled]],
        # The bear's splashing sends every fish off downstream.
        [jump(fled[0], (7.5, -5.2), 1.2, 2, 1.0), jump(fled[1], (8.0, -5.6), 0.9, 2, 1.1), anim(kelo, "sad", 0.1)],
        [wait(0.3)]])
    # The rod lands an old boot, which splashes him.
    t.tell(s4.item("Rod", ITEMS + "Rod", right=False), [
        [pop(rod, 0.8), anim(kelo, "hold", 0.1)],
        [rotate(rod, -30, 0.4)],
        [show(boot), scale(boot, 1, 0), snd("Squeak")],
        [jump(boot, (-1.6, -0.9), 2.5, 1, 0.7), rotate(boot, 200, 0.7)],
        [snd("Splash"), anim(kelo, "dizzy", 1.6), hide(rod)],
        [wait(0.3)]])
    # Honey for the bear, who scoops a fish out for him.
    t.tell(s4.item("Honey", ITEMS + "Honey", right=True), [
        [pop(honey, 0.6), anim(kelo, "hold", 0.1)],
        [move(honey, (2.4, -1.4), 0.5, "OutQuad"), rotate(bear, 12, 0.5)],
        [hide(honey), move(bear, (2.4, -2.4), 0.4, "InQuad"), snd("Splash")],
        [show(fish), scale(fish, 1, 0), jump(fish, (-1.4, -1.6), 3.0, 1, 0.8), move(bear, (3.0, -1.5), 0.5)],
        [rotate(fish, 30, 0.3), anim(kelo, "happy", 0.1), snd("Yum")],
        [anim(kelo, "happy", 2.0)],
        [anim(kelo, "wave", 1.4)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo).gag("Flashlight", kelo, owl)
    s2.focus(kelo).gag("Bucket", kelo, smoke).gag("Ice", kelo, ice_block)
    s3.focus(kelo, bear).gag("Drum", bear).gag("Bag", bear)
    s4.focus(kelo).gag("Rod", kelo, boot)
    return lv
