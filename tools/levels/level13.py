"""Level 13: the sandcastle contest on the beach, told as a story: Nuna judges, the best castle wins
her cup. Stages: the dry sand will not hold (the watering can wets it), a crab burrows into the
finished castle (a bucket over it), and the twist: it is a hermit crab with no shell, who only
wanted a home (a seashell).

Review from the contact sheets, English and Chinese: fair 4, funny 4, clear 4, story 4. Every
right item is the one a child names (wet the sand, trap the crab, give it a shell, with shells
lying on the beach); the vacuum gag plants the crab a stage early and the twist turns the villain
into the castle's first resident; the crab and the dry heap are small and pale, the weakest reads."""

from kit import *
from steps import Teller, pop, wait

ART = "Sprites/Level13/"
ITEMS = ART + "Items/"
GAGS = "Sprites/Gags/"
# The view is aimed low, so that the ground stays above the cards on a 3:4 screen.
VIEW_Y = -0.8
# Feet stand this high so that they clear the card row on a 16:9 screen too.
GROUND = -2.85
KELO_AT = (-1.6, GROUND)
NUNA_AT = (-3.7, GROUND)
HEAP_AT = (1.7, -2.25)
CASTLE_AT = (1.7, -1.05)
BUCKET_AT = (4.3, -2.1)
CRAB_SIZE = 0.9
CRAB_AT = (2.9, -1.95)
COVER_AT = (2.9, -1.6)
# Where Kelo holds a thing up to use it.
HELD = (-0.9, -1.2)
SPADE_AT = (-0.5, -2.0)


def build():
    lv = Level(13, sky="#7DD3F7")
    lv.sprite("Beach", ART + "Beach", (0, VIEW_Y), order=-100, background=True)
    lv.aim(VIEW_Y)
    lv.loop("Clouds", [ART + "Clouds"] * 2, 10.8, 30, -95, (0, 7.0))
    lv.loop("Foam", [ART + "Foam"] * 2, 10.8, 9, -90, (0, -0.15))
    heap = lv.sprite("Heap", ART + "Heap", HEAP_AT, order=5, active=False)
    castle = lv.sprite("Castle", ART + "Castle", CASTLE_AT, order=4, active=False)
    spade = lv.sprite("Spade", ART + "Spade", SPADE_AT, order=6, scale=[0.8, 0.8, 1], active=False)
    crab = lv.sprite("Crab", ART + "Crab", CRAB_AT, order=7, scale=[CRAB_SIZE, CRAB_SIZE, 1], active=False)
    crab_sad = lv.sprite("CrabSad", ART + "CrabSad", CRAB_AT, order=7, scale=[CRAB_SIZE, CRAB_SIZE, 1], active=False)
    bucket = lv.sprite("Bucket", ART + "Bucket", BUCKET_AT, order=8, scale=[0.8, 0.8, 1], active=False)
    nuna = lv.skeleton("Nuna", "Skeletons/Nuna", NUNA_AT, order=9, scale=[0.9, 0.9, 1])
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-7.5, GROUND), order=10)
    prop = lambda name, image, at, order=21: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    trophy = prop("Trophy", ART + "Trophy", (-3.7, 1.1), 22)
    can = prop("WateringCan", ART + "WateringCan", (0.1, -0.1))
    drops = prop("Drops", ART + "Drops", (1.6, -1.1), 22)
    sparkles = prop("Sparkles", GAGS + "Sparkles", (1.7, -0.5), 23)
    dryer = prop("Hairdryer", ART + "Hairdryer", HELD)
    sand_cloud = lv.sprite("SandCloud", ART + "SandCloud", (1.7, -1.7), order=24, active=False, scale=[0, 0, 1], alpha=0.85)
    sand_hat = prop("SandHat", ART + "HeapSmall", (-1.6, 0.45), 11)
    vacuum = prop("Vacuum", ART + "Vacuum", (0.2, -1.95))
    spray = prop("Spray", ART + "SandSpray", (3.5, -1.6), 6)
    magnet = prop("Magnet", ART + "Magnet", HELD)
    stars = prop("Stars", GAGS + "DizzyStars", (-1.6, 0.6), 23)
    ring = prop("SwimRing", ART + "SwimRing", HELD)
    tears = prop("Tears", ART + "Tears", (2.9, -1.45), 8)
    dream = prop("Dream", ART + "ThoughtHome", (3.0, 1.2), 22)
    shell = prop("Shell", ART + "Shell", HELD)
    crab_home = prop("CrabHome", ART + "CrabHome", CRAB_AT, 7)
    hearts = prop("Hearts", GAGS + "Hearts", (2.4, 1.6), 23)
    sock = prop("Sock", ART + "Sock", HELD)
    stink = prop("Stink", ART + "Stink", (2.9, -0.6), 22)
    cone = prop("IceCream", ART + "IceCream", HELD)
    puddle = prop("Puddle", ART + "Puddle", (2.9, -2.5), 6)
    contest = lv.caption("Contest", "level13.nuna.contest", position=(0, 420), size=(900, 240.5), font_size=50)
    snd = lambda name: sfx("Level13/" + name)
    t = Teller(lv)

    story, action = lv.open_with_story()
    t.tell_whole(story, [
        [pop(trophy, 0.8), snd("Fanfare"), anim(nuna, "wave", 0.1)],
        [wait(1.6), show(contest)],
        [walk(kelo, KELO_AT, 1.4)],
        [jump(kelo, KELO_AT, 0.8, 2, 0.8), anim(kelo, "happy", 0.1)]])
    t.tell_whole(action, [
        [move(trophy, (-3.7, 6.5), 0.6, "InQuad"), hide(contest), anim(kelo, "wave", 0.1), anim(nuna, "idle", 0.1)],
        [wait(0.4)]],
        then=[lv.start_first_stage()])
    t.tell_whole(lv.level_intro(), [[walk(kelo, KELO_AT, 1.4)], [anim(kelo, "wave", 1.0)]])

    # Stage 1: Kelo fills his bucket and turns it out, and the dry sand slumps into a heap.
    s1 = lv.stage()
    s1.intro.reset(can, drops, sparkles, dryer, sand_cloud, sand_hat, vacuum)
    t.tell_whole(s1.intro, [
        [wait(0.6), place(kelo, KELO_AT), anim(kelo, "push", 0.1), anim(nuna, "idle", 0.1), hide([trophy, crab, castle, heap]),
         show(bucket), place(bucket, (-0.5, -2.1), 0.8)],
        [shake(bucket, [0.06, 0.06, 0], 0.8), sfx_repeat("Dig", 2, 0.4)],
        [jump(bucket, (1.7, -1.85), 1.2, 1, 0.5), rotate(bucket, 180, 0.5), scale(bucket, 0.9, 0.5), anim(kelo, "idle", 0.1)],
        [wait(0.3), place(heap, HEAP_AT, [1, 0, 1]), show(heap)],
        [move(bucket, (1.7, -0.1), 0.5, "OutQuad"), scale(heap, [1, 1.5, 1], 0.3, "OutQuad")],
        [scale(heap, 1, 0.6, "InQuad"), snd("Slump"), anim(kelo, "scared", 0.1)],
        [jump(bucket, BUCKET_AT, 1.0, 1, 0.5), rotate(bucket, 0, 0.5), scale(bucket, 0.8, 0.5), anim(kelo, "sad", 0.1)],
        [wait(0.6)]])
    # The dryer blows the heap into a cloud that the sea breeze brings straight back.
    t.tell_whole(s1.item("Hairdryer", ITEMS + "Hairdryer", right=False), [
        [pop(dryer, 0.7), anim(kelo, "hold", 0.1)],
        [wait(0.3)],
        [[sfx("Whoosh"), wait(0.5)], scale(heap, 0, 0.5), pop(sand_cloud, 0.8, 0.5)],
        [move(sand_cloud, (-1.4, -1.3), 0.6, "InQuad"), scale(sand_cloud, 1.0, 0.6), hide(dryer)],
        [shake(sand_cloud, [0.12, 0.08, 0], 1.0), sfx("Cough"), anim(kelo, "dizzy", 0.1)],
        [move(sand_cloud, (-6.5, -0.9), 0.6, "InQuad"), pop(sand_hat, 1.3)],
        [wait(1.4)]])
    # The vacuum slurps the heap up, and a crab that was under it comes out of the hose onto Kelo's nose.
    t.tell_whole(s1.item("Vacuum", ITEMS + "Vacuum", right=False), [
        [pop(vacuum), anim(kelo, "happy", 0.1)],
        [[sfx("Vacuum"), wait(0.8)], scale(heap, 0, 0.8, "InQuad"), move(heap, (0.6, -2.1), 0.8, "InQuad"), shake(vacuum, [0.1, 0.1, 0], 0.8)],
        [wait(0.6), place(crab, (0.6, -1.7), 0.1), layer(crab, 12), show(crab)],
        [jump(crab, (-1.7, 0.2), 1.5, 1, 0.6), scale(crab, 0.55, 0.6)],
        [wait(0.4), snd("Pinch"), anim(kelo, "scared", 0.1)],
        [shake(crab, [0.06, 0.06, 0], 0.6), shake(lv.camera, [0.15, 0.1, 0], 0.6)],
        [wait(1.2)]])
    # Wet sand holds: the bucket comes up as a castle.
    t.tell_whole(s1.item("WateringCan", ITEMS + "WateringCan", right=True, fade_next=True), [
        [pop(can), anim(kelo, "hold", 0.1)],
        [rotate(can, -35, 0.4), pop(drops), sfx("Sprinkle")],
        [wait(1.0)],
        [hide([can, drops]), jump(bucket, (1.7, -1.85), 1.2, 1, 0.5), rotate(bucket, 180, 0.5), scale(bucket, 0.9, 0.5),
         anim(kelo, "push", 0.1)],
        [wait(0.4)],
        [move(bucket, (1.7, -0.1), 0.5, "OutQuad"), hide(heap), pop(castle, 1, 0.4)],
        [jump(bucket, BUCKET_AT, 1.0, 1, 0.5), rotate(bucket, 0, 0.5), scale(bucket, 0.8, 0.5), pop(sparkles), snd("TaDa"),
         anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1)],
        [wait(1.6)]])

    # Stage 2: a crab scuttles up and burrows into the castle's side.
    s2 = lv.stage()
    s2.intro.reset(magnet, ring, stars, spray, sand_hat, sparkles)
    t.tell_whole(s2.intro, [
        [wait(0.4), place(kelo, KELO_AT), anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1), hide(heap),
         show([castle, bucket, spade, crab]), place(castle, CASTLE_AT), place(bucket, BUCKET_AT, 0.8), place(spade, SPADE_AT, 0.8),
         layer(crab, 7),
         place(crab, (7.5, -1.95), CRAB_SIZE)],
        [move(crab, CRAB_AT, 1.4), sfx_repeat("Level13/Scuttle", 4, 0.35), anim(nuna, "idle", 0.1)],
        [wait(0.5), anim(kelo, "idle", 0.1)],
        [[*pop(spray), wait(1.4)], sfx_repeat("Dig", 3, 0.5), shake(castle, [0.08, 0.03, 0], 1.5), shake(crab, [0.06, 0.02, 0], 1.5),
         anim(kelo, "scared", 0.1), anim(nuna, "scared", 0.1)],
        [wait(0.4), anim(kelo, "sad", 0.1)]])
    # The magnet cannot pull a crab, but it does pull Kelo's metal spade, handle first.
    t.tell_whole(s2.item("Magnet", ITEMS + "Magnet", right=False), [
        [pop(magnet, 0.6), anim(kelo, "hold", 0.1), snd("Zing")],
        [shake(spade, [0.06, 0, 0], 0.6)],
        [move(spade, (-1.8, -0.1), 0.3, "InQuad"), rotate(spade, -90, 0.3)],
        [[*pop(stars), wait(0.3)], snd("Bonk"), hide(magnet), anim(kelo, "dizzy", 0.1)],
        [shake(castle, [0.08, 0.03, 0], 1.4), pop(spray), sfx("Dig")]])
    # The ring drops over the crab; one pinch and it zips off, hissing, onto Kelo's head.
    t.tell_whole(s2.item("SwimRing", ITEMS + "SwimRing", right=False), [
        [pop(ring, 0.7), anim(kelo, "happy", 0.1)],
        [jump(ring, (2.9, -2.2), 1.6, 1, 0.7), scale(ring, 0.8, 0.7)],
        [wait(0.3), snd("Pinch")],
        [move(ring, (3.6, 2.1), 0.35), rotate(ring, 200, 0.35), sfx("Deflate")],
        [move(ring, (-3.0, 2.7), 0.4), rotate(ring, 420, 0.4)],
        [move(ring, (-1.6, -1.1), 0.35, "InQuad"), rotate(ring, 540, 0.35), scale(ring, [0.8, 0.5, 1], 0.35)],
        [wait(1.4), anim(kelo, "scared", 0.1)]])
    # A bucket over the crab: caught, gently.
    t.tell_whole(s2.item("Bucket", ITEMS + "Bucket", right=True, fade_next=True), [
        [jump(bucket, (2.9, -0.7), 1.4, 1, 0.6), rotate(bucket, 180, 0.6), scale(bucket, 1.2, 0.6), anim(kelo, "push", 0.1)],
        [move(bucket, COVER_AT, 0.2, "InQuad"), hide(spray)],
        [[sfx("Thud"), wait(0.3)], hide(crab), shake(bucket, [0.06, 0.02, 0], 1.0)],
        [wait(0.8), anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1)],
        [wait(1.2)]])

    # Stage 3: under the bucket is a hermit crab with no shell, shivering: it only wanted a home.
    s3 = lv.stage()
    s3.intro.reset(sock, cone, stink, puddle, shell, crab_home, hearts, stars, tears, dream, spray, trophy)
    t.tell_whole(s3.intro, [
        [wait(0.5), place(kelo, KELO_AT), anim(kelo, "idle", 0.1), place(nuna, NUNA_AT), anim(nuna, "idle", 0.1), hide(crab),
         show([castle, bucket, crab_sad, spade]), place(spade, SPADE_AT, 0.8), place(crab_sad, CRAB_AT, CRAB_SIZE),
         place(bucket, COVER_AT, 1.2, 180)],
        [shake(bucket, [0.06, 0.02, 0], 0.8)],
        [move(bucket, (2.9, 0.7), 0.6, "OutQuad"), snd("Lift")],
        [jump(bucket, BUCKET_AT, 1.0, 1, 0.5), rotate(bucket, 0, 0.5), scale(bucket, 0.8, 0.5), anim(kelo, "scared", 0.1)],
        [shake(crab_sad, [0.05, 0, 0], 1.8, 40), pop(tears), anim(kelo, "sad", 0.1), anim(nuna, "sad", 0.1)],
        [pop(dream), sfx("Aww")],
        [wait(0.8)]])
    # In the sock the crab is snug for a sniff, then the smell knocks it flat.
    t.tell_whole(s3.item("Sock", ITEMS + "Sock", right=False), [
        [pop(sock, 0.7), anim(kelo, "hold", 0.1)],
        [jump(sock, (2.9, -1.8), 1.0, 1, 0.5), scale(sock, 0.9, 0.5), rotate(sock, -70, 0.5), hide(tears)],
        [wait(0.4), hide(crab_sad), pop(stink), snd("Pew"), hide(dream)],
        [rotate(sock, -90, 0.4), move(sock, (3.1, -1.9), 0.4), anim(kelo, "scared", 0.1)],
        [wait(1.4), place(stars, (3.0, -1.5)), pop(stars), anim(nuna, "sad", 0.1)]])
    # The cone fits, for as long as the sun lets it.
    t.tell_whole(s3.item("IceCream", ITEMS + "IceCream", right=False), [
        [pop(cone, 0.7), anim(kelo, "happy", 0.1)],
        [jump(cone, (2.75, -1.5), 1.0, 1, 0.5), scale(cone, 0.9, 0.5), rotate(cone, 120, 0.5), hide(tears)],
        [wait(0.6), anim(kelo, "idle", 0.1)],
        [scale(cone, [0.9, 0.2, 1], 1.0, "InQuad"), move(cone, (2.75, -2.3), 1.0, "InQuad"), pop(puddle, 1, 0.8), snd("Drip")],
        [wait(1.4), hide(cone), anim(kelo, "sad", 0.1), shake(crab_sad, [0.05, 0.02, 0], 1.2, 40)]])
    # A shell of its own: the crab moves in, and the castle gets its first resident.
    t.tell_whole(s3.item("Shell", ITEMS + "Shell", right=True), [
        [pop(shell, 0.7), anim(kelo, "hold", 0.1), sfx("Chime")],
        [move(shell, (2.7, -2.0), 0.5, "OutQuad"), scale(shell, 0.8, 0.5)],
        [wait(0.3), hide([tears, dream, crab_sad, shell]), place(crab_home, CRAB_AT, CRAB_SIZE), show(crab_home), snd("Pop")],
        [jump(crab_home, (1.35, 0.22), 2.0, 1, 0.8), pop(hearts)],
        [walk(nuna, (-3.2, GROUND), 0.5), anim(kelo, "happy", 0.1)],
        [place(trophy, (-1.6, 1.8)), anim(nuna, "happy", 0.1)],
        [pop(trophy, 0.8), snd("Fanfare")],
        [jump(kelo, KELO_AT, 0.8, 2, 0.8)],
        [wait(1.2)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, heap).gag("Hairdryer", kelo, sand_hat).gag("Vacuum", kelo, crab)
    s2.focus(kelo, castle, crab).gag("Magnet", kelo, spade).gag("SwimRing", kelo, ring)
    s3.focus(kelo, crab_sad).gag("Sock", sock, stars).gag("IceCream", crab_sad, puddle)
    return lv
