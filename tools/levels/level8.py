"""Level 8: a postcard from an oasis sends Kelo into the desert. Stages: the heat (a watermelon, not a
woolly scarf or hot cocoa), a camel asleep across the path (a tune wakes it, a rope does not budge
it), a mirage that shimmers, and a sandstorm.

Review (contact sheets, English and Chinese): fair 4, funny 4, clear 4, story 4. A woolly scarf and hot
cocoa are plainly wrong in the heat; the camel snores before the pick, so the tune that wakes it beats
the rope; the oasis is see-through and wobbles, so the binoculars make sense; Kelo melts flat,
steams, lands in the sand, plants head first in a dune; the postcard's oasis is the goal and the
mirage the turn.

Independent review (of this version, before its framing moves; by someone who had not seen the
level, from its contact sheets alone): fair 4, funny 3, clear 3, story 4. melon, harmonica for the
sleeping camel, binoculars, goggles in the storm: all explainable; the near oasis isn't visibly a
mirage before the pick / melting into a puddle under the scarf is great, but cocoa, rope, can and
kite all end in the same hero-flat-on-the-sand pose / the storm haze washes the hero out; a thin
vertical seam line runs through the storm overlay (through the sun and hero in the goggles shot);
mirage and real oasis look alike / a trek with a camel, and the mirage is a twist"""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level8/"
ITEMS = ART + "Items/"
GROUND = -3.0


def build():
    lv = Level(8, sky="#8FD0EE")
    lv.aim(-0.8)
    lv.sprite("Desert", ART + "Desert", order=-100, background=True)
    sun = lv.sprite("Sun", ART + "Sun", (2.6, 6.6), order=-95)
    lv.loop("Wisps", [ART + "Wisps"] * 2, 10.8, 14, -90, (0, 7.6))
    oasis = lv.sprite("Oasis", ART + "Oasis", (1.2, -1.3), order=-60, active=False)
    real_oasis = lv.sprite("RealOasis", ART + "Oasis", (3.6, -2.3), order=-61, active=False, scale=[0.55, 0.55, 1])
    lying = lv.sprite("CamelLying", ART + "CamelLying", (1.8, -1.9), order=5, active=False)
    standing = lv.sprite("CamelStanding", ART + "CamelStanding", (1.8, -1.4), order=5, active=False)
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-4.2, GROUND), order=10)
    # The storm blows unseen from the start; stage 4 shows it.
    storm = lv.loop("Storm", [ART + "Sandstorm"] * 2, 10.8, 1.2, 40, (0, -1.0), active=False)
    storm_tiles, storm_loop = storm.children, lv.root.children[-1]
    prop = lambda name, image, at, order=30: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    card = prop("Postcard", ART + "Postcard", (-0.8, 0.6))
    sweat = prop("Sweat", ART + "Sweat", (0.6, 0.4), 31)
    scarf = prop("Scarf", ITEMS + "Scarf", (0.6, -1.9), 31)
    melon = prop("Melon", ITEMS + "Watermelon", (1.7, -2.4))
    mug = prop("Mug", ITEMS + "Cocoa", (1.5, -1.9))
    steam = prop("Steam", ART + "Steam", (0.6, 0.8), 32)
    sand = prop("SandPile", ART + "SandPile", (0.6, -1.5), 33)
    rope = prop("Rope", ITEMS + "Rope", (-0.2, -2.2))
    harmonica = prop("Harmonica", ITEMS + "Harmonica", (-1.0, -1.2))
    notes = prop("Notes", ART + "Notes", (0.2, 0.8), 31)
    sandwich = prop("Sandwich", ITEMS + "Sandwich", (0.6, -1.6))
    zzz = prop("Zzz", ART + "Zzz", (0.6, 0.2), 31)
    ring = prop("Ring", ITEMS + "SwimRing", (-2.4, -2.2))
    binoculars = prop("Binoculars", ITEMS + "Binoculars", (-2.5, -1.4))
    sparkle = prop("Sparkle", ART + "Sparkle", (3.4, -0.6), 34)
    can = prop("Can", ITEMS + "WateringCan", (0.0, -1.2))
    sprout = prop("Sprout", ART + "Sprout", (1.0, -1.75), 8)
    kite = prop("Kite", ITEMS + "Kite", (-0.2, 0.6))
    goggles = prop("Goggles", ITEMS + "Goggles", (-0.6, -1.2), 41)
    snd = lambda name: sfx("Level8/" + name)
    t = Teller(lv)

    # The story: a postcard blows in; Kelo reads it and sets off into the heat.
    story, action = lv.open_with_story()
    t.tell(story, [
        [show(card), snd("Paper")],
        [[scale(card, 1, 0), jump(card, (-2.6, -1.2), 1.5, 1, 1.0)], rotate(card, 20, 1.0)],
        [anim(kelo, "happy", 1.6)]])
    t.tell(action, [
        [hide(card), anim(kelo, "walk", 0.1)],
        [walk(kelo, (0.6, GROUND), 2.0)],
        [anim(kelo, "sad", 0.6), move(sun, (2.2, 2.5), 0.6, "OutQuad")]],
        then=[lv.start_first_stage()])
    t.tell(lv.level_intro(), [[walk(kelo, (0.6, GROUND), 1.4)], [anim(kelo, "wave", 1.0)]])

    # Stage 1: the sun beats down.
    s1 = lv.stage()
    t.tell(s1.intro, [
        [place(kelo, (0.6, GROUND)), place(sun, (2.4, 1.9)), hide([card, scarf, melon, mug, steam, sand])],
        [scale(sun, 1.15, 0.5, "OutBack"), anim(kelo, "sad", 0.1), pop(sweat)],
        [shake(sun, [0.15, 0.15, 0], 0.6)],
        [anim(kelo, "sad", 0.8)]])
    # A woolly scarf in the desert: he melts into a puddle of fur.
    t.tell(s1.item("Scarf", ITEMS + "Scarf", right=False), [
        [pop(scarf, 0.7), anim(kelo, "happy", 0.1)],
        [scale(sweat, 1.6, 0.5, "OutBack"), anim(kelo, "sad", 0.1), shake(kelo, [0.06, 0, 0], 0.5)],
        [scale(kelo, [1.5, 0.3, 1], 0.8, "InQuad"), move(scarf, (0.6, -3.0), 0.8, "InQuad"), snd("Melt")],
        [shake(sweat, [0.05, 0.05, 0], 1.2)]])
    t.tell(s1.item("Melon", ITEMS + "Watermelon", right=True, fade_next=True), [
        [pop(melon), snd("Chomp")],
        [scale(melon, 0.4, 0.8, "InQuad"), anim(kelo, "hold", 0.1)],
        [hide([melon, sweat]), anim(kelo, "happy", 1.8), scale(sun, 1, 0.6)]])
    # Hot cocoa in the desert: steam out of his ears.
    t.tell(s1.item("Cocoa", ITEMS + "Cocoa", right=False), [
        [pop(mug), anim(kelo, "hold", 0.1)],
        [move(mug, (1.0, -0.6), 0.5, "OutQuad")],
        [hide(mug), pop(steam, 1.1, 0.3), snd("Sizzle")],
        [anim(kelo, "fail", once=True), move(kelo, (0.6, -2.3), 0.3, "OutQuad"), shake(steam, [0.1, 0.1, 0], 0.8)]])

    # Stage 2: a camel lies asleep across the path, snoring.
    s2 = lv.stage()
    t.tell(s2.intro, [
        [place(kelo, (-3.4, GROUND)), place(sun, (2.2, 5.6)), fade_spine(kelo, 1, 0.01), anim(kelo, "idle", 0.1),
         show(lying), hide([standing, sweat, rope, harmonica, notes, sandwich, zzz]),
         place(lying, (1.8, -1.6)), place(standing, (1.8, -1.4))],
        [walk(kelo, (-1.6, GROUND), 1.6), [wait(0.4), *pop(zzz)], sfx_repeat("Level8/Snore", 1, 1.2)],
        [anim(kelo, "scared", 1.0), shake(lying, [0.06, 0.02, 0], 0.4)]])
    # Pulling: the rope snaps and Kelo tumbles back.
    t.tell(s2.item("Rope", ITEMS + "Rope", right=False), [
        [pop(rope), anim(kelo, "climb", 0.1)],
        [move_by(kelo, (-0.3, 0), 0.6, "InOutSine")],
        [hide(rope), snd("Snap"), jump(kelo, (-2.0, -2.3), 1.2, 1, 0.6)],
        [anim(kelo, "fail", once=True), shake(lying, [0.04, 0.02, 0], 0.3)]])
    # A tune wakes it: the camel gets up, dances and trots away.
    t.tell(s2.item("Harmonica", ITEMS + "Harmonica", right=True, fade_next=True), [
        [pop(harmonica, 0.5), anim(kelo, "hold", 0.1), snd("Tune"), hide(zzz)],
        [pop(notes), anim(kelo, "happy", 0.1)],
        [hide(lying), show(standing)],
        [jump(standing, (1.8, -1.4), 0.8, 2, 0.8), [rotate(standing, 10, 0.2), rotate(standing, -10, 0.4), rotate(standing, 0, 0.2)]],
        [move(standing, (7.5, -1.4), 1.6, "InQuad"), hide(harmonica)],
        [hide(notes), anim(kelo, "happy", 1.0)]])
    # The camel eats the sandwich in its sleep and snores all the louder.
    t.tell(s2.item("Sandwich", ITEMS + "Sandwich", right=False), [
        [pop(sandwich)],
        [move(sandwich, (0.4, -1.9), 0.5, "InQuad")],
        [scale(sandwich, 0, 0.5, "InBack"), snd("Chomp")],
        [scale(zzz, 1.6, 0.4, "OutBack"), sfx_repeat("Level8/Snore", 2, 1.2)],
        [[scale(zzz, 1.2, 0.6), scale(zzz, 1, 0.6)], anim(kelo, "sad", 0.1)]])

    # Stage 3: an oasis shimmers ahead, see-through and wobbling in the heat.
    s3 = lv.stage()
    t.tell(s3.intro, [
        [place(kelo, (-2.6, GROUND)), fade_spine(kelo, 1, 0.01), anim(kelo, "idle", 0.1),
         hide([lying, standing, notes, harmonica, ring, binoculars, real_oasis, sparkle]),
         show(oasis), fade(oasis, 0, 0), place(oasis, (1.2, -1.2))],
        [fade(oasis, 0.55, 1.2)],
        [anim(kelo, "happy", 0.8), [scale(oasis, [1.08, 0.94, 1], 0.3), scale(oasis, [0.94, 1.06, 1], 0.3), scale(oasis, 1, 0.3)],
         [fade(oasis, 0.3, 0.45), fade(oasis, 0.6, 0.45)]]])
    # He dives into the water, which is not there.
    t.tell(s3.item("Ring", ITEMS + "SwimRing", right=False), [
        [pop(ring, 0.8)],
        [move(ring, (-2.6, -2.6), 0.3), anim(kelo, "happy", 0.1)],
        [jump(kelo, (2.4, 0.0), 2.0, 1, 0.8), jump(ring, (2.4, 0.6), 2.0, 1, 0.8)],
        [fade(oasis, 0, 0.3), rotate(kelo, 180, 0.2), snd("Thud")],
        [shake(kelo, [0.1, 0.05, 0], 0.6), anim(kelo, "scared", 0.1)]])
    # A closer look: a mirage; the real oasis is further on.
    t.tell(s3.item("Binoculars", ITEMS + "Binoculars", right=True, fade_next=True), [
        [pop(binoculars, 0.6), anim(kelo, "hold", 0.1)],
        [zoom(lv.camera, -2, 0.6)],
        [fade(oasis, 0, 0.6)],
        [zoom(lv.camera, 0, 0.5), hide(binoculars), show(real_oasis), snd("Ding")],
        [pop(sparkle, 0.6), anim(kelo, "happy", 0.1)],
        [anim(kelo, "happy", 2.0)]])

    # Stage 4: on the way to the real oasis, a sandstorm.
    s4 = lv.stage()
    t.tell(s4.intro, [
        [place(kelo, (-2.8, GROUND)), hide([oasis, sparkle, binoculars, can, sprout, kite, goggles, sand]),
         show(real_oasis), place(real_oasis, (3.6, -2.3), 0.55), anim(kelo, "idle", 0.1), fade(storm_tiles, 0, 0)],
        [walk(kelo, (-0.6, GROUND), 1.4)],
        [show(storm), fade(storm_tiles, 1, 0.8), snd("Gust"), anim(kelo, "scared", 0.1)],
        [shake(kelo, [0.08, 0, 0], 0.8)]])
    # Wet sand to stop the storm: a cactus shoots up under his nose instead.
    t.tell(s4.item("Can", ITEMS + "WateringCan", right=False), [
        [pop(can, 0.7), anim(kelo, "hold", 0.1)],
        [rotate(can, -35, 0.4)],
        [pop(sprout, 1.2, 0.3), snd("Ouch")],
        [jump(kelo, (-1.9, -2.3), 1.6, 1, 0.6), anim(kelo, "scared", 0.1)],
        [anim(kelo, "fail", once=True), hide(can)]])
    # A kite in a sandstorm: the wind yanks him up, spins him and plants him head first in a dune.
    t.tell(s4.item("Kite", ITEMS + "Kite", right=False), [
        [pop(kite, 0.9), anim(kelo, "hold", 0.1)],
        [move(kite, (1.2, 2.6), 0.5, "OutQuad"), snd("Flutter")],
        [jump(kelo, (1.6, 0.0), 2.6, 1, 0.9), rotate(kelo, 180, 0.9), anim(kelo, "scared", 0.1), move(kite, (7.4, 8.0), 1.0, "InQuad")],
        [place(sand, (1.6, -2.6), 0), pop(sand, 1.0, 0.2), snd("Thud")],
        [shake(kelo, [0.08, 0, 0], 1.2)]])
    # Goggles on, he walks straight through, and the storm blows over.
    t.tell(s4.item("Goggles", ITEMS + "Goggles", right=True), [
        [pop(goggles, 0.6), anim(kelo, "happy", 0.1)],
        [walk(kelo, (2.4, GROUND), 2.0), move(goggles, (2.4, -1.2), 2.0)],
        [stop(storm_loop), fade(storm_tiles, 0, 0.8), snd("Ding")],
        [hide(goggles), pop(sparkle, 0.6), anim(kelo, "happy", 0.1)],
        [anim(kelo, "wave", 2.6)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, sun).gag("Scarf", kelo).gag("Cocoa", kelo, steam)
    s2.focus(kelo, lying).gag("Rope", kelo, lying).gag("Sandwich", kelo, zzz)
    s3.focus(kelo, oasis).gag("Ring", kelo)
    s4.focus(kelo).gag("Can", kelo, sprout).gag("Kite", kelo)
    return lv
