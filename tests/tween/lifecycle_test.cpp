// Ending tweens: kill with and without completing, kill-all, destroyed targets, stale handles, and
// callbacks that start, kill or destroy things while the manager is updating.

#include <vector>

#include "engine/scene/sprite_renderer.h"
#include "fixture.h"

namespace {

using engine::Vec3;
using tween::Ease;

class Lifecycle : public TweenTest {
protected:
    // The linear curve makes x proportional to time, so a move from 0 to 1 stopped halfway must
    // read 0.5.
    tween::Tween MoveX(float to, float seconds) { return tween::LocalMoveX(target, to, seconds).SetEase(Ease::Linear); }

    // Made while the fixture is constructed: the base class and its world already exist by then,
    // and SetUp runs afterwards.
    engine::Transform& target = NewTransform();
    int completions = 0;
};

TEST_F(Lifecycle, KillWithoutCompletingLeavesValuesAndNeverCalls) {
    tween::Tween t = MoveX(1, 1).OnComplete([&] { ++completions; });
    Begin();
    Play(0.5);
    t.Kill();
    EXPECT_FALSE(t.IsPlaying());
    Play(1);
    EXPECT_NEAR(target.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Lifecycle, KillCompletingAppliesEndValuesAndCallsExactlyOnce) {
    struct Case {
        const char* name;
        bool sequence;
        double playFirst;
    };
    for (const Case c : {Case{"tween at once", false, 0}, Case{"tween midway", false, 0.5}, Case{"sequence midway", true, 0.5}}) {
        SCOPED_TRACE(c.name);
        tween::KillAll();
        target.SetLocalPosition({});
        completions = 0;
        int steps = 0;
        tween::Tween t;
        if (c.sequence) {
            tween::Sequence s = tween::NewSequence();
            // At 0.5 s the sequence is still in its first step. Completing must therefore run
            // through the callback and the second move as well, which is why steps is 1 and y is 2
            // afterwards.
            s.Append(MoveX(1, 1)).AppendCallback([&] { ++steps; }).Append(tween::LocalMoveY(target, 2, 1));
            t = s;
        } else {
            t = MoveX(1, 1);
        }
        t.OnComplete([&] { ++completions; });
        Begin();
        Play(c.playFirst);
        t.Kill(true);
        EXPECT_EQ(target.localPosition(), (Vec3{1, c.sequence ? 2.0f : 0.0f, 0}));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(steps, c.sequence ? 1 : 0);
        // The tween is gone after the first kill, so a second kill, a Complete and two more
        // seconds must not raise the count again.
        t.Kill(true);
        t.Complete();
        Play(2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tween::Manager::Get().Count(), 0u);
    }
}

TEST_F(Lifecycle, AnEndlessTweenCannotBeCompletedOnlyKilled) {
    tween::Tween t = MoveX(1, 1).SetLoops(-1).OnComplete([&] { ++completions; });
    Begin();
    Play(0.5);
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    // With endless loops there is no end state to apply, so even a completing kill leaves x at 0.5
    // and skips the callback.
    t.Kill(true);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_NEAR(target.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Lifecycle, KillAllEndsEverythingWithoutCompleting) {
    tween::Sequence s = tween::NewSequence();
    s.Append(MoveX(1, 1)).OnComplete([&] { ++completions; });
    tween::Tween loose = tween::LocalMoveY(target, 1, 1).OnComplete([&] { ++completions; });
    Begin();
    Play(0.5);
    // No Update has run since this tween was made; KillAll has to reach such tweens too, or z
    // would move during the Play below.
    tween::Tween madeThisFrame = tween::LocalMoveZ(target, 1, 1);
    tween::KillAll();
    EXPECT_EQ(tween::Manager::Get().Count(), 0u);
    EXPECT_FALSE(s.IsPlaying() || loose.IsPlaying() || madeThisFrame.IsPlaying());
    Play(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(target.localPosition().z, 0);
}

TEST_F(Lifecycle, AHandleToAnEndedTweenIgnoresEverythingEvenWhenItsSlotIsReused) {
    tween::Tween old = MoveX(1, 0.1f);
    Begin();
    Play(0.2);
    EXPECT_FALSE(old.IsPlaying());
    // This tween may take the slot that the ended one left. If the stale handle still reached it,
    // the Kill would stop it or the delay of 3 seconds would keep y from arriving at 1.
    tween::Tween fresh = tween::LocalMoveY(target, 1, 1);
    old.Kill();
    old.SetDelay(3).SetLoops(-1).Pause();
    EXPECT_TRUE(fresh.IsPlaying());
    Begin();
    Play(1);
    EXPECT_FLOAT_EQ(target.localPosition().y, 1);
    tween::Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(Lifecycle, PauseHoldsTimeAndPlayResumes) {
    tween::Tween t = MoveX(1, 1);
    Begin();
    Play(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Play(1);
    EXPECT_NEAR(target.localPosition().x, 0.25f, 1e-4f);
    t.Play();
    Play(0.25);
    EXPECT_NEAR(target.localPosition().x, 0.5f, 1e-4f);
}

TEST_F(Lifecycle, ControlsOfATweenInsideASequenceActOnTheSequence) {
    tween::Tween inner = MoveX(1, 1);
    tween::Sequence s = tween::NewSequence();
    s.Append(inner).OnComplete([&] { ++completions; });
    Begin();
    Play(0.25);
    // The call goes through the handle of the step, yet it ends and completes the sequence around
    // it, so the sequence's own callback is what counts 1.
    inner.Kill(true);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(Lifecycle, ADestroyedTargetEndsItsTweenSilently) {
    engine::GameObject* object = world.CreateObject("doomed");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    tween::Tween fade = tween::Fade(*sprite, 0, 1).OnComplete([&] { ++completions; });
    tween::Tween move = tween::LocalMove(object->transform(), {1, 1, 1}, 1).OnComplete([&] { ++completions; });
    float value = 0;
    // A Float tween knows just its two functions and has no object to watch. LinkTo ties it to
    // one, so it ends with that object like the other two.
    tween::Tween linked =
        tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1).LinkTo(*object).OnComplete([&] { ++completions; });
    Begin();
    Play(0.5);
    world.Destroy(object);
    world.FlushDestroyed();
    const float valueAtDestruction = value;
    Frames(1);
    EXPECT_FALSE(fade.IsPlaying() || move.IsPlaying() || linked.IsPlaying());
    fade.Kill(true);
    move.Complete();
    Play(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(value, valueAtDestruction);
    EXPECT_EQ(tween::Manager::Get().Count(), 0u);
}

TEST_F(Lifecycle, InASequenceOnlyTheDestroyedTargetsPartStops) {
    engine::GameObject* doomed = world.CreateObject("doomed");
    tween::Sequence s = tween::NewSequence();
    // Both moves share the first second. When one loses its target halfway, the joined one still
    // reaches 1 and the sequence still completes.
    s.Append(tween::LocalMoveX(doomed->transform(), 1, 1)).Join(MoveX(1, 1)).OnComplete([&] { ++completions; });
    Begin();
    Play(0.5);
    world.Destroy(doomed);
    world.FlushDestroyed();
    Play(0.5);
    EXPECT_FLOAT_EQ(target.localPosition().x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Lifecycle, RunsInTheWorldsFrameLoopAndSurvivesLevelRemoval) {
    tween::AddToWorld(world);
    engine::GameObject* level = world.CreateObject("level");
    // As a child of the level, the prop goes when the level is destroyed, which ends its tween
    // without a direct call.
    engine::GameObject* prop = world.CreateObject("prop", &level->transform());
    tween::Tween t = tween::LocalMoveX(prop->transform(), 5, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    world.Step(1.0f / 60);  // the frame the tween was made in
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(prop->transform().localPosition().x, 2.5f, 1e-3f);
    world.Destroy(level);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(Lifecycle, CallbacksMayStartKillAndDestroyDuringTheUpdate) {
    engine::Transform& other = NewTransform();
    engine::GameObject* doomed = world.CreateObject("doomed");
    tween::Tween victim = tween::LocalMoveY(other, 1, 10).OnComplete([&] { ++completions; });
    tween::Tween follower;
    // At 0.5 s this callback kills a tween, destroys a target and adds over 2000 tweens while the
    // manager is still inside its update. Growth and removal there must not disturb the other
    // tweens or the follower's handle.
    MoveX(1, 0.5f).OnComplete([&] {
        victim.Kill();
        world.Destroy(doomed);
        follower = MoveX(2, 0.5f);  // starts from the next frame on
        for (int i = 0; i < 2000; ++i) tween::Float([] { return 0.0f; }, [](float) {}, 1, 1);
    });
    tween::Tween onDoomed = tween::LocalMoveZ(doomed->transform(), 1, 2);
    Begin();
    Play(0.5);
    world.FlushDestroyed();
    EXPECT_FALSE(victim.IsPlaying());
    EXPECT_TRUE(follower.IsPlaying());
    Play(0.5);
    EXPECT_FLOAT_EQ(target.localPosition().x, 2);
    EXPECT_FALSE(onDoomed.IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(Lifecycle, ASequenceMayKillOrCompleteItselfFromItsOwnCallback) {
    std::vector<int> steps;
    tween::Sequence killed = tween::NewSequence();
    // All three callbacks sit at time 0. The kill in the second must stop the walk through the
    // sequence within the same frame, so 2 never reaches steps.
    killed.AppendCallback([&] { steps.push_back(1); }).AppendCallback([&] { killed.Kill(); }).AppendCallback([&] { steps.push_back(2); });
    killed.OnComplete([&] { ++completions; });

    tween::Sequence completed = tween::NewSequence();
    // Killing with completion at 1 s jumps past the one-second MoveY, so at 1.5 s y is already 3
    // and the last callback has run; played normally, y would still be on its way.
    completed.Append(MoveX(1, 1)).AppendCallback([&] { completed.Kill(true); }).Append(tween::LocalMoveY(target, 3, 1)).AppendCallback([&] {
        steps.push_back(3);
    });
    completed.OnComplete([&] { ++completions; });
    Begin();
    Play(1.5);
    EXPECT_EQ(steps, (std::vector<int>{1, 3}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target.localPosition(), (Vec3{1, 3, 0}));
    EXPECT_FALSE(completed.IsPlaying());
}

TEST_F(Lifecycle, ASetterThatCompletesItsOwnTweenEachTimeCompletesItOnce) {
    // The order matters: the target is not reset between rounds, so the round that expects x at 0
    // comes before the one that moves it to 2.
    for (const bool inSequence : {false, true}) {
        SCOPED_TRACE(inSequence ? "in a sequence" : "alone");
        tween::KillAll();
        completions = 0;
        int sets = 0;
        float value = 0;
        tween::Tween t;
        tween::Tween step = tween::Float([] { return 0.0f; },
                                         [&](float v) {
                                             value = v;
                                             ++sets;
                                             // Completing applies the end value through this same
                                             // setter, which then asks again. That inner request
                                             // must have no effect, or the calls would recurse;
                                             // hence two sets and one completion.
                                             t.Complete();
                                         },
                                         1, 1);
        if (inSequence) {
            tween::Sequence s = tween::NewSequence();
            s.Append(step).Append(MoveX(2, 1));
            t = s;
        } else {
            t = step;
        }
        t.OnComplete([&] { ++completions; });
        Begin();
        Frames(2);
        EXPECT_EQ(value, 1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsPlaying());
        EXPECT_FLOAT_EQ(target.localPosition().x, inSequence ? 2 : 0);
        EXPECT_EQ(sets, 2) << "the step that asked, and the end";
    }
}

}  // namespace
