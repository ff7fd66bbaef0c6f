// A running plain tween or sequence steps on a quick path from its second frame; whatever happens to
// it midway (pause, kill, complete, a new delay or curve, a destroyed target, a setter ending it)
// hands it back to the general step with the same outcome.

#include <functional>
#include <vector>

#include "fixture.h"

namespace {

using tween::Ease;
using tween::LoopType;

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

// What a sequence case works on, and what each frame of it is read from.
struct SequenceScene {
    engine::Transform* mover = nullptr;
    engine::GameObject* partner = nullptr;  // a second target, destroyed by some cases
    tween::Tween root;                      // the outermost sequence
    float value = 0;                        // a Float step's
    int sets = 0, calls = 0, completions = 0;

    tween::Tween MoveX(float to, float seconds) { return tween::LocalMoveX(*mover, to, seconds).SetEase(Ease::Linear); }
    tween::Tween MoveY(float to, float seconds) { return tween::LocalMoveY(*mover, to, seconds); }
    tween::Tween Scale(float to, float seconds) { return tween::LocalScale(*mover, {to, to, to}, seconds); }
    tween::Tween Value(float to, float seconds) {
        return tween::Float([this] { return value; }, [this](float v) { value = v, ++sets; }, to, seconds)
            .SetEase(Ease::InOutSine);
    }
    void Call() { ++calls; }
};

TEST_F(QuickStep, ASequenceGivesTheFramesOfTheGeneralStep) {
    // The sequence at top level runs on the quick path; put alone into another sequence, which
    // plays it as its one child, it runs on the general path. Every frame must read the same.
    using Scene = SequenceScene;
    struct Case {
        const char* name;
        std::function<void(tween::Sequence&, Scene&)> content;
        std::function<void(tween::Tween&)> setUp;                       // loops, delay and such, on the root
        std::function<void(int frame, Scene&, engine::World&)> during;  // before each frame
    };
    auto none = [](int, Scene&, engine::World&) {};
    auto threeSteps = [](tween::Sequence& s, Scene& c) {
        s.Append(c.MoveX(1, 0.4f)).Append(c.MoveY(1, 0.3f)).Append(c.Scale(1.5f, 0.5f));
    };
    auto endless = [](tween::Tween& t) { t.SetLoops(-1); };
    auto twice = [](tween::Tween& t) { t.SetLoops(2); };
    auto at = [](int frame, std::function<void(Scene&, engine::World&)> act) {
        return [frame, act](int f, Scene& c, engine::World& w) {
            if (f == frame) act(c, w);
        };
    };
    const Case cases[] = {
        {"three steps looping", threeSteps, endless, none},
        {"callbacks between steps",
         [](tween::Sequence& s, Scene& c) {
             s.Append(c.MoveX(1, 0.4f)).AppendCallback([&c] { c.Call(); }).Append(c.Value(2, 0.3f));
             s.AppendCallback([&c] { c.Call(); });
         },
         [](tween::Tween& t) { t.SetLoops(3); }, none},
        {"yoyo of joined steps and a wait",
         [](tween::Sequence& s, Scene& c) {
             s.Append(c.MoveX(1, 0.5f)).Join(c.Scale(2, 0.3f).OnComplete([&c] { c.Call(); }));
             s.AppendInterval(0.2f).Append(c.Value(1, 0.4f));
         },
         [](tween::Tween& t) { t.SetLoops(5, LoopType::Yoyo); }, none},
        {"incremental",
         [](tween::Sequence& s, Scene& c) { s.Append(c.MoveX(1, 0.5f)).Append(c.Value(1, 0.25f)); },
         [](tween::Tween& t) { t.SetLoops(4, LoopType::Incremental); }, none},
        {"delay, waits and an inserted step",
         [](tween::Sequence& s, Scene& c) {
             s.AppendInterval(0.25f).Append(c.MoveX(1, 0.5f)).Insert(0.1f, c.MoveY(2, 0.3f)).Append(c.Value(1, 0.2f));
         },
         [](tween::Tween& t) { t.SetDelay(0.3f).SetLoops(3); }, none},
        {"a step playing while the game is paused",
         [](tween::Sequence& s, Scene& c) { s.Append(c.MoveX(1, 0.5f)).Append(c.Value(1, 2)); }, endless, none},
        {"paused and played", threeSteps, endless,
         [](int f, Scene& c, engine::World&) {
             if (f == 40) c.root.Pause();
             if (f == 70) c.root.Play();
         }},
        {"killed", threeSteps, endless, at(50, [](Scene& c, engine::World&) { c.root.Kill(); })},
        {"completed", threeSteps, twice, at(50, [](Scene& c, engine::World&) { c.root.Complete(); })},
        {"killed completing", threeSteps, twice, at(50, [](Scene& c, engine::World&) { c.root.Kill(true); })},
        {"eased anew", threeSteps, twice, at(30, [](Scene& c, engine::World&) { c.root.SetEase(Ease::InQuad); })},
        {"a joined step's target destroyed",
         [](tween::Sequence& s, Scene& c) {
             s.Append(tween::LocalMoveX(c.partner->transform(), 3, 1)).Join(c.MoveY(1, 0.8f)).Append(c.MoveX(1, 0.5f));
         },
         twice,
         at(30, [](Scene& c, engine::World& w) {
             w.Destroy(c.partner);
             w.FlushDestroyed();
         })},
        {"linked object destroyed", threeSteps, endless,
         [](int f, Scene& c, engine::World& w) {
             if (f == 0) c.root.LinkTo(*c.partner);
             if (f == 45) {
                 w.Destroy(c.partner);
                 w.FlushDestroyed();
             }
         }},
        {"a setter kills it",
         [](tween::Sequence& s, Scene& c) {
             s.Append(c.MoveX(1, 0.3f))
                 .Append(tween::Float([] { return 0.0f; },
                                      [&c](float v) {
                                          ++c.sets;
                                          if (v > 0.5f) c.root.Kill();
                                      },
                                      1, 0.5f))
                 .Join(c.Scale(2, 0.5f));
         },
         endless, none},
        {"a setter completes it every time",
         [](tween::Sequence& s, Scene& c) {
             s.Append(c.MoveX(1, 0.3f)).Append(tween::Float([] { return 0.0f; },
                                                             [&c](float) {
                                                                 ++c.sets;
                                                                 c.root.Complete();
                                                             },
                                                             1, 0.5f));
             s.Append(c.MoveY(1, 0.2f));
         },
         twice, none},
        {"on real time", threeSteps, [](tween::Tween& t) { t.SetLoops(-1).SetUnscaled(); }, none},
    };
    // Mostly 1/60 s; a stretch with the game paused (no game time) and a few long frames.
    auto gameStep = [](int frame) {
        if (frame >= 100 && frame < 110) return 0.0f;
        return frame >= 150 && frame < 155 ? 0.05f : 1 / 60.0f;
    };
    constexpr int kFrames = 240;

    auto run = [&](const Case& c, bool nested) {
        tween::KillAll();
        Scene scene;
        engine::GameObject* object = world.CreateObject("mover");
        scene.mover = &object->transform();
        scene.partner = world.CreateObject("partner");
        tween::Sequence s = tween::NewSequence();
        c.content(s, scene);
        if (nested) {
            tween::Sequence outer = tween::NewSequence();
            outer.Append(s);
            scene.root = outer;
        } else {
            scene.root = s;
        }
        c.setUp(scene.root);
        scene.root.OnComplete([&scene] { ++scene.completions; });
        Begin();
        engine::Ref<engine::GameObject> partner = scene.partner;
        std::vector<std::vector<float>> frames;
        for (int f = 0; f < kFrames; ++f) {
            c.during(f, scene, world);
            tween::Manager::Get().Update(gameStep(f), 1 / 60.0f);
            const engine::Vec3 p = scene.mover->localPosition();
            const float partnerX = partner ? partner->transform().localPosition().x : -1;
            frames.push_back({p.x, p.y, p.z, scene.mover->localScale().x, partnerX, scene.value,
                              static_cast<float>(scene.sets), static_cast<float>(scene.calls),
                              static_cast<float>(scene.completions), scene.root.IsPlaying() ? 1.0f : 0.0f});
        }
        tween::KillAll();
        world.Destroy(object);
        if (partner) world.Destroy(partner.Get());
        world.FlushDestroyed();
        return frames;
    };
    const char* const fields[] = {"x",     "y",    "z",     "scale",       "partner x",
                                  "value", "sets", "calls", "completions", "playing"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto quick = run(c, false), general = run(c, true);
        bool same = true;
        for (int f = 0; f < kFrames && same; ++f)
            for (size_t i = 0; i < quick[f].size() && same; ++i)
                if (std::abs(quick[f][i] - general[f][i]) > 1e-5f) {
                    ADD_FAILURE() << fields[i] << " at frame " << f << ": quick " << quick[f][i] << ", general "
                                  << general[f][i];
                    same = false;
                }
    }
}

}  // namespace
