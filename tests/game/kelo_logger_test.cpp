/*
 * Checks that the logger passes its calls on to the engine's log, as info or error lines in the
 * order they were made. A format string that the arguments cannot fill becomes one error line
 * quoting that string, and no info line.
 */
#include "game/util/kelo_logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log_capture.h"

namespace {
using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using Torvane::Core::KeloLogger;

TEST(KeloLoggerTest, WritesStraightToTheEngineLog) {
    LogCapture capture;
    KeloLogger::Log("plain");
    KeloLogger::LogError("broken");
    KeloLogger::LogFormat("Event {0} happens at {1} seconds.", "jump", 1.25);
    // Placeholders are chosen by index, so they may come out of order and repeat: with 1 and
    // "two", {1} is "two" and both {0} are 1.
    KeloLogger::LogFormat("{1} before {0}, {0} again", 1, "two");
    EXPECT_THAT(engine::Log::Lines(LogLevel::Info), ElementsAre("plain", "Event jump happens at 1.25 seconds.", "two before 1, 1 again"));
    EXPECT_THAT(capture.Errors(), ElementsAre("broken"));
}

TEST(KeloLoggerTest, ABadFormatIsReportedNotThrown) {
    LogCapture capture;
    // Index 2 would need a third argument and there is only one.
    KeloLogger::LogFormat("missing {2}", 1);
    EXPECT_TRUE(engine::Log::Lines(LogLevel::Info).empty());
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_THAT(capture.Errors()[0], HasSubstr("missing {2}"));
}

}  // namespace
