/*
 * Runs the actions of ActionController that change things over time (fades, turns, moves, shakes,
 * zooms) frame by frame, and checks their values partway, at the end and after it. A test fills in
 * an action's fields, and Run starts it and gives back the start time, which the tests call t0.
 * PlayUntil then steps the world to moments counted from t0, where the expected value can be
 * worked out from timeDelay and timeAction. The recorder collects the times at which actions
 * report, so its contents show both that a chain went on once and that it did so on time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "action_rig.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "game/util/comfort.h"
#include "tween/manager.h"

using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class ActionTweenTest : public ActionRig {
protected:
    engine::SpriteRenderer* NewSprite(const std::string& name) { return world.CreateObject(name)->AddComponent<engine::SpriteRenderer>(); }
};

TEST_F(ActionTweenTest, FadeWaitsThenFadesEverySpriteTogetherAndReportsOnce) {
    engine::SpriteRenderer* sprites[] = {NewSprite("a"), NewSprite("b"), NewSprite("c")};
    // A different starting alpha shows that each sprite fades from its own value: halfway, 1 has
    // become 0.5 and 0.5 has become 0.25.
    sprites[1]->color.a = 0.5f;
    ActionController* action = NewAction(ActionType::Fade);
    // The null entry must be skipped without stopping the fade of the sprites after it.
    action->LstSprite = {sprites[0], nullptr, sprites[1], sprites[2]};
    action->timeDelay = 0.5f;
    action->timeAction = 1;
    action->valueFloatTo = 0;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.5f);
    // The wait has just ended, so no alpha may have changed yet.
    EXPECT_EQ(sprites[0]->color.a, 1);
    EXPECT_EQ(sprites[1]->color.a, 0.5f);
    PlayUntil(t0 + 1);
    EXPECT_NEAR(sprites[0]->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(sprites[1]->color.a, 0.25f, 0.02f);
    EXPECT_EQ(sprites[2]->color.a, sprites[0]->color.a);
    PlayUntil(t0 + 2);
    for (auto* s : sprites) EXPECT_EQ(s->color.a, 0);
    // One report for three sprites, at 0.5 wait + 1 fade.
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 1.5f, kTime)));
}

TEST_F(ActionTweenTest, SequenceTypesWithNoPresentTargetStillReportAfterTheirWait) {
    engine::GameObject* gone = world.CreateObject("gone");
    const engine::Ref<engine::SpriteRenderer> goneSprite = gone->AddComponent<engine::SpriteRenderer>();
    // After the destruction and a frame, goneSprite is a reference that was once set but whose
    // object is gone, a different way to be absent than the plain nulls below.
    world.Destroy(gone);
    Frame();
    for (ActionType type : {ActionType::Fade, ActionType::Rotation, ActionType::MoveBy}) {
        SCOPED_TRACE(static_cast<int>(type));
        recorder->times.clear();
        ActionController* action = NewAction(type);
        action->LstSprite = {nullptr, goneSprite};
        action->goTarget = {nullptr};
        action->timeDelay = 0.5f;
        action->timeAction = 1;
        const float t0 = Run(action);
        PlayUntil(t0 + 2);
        // With nothing to change, the report comes when the wait ends at 0.5, not at 0.5 + 1.
        EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 0.5f, kTime)));
    }
}

TEST_F(ActionTweenTest, RotationTurnsEveryTargetTheShortWayTogether) {
    engine::Transform& a = NewObject("a");
    engine::Transform& b = NewObject("b");
    // From 180 the short way to 270 is +90, so halfway b stands at 225, which is -135. From 0 the
    // short way is -90, so a passes -45 at the same moment.
    b.SetLocalEulerAngles({0, 0, 180});
    ActionController* action = NewAction(ActionType::Rotation);
    action->goTarget = {&a.gameObject(), &b.gameObject()};
    action->valueVectorTo = {0, 0, 270};
    action->timeAction = 1;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.5f);
    // 0 to 270 the short way goes through -45, not 135.
    EXPECT_NEAR(std::remainder(a.eulerAngles().z, 360.0f), -45, 0.5f);
    EXPECT_NEAR(std::remainder(b.eulerAngles().z, 360.0f), -135, 0.5f);
    PlayUntil(t0 + 1.1f);
    // The remainder folds the difference into -180 to 180, so an angle given as -90 counts as
    // equal to 270.
    EXPECT_NEAR(std::remainder(a.eulerAngles().z - 270, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(b.eulerAngles().z - 270, 360.0f), 0, 1e-3f);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 1, kTime)));
}

TEST_F(ActionTweenTest, MoveByEndsAtTheOffsetFromWhereTheTargetWasWhenItStarted) {
    engine::Transform& target = NewObject("target", {1, 2, 0});
    ActionController* action = NewAction(ActionType::MoveBy);
    action->goTarget = {&target.gameObject()};
    action->valueVectorTo = {3, 0, 0};
    action->timeAction = 0.5f;
    Run(action);
    Play(0.6f);
    ExpectNear(target.localPosition(), {4, 2, 0});
    // The second run starts from x = 4 and adds the offset again: 4 + 3 = 7.
    Run(action);
    Play(0.6f);
    ExpectNear(target.localPosition(), {7, 2, 0});
    EXPECT_EQ(recorder->count(), 2);

    // The end is fixed before the opening wait: a move meanwhile does not shift it.
    action->timeDelay = 0.5f;
    // The target stands at x = 7 here, so the end is set to 7 + 3 = 10, and moving it to 0 during
    // the wait must not turn that into 3.
    Run(action);
    target.SetLocalPosition({0, 0, 0});
    Play(1.1f);
    ExpectNear(target.localPosition(), {10, 2, 0});
}

TEST_F(ActionTweenTest, MoveComboStartsTheAnimationAsTheMoveBegins) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    engine::Transform& t = hero->transform();
    t.SetLocalScale({1, 1, 1});
    ActionController* action = NewAction(ActionType::MoveCombo);
    action->animationGO = hero;
    action->nameAnim = "walk";
    action->valueVectorTo = {4, 0, 0};
    action->timeDelay = 0.5f;
    action->timeAction = 1;
    const float t0 = Run(action);
    // One frame before the wait ends, track 0 must still be empty: the animation belongs to the
    // start of the move, not to the call.
    PlayUntil(t0 + 0.5f - kFrame);
    EXPECT_EQ(hero->state()->GetCurrent(0), nullptr);
    PlayUntil(t0 + 0.5f);
    ASSERT_NE(hero->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(hero->state()->GetCurrent(0)->animation().name, "walk");
    EXPECT_TRUE(hero->state()->GetCurrent(0)->loop());
    PlayUntil(t0 + 1);
    // The move runs from 0.5 to 1.5, so at 1 it is halfway to x = 4.
    EXPECT_NEAR(t.localPosition().x, 2, 0.05f);
    PlayUntil(t0 + 2);
    ExpectNear(t.localPosition(), {4, 0, 0});
    ExpectNear(t.localScale(), {1, 1, 1});  // a zero scale leaves the scale alone
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 1.5f, kTime)));

    // With a scale, it scales as it moves; End plays the animation once.
    action->valueVectorTo2 = {3, 3, 1};
    action->animType = AnimType::End;
    action->nameAnim = "wave";
    action->timeDelay = 0;
    const float t1 = Run(action);
    PlayUntil(t1 + 0.25f);
    EXPECT_FALSE(hero->state()->GetCurrent(0)->loop());
    PlayUntil(t1 + 0.5f);
    // Halfway through the 1 s run the scale is midway between 1 and 3.
    EXPECT_NEAR(t.localScale().x, 2, 0.05f);
    PlayUntil(t1 + 1.1f);
    ExpectNear(t.localScale(), {3, 3, 1});
    EXPECT_EQ(recorder->count(), 2);
}

TEST_F(ActionTweenTest, MoveComboWithoutAReadySkeletonDoesNothing) {
    engine::GameObject* asleep = world.CreateObject("asleep");
    asleep->SetActive(false);  // never active, so its skeleton is not built
    auto* unbuilt = asleep->AddComponent<skeleton::SceneSkeleton>(Hero());
    skeleton::SceneSkeleton* hero = NewSkeleton();
    // Taken before any action runs, so a tween started by one of the refused actions would show as
    // a higher count.
    const size_t tweens = tween::Manager::Get().Count();
    struct Case {
        skeleton::SceneSkeleton* skeleton;
        const char* animation;
        const char* error;
    };
    // Three ways to be unready: no skeleton at all, one that was not built, and a built one that
    // lacks the named animation.
    const Case cases[] = {
        {nullptr, "walk", "MoveCombo action has no ready animationGO"},
        {unbuilt, "walk", "MoveCombo action has no ready animationGO"},
        {hero, "fly", "names animation \"fly\", which skeleton skeleton/Hero lacks"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        ActionController* action = NewAction(ActionType::MoveCombo, "Combo");
        action->animationGO = c.skeleton;
        action->nameAnim = c.animation;
        action->timeAction = 0.25f;
        Run(action);
        // Checked straight after Run, before time passes, so a tween that started and soon ended
        // would not go unnoticed.
        EXPECT_EQ(tween::Manager::Get().Count(), tweens);
        // Longer than the timeAction of 0.25, so a late report would be caught by the check after
        // the loop.
        Play(1);
        EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr(c.error)));
    }
    EXPECT_TRUE(recorder->times.empty());
}

TEST_F(ActionTweenTest, ShakeShakesForItsTimeOnlyAndReportsOnce) {
    engine::Transform& camera = NewObject("camera", {1, 1, -10});
    ActionController* action = NewAction(ActionType::Shake);
    action->goCamera = &camera.gameObject();
    // The strength is given per axis; the zero for z is why z must stay at exactly -10 in the loop
    // below.
    action->valueVectorTo = {0.5f, 0.5f, 0};
    // Three loops are asked for, yet the report is expected after a single timeAction, at 0.2 +
    // 0.4 = 0.6.
    action->countLoop = 3;
    action->timeAction = 0.4f;
    action->timeDelay = 0.2f;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.2f);
    ExpectNear(camera.localPosition(), {1, 1, -10});
    float farthest = 0;
    // Stopping kTime short of the end keeps rounding in the clock from adding a frame after the
    // shake is over.
    while (Now() < t0 + 0.6f - kTime) {
        Frame();
        farthest = std::max(farthest, (camera.localPosition() - engine::Vec3{1, 1, -10}).Length());
        EXPECT_EQ(camera.localPosition().z, -10);  // no strength on z
    }
    // Without this, a shake that never moved the camera would pass the other checks.
    EXPECT_GT(farthest, 0.1f);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 0.6f, kTime)));
    // Only the first cycle plays, and it ends where the shake started.
    ExpectNear(camera.localPosition(), {1, 1, -10});
    // Two more cycles would take 0.8 s, so this second would show them if they played.
    Play(1);
    ExpectNear(camera.localPosition(), {1, 1, -10});
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionTweenTest, AStoppedShakeComesToRestAndReportsNothing) {
    engine::Transform& camera = NewObject("camera", {1, 1, -10});
    ActionController* action = NewAction(ActionType::Shake);
    action->goCamera = &camera.gameObject();
    action->valueVectorTo = {0.5f, 0.5f, 0};
    action->randomness = 90;
    action->timeAction = 1;
    Run(action);
    Play(0.3f);
    action->StopAction();
    // No frame runs between the stop and this check, so StopAction itself has to put the camera
    // back where it started.
    ExpectNear(camera.localPosition(), {1, 1, -10});
    Play(1);
    EXPECT_TRUE(recorder->times.empty());
}

TEST_F(ActionTweenTest, CompletingAShakeThatNeverStartedOnlyReports) {
    ActionController* action = NewAction(ActionType::Shake);
    // The completion is called directly on an action that was not run and has no goCamera, so
    // there is no shake to end and only the report is left to do.
    action->OnCompletedShake();
    EXPECT_EQ(recorder->count(), 1);
}

// With reduced motion the view holds still: a camera shake (of the camera or of an object that
// carries it) leaves no frame off its start, a zoom becomes a cut at the moment it would have
// arrived, and both chains report on time. A shake of anything else still shakes.
TEST_F(ActionTweenTest, ReducedMotionHoldsTheCameraStillAndKeepsTheChainsTiming) {
    // The setting is global, so it is tied to a scope: the destructor turns it off again however
    // the test ends, and later tests start with motion allowed.
    struct ReducedMotion {
        ReducedMotion() { Comfort::SetReducedMotion(true); }
        ~ReducedMotion() { Comfort::SetReducedMotion(false); }
    } reduced;
    GameManager::instance->mainCameraOthorSize = 9.6f;
    engine::Transform& rig = NewObject("rig", {2, 0, 0});
    engine::Transform& cameraObject = NewObject("camera", {1, 1, -10});
    // With the camera as its child, shaking the rig would move the view too, so the rig has to
    // hold still although it has no camera component of its own.
    cameraObject.SetParent(&rig);
    auto* camera = cameraObject.gameObject().AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    engine::Transform& kitten = NewObject("kitten", {3, 0, 0});

    auto shake = [&](engine::Transform& target) {
        ActionController* action = NewAction(ActionType::Shake);
        action->goCamera = &target.gameObject();
        action->valueVectorTo = {0.5f, 0.5f, 0};
        action->timeAction = 0.5f;
        return action;
    };
    ActionController* zoom = NewAction(ActionType::ZoomCamera);
    zoom->currentCamera = camera;
    // An offset from the current framing, not a size: 9.6 - 1 = 8.6.
    zoom->valueFloatTo = -1;
    zoom->timeAction = 0.5f;
    ActionController* actions[] = {shake(cameraObject), shake(rig), zoom};
    // All three start inside one frame and so share t0, which lets one loop follow them together.
    const float t0 = InFrame([&] {
        for (ActionController* a : actions) a->OnAction();
    });
    ActionController* kittenShake = shake(kitten);
    // Run separately, so it starts a frame after the other three; that is the extra kFrame in the
    // last expected time.
    Run(kittenShake);
    float kittenFarthest = 0;
    while (Now() < t0 + 0.5f - kTime) {
        Frame();
        // The tolerance is zero: the camera may not leave its place by even a rounding error.
        ExpectNear(cameraObject.localPosition(), {1, 1, -10}, 0);
        ExpectNear(rig.localPosition(), {2, 0, 0}, 0);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f);
        kittenFarthest = std::max(kittenFarthest, (kitten.localPosition() - engine::Vec3{3, 0, 0}).Length());
    }
    // The loop ends just short of the arrival; this frame crosses it, and the size must jump the
    // whole way at once.
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 8.6f, 1e-4) << "the zoom's framing, cut to";
    EXPECT_GT(kittenFarthest, 0.1f);
    Play(1);
    ExpectNear(cameraObject.localPosition(), {1, 1, -10}, 0);
    // An action starts on the frame after its call.
    const float end = t0 + kFrame + 0.5f;
    EXPECT_THAT(recorder->times,
                ElementsAre(FloatNear(end, kTime), FloatNear(end, kTime), FloatNear(end, kTime), FloatNear(end + kFrame, kTime)));
}

}  // namespace
