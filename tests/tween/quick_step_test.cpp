// A running plain tween or sequence steps on a quick path from its second frame, plain tweens next to
// each other in batches; whatever happens to it midway (pause, kill, complete, a new delay or curve, a
// destroyed target, a setter ending it) hands it back to the general step with the same outcome.

#include <fmt/format.h>

#include <functional>
#include <string>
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
    // The figures follow from 1 s of linear travel. A delay of 0.5 s set midway also shifts the
    // time already played, so x is 0.5 - 0.5 = 0 at half a second and 0.5 at one second. InQuad
    // gives 0.5² = 0.25 at the half. For the yoyo, 1 s is the turning point, so it still plays
    // there.
    const Case cases[] = {
        {"paused", [](tween::Tween& t, engine::GameObject*) { t.Pause(); }, 0.25f, 0.25f, false, 0},
        {"killed", [](tween::Tween& t, engine::GameObject*) { t.Kill(); }, 0.25f, 0.25f, false, 0},
        {"completed", [](tween::Tween& t, engine::GameObject*) { t.Complete(); }, 1, 1, false, 1},
        {"delayed anew", [](tween::Tween& t, engine::GameObject*) { t.SetDelay(0.5f); }, 0, 0.5f, true, 0},
        {"eased anew", [](tween::Tween& t, engine::GameObject*) { t.SetEase(Ease::InQuad); }, 0.25f, 1, false, 1},
        {"looped anew", [](tween::Tween& t, engine::GameObject*) { t.SetLoops(2, tween::LoopType::Yoyo); }, 0.5f, 1, true, 0},
        {"target destroyed",
         [&w](tween::Tween&, engine::GameObject* o) {
             w.Destroy(o);
             w.FlushDestroyed();
         },
         -1, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tween::KillAll();
        engine::GameObject* object = world.CreateObject("mover");
        // The reference turns null when the object is destroyed, which lets the loop skip reads
        // and a second Destroy where a plain pointer would dangle.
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
    // The three tweens are made in a row and step in that order. The first reaches 0.5 in the 30th
    // frame and kills the second before its turn, so second keeps the value of frame 29, 29 / 60 =
    // 0.483.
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
                                  // Completing calls this setter again with 1, which also passes
                                  // the test; the flag keeps it to one request.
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

using Frames = std::vector<std::vector<float>>;

// Fails at the first field of the first frame where the quick path's frames part from the general path's.
void ExpectSameFrames(const Frames& quick, const Frames& general, const std::function<std::string(size_t)>& field) {
    // A failed ASSERT_EQ returns from the function, so the loop cannot index past the shorter run.
    // Frames are assumed to have equally many fields on both sides, which holds as one run
    // function builds both.
    ASSERT_EQ(quick.size(), general.size());
    for (size_t f = 0; f < quick.size(); ++f)
        for (size_t i = 0; i < quick[f].size(); ++i)
            if (std::abs(quick[f][i] - general[f][i]) > 1e-5f) {
                ADD_FAILURE() << field(i) << " at frame " << f << ": quick " << quick[f][i] << ", general " << general[f][i];
                return;
            }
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
        // The functions hold the scene's address, so the scene must stay in place until its tweens
        // are killed. Each write also counts in sets, which reveals an extra or a missing setter
        // call even when the value agrees.
        return tween::Float([this] { return value; }, [this](float v) { value = v, ++sets; }, to, seconds).SetEase(Ease::InOutSine);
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
        // In the nested run these land on the outer sequence, so loops and delay surround the same
        // content in both runs.
        std::function<void(tween::Tween&)> setUp;                       // loops, delay and such, on the root
        std::function<void(int frame, Scene&, engine::World&)> during;  // before each frame
    };
    auto none = [](int, Scene&, engine::World&) {};
    // One pass lasts 0.4 + 0.3 + 0.5 = 1.2 s, or 72 frames of 1/60 s, and the frame numbers in the
    // cases below pick points within it.
    auto threeSteps = [](tween::Sequence& s, Scene& c) { s.Append(c.MoveX(1, 0.4f)).Append(c.MoveY(1, 0.3f)).Append(c.Scale(1.5f, 0.5f)); };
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
             // Each pass has two callbacks, one between steps and one at the very end. Three
             // passes of 0.7 s fit in the run, so calls ends at 6 if none is lost or doubled at a
             // wrap.
             s.Append(c.MoveX(1, 0.4f)).AppendCallback([&c] { c.Call(); }).Append(c.Value(2, 0.3f));
             s.AppendCallback([&c] { c.Call(); });
         },
         [](tween::Tween& t) { t.SetLoops(3); }, none},
        {"yoyo of joined steps and a wait",
         [](tween::Sequence& s, Scene& c) {
             // The joined scale ends 0.2 s before the move, so its callback falls inside a stretch
             // still playing. A pass lasts 1.1 s and every second one runs backwards.
             s.Append(c.MoveX(1, 0.5f)).Join(c.Scale(2, 0.3f).OnComplete([&c] { c.Call(); }));
             s.AppendInterval(0.2f).Append(c.Value(1, 0.4f));
         },
         [](tween::Tween& t) { t.SetLoops(5, LoopType::Yoyo); }, none},
        {"incremental", [](tween::Sequence& s, Scene& c) { s.Append(c.MoveX(1, 0.5f)).Append(c.Value(1, 0.25f)); },
         [](tween::Tween& t) { t.SetLoops(4, LoopType::Incremental); }, none},
        {"delay, waits and an inserted step",
         [](tween::Sequence& s, Scene& c) {
             // Insert places its step at 0.1 s from the start whatever was appended before, so it
             // runs from 0.1 to 0.4 s, across the border at 0.25 s where the wait gives way to the
             // move.
             s.AppendInterval(0.25f).Append(c.MoveX(1, 0.5f)).Insert(0.1f, c.MoveY(2, 0.3f)).Append(c.Value(1, 0.2f));
         },
         [](tween::Tween& t) { t.SetDelay(0.3f).SetLoops(3); }, none},
        {"a step playing while the game is paused", [](tween::Sequence& s, Scene& c) { s.Append(c.MoveX(1, 0.5f)).Append(c.Value(1, 2)); },
         endless, none},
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
         at(30,
            [](Scene& c, engine::World& w) {
                w.Destroy(c.partner);
                w.FlushDestroyed();
            })},
        {"linked object destroyed", threeSteps, endless,
         [](int f, Scene& c, engine::World& w) {
             // The link is made here and not in setUp because setUp receives the tween without the
             // scene.
             if (f == 0) c.root.LinkTo(*c.partner);
             if (f == 45) {
                 w.Destroy(c.partner);
                 w.FlushDestroyed();
             }
         }},
        {"a setter kills it",
         [](tween::Sequence& s, Scene& c) {
             // The scale joined after the killing setter starts at the same time. Whether it still
             // steps in the frame of the kill must come out alike on both paths.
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
             // Each set asks for completion, and completing sets the value again, so the request
             // comes back from inside itself. The move appended below never gets to play by time
             // and must get its end value from the completion.
             s.Append(c.MoveX(1, 0.3f))
                 .Append(tween::Float([] { return 0.0f; },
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
        // Frames 100 to 109 have no game time. For the case with a 0.5 s move and a 2 s value,
        // frame 100 comes at 1.67 s, within the value step.
        if (frame >= 100 && frame < 110) return 0.0f;
        // The long frames start at 140 / 60 = 2.33 s of game time. The three steps wrap at 2.4 s,
        // so one long frame there spans the end of a pass and the start of the next.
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
        // Some cases destroy the partner midway; the reference then reads as null and the frame
        // records -1 in place of its x.
        engine::Ref<engine::GameObject> partner = scene.partner;
        std::vector<std::vector<float>> frames;
        for (int f = 0; f < kFrames; ++f) {
            c.during(f, scene, world);
            // Game time varies per frame while the second argument, real time, stays at 1/60 s, so
            // the unscaled case moves on through the stretch without game time.
            tween::Manager::Get().Update(gameStep(f), 1 / 60.0f);
            const engine::Vec3 p = scene.mover->localPosition();
            const float partnerX = partner ? partner->transform().localPosition().x : -1;
            // The order must match the names in fields, which turn an index into a readable
            // failure.
            frames.push_back({p.x, p.y, p.z, scene.mover->localScale().x, partnerX, scene.value, static_cast<float>(scene.sets),
                              static_cast<float>(scene.calls), static_cast<float>(scene.completions),
                              scene.root.IsPlaying() ? 1.0f : 0.0f});
        }
        // Setters and callbacks point into the local scene, so the tweens have to go before it
        // does.
        tween::KillAll();
        world.Destroy(object);
        if (partner) world.Destroy(partner.Get());
        world.FlushDestroyed();
        return frames;
    };
    const char* const fields[] = {"x", "y", "z", "scale", "partner x", "value", "sets", "calls", "completions", "playing"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameFrames(run(c, false), run(c, true), [&fields](size_t i) { return std::string(fields[i]); });
    }
}

// What a batch case works on: movers and float values, each tween as placed (its root) and as made.
struct BatchScene {
    static constexpr int kMovers = 4, kValues = 4;
    engine::Transform* movers[kMovers] = {};
    engine::GameObject* objects[kMovers] = {};
    float values[kValues] = {};
    int sets[kValues] = {};
    std::vector<tween::Tween> roots, leaves;
    bool nested = false;

    // Runs the tween as it is, or inside a sequence inside a sequence, which the general step plays.
    tween::Tween Place(tween::Tween t) {
        // leaves holds the tween itself and roots what the manager plays at top level; in the
        // plain run the two are the same handle. Both are indexed in the order of placing, which
        // the cases rely on.
        leaves.push_back(t);
        if (nested) {
            tween::Sequence inner = tween::NewSequence();
            inner.Append(t);
            tween::Sequence outer = tween::NewSequence();
            outer.Append(inner);
            t = outer;
        }
        roots.push_back(t);
        return t;
    }
    tween::Tween MoveX(int mover, float to, float seconds) {
        return Place(tween::LocalMoveX(*movers[mover], to, seconds).SetEase(Ease::InOutQuad));
    }
    tween::Tween Scale(int mover, float to, float seconds) {
        return Place(tween::LocalScale(*movers[mover], {to, to, to}, seconds).SetEase(Ease::OutCubic));
    }
    // A Float tween on value `v`; `act` runs in its setter with the number of the call.
    tween::Tween Value(int v, float to, float seconds, std::function<void(int)> act = {}) {
        // Ease and loops are set before placing, so in the nested run the tween loops inside its
        // sequence. Loops set on the returned handle, as one case does for MoveX, go to the outer
        // sequence.
        return Place(tween::Float([this, v] { return values[v]; },
                                  [this, v, act](float x) {
                                      values[v] = x;
                                      if (act) act(++sets[v]);
                                  },
                                  to, seconds)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(3, LoopType::Yoyo));
    }
};

TEST_F(QuickStep, BatchesGiveTheFramesOfTheGeneralStep) {
    // Plain tweens next to each other that write the same way step in one loop. Every frame must read
    // as when each runs on the general path, whatever their setters do to the batch mid-frame.
    using Scene = BatchScene;
    struct Case {
        const char* name;
        std::function<void(Scene&, engine::World&)> content;
        std::function<void(int frame, Scene&, engine::World&)> during = [](int, Scene&, engine::World&) {};
    };
    const Case cases[] = {
        {"the later of two tweens on one property wins, across batches",
         [](Scene& c, engine::World&) {
             c.MoveX(0, 1, 1);
             c.Scale(0, 2, 0.8f);
             c.Value(0, 1, 0.5f);
             // This writes the same x as the first tween, with tweens of other kinds between them.
             // Two passes of 0.6 s outlast the first tween's 1 s, so the later one decides x for
             // the whole run.
             c.MoveX(0, -1, 0.6f).SetLoops(2, LoopType::Yoyo);
             c.MoveX(1, 2, 0.7f);
         }},
        {"a setter pauses, re-eases and kills tweens after it in its batch",
         [](Scene& c, engine::World&) {
             c.Value(0, 1, 0.6f, [&c](int call) {
                 if (call == 20) {
                     c.roots[1].Pause();
                     // The curve is changed on the leaf, whereas pause and kill go to the root: in
                     // the nested run an ease set on the root would go to the outer sequence
                     // instead of the tween whose curve is meant.
                     c.leaves[2].SetEase(Ease::InQuad);
                     c.roots[3].Kill();
                 }
                 if (call == 50) c.roots[1].Play();
             });
             c.Value(1, 1, 0.7f);
             c.Value(2, 1, 0.8f);
             c.Value(3, 1, 0.9f);
         }},
        {"tweens a setter makes join their batches from the next frame",
         [](Scene& c, engine::World&) {
             c.MoveX(0, 1, 2);
             c.Value(0, 1, 0.6f, [&c](int call) {
                 if (call == 15) {
                     c.Value(1, 3, 0.5f);
                     // The first tween still moves mover 0 for 2 s, so from the next frame on this
                     // one shares its x and the order between the old and the new tween shows.
                     c.MoveX(0, -2, 0.5f);
                     c.MoveX(1, 1, 0.5f);
                 }
             });
         }},
        {"a target destroyed inside a batch, between frames and by a setter",
         [](Scene& c, engine::World& w) {
             c.Value(0, 1, 0.6f, [&c, &w](int call) {
                 if (call == 50) {
                     // The flush removes the object at once, while the frame is being stepped, so
                     // the tween of mover 2, placed after this value, finds its target gone in the
                     // same frame.
                     w.Destroy(c.objects[2]);
                     w.FlushDestroyed();
                 }
             });
             // The ends run from 1 to 4, so x written to the wrong mover would show.
             for (int m = 0; m < Scene::kMovers; ++m) c.MoveX(m, 1.0f + static_cast<float>(m), 1.5f);
         },
         [](int frame, Scene& c, engine::World& w) {
             if (frame == 30) {
                 w.Destroy(c.objects[1]);
                 w.FlushDestroyed();
             }
         }},
    };
    constexpr int kFrames = 150;

    auto run = [&](const Case& c, bool nested) {
        tween::KillAll();
        Scene scene;
        // Place reads this flag, so it has to be set before the content makes its tweens.
        scene.nested = nested;
        std::vector<engine::Ref<engine::Transform>> movers;
        for (int m = 0; m < Scene::kMovers; ++m) {
            scene.objects[m] = world.CreateObject("mover");
            scene.movers[m] = &scene.objects[m]->transform();
            movers.emplace_back(scene.movers[m]);
        }
        c.content(scene, world);
        Begin();
        std::vector<std::vector<float>> frames;
        for (int f = 0; f < kFrames; ++f) {
            c.during(f, scene, world);
            tween::Manager::Get().Update(1 / 60.0f);
            std::vector<float> frame;
            for (const auto& m : movers) {
                frame.push_back(m ? m->localPosition().x : -1);
                frame.push_back(m ? m->localScale().x : -1);
            }
            for (int v = 0; v < Scene::kValues; ++v) frame.push_back(scene.values[v]);
            frames.push_back(frame);
        }
        tween::KillAll();
        for (const auto& m : movers)
            if (m) world.Destroy(&m->gameObject());
        world.FlushDestroyed();
        return frames;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameFrames(run(c, false), run(c, true), [](size_t i) {
            // Each mover fills two fields and the values follow: index 5 is mover 2's scale, index
            // 9 is value 1.
            const size_t movers = 2 * BatchScene::kMovers;
            return i < movers ? fmt::format("mover {} {}", i / 2, i % 2 ? "scale" : "x") : fmt::format("value {}", i - movers);
        });
    }
}

}  // namespace
