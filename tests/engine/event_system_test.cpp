/*
 * Checks how pointer and key events become taps on buttons. The fixture stacks a 200 wide button
 * on a 300 wide one, both centred on the screen, and counts the taps that reach them. TapAt and
 * Tap perform a whole tap at a point or on an object and report the outcome in a TapResult, while
 * Handle takes the separate down, move and up events. Sorting order, canvas groups and raycast
 * flags decide which object is hit.
 */
#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/ui/canvas_group.h"
#include "ui_test_scene.h"

using namespace engine;
using test::Box;
using test::TapCounter;

namespace {

// The middle of a 1080 by 2280 screen, where a box without a position of its own lies.
const Vec2 kCentre{540, 1140};

// The last field is the key's name, which a pointer event leaves empty.
InputEvent Pointer(InputEvent::Kind kind, Vec2 at) { return {kind, at, ""}; }

class EventSystemTest : public test::UiScene {
protected:
    // The order matters: of two siblings the later one is drawn, and hit, on top.
    EventSystemTest() {
        canvas = AddCanvas("Canvas");
        below = AddButton(AddBox("Below", canvas, {{300, 300}}));
        above = AddButton(AddBox("Above", canvas, {{200, 200}}));
    }
    GameObject* canvas;
    TapCounter* below;
    TapCounter* above;
    EventSystem events{world};
};

TEST_F(EventSystemTest, TapGoesToTheTopmostControl) {
    EXPECT_TRUE(events.TapAt(kCentre).pressed);
    EXPECT_EQ(above->taps, 1);
    EXPECT_EQ(below->taps, 0);
    // The upper button reaches 100 from the centre and the lower one 150, so 120 falls between the
    // two edges.
    events.TapAt({540 + 120, 1140});  // outside the upper button, inside the lower
    EXPECT_EQ(below->taps, 1);

    // A later canvas of lower order draws, and is hit, underneath.
    TapCounter* underneath = AddButton(AddBox("Under", AddCanvas("Back", -1), {{1000, 1000}}));
    // The canvas with order 3 wins over the fixture's own, so "above" keeps its single tap from
    // the start.
    TapCounter* onTop = AddButton(AddBox("Over", AddCanvas("Front", 3), {{50, 50}}));
    events.TapAt(kCentre);
    EXPECT_EQ(onTop->taps, 1);
    EXPECT_EQ(above->taps, 1);
    // The wide button spans x from 40 to 1040, and at 100 nothing else lies over it.
    events.TapAt({100, 1140});
    EXPECT_EQ(underneath->taps, 1);
}

struct Blocker {
    const char* name;
    void (*apply)(GameObject& above);
    int aboveTaps, belowTaps;
};

// Without the buttons of EventSystemTest, which would sit at the same spot and catch taps meant
// for the cases.
class TapBlockingTest : public test::UiScene {};

TEST_F(TapBlockingTest, GroupsInactiveObjectsAndTargetsDecideWhatATapReaches) {
    // A control that is not interactable still stops the tap, so neither button counts it. One
    // that is inactive, has no area or opts out of raycasts is passed over, and the button beneath
    // gets the tap.
    const Blocker cases[] = {
        {"nothing in the way", [](GameObject&) {}, 1, 0},
        {"not interactable: swallowed", [](GameObject& o) { o.AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
        {"parent group not interactable",
         [](GameObject& o) { o.transform().parent()->gameObject().AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
        {"lets taps through", [](GameObject& o) { o.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 0, 1},
        {"inactive", [](GameObject& o) { o.SetActive(false); }, 0, 1},
        {"not a raycast target", [](GameObject& o) { o.GetComponent<Image>()->raycastTarget = false; }, 0, 1},
        {"button not interactable", [](GameObject& o) { o.GetComponent<Button>()->interactable = false; }, 0, 0},
        {"scaled to nothing",
         [](GameObject& o) {
             o.transform().SetLocalScale({0, 0, 1});
         },
         0, 1},
    };
    EventSystem events(world);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = AddCanvas("Canvas");
        GameObject* holder = AddBox("Holder", canvas, {{500, 500}});
        TapCounter* below = AddButton(AddBox("Below", holder, {{300, 300}}));
        TapCounter* above = AddButton(AddBox("Above", holder, {{200, 200}}));
        c.apply(above->gameObject());
        events.TapAt(kCentre);
        EXPECT_EQ(above->taps, c.aboveTaps);
        EXPECT_EQ(below->taps, c.belowTaps);
        // The canvas has to be gone before the next case, whose buttons are built in the same
        // place.
        world.Destroy(canvas);
        world.FlushDestroyed();
    }
}

TEST_F(EventSystemTest, TapOnAChildGraphicReachesItsButton) {
    GameObject* icon = AddBox("Icon", &above->gameObject(), {{50, 50}});
    AddImage(icon);
    const TapResult r = events.TapAt(kCentre);
    // The hit names the icon, the graphic under the finger, while the tap is counted by the button
    // that is its parent.
    EXPECT_EQ(r.hit.Get(), icon);
    EXPECT_EQ(above->taps, 1);
}

TEST_F(EventSystemTest, PressThatTravelsIsNoTap) {
    // One pixel past the limit. The finger returns to the centre before it lifts, so the furthest
    // travel counts and not the distance between down and up.
    const float far = EventSystem::DragThreshold() + 1;
    events.Handle(Pointer(InputEvent::Kind::PointerDown, kCentre));
    events.Handle(Pointer(InputEvent::Kind::PointerMove, {540, 1140 - far}));
    events.Handle(Pointer(InputEvent::Kind::PointerUp, kCentre));
    EXPECT_EQ(above->taps, 0);

    events.Handle(Pointer(InputEvent::Kind::PointerDown, kCentre));
    // About 3.6 pixels away, a wobble that still counts as a tap.
    events.Handle(Pointer(InputEvent::Kind::PointerMove, {543, 1138}));
    events.Handle(Pointer(InputEvent::Kind::PointerUp, {543, 1138}));
    EXPECT_EQ(above->taps, 1);

    // Pressed on one button, released on another: neither.
    events.Handle(Pointer(InputEvent::Kind::PointerDown, {540 + 120, 1140}));
    // From x = 660 to 653, both on the lower button, whose visible part starts at 640. This gives
    // the one tap expected of it below and shows that 7 pixels are within the limit.
    events.Handle(Pointer(InputEvent::Kind::PointerUp, {540 + 120 - 7, 1140}));
    // From x = 644 on the lower button to 637 on the upper one: also 7 pixels, so it is the change
    // of button that voids the tap.
    events.Handle(Pointer(InputEvent::Kind::PointerDown, {540 + 104, 1140}));
    events.Handle(Pointer(InputEvent::Kind::PointerUp, {540 + 97, 1140}));
    EXPECT_EQ(below->taps, 1);
    EXPECT_EQ(above->taps, 1);
}

TEST_F(EventSystemTest, TappingAnObjectReportsWhatCoveredIt) {
    GameObject& lower = below->gameObject();
    // Tap aims at the middle of the object and goes through the same hit test as a finger, so it
    // presses whatever lies on top and reports the difference as an error.
    TapResult r = events.Tap(lower);
    EXPECT_EQ(below->taps, 0);
    EXPECT_EQ(above->taps, 1);  // the finger lands on what is on top
    EXPECT_EQ(r.error, "the tap on Canvas/Below at (540, 1140) hit Canvas/Above instead");

    r = events.Tap(above->gameObject());
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(above->taps, 2);

    // An inactive object cannot be tapped, but it no longer covers the lower button either.
    above->gameObject().SetActive(false);
    EXPECT_EQ(events.Tap(above->gameObject()).error, "Canvas/Above is not active");
    r = events.Tap(lower);
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(below->taps, 1);

    // 2000 to the right of the centre at 540 is x = 2540, beyond the width of 1080.
    lower.GetComponent<RectTransform>()->SetAnchoredPosition({2000, 0});
    EXPECT_EQ(events.Tap(lower).error, "Canvas/Below is off screen at (2540, 1140)");
}

TEST_F(EventSystemTest, KeysGoToTheKeyHandler) {
    std::vector<std::string> keys;
    // The handler receives the key's name as it was sent, one call per event and in the order of
    // the events.
    events.SetKeyHandler([&](const std::string& key) { keys.push_back(key); });
    events.Handle({InputEvent::Kind::Key, {}, "space"});
    events.Handle({InputEvent::Kind::Key, {}, "3"});
    EXPECT_EQ(keys, (std::vector<std::string>{"space", "3"}));
}

}  // namespace
