/*
 * Plays the BgLoop and BgLoopY actions over a strip, a root object with tiles as children, and
 * checks them by simulated time. The action spaces the tiles 10 units apart, then in each cycle
 * moves the root back by one spacing, returns it to its start and makes the first child the last.
 * Tests start an action with Run or InFrame, which give the start time, advance with PlayUntil or
 * Play, and then read the root's position, the child order and the times at which the shared
 * recorder was called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_rig.h"

using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;

namespace {

// NewStrip replaces root, so Order and Along describe the strip made last.
class ActionBgLoopTest : public ActionRig {
protected:
    // A strip root at `home` with tiles A, B, C… placed anywhere, and a loop action over it.
    ActionController* NewStrip(ActionType type, engine::Vec3 home, int tiles) {
        root = &NewObject("strip", home);
        for (int i = 0; i < tiles; ++i) {
            // Tile i starts at (7i, 3 + i, 5), so C is at (14, 5, 5). Neither the steps nor the
            // depth match what the action sets, so finding 0, 10, 20 along the strip shows that
            // the action placed the tiles.
            engine::Transform& tile = NewObject(std::string(1, static_cast<char>('A' + i)), {7.0f * i, 3 + i * 1.0f, 5});
            tile.SetParent(root);
        }
        ActionController* action = NewAction(type);
        action->goCamera = &root->gameObject();
        // The value is both the tile spacing and the distance of one cycle; with 2 s per cycle the
        // strip moves 5 units a second.
        action->valueFloatTo = 10;
        action->timeAction = 2;
        return action;
    }
    std::string Order() const {
        std::string order;
        for (const engine::Transform* t : root->children()) order += t->gameObject().name();
        return order;
    }
    // Each tile's coordinate along x (Horizontal) or y (Vertical).
    std::vector<float> Along(bool horizontal) const {
        std::vector<float> out;
        for (const engine::Transform* t : root->children()) out.push_back(horizontal ? t->localPosition().x : t->localPosition().y);
        return out;
    }

    engine::Transform* root = nullptr;
};

TEST_F(ActionBgLoopTest, OneCycleScrollsOneSpacingThenWrapsTheFirstTileToTheEnd) {
    ActionController* action = NewStrip(ActionType::BgLoop, {5, 1, 0}, 3);
    action->valueIntTo = 1;
    const float t0 = Run(action);
    // The tiles are already spaced out when Run returns, before any scrolling, and still in their
    // first order.
    EXPECT_EQ(Order(), "ABC");
    EXPECT_THAT(Along(true), ElementsAre(0, 10, 20));
    for (const engine::Transform* t : root->children()) EXPECT_EQ(t->localPosition().z, 0);
    EXPECT_EQ(root->GetChild(1)->localPosition().y, 4);  // the other axis stays
    PlayUntil(t0 + 1);
    EXPECT_NEAR(root->localPosition().x, 0, 1e-3f);  // halfway from 5 to -5, straight
    // One frame before the end the root is still close to -5 and nothing is reported, so the
    // return, the wrap and the report all fall in the last frame.
    PlayUntil(t0 + 2 - kFrame);
    EXPECT_LT(root->localPosition().x, -4.8f);
    EXPECT_TRUE(recorder->times.empty());
    // The wrap leaves no visible jump. Before it B is at -5 + 10 = 5; after it the root is back at
    // 5 and B has the local place 0, which is 5 again. A goes from -5 to 5 + 20 = 25, behind C.
    PlayUntil(t0 + 2);
    ExpectNear(root->localPosition(), {5, 1, 0});
    EXPECT_EQ(Order(), "BCA");
    EXPECT_THAT(Along(true), ElementsAre(0, 10, 20));
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 2, kTime)));
    PlayUntil(t0 + 5);
    EXPECT_EQ(Order(), "BCA");
    ExpectNear(root->localPosition(), {5, 1, 0});
}

TEST_F(ActionBgLoopTest, TheLoopCountSetsTheCyclesAndEachCycleOpensWithTheDelay) {
    struct Case {
        int loops;
        float delay;
        std::vector<std::string> orders;  // after each cycle
    };
    // A count of 0 plays one cycle, the same as 1. Three tiles are back in their first order after
    // three wraps, so the fourth cycle gives BCA again.
    const Case cases[] = {
        {0, 0, {"BCA"}},
        {1, 0, {"BCA"}},
        {3, 0, {"BCA", "CAB", "ABC"}},
        {3, 1, {"BCA", "CAB", "ABC"}},
        {4, 0.5f, {"BCA", "CAB", "ABC", "BCA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        // The recorder is shared by the cases and would otherwise carry the last case's report
        // into this one.
        recorder->times.clear();
        ActionController* action = NewStrip(ActionType::BgLoop, {0, 0, 0}, 3);
        action->valueIntTo = c.loops;
        action->timeDelay = c.delay;
        const float t0 = Run(action);
        // The delay belongs to every cycle, not just the first: four cycles with 0.5 s of delay
        // end at 4 x 2.5 = 10 s.
        const float cycle = c.delay + 2;
        for (size_t i = 0; i < c.orders.size(); ++i) {
            const float start = t0 + cycle * static_cast<float>(i);
            PlayUntil(start + c.delay);
            EXPECT_NEAR(root->localPosition().x, 0, 1e-3f) << "the strip rests through the opening wait";
            PlayUntil(start + c.delay + 1);
            EXPECT_NEAR(root->localPosition().x, -5, 1e-3f);
            PlayUntil(start + cycle);
            EXPECT_EQ(Order(), c.orders[i]) << "after cycle " << i + 1;
            EXPECT_THAT(Along(true), ElementsAre(0, 10, 20));
        }
        // Three seconds past the last cycle would be enough for a further one to show, in the
        // order or as a second report.
        PlayUntil(t0 + cycle * static_cast<float>(c.orders.size()) + 3);
        EXPECT_EQ(Order(), c.orders.back());
        EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + cycle * static_cast<float>(c.orders.size()), kTime)));
    }
}

TEST_F(ActionBgLoopTest, AnEndlessLoopReportsAtOnceScrollsOnAndIsOnlyKilledWhenStopped) {
    ActionController* action = NewStrip(ActionType::BgLoop, {0, 0, 0}, 3);
    action->valueIntTo = -1;
    const float t0 = InFrame([&] {
        action->OnAction();
        // Checked inside the frame callback, straight after OnAction, so the report must come from
        // the call itself and not from a later frame.
        EXPECT_EQ(recorder->count(), 1);  // within the start
    });
    const char* orders[] = {"BCA", "CAB", "ABC", "BCA", "CAB"};
    for (int i = 0; i < 5; ++i) {
        PlayUntil(t0 + 2.0f * static_cast<float>(i + 1));
        EXPECT_EQ(Order(), orders[i]);
    }
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0, kTime)));
    // One second into the sixth cycle, so the root is halfway, at -5, when the action is stopped.
    PlayUntil(t0 + 11);
    action->StopAction();
    const engine::Vec3 left = root->localPosition();
    EXPECT_NEAR(left.x, -5, 1e-3f);
    Play(4);
    // Killed rather than completed: the strip stays where the stop caught it, with no return to
    // the start and no further wrap.
    ExpectNear(root->localPosition(), left, 0);
    EXPECT_EQ(Order(), "CAB");
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionBgLoopTest, StoppingAFiniteLoopCompletesItsCyclesAndReportsOnce) {
    ActionController* action = NewStrip(ActionType::BgLoop, {0, 0, 0}, 3);
    action->valueIntTo = 3;
    Run(action);
    // Half of the first cycle has played, so the stop has to finish that one and run the two after
    // it.
    Play(1);
    action->StopAction();
    EXPECT_EQ(recorder->count(), 1);
    EXPECT_EQ(Order(), "ABC");  // every cycle's wrap, as if it had played to its end
    ExpectNear(root->localPosition(), {0, 0, 0});
    // Longer than the 5 s the cycles still had to run, so a sequence left alive would report a
    // second time.
    Play(7);
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionBgLoopTest, TheRootIsPutAtDepthZeroAtTheFirstWrap) {
    ActionController* action = NewStrip(ActionType::BgLoop, {2, 3, 4}, 2);
    action->valueIntTo = 2;
    const float t0 = Run(action);
    PlayUntil(t0 + 1);
    // The scroll keeps the root's authored depth of 4; it is the return at the end of a cycle that
    // writes 0.
    EXPECT_EQ(root->localPosition().z, 4);
    PlayUntil(t0 + 2);
    ExpectNear(root->localPosition(), {2, 3, 0});
}

TEST_F(ActionBgLoopTest, BgLoopYStacksTilesUpwardAndScrollsDown) {
    ActionController* action = NewStrip(ActionType::BgLoopY, {1, 6, 0}, 3);
    action->valueIntTo = 1;
    const float t0 = Run(action);
    EXPECT_THAT(Along(false), ElementsAre(0, 10, 20));
    std::vector<float> xs;
    for (const engine::Transform* t : root->children()) xs.push_back(t->localPosition().x);
    EXPECT_THAT(xs, ElementsAre(0, 7, 14));  // each tile keeps its x
    // Halfway down one spacing, 6 - 5 = 1, while the root's x stays at 1.
    PlayUntil(t0 + 1);
    ExpectNear(root->localPosition(), {1, 1, 0});
    PlayUntil(t0 + 2);
    ExpectNear(root->localPosition(), {1, 6, 0});
    EXPECT_EQ(Order(), "BCA");
    EXPECT_THAT(Along(false), ElementsAre(0, 10, 20));
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionBgLoopTest, ARootWithoutTilesStillMovesAndSnapsBack) {
    ActionController* action = NewStrip(ActionType::BgLoop, {0, 0, 0}, 0);
    action->valueIntTo = 2;
    const float t0 = Run(action);
    // The middle of the second cycle: the first has returned the root to 0 with no child to move
    // to the end, and the scroll has begun again.
    PlayUntil(t0 + 3);
    EXPECT_NEAR(root->localPosition().x, -5, 1e-3f);
    PlayUntil(t0 + 4);
    ExpectNear(root->localPosition(), {0, 0, 0});
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionBgLoopTest, WithoutARootNothingHappens) {
    ActionController* action = NewAction(ActionType::BgLoop, "Sky");
    // An endless loop otherwise reports as soon as it starts; without a root even that report is
    // left out and a single error names the object.
    action->valueIntTo = -1;
    Run(action);
    Play(1);
    EXPECT_TRUE(recorder->times.empty());
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("Sky: BgLoop action has no goCamera")));
}

}  // namespace
