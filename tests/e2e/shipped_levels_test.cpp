// The shipped levels' own content: every wrong item's clip plays to its end and loses its stage,
// and level 2 tells its story once, then opens on its intro.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/run_game.h"

namespace {

using nlohmann::json;

constexpr const char* kStart = "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\n";
constexpr const char* kRight = "choose right 30\n";

std::string WinFromTheStart() { return std::string(kStart) + kRight + kRight + kRight + "wait_popup winPopup 40\n"; }

json Record(const GameRun& run, const char* key) { return json::parse(run.dump["prefs"][key].get<std::string>()); }

// Runs the game on one data folder, so each run starts where the last one left the player.
class Player {
public:
    GameRun Play(const std::string& script) const { return runner_.Run(runner_.Services(kNoAds) + " --script " + runner_.Script(script)); }
    // A `dump` step to a file beside the data folder, and what it wrote.
    std::string DumpStep() const { return "dump " + Midway() + "\n"; }
    json Dumped() const {
        std::ifstream in(Midway());
        return json::parse(in, nullptr, false);
    }

private:
    std::string Midway() const { return (runner_.dataDir().parent_path() / "midway.json").string(); }
    GameRunner runner_;
};

struct WrongItem {
    const char* name;
    int level;           // 1 or 2
    int passes;          // stages passed before the wrong choice
    const char* choice;  // as the script's choose step names it
};
void PrintTo(const WrongItem& c, std::ostream* os) { *os << c.name; }

class WrongItemTest : public testing::TestWithParam<WrongItem> {};

TEST_P(WrongItemTest, PlaysItsClipToTheEndAndLosesItsStage) {
    const WrongItem& c = GetParam();
    Player player;
    if (c.level == 2) {
        ASSERT_EQ(player.Play(WinFromTheStart()).exitCode, 0);
    }
    std::string script = kStart;
    for (int i = 0; i < c.passes; ++i) script += kRight;
    script += std::string("choose ") + c.choice + " 30\nwait_popup failPopup 30\n";
    const GameRun run = player.Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["levelId"], c.level - 1);
    EXPECT_EQ(run.dump["status"], "Lose");
    EXPECT_EQ(run.dump["currentStage"], c.passes);
    EXPECT_EQ(Record(run, "Data")["FailCount"], 1);
    EXPECT_EQ(run.dump["log"], json::array());
}

// The wrong items that the flow tests do not choose: "wrong" picks a stage's first wrong item.
INSTANTIATE_TEST_SUITE_P(Items, WrongItemTest,
                         testing::Values(WrongItem{"Duck", 1, 1, "3"}, WrongItem{"Drum", 1, 2, "wrong"}, WrongItem{"Soda", 2, 0, "wrong"},
                                         WrongItem{"Net", 2, 1, "wrong"}, WrongItem{"Banana", 2, 2, "wrong"}),
                         [](const testing::TestParamInfo<WrongItem>& info) { return info.param.name; });

TEST(ShippedLevelsTest, LevelTwoTellsItsStoryOnceThenOpensOnItsIntroAndIsWon) {
    Player player;
    ASSERT_EQ(player.Play(WinFromTheStart()).exitCode, 0);

    // First visit: the story, then its action, then the first stage, which is failed.
    const GameRun first = player.Play("wait 1\n" + player.DumpStep() + kStart + "choose wrong 30\nwait_popup failPopup 30\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(player.Dumped()["levelId"], 1);
    EXPECT_EQ(player.Dumped()["state"], "StoryIntro");
    EXPECT_EQ(first.dump["prefs"]["StoryIntro_1"], 1) << "the story counts as watched once its action has played";

    const GameRun again = player.Play("wait 1\n" + player.DumpStep() + WinFromTheStart());
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(player.Dumped()["state"], "LevelIntro") << "a watched story is skipped";
    EXPECT_EQ(again.dump["levelId"], 1);
    EXPECT_EQ(again.dump["status"], "Win");
    EXPECT_EQ(Record(again, "DataLevelNormal")["LastWin"], 1);
    EXPECT_EQ(again.dump["log"], json::array());
}

}  // namespace
