"""Level 11: a school day with Nuna. Stages: a pencil that snaps in class, the science fair volcano
(its powder box, with a volcano on the label, against a watering can and a pump), Nuna stuck on top
of the climbing frame (a trampoline; the little step stool cannot reach her, the balloons only lift
her higher), and a grumpy Kelo in the class photo.

Review (contact sheets, English and Chinese): fair 4, funny 4, clear 4, story 4. No card rests on a
word: the powder box shows an eruption, the sharpener holds a pencil, and the stool is plainly too
low for the frame; the soaked volcano slumps and splashes mud on Kelo, the pumped one bursts, the
balloons leave Nuna dangling higher still, and the lemon's sour face holds for the photo; the day
runs class, fair, break, photo, and the grumpy face turns into the class's best smile.

Independent review (of this version, before its framing moves; by someone who had not seen the
level, from its contact sheets alone): fair 4, funny 3, clear 4, story 3. sharpener, the eruption
kit, the trampoline (the stool is visibly too short), feather for a smile / the beaver chewing the
pencil is good; balloons float the panda off, the third float-off; the lemon is only a sour face /
classroom readable, chalkboard and clock clear of the top bar, the kit box reads by its volcano / a
school day of errands, no twist"""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level11/"
ITEMS = ART + "Items/"
GROUND = -3.0
ON_TOP = (2.95, 0.5)
DESK = [0.85, 0.85, 1]


def build():
    lv = Level(11, sky="#8ED3F2")
    lv.aim(-0.8)
    lv.sprite("Sky", ART + "Sky", (0, 4.1), order=-120)
    lv.loop("Clouds", [ART + "Clouds"] * 2, 10.8, 10, -110, (0, 0.9))
    school = lv.root.child("School")
    lv.sprite("Classroom", ART + "Classroom", order=-100, parent=school, background=True)
    lv.sprite("KeloDesk", ART + "Desk", (-0.6, -2.5), order=15, parent=school, scale=DESK)
    lv.sprite("NunaDesk", ART + "Desk", (4.0, -2.5), order=15, parent=school, scale=DESK)
    yard = lv.root.child("Yard", active=False)
    lv.sprite("Playground", ART + "Playground", order=-100, parent=yard, background=True)
    lv.sprite("Frame", ART + "ClimbingFrame", (2.2, -0.73), order=5, parent=yard, scale=[1, 0.75, 1])
    lv.loop("YardClouds", [ART + "Clouds"] * 2, 10.8, 14, -99, (0, 8.0), parent=yard)
    camera_stand = lv.sprite("PhotoCamera", ART + "PhotoCamera", (3.6, -1.2), order=30, active=False)
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-4.6, GROUND), order=10)
    nuna = lv.skeleton("Nuna", "Skeletons/Nuna", (2.3, GROUND), order=11)
    prop = lambda name, image, at, order=22: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    pencil = prop("Pencil", ART + "Pencil", (-0.9, -1.6), 20)
    broken = prop("PencilBroken", ART + "PencilBroken", (-0.9, -1.6), 20)
    beaver = prop("Beaver", ITEMS + "Beaver", (0.2, -0.9), 21)
    shavings = prop("Shavings", ART + "Shavings", (-0.9, -1.7), 21)
    sharpener = prop("Sharpener", ITEMS + "Sharpener", (0.2, -1.3), 21)
    volcano = prop("Volcano", ART + "Volcano", (-0.4, -0.5), 20)
    can = prop("WateringCan", ITEMS + "WateringCan", (-1.6, -0.6))
    pour = prop("Pour", ART + "Pour", (-0.4, 0.6), 21)
    drops = prop("Drops", ART + "Drops", (-0.4, -0.6), 23)
    pump = prop("Pump", ITEMS + "Pump", (-1.8, -0.8))
    shreds = prop("Shreds", ART + "Shreds", (-0.4, -0.3), 23)
    soda = prop("Soda", ITEMS + "SodaBox", (-1.6, -0.6))
    foam = prop("Foam", ART + "Foam", (-0.4, 0.5), 21)
    gold = prop("GoldStar", ART + "GoldStar", (-0.4, 3.1), 24)
    stool = prop("Stool", ART + "Stool", (1.0, -2.8), 8)
    tears = prop("Tears", ART + "Tears", (2.2, 4.0), 24)
    trampoline = prop("Trampoline", ITEMS + "Trampoline", (2.2, -2.4), 9)
    balloons = prop("Balloons", ART + "Balloons", (2.3, 5.0), 12)
    feather = prop("Feather", ITEMS + "Feather", (-1.0, -1.2))
    lemon = prop("Lemon", ITEMS + "Lemon", (-1.0, -1.4))
    sour = prop("Sour", ART + "Sour", (-1.6, 0.4), 23)
    flash = prop("Flash", ART + "Flash", (0, 0), 60)
    snd = lambda name: sfx("Level11/" + name)
    t = Teller(lv)

    t.tell(lv.level_intro(), [[walk(kelo, (-2.6, GROUND), 1.4), snd("Bell")], [anim(nuna, "wave", 1.2)], [anim(nuna, "idle", 0.2)]])

    # Stage 1: writing in class, the pencil snaps.
    s1 = lv.stage()
    t.tell(s1.intro, [
        [place(kelo, (-2.6, GROUND)), anim(kelo, "hold", 0.1), show(pencil), place(pencil, (-0.9, -1.6)),
         hide([broken, beaver, shavings, sharpener])],
        [[rotate(pencil, 10, 0.3), rotate(pencil, -10, 0.3), rotate(pencil, 10, 0.3)]],
        [hide(pencil), show(broken), scale(broken, 1, 0), snd("Snap")],
        [anim(kelo, "sad", 1.0)]])
    # A beaver sharpens it, down to nothing.
    t.tell(s1.item("Beaver", ITEMS + "Beaver", right=False), [
        [pop(beaver, 0.8)],
        [shake(beaver, [0.06, 0.06, 0], 1.0), scale(broken, [0.05, 1, 1], 1.0), snd("Gnaw")],
        [hide(broken), pop(shavings), anim(kelo, "scared", 0.1)],
        [jump(beaver, (0.2, -0.9), 0.5, 2, 0.5), anim(nuna, "scared", 0.1)],
        [anim(kelo, "sad", 0.8)]])
    t.tell(s1.item("Sharpener", ITEMS + "Sharpener", right=True), [
        [pop(sharpener, 0.6)],
        [move(broken, (-0.3, -1.4), 0.4), snd("Grind"), shake(sharpener, [0.05, 0.05, 0], 0.8)],
        [wait(0.8)],
        [hide([broken, sharpener]), pop(pencil), anim(kelo, "happy", 0.1)],
        [anim(kelo, "happy", 1.8), anim(nuna, "happy", 0.1)]])

    # Stage 2: the science fair, a volcano that will not erupt.
    s2 = lv.stage()
    t.tell(s2.intro, [
        [place(kelo, (-3.4, GROUND)), anim(kelo, "idle", 0.1), anim(nuna, "idle", 0.1),
         hide([pencil, can, pour, drops, pump, shreds, soda, foam, gold]), place(volcano, (-0.4, -0.5), 0),
         place(can, (-1.6, -0.6), 0), place(drops, (-0.4, -0.6), 0)],
        [pop(volcano, 1, 0.5)],
        [walk(kelo, (-2.4, GROUND), 0.8), anim(nuna, "happy", 0.1)],
        [anim(kelo, "sad", 0.8), anim(nuna, "sad", 0.1)]])
    # Watered, the paper volcano goes soggy, slumps, and splashes mud on both of them.
    t.tell(s2.item("WateringCan", ITEMS + "WateringCan", right=False), [
        [pop(can, 0.9)],
        [move(can, (-1.8, 1.5), 0.4, "OutQuad"), rotate(can, -35, 0.4)],
        [pop(pour, 1.5, 0.2), sfx("Plunk"), move_by(pour, (0, -0.6), 0.8)],
        [hide([pour, can]), scale(volcano, [1.4, 0.45, 1], 0.6, "InQuad"), move(volcano, (-0.4, -1.3), 0.6, "InQuad")],
        [pop(drops, 1.4, 0.3), move(drops, (-2.0, -1.0), 0.5, "OutQuad"), anim(kelo, "sad", 0.1), anim(nuna, "sad", 0.1)],
        [wait(1.0)]])
    # Pumped up, the volcano swells like a balloon and bursts.
    t.tell(s2.item("Pump", ITEMS + "Pump", right=False), [
        [pop(pump, 0.6), anim(kelo, "climb", 0.1)],
        [[scale(volcano, 1.3, 0.4), scale(volcano, 1.6, 0.4), scale(volcano, 2.0, 0.4)], shake(pump, [0, 0.1, 0], 1.2)],
        [hide([volcano, pump]), pop(shreds, 1.4, 0.3), snd("Pop")],
        [anim(kelo, "fail", once=True), move(kelo, (-2.1, -2.3), 0.3, "OutQuad"), anim(nuna, "scared", 0.1)]])
    t.tell(s2.item("Soda", ITEMS + "SodaBox", right=True, fade_next=True), [
        [pop(soda, 0.6), anim(kelo, "hold", 0.1)],
        [move(soda, (-0.4, 0.5), 0.4, "OutQuad")],
        [hide(soda), pop(foam, 1, 0.8), snd("Bubble")],
        [pop(gold), snd("Cheer"), anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1)],
        [anim(kelo, "happy", 2.0)]])

    # Stage 3: at break Nuna has climbed too high and is stuck.
    s3 = lv.stage()
    t.tell(s3.intro, [
        [hide([school, volcano, foam, gold, stool, tears, trampoline, balloons]), show(yard),
         place(kelo, (-1.8, GROUND)), place(nuna, ON_TOP), anim(kelo, "idle", 0.1), place(stool, (1.0, -2.8)), place(balloons, (2.3, 5.0))],
        [anim(nuna, "scared", 1.2), zoom(lv.camera, -1, 1.0)],
        [zoom(lv.camera, 0, 0.5), pop(tears)],
        [anim(nuna, "sad", 0.8), anim(kelo, "scared", 0.1)]])
    # The step stool: on tiptoe he is still nowhere near her, and over he goes.
    t.tell(s3.item("Stool", ITEMS + "Stool", right=False, save_him=False), [
        [pop(stool), anim(kelo, "happy", 0.1)],
        [walk(kelo, (0.9, GROUND), 0.7)],
        [jump(kelo, (0.9, -2.2), 0.6, 1, 0.4)],
        [anim(kelo, "climb", 0.1), [move_by(kelo, (0, 0.3), 0.3), move_by(kelo, (0, -0.3), 0.3)], shake(stool, [0.08, 0, 0], 0.6)],
        [rotate(stool, -60, 0.3, "InQuad"), snd("Crash"), jump(kelo, (-1.2, GROUND), 1.2, 1, 0.6)],
        [anim(kelo, "dizzy", 1.2), anim(nuna, "sad", 0.1), rotate(stool, -90, 0.2)],
        [wait(0.6)]])
    # Balloons to float her down: they lift her higher still, and there she dangles.
    t.tell(s3.item("Balloons", ITEMS + "Balloons", right=False, save_him=False), [
        [pop(balloons), anim(nuna, "happy", 0.1), hide(tears)],
        [wait(0.4), snd("Float")],
        [move(nuna, (2.6, 3.9), 1.0, "InOutSine"), move(balloons, (2.7, 6.0), 1.0, "InOutSine"), anim(nuna, "scared", 0.1)],
        [shake(nuna, [0.12, 0.05, 0], 1.2, 6), shake(balloons, [0.12, 0.05, 0], 1.2, 6), anim(kelo, "scared", 0.1)],
        [anim(kelo, "sad", 0.6)]])
    t.tell(s3.item("Trampoline", ITEMS + "Trampoline", right=True, fade_next=True), [
        [pop(trampoline), hide(tears), anim(nuna, "happy", 0.1)],
        [jump(nuna, (2.2, -2.5), 1.0, 1, 0.7)],
        [scale(trampoline, [1.1, 0.8, 1], 0.15), snd("Boing")],
        [jump(nuna, (0.6, GROUND), 3.0, 1, 0.9), scale(trampoline, 1, 0.2, "OutBack")],
        [anim(nuna, "happy", 0.1), anim(kelo, "happy", 0.1), snd("Cheer")],
        [anim(nuna, "wave", 1.6)]])

    # Stage 4: the class photo, and Kelo will not smile.
    s4 = lv.stage()
    t.tell(s4.intro, [
        [place(kelo, (-1.6, GROUND)), place(nuna, (0.6, GROUND)), hide([trampoline, stool, tears, feather, lemon, sour, flash]),
         show(camera_stand), place(camera_stand, (7.0, -1.2)), anim(nuna, "happy", 0.1), anim(kelo, "idle", 0.1)],
        [move(camera_stand, (3.6, -1.2), 1.0, "OutQuad")],
        [anim(kelo, "sad", 1.8), anim(nuna, "wave", 0.1)]])
    # A lemon: the photo catches the sourest face in school.
    t.tell(s4.item("Lemon", ITEMS + "Lemon", right=False), [
        [pop(lemon, 0.6), anim(kelo, "hold", 0.1)],
        [move(lemon, (-1.4, -0.8), 0.4)],
        [hide(lemon), pop(sour), snd("Pucker"), anim(kelo, "scared", 0.1), shake(kelo, [0.05, 0, 0], 0.6)],
        [show(flash), scale(flash, 1, 0), fade(flash, 1, 0), snd("Shutter")],
        [fade(flash, 0, 0.5), anim(nuna, "sad", 0.1)],
        [wait(1.2)]])
    t.tell(s4.item("Feather", ITEMS + "Feather", right=True), [
        [pop(feather, 0.7)],
        [[rotate(feather, 25, 0.2), rotate(feather, -25, 0.2), rotate(feather, 25, 0.2), rotate(feather, 0, 0.2)], snd("Giggle")],
        [hide(feather), anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1)],
        [wait(1.2)],
        [show(flash), scale(flash, 1, 0), fade(flash, 1, 0), snd("Shutter")],
        [fade(flash, 0, 0.6)],
        [anim(kelo, "wave", 2.4), anim(nuna, "wave", 0.1), snd("Cheer")]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, broken).gag("Beaver", kelo, shavings)
    s2.focus(kelo, volcano).gag("WateringCan", kelo, drops).gag("Pump", kelo, shreds)
    s3.focus(kelo, nuna).gag("Stool", kelo).gag("Balloons", kelo)
    s4.focus(kelo, nuna).gag("Lemon", kelo, sour)
    return lv
