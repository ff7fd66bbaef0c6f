"""Level 12: Kelo's night at the circus, told as a story. Stages: a roaring lion with its mane in knots
and its dinner bowl still heaped (it wants a comb, not a steak), the high wire, and the human
cannonball, whose fuse the match lights; the twist: the lion Kelo combed catches him.

Review (contact sheets, English and Chinese): fair 4, funny 4, clear 4, story 4. The tangled mane and
the full bowl show what the lion wants before the pick; the match lights the fuse it is drawn with,
and the pepper only makes Kelo sneeze himself out of the barrel; the steak slaps back in his face,
the chair gives way, the banana leaves him hanging upside down from the wire, the skates shoot him
into the net: each its own gag; the roaring lion of the first stage is the catcher of the last.

Independent review (of this version, before its framing moves; by someone who had not seen the
level, from its contact sheets alone): fair 4, funny 4, clear 4, story 3. the full meat bowl shows
why the steak fails and the twig in the mane asks for the comb; umbrella to balance, match lights
the cannon / steak in the face, pepper sneeze; the banana slip repeats level 2 / crowd dots are busy
but the cast reads; the pepper shaker could be salt / the last level: a show finale, but after the
win only the usual popup, no ending"""

from kit import *
from steps import Teller, pop, then_start, wait

ART = "Sprites/Level12/"
ITEMS = ART + "Items/"
GROUND = -3.0
LION_SIZE = 0.6
LION_HOME = (2.6, -1.35)
WIRE = 1.4
WIRE_START, WIRE_END = -3.7, 3.7
NET_AT = (0, -1.5)
CURTAINS_OPEN = 7.6
BOWL_AT = (3.7, -3.05)
CATCHER = (3.6, -1.7)
FUSE_END = (-0.2, -2.8)
FUSE_IN = (-1.9, -2.75)
NUNA_BY_FUSE = (1.0, GROUND)
MUZZLE = (-0.9, -0.6)
CIRCUS = "Level12/Circus"


def build():
    lv = Level(12, sky="#2B1E3F")
    lv.aim(-0.8)
    lv.sprite("BigTop", ART + "BigTop", order=-100, background=True)
    spot = lv.sprite("Spotlight", ART + "Spotlight", (0, 4.6), order=30, active=False)
    # The poles stand behind the wire, which is what the stage is about.
    poles = lv.sprite("TightropePoles", ART + "TightropePoles", (0, WIRE - 4.11), order=2, active=False)
    wire = lv.sprite("Tightrope", ART + "Tightrope", (0, WIRE - 0.05), order=3, active=False)
    net = lv.sprite("Net", ART + "Net", NET_AT, order=14, active=False)
    cannon = lv.sprite("Cannon", ART + "Cannon", (-2.4, -1.4), order=12, active=False)
    cushion = lv.sprite("Cushion", ART + "Cushion", (3.2, -2.8), order=7, active=False)
    bowl = lv.sprite("FoodBowl", ART + "FoodBowl", BOWL_AT, order=7, scale=[0.6, 0.6, 1])
    lion = lv.sprite("LionAngry", ART + "LionAngry", LION_HOME, order=6, scale=[LION_SIZE, LION_SIZE, 1])
    lion_happy = lv.sprite("LionHappy", ART + "LionHappy", LION_HOME, order=6, active=False, scale=[LION_SIZE, LION_SIZE, 1])
    nuna = lv.skeleton("Nuna", "Skeletons/Nuna", (-3.8, GROUND), order=9, scale=[0.9, 0.9, 1])
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (0, GROUND), order=10)
    left = lv.sprite("CurtainLeft", ART + "CurtainLeft", (-2.7, 0), order=35)
    right = lv.sprite("CurtainRight", ART + "CurtainRight", (2.7, 0), order=35)
    # The confetti falls unseen from the start; the win shows it.
    confetti = lv.loop("Confetti", [ART + "Confetti"] * 2, 12, 3, 45, (0, -6), vertical=True, active=False)
    prop = lambda name, image, at, order=21: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    roar = prop("Roar", ART + "Roar", (1.4, 0.6), 20)
    steak = prop("Steak", ITEMS + "Steak", (0.4, -1.2))
    chair = prop("Chair", ITEMS + "Chair", (0.6, -2.2))
    broken = prop("ChairBroken", ART + "ChairBroken", (0.6, -2.0))
    comb = prop("Comb", ITEMS + "Comb", (1.6, -0.6))
    notes = prop("Notes", ART + "Notes", (2.6, 1.0), 22)
    skates = prop("Skates", ITEMS + "Skates", (WIRE_START, WIRE + 0.15))
    banana = prop("Banana", ITEMS + "Banana", (-1.6, WIRE + 0.2))
    umbrella = prop("Umbrella", ART + "UmbrellaOpen", (WIRE_START + 0.1, WIRE + 1.85))
    match = prop("Match", ITEMS + "Match", (0.5, -1.9))
    spark = prop("Spark", "Sprites/Gags/Sparkles", FUSE_END, 22)
    blast = prop("Blast", "Sprites/Gags/Puff", MUZZLE, 22)
    pepper = prop("Pepper", ITEMS + "Pepper", (-0.6, -1.0))
    sneeze = prop("Sneeze", ART + "Sneeze", (-0.2, 0.8), 22)
    stars = prop("Stars", ART + "Stars", (0, 0), 23)
    snd = lambda name: sfx("Level12/" + name)
    t = Teller(lv)
    # The lion paces while Kelo makes up his mind; whatever he picks stops it.
    pacing = lv.root.child("Pacing")
    pace_right, pace_left = pacing.child("Right"), pacing.child("Left")
    pace_right.add({"type": "ActionController", **move_by(lion, (0.8, 0), 1.0, "InOutSine"),
                    "CallBackEvent": [call(pace_left, "ActionController", "OnAction")]})
    pace_left.add({"type": "ActionController", **move_by(lion, (-0.8, 0), 1.0, "InOutSine"),
                   "CallBackEvent": [call(pace_right, "ActionController", "OnAction")]})
    calm_lion = [stop(pace_left), [wait(0.05), stop(pace_right)]]
    open_curtains = [move(left, (-CURTAINS_OPEN, 0), 1.2, "InOutSine"), move(right, (CURTAINS_OPEN, 0), 1.2, "InOutSine")]

    story, action = lv.open_with_story()
    t.tell(story, [
        [pop(spot), snd("Drumroll"), anim(kelo, "happy", 0.1)],
        [jump(kelo, (0, GROUND), 0.6, 2, 0.8)],
        [anim(kelo, "wave", 1.2)]])
    t.tell(action, [
        [fade_scene(1.0), music(CIRCUS)],
        [*open_curtains, hide(spot), walk(kelo, (-0.8, GROUND), 1.0)],
        [anim(nuna, "wave", 1.4), anim(kelo, "happy", 0.1)]],
        then=[lv.start_first_stage()])
    t.tell(lv.level_intro(), [open_curtains, [anim(kelo, "wave", 1.2)]])

    # Stage 1: the lion roars at him.
    s1 = lv.stage()
    t.tell(s1.intro, [
        [place(kelo, (-0.8, GROUND)), place(left, (-CURTAINS_OPEN, 0)), place(right, (CURTAINS_OPEN, 0)), music(CIRCUS),
         show([lion, bowl]), place(lion, LION_HOME, LION_SIZE), place(steak, (0.4, -1.2), 0),
         hide([spot, roar, steak, chair, broken, comb, notes])],
        [pop(roar), snd("Roar"), shake(lion, [0.1, 0.05, 0], 0.8), anim(kelo, "scared", 0.1)],
        [[hide(roar), wait(0.4)], then_start(pace_right)]])
    # Its bowl is full: the lion sniffs the steak and swats it back into Kelo's face.
    t.tell(s1.item("Steak", ITEMS + "Steak", right=False), [
        [pop(steak, 0.7), *calm_lion],
        [place(lion, LION_HOME, LION_SIZE), move(steak, (1.6, -0.9), 0.4, "InQuad")],
        [rotate(lion, 12, 0.3), pop(roar, 1.0)],
        [move(steak, (-0.8, -1.0), 0.35, "InQuad"), rotate(steak, 200, 0.35), rotate(lion, 0, 0.3)],
        [anim(kelo, "dizzy", 1.6), sfx("Splat"), hide(roar)]])
    # The tamer's chair: the lion sits on it, and it gives way.
    t.tell(s1.item("Chair", ITEMS + "Chair", right=False), [
        [pop(chair, 0.9), *calm_lion],
        [place(lion, LION_HOME, LION_SIZE), wait(0.1)],
        [move(lion, (0.8, -1.0), 0.6, "InOutSine")],
        [hide(chair), pop(broken, 1, 0.2), snd("Crack"), shake(lv.camera, [0.15, 0.15, 0], 0.5)],
        [anim(kelo, "scared", 1.0)]])
    t.tell(s1.item("Comb", ITEMS + "Comb", right=True, fade_next=True), [
        [pop(comb, 0.6), *calm_lion],
        [place(lion, LION_HOME, LION_SIZE), walk(kelo, (0.6, GROUND), 0.6)],
        [[rotate(comb, 20, 0.35), rotate(comb, -20, 0.35), rotate(comb, 20, 0.35), rotate(comb, -20, 0.35)], snd("Purr")],
        [hide([lion, comb]), show(lion_happy), pop(notes)],
        [rotate(lion_happy, -15, 0.4), anim(kelo, "happy", 0.1)],
        [anim(kelo, "happy", 2.2)]])

    # Stage 2: the high wire.
    s2 = lv.stage()
    t.tell(s2.intro, [
        [hide([lion, lion_happy, bowl, notes, skates, banana, umbrella, stars]), show([poles, wire, net]), music(CIRCUS),
         place(kelo, (WIRE_START, WIRE), 0.7), place(umbrella, (WIRE_START + 0.1, WIRE + 1.85), 0), anim(kelo, "idle", 0.1)],
        [zoom(lv.camera, -0.8, 1.2), anim(kelo, "scared", 0.1)],
        [shake(kelo, [0.04, 0, 0], 1.2)],
        [zoom(lv.camera, 0, 0.4)]])
    # Skates on a wire: too fast, and off into the net.
    t.tell(s2.item("Skates", ITEMS + "Skates", right=False), [
        [pop(skates, 0.4)],
        [walk(kelo, (1.0, WIRE), 0.5, name="scared", ease="InQuad"), move(skates, (1.0, WIRE + 0.15), 0.5, "InQuad")],
        [jump(kelo, (2.0, NET_AT[1] - 0.3), 1.0, 1, 0.6), hide(skates), snd("Whee")],
        [shake(net, [0.05, 0.15, 0], 0.6), anim(kelo, "fail", once=True)]])
    t.tell(s2.item("Umbrella", ITEMS + "Umbrella", right=True, fade_next=True), [
        [pop(umbrella, 0.5), anim(kelo, "hold", 0.1)],
        [walk(kelo, (WIRE_END, WIRE), 3.4), move(umbrella, (WIRE_END + 0.1, WIRE + 1.85), 3.4),
         [rotate(umbrella, 15, 0.5), rotate(umbrella, -15, 1.0), rotate(umbrella, 10, 1.0), rotate(umbrella, 0, 0.5)]],
        [anim(kelo, "happy", 2.0), snd("Cheer")]])
    # A banana skin on the wire: his feet go over his head and he hangs under it, swinging.
    t.tell(s2.item("Banana", ITEMS + "Banana", right=False), [
        [pop(banana, 0.5)],
        [walk(kelo, (-1.6, WIRE), 1.0)],
        [rotate(kelo, 180, 0.45, "OutBack"), snd("Slip"), move(banana, (-0.4, NET_AT[1] - 0.2), 0.8, "InQuad")],
        [anim(kelo, "scared", 0.1), shake(kelo, [0.12, 0, 0], 1.4, 6), hide(banana), place(stars, (-1.6, WIRE - 2.35), 0)],
        [pop(stars)]])

    # Stage 3: the human cannonball, helmet on; the lion Kelo combed waits with the cushion.
    s3 = lv.stage()
    t.tell(s3.intro, [
        [hide([poles, wire, net, umbrella, match, spark, blast, pepper, sneeze, stars, lion]), show([cannon, cushion, lion_happy]), music(CIRCUS),
         place(lion_happy, CATCHER, LION_SIZE), place(kelo, (-0.8, GROUND)), place(nuna, (-3.8, GROUND), 0.9), skin(kelo, "Astro"),
         layer(kelo, 10), anim(kelo, "idle", 0.1)],
        [walk(kelo, (-2.6, -1.6), 1.2), layer(kelo, 8), walk(nuna, NUNA_BY_FUSE, 1.2)],
        [anim(nuna, "wave", 1.4), anim(kelo, "happy", 0.1)],
        [anim(kelo, "idle", 0.8)]])
    # Nuna lights the fuse; it sparks into the cannon, and off he goes.
    t.tell(s3.item("Match", ITEMS + "Match", right=True), [
        [pop(match, 0.6)],
        [move(match, FUSE_END, 0.5, "OutQuad")],
        [pop(spark, 0.4), sfx("Fuse"), hide(match)],
        [move(spark, FUSE_IN, 1.0), shake(cannon, [0.03, 0.03, 0], 1.0)],
        [hide(spark), pop(blast, 1.0, 0.25), sfx("Boom"), shake(lv.camera, [0.2, 0.2, 0], 0.4), layer(kelo, 20)],
        [jump(kelo, (3.2, -2.4), 6.0, 1, 1.2), [wait(0.4), hide(blast)], place(notes, (3.4, 0.9), 0)],
        [show(confetti), anim(kelo, "happy", 0.1), anim(nuna, "happy", 0.1), rotate(lion_happy, -15, 0.4),
         snd("Cheer"), music_back()],
        [pop(notes)],
        [anim(kelo, "happy", 3.0)]])
    # Pepper in the barrel: Kelo sneezes himself out of it, head over heels.
    t.tell(s3.item("Pepper", ITEMS + "Pepper", right=False), [
        [pop(pepper, 0.6)],
        [move(pepper, MUZZLE, 0.4), shake(pepper, [0.08, 0.08, 0], 0.6)],
        [hide(pepper), shake(cannon, [0.08, 0.04, 0], 0.6)],
        [pop(sneeze, 1.2, 0.3), snd("Achoo"), layer(kelo, 20)],
        [jump(kelo, (-0.8, -2.2), 1.6, 1, 0.8), [rotate(kelo, 120, 0.27), rotate(kelo, -120, 0.27), rotate(kelo, 0, 0.26)],
         [wait(0.5), hide(sneeze)], place(stars, (-0.6, 0.4), 0)],
        [anim(kelo, "fail", once=True), pop(stars)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, lion).gag("Steak", kelo, lion).gag("Chair", kelo, broken)
    s2.focus(kelo, wire).gag("Skates", kelo, net).gag("Banana", kelo)
    s3.focus(kelo, cannon).gag("Pepper", kelo, stars)
    return lv
