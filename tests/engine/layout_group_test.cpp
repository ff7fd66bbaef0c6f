/*
 * Checks where horizontal and vertical layout groups put their children and how large they make
 * them. Each test adds a group to a canvas with AddGroup, gives it children with AddChild, then
 * runs the layout and reads the resulting screen rectangles. Covered are spacing, padding and
 * alignment, children whose size the group controls, and nested groups that fit their content.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "ui_test_scene.h"

using namespace engine;
using test::Box;

namespace {

// AddGroup sets the group that AddChild and Local rely on, so it has to be called first.
class LayoutGroupTest : public test::UiScene {
protected:
    // A 600 x 400 group at the screen centre (its top-left at pixel 240, 940).
    template <class G>
    G* AddGroup() {
        group = AddBox("Group", AddCanvas("Canvas"), {{600, 400}});
        return group->AddComponent<G>();
    }
    // The 123, 456 shows up in none of the expected rectangles: a group must place its children
    // whatever they were given.
    GameObject* AddChild(Vec2 size) { return AddBox("Child", group, {size, {123, 456}, {0, 0}, {1, 1}}); }
    // Child rectangles relative to the group's top-left corner, in pixels (y down).
    Rect Local(GameObject* child) {
        // The layout runs anew on each call, so a test can change a group's fields and read the
        // effect at once.
        Layout();
        const Rect r = *ScreenRect(*child->GetComponent<RectTransform>());
        return {r.x - 240, r.y - 940, r.width, r.height};
    }
    GameObject* group = nullptr;
};

// The rectangles are relative to the group's top-left corner, as Local gives them.
struct AlignCase {
    LayoutGroup::Alignment alignment;
    Rect first, second;
};

TEST_F(LayoutGroupTest, RowPlacesChildrenWithSpacingPaddingAndAlignment) {
    using A = LayoutGroup::Alignment;
    // Children 100 x 50 and 200 x 100, spacing 10, padding 20 left, 30 right, 5 top, 15 bottom: inner 550 x 380.
    const AlignCase cases[] = {
        {A::UpperLeft, {20, 5, 100, 50}, {130, 5, 200, 100}},
        {A::MiddleCenter, {20 + 120, 5 + 165, 100, 50}, {250, 5 + 140, 200, 100}},
        {A::LowerRight, {20 + 240, 5 + 330, 100, 50}, {370, 5 + 280, 200, 100}},
    };
    auto* row = AddGroup<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->padding = {20, 30, 5, 15};
    GameObject* first = AddChild({100, 50});
    GameObject* hidden = AddChild({70, 70});
    // An inactive child must take neither room nor spacing; if it did, the second child would
    // start 70 + 10 = 80 further right.
    hidden->SetActive(false);
    GameObject* second = AddChild({200, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        row->childAlignment = c.alignment;
        EXPECT_EQ(Local(first), c.first);
        EXPECT_EQ(Local(second), c.second);
    }
}

TEST_F(LayoutGroupTest, ColumnThatControlsSizesSharesItsLengthAndFillsItsWidth) {
    auto* column = AddGroup<VerticalLayoutGroup>();
    column->spacing = 20;
    column->padding = {10, 10, 10, 10};
    column->childControlWidth = column->childControlHeight = true;
    std::vector<GameObject*> children;
    for (int i = 0; i < 3; ++i) children.push_back(AddChild({50, 50}));
    // Inner 580 x 380; three shares of (380 - 2 × 20) / 3.
    const float share = 340.0f / 3;
    for (int i = 0; i < 3; ++i) {
        const Rect r = Local(children[i]);
        EXPECT_FLOAT_EQ(r.x, 10);
        // Shares of 113.33 put the tops at 10, 143.33 and 276.67, and the last child ends at 390,
        // just above the bottom padding.
        EXPECT_NEAR(r.y, 10 + i * (share + 20), 1e-3f);
        EXPECT_FLOAT_EQ(r.width, 580);
        EXPECT_NEAR(r.height, share, 1e-3f);
    }
    column->childControlWidth = false;  // children keep the width they were given
    // Giving up control does not bring back the 50 from the start: the 580 written by the earlier
    // layout stays.
    EXPECT_FLOAT_EQ(Local(children[0]).width, 580);
}

TEST_F(LayoutGroupTest, FittingGroupsTakeTheLengthOfTheirContent) {
    auto* outer = AddGroup<VerticalLayoutGroup>();
    outer->fitToContent = true;
    outer->spacing = 10;
    outer->padding.top = 5;
    AddChild({100, 100});
    GameObject* nested = AddChild({100, 30});
    // The nested group is both a child of the outer one and a group itself. Its height must be
    // fitted before the outer group adds up: with the 30 it was created with, the total would be
    // 145 and not 215.
    auto* inner = nested->AddComponent<VerticalLayoutGroup>();
    inner->fitToContent = true;
    for (int i = 0; i < 4; ++i) AddBox("Row", nested, {{80, 25}});
    Layout();
    // Inner: four rows of 25; outer: 5 + 100 + 10 + 100.
    EXPECT_FLOAT_EQ(ScreenRect(*nested->GetComponent<RectTransform>())->height, 100);
    EXPECT_FLOAT_EQ(ScreenRect(*group->GetComponent<RectTransform>())->height, 215);
    EXPECT_FLOAT_EQ(outer->ContentLength(), 215);
    EXPECT_FLOAT_EQ(ScreenRect(*group->GetComponent<RectTransform>())->width, 600);  // across: unchanged
}

}  // namespace
