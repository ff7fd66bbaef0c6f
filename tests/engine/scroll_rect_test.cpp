/*
 * Scrolls a list by position, drag and flick, and checks where the content ends up and which rows
 * can be tapped. Build makes the viewport, the content and its rows; Drag and TapAt feed pointer
 * events to the EventSystem, world.Step advances the scrolling, and Offset reads the result back
 * in pixels. Build must come first in a test, because scroll is null until then.
 */
#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_test_scene.h"

using namespace engine;
using test::Box;

namespace {

constexpr float kStep = 1.0f / 60;

// A 400 x 1000 viewport at the screen centre over a column of rows 100 high.
class ScrollRectTest : public test::UiScene {
protected:
    // The content hangs from the viewport's top edge, with its pivot there, so fitToContent makes
    // it grow downward by 100 a row, while childControlWidth gives the zero-wide rows their width.
    void Build(int rows) {
        GameObject* view = AddBox("View", AddCanvas("Canvas"), {{400, 1000}});
        AddImage(view);
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = AddBox("Content", view, {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->fitToContent = true;
        column->childControlWidth = true;
        for (int i = 0; i < rows; ++i) rowTaps.push_back(AddButton(AddBox("Row" + std::to_string(i), content, {{0, 100}})));
        scroll->content = content->GetComponent<RectTransform>();
        world.Step(kStep);
    }
    // How far the content's top is above the viewport's top, in pixels.
    float Offset() {
        Layout();
        // The viewport is centred on a screen 2280 high, so its top is at 1140 - 500 = 640;
        // content whose top is at 340 has an offset of 300.
        return 640 - ScreenRect(*scroll->content)->y;
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        events.Handle({InputEvent::Kind::PointerDown, from, ""});
        for (int i = 1; i <= frames; ++i) {
            events.Handle({InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / frames), ""});
            world.Step(kStep);
        }
        // No step follows the release, so a test can read the velocity before a further frame
        // slows it.
        events.Handle({InputEvent::Kind::PointerUp, to, ""});
    }
    ScrollRect* scroll = nullptr;
    std::vector<test::TapCounter*> rowTaps;
    EventSystem events{world};
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottomAndIsClamped) {
    Build(20);  // 2000 high: 1000 to scroll
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(Offset(), 0);
    // The offset is (1 - position) * 1000, so 0.95 gives 50; -2 and 7 act as 0 and 1.
    const std::pair<float, float> cases[] = {{0.95f, 50}, {0.5f, 500}, {0, 1000}, {1, 0}, {-2, 1000}, {7, 0}};
    for (const auto& [set, offset] : cases) {
        SCOPED_TRACE(set);
        scroll->SetVerticalNormalizedPosition(set);
        EXPECT_NEAR(Offset(), offset, 1e-3f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), Clamp01(set), 1e-5f);
    }
}

TEST_F(ScrollRectTest, ContentThatFitsStaysAtTheTop) {
    // Rows 500 high in a viewport of 1000 leave nothing to scroll, so the position reads 1 even
    // after 0 is set.
    Build(5);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({540, 1140}, {540, 700}, 10);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithoutTappingARow) {
    Build(20);
    scroll->inertia = false;
    Drag({540, 1140}, {540, 840}, 10);
    EXPECT_NEAR(Offset(), 300, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-5f);
    for (auto* row : rowTaps) EXPECT_EQ(row->taps, 0);
    Drag({540, 1500}, {540, 0}, 5);  // far past the end
    EXPECT_NEAR(Offset(), 1000, 1e-3f);
    Drag({540, 650}, {540, 2000}, 5);  // and back past the top
    EXPECT_NEAR(Offset(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, FlickKeepsGoingThenSlowsToAStopWithinTheEnds) {
    Build(40);                          // 3000 to scroll
    Drag({540, 1400}, {540, 1100}, 5);  // 60 pixels a frame: 3600 per second
    const float released = Offset();
    EXPECT_GT(scroll->velocity(), 2000);
    world.Step(kStep);
    EXPECT_GT(Offset(), released);
    float previous = scroll->velocity();
    for (int i = 0; i < 30; ++i) {
        world.Step(kStep);
        EXPECT_LT(scroll->velocity(), previous);
        previous = scroll->velocity();
    }
    // Ten seconds of frames, after which the velocity must be exactly 0, not merely small.
    for (int i = 0; i < 600; ++i) world.Step(kStep);
    EXPECT_EQ(scroll->velocity(), 0);
    const float rest = Offset();
    EXPECT_GT(rest, released + 500);
    EXPECT_LT(rest, 3000);

    // A hard flick toward the bottom stops there.
    scroll->SetVerticalNormalizedPosition(0.1f);
    // From 2700 this pulls 300 a frame, so the drag itself reaches the end at 3000 and the
    // remaining speed must not carry the content further.
    Drag({540, 1600}, {540, 700}, 3);
    for (int i = 0; i < 120; ++i) world.Step(kStep);
    EXPECT_NEAR(Offset(), 3000, 1e-3f);
    EXPECT_EQ(scroll->velocity(), 0);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportCannotBeTapped) {
    Build(20);
    events.TapAt({540, 640 + 50});  // the first row
    EXPECT_EQ(rowTaps[0]->taps, 1);
    // Row 10 spans 1640 to 1740 on screen, starting right at the viewport's lower edge.
    events.TapAt({540, 640 + 1050});  // the eleventh row, below the viewport
    EXPECT_EQ(rowTaps[10]->taps, 0);
    scroll->SetVerticalNormalizedPosition(0);  // rows 10..19 in view
    events.TapAt({540, 640 + 50});
    EXPECT_EQ(rowTaps[10]->taps, 1);
}

}  // namespace
