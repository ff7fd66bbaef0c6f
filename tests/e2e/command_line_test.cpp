#include <gtest/gtest.h>

#include "e2e/run_game.h"

namespace {

struct BadArguments {
    const char* name;
    const char* arguments;
    const char* expected;  // in the output
};
void PrintTo(const BadArguments& c, std::ostream* os) { *os << c.name; }

class BadArgumentsTest : public testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, AreRefusedWithStatusTwoNamingTheOption) {
    GameRunner runner;
    const BadArguments& c = GetParam();
    GameRun run = runner.Run(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    testing::Values(BadArguments{"SecondsNotANumber", "--seconds nan", "--seconds"},
                    BadArguments{"SecondsInfinite", "--seconds inf", "--seconds"},
                    BadArguments{"SecondsPastAFloat", "--seconds 1e308", "--seconds"},
                    BadArguments{"SecondsNegative", "--seconds -1", "--seconds"},
                    BadArguments{"SecondsWithTrailingText", "--seconds 5s", "--seconds"},
                    BadArguments{"MissingScript", "--script /nonexistent/steps.txt", "--script"}),
    [](const testing::TestParamInfo<BadArguments>& info) { return info.param.name; });

}  // namespace
