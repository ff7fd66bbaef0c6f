/*
 * Checks what the command-line options of the game do: values that are refused, the words printed
 * when a window opens, the frame statistics file, and starting at a chosen level and stage. The
 * refusals are rows of a table fed to one parameterized test. GameRunner starts the game for these
 * tests and hands back exit status, output and a final state dump; the window test builds its own
 * shell command instead. Runs made through the same runner share saved progress, which the last
 * test relies on to compare before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "e2e/run_game.h"

namespace {

// The name becomes the suffix of the test's name, so it must be unique in the table and made of
// letters and digits only.
struct BadArguments {
    const char* name;
    const char* arguments;
    const char* expected;  // in the output
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadArguments. Without it a failure would print the struct as raw bytes.
void PrintTo(const BadArguments& c, std::ostream* os) { *os << c.name; }

class BadArgumentsTest : public testing::TestWithParam<BadArguments> {};

// Status 2 exactly, so that a crash or another kind of failure does not pass for a refusal.
TEST_P(BadArgumentsTest, AreRefusedWithStatusTwoNamingTheOption) {
    GameRunner runner;
    const BadArguments& c = GetParam();
    GameRun run = runner.Run(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
}

// The window, on SDL's offscreen driver: a player who opens it is told where their progress goes and how to leave.
TEST(WindowTest, OpeningTheWindowSaysWhereSavesAreKeptAndHowToQuit) {
    ScratchDir scratch;
    const auto data = scratch / "data";
    const auto out = scratch / "out.txt";
    // The shell returns only a status, so both output streams go to a file. The time limit ends
    // the run without anyone closing the window.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(DRALEN_BINARY) + " --assets " +
                                DRALEN_ASSETS + " --data-dir " + data.string() + " --seconds 0.2 > " + out.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("Saves are kept in " + data.string() + ". To quit, close the window, or press Escape on the menu."),
              std::string::npos)
        << output;
}

// NaN is false in every comparison, so a plain test for below zero would let it through. 1e308
// fits a double but not a float, whose largest value is about 3.4e38. "5s" starts with a valid
// number, so the whole text has to be consumed.
INSTANTIATE_TEST_SUITE_P(Cases, BadArgumentsTest,
                         testing::Values(BadArguments{"SecondsNotANumber", "--seconds nan", "--seconds"},
                                         BadArguments{"SecondsInfinite", "--seconds inf", "--seconds"},
                                         BadArguments{"SecondsPastAFloat", "--seconds 1e308", "--seconds"},
                                         BadArguments{"SecondsNegative", "--seconds -1", "--seconds"},
                                         BadArguments{"SecondsWithTrailingText", "--seconds 5s", "--seconds"},
                                         BadArguments{"MissingScript", "--script /nonexistent/steps.txt", "--script"},
                                         BadArguments{"FrameStatsInAMissingFolder", "--seconds 1 --frame-stats /nonexistent/frames.txt",
                                                      "--frame-stats"},
                                         BadArguments{"FrameStatsToAFolder", "--seconds 1 --frame-stats /tmp", "--frame-stats"},
                                         BadArguments{"LevelZero", "--seconds 1 --level 0", "--level"},
                                         BadArguments{"LevelWithoutAFile", "--seconds 1 --level 99", "--level 99: there is no"},
                                         BadArguments{"StageWithoutALevel", "--seconds 1 --stage 2", "--stage"},
                                         BadArguments{"LangEmpty", "--seconds 1 --lang ''", "--lang expects one of"},
                                         BadArguments{"LangUnknown", "--seconds 1 --lang fr", "--lang expects one of"}),
                         [](const testing::TestParamInfo<BadArguments>& info) { return info.param.name; });

TEST(FrameStats, ListEachFrameThenTheMedianPercentileWorstAndBoot) {
    GameRunner runner;
    const auto file = runner.dataDir().parent_path() / "frames.txt";
    GameRun run = runner.Run("--seconds 0.5 --frame-stats " + file.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with "# ".
    EXPECT_EQ(line.rfind("# ", 0), 0u) << line;
    std::vector<double> frames;
    std::map<std::string, double> summary;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        double value = 0;
        // A line starting with a digit is one frame's time; the others are a key and its value. An
        // empty line gives '\0' here and then fails the extraction, so it is skipped. The cast is
        // needed because isdigit is undefined for negative characters.
        if (std::isdigit(static_cast<unsigned char>(line[0]))) {
            words >> value;
            frames.push_back(value);
        } else if (words >> key >> value) {
            summary[key] = value;
        }
    }
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ(frames.size(), 30u);
    EXPECT_EQ(summary["frames"], 30);
    const double worst = *std::max_element(frames.begin(), frames.end());
    // Exact equality works because both numbers are read from text, as long as the summary writes
    // its digits as the frame lines do.
    EXPECT_EQ(summary["worst_ms"], worst);
    EXPECT_LE(summary["median_ms"], summary["p95_ms"]);
    EXPECT_LE(summary["p95_ms"], worst);
    EXPECT_GT(worst, 0);
    // Looked up with count first, since indexing a map inserts a zero for a missing key.
    ASSERT_TRUE(summary.count("boot_to_first_frame_ms"));
    EXPECT_GT(summary["boot_to_first_frame_ms"], 0);
}

// A stage started from the command line, past a story the player has never seen, leaves the saved
// progress as it was until play saves.
TEST(StartAt, TheLevelAndStageGivenWithoutTouchingTheSavedProgress) {
    GameRunner runner;
    GameRun before = runner.Run("--seconds 0.5 " + runner.Services(kNoAds));
    ASSERT_EQ(before.exitCode, 0) << before.output;
    // Kept as the raw stored string, so any change to the record shows up in the later comparison.
    const auto saved = before.dump["prefs"]["DataLevelNormal"];

    const std::string choices = runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nwait_choices 15\n");
    GameRun run = runner.Run("--seconds 40 --level 3 --stage 2 --script " + choices + " " + runner.Services(kNoAds));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The options count from 1 and the dump from 0: level 3 is levelId 2, and stage 2 is
    // currentStage 1.
    EXPECT_EQ(run.dump["levelId"], 2);
    EXPECT_EQ(run.dump["currentStage"], 1);
    EXPECT_EQ(run.dump["prefs"]["DataLevelNormal"], saved);

    // Winning it from its last stage is playing on: the win is saved.
    const std::string win =
        runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 15\nwait_popup winPopup 15\n");
    GameRun played = runner.Run("--seconds 40 --level 3 --stage 3 --script " + win + " " + runner.Services(kNoAds));
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // The preference is a string holding JSON, so it is parsed a second time. LastWin counts from
    // 0 too, so 2 means level 3.
    EXPECT_EQ(nlohmann::json::parse(played.dump["prefs"]["DataLevelNormal"].get<std::string>())["LastWin"], 2);
}

}  // namespace
