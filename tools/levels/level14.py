"""Level 14: Mimi is ill in her cottage garden, and Kelo makes her carrot soup. Stages: the carrot is
stuck fast (a shovel digs it out), the soup burns her tongue (an ice cube cools it), and the twist:
she dips the thermometer in her cocoa, for she is not ill at all, only lonely (a ball to play with).

Review from the contact sheets, English and Chinese: fair 4, funny 4, clear 4, story 4. Each right
item is the plain one (dig it, cool it, play with her) and the last stage shows the fake fever in the
cocoa before the choice, so the medicine and the blanket lose for a reason on screen; the goat's
butt and the fire breath are the best gags; the thermometer is small, so it stands tall in the mug."""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level14/"
ITEMS = ART + "Items/"
GAGS = "Sprites/Gags/"
# The view is aimed low, so that the ground stays above the cards on a 3:4 screen.
VIEW_Y = -0.8
# Feet stand this high so that they clear the card row on a 16:9 screen too.
GROUND = -2.85
MIMI_AT = (-3.4, GROUND)
KELO_PATCH = (1.9, GROUND)
KELO_STOVE = (0.9, GROUND)
TOP_AT = (3.5, -1.7)
POT = (-1.1, -0.5)
BOWL_AT = (-2.75, -1.95)
MUG_AT = (-1.9, -1.05)
HELD = (3.0, -1.2)
# Where Kelo holds a thing by the table.
SERVE = (0.4, -1.2)


def build():
    lv = Level(14, sky="#8FD6F2")
    lv.sprite("Garden", ART + "Garden", (0, VIEW_Y), order=-100, background=True)
    lv.aim(VIEW_Y)
    lv.loop("Clouds", [ART + "Clouds"] * 2, 10.8, 34, -95, (0, 6.8))
    stove = lv.sprite("Stove", ART + "Stove", (-1.1, -1.45), order=3, scale=[0.8, 0.8, 1])
    top = lv.sprite("CarrotTop", ART + "CarrotTop", TOP_AT, order=4)
    mimi = lv.skeleton("Mimi", "Skeletons/Mimi", MIMI_AT, order=9)
    wrap = lv.sprite("Wrap", ART + "Wrap", (-3.4, -1.8), order=11, scale=[0.75, 0.75, 1])
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", KELO_PATCH, order=10)
    prop = lambda name, image, at, order=21, size=1: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    sneeze = prop("Sneeze", GAGS + "Puff", (-2.6, -0.4), 22)
    hole = prop("Hole", ART + "Hole", (3.5, -2.5), 3)
    dirt = prop("Dirt", ART + "Dirt", (3.6, -1.5), 22)
    carrot = prop("Carrot", ART + "Carrot", (3.5, -1.9), 5)
    shovel = prop("Shovel", ART + "Shovel", (3.1, -1.5), 12)
    goat = lv.sprite("Goat", ART + "Goat", (7.5, -1.95), order=12, active=False)
    rod = prop("Rod", ART + "Rod", HELD, 12)
    stars = prop("Stars", GAGS + "DizzyStars", (0.9, 1.0), 23)
    steam = prop("Steam", ART + "Steam", (-1.1, 0.7), 2)
    bowl = prop("Bowl", ART + "Bowl", (-0.5, -0.6), 12)
    bowl_steam = prop("BowlSteam", ART + "Steam", (-2.3, -1.0), 13)
    hot = prop("HotMouth", ART + "HotMouth", (-3.0, -0.5), 22)
    ice = prop("Ice", ART + "Ice", SERVE, 14)
    fizz = prop("Fizz", GAGS + "Sparkles", (-2.6, -1.4), 22)
    hearts = prop("Hearts", GAGS + "Hearts", (-2.4, 1.1), 23)
    pepper = prop("Pepper", ART + "Pepper", SERVE, 14)
    fire = prop("FireBreath", ART + "FireBreath", (-1.4, -1.2), 22)
    soot = prop("Soot", ART + "Soot", (0.9, 0.7), 23)
    kettle = prop("Kettle", ART + "Kettle", (-1.6, -0.9), 14)
    cloud = lv.sprite("SteamCloud", ART + "SteamCloud", (-2.7, -1.1), order=24, active=False, scale=[0, 0, 1], alpha=0.9)
    spill = prop("Spill", ART + "Spill", (-1.6, -2.55), 8)
    mug = prop("Mug", ART + "Mug", MUG_AT, 12)
    thermo = lv.sprite("Thermometer", ART + "Thermometer", (-3.1, -0.8), order=13, active=False, scale=[0, 0, 1], rotation=[0, 0, -60])
    thermo_hot = prop("ThermometerHot", ART + "ThermometerHot", (-1.9, -0.5), 11)
    dream = prop("Dream", ART + "DreamPlay", (-2.2, 2.1), 22)
    ball = prop("Ball", ART + "Ball", SERVE, 14)
    medicine = prop("Medicine", ART + "Medicine", SERVE, 14)
    yuck = prop("Yuck", ART + "Yuck", (-2.2, -0.2), 22)
    blanket = prop("Blanket", ART + "Blanket", SERVE, 14)
    pile = prop("BlanketPile", ART + "BlanketPile", (-3.4, -1.8), 12)
    sweat = prop("Sweat", ART + "Sweat", (-3.4, -0.2), 23)
    snd = lambda name: sfx("Level14/" + name)
    t = Teller(lv)

    t.tell_whole(lv.level_intro(), [
        [pop(sneeze, 0.5), snd("Achoo"), anim(mimi, "sad", 0.1)],
        [wait(0.8), hide(sneeze)],
        [anim(kelo, "wave", 1.0)]])

    # Stage 1: the soup needs a carrot, and this one will not come out of the ground.
    s1 = lv.stage()
    s1.intro.reset(sneeze, hole, dirt, carrot, shovel, rod, stars, steam)
    t.tell_whole(s1.intro, [
        [wait(0.3), place(kelo, KELO_PATCH), anim(kelo, "idle", 0.1), anim(mimi, "sad", 0.1), show([top, wrap]), place(top, TOP_AT),
         place(goat, (7.5, -1.95)), hide(goat)],
        [walk(kelo, (2.5, GROUND), 0.6)],
        [anim(kelo, "push", 1.4), shake(top, [0.08, 0.02, 0], 1.4), snd("Grunt")],
        [anim(kelo, "idle", 0.4)],
        [anim(kelo, "push", 1.0), shake(top, [0.1, 0.03, 0], 1.0), snd("Grunt")],
        [anim(kelo, "fail", once=True), sfx("Thud")],
        [anim(kelo, "sad", 0.1), pop(sneeze, 0.5), snd("Achoo")],
        [wait(0.6), hide(sneeze)]])
    # The goat eats the leaves, and then it butts Kelo dizzy across the lawn.
    t.tell_whole(s1.item("Goat", ITEMS + "Goat", right=False), [
        [show(goat), move(goat, (4.6, -1.95), 0.9), snd("Bleat")],
        [scale(top, [1, 0.15, 1], 1.0), move(top, (3.5, -2.35), 1.0), sfx_repeat("Chomp", 3, 0.33), shake(goat, [0.04, 0.04, 0], 1.0)],
        [wait(0.4), anim(kelo, "scared", 0.1)],
        [move(goat, (3.4, -1.95), 0.2, "InQuad")],
        [jump(kelo, (0.2, GROUND), 1.2, 1, 0.6), sfx("Boing"), snd("Bleat")],
        [wait(1.4), anim(kelo, "dizzy", 0.1)]])
    # A tug on the line: the leaves tear off, and Kelo goes over backwards.
    t.tell_whole(s1.item("Rod", ITEMS + "Rod", right=False), [
        [pop(rod, 0.7), anim(kelo, "hold", 0.1)],
        [rotate(rod, 30, 0.3), wait(0.3)],
        [rotate(rod, -40, 0.25), move(top, (2.3, 0.9), 0.4, "OutQuad"), snd("Rip")],
        [jump(kelo, (0.9, GROUND), 0.8, 1, 0.5), hide(rod), move(top, (1.0, 0.2), 0.5, "InQuad"), scale(top, 0.6, 0.5)],
        [anim(kelo, "dizzy", 0.1), sfx("Thud"), pop(stars)],
        [wait(1.6)]])
    # A shovel digs it out, and into the pot it goes.
    t.tell_whole(s1.item("Shovel", ITEMS + "Shovel", right=True, fade_next=True), [
        [pop(shovel, 0.8), anim(kelo, "push", 0.1)],
        [shake(shovel, [0.1, 0.15, 0], 1.2), pop(dirt), sfx_repeat("Dig", 3, 0.4)],
        [hide([top, dirt]), pop(hole), pop(carrot, 1, 0.4), move(carrot, (3.5, -0.7), 0.4, "OutBack"), sfx("Boing")],
        [hide(shovel), anim(kelo, "happy", 0.1), wait(0.5)],
        [jump(carrot, POT, 2.0, 1, 0.8), scale(carrot, 0.4, 0.8), rotate(carrot, 160, 0.8)],
        [hide(carrot), sfx("Plunk"), pop(steam), anim(mimi, "happy", 0.1)],
        [wait(1.4)]])

    # Stage 2: Kelo serves the soup, and it burns Mimi's tongue.
    s2 = lv.stage()
    s2.intro.reset(hole, steam, hot, ice, fizz, hearts, pepper, fire, soot, kettle, cloud, spill, stars, sneeze, bowl_steam)
    t.tell_whole(s2.intro, [
        [wait(0.3), place(kelo, KELO_STOVE), anim(kelo, "idle", 0.1), anim(mimi, "sad", 0.1), hide([top, goat]), show(wrap),
         place(bowl, (-0.5, -0.6)), fade([cloud], 0.9, 0), pop(steam)],
        [anim(kelo, "push", 1.0), shake(stove, [0.02, 0.02, 0], 1.0), sfx("Plunk")],
        [pop(bowl), sfx("Pick"), anim(kelo, "hold", 0.1)],
        [move(bowl, BOWL_AT, 0.9, "InOutSine"), anim(kelo, "happy", 0.1)],
        [pop(bowl_steam), anim(mimi, "happy", 0.1), wait(0.6)],
        [shake(bowl, [0.04, 0.04, 0], 0.3), snd("Slurp")],
        [pop(hot, 0.6), snd("Hot"), anim(mimi, "scared", 0.1), shake(hot, [0.06, 0.04, 0], 1.2), anim(kelo, "scared", 0.1)],
        [anim(mimi, "sad", 0.1), anim(kelo, "sad", 0.1), wait(0.4)]])
    # Chili makes it hotter still: Mimi breathes fire and singes Kelo's ears.
    t.tell_whole(s2.item("Pepper", ITEMS + "Pepper", right=False), [
        [pop(pepper, 0.6)],
        [jump(pepper, BOWL_AT, 1.0, 1, 0.5), scale(pepper, 0.3, 0.5)],
        [hide(pepper), sfx("Plunk"), shake(bowl, [0.04, 0.04, 0], 0.4)],
        [hide(hot), pop(fire, 1, 0.3), sfx("FireBreath"), anim(mimi, "scared", 0.1)],
        [wait(0.6), pop(soot), anim(kelo, "scared", 0.1)],
        [wait(1.4), anim(kelo, "dizzy", 0.1)]])
    # More boiling water: a cloud of steam, and the overflow lands on Kelo's toes.
    t.tell_whole(s2.item("Kettle", ITEMS + "Kettle", right=False), [
        [pop(kettle, [-0.6, 0.6, 1]), anim(kelo, "hold", 0.1)],
        [rotate(kettle, 40, 0.4), sfx("Hiss")],
        [pop(cloud, 0.9, 0.6), pop(spill, 1, 0.5)],
        [hide(kettle), jump(kelo, (-0.6, GROUND), 0.8, 2, 0.8), sfx("Ouch"), anim(kelo, "scared", 0.1)],
        [move(cloud, (-2.6, 4.5), 1.2, "InQuad"), fade([cloud], 0, 1.2)],
        [anim(kelo, "sad", 0.1), wait(1.0)]])
    # An ice cube: the soup stops steaming, and Mimi eats it all.
    t.tell_whole(s2.item("Ice", ITEMS + "Ice", right=True, fade_next=True), [
        [pop(ice, 0.5)],
        [jump(ice, BOWL_AT, 1.0, 1, 0.5), scale(ice, 0.25, 0.5)],
        [hide(ice), sfx("Fizz"), pop(fizz), hide([bowl_steam, hot])],
        [anim(mimi, "happy", 0.1), shake(bowl, [0.03, 0.03, 0], 1.0), snd("Slurp")],
        [pop(hearts), anim(kelo, "happy", 0.1), wait(1.6)]])

    # Stage 3: while Kelo tidies up, Mimi warms the thermometer in her cocoa: she is not ill, only lonely.
    s3 = lv.stage()
    s3.intro.reset(fizz, hearts, cloud, soot, spill, fire, hot, bowl_steam, mug, thermo, thermo_hot, dream, ball, medicine, yuck,
                   blanket, pile, sweat, stars)
    t.tell_whole(s3.intro, [
        [wait(0.3), place(kelo, KELO_STOVE), anim(kelo, "idle", 0.1), anim(mimi, "happy", 0.1), show([wrap, bowl]),
         place(bowl, BOWL_AT), place(wrap, (-3.4, -1.8), 0.75), fade_spine(mimi, 1, 0.01), fade_spine(kelo, 1, 0.01)],
        [walk(kelo, (2.6, GROUND), 1.0), pop(mug, 0.8), pop(thermo, 0.6)],
        [anim(kelo, "push", 0.1), shake(stove, [0.03, 0.02, 0], 0.1), wait(0.3)],
        [move(thermo, (-1.9, -0.5), 0.6, "InOutSine"), rotate(thermo, 0, 0.6), scale(thermo, 0.9, 0.6), anim(mimi, "idle", 0.1)],
        [hide(thermo), pop(thermo_hot, 0.9), snd("Sizzle")],
        [walk(kelo, KELO_STOVE, 0.9), sfx("Cough"), anim(mimi, "sad", 0.1)],
        [anim(kelo, "scared", 0.4), shake(thermo_hot, [0.04, 0, 0], 0.4)],
        [pop(dream), sfx("Aww"), anim(mimi, "happy", 0.1)],
        [anim(kelo, "idle", 0.1), wait(0.8)]])
    # She is not ill, so the medicine is only nasty.
    t.tell_whole(s3.item("Medicine", ITEMS + "Medicine", right=False), [
        [pop(medicine, 0.6), anim(kelo, "hold", 0.1)],
        [move(medicine, (-2.8, -1.1), 0.6, "InOutSine"), rotate(medicine, 40, 0.6)],
        [hide([medicine, dream]), pop(yuck, 0.6), snd("Yuck"), anim(mimi, "scared", 0.1), shake(lv.camera, [0.1, 0.05, 0], 0.5)],
        [wait(1.6), anim(mimi, "sad", 0.1), anim(kelo, "sad", 0.1)]])
    # A second blanket on a warm day: she pops out in a sweat and throws it over Kelo.
    t.tell_whole(s3.item("Blanket", ITEMS + "Blanket", right=False), [
        [pop(blanket, 0.6), anim(kelo, "happy", 0.1)],
        [hide(blanket), pop(pile), snd("Flump")],
        [shake(pile, [0.1, 0.05, 0], 1.0), hide(dream), pop(sweat)],
        [jump(pile, (0.9, -1.8), 1.5, 1, 0.6), anim(mimi, "sad", 0.1), move(sweat, (-3.4, 0.7), 0.6)],
        [snd("Flump"), anim(kelo, "scared", 0.1), wait(1.6)]])
    # A ball: off comes the blanket, and the two play catch on the lawn.
    t.tell_whole(s3.item("Ball", ITEMS + "Ball", right=True), [
        [pop(ball, 0.6), anim(kelo, "happy", 0.1)],
        [jump(ball, (-2.9, -0.9), 1.5, 1, 0.7), hide(dream)],
        [jump(wrap, (-6.5, -2.3), 2.0, 1, 0.6), rotate(wrap, 90, 0.6), anim(mimi, "happy", 0.1), sfx("Giggle")],
        [jump(ball, (0.5, -1.1), 2.0, 1, 0.8), sfx("Boing")],
        [jump(ball, (-2.9, -0.9), 2.0, 1, 0.8), sfx("Boing")],
        [jump(ball, (0.5, -1.1), 2.0, 1, 0.8), sfx("Boing")],
        [jump(ball, (-2.9, -0.9), 2.0, 1, 0.8), sfx("Boing")],
        [hide(ball), walk(kelo, (-2.0, GROUND), 0.9)],
        [anim(mimi, "hug", 1.2), anim(kelo, "happy", 0.1), pop(hearts)],
        [wait(1.2)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, top).gag("Goat", kelo, goat).gag("Rod", kelo, stars)
    s2.focus(kelo, bowl, hot).gag("Pepper", kelo, fire).gag("Kettle", kelo, spill)
    s3.focus(kelo, mimi, thermo_hot).gag("Medicine", mimi, yuck).gag("Blanket", kelo, pile)
    return lv
