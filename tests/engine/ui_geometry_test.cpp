/*
 * Builds small canvas trees through the UiScene fixture and compares the pixel rectangles that
 * ScreenRect or PlacementOf gives for them with figures worked by hand. A Box counts y upward,
 * while the expected rectangles start at the top left with y down. The fixture opens with a 1080 x
 * 2280 screen, the canvas reference, so one unit is one pixel until a test sets another size. That
 * size is global state, which the fixture's ScreenSize member puts back when the test ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_geometry.h"
#include "ui_test_scene.h"

using namespace engine;
using test::Box;

namespace {

// An empty rectangle ends this helper at the ASSERT, before the dereferences, but the calling test
// runs on.
void ExpectRect(const Rect& expected, const std::optional<Rect>& actual) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 0.01f);
    EXPECT_NEAR(actual->y, expected.y, 0.01f);
    EXPECT_NEAR(actual->width, expected.width, 0.01f);
    EXPECT_NEAR(actual->height, expected.height, 0.01f);
}

struct AnchorCase {
    const char* name;
    Box box;
    Rect screen;  // top-left origin, y down
};

class UiGeometryTest : public test::UiScene {};

TEST_F(UiGeometryTest, RectangleFollowsAnchorsPivotAndSize) {
    // The centred box has its left edge at 540 - 100 = 440 and its top at 1140 - 50 = 1090. Where
    // the anchors span the parent, the size is added to the span: 1080 - 40 = 1040 wide, leaving
    // 20 on either side.
    const AnchorCase cases[] = {
        {"centred", {{200, 100}, {0, 0}}, {440, 1090, 200, 100}},
        {"moved up and right", {{200, 100}, {50, 30}}, {490, 1060, 200, 100}},
        {"bottom-left corner", {{100, 50}, {10, 20}, {0, 0}, {0, 0}, {0, 0}}, {10, 2210, 100, 50}},
        {"stretched with margins", {{-40, -40}, {0, 0}, {0, 0}, {1, 1}}, {20, 20, 1040, 2240}},
        {"top strip hanging down", {{0, 300}, {0, -100}, {0, 1}, {1, 1}, {0.5f, 1}}, {0, 100, 1080, 300}},
        {"top-right pivot", {{100, 100}, {-10, -10}, {1, 1}, {1, 1}, {1, 1}}, {970, 10, 100, 100}},
    };
    GameObject* canvas = AddCanvas("Canvas");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = AddBox(c.name, canvas, c.box);
        ExpectRect(c.screen, ScreenRect(*o->GetComponent<RectTransform>()));
    }
}

struct ScaleCase {
    int width, height;
    float match;
    float scale;
};

TEST_F(UiGeometryTest, CanvasUnitsScaleToTheScreen) {
    const ScaleCase cases[] = {
        {1080, 2280, 0, 1},           {540, 1140, 0, 0.5f}, {540, 1140, 1, 0.5f}, {1080, 1920, 0, 1}, {1080, 1920, 1, 1920.0f / 2280},
        {450, 950, 0, 450.0f / 1080},
    };
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* box = AddBox("Box", canvas, {{200, 100}, {100, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        // Canvas and box are built once, so the scale has to follow the screen size and match
        // value current at the time of the query.
        test::ScreenSize::Set(c.width, c.height);
        canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        EXPECT_NEAR(CanvasScale(*canvas->GetComponent<Canvas>()), c.scale, 1e-4f);
        const float s = c.scale;
        // The box's centre lies 100 units right of the middle and half its width is 100, so its
        // left edge stays on the middle at any scale.
        ExpectRect({c.width * 0.5f + (100 - 100) * s, c.height * 0.5f - 50 * s, 200 * s, 100 * s},
                   ScreenRect(*box->GetComponent<RectTransform>()));
    }
}

TEST_F(UiGeometryTest, ChildrenFollowTheirParentsScaleAndRotation) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* panel = AddBox("Panel", canvas, {{400, 400}});
    GameObject* child = AddBox("Child", panel, {{100, 50}, {100, 0}});
    panel->transform().SetLocalScale({2, 2, 1});
    ExpectRect({540 + 200 - 100, 1140 - 50, 200, 100}, ScreenRect(*child->GetComponent<RectTransform>()));

    // The scale goes back to 1 so that the next rectangle shows the rotation alone.
    panel->transform().SetLocalScale({1, 1, 1});
    panel->transform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: the child goes to the top
    // The turn takes the offset (100, 0) to (0, 100), putting the centre at (540, 1040), and swaps
    // width and height.
    ExpectRect({540 - 25, 1140 - 100 - 50, 50, 100}, ScreenRect(*child->GetComponent<RectTransform>()));
}

TEST_F(UiGeometryTest, ObjectWithoutRectTransformTakesItsParentsRectangle) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* panel = AddBox("Panel", canvas, {{300, 200}, {0, 100}});
    GameObject* plain = world.CreateObject("Plain", &panel->transform());
    const auto p = PlacementOf(*plain);
    ASSERT_TRUE(p);
    ExpectRect({390, 940, 300, 200}, p->toScreen.MapBounds(p->rect));
    EXPECT_FALSE(PlacementOf(*world.CreateObject("Loose")));
}

TEST_F(UiGeometryTest, WorldPositionOnAScreenCanvasIsInPixelsFromTheBottomLeft) {
    GameObject* canvas = AddCanvas("Canvas");
    test::ScreenSize::Set(540, 1140);
    GameObject* notice = AddBox("Notice", canvas, {{100, 40}});
    // Must follow the size change, so that the canvas is laid out for 540 x 1140 when the world
    // position is set.
    Layout();
    notice->transform().SetPosition({270, 570 * 1.1f, 0});
    const auto r = ScreenRect(*notice->GetComponent<RectTransform>());
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x + r->width / 2, 270, 0.01f);
    // World y counts up from the bottom: 627 there is 1140 - 627 = 513 from the top.
    EXPECT_NEAR(r->y + r->height / 2, 1140 - 570 * 1.1f, 0.01f);
    EXPECT_NEAR(r->width, 50, 0.01f);  // canvas units still scale
}

}  // namespace
