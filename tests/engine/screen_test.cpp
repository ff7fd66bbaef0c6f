// The screen: the portrait column of a wide surface, insets moved onto it, the safe rectangle that
// controls anchor in, and the canvas match that keeps a 9:16 canvas's height on wider screens.

#include <gtest/gtest.h>

#include "engine/screen.h"
#include "engine/ui/ui_geometry.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class ScreenTest : public test::UiScene {
protected:
    ~ScreenTest() override {
        Screen::Resize(1080, 2280);
        Screen::SetCovered({});
    }
};

TEST_F(ScreenTest, AWideSurfaceGetsACentredThreeByFourColumnAndItsSideInsetsOnlyWhereTheyReachIn) {
    struct Case {
        int surfaceW, surfaceH;
        Insets surfaceInsets;
        int width, columnX;
        Insets insets;
    };
    const Case cases[] = {
        {720, 1280, {90, 60, 10, 0}, 720, 0, {90, 60, 10, 0}},     // a phone: the whole surface
        {960, 1280, {}, 960, 0, {}},                               // 3:4 exactly
        {1920, 1080, {0, 60, 120, 120}, 810, 555, {0, 60, 0, 0}},  // landscape: the notch stays beside the column
        {1000, 1000, {0, 0, 200, 0}, 750, 125, {0, 0, 75, 0}},     // an inset reaching 75 pixels into the column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surfaceW << "x" << c.surfaceH);
        const uint64_t before = Screen::generation();
        Screen::Resize(c.surfaceW, c.surfaceH, c.surfaceInsets);
        EXPECT_GT(Screen::generation(), before);
        EXPECT_EQ(Screen::width, c.width);
        EXPECT_EQ(Screen::height, c.surfaceH);
        EXPECT_EQ(Screen::surfaceWidth, c.surfaceW);
        EXPECT_EQ(Screen::columnX, c.columnX);
        EXPECT_EQ(Screen::safeArea, c.insets);
    }
}

TEST_F(ScreenTest, TheSafeRectangleTakesTheLargerInsetAtEachEdgeAndOnlyAChangeIsANewGeneration) {
    Screen::Resize(720, 1280, {90, 60, 0, 0});
    Screen::SetCovered({0, 113, 0, 0});
    EXPECT_EQ(Screen::SafeRect(), (Rect{0, 90, 720, 1280 - 90 - 113}));
    const uint64_t generation = Screen::generation();
    Screen::SetCovered({0, 113, 0, 0});
    EXPECT_EQ(Screen::generation(), generation) << "the same insets again";
    Screen::SetCovered({});
    EXPECT_EQ(Screen::SafeRect(), (Rect{0, 90, 720, 1280 - 90 - 60}));
    EXPECT_GT(Screen::generation(), generation);
}

TEST_F(ScreenTest, ASafeAreaRectangleAnchorsInsideTheInsetsAndItsSiblingsDoNot) {
    Screen::Resize(540, 1140, {50, 20, 0, 0});  // half the reference: 2 canvas units a pixel
    Screen::SetCovered({0, 85, 0, 0});
    GameObject* canvas = AddCanvas("Canvas");
    const test::Box topLeft{{200, 200}, {150, -150}, {0, 1}, {0, 1}};
    GameObject* safe = AddBox("Safe", canvas, topLeft);
    safe->GetComponent<RectTransform>()->safeArea = true;
    GameObject* plain = AddBox("Plain", canvas, topLeft);
    const test::Box stretched{{0, 0}, {}, {0, 0}, {1, 1}};
    GameObject* panel = AddBox("Panel", canvas, stretched);
    panel->GetComponent<RectTransform>()->safeArea = true;

    EXPECT_EQ(*ScreenRect(*plain->GetComponent<RectTransform>()), (Rect{25, 25, 100, 100}));
    EXPECT_EQ(*ScreenRect(*safe->GetComponent<RectTransform>()), (Rect{25, 75, 100, 100})) << "50 pixels lower, under the notch";
    EXPECT_EQ(*ScreenRect(*panel->GetComponent<RectTransform>()), (Rect{0, 50, 540, 1140 - 50 - 85})) << "clear of the banner";
    // A child of a panel that is itself laid out inside the safe area needs no flag of its own.
    GameObject* button = AddBox("Button", panel, {{100, 100}, {0, 60}, {0.5f, 0}, {0.5f, 0}});
    EXPECT_EQ(*ScreenRect(*button->GetComponent<RectTransform>()), (Rect{245, 1140 - 85 - 30 - 25, 50, 50}));
}

TEST_F(ScreenTest, TheMatchForAHeightKeepsTheCanvasThatTallAndNeverBlendsPastTheEnds) {
    GameObject* canvas = AddCanvas("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Case {
        float w, h, canvasHeight;
    };
    for (const Case& c :
         {Case{960, 1280, 1920}, Case{810, 1080, 1920}, Case{1080, 1080, 1920}, Case{720, 1280, 1920}, Case{720, 1680, 2520}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        scaler->matchWidthOrHeight = scaler->MatchForHeight(c.w, c.h, 1920);
        EXPECT_GE(scaler->matchWidthOrHeight, 0);
        EXPECT_LE(scaler->matchWidthOrHeight, 1);
        EXPECT_NEAR(c.h / scaler->ScaleFactor(c.w, c.h), c.canvasHeight, 0.5f);
    }
}

}  // namespace
