/*
 * Drives a World in fixed steps of 1/60 second and checks when delayed calls and coroutines
 * started on a component run, and what ends them. Frames is the only clock: nothing becomes due
 * until a test steps the world. The expected counts therefore follow from the number of frames,
 * plus whatever a routine does inside StartRoutine before its first wait.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/world.h"

using namespace engine;

namespace {

class Host : public Component {};

class SchedulerTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1 / 60.f);
    }
    World world;
    // Built from world, so it must be declared after it: members are initialized in order of
    // declaration.
    Host* host = world.CreateObject("host")->AddComponent<Host>();
};

TEST_F(SchedulerTest, InvokeRunsOnceAtItsGameTimeEvenWhenHostInactive) {
    std::vector<float> at;
    host->Invoke("Tick", 0.5f, [&] { at.push_back(world.time().time); });
    host->gameObject().SetActive(false);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    // 29 frames come to about 0.483 seconds, just short of the delay; the 30th brings the call
    // due.
    Frames(29);
    EXPECT_TRUE(at.empty());
    Frames(1);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 0.5f, 1e-4);
    Frames(60);
    EXPECT_EQ(at.size(), 1u);
    EXPECT_FALSE(host->IsInvoking("Tick"));
}

TEST_F(SchedulerTest, RepeatingInvokeAndCancelByName) {
    int ticks = 0, other = 0;
    host->InvokeRepeating("Timer", 0.5f, 1.0f, [&] { ++ticks; });
    host->Invoke("Other", 10, [&] { ++other; });
    Frames(60 * 3);  // 0.5, 1.5, 2.5
    EXPECT_EQ(ticks, 3);
    host->CancelInvoke("Timer");
    Frames(120);
    EXPECT_EQ(ticks, 3);
    // Five seconds have passed, so the ten-second call is still pending, and cancelling Timer has
    // left it alone.
    EXPECT_TRUE(host->IsInvoking("Other"));
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking("Other"));
}

TEST_F(SchedulerTest, ZeroDelayInvokeRunsAfterTheCallNotWithinIt) {
    bool ran = false;
    host->Invoke("Now", 0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(SchedulerTest, InvokesAreCancelledWhenTheHostIsDestroyed) {
    bool ran = false;
    host->Invoke("Late", 0.1f, [&] { ran = true; });
    // The host goes at the end of the next frame, while the call is due only after about six.
    world.Destroy(&host->gameObject());
    Frames(30);
    EXPECT_FALSE(ran);
}

// The references are kept across every wait, so log and world must outlive the routine.
Routine Steps(std::vector<std::string>& log, World& world) {
    log.push_back("first");
    co_await NextFrame{};
    log.push_back("next frame " + std::to_string(world.time().frameCount));
    co_await WaitForSeconds{1.0f};
    log.push_back("after a second");
    co_await WaitForSecondsRealtime{1.0f};
    log.push_back("after a real second");
}

TEST_F(SchedulerTest, RoutineFirstStepRunsInsideStartThenFollowsItsWaits) {
    std::vector<std::string> log;
    host->StartRoutine(Steps(log, world));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(log.back(), "next frame 1");
    // The one-second wait begins in frame 1, so 59 more frames leave it one short.
    Frames(59);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.back(), "after a second");
    world.SetTimeScale(0);  // real-time waits go on while game time stands still
    Frames(60);
    EXPECT_EQ(log.back(), "after a real second");
}

Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame{};
    }
}

TEST_F(SchedulerTest, RoutineStopsWhenHostDeactivatedDestroyedOrStopped) {
    int count = 0;
    host->StartRoutine(Forever(count));
    Frames(3);
    // One count inside StartRoutine and one for each of the three frames.
    EXPECT_EQ(count, 4);
    host->gameObject().SetActive(false);
    // Activating the host again does not revive the routine that deactivation ended, so the count
    // stays at 4.
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(count, 4);

    host->StartRoutine(Forever(count));
    host->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(count, 5);

    RoutineHandle h = host->StartRoutine(Forever(count));
    EXPECT_NE(h, 0u);
    world.Destroy(&host->gameObject());  // carried out at the end of the next frame, after one more step
    Frames(3);
    // From 5, StartRoutine adds one and the single step before the destruction adds another.
    EXPECT_EQ(count, 7);
}

// Each step counts, then runs `during`; the routine loops a frame at a time.
Routine StepThen(int& steps, std::function<void()> during) {
    // Waits before it counts, unlike Forever, so StartRoutine itself adds nothing and `during`
    // first runs inside a frame.
    for (;;) {
        co_await NextFrame{};
        ++steps;
        during();
    }
}

TEST_F(SchedulerTest, ARoutineThatStopsItsOwnHostDuringItsStepEndsCleanly) {
    struct Case {
        const char* name;
        std::function<void(Host&)> stop;
    };
    const Case cases[] = {
        {"deactivates its host", [](Host& h) { h.gameObject().SetActive(false); }},
        {"stops every routine of its host", [](Host& h) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the host inactive, so each case has to switch it on again.
        host->gameObject().SetActive(true);
        int steps = 0, others = 0;
        Host& h = *host;
        host->StartRoutine(StepThen(steps, [&] { c.stop(h); }));
        host->StartRoutine(StepThen(others, [] {}));
        // One frame is enough for the stop; the other two would show a routine that was wrongly
        // resumed.
        Frames(3);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(others, 0);  // stopped with it, before its step
        EXPECT_EQ(world.scheduler().RoutineCount(*host), 0);
    }
}

Routine WaitFor(bool& flag, bool& done) {
    // The condition captures flag by reference, so each check sees the value the test has set
    // since.
    co_await WaitUntil{[&] { return flag; }};
    done = true;
}

TEST_F(SchedulerTest, WaitUntilChecksEveryFrame) {
    bool flag = false, done = false;
    host->StartRoutine(WaitFor(flag, done));
    Frames(5);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
