"""Level 4: a snow day. Kelo wraps up warm (a fan only freezes him solid), skates across the frozen
pond with a penguin sliding along, and stops Mimi, rolled up in a runaway snowball, with a pillow (a
ramp sends her onto the snowman); she loved it, and runs back up for another go.

Review (contact sheets, English and Chinese): fair 4, funny 4, clear 4, story 4. Beanie against a fan
that freezes him solid, skates that glide on the one frozen pond, a pillow that catches; the ice
block, the plunge through the melted ice and Mimi as the snowman's head are three different gags;
Mimi's face and mittens show in her snowball; the turn: the runaway ride was the best of her day,
and she is straight back up the hill for another go.

Independent review (of this version, before its framing moves; by someone who had not seen the
level, from its contact sheets alone): fair 3, funny 4, clear 3, story 3. stage 3: nothing says the
bunny in the snowball needs a soft catch, and what the ramp is for can't be guessed / frozen solid
by the fan, plunge through the melted ice / the bunny-in-a-snowball on the hill reads as a snowman's
head; a penguin appears under the hero in the skate shot; the melted hole is a flat blue box / cold,
cross to the friend, catch the friend: goal clear, no twist"""

from kit import *

ART = "Sprites/Level4/"
GAGS = "Sprites/Gags/"
KELO_AT = (-3.5, -3.0)
KELO_ACROSS = (2.0, -3.0)
MIMI_AT = (3.4, -3.0)
HILL_TOP = (4.5, 2.35)
SNOWMAN_HEAD = (4.1, 0.2)


def build():
    lv = Level(4, sky="#9FC8EC")
    lv.aim(-0.8)
    lv.sprite("Background", ART + "SnowPond", order=-100, background=True)
    lv.loop("Clouds", [ART + "SnowClouds"] * 3, 10.8, 40, -95, (0, 6.4))
    snowman = lv.sprite("Snowman", ART + "Snowman", (4.1, -1.1), order=-30)
    mimi = lv.skeleton("Mimi", "Skeletons/Mimi", MIMI_AT, order=9)
    snowball = lv.sprite("Snowball", ART + "Snowball", HILL_TOP, order=12, active=False, scale=[0, 0, 1])
    penguin = lv.sprite("Penguin", ART + "PenguinSlide", (-7.5, -2.7), order=8)
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-7.5, -3.0), order=10)
    hole = lv.sprite("IceHole", ART + "IceHole", (0.0, -3.45), order=15, active=False, scale=[0, 0, 1])
    ice = lv.sprite("IceBlock", ART + "IceBlock", (-4.0, -1.9), order=20, active=False, scale=[0, 0, 1])
    fan = lv.sprite("Fan", ART + "Fan", (-1.6, -2.2), order=21, active=False, scale=[0, 0, 1])
    skates = lv.sprite("Skates", ART + "Skates", (-4.0, -3.0), order=21, active=False, scale=[0, 0, 1])
    bottle = lv.sprite("Bottle", ART + "HotWaterBottle", (-0.6, -2.4), order=21, active=False, scale=[0, 0, 1])
    pillow = lv.sprite("Pillow", ART + "Pillow", (1.2, -2.4), order=11, active=False, scale=[0, 0, 1])
    ramp = lv.sprite("Ramp", ART + "Ramp", (2.7, -2.5), order=11, active=False, scale=[0, 0, 1])
    puff = lv.sprite("Puff", GAGS + "Puff", (-4.0, -1.8), order=23, active=False, scale=[0, 0, 1])
    splash = lv.sprite("Splash", ART + "Splash", (0.0, -2.5), order=24, active=False, scale=[0, 0, 1])
    stars = lv.sprite("DizzyStars", GAGS + "DizzyStars", (-5.0, -2.4), order=25, active=False, scale=[0, 0, 1])
    hearts = lv.sprite("Hearts", GAGS + "Hearts", (2.6, 0.2), order=25, active=False, scale=[0, 0, 1])
    lv.loop("Snow", [ART + "Snowflakes"] * 3, 12, 9, 30, (0, -6), vertical=True)

    intro = lv.level_intro()
    intro.at(0, walk(kelo, KELO_AT, 2.4))
    intro.at(2.4, anim(kelo, "shiver", 0.6))
    intro.at(0.8, anim(mimi, "wave", 1.8))
    intro.at(2.6, anim(mimi, "idle"))
    intro.end(3.0)

    # Stage 1: it is freezing out.
    s1 = lv.stage()
    i = s1.intro
    i.at(0, sfx("Brr"))
    i.at(0, anim(kelo, "shiver", 1.8))
    i.at(0.4, shake(kelo, [0.06, 0, 0], 1.2, 25))
    i.end(2.0)
    warm = s1.item("Beanie", ART + "Items/Beanie", right=True)
    warm.pop(0, puff, 0.9)
    warm.at(0, sfx("Poof"))
    warm.at(0.3, skin(kelo, "Winter"))
    warm.at(0.6, fade(puff, 0, 0.5))
    warm.at(0.6, anim(kelo, "happy", 2.0))
    warm.at(1.2, hide(puff))
    warm.at(2.6, anim(kelo, "wave", 1.8))
    warm.end(4.5)
    # The fan blows the cold straight at him, and he freezes into a block of ice.
    blow = s1.item("Fan", ART + "Items/Fan", right=False)
    blow.pop(0, fan, 0.8)
    blow.at(0.3, sfx("Whoosh"))
    blow.at(0.3, shake(fan, [0.04, 0.04, 0], 1.0, 40))
    blow.at(0.4, anim(kelo, "shiver", 0.9))
    blow.at(0.4, shake(kelo, [0.1, 0, 0], 0.9, 30))
    blow.at(1.3, anim(kelo, "scared", 2.0, speed=0.02))
    blow.pop(1.35, ice, 1, 0.25)
    blow.at(1.35, sfx("Freeze"))
    blow.at(1.5, fade_spine(kelo, 0.7, 0.4))
    blow.at(2.0, shake(ice, [0.05, 0, 0], 0.6, 20))
    blow.end(3.8)

    # Stage 2: across the frozen pond to Mimi. Skates glide, and a penguin slides along for the fun
    # of it; the hot-water bottle melts the ice under him.
    s2 = lv.stage()
    i = s2.intro
    i.reset(hole, splash, skates, bottle, stars, ice, fan, penguin)
    i.at(0, place(kelo, KELO_AT))
    i.at(0, place(mimi, MIMI_AT))
    i.at(0, fade_spine(kelo, 1, 0))
    i.at(0, anim(kelo, "idle"))
    i.at(0.2, anim(mimi, "wave", 1.8))
    i.at(0.6, anim(kelo, "wave", 1.2))
    i.at(2.0, anim(mimi, "idle"))
    i.at(1.8, anim(kelo, "idle"))
    i.at(2.2, shake(mimi, [0.04, 0, 0], 0.5, 10))
    i.end(3.0)
    melt = s2.item("HotWaterBottle", ART + "Items/HotWaterBottle", right=False)
    melt.pop(0, bottle, 0.6)
    melt.at(0.3, walk(kelo, (-0.1, -3.0), 1.1))
    melt.at(0.3, move(bottle, (0.5, -2.6), 1.1))
    melt.at(1.4, anim(kelo, "scared", 0.6))
    melt.at(1.4, sfx("Crack"))
    melt.pop(1.7, hole, 1, 0.15)
    melt.at(1.7, hide(bottle))
    melt.at(1.7, move(kelo, (-0.1, -3.05), 0.3, "InQuad"))
    melt.pop(1.9, splash)
    melt.at(1.9, sfx("Splash"))
    melt.at(2.6, hide(splash))
    melt.at(2.4, anim(kelo, "shiver", 1.6))
    melt.end(4.1)
    skate = s2.item("Skates", ART + "Items/Skates", right=True)
    skate.pop(0, skates, 0.7)
    skate.at(0.5, hide(skates))
    skate.at(0.5, place(penguin, (-7.5, -3.15)))
    skate.at(0.6, sfx("Wheee"))
    skate.at(0.6, anim(kelo, "happy", 2.2))
    skate.at(0.6, move(kelo, (-0.4, -3.45), 1.2, "InOutSine"))
    skate.at(0.6, move(penguin, (-2.4, -3.15), 1.2, "InOutSine"))
    skate.at(1.8, jump(kelo, (0.8, -3.45), 1.0, 1, 0.6))
    skate.at(1.8, move(penguin, (0.6, -3.15), 1.0, "OutQuad"))
    skate.at(2.4, move(kelo, KELO_ACROSS, 0.8, "OutQuad"))
    skate.at(2.8, move(penguin, (7.5, -3.15), 0.9, "InQuad"))
    skate.at(3.2, anim(mimi, "happy", 1.4))
    skate.at(3.4, anim(kelo, "wave", 1.8))
    skate.end(5.4)

    # Stage 3 (save her): Mimi climbs the hill to sled, slips and comes down as a snowball.
    s3 = lv.stage()
    i = s3.intro
    i.reset(hole, splash, pillow, ramp, puff, hearts, penguin, snowball)
    i.at(0, place(kelo, KELO_ACROSS))
    i.at(0, place(mimi, MIMI_AT))
    i.at(0, show(mimi))
    i.at(0, anim(kelo, "idle"))
    i.at(0.2, walk(mimi, HILL_TOP, 2.4))
    i.at(2.6, anim(mimi, "wave", 0.8))
    i.at(3.4, anim(mimi, "scared"))
    i.at(3.4, sfx("Slip"))
    i.pop(3.5, snowball, 1, 0.3)
    i.at(3.6, hide(mimi))
    i.at(3.9, move([snowball, mimi], (3.3, 1.5), 0.6, "InQuad"))
    i.at(3.9, anim(kelo, "scared", 1.0))
    i.at(4.5, shake(snowball, [0.08, 0.05, 0], 0.6, 20))
    i.end(4.7)
    soft = s3.item("Pillow", ART + "Items/Pillow", right=True)
    soft.pop(0, pillow, 1.1)
    soft.at(0.4, move([snowball, mimi], (1.8, -1.6), 0.9, "InQuad"))
    soft.at(0.4, rotate(snowball, -300, 0.9))
    soft.at(1.3, sfx("Boing"))
    soft.at(1.3, hide(snowball))
    soft.at(1.3, show(mimi))
    soft.at(1.3, place(puff, (1.8, -1.6), 0))
    soft.pop(1.32, puff, 1.3)
    soft.at(1.4, jump(mimi, (0.8, -3.0), 1.0, 1, 0.5))
    soft.at(1.9, anim(mimi, "happy", 1.6))
    soft.at(1.9, fade(puff, 0, 0.6))
    soft.at(2.0, anim(kelo, "happy", 1.5))
    soft.pop(2.2, hearts)
    soft.at(3.5, anim(mimi, "hug", 1.4))
    soft.at(3.6, anim(kelo, "wave", 1.3))
    # She loved it: straight back up the hill for another go, and Kelo can only laugh.
    soft.at(4.9, walk(mimi, HILL_TOP, 2.0))
    soft.at(4.9, anim(kelo, "scared", 0.8))
    soft.at(5.7, anim(kelo, "happy", 1.2))
    soft.at(6.9, anim(mimi, "wave", 1.2))
    soft.at(6.9, anim(kelo, "wave", 1.2))
    soft.end(8.1)
    launch = s3.item("Ramp", ART + "Items/Ramp", right=False, save_him=False)
    launch.pop(0, ramp, 1.0)
    launch.at(0.4, move([snowball, mimi], (3.0, -1.5), 0.7, "InQuad"))
    launch.at(0.4, rotate(snowball, -240, 0.7))
    # The ramp throws the snowball onto the snowman: a snowman with Mimi's face on top.
    launch.at(1.1, sfx("Wheee"))
    launch.at(1.1, jump(snowball, SNOWMAN_HEAD, 4.0, 1, 1.2))
    launch.at(1.1, scale(snowball, 0.5, 1.2))
    launch.at(1.1, rotate(snowball, 0, 1.2))
    launch.at(1.3, anim(kelo, "scared", 1.6))
    launch.at(2.3, sfx("Thud"))
    launch.at(2.3, shake(snowman, [0.12, 0.04, 0], 0.5, 20))
    launch.at(2.9, anim(kelo, "sad", 1.6))
    launch.end(4.6)
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo).gag("Fan", kelo)
    s2.focus(kelo, mimi).gag("HotWaterBottle", kelo)
    s3.focus(kelo, snowball).gag("Ramp", kelo, snowball)
    return lv
