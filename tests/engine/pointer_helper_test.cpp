/*
 * Checks how a pointer helper tells a click from a drag, and which callbacks it fires. Each case
 * sets a screen size, puts a box with the helper on a canvas and sends a down, some moves and a
 * lift through the EventSystem. A logging component on the same box is wired to the helper's
 * events and collects letters, so one string shows both which callbacks ran and their order. A
 * last test calls the helper directly, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/ui/pointer_helper.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

// Writes each callback of a pointer helper as a letter: d(own), u(p), p(ress).
class FingerLog : public Component {
public:
    std::string calls;
    void Down() { calls += 'd'; }
    void Up() { calls += 'u'; }
    void Press() { calls += 'p'; }
    // The names given here are those the test looks up with FindMethod when it wires the helper's
    // events.
    static void Reflect(TypeBuilder<FingerLog>& t) {
        t.Method("Down", &FingerLog::Down).Method("Up", &FingerLog::Up).Method("Press", &FingerLog::Press);
    }
};

struct FingerCase {
    const char* name;
    Vec2 screen;              // pixels; the canvas is 1080 x 2280 units, matched by width
    float click, drag;        // thresholds in canvas units
    std::vector<float> path;  // the finger's rightward offsets in pixels, in order; the last is where it lifts
    PointerHelper::Gesture gesture;
    const char* calls;
};

class PointerHelperTest : public test::UiScene, public testing::WithParamInterface<FingerCase> {};

TEST_P(PointerHelperTest, ThresholdsInCanvasUnitsDecideTheGesture) {
    const FingerCase& c = GetParam();
    test::ScreenSize size(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    // The type has to be registered before FindFor is asked for it below.
    RegisterType<FingerLog>("TestFingerLog");
    GameObject* box = AddBox("Control", AddCanvas("Canvas"), {{600, 600}});
    AddImage(box);
    auto* helper = box->AddComponent<PointerHelper>();
    auto* log = box->AddComponent<FingerLog>();
    helper->clickThreshold = c.click;
    helper->dragThreshold = c.drag;
    const TypeInfo* type = TypeRegistry::FindFor(typeid(FingerLog));
    // Builds a call to a reflected method of the log on the box, with no arguments, so the
    // callbacks run through the type registry rather than a direct function pointer.
    const auto call = [&](const char* method) { return PersistentCall{Ref<GameObject>(box), type, type->FindMethod(method), {}}; };
    helper->onFingerDown.AddCall(call("Down"));
    helper->onFingerUp.AddCall(call("Up"));
    helper->onPress.AddCall(call("Press"));

    EventSystem events(world);
    const Vec2 centre{c.screen.x / 2, c.screen.y / 2};
    events.Handle({InputEvent::Kind::PointerDown, centre, ""});
    // Sends every offset but the last as a move. A path of {25} therefore has no move at all and
    // is judged by the place of the lift; {25, 0} moves out and lifts back at the start. Writing i
    // + 1 < size() keeps an empty path from wrapping below zero.
    for (size_t i = 0; i + 1 < c.path.size(); ++i) events.Handle({InputEvent::Kind::PointerMove, {centre.x + c.path[i], centre.y}, ""});
    // An empty path lifts where the finger went down; back() may not be called on it.
    const float lift = c.path.empty() ? 0 : c.path.back();
    events.Handle({InputEvent::Kind::PointerUp, {centre.x + lift, centre.y}, ""});
    EXPECT_EQ(log->calls, c.calls);
    // The drag state is still readable after the lift, and it must agree with the expected
    // gesture.
    EXPECT_EQ(helper->dragging(), c.gesture == PointerHelper::Gesture::Drag);
}

using G = PointerHelper::Gesture;
// At 540 pixels for 1080 units, 10 pixels are 20 units and still a click, so the click threshold
// is inclusive. 15 pixels are 30 units, between 20 and 40, and count as neither gesture. 25 pixels
// are 50 units: a drag past 40, but a click where the threshold is 60. Once the drag threshold is
// passed, coming back to the start does not undo it. A press is reported after the up.
INSTANTIATE_TEST_SUITE_P(Cases, PointerHelperTest,
                         testing::Values(FingerCase{"StillFinger", {540, 1140}, 20, 40, {}, G::Click, "dup"},
                                         // Half-size screen: a pixel is two canvas units.
                                         FingerCase{"WithinTheClickThreshold", {540, 1140}, 20, 40, {9}, G::Click, "dup"},
                                         FingerCase{"OnTheClickThreshold", {540, 1140}, 20, 40, {10}, G::Click, "dup"},
                                         FingerCase{"BetweenClickAndDrag", {540, 1140}, 20, 40, {15}, G::None, "du"},
                                         FingerCase{"PastTheDragThreshold", {540, 1140}, 20, 40, {25}, G::Drag, "du"},
                                         FingerCase{"DraggedAwayAndBack", {540, 1140}, 20, 40, {25, 0}, G::Drag, "du"},
                                         // The same 15 pixels on the full-size screen are 15 units: a click.
                                         FingerCase{"SamePixelsOnALargerScreen", {1080, 2280}, 20, 40, {15}, G::Click, "dup"},
                                         // Thresholds set per control, as a template does.
                                         FingerCase{"WiderThresholds", {540, 1140}, 60, 120, {25}, G::Click, "dup"}),
                         [](const testing::TestParamInfo<FingerCase>& info) { return info.param.name; });

TEST(PointerHelperJudge, ALiftWithNoFingerDownIsNothing) {
    World world;
    auto* helper = world.CreateObject("Lone")->AddComponent<PointerHelper>();
    // With no earlier down there is no start to measure from, so the result must be None and not a
    // click at distance zero.
    EXPECT_EQ(helper->FingerUp({10, 10}), PointerHelper::Gesture::None);
}

}  // namespace
