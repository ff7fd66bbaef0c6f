"""Level 16: on Nuna's farm a crow snatches her straw hat and Kelo gives chase. Stages: a wide mud
puddle (rubber boots wade it), the crow out of reach on the scarecrow (seeds bring it down, but it
grabs the hat again), and the twist: it was leading them to a lamb stuck in a ditch (a plank makes a
ramp), and it gives the hat back.

Review from the contact sheets, English and Chinese: fair 4, funny 4, clear 4, story 4. Boots for
mud, seeds for a bird and a ramp for a lamb are the plain answers, and the lamb slides back down the
steep side before the choice, so the pillow and the cabbage lose for a reason on screen; the cow's
lick and the giant sponge are the best gags; the crow is small, so it sits high and dark on light."""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level16/"
ITEMS = ART + "Items/"
GAGS = "Sprites/Gags/"
# The view is aimed low, so that the ground and the puddle stay above the cards on a 16:9 screen.
VIEW_Y = -1.6
GROUND = -3.35
NUNA_AT = (-4.0, GROUND)
KELO_AT = (-2.0, GROUND)
# Knocked flat, Kelo lies a little up the field, so that he stays clear of the cards.
FALLEN = GROUND + 0.4
PUDDLE_AT = (1.8, -3.0)
HAT_ON_NUNA = (-4.0, -0.55)
FENCE_POST = (4.4, -1.0)
SCARECROW_TOP = (3.4, 1.0)
DITCH_AT = (2.3, -1.9)
LAMB_IN_DITCH = (2.3, -2.15)
# The flying crow faces left as drawn; flipped, it flies right.
RIGHTWARD = [-0.6, 0.6, 1]


def build():
    lv = Level(16, sky="#86CFF0")
    lv.sprite("Farm", ART + "Farm", (0, VIEW_Y), order=-100, background=True)
    lv.aim(VIEW_Y)
    lv.loop("Clouds", [ART + "Clouds"] * 2, 10.8, 30, -95, (0, VIEW_Y + 7.8))
    puddle = lv.sprite("Puddle", ART + "Puddle", PUDDLE_AT, order=3)
    scarecrow = lv.sprite("Scarecrow", ART + "Scarecrow", (3.4, -1.55), order=2, scale=[0.85, 0.85, 1], active=False)
    ditch = lv.sprite("Ditch", ART + "Ditch", DITCH_AT, order=2, active=False)
    lamb = lv.sprite("Lamb", ART + "Lamb", LAMB_IN_DITCH, order=3, scale=[0.8, 0.8, 1], active=False)
    nuna = lv.skeleton("Nuna", "Skeletons/Nuna", NUNA_AT, order=9, scale=[0.9, 0.9, 1])
    hat = lv.sprite("StrawHat", ART + "StrawHat", HAT_ON_NUNA, order=13, scale=[0.6, 0.6, 1])
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", KELO_AT, order=10)
    crow = lv.sprite("Crow", ART + "Crow", FENCE_POST, order=14, scale=[0.6, 0.6, 1], active=False)
    flying = lv.sprite("CrowFlying", ART + "CrowFlying", (-7.0, 3.0), order=14, scale=[0.6, 0.6, 1], active=False)
    prop = lambda name, image, at, order=21: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    boots = prop("Boots", ART + "Boots", (-1.9, -3.0), 11)
    sponge = prop("Sponge", ART + "Sponge", (-1.2, -1.8), 4)
    pig = prop("Pig", ART + "Pig", (-1.4, -2.8), 4)
    splat = prop("MudSplat", ART + "MudSplat", (-1.9, -1.8), 22)
    stars = prop("Stars", GAGS + "DizzyStars", (-2.0, 0.1), 23)
    seeds = prop("Seeds", ART + "Seeds", (1.2, -1.7), 12)
    scatter = prop("SeedsScatter", ART + "SeedsScatter", (1.8, -3.1), 4)
    fan = prop("Fan", ART + "Fan", (1.2, -1.9), 12)
    swirl = prop("HaySwirl", ART + "HaySwirl", (2.2, -1.2), 22)
    hay = prop("HayHair", ART + "HayHair", (2.0, -0.15), 12)
    bell = prop("Cowbell", ART + "Cowbell", (1.2, -1.6), 12)
    cow = lv.sprite("Cow", ART + "Cow", (-7.5, -2.3), order=11, active=False, scale=[0.8, 0.8, 1])
    plank = prop("Plank", ART + "Plank", (0.0, -1.7), 4)
    pillow = prop("Pillow", ART + "Pillow", (0.0, -1.7), 4)
    cabbage = prop("Cabbage", ART + "Cabbage", (0.0, -1.7), 4)
    bleat = prop("Bleat", ART + "Bleat", (3.3, -1.0), 22)
    zzz = prop("Zzz", ART + "Zzz", (3.2, -0.9), 22)
    burp = prop("Burp", GAGS + "Puff", (1.7, -1.6), 22)
    hearts = prop("Hearts", GAGS + "Hearts", (-2.0, 0.8), 23)
    snd = lambda name: sfx("Level16/" + name)
    t = Teller(lv)

    t.tell_whole(lv.level_intro(), [[anim(nuna, "wave", 1.0), anim(kelo, "wave", 1.0)]])

    # Stage 1: the crow swoops off with Nuna's hat to the fence over the mud.
    s1 = lv.stage()
    s1.intro.reset(boots, sponge, pig, splat, stars)
    t.tell_whole(s1.intro, [
        [wait(0.3), place(kelo, KELO_AT), anim(kelo, "idle", 0.1), place(nuna, NUNA_AT, 0.9), anim(nuna, "happy", 0.1),
         place(hat, HAT_ON_NUNA, 0.6), place(puddle, PUDDLE_AT), show(puddle), hide(crow), show(flying), place(flying, (-7.0, 3.0), RIGHTWARD)],
        [move(flying, (-4.0, -0.3), 0.8, "InQuad"), snd("Caw")],
        [move(flying, FENCE_POST, 1.2, "OutQuad"), move(hat, (4.6, -1.3), 1.2, "OutQuad"), anim(nuna, "scared", 0.1)],
        [hide(flying), show(crow), move(hat, (4.2, -1.3), 0)],
        [anim(nuna, "sad", 0.1), walk(kelo, (-0.7, GROUND), 0.7)],
        [move(kelo, (-0.5, GROUND - 0.5), 0.4), snd("Squelch")],
        [move(kelo, (-0.9, GROUND), 0.4), anim(kelo, "scared", 0.1)],
        [anim(kelo, "sad", 0.1), shake(crow, [0.04, 0.04, 0], 0.6), snd("Caw")]])
    # The sponge drinks up the puddle and swells into a wall, and Kelo bounces off it.
    t.tell_whole(s1.item("Sponge", ITEMS + "Sponge", right=False), [
        [pop(sponge, 0.6), anim(kelo, "hold", 0.1)],
        [jump(sponge, (1.8, -2.9), 1.0, 1, 0.5)],
        [scale(sponge, 2.4, 1.0, "OutBack"), move(sponge, (1.8, -0.9), 1.0, "OutBack"), scale(puddle, [0.3, 0.3, 1], 1.0), snd("Squelch")],
        [walk(kelo, (-0.4, GROUND), 0.4)],
        [jump(kelo, (-1.8, FALLEN), 1.0, 1, 0.5), sfx("Boing")],
        [anim(kelo, "fail", once=True)],
        [wait(1.0)]])
    # The pig loves mud: it dives in and showers everyone.
    t.tell_whole(s1.item("Pig", ITEMS + "Pig", right=False), [
        [pop(pig, 0.8), snd("Oink")],
        [jump(pig, (1.6, -2.9), 1.2, 1, 0.6)],
        [sfx("Sploosh"), shake(pig, [0.15, 0.08, 0], 1.0), shake(puddle, [0.06, 0.04, 0], 1.0)],
        [pop(splat), anim(kelo, "scared", 0.1), anim(nuna, "scared", 0.1), snd("Oink")],
        [wait(1.4), anim(kelo, "sad", 0.1)]])
    # Rubber boots: Kelo wades across, and the crow flaps off again.
    t.tell_whole(s1.item("Boots", ITEMS + "Boots", right=True, fade_next=True), [
        [pop(boots, 0.5), anim(kelo, "happy", 0.1)],
        [wait(0.3), hide(boots)],
        [walk(kelo, (3.0, GROUND), 1.8), sfx_repeat("Level16/Squelch", 4, 0.45)],
        [hide(crow), show(flying), place(flying, FENCE_POST, RIGHTWARD), snd("Caw")],
        [move(flying, (7.5, 2.5), 1.0, "InQuad"), move(hat, (7.7, 2.2), 1.0, "InQuad"), anim(kelo, "wave", 0.1)],
        [wait(0.6)]])

    # Stage 2: the crow sits on the scarecrow's hat, well out of reach.
    s2 = lv.stage()
    s2.intro.reset(seeds, scatter, fan, swirl, hay, bell, stars, splat)
    t.tell_whole(s2.intro, [
        [wait(0.3), place(kelo, (-0.6, GROUND)), anim(kelo, "idle", 0.1), place(nuna, (-3.6, GROUND), 0.9), anim(nuna, "sad", 0.1),
         hide([puddle, crow]), show([scarecrow, flying]), place(flying, (7.5, 3.0), 0.6), place(cow, (-7.5, -2.3), 0.8), hide(cow)],
        [move(flying, SCARECROW_TOP, 1.0, "OutQuad"), move(hat, (3.2, 0.7), 1.0, "OutQuad"), snd("Caw")],
        [hide(flying), show(crow), place(crow, SCARECROW_TOP, 0.6), walk(kelo, (1.1, GROUND), 0.7)],
        [jump(kelo, (1.1, GROUND), 1.2, 1, 0.6)],
        [jump(kelo, (1.1, GROUND), 1.2, 1, 0.6), shake(crow, [0.04, 0.04, 0], 0.6), snd("Caw")],
        [anim(kelo, "sad", 0.6)]])
    # The fan blows the scarecrow's straw all over Kelo.
    t.tell_whole(s2.item("Fan", ITEMS + "Fan", right=False), [
        [pop(fan, 0.6), anim(kelo, "hold", 0.1)],
        [sfx("Whoosh"), pop(swirl, 1, 0.5), shake(scarecrow, [0.1, 0.02, 0], 1.0)],
        [move(swirl, (2.0, -1.2), 0.6), scale(swirl, 0.6, 0.6)],
        [hide(swirl), pop(hay), anim(kelo, "dizzy", 0.1), hide(fan)],
        [shake(crow, [0.05, 0.05, 0], 1.2), snd("Caw")],
        [wait(0.6)]])
    # The cowbell calls the cow, which gallops up and licks Kelo's face.
    t.tell_whole(s2.item("Cowbell", ITEMS + "Cowbell", right=False), [
        [pop(bell, 0.6), anim(kelo, "hold", 0.1), snd("Clang")],
        [show(cow), move(cow, (0.2, -2.3), 1.0, "InQuad"), snd("Moo"), hide(bell)],
        [jump(kelo, (2.4, FALLEN), 0.8, 1, 0.4), anim(kelo, "scared", 0.1)],
        [shake(cow, [0.06, 0.06, 0], 1.0), snd("Lick"), anim(kelo, "fail", once=True)],
        [wait(1.2)]])
    # Seeds bring the crow down, but it snatches the hat up again and flies off calling.
    t.tell_whole(s2.item("Seeds", ITEMS + "Seeds", right=True, fade_next=True), [
        [pop(seeds, 0.6), anim(kelo, "hold", 0.1)],
        [pop(scatter), hide(seeds), sfx("Sprinkle")],
        [hide(crow), show(flying), place(flying, SCARECROW_TOP, 0.6), move(flying, (2.8, -2.6), 0.8, "InOutSine"),
         move(hat, (3.3, -3.0), 0.8, "InQuad")],
        [hide(flying), show(crow), place(crow, (2.8, -2.6), 0.6), shake(crow, [0.03, 0.06, 0], 0.8), snd("Peck")],
        [walk(kelo, (1.6, GROUND), 0.4)],
        [hide(crow), show(flying), place(flying, (2.8, -2.6), RIGHTWARD)],
        [move(flying, (7.5, 1.5), 1.0, "InQuad"), move(hat, (7.7, 1.2), 1.0, "InQuad"), snd("Caw")],
        [anim(kelo, "scared", 0.6)]])

    # Stage 3: the twist. The crow calls from the fence above a ditch, where a lamb is stuck.
    s3 = lv.stage()
    s3.intro.reset(plank, pillow, cabbage, bleat, zzz, burp, hearts, scatter)
    t.tell_whole(s3.intro, [
        [wait(0.3), place(kelo, (-0.6, GROUND)), anim(kelo, "idle", 0.1), place(nuna, (-3.6, GROUND), 0.9), anim(nuna, "idle", 0.1),
         hide([scarecrow, cow, crow]), show([ditch, lamb, flying]), place(lamb, LAMB_IN_DITCH, 0.8), place(flying, (7.5, 2.5), 0.6)],
        [move(flying, FENCE_POST, 1.0, "OutQuad"), move(hat, (4.2, -1.3), 1.0, "OutQuad"), snd("Caw")],
        [hide(flying), show(crow), pop(bleat, 0.7), snd("Baa")],
        [jump(lamb, (2.3, -1.5), 0.8, 1, 0.4), anim(kelo, "scared", 0.1), anim(nuna, "scared", 0.1)],
        [move(lamb, LAMB_IN_DITCH, 0.4, "InQuad"), snd("Slide")],
        [anim(kelo, "sad", 0.1), anim(nuna, "sad", 0.1), shake(lamb, [0.04, 0, 0], 0.8)]])
    # A pillow makes the ditch cosy, and the lamb just goes to sleep in it.
    t.tell_whole(s3.item("Pillow", ITEMS + "Pillow", right=False), [
        [pop(pillow, 0.6), anim(kelo, "hold", 0.1), hide(bleat)],
        [jump(pillow, (2.3, -2.6), 1.2, 1, 0.6), scale(pillow, 0.8, 0.6)],
        [move(lamb, (2.3, -2.3), 0.4), pop(zzz), snd("Snore")],
        [wait(1.6), anim(kelo, "sad", 0.1), anim(nuna, "sad", 0.1)]])
    # The cabbage goes down in three bites and comes back up as a burp; the lamb is still stuck.
    t.tell_whole(s3.item("Cabbage", ITEMS + "Cabbage", right=False), [
        [pop(cabbage, 0.6), anim(kelo, "hold", 0.1), hide(bleat)],
        [jump(cabbage, (2.0, -2.2), 1.2, 1, 0.6), scale(cabbage, 0.6, 0.6)],
        [sfx_repeat("Chomp", 3, 0.3), scale(cabbage, 0.2, 0.9), shake(lamb, [0.03, 0.04, 0], 0.9)],
        [hide(cabbage), pop(burp, 0.5), snd("Burp"), anim(kelo, "scared", 0.1)],
        [hide(burp), jump(lamb, (2.3, -1.5), 0.8, 1, 0.4)],
        [move(lamb, LAMB_IN_DITCH, 0.4, "InQuad"), snd("Slide")],
        [wait(1.2), anim(kelo, "sad", 0.1)]])
    # A plank for a ramp: the lamb trots out, and the crow gives Nuna her hat back.
    t.tell_whole(s3.item("Plank", ITEMS + "Plank", right=True), [
        [pop(plank, 0.6), anim(kelo, "hold", 0.1), hide(bleat)],
        [move(plank, (1.3, -1.8), 0.5, "OutQuad"), scale(plank, 1.7, 0.5), rotate(plank, -60, 0.5), sfx("Thud")],
        [move(lamb, (1.6, -1.9), 0.5), snd("Baa")],
        [move(lamb, (0.6, -1.0), 0.7)],
        [jump(lamb, (0.6, -2.7), 1.0, 1, 0.5), anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1)],
        [hide(crow), show(flying), place(flying, FENCE_POST, 0.6), snd("Caw")],
        [move(flying, (-3.8, -0.1), 1.4, "InOutSine"), move(hat, HAT_ON_NUNA, 1.4, "InOutSine")],
        [move(flying, (-7.5, 3.5), 0.8, "InQuad"), pop(hearts), sfx("Chime"), anim(nuna, "wave", 1.2)],
        [wait(1.2)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, puddle).gag("Sponge", kelo, sponge).gag("Pig", kelo, pig)
    s2.focus(kelo, crow).gag("Fan", kelo).gag("Cowbell", kelo, cow)
    s3.focus(kelo, lamb).gag("Pillow", lamb).gag("Cabbage", lamb)
    return lv
