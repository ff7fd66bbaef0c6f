// Sequences: placement of their content, nesting, loops, callbacks and time carried exactly across frames.

#include <cmath>
#include <vector>

#include "fixture.h"
#include "tween/enum_names.h"

namespace {

using engine::Vec3;
using tween::Ease;
using tween::LoopType;

// Builds sequences out of linear one-axis moves, waits and callbacks, steps the game frame by
// frame and compares the target's position, the callback counts and the handle's playing state
// with a timeline worked out by hand. The tests share one pattern: compose the sequence, call
// Begin, advance with Play or Frames, then read At. Times add up across the steps of a test, so an
// added or changed step shifts the moment that later checks look at. Callbacks capture locals of
// the test by reference.
class SequenceTest : public TweenTest {
protected:
    // Linear easing makes a position simply elapsed time over duration: MoveX(1, 0.5f) stands at
    // 0.5 after 0.25 s. Each move drives a single axis, so overlapping ones can share the target
    // without overwriting each other.
    tween::Tween MoveX(float to, float seconds) { return tween::LocalMoveX(target, to, seconds).SetEase(Ease::Linear); }
    tween::Tween MoveY(float to, float seconds) { return tween::LocalMoveY(target, to, seconds).SetEase(Ease::Linear); }
    tween::Tween MoveZ(float to, float seconds) { return tween::LocalMoveZ(target, to, seconds).SetEase(Ease::Linear); }
    Vec3 At() const { return target.localPosition(); }

    engine::Transform& target = NewTransform();
};

// The timeline is x to 1 over 0 to 1 s with y over 0 to 0.5 s beside it, x on to 2 over 1 to 2 s,
// a wait until 2.5 s, then the callback. At 60 frames a second 2.5 s is frame 150, where both the
// call and the completion must fall.
TEST_F(SequenceTest, AppendPlaysAfterAndJoinPlaysWithTheLastAppended) {
    int calls = 0, completions = 0, callFrame = -1, completeFrame = -1, frame = 0;
    tween::Sequence s = tween::NewSequence();
    s.Append(MoveX(1, 1)).Join(MoveY(1, 0.5f)).Append(MoveX(2, 1)).AppendInterval(0.5f).AppendCallback([&] { ++calls, callFrame = frame; });
    s.OnComplete([&] { ++completions, completeFrame = frame; });
    Begin();
    // The frame number goes up before the frame runs, so a callback fired inside it records that
    // frame and not the one before.
    auto playTo = [&](int lastFrame) {
        while (frame < lastFrame) ++frame, Frames(1);
    };
    playTo(15);
    EXPECT_NEAR(At().x, 0.25f, 1e-4f);
    EXPECT_NEAR(At().y, 0.5f, 1e-4f);
    playTo(45);
    EXPECT_NEAR(At().x, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(At().y, 1);
    playTo(90);
    EXPECT_NEAR(At().x, 1.5f, 1e-4f);
    playTo(120);
    EXPECT_FLOAT_EQ(At().x, 2);
    EXPECT_EQ(calls, 0);
    // Running 50 frames past the end shows that neither callback fires a second time.
    playTo(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callFrame, 150);
    EXPECT_EQ(completeFrame, 150);
    EXPECT_FALSE(s.IsPlaying());
}

// Insert puts y at 0.5 to 1.5 s, and Join starts z at the same 0.5 s, not at the start of the
// appended x move. At 0.75 s that gives x 0.75, y 0.25 / 1 and z 0.25 / 0.5. The inserted y ends
// last, so it sets the total length of 1.5 s.
TEST_F(SequenceTest, InsertPlacesAtATimeAndJoinFollowsTheInserted) {
    tween::Sequence s = tween::NewSequence();
    s.Append(MoveX(1, 1)).Insert(0.5f, MoveY(1, 1)).Join(MoveZ(1, 0.5f));
    Begin();
    Play(0.75);
    EXPECT_NEAR(At().x, 0.75f, 1e-4f);
    EXPECT_NEAR(At().y, 0.25f, 1e-4f);
    EXPECT_NEAR(At().z, 0.5f, 1e-4f);
    Play(0.75);
    EXPECT_EQ(At(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(s.IsPlaying());
}

// The outer timeline is a wait to 0.5 s, two inner cycles of 1 s to 2.5 s, then y to 3 s. The
// inner loops must count towards its length, or y would start at 1.5 s.
TEST_F(SequenceTest, NestedSequencesKeepTheirOwnLoopsAndCallbacks) {
    int innerCalls = 0;
    tween::Sequence inner = tween::NewSequence();
    inner.Append(MoveX(1, 1)).AppendCallback([&] { ++innerCalls; });
    inner.SetLoops(2);
    tween::Sequence outer = tween::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).Append(MoveY(1, 0.5f));
    Begin();
    Play(0.5);
    EXPECT_NEAR(At().x, 0, 1e-4f);
    Play(0.5);
    EXPECT_NEAR(At().x, 0.5f, 1e-4f);
    Play(1);
    EXPECT_NEAR(At().x, 0.5f, 1e-4f);  // second inner cycle, restarted
    EXPECT_EQ(innerCalls, 1);
    // This is 2.75 s: the second inner cycle made its call at 2.5 s, and y is halfway through its
    // 0.5 s.
    Play(0.75);
    EXPECT_EQ(innerCalls, 2);
    EXPECT_NEAR(At().y, 0.5f, 1e-4f);
    EXPECT_TRUE(inner.IsPlaying()) << "a nested handle reports its outermost sequence";
    Play(0.25);
    EXPECT_FLOAT_EQ(At().y, 1);
    EXPECT_FALSE(outer.IsPlaying());
}

// One cycle is a 0.2 s wait plus a 1 s move, so three take 3.6 s. The checks at 0.7 s and 1.9 s
// both lie 0.7 s into a cycle, hence the same -5; the second would be off if the wait were skipped
// on replay.
TEST_F(SequenceTest, RestartLoopsReplayWaitsAndCallbacksAndCompleteOnceAfterTheLast) {
    // A strip that slides one tile to the left, then snaps back, three times.
    int wraps = 0, completions = 0;
    tween::Sequence s = tween::NewSequence();
    s.AppendInterval(0.2f).Append(MoveX(-10, 1)).AppendCallback([&] {
        ++wraps;
        target.SetLocalPosition({});
    });
    s.SetLoops(3).OnComplete([&] { ++completions; });
    Begin();
    Play(0.2);
    EXPECT_NEAR(At().x, 0, 1e-4f);
    Play(0.5);
    EXPECT_NEAR(At().x, -5, 1e-3f);
    Play(0.6);  // 1.3 s: into the second cycle's wait
    EXPECT_EQ(wraps, 1);
    EXPECT_FLOAT_EQ(At().x, 0);
    Play(0.6);
    EXPECT_NEAR(At().x, -5, 1e-3f);
    Play(1.7);
    EXPECT_EQ(wraps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, YoyoAndIncrementalSequences) {
    struct Case {
        LoopType type;
        double at;
        float expected;
    };
    const Case cases[] = {
        {LoopType::Yoyo, 0.5, 0.5f},          {LoopType::Yoyo, 1.25, 0.75f},      {LoopType::Yoyo, 2.5, 0.5f},   {LoopType::Yoyo, 9, 1},
        {LoopType::Incremental, 1.25, 1.25f}, {LoopType::Incremental, 2.5, 2.5f}, {LoopType::Incremental, 9, 3},
    };
    for (const Case& c : cases) {
        // Cases share one target, and those that stop at 0.5, 1.25 or 2.5 s leave a sequence
        // running whose callback refers to that pass's counter. KillAll therefore comes before any
        // further frame, and the position reset gives the next case its start at 0.
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.type) << " at " << c.at);
        tween::KillAll();
        target.SetLocalPosition({});
        int calls = 0;
        tween::Sequence s = tween::NewSequence();
        s.Append(MoveX(1, 1)).AppendCallback([&] { ++calls; });
        s.SetLoops(3, c.type);
        Begin();
        Play(c.at);
        EXPECT_NEAR(At().x, c.expected, 1e-4f);
        // A yoyo passes its end callback on the way out only; the way back starts from there.
        EXPECT_EQ(calls, c.type == LoopType::Yoyo ? (c.at < 1 ? 0 : c.at < 3 ? 1 : 2) : static_cast<int>(c.at > 3 ? 3 : c.at));
    }
}

TEST_F(SequenceTest, EndsAtTheSameGameTimeAtAnyFrameRate) {
    // Cycles of 0.87 s: x over 0.37 s, a 0.21 s wait, y over 0.29 s, a call; three restart loops = 2.61 s.
    auto expected = [](double t) {
        // After the last cycle both axes stay at their ends. Without this branch the formula would
        // begin a fourth cycle.
        if (t >= 2.61) return Vec3{1, 1, 0};
        // Time within the cycle drives both axes; 0.58 is 0.37 + 0.21, the moment y starts. At t =
        // 1 the local time is 0.13, so x is 0.13 / 0.37, about 0.351, and y has gone back to 0.
        const double local = t - 0.87 * std::floor(t / 0.87);
        return Vec3{static_cast<float>(std::min(local / 0.37, 1.0)), static_cast<float>(std::clamp((local - 0.58) / 0.29, 0.0, 1.0)), 0};
    };
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        tween::KillAll();
        target.SetLocalPosition({});
        const float dt = 1.0f / fps;
        double clock = 0, completedAt = -1;
        int calls = 0;
        tween::Sequence s = tween::NewSequence();
        s.Append(MoveX(1, 0.37f)).AppendInterval(0.21f).Append(MoveY(1, 0.29f)).AppendCallback([&] { ++calls; });
        s.SetLoops(3).OnComplete([&] { completedAt = clock; });
        Begin();
        for (int frame = 1; frame <= 3 * fps; ++frame) {
            // The clock moves before the frame runs, so OnComplete stores the time at the end of
            // the frame that completes the sequence.
            clock += dt;
            Frames(1, dt);
            if (frame % (fps / 6) == 0) {  // every 1/6 s, a moment every frame rate lands on
                const Vec3 want = expected(frame / static_cast<double>(fps));
                EXPECT_NEAR(At().x, want.x, 1e-3f) << "frame " << frame;
                EXPECT_NEAR(At().y, want.y, 1e-3f) << "frame " << frame;
            }
        }
        EXPECT_EQ(calls, 3);
        // Completion belongs to the first frame that reaches 2.61 s: at 30 fps that is frame 79,
        // at about 2.633 s. The small allowance below covers rounding in the summed float steps;
        // the upper bound rejects a sequence that loses a frame at a loop or between its parts.
        EXPECT_GE(completedAt, 2.61 - 1e-5);
        EXPECT_LT(completedAt, 2.61 + dt);
    }
}

// A callback at time 0 waits for the first frame. The one at 1 s is still silent after 59 frames
// and runs in the 60th, while the trailing wait holds completion back to 1.5 s.
TEST_F(SequenceTest, CallbacksRunWhenTheirMomentIsPassed) {
    std::vector<int> order;
    tween::Sequence s = tween::NewSequence();
    s.AppendCallback([&] { order.push_back(0); }).AppendInterval(1).AppendCallback([&] { order.push_back(1); }).AppendInterval(0.5f);
    s.OnComplete([&] { order.push_back(2); });
    Begin();
    Frames(1);
    EXPECT_EQ(order, std::vector<int>{0});
    Frames(58);
    EXPECT_EQ(order, std::vector<int>{0});
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    Play(0.5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// The wait alone gives the sequence its length, with no tween inside to drive it.
TEST_F(SequenceTest, ASequenceOfOnlyAWaitCompletesAfterIt) {
    int completions = 0;
    tween::Sequence s = tween::NewSequence();
    s.AppendInterval(0.5f).OnComplete([&] { ++completions; });
    Begin();
    Play(0.45);
    EXPECT_EQ(completions, 0);
    Play(0.05);
    EXPECT_EQ(completions, 1);
}

// InQuad squares the progress of the whole 1 s timeline, while the moves inside stay linear. At
// 0.75 s the sequence time is 0.5625, which is 0.0625 into the second 0.5 s move, so x is 1 +
// 0.125.
TEST_F(SequenceTest, AnEaseOnASequenceBendsItsWholeTimeline) {
    tween::Sequence s = tween::NewSequence();
    s.Append(MoveX(1, 0.5f)).Append(MoveX(2, 0.5f));
    s.SetEase(Ease::InQuad);
    Begin();
    Play(0.5);
    EXPECT_NEAR(At().x, 0.5f, 1e-4f);  // sequence time 0.25 of 1
    Play(0.25);
    EXPECT_NEAR(At().x, 1.125f, 1e-4f);
}

TEST_F(SequenceTest, ContentMustBeNewAndTheSequenceUnstarted) {
    tween::Tween running = MoveX(1, 1);
    Begin();
    Frames(1);
    tween::Sequence s = tween::NewSequence();
    // Two refusals are expected here, one for a tween that has already started and one for the
    // sequence being added to itself. The 1 s wait is accepted and keeps the sequence alive for
    // the late Append below, whose error brings the running count to three.
    s.AppendInterval(1).Append(running).Append(s);
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error).size(), 2u);
    Frames(2);  // the frame it was made in, then its first step
    s.Append(MoveY(1, 1));
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error).size(), 3u);
    EXPECT_TRUE(running.IsPlaying()) << "a refused tween runs on by itself";
}

// The endless loop count and the delay set after appending account for the two expected warnings.
// The timeline stays x over 0 to 1 s and y over 1 to 2 s; a second x cycle or the 5 s delay would
// push y back and break the check at 1.5 s.
TEST_F(SequenceTest, InsideASequenceEndlessContentPlaysOnceAndDelayIsFixed) {
    tween::Tween endless = MoveX(1, 1).SetLoops(-1);
    tween::Sequence s = tween::NewSequence();
    s.Append(endless).Append(MoveY(1, 1));
    endless.SetDelay(5);
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Warning).size(), 2u);
    Begin();
    Play(1.5);
    EXPECT_FLOAT_EQ(At().x, 1);
    EXPECT_NEAR(At().y, 0.5f, 1e-4f);
    Play(0.5);
    EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
