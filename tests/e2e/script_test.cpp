/*
 * Runs the program on small step scripts and checks how they end. A script with a malformed step,
 * or one whose wait is never met, must give exit status 2 and name the guilty line in the output;
 * a sound one must exit with 0 and leave dumps stamped with the game time its waits add up to.
 */
#include <gtest/gtest.h>

#include "e2e/run_game.h"

namespace {

struct FailingScript {
    const char* name;
    const char* lines;
    const char* extraArguments;
    const char* expected;  // in the output
};
void PrintTo(const FailingScript& c, std::ostream* os) { *os << c.name; }

class FailingScriptTest : public testing::TestWithParam<FailingScript> {};

TEST_P(FailingScriptTest, EndsWithStatusTwoNamingTheLine) {
    GameRunner runner;
    const FailingScript& c = GetParam();
    GameRun run = runner.Run("--script " + runner.Script(c.lines) + " " + c.extraArguments);
    // A run killed by a signal reports -1, so a crash cannot pass for a rejected script.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
}

// Each name becomes the end of a test's name, so it must be unique and hold only letters, digits
// or underscores. StepsLeftAtTheEnd needs 5.2 s of waits but gets 1 s, so its second line is still
// pending.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingScriptTest,
    testing::Values(FailingScript{"BadLine", "wait 0.1\nfly away\n", "", "line 2: unknown step 'fly'"},
                    FailingScript{"UnknownPopup", "wait_popup doorPopup 1\n", "", "line 1: 'doorPopup' is not a popup field"},
                    FailingScript{"WaitTimesOut", "wait 0.2\nwait_active Nowhere/AtAll 0.5\n", "",
                                  "line 2: Nowhere/AtAll active not reached within 0.5 s"},
                    FailingScript{"UnknownKey", "wait 0.1\nkey Escpe\n", "", "line 2: unknown key 'Escpe'"},
                    FailingScript{"TapOnNothing", "tap Nowhere\n", "", "line 1: no object at Nowhere"},
                    FailingScript{"StepsLeftAtTheEnd", "wait 0.2\nwait 5\n", "--seconds 1", "line 2: still waiting"},
                    FailingScript{"ChoosePastAnyInteger", "wait 0.1\nchoose 99999999999999999999\n", "", "line 2: expected: choose"},
                    FailingScript{"ChooseAFraction", "choose 1.5\n", "", "line 1: expected: choose"},
                    FailingScript{"ChooseAnExponent", "choose 1e3\n", "", "line 1: expected: choose"},
                    FailingScript{"WaitNotANumber", "wait nan\n", "", "line 1: expected: wait"},
                    FailingScript{"TimeoutForever", "wait_popup winPopup inf\n", "", "line 1: expected: wait_popup"}),
    [](const testing::TestParamInfo<FailingScript>& info) { return info.param.name; });

TEST(ScriptTest, RunsToItsLastStepAndStops) {
    GameRunner runner;
    const std::string midway = (runner.dataDir().parent_path() / "midway.json").string();
    GameRun run = runner.Run("--script " + runner.Script("wait 0.5\ndump " + midway + "\nwait 0.25\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(midway);
    const auto dumped = nlohmann::json::parse(in, nullptr, false);
    // Parsing without exceptions turns an absent or broken file into a discarded value, which must
    // be ruled out before a field is read.
    ASSERT_FALSE(dumped.is_discarded());
    EXPECT_NEAR(dumped["time"].get<double>(), 0.5, 1e-3);
    // The final dump comes after both waits: 0.5 + 0.25 = 0.75 s.
    EXPECT_NEAR(run.dump["time"].get<double>(), 0.75, 1e-3);
    for (const char* field : {"state", "status", "levelId", "currentStage", "openPopups", "prefs", "analytics", "attribution", "log"})
        EXPECT_TRUE(run.dump.contains(field)) << field;
}

}  // namespace
