// A running plain tween steps on a quick path from its second frame; whatever happens to it midway
// (pause, kill, complete, a new delay or curve, a destroyed target, a setter ending it) hands it back
// to the general step with the same outcome.

#include <functional>

#include "fixture.h"

namespace {

using tween::Ease;

class QuickStep : public TweenTest {};

TEST_F(QuickStep, ChangesMidwayTakeEffectAsOnTheGeneralPath) {
    struct Case {
        const char* name;
        std::function<void(tween::Tween&, engine::GameObject*)> midway;  // at 0.25 s of 1 s, 0 to 1, linear
        float at50, at100;                                               // x after 0.5 s and after 1 s
        bool playingAtEnd;
        int completions;
    };
    engine::World& w = world;
    const Case cases[] = {
        {"paused", [](tween::Tween& t, engine::GameObject*) { t.Pause(); }, 0.25f, 0.25f, false, 0},
        {"killed", [](tween::Tween& t, engine::GameObject*) { t.Kill(); }, 0.25f, 0.25f, false, 0},
        {"completed", [](tween::Tween& t, engine::GameObject*) { t.Complete(); }, 1, 1, false, 1},
        {"delayed anew", [](tween::Tween& t, engine::GameObject*) { t.SetDelay(0.5f); }, 0, 0.5f, true, 0},
        {"eased anew", [](tween::Tween& t, engine::GameObject*) { t.SetEase(Ease::InQuad); }, 0.25f, 1, false, 1},
        {"looped anew", [](tween::Tween& t, engine::GameObject*) { t.SetLoops(2, tween::LoopType::Yoyo); }, 0.5f, 1, true,
         0},
        {"target destroyed", [&w](tween::Tween&, engine::GameObject* o) { w.Destroy(o); w.FlushDestroyed(); }, -1, -1,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tween::KillAll();
        engine::GameObject* object = world.CreateObject("mover");
        engine::Ref<engine::Transform> target = &object->transform();
        int completions = 0;
        tween::Tween t = tween::LocalMoveX(*target, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Begin();
        Play(0.25);
        c.midway(t, object);
        Play(0.25);
        if (target) {
            EXPECT_NEAR(target->localPosition().x, c.at50, 1e-4f);
        }
        Play(0.5);
        if (target) {
            EXPECT_NEAR(target->localPosition().x, c.at100, 1e-4f);
        }
        EXPECT_EQ(t.IsPlaying(), c.playingAtEnd);
        EXPECT_EQ(completions, c.completions);
        if (target) world.Destroy(object);
        world.FlushDestroyed();
    }
}

TEST_F(QuickStep, SettersMayEndTweensInTheMiddleOfAQuickRun) {
    float first = 0, second = 0, third = 0;
    int completions = 0;
    bool completing = false;
    tween::Tween secondTween, thirdTween;
    tween::Float([] { return 0.0f; },
                                           [&](float x) {
                                               first = x;
                                               if (x >= 0.5f) secondTween.Kill();
                                           },
                                           1, 1)
        .SetEase(Ease::Linear);
    secondTween = tween::Float([] { return 0.0f; }, [&](float x) { second = x; }, 1, 1).SetEase(Ease::Linear);
    thirdTween = tween::Float([] { return 0.0f; },
                              [&](float x) {
                                  third = x;
                                  if (x >= 0.5f && !completing) {
                                      completing = true;
                                      thirdTween.Complete();
                                  }
                              },
                              1, 1)
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { ++completions; });
    Begin();
    Play(0.5);
    EXPECT_NEAR(first, 0.5f, 1e-4f);
    EXPECT_NEAR(second, 0.5f - 1.0f / 60, 1e-4f) << "killed before its step in the frame that reached half";
    EXPECT_EQ(third, 1) << "its own setter completed it";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(secondTween.IsPlaying());
    EXPECT_FALSE(thirdTween.IsPlaying());
    Play(0.5);
    EXPECT_NEAR(second, 0.5f - 1.0f / 60, 1e-4f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
