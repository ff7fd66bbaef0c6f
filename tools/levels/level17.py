"""Level 17: Kelo wheels his ice-cream cart to the zoo on the hottest day of the year. Stages: a flat
tyre (a pump), the sun melting the cones (a beach umbrella for shade), and the twist: the last
customer is an elephant, who swallows a cone whole (a whole bucket of ice cream).

Review from the contact sheets, English and Chinese: fair 4, funny 4, clear 4, story 4. Pump, shade
and a bigger helping are what a child would say; the elephant gulping one cone before the choice
shows why the spoon and the teacup are too small; the snail's slow push, the squashed donut Kelo
eats and the elephant's sneeze are the best gags; the cart sits on the path, clear of the cards."""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level17/"
ITEMS = ART + "Items/"
GAGS = "Sprites/Gags/"
# The view is aimed low, so that Kelo's feet stay above the cards on a 16:9 screen.
VIEW_Y = -1.6
GROUND = -3.35
KELO_AT = (-1.4, GROUND)
# Knocked flat, Kelo lies a little up the path, clear of the cards.
FALLEN = GROUND + 0.4
CART_AT = (1.6, -1.5)
WHEEL_AT = (1.8, -2.95)
CONES_AT = (1.5, -0.9)
SERVE = (-0.6, -1.7)
ELEPHANT_AT = (2.7, -1.3)
# Where Kelo holds a thing up to the elephant.
OFFER = (-1.6, -1.6)


def build():
    lv = Level(17, sky="#7FCDF2")
    lv.sprite("Zoo", ART + "Zoo", (0, VIEW_Y), order=-100, background=True)
    lv.aim(VIEW_Y)
    sun = lv.sprite("HotSun", ART + "HotSun", (3.3, VIEW_Y + 4.0), order=-90, active=False, scale=[0, 0, 1])
    elephant = lv.sprite("Elephant", ART + "Elephant", (8.5, ELEPHANT_AT[1]), order=4, scale=[0.8, 0.8, 1], active=False)
    cart = lv.sprite("Cart", ART + "Cart", CART_AT, order=5, scale=[0.8, 0.8, 1])
    wheel = lv.sprite("Wheel", ART + "Wheel", WHEEL_AT, order=6, scale=[0.8, 0.8, 1])
    flat = lv.sprite("WheelFlat", ART + "WheelFlat", WHEEL_AT, order=6, scale=[0.8, 0.8, 1], active=False)
    cones = lv.sprite("Cones", ART + "Cones", CONES_AT, order=6, scale=[0.8, 0.8, 1])
    melting = lv.sprite("ConesMelting", ART + "ConesMelting", CONES_AT, order=6, scale=[0.8, 0.8, 1], active=False)
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", KELO_AT, order=10, skin="Chef")
    prop = lambda name, image, at, order=21: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    pump = prop("Pump", ART + "Pump", (0.6, -2.6), 11)
    donut = prop("Donut", ART + "Donut", SERVE, 7)
    snail = prop("Snail", ART + "Snail", SERVE, 7)
    zzz = prop("Zzz", ART + "Zzz", (-1.0, 0.2), 22)
    sparkles = prop("Sparkles", GAGS + "Sparkles", (1.6, -0.6), 22)
    umbrella = prop("UmbrellaOpen", ART + "UmbrellaOpen", (1.5, 0.2), 7)
    fan = prop("Fan", ART + "Fan", SERVE, 12)
    splat = prop("CreamSplat", ART + "CreamSplat", (-1.4, -1.3), 22)
    magnifier = prop("Magnifier", ART + "Magnifier", (1.0, 1.2), 12)
    beam = lv.sprite("Beam", ART + "Beam", (1.4, 0.0), order=11, active=False, scale=[0, 0, 1], alpha=0.9)
    smoke = prop("Smoke", ART + "Smoke", (1.5, -0.4), 22)
    puddle = prop("Puddle", ART + "Puddle", (1.5, -3.2), 4)
    one_cone = prop("OneCone", ART + "Cone", (0.2, -0.2), 8)
    tub = prop("Tub", ART + "Tub", OFFER, 12)
    spoon = prop("Spoon", ART + "Spoon", OFFER, 12)
    cup = prop("Teacup", ART + "Teacup", OFFER, 12)
    sneeze = prop("Sneeze", ART + "Sneeze", (-0.6, 0.0), 22)
    stars = prop("Stars", GAGS + "DizzyStars", (-2.6, 0.1), 23)
    hearts = prop("Hearts", GAGS + "Hearts", (2.2, 1.6), 23)
    snd = lambda name: sfx("Level17/" + name)
    t = Teller(lv)

    t.tell_whole(lv.level_intro(), [[anim(kelo, "wave", 1.2)]])

    # Stage 1: halfway to the zoo gate the cart's wheel goes flat with a hiss.
    s1 = lv.stage()
    s1.intro.reset(pump, donut, snail, zzz, sparkles)
    t.tell_whole(s1.intro, [
        [wait(0.3), place(kelo, (-3.4, GROUND)), anim(kelo, "push", 0.1), place(cart, (-0.4, -1.5), 0.8), place(wheel, (-0.2, -2.95), 0.8),
         place(flat, (1.8, -2.95), 0.8), place(cones, (-0.5, -0.9), 0.8), show([cart, wheel, cones]), hide([flat, melting])],
        [walk(kelo, KELO_AT, 1.4, name="push"), move(cart, CART_AT, 1.4), move(wheel, WHEEL_AT, 1.4), move(cones, CONES_AT, 1.4),
         rotate(wheel, -360, 1.4)],
        [hide(wheel), show(flat), sfx("Hiss"), rotate(cart, -4, 0.3), rotate(cones, -4, 0.3), anim(kelo, "scared", 0.1)],
        [anim(kelo, "push", 1.0), shake(cart, [0.05, 0.01, 0], 1.0)],
        [anim(kelo, "sad", 0.6)]])
    # A donut fits the axle, until the cart's weight squashes it; Kelo eats the evidence.
    t.tell_whole(s1.item("Donut", ITEMS + "Donut", right=False), [
        [pop(donut, 0.5), anim(kelo, "hold", 0.1)],
        [jump(donut, (2.4, -3.0), 1.0, 1, 0.5)],
        [scale(donut, [0.6, 0.15, 1], 0.3, "InQuad"), move(donut, (2.4, -3.35), 0.3), snd("Squish")],
        [move(donut, (-0.8, -1.7), 0.6), scale(donut, 0.45, 0.6)],
        [anim(kelo, "eat", 1.6), shake(donut, [0.03, 0.03, 0], 1.6), sfx("Chomp")]])
    # The snail is happy to push, at a snail's pace; Kelo nods off waiting.
    t.tell_whole(s1.item("Snail", ITEMS + "Snail", right=False), [
        [pop(snail, 0.5), anim(kelo, "happy", 0.1)],
        [move(snail, (0.3, -2.95), 0.8), scale(snail, 0.35, 0.8)],
        [move(cart, (CART_AT[0] + 0.1, CART_AT[1]), 1.6), move(flat, (WHEEL_AT[0] + 0.1, WHEEL_AT[1]), 1.6),
         move(cones, (CONES_AT[0] + 0.1, CONES_AT[1]), 1.6), snd("Creep")],
        [anim(kelo, "idle", 0.1), pop(zzz), snd("Snore")],
        [wait(1.4)]])
    # A pump: the tyre fills, and the cart rolls on.
    t.tell_whole(s1.item("Pump", ITEMS + "Pump", right=True, fade_next=True), [
        [pop(pump, 0.7), anim(kelo, "push", 0.1)],
        [[scale(pump, [0.7, 0.55, 1], 0.2), scale(pump, 0.7, 0.2), scale(pump, [0.7, 0.55, 1], 0.2), scale(pump, 0.7, 0.2)],
         sfx_repeat("Pump", 2, 0.4)],
        [hide([flat, pump]), pop(wheel, 0.8), rotate(cart, 0, 0.3), rotate(cones, 0, 0.3), pop(sparkles), sfx("Ding")],
        [anim(kelo, "happy", 1.0)],
        [walk(kelo, (-0.9, GROUND), 0.8, name="push"), move(cart, (2.1, -1.5), 0.8), move(wheel, (2.3, -2.95), 0.8), move(cones, (2.0, -0.9), 0.8),
         rotate(wheel, -180, 0.8)]])

    # Stage 2: the sun blazes down and the cones start to melt.
    s2 = lv.stage()
    s2.intro.reset(sparkles, umbrella, fan, splat, magnifier, smoke, puddle, zzz)
    t.tell_whole(s2.intro, [
        [wait(0.3), place(kelo, KELO_AT), anim(kelo, "happy", 0.1), place(cart, CART_AT, 0.8), place(wheel, WHEEL_AT, 0.8),
         place(cones, CONES_AT, 0.8), show([cart, wheel, cones]), hide([flat, melting]), fade([beam], 0.9, 0), hide(beam)],
        [pop(sun, 1, 0.6), snd("Heat")],
        [shake(sun, [0.06, 0.06, 0], 1.0), anim(kelo, "idle", 0.1)],
        [hide(cones), show(melting), pop(puddle, 0.6, 0.8), snd("Drip"), anim(kelo, "scared", 0.1)],
        [anim(kelo, "sad", 1.0)]])
    # The fan blows the soft scoops straight off the cones and onto Kelo.
    t.tell_whole(s2.item("Fan", ITEMS + "Fan", right=False), [
        [pop(fan, 0.7), anim(kelo, "hold", 0.1), sfx("Whoosh")],
        [shake(melting, [0.08, 0.02, 0], 0.6)],
        [hide(melting), pop(splat, 0.8, 0.2), sfx("Splat"), anim(kelo, "scared", 0.1)],
        [anim(kelo, "sad", 0.1), hide(fan), wait(1.5)]])
    # A magnifying glass focuses the sun on the cones: smoke, and one big pink puddle.
    t.tell_whole(s2.item("Magnifier", ITEMS + "Magnifier", right=False), [
        [pop(magnifier, 0.7), anim(kelo, "happy", 0.1)],
        [pop(beam, 0.8, 0.3), snd("Sizzle")],
        [pop(smoke, 0.8), shake(melting, [0.05, 0.05, 0], 0.8)],
        [hide(melting), scale(puddle, 1.3, 0.6), anim(kelo, "scared", 0.1)],
        [hide([beam, magnifier]), anim(kelo, "sad", 0.1), wait(1.4)]])
    # A beach umbrella: shade over the cart, and the cones firm up again.
    t.tell_whole(s2.item("Umbrella", ITEMS + "Umbrella", right=True, fade_next=True), [
        [pop(umbrella, 0.9), sfx("Poof")],
        [hide(melting), show(cones), scale(puddle, 0, 0.5), pop(sparkles), sfx("Chime")],
        [anim(kelo, "happy", 0.1), shake(sun, [0.04, 0.04, 0], 0.8)],
        [anim(kelo, "wave", 1.0)],
        [wait(1.0)]])

    # Stage 3: at the gate the last customer arrives. It swallows a cone whole, and it is still hungry.
    s3 = lv.stage()
    s3.intro.reset(one_cone, tub, spoon, cup, sneeze, stars, hearts, sparkles, umbrella, puddle, splat, smoke)
    t.tell_whole(s3.intro, [
        [wait(0.3), place(kelo, (-2.6, GROUND)), anim(kelo, "idle", 0.1), place(cart, (-0.4, -1.5), 0.8), place(wheel, (-0.2, -2.95), 0.8),
         place(cones, (-0.5, -0.9), 0.8), show([cart, wheel, cones, elephant]), hide([flat, melting]), hide(sun), place(elephant, (8.5, ELEPHANT_AT[1]), 0.8)],
        [move(elephant, ELEPHANT_AT, 1.4), sfx_repeat("Level17/Stomp", 4, 0.35), shake(lv.camera, [0.1, 0.1, 0], 1.4), anim(kelo, "scared", 0.1)],
        [wait(0.5), anim(kelo, "idle", 0.1)],
        [pop(one_cone, 0.3), snd("Trumpet"), anim(kelo, "happy", 0.1)],
        [move(one_cone, (1.1, 0.4), 0.6, "InOutSine"), scale(one_cone, 0.25, 0.6)],
        [hide(one_cone), sfx("Gulp"), shake(elephant, [0.06, 0.02, 0], 0.4)],
        [shake(elephant, [0.04, 0.08, 0], 0.8), snd("Rumble"), anim(kelo, "scared", 0.6)]])
    # A spoonful tickles the trunk: the sneeze blows Kelo off his feet.
    t.tell_whole(s3.item("Spoon", ITEMS + "Spoon", right=False), [
        [pop(spoon, 0.5), anim(kelo, "hold", 0.1)],
        [move(spoon, (0.8, 0.2), 0.6, "InOutSine"), scale(spoon, 0.3, 0.6)],
        [shake(elephant, [0.06, 0.06, 0], 0.6), snd("Sniff")],
        [hide(spoon), pop(sneeze, 1, 0.25), snd("Achoo"), move(sneeze, (-1.8, -0.2), 0.5)],
        # He tumbles over in the air, so that he lands with his head towards the cart, not off the screen.
        [jump(kelo, (-3.0, FALLEN), 1.2, 1, 0.6), scale(kelo, [-1, 1, 1], 0.6), anim(kelo, "fail", once=True)],
        [wait(1.0)]])
    # The teacup is too small to hold: it slips off the trunk and lands on Kelo's head.
    t.tell_whole(s3.item("Teacup", ITEMS + "Teacup", right=False), [
        [pop(cup, 0.5), anim(kelo, "hold", 0.1)],
        [move(cup, (1.0, 0.3), 0.6, "InOutSine"), scale(cup, 0.35, 0.6)],
        [shake(cup, [0.05, 0.05, 0], 0.6)],
        [jump(cup, (-2.6, -0.2), 1.5, 1, 0.6), rotate(cup, 180, 0.6), scale(cup, 0.6, 0.6)],
        [pop(stars), snd("Clink"), anim(kelo, "dizzy", 0.1)],
        [wait(1.5)]])
    # A whole bucket of ice cream: the elephant trumpets for joy.
    t.tell_whole(s3.item("Bucket", ITEMS + "Bucket", right=True), [
        [pop(tub, 0.6), anim(kelo, "hold", 0.1)],
        [move(tub, (1.0, 0.2), 0.8, "InOutSine"), scale(tub, 0.8, 0.8)],
        [shake(tub, [0.05, 0.05, 0], 0.6), sfx("Chomp"), shake(elephant, [0.03, 0.03, 0], 0.6)],
        [hide(tub), pop(hearts), snd("Trumpet"), anim(kelo, "happy", 0.1)],
        [jump(elephant, ELEPHANT_AT, 0.6, 2, 1.0), jump(kelo, (-2.6, GROUND), 0.8, 2, 1.0)],
        [pop(sparkles), move(sparkles, (1.5, 1.2), 0), sfx("Chime"), anim(kelo, "wave", 1.2)],
        [wait(1.2)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, flat).gag("Donut", kelo, donut).gag("Snail", kelo, snail)
    s2.focus(kelo, melting).gag("Fan", kelo, splat).gag("Magnifier", smoke, puddle)
    s3.focus(kelo, elephant).gag("Spoon", kelo, sneeze).gag("Teacup", kelo, cup)
    return lv
