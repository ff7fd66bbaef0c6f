#include "game/util/task_util.h"

#include <gtest/gtest.h>

namespace {
using namespace std::chrono;
using Torvane::Dralen::TaskUtil;

TEST(TaskUtilTest, SecondsToStringDropsLeadingZeroFields) {
    struct Case { milliseconds span; const char* expected; };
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

}  // namespace
