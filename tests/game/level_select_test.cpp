/*
 * Drives the level list through the running menu: opening, scrolling, tapping and closing. The
 * fixture saves a progress record, starts the game on it and keeps the menu's popup and an event
 * system for pointer input. Animations advance only when a test lets frames or seconds pass, so
 * many checks sit just before or after the moment something should change. Levels have ids from 0,
 * while their titles and template names count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/level_controller.h"
#include "game/progress/level_data.h"
#include "game/progress/section_settings.h"
#include "game/ui/ui_level_item.h"
#include "ui_rig.h"

using namespace Torvane::Dralen;

namespace {

class LevelSelectTest : public UiRig {
protected:
    // Levels 1 and 2 won, level 3 current: the menu resumes on it.
    void SetUp() override {
        UiRig::SetUp();
        // The record has to be stored before the game starts and reads it. Its values are
        // LastProcessing 2, Current 2, LastWin 1 and Count 20, so ids 0 and 1 are won and id 2 is
        // current.
        SectionSettings::SetLevelData(LevelData{2, 2, 1, 20}.ToJson());
        StartGame();
        Seconds(0.1f);
        list = menu->levelPopup.Get();
        events = std::make_unique<engine::EventSystem>(*world);
    }
    // The menu's level button, then the opening animation.
    void OpenList() {
        menu->OnLevelButtonClick();
        Seconds(0.8f);
    }
    std::vector<UILevelItem*> Rows() const {
        std::vector<UILevelItem*> rows;
        // A row being destroyed may still hang under the container, so such rows are left out;
        // otherwise old rows would shift the indexes after a rebuild.
        for (engine::Transform* child : list->contentContainer->transform().children())
            if (!child->gameObject().IsBeingDestroyed()) rows.push_back(child->gameObject().GetComponent<UILevelItem>());
        return rows;
    }
    engine::GameObject& Row(int i) const { return Rows().at(static_cast<size_t>(i))->gameObject(); }
    // Tells the look from which of the row's three objects is active, asking in a fixed order;
    // "none" means that all three are off.
    const char* Look(int i) const {
        UILevelItem* row = Rows().at(static_cast<size_t>(i));
        if (row->inProgressComponent->activeSelf()) return "in progress";
        if (row->doneComponent->activeSelf()) return "done";
        return row->lockedComponent->activeSelf() ? "locked" : "none";
    }
    // Drags the list by `dy` screen pixels over `frames` frames (positive: the content moves up).
    void Drag(float dy, int frames) {
        const engine::Vec2 from{540, 1140};
        events->Handle({engine::InputEvent::Kind::PointerDown, from, ""});
        for (int i = 1; i <= frames; ++i) {
            // The pointer's y falls as dy grows. Drag(300, 5) goes from 1140 through 1080, 1020,
            // 960 and 900 to 840, which is 60 pixels a frame.
            events->Handle({engine::InputEvent::Kind::PointerMove, {from.x, from.y - dy * static_cast<float>(i) / frames}, ""});
            Frames(1);
        }
        // No frame passes between the last move and the release, so the list is let go while still
        // moving and can flick on.
        events->Handle({engine::InputEvent::Kind::PointerUp, {from.x, from.y - dy}, ""});
    }
    LevelController* Hosted() const { return GamePlayController::instance->currentLevel.Get(); }

    UILevelsPopup* list = nullptr;
    // Created in SetUp, because it needs the world that the game runs in.
    std::unique_ptr<engine::EventSystem> events;
};

TEST_F(LevelSelectTest, TheListIsBuiltOnFirstOpeningWithOneRowPerLevelAndItsLook) {
    // Starting the game does not build the rows; the first opening does.
    EXPECT_FALSE(list->IsInitiated());
    OpenList();
    EXPECT_TRUE(list->IsInitiated());
    EXPECT_EQ(list->totalLevelNum, 20);
    ASSERT_EQ(Rows().size(), 20u);
    EXPECT_STREQ(Look(0), "done");
    EXPECT_STREQ(Look(1), "done");
    EXPECT_STREQ(Look(2), "in progress");
    for (int i = 3; i < 20; ++i) EXPECT_STREQ(Look(i), "locked") << i;
    EXPECT_EQ(Rows()[0]->doneTitle->text, "01");
    EXPECT_EQ(Rows()[2]->inProgressTitle->text, "03");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Rows()[static_cast<size_t>(i)]->popup.Get(), list);
    EXPECT_EQ(list->GetComponent<engine::Canvas>()->sortingOrder, 5);
    EXPECT_FLOAT_EQ(list->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(list->contentGO->GetComponent<engine::CanvasGroup>()->alpha, 1);

    // The current row pulses between 1 and 1.15 for as long as it lives.
    engine::Transform& pulse = Rows()[2]->inProgressComponent->transform();
    // Both start outside the pulse's range, so the first sample replaces them. The 40 samples
    // cover 2 seconds and may miss the exact ends, hence the limits 1.02 and 1.13.
    float low = 2, high = 0;
    for (int i = 0; i < 40; ++i) {
        Seconds(0.05f);
        low = std::min(low, pulse.localScale().x);
        high = std::max(high, pulse.localScale().x);
    }
    EXPECT_LT(low, 1.02f);
    EXPECT_GT(high, 1.13f);
    EXPECT_LE(high, 1.15f + 1e-4f);
}

TEST_F(LevelSelectTest, RowLooksAndNumbers) {
    OpenList();
    UILevelItem* row = Rows()[5];
    struct Case {
        Level level;
        const char* look;
        const char* number;
    };
    // The fields are id, passed, in progress and unlocked. In progress decides first, even for
    // 122, which is not unlocked; then unlocked gives "done", and 7, passed but not unlocked,
    // stays "locked".
    const Case cases[] = {
        {{9, true, false, true}, "done", "10"},
        {{0, false, true, true}, "in progress", "01"},  // in progress wins over unlocked
        {{4, false, false, true}, "done", "05"},        // unlocked, never won
        {{122, false, true, false}, "in progress", "123"},
        {{7, true, false, false}, "locked", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.id);
        // One row takes all cases in turn, so each update must also switch off the look left by
        // the case before. The number follows the level's id, not the row's place.
        row->UpdateDisplay(c.level);
        EXPECT_EQ(row->levelData.id, c.level.id);
        EXPECT_STREQ(Look(5), c.look);
        if (c.number) {
            EXPECT_EQ((c.level.inProgress ? row->inProgressTitle : row->doneTitle)->text, c.number);
        }
    }
}

TEST_F(LevelSelectTest, AWonRowShowsTheLevelsBestStarsAndOneWonBeforeStarsWereKeptShowsThree) {
    // Only id 0 has stars saved. Id 1 is won according to the record but has no such key, and that
    // counts as three.
    prefs->SetInt("Stars_0", 2);
    OpenList();
    const auto lit = [&](int row) {
        int n = 0;
        for (const auto& star : Rows().at(static_cast<size_t>(row))->starsLit) n += star->activeSelf();
        return n;
    };
    EXPECT_EQ(lit(0), 2);
    EXPECT_EQ(lit(1), 3) << "won before stars were kept";
    Rows()[5]->UpdateDisplay({5, false, false, true});
    EXPECT_EQ(lit(5), 0) << "unlocked, never won";
}

TEST_F(LevelSelectTest, TheListOpensScrolledToTheCurrentLevelOnceItHasGrownIn) {
    // A position of 1 is the top and 0 the bottom. The target is 1 - (id + 1) / 20: id 2 gives 1 -
    // 3/20 = 0.85, id 9 gives 0.5 and the last, id 19, gives 0.
    const std::pair<int, float> cases[] = {{2, 0.85f}, {0, 0.95f}, {19, 0.0f}, {9, 0.5f}};
    for (const auto& [current, position] : cases) {
        SCOPED_TRACE(current);
        GameManager::instance->levelData.Current = current;
        // Back to the top, so that the scroll to the current level shows as a change from 1.
        list->scrollRect->SetVerticalNormalizedPosition(1);
        menu->OnLevelButtonClick();
        EXPECT_EQ(list->contentGO->transform().localScale(), (engine::Vec3{0, 0, 0}));
        Seconds(0.7f);
        // After 0.7 seconds the content is still growing and the list has not moved; the scroll
        // comes within the next 0.1.
        EXPECT_FLOAT_EQ(list->scrollRect->verticalNormalizedPosition(), 1);
        Seconds(0.1f);
        EXPECT_NEAR(list->contentGO->transform().localScale().x, 1, 1e-4f);
        EXPECT_NEAR(list->scrollRect->verticalNormalizedPosition(), position, 1e-4f);
        // Closes without an animation, so the next case opens the list from a closed state.
        list->OnSelectLevelInLevelPopup();
        EXPECT_FALSE(list->IsOpening());
    }
}

TEST_F(LevelSelectTest, TappingAnUnlockedRowLoadsItAndClosesTheListAtOnce) {
    OpenList();
    // The list opened at 0.85 for id 2, so it is pulled down by 60 pixels a frame to bring the
    // first rows into view.
    Drag(-600, 10);  // drag the list back to its top
    Seconds(1.0f);   // and let the flick settle
    EXPECT_NEAR(list->scrollRect->verticalNormalizedPosition(), 1, 1e-4f);
    const engine::TapResult tap = events->Tap(Row(1));
    ASSERT_TRUE(tap.error.empty()) << tap.error;
    EXPECT_TRUE(tap.pressed);
    EXPECT_FALSE(list->IsOpening());
    EXPECT_EQ(HostedLevel(), "Level2");
    EXPECT_EQ(GameManager::instance->levelData.Current, 1);
    EXPECT_EQ(LevelManager::instance->currentLevel->id, 1);
    EXPECT_FALSE(list->IsInitiated());  // the change of level resets the list

    // The reset only marks the old rows for destruction; they are gone after a frame.
    Frames(1);
    EXPECT_TRUE(Rows().empty());
    OpenList();  // rebuilt with fresh looks
    ASSERT_EQ(Rows().size(), 20u);
    EXPECT_STREQ(Look(1), "in progress");
    // Id 2 was never won, but it is unlocked and no longer current, which is enough for "done".
    EXPECT_STREQ(Look(2), "done");
}

TEST_F(LevelSelectTest, TappingALockedRowDoesNothingAndTheCurrentRowOnlyCloses) {
    OpenList();
    // Kept to compare by address: the same controller afterwards means that the level was not
    // loaded again.
    LevelController* before = Hosted();
    const engine::TapResult locked = events->Tap(Row(5));
    ASSERT_TRUE(locked.error.empty()) << locked.error;
    EXPECT_TRUE(locked.pressed);
    EXPECT_TRUE(list->IsOpening());
    EXPECT_EQ(GameManager::instance->levelData.Current, 2);

    const engine::TapResult current = events->Tap(Row(2));
    ASSERT_TRUE(current.error.empty()) << current.error;
    EXPECT_FALSE(list->IsOpening());
    Frames(1);
    EXPECT_EQ(Hosted(), before);
    // No change of level took place, so the rows are kept for the next opening.
    EXPECT_TRUE(list->IsInitiated());
}

TEST_F(LevelSelectTest, AClickOnALockedRowShakesItsLookWithTheLockSoundAndLeavesItWhereItRests) {
    OpenList();
    UILevelItem* row = Rows().at(5);
    row->lockedSound = MakeClip("Audio/Locked", 0.3f);
    const engine::Vec3 rest = row->lockedComponent->transform().localPosition();
    // Down and up where it landed, as a mouse click in the window comes.
    ASSERT_TRUE(events->Tap(Row(5)).error.empty());
    EXPECT_EQ(audio.PlaysOf("Audio/Locked"), 1);
    Frames(3);
    EXPECT_GT(std::abs(row->lockedComponent->transform().localPosition().x - rest.x), 1) << "the look shakes";
    Seconds(0.5f);
    // Compared exactly: the shake must put back the resting position itself, or repeated clicks
    // would make the look drift.
    EXPECT_EQ(row->lockedComponent->transform().localPosition(), rest);
    EXPECT_TRUE(list->IsOpening());
}

TEST_F(LevelSelectTest, DraggingAndFlickingScrollsTheListWithoutSelectingARow) {
    OpenList();
    const float start = list->scrollRect->verticalNormalizedPosition();
    // Moving toward the end lowers the normalized position, so the checks below expect it to fall,
    // first by the drag and then by the flick.
    Drag(300, 5);  // a quick drag toward the end of the list, released while moving
    const float released = list->scrollRect->verticalNormalizedPosition();
    EXPECT_LT(released, start);
    EXPECT_TRUE(list->IsOpening());
    EXPECT_EQ(GameManager::instance->levelData.Current, 2);
    Frames(5);
    EXPECT_LT(list->scrollRect->verticalNormalizedPosition(), released);  // the flick carries on
    Seconds(3.0f);
    EXPECT_NEAR(list->scrollRect->velocity(), 0, 1e-3f);
    EXPECT_TRUE(list->IsOpening());
}

TEST_F(LevelSelectTest, AnUnlockedLevelWithoutATemplateOpensComingSoonAndTheListStillCloses) {
    // Id 6 is unlocked by hand because the saved record reaches only id 2.
    LevelManager::instance->UnlockLevel(6);
    OpenList();
    ASSERT_STREQ(Look(6), "done");
    // Selected directly, with no tap, so the row need not be scrolled into view.
    Rows()[6]->OnLevelSelected();
    EXPECT_TRUE(menu->comingSoonPopup->IsOpening());
    EXPECT_FALSE(list->IsOpening());
    EXPECT_EQ(GameManager::instance->levelData.Current, 2);
    EXPECT_EQ(HostedLevel(), "Level3");
}

TEST_F(LevelSelectTest, ClosingShrinksAndFadesThenHidesAndRowPulsesEndWithTheirRows) {
    OpenList();
    list->OnClose();
    // The close ends between 0.2 and 0.3 seconds, and the list counts as open until then.
    Seconds(0.2f);
    EXPECT_TRUE(list->IsOpening());
    Seconds(0.1f);
    EXPECT_FALSE(list->IsOpening());
    EXPECT_NEAR(list->contentGO->transform().localScale().x, 0.8f, 1e-3f);

    // Counted once the closing animation is over, so the pulse, which runs on while the list is
    // hidden, is the only difference after the reset.
    const size_t withRows = tween::Manager::Get().Count();
    list->ResetData();
    EXPECT_FALSE(list->IsInitiated());
    Frames(2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(tween::Manager::Get().Count(), withRows - 1);  // the current row's pulse
}

TEST_F(LevelSelectTest, ReopeningDuringTheCloseFadeKeepsTheListOpen) {
    OpenList();
    list->OnClose();
    // The close is still under way here. The full second after the reopening gives a leftover step
    // of it time to hide the list, which must not happen.
    Seconds(0.1f);
    menu->OnLevelButtonClick();
    Seconds(1.0f);
    EXPECT_TRUE(list->IsOpening());
    EXPECT_FLOAT_EQ(list->GetComponent<engine::CanvasGroup>()->alpha, 1);
}

TEST_F(LevelSelectTest, WhatTheListOpensOverFadesOutBeforeThePanelShowsAndReturnsAfterIt) {
    engine::GameObject* title = world->CreateObject("Title");
    const auto* group = title->AddComponent<engine::CanvasGroup>();
    list->fadedBehind = {title};
    menu->OnLevelButtonClick();
    Seconds(0.25f);
    EXPECT_NEAR(group->alpha, 0, 0.01f) << "gone by the time the panel begins to show";
    // Together with the 0.25 above this makes 0.8 seconds, the same time OpenList allows for the
    // opening.
    Seconds(0.55f);
    list->OnClose();
    Seconds(0.2f);
    EXPECT_NEAR(group->alpha, 0, 1e-3f) << "still away while the panel fades";
    Seconds(0.25f);
    EXPECT_NEAR(group->alpha, 1, 0.01f);

    // Tapping the current row closes the list at once, and what it covered is back with it.
    OpenList();
    EXPECT_NEAR(group->alpha, 0, 1e-3f);
    const engine::TapResult current = events->Tap(Row(2));
    ASSERT_TRUE(current.error.empty()) << current.error;
    EXPECT_FALSE(list->IsOpening());
    // Compared exactly and with no time passed: closing by a tap restores the alpha at once. The
    // wait below shows that no fade still running changes it afterwards.
    EXPECT_EQ(group->alpha, 1);
    Seconds(0.5f);
    EXPECT_EQ(group->alpha, 1);
}

}  // namespace
