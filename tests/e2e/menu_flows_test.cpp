// The menu's own flows on the shipped assets: the level list, the settings switches across a
// restart, the end of the authored levels, and the reload button of the stage-building mode.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/run_game.h"

namespace {

// The menu has finished its entrance (the level-list button grows in last, 1.5 s).
constexpr const char* kMenuShown = "wait_active Main/UI/UIMenu/TapToStart 30\nwait 1.5\n";
constexpr const char* kWinLevelOne = "key space\nchoose right 30\nchoose right 30\nchoose right 30\nwait_popup winPopup 40\n";
constexpr const char* kOpenLevelList = "tap Main/UI/UIMenu/ButtonLstLevel\nwait_popup levelPopup 5\nwait 1\n";
constexpr const char* kRows = "Main/UI/LevelPopup/Content/Scroll/Viewport/Rows/";
constexpr const char* kOpenSettings = "tap Main/UI/UIMenu/ButtonSetting\nwait_popup settingPopup 5\nwait 0.5\n";

nlohmann::json LevelRecord(nlohmann::json& dump) { return nlohmann::json::parse(dump["prefs"]["DataLevelNormal"].get<std::string>()); }

// Wins level 1, waves the rating away and moves on: level 2 is unlocked and current.
void WinLevelOneAndMoveOn(const GameRunner& runner) {
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kMenuShown) + kWinLevelOne +
                                           "wait_popup ratingPopup 5\nkey escape\n"
                                           "wait_active Main/UI/WinPopup/BtnNext 10\nwait 1\ntap Main/UI/WinPopup/BtnNext\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.dump["levelId"], 1);
}

TEST(MenuFlowsTest, ALockedRowDoesNothingAndTheCurrentRowOnlyClosesTheList) {
    GameRunner runner;
    const Dumps dumps(runner);
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kMenuShown) + kOpenLevelList + "tap " + kRows + "Level2\nwait 1\n" +
                                           dumps.Step("locked") + "tap " + kRows +
                                           "Level1\nwait 1\n"
                                           // Still the menu: a level started again would be playing its intro.
                                           "wait_active Main/UI/UIMenu/TapToStart 0.1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto locked = dumps.Read("locked");
    EXPECT_EQ(locked["openPopups"], nlohmann::json::array({"levelPopup"})) << "the list stays open";
    EXPECT_EQ(locked["levelId"], 0);
    EXPECT_EQ(LevelRecord(locked)["Current"], 0);

    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array());
    EXPECT_EQ(run.dump["levelId"], 0);
    EXPECT_EQ(run.dump["state"], "LevelIntro");
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

// A copy of the shipped assets that ends after level 2, however many levels the game ships.
void EndAfterLevelTwo(GameRunner& runner) {
    const auto assets = runner.CopyAssets();
    for (const auto& entry : std::filesystem::directory_iterator(assets / "LevelNormal")) {
        const std::string level = entry.path().stem().string();
        if (level != "Level1" && level != "Level2") std::filesystem::remove(entry.path());
    }
    const auto configFile = assets / "0GameConfig/GameConfig.json";
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(std::ifstream(configFile));
    config["levelCount"] = 2;
    std::ofstream(configFile) << config.dump(2);
}

TEST(MenuFlowsTest, AfterAWinEachUnlockedRowLoadsItsLevel) {
    GameRunner runner;
    // Two rows, both in view: with more, the list scrolls to the current level.
    EndAfterLevelTwo(runner);
    const Dumps dumps(runner);
    ASSERT_NO_FATAL_FAILURE(WinLevelOneAndMoveOn(runner));
    // The restart resumes on level 2; from its menu back to level 1, then from level 1's menu to level 2.
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kMenuShown) + kOpenLevelList + "tap " + kRows + "Level1\nwait 0.5\n" +
                                           dumps.Step("first") + kMenuShown + kOpenLevelList + "tap " + kRows + "Level2\nwait 0.5\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto first = dumps.Read("first");
    EXPECT_EQ(first["levelId"], 0);
    EXPECT_EQ(first["state"], "LevelIntro");
    EXPECT_EQ(first["openPopups"], nlohmann::json::array());
    EXPECT_EQ(LevelRecord(first)["Current"], 0) << "saved at once";

    EXPECT_EQ(run.dump["levelId"], 1);
    EXPECT_EQ(run.dump["state"], "StoryIntro") << "level 2's story is still to be watched";
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array());
    EXPECT_EQ(LevelRecord(run.dump)["Current"], 1);
    EXPECT_EQ(LevelRecord(run.dump)["LastProcessing"], 1);
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

TEST(MenuFlowsTest, PastTheLastLevelComesTheComingSoonPopupAndItsCloseStartsLevelOne) {
    GameRunner runner;
    EndAfterLevelTwo(runner);
    const Dumps dumps(runner);
    ASSERT_NO_FATAL_FAILURE(WinLevelOneAndMoveOn(runner));
    // Level 2: its story intro, the tap that plays the story, then its three stages.
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kMenuShown) +
                                           "key space\nchoose right 60\nchoose right 30\nchoose right 30\n"
                                           "wait_popup winPopup 40\nwait_active Main/UI/WinPopup/BtnNext 10\nwait 1\n"
                                           "tap Main/UI/WinPopup/BtnNext\nwait_popup comingSoonPopup 5\nwait 1\n" +
                                           dumps.Step("soon") + "tap Main/UI/ComingSoonPopup/Content/Ok\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto soon = dumps.Read("soon");
    EXPECT_EQ(soon["openPopups"], nlohmann::json::array({"comingSoonPopup"}));
    EXPECT_EQ(soon["state"], "GamePlay");
    EXPECT_EQ(soon["levelId"], 1) << "no level 3 to make current";
    EXPECT_EQ(LevelRecord(soon)["LastWin"], 1);
    EXPECT_EQ(LevelRecord(soon)["LastProcessing"], 2);
    EXPECT_EQ(soon["prefs"]["StoryIntro_1"], 1) << "the story counts as watched";

    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array());
    EXPECT_EQ(run.dump["levelId"], 0);
    EXPECT_EQ(run.dump["state"], "LevelIntro");
    EXPECT_EQ(run.dump["status"], "Playing");
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());

    // A restart goes on from the furthest level there is, without the popup, and skips the watched story.
    GameRun again = runner.Run(runner.Services(kNoAds) + " --script " + runner.Script(kMenuShown));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.dump["levelId"], 1);
    EXPECT_EQ(again.dump["state"], "LevelIntro");
    EXPECT_EQ(again.dump["openPopups"], nlohmann::json::array());
}

TEST(MenuFlowsTest, WhenBuildingStagesTheReloadButtonRestartsTheLevelInPlay) {
    GameRunner runner;
    const Dumps dumps(runner);
    const auto assets = runner.CopyAssets();
    std::ifstream in(assets / "0GameConfig/GameConfig.json");
    std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    config.replace(config.find("\"Production\""), 12, "\"StageBuilding\"");
    std::ofstream(assets / "0GameConfig/GameConfig.json") << config;

    // Stage 2's choices are on offer 7 s after stage 1's right pick.
    GameRun run =
        runner.Run(runner.Services(kNoAds) + " --script " +
                   runner.Script("wait_active Main/UI/ReloadLevel 1\n" + std::string(kMenuShown) + "key space\nchoose right 30\nwait 7\n" +
                                 dumps.Step("stage2") + "tap Main/UI/ReloadLevel\n" + kMenuShown));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto playing = dumps.Read("stage2");
    EXPECT_EQ(playing["state"], "GamePlay");
    EXPECT_EQ(playing["currentStage"], 1);
    EXPECT_EQ(playing["openPopups"], nlohmann::json::array({"selectStagePopup"}));

    EXPECT_EQ(run.dump["state"], "LevelIntro") << "level 1 opens again with its intro";
    EXPECT_EQ(run.dump["currentStage"], 0);
    EXPECT_EQ(run.dump["levelId"], 0);
    EXPECT_EQ(run.dump["status"], "Playing");
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array()) << "the old level's choices went with it";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

// Each row of the list names its level beside its number, in either language, and the menu and the
// win popup name the level being played.
TEST(MenuFlowsTest, TheListTheMenuAndTheWinPopupNameTheLevels) {
    struct Case {
        const char* lang;
        const char* third;  // level 3's name in the list
        const char* first;  // level 1's, on the win popup
    };
    for (const Case& c : {Case{"en", "The birthday cake", "A walk in the park"}, Case{"zh", "生日蛋糕", "公园散步"}}) {
        SCOPED_TRACE(c.lang);
        GameRunner runner;
        const Dumps dumps(runner);
        GameRun run = runner.Run(runner.Services(kNoAds) + " --lang " + c.lang + " --script " +
                                 runner.Script(std::string(kMenuShown) + kOpenLevelList + dumps.Step("list") + "key escape\nwait 1\n" +
                                               kWinLevelOne + "wait 1\n"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(dumps.Read("list")["texts"], testing::Contains(c.third));
        EXPECT_THAT(run.dump["texts"], testing::Contains(c.first));
    }
}

struct Switches {
    const char* name;
    const char* taps;   // switch taps in the first run
    const char* saved;  // the two switches' keys in the store afterwards (unset: on)
    bool soundShown, musicShown;
};

void PrintTo(const Switches& c, std::ostream* os) { *os << c.name; }

class SettingsTest : public testing::TestWithParam<Switches> {};

TEST_P(SettingsTest, TheSwitchesAreSavedAndShownAfterARestart) {
    const Switches& c = GetParam();
    GameRunner runner;
    GameRun first =
        runner.Run(runner.Services(kNoAds) + " --script " + runner.Script(std::string(kMenuShown) + kOpenSettings + c.taps + "wait 0.5\n"));
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // The second run reopens the popup and waits for the indicators that should be on, then for
    // one that should be off: that wait must fail, at its line.
    std::vector<std::string> on, off;
    (c.soundShown ? on : off).push_back("Main/UI/SettingPopup/Content/SoundRow/Switch/Face/On");
    (c.musicShown ? on : off).push_back("Main/UI/SettingPopup/Content/MusicRow/Switch/Face/On");
    std::string checks;
    for (const auto& indicators : {on, off})
        for (const auto& path : indicators) checks += "wait_active " + path + " 1\n";
    GameRun second = runner.Run(runner.Services(kNoAds) + " --script " + runner.Script(std::string(kMenuShown) + kOpenSettings + checks));
    if (off.empty()) {
        EXPECT_EQ(second.exitCode, 0) << second.output;
    } else {
        EXPECT_EQ(second.exitCode, 2) << second.output;
        // After kMenuShown's 2 lines, kOpenSettings's 3 and the indicators that are on.
        const std::string failure = fmt::format("line {}: {} active not reached", 6 + on.size(), off.front());
        EXPECT_NE(second.output.find(failure), std::string::npos) << second.output;
    }
    nlohmann::json saved = nlohmann::json::object();
    for (const char* key : {"SoundEnable", "MusicEnable"})
        if (second.dump["prefs"].contains(key)) saved[key] = second.dump["prefs"][key];
    EXPECT_EQ(saved, nlohmann::json::parse(c.saved));
    EXPECT_EQ(second.dump["openPopups"], nlohmann::json::array({"settingPopup"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTest,
    testing::Values(
        Switches{"SoundOff", "tap Main/UI/SettingPopup/Content/SoundRow/Switch\n", R"({"SoundEnable": 0})", false, true},
        Switches{"MusicOff", "tap Main/UI/SettingPopup/Content/MusicRow/Switch\n", R"({"MusicEnable": 0})", true, false},
        // Each switch flipped twice: both saved on, not merely left unset.
        Switches{"BothBackOn",
                 "tap Main/UI/SettingPopup/Content/SoundRow/Switch\nwait 0.5\ntap Main/UI/SettingPopup/Content/SoundRow/Switch\nwait 0.5\n"
                 "tap Main/UI/SettingPopup/Content/MusicRow/Switch\nwait 0.5\ntap Main/UI/SettingPopup/Content/MusicRow/Switch\n",
                 R"({"SoundEnable": 1, "MusicEnable": 1})", true, true}),
    [](const testing::TestParamInfo<Switches>& info) { return info.param.name; });

}  // namespace
