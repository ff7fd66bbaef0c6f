/*
 * Checks that delayed callbacks and posted tasks run at the right time, in the right order and on
 * the right thread. Once its clock reaches a due time, a Timer posts the callback to a
 * MainThreadQueue, which runs it at the next Drain. The first group drives this with a
 * ManualClock, so no test there waits on real time. The others post to the queue from real threads
 * and let SteadyClock ring alarms on a worker thread.
 */
#include "services/main_thread_queue.h"
#include "services/manual_clock.h"
#include "services/steady_clock.h"
#include "services/timer.h"

#include "engine/log.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace services {
namespace {

// Tests build their Timer as a local, so it is destroyed before the clock and queue it was given.
// Callbacks append to ran, which records both what ran and in what order.
class ManualTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    // The log is shared by the whole test process, so echo must go back on for later tests.
    void TearDown() override { engine::Log::SetEcho(true); }

    // One frame of the loop: time moves, then queued work runs.
    void Step(int64_t ms) {
        clock.Advance(ms);
        queue.Drain();
    }

    ManualClock clock;
    MainThreadQueue queue;
    std::vector<std::string> ran;
};

TEST_F(ManualTimerTest, CallbackRunsOnlyOnceTheClockReachesItsDueTime) {
    Timer timer(clock, queue);
    timer.After(100, [&] { ran.push_back("a"); });
    Step(99);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(timer.PendingCount(), 1u);

    // Reaching 100 ms only puts the callback on the queue.
    clock.Advance(1);
    EXPECT_TRUE(ran.empty()) << "delivery waits for the main thread's Drain";
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.Drain();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_EQ(timer.PendingCount(), 0u);

    Step(1000);
    EXPECT_EQ(ran.size(), 1u) << "a callback runs once";
}

TEST_F(ManualTimerTest, CallbacksDueInOneStepRunInDueOrderThenInOrderSet) {
    Timer timer(clock, queue);
    timer.After(300, [&] { ran.push_back("300"); });
    timer.After(100, [&] { ran.push_back("100 first"); });
    timer.After(200, [&] { ran.push_back("200"); });
    timer.After(100, [&] { ran.push_back("100 second"); });
    timer.After(0, [&] { ran.push_back("0"); });
    Step(500);
    EXPECT_EQ(ran, (std::vector<std::string>{"0", "100 first", "100 second", "200", "300"}));
}

TEST_F(ManualTimerTest, ZeroDelayRunsAtTheNextDrainWithoutTimeMoving) {
    Timer timer(clock, queue);
    timer.After(0, [&] { ran.push_back("now"); });
    // A negative delay gives no head start: -5 still runs after the 0 set before it.
    timer.After(-5, [&] { ran.push_back("negative"); });
    EXPECT_TRUE(ran.empty());
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "negative"}));
}

TEST_F(ManualTimerTest, ACallbackSetFromACallbackWaitsItsOwnDelay) {
    Timer timer(clock, queue);
    timer.After(100, [&] {
        ran.push_back("first");
        timer.After(50, [&] { ran.push_back("second"); });
    });
    Step(100);
    // The first callback runs with the clock at 100, so the second is due at 150: 149 is too
    // early, and one more millisecond reaches it.
    Step(49);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ManualTimerTest, AThrowingCallbackIsSwallowedAndTheOthersStillRun) {
    Timer timer(clock, queue);
    timer.After(10, [] { throw std::runtime_error("load exploded"); });
    timer.After(10, [&] { ran.push_back("after"); });
    EXPECT_NO_THROW(Step(10));
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    // The timer catches the exception itself and logs a warning. Had it reached the queue, Drain
    // would have logged it at Error level.
    EXPECT_TRUE(engine::Log::Lines(engine::LogLevel::Error).empty());
    auto warnings = engine::Log::Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("load exploded"), std::string::npos);
}

TEST_F(ManualTimerTest, DestroyingTheTimerCancelsWaitingAndQueuedCallbacks) {
    {
        Timer timer(clock, queue);
        timer.After(100, [&] { ran.push_back("queued"); });
        timer.After(500, [&] { ran.push_back("waiting"); });
        // At 100 ms one callback is already in the queue and the other still waits for 500, so
        // leaving the scope must cancel both kinds.
        clock.Advance(100);
        EXPECT_EQ(queue.PendingCount(), 1u);
    }
    Step(1000);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ManualTimerTest, AdvanceToNeverMovesTheClockBack) {
    clock.AdvanceTo(500);
    clock.AdvanceTo(200);
    clock.Advance(-50);
    EXPECT_EQ(clock.NowMs(), 500);
}

TEST(MainThreadQueueTest, TasksFromManyThreadsAllRunOnTheDrainingThreadInEachThreadsOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kTasks = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> ranOn;
    {
        // The closing brace joins the four posters, so all 2000 tasks are queued before Drain.
        // seen and ranOn need no lock, because the tasks touch them only while this thread drains.
        std::vector<std::jthread> posters;
        for (int t = 0; t < kThreads; ++t)
            posters.emplace_back([&, t] {
                for (int i = 0; i < kTasks; ++i)
                    queue.Post([&, t, i] {
                        seen[t].push_back(i);
                        ranOn.push_back(std::this_thread::get_id());
                    });
            });
    }
    EXPECT_EQ(queue.Drain(), static_cast<size_t>(kThreads * kTasks));
    for (const auto& order : seen) {
        ASSERT_EQ(order.size(), static_cast<size_t>(kTasks));
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    }
    for (auto id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueueTest, WorkPostedDuringADrainWaitsForTheNextOne) {
    MainThreadQueue queue;
    int runs = 0;
    // Each run posts itself again, so a Drain that also took new work would never return. Both
    // counts of 1 show that the batch is fixed when the drain starts.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, AThrowingTaskIsLoggedAndTheRestOfTheBatchRuns) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    MainThreadQueue queue;
    bool later = false;
    queue.Post([] { throw std::runtime_error("handler broke"); });
    queue.Post([&] { later = true; });
    // The throwing task counts as run.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(later);
    auto errors = engine::Log::Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("handler broke"), std::string::npos);
    engine::Log::SetEcho(true);
}

TEST(SteadyClockTest, AnAlarmRingsOnAWorkerThreadOnceItsTimeHasCome) {
    SteadyClock clock;
    std::promise<std::thread::id> rang;
    int64_t setAt = clock.NowMs();
    auto alarm = clock.SetAlarm(setAt + 2, [&] { rang.set_value(std::this_thread::get_id()); });
    // Blocks until the worker has rung and handed over its thread id through the promise.
    auto ringer = rang.get_future().get();
    EXPECT_NE(ringer, std::this_thread::get_id());
    EXPECT_GE(clock.NowMs(), setAt + 2);
    alarm.reset();  // joins the worker, after which HasRung can no longer change
}

TEST(SteadyClockTest, DestroyingAFarAlarmOrItsTimerReturnsAtOnceWithoutRinging) {
    SteadyClock clock;
    MainThreadQueue queue;
    bool rang = false;
    // 3,600,000 ms is one hour, so a destructor that waited for its time would hang the test.
    auto alarm = clock.SetAlarm(clock.NowMs() + 3'600'000, [&] { rang = true; });
    {
        Timer timer(clock, queue);
        timer.After(3'600'000, [&] { rang = true; });
        EXPECT_EQ(timer.PendingCount(), 1u);
    }
    EXPECT_FALSE(alarm->HasRung());
    alarm.reset();
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_FALSE(rang);
}

}  // namespace
}  // namespace services
