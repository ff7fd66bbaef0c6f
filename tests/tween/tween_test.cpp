// Single tweens: what each kind writes, start values, delay, loop modes, relative ends and the default curve.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fixture.h"
#include "tween/enum_names.h"

namespace {

using engine::Vec3;
using tween::Ease;
using tween::LoopType;

// Runs single tweens on one object that carries a component for each kind of property, and
// compares the written values with results worked out by hand. A test sets the start values,
// creates the tween, calls Begin and then advances time, because start values are read when the
// tween starts to move and not when it is made. Most tests use linear easing so that the expected
// value is plain interpolation; the others check a curve or only the end. Table-driven tests kill
// the running tweens and reset the object before each case.
class SingleTween : public TweenTest {
public:
    // The members are public because the lambdas in the case table reach them through a
    // SingleTween reference. A TEST_F body belongs to a class derived from the fixture, and C++
    // does not let it use protected members through a reference to the base.
    SingleTween() {
        object = world.CreateObject("target");
        sprite = object->AddComponent<engine::SpriteRenderer>();
        image = object->AddComponent<engine::Image>();
        text = object->AddComponent<engine::Text>();
        group = object->AddComponent<engine::CanvasGroup>();
        camera = object->AddComponent<engine::Camera>();
    }
    engine::Transform& transform() { return object->transform(); }

    engine::GameObject* object;
    engine::SpriteRenderer* sprite;
    engine::Image* image;
    engine::Text* text;
    engine::CanvasGroup* group;
    engine::Camera* camera;
};

// Each case pairs a function that starts a tween with one that reads the property back, so a
// single loop can check them all. Going from 1 to 3 makes the halfway value 2, which differs from
// both ends and from a tween that wrongly starts at 0.
TEST_F(SingleTween, EachKindMovesItsPropertyFromItsStartToItsEnd) {
    // Every property starts at 1 where it can, and the tween (1 s, linear) goes to 3.
    struct Case {
        std::string name;
        std::function<tween::Tween(SingleTween&)> start;
        std::function<float(SingleTween&)> read;
    };
    // Stands in for a property in the float case, whose getter and setter capture it by reference.
    // It has to outlive the tweens that the loop starts, so it is declared outside the table.
    float value = 1;
    const std::vector<Case> cases = {
        {"local position",
         [](SingleTween& f) {
             return tween::LocalMove(f.transform(), {3, 3, 3}, 1);
         },
         [](SingleTween& f) { return f.transform().localPosition().z; }},
        {"local x", [](SingleTween& f) { return tween::LocalMoveX(f.transform(), 3, 1); },
         [](SingleTween& f) { return f.transform().localPosition().x; }},
        {"local y", [](SingleTween& f) { return tween::LocalMoveY(f.transform(), 3, 1); },
         [](SingleTween& f) { return f.transform().localPosition().y; }},
        {"local z", [](SingleTween& f) { return tween::LocalMoveZ(f.transform(), 3, 1); },
         [](SingleTween& f) { return f.transform().localPosition().z; }},
        {"world y", [](SingleTween& f) { return tween::MoveY(f.transform(), 3, 1); },
         [](SingleTween& f) { return f.transform().position().y; }},
        {"local scale",
         [](SingleTween& f) {
             return tween::LocalScale(f.transform(), {3, 3, 3}, 1);
         },
         [](SingleTween& f) { return f.transform().localScale().y; }},
        {"rotation",
         [](SingleTween& f) {
             return tween::Rotate(f.transform(), {0, 0, 3}, 1);
         },
         [](SingleTween& f) { return f.transform().eulerAngles().z; }},
        {"sprite alpha", [](SingleTween& f) { return tween::Fade(*f.sprite, 3, 1); }, [](SingleTween& f) { return f.sprite->color.a; }},
        {"image alpha", [](SingleTween& f) { return tween::Fade(*f.image, 3, 1); }, [](SingleTween& f) { return f.image->color.a; }},
        {"text alpha", [](SingleTween& f) { return tween::Fade(*f.text, 3, 1); }, [](SingleTween& f) { return f.text->color.a; }},
        {"group alpha", [](SingleTween& f) { return tween::Fade(*f.group, 3, 1); }, [](SingleTween& f) { return f.group->alpha; }},
        {"fill amount", [](SingleTween& f) { return tween::FillAmount(*f.image, 3, 1); },
         [](SingleTween& f) { return f.image->fillAmount; }},
        {"camera size", [](SingleTween& f) { return tween::OrthoSize(*f.camera, 3, 1); },
         [](SingleTween& f) { return f.camera->orthographicSize; }},
        {"float", [&value](SingleTween&) { return tween::Float([&] { return value; }, [&](float v) { value = v; }, 3, 1); },
         [&value](SingleTween&) { return value; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tween left over from an earlier case would go on writing to the same object, so it is
        // killed before the properties are put back to 1.
        tween::KillAll();
        transform().SetLocalPosition({1, 1, 1});
        transform().SetLocalScale({1, 1, 1});
        transform().SetLocalEulerAngles({0, 0, 1});
        sprite->color.a = image->color.a = text->color.a = group->alpha = image->fillAmount = camera->orthographicSize = 1;
        value = 1;

        tween::Tween t = c.start(*this).SetEase(Ease::Linear);
        Begin();
        EXPECT_FLOAT_EQ(c.read(*this), 1) << "moves in the frame it was made";
        Play(0.5);
        EXPECT_NEAR(c.read(*this), 2, 1e-4f);
        EXPECT_TRUE(t.IsPlaying());
        Play(0.5);
        EXPECT_FLOAT_EQ(c.read(*this), 3);
        EXPECT_FALSE(t.IsPlaying());
    }
}

// The parent sits at y 10, so a world y of 20 is a local y of 10. Both tweens run on one transform
// at once: if either wrote the whole position, it would undo the other's axis or disturb z, which
// must stay 3.
TEST_F(SingleTween, OneAxisAndWorldYLeaveTheOtherCoordinatesToOthers) {
    engine::Transform& parent = NewTransform({0, 10, 0});
    transform().SetParent(&parent);
    transform().SetLocalPosition({1, 2, 3});
    tween::MoveY(transform(), 20, 1).SetEase(Ease::Linear);
    tween::LocalMoveX(transform(), 5, 1).SetEase(Ease::Linear);
    Begin();
    Play(1);
    EXPECT_EQ(transform().localPosition(), (Vec3{5, 10, 3}));
    EXPECT_FLOAT_EQ(transform().position().y, 20);
}

// From 350 to 10 the short way is +20 degrees, so halfway is 350 + 10 = 360; the long way would
// pass 180.
TEST_F(SingleTween, ShortestRotationNeverTurnsMoreThanHalfATurnPerAxis) {
    transform().SetLocalEulerAngles({0, 0, 350});
    tween::Rotate(transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    Begin();
    Play(0.5);
    EXPECT_NEAR(transform().eulerAngles().z, 360, 1e-3f);  // through 0, not back through 180
    Play(0.5);
    // The end may read as 370 or as 10, which are the same rotation. The remainder by 360 accepts
    // both, where a plain comparison would not.
    EXPECT_NEAR(std::remainder(transform().eulerAngles().z - 10, 360.0f), 0, 1e-3f);
}

// The end is an offset of -360 from the start at 30, so half a cycle gives 30 - 180 = -150. A
// shortest-way rotation would see no difference between start and end and stand still. At 2.25 s
// the third cycle is a quarter done, giving 30 - 90; each restart is seamless because a cycle is
// one full turn.
TEST_F(SingleTween, RelativeRotationBeyond360KeepsSpinningAcrossRestartLoops) {
    transform().SetLocalEulerAngles({0, 0, 30});
    tween::Tween spin =
        tween::Rotate(transform(), {0, 0, -360}, 1, tween::RotateMode::Beyond360).SetRelative().SetLoops(-1).SetEase(Ease::Linear);
    Begin();
    Play(0.5);
    EXPECT_NEAR(transform().eulerAngles().z, -150, 1e-3f);
    Play(1.75);
    EXPECT_NEAR(transform().eulerAngles().z, 30 - 90, 1e-3f);
    EXPECT_TRUE(spin.IsPlaying());
}

// The start is taken at 0.5 s, when x is already 4, so the middle of the first cycle is (4 + 10) /
// 2 = 7; a start stored at creation would give 5. The second cycle starts from 4 again and is
// halfway at 2 s, and the tween ends at 2.5 s.
TEST_F(SingleTween, DelayWaitsOnceAndStartValuesAreTakenWhenItEnds) {
    tween::Tween t = tween::LocalMoveX(transform(), 10, 1).SetDelay(0.5f).SetLoops(2).SetEase(Ease::Linear);
    Begin();
    Play(0.25);
    transform().SetLocalPosition({4, 0, 0});  // moved by something else during the delay
    Play(0.25);
    EXPECT_FLOAT_EQ(transform().localPosition().x, 4);
    Play(0.5);
    EXPECT_NEAR(transform().localPosition().x, 7, 1e-4f);
    Play(1);  // the second cycle follows straight on, with no second delay
    EXPECT_NEAR(transform().localPosition().x, 7, 1e-4f);
    Play(0.5);
    EXPECT_FLOAT_EQ(transform().localPosition().x, 10);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(SingleTween, WithTheGameFrozenOnlyUnscaledTweensMove) {
    engine::Transform& other = NewTransform();
    tween::LocalMoveX(transform(), 10, 1).SetEase(Ease::Linear).SetUnscaled();
    tween::LocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    Begin();
    // The manager is updated directly because the two clocks must differ: the first argument is
    // scaled time, held at 0 here, and the second is unscaled time. Thirty steps move the unscaled
    // tween to 5 and leave the other at 0.
    for (int i = 0; i < 30; ++i) tween::Manager::Get().Update(0, 1.0f / 60);  // half a second paused
    EXPECT_NEAR(transform().localPosition().x, 5, 1e-3f);
    EXPECT_FLOAT_EQ(other.localPosition().x, 0);
    // Both clocks now run for another half second. The unscaled tween has had its full second, the
    // scaled one only half of it.
    for (int i = 0; i < 30; ++i) tween::Manager::Get().Update(1.0f / 60, 1.0f / 60);
    EXPECT_FLOAT_EQ(transform().localPosition().x, 10);
    EXPECT_NEAR(other.localPosition().x, 5, 1e-3f);
}

// The expected value depends on total time, whatever the frame length. 75 frames of 1/60 s make
// 1.25 s: a restart is at 0.25, a yoyo on its way back at 0.75, an incremental loop at 1.25. Two
// frames of 1.3 s make 2.6 s, so the time left over at a cycle's end must carry into the next, or
// the third cycle would not stand at 0.6.
TEST_F(SingleTween, LoopModesAndFramesThatSpanSeveralCycles) {
    // x from 0 to 1 in 1 s, linear.
    struct Case {
        LoopType type;
        int loops;
        float dt;
        int frames;
        float expected;
        bool playing;
    };
    // Three frames of 1.3 s overshoot the three cycles and must stop at the end value. A yoyo ends
    // at 1 after an odd number of cycles and at 0 after an even one. The endless yoyo runs 10 x
    // 0.7 = 7 s, the end of an outward cycle, hence 1.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.0f / 60, 75, 0.25f, true},
        {LoopType::Yoyo, 3, 1.0f / 60, 75, 0.75f, true},
        {LoopType::Incremental, 3, 1.0f / 60, 75, 1.25f, true},
        {LoopType::Restart, 3, 1.3f, 2, 0.6f, true},
        {LoopType::Yoyo, 3, 1.3f, 2, 0.6f, true},
        {LoopType::Incremental, 3, 1.3f, 2, 2.6f, true},
        {LoopType::Restart, 3, 1.3f, 3, 1, false},
        {LoopType::Yoyo, 3, 1.3f, 3, 1, false},
        {LoopType::Yoyo, 2, 1.3f, 2, 0, false},
        {LoopType::Incremental, 3, 1.3f, 3, 3, false},
        {LoopType::Yoyo, -1, 0.7f, 10, 1, true},
        {LoopType::Incremental, -1, 0.5f, 21, 10.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.type) << " x" << c.loops << " dt " << c.dt);
        tween::KillAll();
        transform().SetLocalPosition({});
        int completions = 0;
        tween::Tween t =
            tween::LocalMoveX(transform(), 1, 1).SetLoops(c.loops, c.type).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Begin();
        Frames(c.frames, c.dt);
        EXPECT_NEAR(transform().localPosition().x, c.expected, 1e-4f);
        EXPECT_EQ(t.IsPlaying(), c.playing);
        // An unfinished tween must not have reported completion at the end of a cycle, and a
        // finished one must report it once, not once per loop.
        EXPECT_EQ(completions, c.playing ? 0 : 1);
    }
}

// The way back retraces the eased path: at 1.25 s x is 0.75 squared, 0.5625. Easing the return as
// a new move from 1 to 0 would give 1 - 0.0625 = 0.9375 there.
TEST_F(SingleTween, YoyoPlaysTheCurveBackwardsInTime) {
    tween::LocalMoveX(transform(), 1, 1).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
    Begin();
    Play(0.25);
    EXPECT_NEAR(transform().localPosition().x, 0.0625f, 1e-4f);
    Play(1.0);  // a quarter of the way back is where it was three quarters of the way out
    EXPECT_NEAR(transform().localPosition().x, 0.5625f, 1e-4f);
    Play(0.5);
    EXPECT_NEAR(transform().localPosition().x, 0.0625f, 1e-4f);
}

// The offset is added per axis, so a 0 leaves y at 2 instead of sending it to 0. No ease is set,
// since only the end is checked.
TEST_F(SingleTween, RelativeEndIsAnOffsetFromTheStart) {
    transform().SetLocalPosition({1, 2, 0});
    tween::LocalMove(transform(), {3, 0, 0}, 0.5f).SetRelative();
    Begin();
    Play(0.5);
    EXPECT_EQ(transform().localPosition(), (Vec3{4, 2, 0}));
}

// Range and duration are both 1, so the value after 0.25 s is the curve's own output at 0.25.
// Comparing with kDefaultEase keeps the test valid if the default is changed.
TEST_F(SingleTween, WithoutAnEaseTheDefaultCurveApplies) {
    float value = 0;
    tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    Begin();
    Play(0.25);
    EXPECT_NEAR(value, tween::Evaluate(tween::kDefaultEase, 0.25f), 1e-4f);
}

// Two hops share the 1 s, 0.5 s each, while x moves evenly. Height follows a parabola, 4 x 2 x u x
// (1 - u), with u the progress within a hop. At 0.6 s the second hop is at u = 0.2, so y is 8 x
// 0.2 x 0.8 = 1.28.
TEST_F(SingleTween, JumpHopsEqualArcsAndLandsOnTheEndPoint) {
    tween::LocalJump(transform(), {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Begin();
    Play(0.25);
    EXPECT_NEAR(transform().localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(transform().localPosition().y, 2, 1e-4f);  // top of the first hop
    Play(0.25);
    EXPECT_NEAR(transform().localPosition().y, 0, 1e-4f);  // landing between the hops
    Play(0.1);
    EXPECT_NEAR(transform().localPosition().y, 1.28f, 1e-4f);
    Play(0.4);
    EXPECT_EQ(transform().localPosition(), (Vec3{4, 0, 0}));
}

// With no time to interpolate over, the first frame must both write the end value and complete,
// exactly once.
TEST_F(SingleTween, ZeroDurationEndsInItsFirstFrame) {
    int completions = 0;
    tween::LocalMoveX(transform(), 5, 0).OnComplete([&] { ++completions; });
    Begin();
    Frames(1);
    EXPECT_FLOAT_EQ(transform().localPosition().x, 5);
    EXPECT_EQ(completions, 1);
}

}  // namespace
