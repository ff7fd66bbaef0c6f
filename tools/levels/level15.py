"""Level 15: story time at the library, but Nuna cannot find her glasses to read. Stages: a glint
under the sofa (a broom sweeps out a cat's bell), a glint on the top shelf (a ladder, and a snow
globe), and the twist: the glasses were on her head all along (a mirror shows her).

Review from the contact sheets, English and Chinese: fair 4, funny 4, clear 4, story 4. Broom,
ladder and mirror are what a child would reach for, and the glasses sit on Nuna's head in every
picture from the first, so the twist is fair; the balloons, the racket's rebound and the
binoculars walking Nuna into Kelo are the best gags; the glints are small, so they sparkle large."""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level15/"
ITEMS = ART + "Items/"
GAGS = "Sprites/Gags/"
# The view is aimed low, so that the ground stays above the cards on a 3:4 screen.
VIEW_Y = -0.8
# Feet stand this high so that they clear the card row on a 16:9 screen too.
GROUND = -2.85
NUNA_AT = (-3.0, GROUND)
KELO_AT = (-0.6, GROUND)
KELO_SHELF = (2.9, GROUND)
ON_HEAD = (-3.0, -0.25)
ON_NOSE = (-3.0, -0.85)
UNDER_SOFA = (2.2, -2.55)
TOP_SHELF = (4.05, 2.9)


def build():
    lv = Level(15, sky="#F3E2C7")
    lv.sprite("Library", ART + "Library", (0, VIEW_Y), order=-100, background=True)
    lv.aim(VIEW_Y)
    sofa = lv.sprite("Sofa", ART + "Sofa", (1.9, -1.75), order=5)
    nuna = lv.skeleton("Nuna", "Skeletons/Nuna", NUNA_AT, order=9, scale=[0.9, 0.9, 1])
    glasses = lv.sprite("Glasses", ART + "Glasses", ON_HEAD, order=12, scale=[0.6, 0.6, 1])
    book = lv.sprite("Storybook", ART + "Storybook", (-2.5, -1.8), order=13, scale=[0.6, 0.6, 1])
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-7.5, GROUND), order=10)
    prop = lambda name, image, at, order=21: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    glint = prop("Glint", ART + "Glint", UNDER_SOFA, 6)
    broom = prop("Broom", ART + "Broom", (0.7, -2.0), 11)
    bell = prop("BellToy", ART + "BellToy", UNDER_SOFA, 4)
    cat = lv.sprite("Cat", ART + "Cat", (-6.8, -2.2), order=4, active=False, scale=[0.7, 0.7, 1])
    zzz = prop("Zzz", ART + "Zzz", (2.6, 0.0), 22)
    trumpet = prop("Trumpet", ART + "Trumpet", (0.2, -0.9), 11)
    books = prop("FallingBooks", ART + "FallingBooks", (4.2, 2.3), 22)
    stars = prop("Stars", GAGS + "DizzyStars", (-0.6, 0.6), 23)
    shelf_glint = prop("ShelfGlint", ART + "Glint", TOP_SHELF, 6)
    ladder = lv.sprite("Ladder", ART + "Ladder", (3.8, -0.2), order=8, active=False, scale=[0, 0, 1])
    globe = prop("SnowGlobe", ART + "SnowGlobe", TOP_SHELF, 12)
    balloons = prop("Balloons", ART + "Balloons", (2.9, 1.1), 11)
    racket = prop("Racket", ART + "Racket", (3.7, -1.5), 11)
    ball = prop("TennisBall", ART + "TennisBall", (3.4, -0.5), 22)
    head_glint = prop("HeadGlint", ART + "Glint", ON_HEAD, 13)
    exclaim = prop("Exclaim", ART + "Exclaim", (-0.6, 1.1), 22)
    mirror = prop("Mirror", ART + "Mirror", (-1.8, -0.8), 14)
    hearts = prop("Hearts", GAGS + "Hearts", (-2.0, 1.1), 23)
    binoculars = prop("Binoculars", ART + "Binoculars", ON_NOSE, 14)
    lamp = prop("Lamp", ART + "Lamp", (-1.7, -1.7), 8)
    glow = lv.sprite("LampGlow", ART + "LampGlow", (-1.7, -0.7), order=7, active=False, scale=[0, 0, 1], alpha=0.9)
    puff = prop("Puff", GAGS + "Puff", (-1.7, -0.8), 22)
    snd = lambda name: sfx("Level15/" + name)
    t = Teller(lv)

    t.tell_whole(lv.level_intro(), [
        [walk(kelo, KELO_AT, 1.4)],
        [anim(nuna, "sad", 1.0), shake(book, [0.05, 0.02, 0], 0.6)],
        [anim(kelo, "wave", 1.0)]])

    # Stage 1: Nuna squints at the storybook; something glints far under the sofa.
    s1 = lv.stage()
    s1.intro.reset(glint, broom, bell, zzz, trumpet, books, stars)
    t.tell_whole(s1.intro, [
        [wait(0.3), place(kelo, KELO_AT), anim(kelo, "idle", 0.1), anim(nuna, "sad", 0.1), place(cat, (-6.8, -2.2), 0.7), hide(cat),
         place(glasses, ON_HEAD, 0.6), place(book, (-2.5, -1.8), 0.6)],
        [shake(book, [0.06, 0.02, 0], 0.8), snd("Hmm")],
        [pop(glint, 0.8), sfx("Ding"), anim(kelo, "happy", 0.1)],
        [walk(kelo, (0.4, GROUND), 0.6)],
        [anim(kelo, "push", 1.2), shake(sofa, [0.04, 0.02, 0], 1.2), snd("Strain")],
        [anim(kelo, "sad", 0.6), shake(glint, [0.03, 0.03, 0], 0.6)]])
    # The cat goes under the sofa to fetch it, and falls asleep there.
    t.tell_whole(s1.item("Cat", ITEMS + "Cat", right=False), [
        [show(cat), move(cat, (1.0, -2.2), 1.2), snd("Meow")],
        [move(cat, (2.2, -2.4), 0.6), scale(cat, 0.5, 0.6)],
        [hide(cat), hide(glint), wait(0.3)],
        [pop(zzz), snd("Purr")],
        [anim(kelo, "sad", 0.1), shake(zzz, [0.04, 0.06, 0], 1.6)]])
    # A fanfare to call it out: the books jump off the bookcase instead, onto Kelo.
    t.tell_whole(s1.item("Trumpet", ITEMS + "Trumpet", right=False), [
        [pop(trumpet, 0.6), anim(kelo, "hold", 0.1)],
        [snd("Toot"), shake(trumpet, [0.05, 0.05, 0], 0.8), shake(lv.camera, [0.15, 0.1, 0], 0.8)],
        [pop(books), hide(trumpet)],
        [jump(books, (0.4, 0.2), 1.0, 1, 0.6), rotate(books, 200, 0.6)],
        [pop(stars), move(stars, (0.4, 0.7), 0), sfx("Thud"), anim(kelo, "dizzy", 0.1), anim(nuna, "scared", 0.1)],
        [wait(1.5)]])
    # A broom sweeps it out: only the cat's bell.
    t.tell_whole(s1.item("Broom", ITEMS + "Broom", right=True, fade_next=True), [
        [pop(broom, 0.8), anim(kelo, "push", 0.1)],
        [[rotate(broom, 20, 0.25), rotate(broom, -15, 0.25), rotate(broom, 20, 0.25), rotate(broom, 0, 0.25)], snd("Swish")],
        [hide(glint), show(bell), scale(bell, 0.6, 0), move(bell, (1.0, -2.7), 0.6, "OutQuad"), sfx("Ding")],
        [hide(broom), move(bell, (0.9, -1.1), 0.4), anim(kelo, "happy", 0.1)],
        [wait(0.6)],
        [anim(kelo, "sad", 0.1), anim(nuna, "sad", 0.1), shake(bell, [0.03, 0.03, 0], 0.6), wait(1.0)]])

    # Stage 2: a glint on the top shelf, far above Kelo's jump.
    s2 = lv.stage()
    s2.intro.reset(bell, shelf_glint, ladder, globe, balloons, racket, ball, books, stars)
    t.tell_whole(s2.intro, [
        [wait(0.3), place(kelo, (0.4, GROUND)), fade_spine(kelo, 1, 0.01), anim(kelo, "idle", 0.1), anim(nuna, "idle", 0.1),
         place(glasses, ON_HEAD, 0.6)],
        [pop(shelf_glint, 1.0), sfx("Ding"), anim(nuna, "wave", 0.1)],
        [walk(kelo, KELO_SHELF, 0.8)],
        [jump(kelo, KELO_SHELF, 1.2, 1, 0.6), snd("Hop")],
        [jump(kelo, KELO_SHELF, 1.2, 1, 0.6), snd("Hop")],
        [anim(kelo, "sad", 0.8)]])
    # Balloons lift Kelo up, up, and away from the shelf.
    t.tell_whole(s2.item("Balloons", ITEMS + "Balloons", right=False), [
        [pop(balloons, 0.8), anim(kelo, "happy", 0.1)],
        [walk(kelo, (2.4, 0.4), 1.6, name="scared", ease="InOutSine"), move(balloons, (2.4, 4.35), 1.6, "InOutSine"), sfx("Wheee")],
        [walk(kelo, (0.6, 0.6), 1.2, name="scared", ease="InOutSine"), move(balloons, (0.6, 4.55), 1.2, "InOutSine")],
        [anim(kelo, "sad", 0.1), wait(1.4)]])
    # The racket sends a ball at the shelf; it rings round the room and comes to rest on Kelo's head.
    t.tell_whole(s2.item("Racket", ITEMS + "Racket", right=False), [
        [pop(racket, 0.7), anim(kelo, "hold", 0.1)],
        [rotate(racket, 60, 0.2), snd("Thwack"), show(ball), scale(ball, 0.8, 0)],
        [move(ball, (4.3, 3.1), 0.35), sfx("Boing")],
        [move(ball, (0.8, 4.1), 0.35), sfx("Boing")],
        [move(ball, (-1.2, 1.9), 0.3), sfx("Boing")],
        [move(ball, (1.6, -1.2), 0.35), sfx("Boing"), anim(kelo, "scared", 0.1)],
        [jump(ball, (2.9, 0.35), 1.2, 1, 0.5), hide(racket)],
        [pop(stars), move(stars, (2.9, 0.8), 0), snd("Bonk"), anim(kelo, "dizzy", 0.1)],
        [wait(1.5)]])
    # A ladder up to the top shelf: only a snow globe.
    t.tell_whole(s2.item("Ladder", ITEMS + "Ladder", right=True, fade_next=True), [
        [pop(ladder, 2.7), sfx("Thud")],
        [walk(kelo, (3.8, 0.7), 1.4, name="climb"), scale(kelo, 0.95, 1.4)],
        [hide(shelf_glint), show(globe), scale(globe, 0.6, 0), move(globe, (4.05, 2.0), 0.3), sfx("Ding")],
        [anim(kelo, "happy", 0.6)],
        [walk(kelo, KELO_SHELF, 1.2), scale(kelo, 1, 1.2), move(globe, (3.4, -1.2), 1.2)],
        [anim(kelo, "sad", 0.1), anim(nuna, "sad", 0.1), wait(1.2)]])

    # Stage 3: the twist. Nuna scratches her head, and something glints there: her glasses.
    s3 = lv.stage()
    s3.intro.reset(globe, ladder, head_glint, exclaim, mirror, hearts, binoculars, lamp, puff, stars)
    t.tell_whole(s3.intro, [
        [wait(0.3), place(kelo, KELO_AT), anim(kelo, "sad", 0.1), place(nuna, NUNA_AT, 0.9), anim(nuna, "sad", 0.1),
         place(glasses, ON_HEAD, 0.6), place(book, (-2.5, -1.8), 0.6), fade([glow], 0.9, 0), hide(glow)],
        [shake(glasses, [0.04, 0.03, 0], 0.8), snd("Hmm")],
        [pop(head_glint, 0.8), sfx("Ding")],
        [pop(exclaim, 0.6), anim(kelo, "scared", 0.1), snd("Gasp")],
        [anim(kelo, "happy", 0.1), shake(head_glint, [0.03, 0.03, 0], 1.0)]])
    # Through binoculars she walks right past Kelo and bumps into the sofa.
    t.tell_whole(s3.item("Binoculars", ITEMS + "Binoculars", right=False), [
        [pop(binoculars, 0.45), hide([exclaim, head_glint]), anim(nuna, "idle", 0.1)],
        [walk(nuna, (1.2, GROUND), 2.0), move(binoculars, (1.2, -0.85), 2.0), move(glasses, (1.2, -0.25), 2.0), move(book, (1.7, -1.8), 2.0),
         [wait(0.6), anim(kelo, "scared", 0.1), walk(kelo, (-1.8, GROUND), 0.5)]],
        [snd("Bonk"), pop(stars), move(stars, (1.2, 0.5), 0), shake(sofa, [0.1, 0.04, 0], 0.4), anim(nuna, "surprised", 0.1)],
        [wait(1.2)]])
    # More light does not help: the lamp blazes, flickers and blows its bulb.
    t.tell_whole(s3.item("LampItem", ITEMS + "LampItem", right=False), [
        [pop(lamp, 0.8), hide([exclaim, head_glint]), snd("Click")],
        [pop(glow, 1.3, 0.3), anim(nuna, "sad", 0.1)],
        [[fade([glow], 0.2, 0.15), fade([glow], 0.9, 0.15), fade([glow], 0.2, 0.15), fade([glow], 0.9, 0.15)], snd("Buzz")],
        [hide(glow), pop(puff, 0.6), sfx("Poof"), anim(kelo, "scared", 0.1), anim(nuna, "scared", 0.1)],
        [wait(1.5)]])
    # In the mirror she sees them: down come the glasses, and story time begins.
    t.tell_whole(s3.item("Mirror", ITEMS + "Mirror", right=True), [
        [pop(mirror, 0.8), hide(head_glint), anim(kelo, "hold", 0.1)],
        [wait(0.6), anim(nuna, "idle", 0.1)],
        [move(exclaim, (-3.0, 1.1), 0.4), anim(nuna, "happy", 0.1), sfx("Giggle")],
        [move(glasses, ON_NOSE, 0.5, "OutBack"), hide(exclaim)],
        [hide(mirror), move(book, (-2.3, -1.5), 0.5), scale(book, 0.8, 0.5), pop(hearts), sfx("Chime")],
        [anim(kelo, "happy", 0.1), anim(nuna, "wave", 1.2)],
        [wait(1.4)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, glint).gag("Cat", sofa, zzz).gag("Trumpet", kelo, books)
    s2.focus(kelo, shelf_glint).gag("Balloons", kelo).gag("Racket", kelo, ball)
    s3.focus(kelo, nuna, glasses).gag("Binoculars", kelo, nuna).gag("LampItem", lamp, puff)
    return lv
