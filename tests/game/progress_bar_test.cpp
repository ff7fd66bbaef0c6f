// The stage progress bar of the menu: its cells, its two labels and the updates of the current cell.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "flow_world.h"
#include "game/ui/progress_bar_item.h"

namespace {
using namespace Torvane::Dralen;

class ProgressBarTest : public FlowWorld {
protected:
    engine::Transform& Bar() { return *menu().progressBarParentTransform; }
};

TEST_F(ProgressBarTest, EachLevelStartRebuildsTheCellsAndPlacesTheLabels) {
    struct Case {
        int count;
        int levelId;
        float x;
    };
    Boot();
    for (const Case& c : {Case{5, 0, 340}, Case{1, 3, 180}, Case{2, 0, 250}, Case{3, 9, 320}, Case{4, 1, 340}, Case{0, 0, 340}}) {
        SCOPED_TRACE(c.count);
        Signals::Get<ShowProgressBarEvent>().Dispatch(c.count, c.levelId);
        Frames(1);  // the old cells go at the end of the frame
        EXPECT_EQ(Bar().childCount(), c.count);
        ASSERT_EQ(menu().progressBarItems.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            const ProgressBarItem& cell = *menu().progressBarItems[i];
            EXPECT_EQ(cell.id, i);
            EXPECT_EQ(&cell.transform(), Bar().GetChild(i));
            ASSERT_TRUE(cell.image->sprite);
            EXPECT_EQ(cell.image->sprite->path, "Sprites/CellNormal");
        }
        EXPECT_TRUE(menu().goLastLevel->activeSelf());
        EXPECT_TRUE(menu().goCurrentLevel->activeSelf());
        EXPECT_EQ(menu().goLastLevel->transform().localPosition(), (engine::Vec3{-c.x, -165, 0}));
        EXPECT_EQ(menu().goCurrentLevel->transform().localPosition(), (engine::Vec3{c.x, -165, 0}));
        EXPECT_EQ(menu().LastLevelText->text, std::to_string(c.levelId + 1));
        EXPECT_EQ(menu().CurrentLevelText->text, std::to_string(c.levelId + 2));
        // The fixture has five levels: from the fifth on there is no next one to number.
        EXPECT_EQ(menu().CurrentLevelText->key, c.levelId >= 4 ? "hud.end" : "");
    }
}

TEST_F(ProgressBarTest, OnlyTheCellOfTheCurrentStageChanges) {
    Boot();
    auto sprite = [&](int i) { return menu().progressBarItems[i]->image->sprite->path; };
    level().currentStage = 1;
    Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Fail);
    EXPECT_EQ(sprite(0), "Sprites/CellNormal");
    EXPECT_EQ(sprite(1), "Sprites/CellFail");
    EXPECT_EQ(sprite(2), "Sprites/CellNormal");
    Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Pass);
    EXPECT_EQ(sprite(1), "Sprites/CellPass");

    // A stage past the counted ones has no cell.
    level().currentStage = 3;
    Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Fail);
    for (int i : {0, 2}) EXPECT_EQ(sprite(i), "Sprites/CellNormal");
    EXPECT_EQ(sprite(1), "Sprites/CellPass");

    // A value outside the three leaves the picture.
    menu().progressBarItems[1]->OnChangeValue(static_cast<ProgressBarItemType>(7));
    EXPECT_EQ(sprite(1), "Sprites/CellPass");
}

}  // namespace
