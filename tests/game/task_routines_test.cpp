/*
 * Drives TaskUtil's delayed call and its fade routines in a real world that is stepped by hand.
 * Each test starts a routine through the host component, advances frames of 1/60 s, then reads the
 * callback count, the image colour or the group's alpha. A routine's first step runs inside
 * StartRoutine, so several tests check state before a frame has passed.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game/util/task_util.h"

using namespace Torvane::Dralen;

namespace {

class Host : public engine::Component {};

class TaskRoutinesTest : public ::testing::Test {
protected:
    void Frame() { world.Step(1.0f / 60.0f); }
    // Must stay the first member: the initializers below run in declaration order and build on it.
    engine::World world;
    engine::GameObject* object = world.CreateObject("panel");
    Host* host = object->AddComponent<Host>();
    engine::Image* image = object->AddComponent<engine::Image>();
    engine::CanvasGroup* group = object->AddComponent<engine::CanvasGroup>();
};

TEST_F(TaskRoutinesTest, ScheduleRunsOnALaterFrameAtItsDelay) {
    int runs = 0;
    TaskUtil::Schedule(
        host, [&] { ++runs; }, 0.01f);
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    float at = -1;
    TaskUtil::Schedule(
        host, [&] { at = world.time().time; }, 0.5f);
    for (int i = 0; i < 60; ++i) Frame();
    // The clock stands at 1/60 s when the call is scheduled, so it fires at 31/60 s; the tolerance
    // is far below one frame.
    EXPECT_NEAR(at, 1.0f / 60 + 0.5f, 1e-4);
}

TEST_F(TaskRoutinesTest, ScheduleStopsWithItsHostsObject) {
    int runs = 0;
    TaskUtil::Schedule(
        host, [&] { ++runs; }, 0.1f);
    object->SetActive(false);
    // Waking the object again must not revive the routine; the 0.5 s that follow would show it.
    object->SetActive(true);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(runs, 0);
}

TEST_F(TaskRoutinesTest, ImageFadeInStartsFromZeroAndEndsOnTheTargetWithOneCallback) {
    image->color = {0.2f, 0.4f, 0.6f, 1};
    int calls = 0;
    host->StartRoutine(TaskUtil::FadeIn(image, 1, 0.25f, [&] { ++calls; }));
    EXPECT_EQ(image->color.a, 0);
    std::vector<float> alphas;
    image->color.r = 1;  // overwritten by the next step: the colour is the one captured at the start
    for (int i = 0; i < 20; ++i) {
        Frame();
        alphas.push_back(image->color.a);
    }
    EXPECT_EQ(image->color.r, 0.2f);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_EQ(alphas.back(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskRoutinesTest, ZeroTimeFadeInFinishesInItsFirstStep) {
    int calls = 0;
    host->StartRoutine(TaskUtil::FadeIn(group, 0.8f, 0, [&] { ++calls; }));
    EXPECT_EQ(group->alpha, 0.8f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskRoutinesTest, FadeOutWritesTheStartThenFourteenSmallerAlphasNeverZero) {
    group->alpha = 1;
    std::vector<float> writes;
    int calls = 0;
    host->StartRoutine(TaskUtil::FadeOut(group, 0.25f, [&] { ++calls; }));
    writes.push_back(group->alpha);
    // The cap of 40 ends the loop even if the callback never comes.
    while (calls == 0 && writes.size() < 40) {
        const float before = group->alpha;
        Frame();
        if (calls == 0) {
            writes.push_back(group->alpha);
            EXPECT_LT(group->alpha, before);
        }
    }
    EXPECT_EQ(writes.front(), 1);
    // 0.25 s is 15 frames: the start value and 14 smaller ones are recorded, and the last frame
    // only brings the callback.
    EXPECT_EQ(writes.size(), 15u);
    EXPECT_GT(writes.back(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskRoutinesTest, CanvasGroupFadeInFromAnyAlphaShowsZeroFirst) {
    group->alpha = 0.3f;
    host->StartRoutine(TaskUtil::FadeIn(group, 0.8f, 0.5f, {}));
    EXPECT_EQ(group->alpha, 0);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(group->alpha, 0.8f);
}

}  // namespace
