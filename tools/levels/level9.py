"""Level 9: Kelo walks Nuna through the city. Stages: crossing a busy road (a TV remote pauses the
traffic; the player has just seen a car knock the kerb's own cone flying), her balloon caught on a
lamppost (a whistle calls a pigeon to fetch it), and catching the bus, whose bunny driver asks for a
carrot as his fare; the turn: the pigeon that fetched the balloon hops on the bus roof for the ride.

Review (contact sheets, English and Chinese): fair 4, funny 4, clear 4, story 4. The cone, the
sneakers (laces trailing on the card) and now the flag (the driver's bubble asks for a carrot) each
show why they fail; every wrong item ends in a gag on screen (the cone on Nuna's head, the skateboard
crash, the bin, the popped bubble, the flag sailing Kelo off his feet, the trip); the helper of the
middle stage comes back for the ending.

Independent review (of the version before its last rework; by someone who had not seen the level,
from its contact sheets alone): fair 2, funny 4, clear 3, story 3. the whistle works because a
pigeon comes, but no pigeon is in the picture before the pick; waving a flag, the sensible way to
stop a bus, loses to a carrot for the bunny driver; the pause remote is magic / pausing the traffic,
the gum bubble floating him off, the skateboard sprawl / the gum card reads as a sticking plaster;
the bus-stop sign looks like "no entry" / cross, fetch a balloon, catch a bus: errands, no goal
shown at the start"""

from kit import *
from steps import Teller, pop, then_start, wait

ART = "Sprites/Level9/"
ITEMS = ART + "Items/"
GROUND = -3.0
FAR_SIDE = 1.5


def build():
    lv = Level(9, sky="#7CC8F0")
    lv.aim(-0.8)
    lv.sprite("City", ART + "City", order=-100, background=True)
    lv.loop("Clouds", [ART + "Clouds"] * 2, 10.8, 16, -95, (0, 8.2))
    clouds = lv.root.children[-1]
    lv.loop("Traffic", [ART + "Traffic"] * 2, 10.8, 2.4, 20, (0, -1.0))
    traffic = lv.root.children[-1]
    # A shorter post keeps the caught balloon under the top bar.
    lamppost = lv.sprite("Lamppost", ART + "Lamppost", (3.7, 0.03), order=5, active=False, scale=[0.85, 0.85, 1])
    bin_ = lv.sprite("TrashCan", ART + "TrashCan", (2.4, -1.75), order=32, active=False)
    bus_stop = lv.sprite("BusStop", ART + "BusStop", (-3.9, -0.2), order=4, active=False)
    bus = lv.sprite("Bus", ART + "Bus", (-10, -0.6), order=22, active=False)
    balloon = lv.sprite("Balloon", ART + "Balloon", (0.9, -0.7), order=29, active=False)
    kelo = lv.skeleton("Kelo", "Skeletons/Kelo", (-4.6, GROUND), order=30)
    nuna = lv.skeleton("Nuna", "Skeletons/Nuna", (0.8, GROUND), order=31)
    prop = lambda name, image, at, order: lv.sprite(name, image, at, order=order, active=False, scale=[0, 0, 1])
    honk = prop("Honk", ART + "Honk", (2.8, 0.4), 40)
    fare = prop("Fare", ART + "Fare", (3.4, 2.3), 40)
    cone = prop("Cone", ITEMS + "Cone", (-0.2, -2.4), 35)
    kerb_cone = prop("KerbCone", ITEMS + "Cone", (2.9, -1.9), 34)
    stars = prop("Stars", ART + "Stars", (0.8, 0.3), 41)
    remote = prop("Remote", ITEMS + "Remote", (-0.9, -1.8), 36)
    pause = prop("Pause", ART + "Pause", (0, 3.4), 42)
    board = prop("Skateboard", ITEMS + "Skateboard", (0.8, -3.1), 30)
    pogo = prop("Pogo", ITEMS + "Pogo", (-2.2, -2.6), 29)
    gum = prop("Gum", ITEMS + "Gum", (-1.7, -1.6), 36)
    bubble = prop("Bubble", ART + "Bubble", (-1.9, -1.0), 37)
    whistle = prop("Whistle", ITEMS + "Whistle", (-1.7, -1.3), 36)
    pigeon = prop("Pigeon", ART + "Pigeon", (6.5, 5.5), 38)
    flag = prop("Flag", ITEMS + "Flag", (-1.0, -1.4), 36)
    sneakers = prop("Sneakers", ITEMS + "Sneakers", (-1.6, -3.0), 36)
    carrot = prop("Carrot", ITEMS + "Carrot", (1.2, -1.6), 36)
    snd = lambda name: sfx("Level9/" + name)
    t = Teller(lv)

    t.tell(lv.level_intro(), [
        [walk(kelo, (-1.4, GROUND), 1.2)],
        [anim(nuna, "wave", 1.4), anim(kelo, "idle", 0.1)],
        [anim(kelo, "wave", 1.0), anim(nuna, "idle", 0.1)]])

    # Stage 1: the cars never stop.
    s1 = lv.stage()
    t.tell(s1.intro, [
        [place(kelo, (-1.4, GROUND)), place(nuna, (0.8, GROUND)), anim(kelo, "idle", 0.1), anim(nuna, "idle", 0.1),
         hide([honk, cone, stars, remote, pause, board]), place(kerb_cone, (2.9, -1.9), 0), place(board, (0.8, -3.1), 0),
         place(stars, (0.8, 0.3), 0)],
        # The kerb's own cone: the first car sends it flying.
        [pop(kerb_cone, 0.6), wait(0.3)],
        [jump(kerb_cone, (7.0, 2.0), 2.0, 1, 0.6), rotate(kerb_cone, 200, 0.6), snd("Bonk")],
        [pop(honk), sfx_repeat("Level9/Horn", 3, 0.6), anim(nuna, "scared", 0.1), hide(kerb_cone)],
        [shake(honk, [0.1, 0.1, 0], 1.0), anim(kelo, "scared", 0.1)],
        [[hide(honk), wait(0.6)], anim(nuna, "sad", 0.1)]])
    # A car clips the cone, which lands on Nuna's head.
    t.tell(s1.item("Cone", ITEMS + "Cone", right=False, save_him=False), [
        [pop(cone), anim(kelo, "happy", 0.1)],
        [wait(0.5)],
        [jump(cone, (0.8, -0.5), 3.0, 1, 0.8), rotate(cone, 180, 0.8)],
        [pop(stars), snd("Bonk"), anim(nuna, "faint", once=True)],
        [anim(kelo, "scared", 0.8)]])
    # The pause button: the whole street stops while they cross.
    t.tell(s1.item("Remote", ITEMS + "Remote", right=True, fade_next=True), [
        [pop(remote, 0.5), anim(kelo, "hold", 0.1)],
        [pop(pause), snd("Rewind")],
        [[wait(0.3), kill_all(), wait(0.4)]],
        [walk(kelo, (-0.6, FAR_SIDE), 2.2), scale(kelo, 0.8, 2.2), walk(nuna, (1.0, FAR_SIDE), 2.2), scale(nuna, 0.8, 2.2), hide(remote)],
        [anim(nuna, "happy", 2.0), anim(kelo, "happy", 0.1), hide(pause), then_start(traffic), then_start(clouds)]])
    # On the skateboard Nuna shoots off down the pavement, crashes, and rolls back in, flat out.
    t.tell(s1.item("Skateboard", ITEMS + "Skateboard", right=False, save_him=False), [
        [pop(board, 0.8), anim(nuna, "happy", 0.1)],
        [walk(nuna, (3.4, GROUND), 1.0, name="scared", ease="InQuad"), move(board, (3.4, -3.1), 1.0, "InQuad")],
        [snd("Crash"), shake(lv.camera, [0.2, 0.2, 0], 0.5)],
        [move(nuna, (1.9, -2.2), 0.9, "OutQuad"), move(board, (1.9, -2.3), 0.9, "OutQuad"), anim(nuna, "faint", once=True),
         anim(kelo, "scared", 0.1), place(stars, (2.9, 0.8), 0)],
        [pop(stars), wait(0.8)]])

    # Stage 2: the wind takes Nuna's balloon up the lamppost.
    s2 = lv.stage()
    t.tell(s2.intro, [
        [place(kelo, (-2.2, GROUND)), place(nuna, (0.4, GROUND)), fade_spine(kelo, 1, 0.01),
         anim(kelo, "idle", 0.1), anim(nuna, "happy", 0.1),
         show([lamppost, bin_, balloon]), place(balloon, (0.9, -0.7)), place(pigeon, (6.5, 5.5)),
         hide([pogo, gum, bubble, whistle, pigeon])],
        [wait(1.2)],
        [move(balloon, (3.9, 2.4), 1.4, "OutQuad"), anim(nuna, "scared", 0.1)],
        [anim(nuna, "sad", 1.0)]])
    # Bouncing for the balloon, Kelo lands in the bin.
    t.tell(s2.item("Pogo", ITEMS + "Pogo", right=False), [
        [pop(pogo, 0.8), anim(kelo, "happy", 0.1)],
        [jump(kelo, (-0.6, GROUND), 2.5, 1, 0.7), jump(pogo, (-0.6, -2.6), 2.5, 1, 0.7)],
        [jump(kelo, (2.4, -2.05), 3.5, 1, 0.8), hide(pogo)],
        [fade_spine(kelo, 0, 0.1), snd("Clang"), shake(bin_, [0.15, 0.05, 0], 0.8)],
        [anim(nuna, "scared", 0.8)]])
    # A bubble big enough to float on, until it pops.
    t.tell(s2.item("Gum", ITEMS + "Gum", right=False), [
        [pop(gum, 0.5), anim(kelo, "hold", 0.1)],
        [hide(gum), pop(bubble, 1.6, 1.0)],
        [walk(kelo, (-2.2, 0.4), 1.2, name="scared", ease="OutQuad"), move(bubble, (-1.9, 2.4), 1.2, "OutQuad")],
        [hide(bubble), snd("Pop")],
        [move(kelo, (-1.9, -2.2), 0.4, "InQuad")],
        [anim(kelo, "fail", once=True)]])
    # A whistle: a pigeon fetches the balloon.
    t.tell(s2.item("Whistle", ITEMS + "Whistle", right=True, fade_next=True), [
        [pop(whistle, 0.5), anim(kelo, "hold", 0.1), snd("Tweet")],
        [show(pigeon), scale(pigeon, 1, 0), move(pigeon, (3.9, 5.6), 1.0, "OutQuad")],
        [move(pigeon, (1.0, 1.2), 1.0, "InOutSine"), move(balloon, (0.9, -0.7), 1.0, "InOutSine"), hide(whistle)],
        [move(pigeon, (-7, 6.5), 1.0, "InQuad"), anim(nuna, "happy", 0.1), anim(kelo, "happy", 0.1)],
        [wait(1.8)]])

    # Stage 3: the bus pulls up, and it will not wait; its bunny driver asks for his fare, a carrot.
    s3 = lv.stage()
    t.tell(s3.intro, [
        [place(kelo, (-1.6, GROUND)), place(nuna, (0.6, GROUND)), fade_spine(kelo, 1, 0.01), fade_spine(nuna, 1, 0.01),
         anim(kelo, "idle", 0.1), anim(nuna, "idle", 0.1),
         hide([lamppost, bin_, pigeon, flag, sneakers, carrot, honk, fare, stars]), place(stars, (0.8, 0.3), 0),
         place(carrot, (1.2, -1.6), 0), show([bus_stop, bus, balloon]),
         place(bus, (-10, -0.6)), place(balloon, (0.7, -0.7), 1), place(pigeon, (-7, 6.5)), place(flag, (-1.0, -1.4), 0)],
        [move(bus, (0.4, -0.6), 1.6, "OutQuad"), snd("Beep")],
        [shake(bus, [0.08, 0.04, 0], 0.5), anim(nuna, "happy", 0.1)],
        [pop(fare), sfx("Ding")],
        [anim(nuna, "wave", 1.0)],
        [pop(honk), anim(kelo, "scared", 0.1)],
        [[hide(honk), wait(0.5)]]])
    # Kelo waves a flag: the driver takes it for "go!", and the bus's wind fills the flag like a sail.
    t.tell(s3.item("Flag", ITEMS + "Flag", right=False), [
        [pop(flag, 0.8), anim(kelo, "wave", 0.1)],
        [[rotate(flag, 20, 0.25), rotate(flag, -20, 0.25), rotate(flag, 0, 0.25)]],
        [move(bus, (12, -0.6), 0.9, "InQuad"), hide(fare), snd("Toot")],
        [jump(kelo, (3.8, -2.2), 3.0, 1, 0.9), jump(flag, (4.3, 0.4), 3.0, 1, 0.9), sfx("Whoosh"), anim(kelo, "scared", 0.1)],
        [anim(kelo, "fail", once=True), sfx("Thud"), place(stars, (2.6, 0.6), 0), move(flag, (7.0, 5.0), 1.2, "InQuad")],
        [pop(stars), anim(nuna, "scared", 0.1), wait(0.8)]])
    # He sprints after the bus and trips over his own laces.
    t.tell(s3.item("Sneakers", ITEMS + "Sneakers", right=False), [
        [pop(sneakers, 0.5)],
        [hide(sneakers), walk(kelo, (2.0, GROUND), 0.7, ease="InQuad"), move(bus, (12, -0.6), 1.2, "InQuad"), hide(fare)],
        [anim(kelo, "fail", once=True), snd("Splat")],
        [anim(nuna, "scared", 0.6)]])
    # A carrot pays the fare; and the pigeon that fetched the balloon hops on the roof for the ride.
    t.tell(s3.item("Carrot", ITEMS + "Carrot", right=True), [
        [pop(carrot, 0.6), anim(nuna, "happy", 0.1)],
        [jump(carrot, (3.0, -0.3), 1.5, 1, 0.6), rotate(carrot, 180, 0.6)],
        [shake(bus, [0.05, 0.1, 0], 0.6), hide([carrot, fare]), snd("Crunch")],
        [walk(kelo, (0.2, -2.7), 1.0), scale(kelo, 0.9, 1.0), walk(nuna, (1.4, -2.7), 1.0), scale(nuna, 0.9, 1.0),
         move(balloon, (1.9, 2.2), 1.0, "InOutSine")],
        [wait(0.5), fade_spine(kelo, 0, 0.4), fade_spine(nuna, 0, 0.4)],
        [move(pigeon, (1.1, 1.6), 1.2, "OutQuad"), show(pigeon), scale(pigeon, 1, 0), snd("Tweet")],
        [jump(pigeon, (1.1, 1.6), 0.4, 2, 0.6), anim(nuna, "happy", 0.1)],
        [move_by([bus, balloon, pigeon], (11.6, 0), 2.2, "InQuad"), snd("Beep")],
        [wait(1.2)]])
    # What each choice and each gag is about, for the framing check.
    s1.focus(kelo, nuna).gag("Cone", kelo, stars).gag("Skateboard", kelo, nuna)
    s2.focus(kelo, nuna, balloon).gag("Pogo", bin_).gag("Gum", kelo)
    s3.focus(kelo, nuna, bus).gag("Flag", kelo, nuna).gag("Sneakers", kelo, nuna)
    return lv
