/*
 * Pins the text that TaskUtil produces: time spans as clock strings, and the log lines that list
 * an animation's events. Spans go through a table of inputs and expected strings, while the events
 * come from a small skeleton parsed from inline JSON and are read back from the engine's log.
 */
#include "game/util/task_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/world.h"
#include "skeleton/canvas_skeleton.h"
#include "skeleton/skeleton_loader.h"

namespace {
using namespace std::chrono;
using Torvane::Dralen::TaskUtil;

TEST(TaskUtilTest, SecondsToStringDropsLeadingZeroFields) {
    struct Case {
        milliseconds span;
        const char* expected;
    };
    // Fields above the first non-zero one vanish, but zeros below it stay. Days are not padded: 26
    // h is one day and two hours, so "1:02:00:00".
    const Case cases[] = {
        {0s, "00"},
        {5s, "05"},
        {59s, "59"},
        {60s, "01:00"},
        {65s, "01:05"},
        {10min, "10:00"},
        {59min + 59s, "59:59"},
        {1h, "01:00:00"},
        {1h + 5s, "01:00:05"},
        {hours(24), "1:00:00:00"},
        {hours(26), "1:02:00:00"},
        {hours(24 * 12) + 3min, "12:00:03:00"},
        {1999ms, "01"},  // parts of a second are dropped
        {-5s, "-05"},
    };
    for (const Case& c : cases) EXPECT_EQ(TaskUtil::SecondsToString(c.span), c.expected) << c.span.count() << " ms";
}

TEST(TaskUtilTest, LogEventsListsTheEventsOfTheNamedAnimationWithShortTimes) {
    engine::Log::SetEcho(false);
    // The log is shared by the whole process, so earlier lines must go before exact lists are
    // compared.
    engine::Log::Clear();
    const auto data = skeleton::ParseSkeletonData(R"({
      "bones": [ { "name": "root" } ],
      "events": { "step": {}, "shout": {} },
      "animations": {
        "walk": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 13, "angle": 9 } ] } },
                  "events": [ { "time": 0, "name": "step" }, { "time": 0.5, "name": "step" },
                              { "time": 1.25, "name": "shout" }, { "time": 2, "name": "step" },
                              { "time": 12.34567, "name": "shout" } ] },
        "idle": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 } ] } } } } })",
                                                  "Skeletons/Walker.json", "Skeletons/Walker");
    engine::World world;
    const auto* walker = world.CreateObject("Walker")->AddComponent<skeleton::CanvasSkeleton>(data);

    TaskUtil::LogEvents("walk", *walker);
    TaskUtil::LogEvents("idle", *walker);
    // Times keep at most three decimals and no leading zero: 12.34567 gives 12.346, 0.5 gives .5,
    // and 0 gives nothing, leaving two spaces. "idle" has no events and adds no line.
    EXPECT_THAT(
        engine::Log::Lines(engine::LogLevel::Info),
        testing::ElementsAre("Event step happens at  seconds.", "Event step happens at .5 seconds.", "Event shout happens at 1.25 seconds.",
                             "Event step happens at 2 seconds.", "Event shout happens at 12.346 seconds."));

    // An unknown animation is reported as an error that names both the object and the animation.
    TaskUtil::LogEvents("run", *walker);
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Walker: no animation \"run\"")));
    engine::Log::Clear();
    engine::Log::SetEcho(true);
}

}  // namespace
