// The pause, and Enter and Escape on every popup, played through the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "e2e/run_game.h"
#include "engine/pref_store.h"

namespace {

constexpr const char* kAdsFill = R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "adLengthMs": 60000, "displayFailureRate": 0,
                                      "initialisationDelayMs": 50, "bannerRefreshMs": 0 } })";

constexpr const char* kToTheMenu = "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\n";
constexpr const char* kToPlay = "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nwait 2\n";
// Level 1 won; its rating popup (level 1 is the rating level) answered "later".
constexpr const char* kToTheWin =
    "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 30\nchoose right 30\nchoose right 30\n"
    "wait_popup ratingPopup 40\nwait 1\nkey escape\nwait_active Main/UI/WinPopup/BtnNext 10\nwait 1\n";
constexpr const char* kToTheOffer =
    "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 30\nchoose wrong 30\n"
    "wait_popup failPopup 20\nwait_active Main/UI/FailPopup/Continue/NoButton 20\nwait 0.5\n";

nlohmann::json ReadDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(PauseTest, ThePauseFreezesGameTimeUntilResumedAndTheButtonPausesToo) {
    GameRunner runner;
    const auto dir = runner.dataDir().parent_path();
    const std::string before = (dir / "before.json").string(), held = (dir / "held.json").string(), after = (dir / "after.json").string();
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kToPlay) + "key escape\nwait_popup pausePopup 2\ndump " + before +
                                           "\nwait 4\ndump " + held + "\ntap Main/UI/PausePopup/Content/Resume\nwait 1\ndump " + after +
                                           "\ntap Main/UI/UIGamePlay/PauseButton\nwait_popup pausePopup 2\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto paused = ReadDump(before), stillPaused = ReadDump(held), resumed = ReadDump(after);
    EXPECT_EQ(paused["openPopups"], nlohmann::json::array({"pausePopup"}));
    EXPECT_EQ(paused["state"], "GamePlay");
    EXPECT_EQ(stillPaused["time"], paused["time"]) << "four seconds passed with the game frozen";
    EXPECT_EQ(stillPaused["currentStage"], paused["currentStage"]);
    const auto isPause = [](const nlohmann::json& name) { return name == "pausePopup"; };
    EXPECT_TRUE(std::none_of(resumed["openPopups"].begin(), resumed["openPopups"].end(), isPause)) << resumed["openPopups"];
    // The resume button acts after its 0.1 s bounce.
    EXPECT_GT(resumed["time"].get<double>(), paused["time"].get<double>() + 0.8) << "game time runs again after resume";
    EXPECT_TRUE(std::any_of(run.dump["openPopups"].begin(), run.dump["openPopups"].end(), isPause))
        << "the pause button opens it as Escape does";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << "the run ended paused: " << run.output;
}

TEST(PauseTest, RestartFromThePauseStartsTheLevelAgainUnpaused) {
    GameRunner runner;
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kToPlay) + "choose right 30\nwait 3\nkey escape\nwait_popup pausePopup 2\n"
                                                                  "tap Main/UI/PausePopup/Content/Restart\nwait 2\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["currentStage"], 0);
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array());
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

TEST(PauseTest, ALevelPickedFromThePausedListStartsUnpaused) {
    GameRunner runner;
    std::filesystem::create_directories(runner.dataDir());
    {
        // Level 2 won and current, its story watched: the run opens on level 2's intro, level 1 in the list.
        auto store = engine::PrefStore::Open(runner.dataDir() / "prefs.sqlite");
        store->SetString("DataLevelNormal",
                         R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":)" + std::to_string(ShippedLevelCount()) + "}");
        store->SetInt("StoryIntro_1", 1);
    }
    const auto dir = runner.dataDir().parent_path();
    const std::string started = (dir / "started.json").string();
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kToPlay) +
                                           "key escape\nwait_popup pausePopup 2\ntap Main/UI/PausePopup/Content/Levels\n"
                                           "wait_popup levelPopup 2\nwait 1\ntap Main/UI/LevelPopup/Content/Scroll/Viewport/Rows/Level1\n"
                                           "wait 0.2\ndump " +
                                           started + "\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto start = ReadDump(started);
    EXPECT_EQ(start["levelId"], 0);
    EXPECT_EQ(start["state"], "LevelIntro");
    EXPECT_EQ(start["openPopups"], nlohmann::json::array()) << "the pause went with the level it paused";
    EXPECT_NEAR(run.dump["time"].get<double>() - start["time"].get<double>(), 1, 0.05) << "game time runs";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

struct KeyCase {
    const char* name;
    const char* services;
    std::string script;        // opens the popup, presses the key and waits
    nlohmann::json openAfter;  // the popups open at the end
    const char* state;         // the game state at the end
    int levelId;               // the level at the end
};

class PopupKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(PopupKeyTest, TheKeyAnswersThePopup) {
    const KeyCase& c = GetParam();
    GameRunner runner;
    GameRun run = runner.Run(runner.Services(c.services) + " --script " + runner.Script(c.script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["openPopups"], c.openAfter);
    EXPECT_EQ(run.dump["state"], c.state);
    EXPECT_EQ(run.dump["levelId"], c.levelId);
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

const std::string kSettings = std::string(kToTheMenu) + "tap Main/UI/UIMenu/ButtonSetting\nwait_popup settingPopup 5\nwait 0.5\n";
const std::string kLevels = std::string(kToTheMenu) + "tap Main/UI/UIMenu/ButtonLstLevel\nwait_popup levelPopup 5\nwait 1\n";
const std::string kPause = std::string(kToPlay) + "key escape\nwait_popup pausePopup 2\nwait 0.5\n";
const nlohmann::json kNone = nlohmann::json::array();

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupKeyTest,
    testing::Values(
        KeyCase{"SettingsEnter", kNoAds, kSettings + "key return\nwait 0.5\n", kNone, "LevelIntro", 0},
        KeyCase{"SettingsEscape", kNoAds, kSettings + "key escape\nwait 0.5\n", kNone, "LevelIntro", 0},
        KeyCase{"LevelListEnter", kNoAds, kLevels + "key return\nwait 0.5\n", kNone, "LevelIntro", 0},
        KeyCase{"LevelListEscape", kNoAds, kLevels + "key escape\nwait 0.5\n", kNone, "LevelIntro", 0},
        KeyCase{"PauseEnter", kNoAds, kPause + "key return\nwait 0.5\n", kNone, "GamePlay", 0},
        KeyCase{"PauseEscape", kNoAds, kPause + "key escape\nwait 0.5\n", kNone, "GamePlay", 0},
        // Key names are read in any case.
        KeyCase{"EscapeInCapitals", kNoAds, std::string(kToPlay) + "key Escape\nwait_popup pausePopup 2\nwait 0.5\n",
                nlohmann::json::array({"pausePopup"}), "GamePlay", 0},
        // Settings over the pause: Escape closes them and leaves the game paused.
        KeyCase{"SettingsOverThePause", kNoAds,
                kPause + "tap Main/UI/PausePopup/Content/Settings\nwait_popup settingPopup 2\nwait 0.5\nkey escape\nwait 0.5\n",
                nlohmann::json::array({"pausePopup"}), "GamePlay", 0},
        // Escape on the stage's choices pauses; Enter there does nothing.
        KeyCase{"ChoicesEscape", kNoAds, std::string(kToPlay) + "wait_popup selectStagePopup 20\nwait 1\nkey escape\nwait 0.5\n",
                nlohmann::json::array({"selectStagePopup", "pausePopup"}), "GamePlay", 0},
        KeyCase{"ChoicesEnter", kNoAds, std::string(kToPlay) + "wait_popup selectStagePopup 20\nwait 1\nkey return\nwait 0.5\n",
                nlohmann::json::array({"selectStagePopup"}), "GamePlay", 0},
        // The rating popup: Escape is "later"; Enter leaves the stars to the player.
        KeyCase{"RatingEnter", kNoAds,
                std::string(kToTheMenu) + "key space\nchoose right 30\nchoose right 30\nchoose right 30\n"
                                          "wait_popup ratingPopup 40\nwait 1\nkey return\nwait 1\n",
                nlohmann::json::array({"winPopup", "ratingPopup"}), "GamePlay", 0},
        // The win: Enter is the next level; there is no way out but on.
        // Level 2 opens with its story.
        KeyCase{"WinEnter", kNoAds, std::string(kToTheWin) + "key return\nwait 3\n", kNone, "StoryIntro", 1},
        KeyCase{"WinEscape", kNoAds, std::string(kToTheWin) + "key escape\nwait 1\n", nlohmann::json::array({"winPopup"}), "GamePlay", 0},
        // The continue offer: Escape is "no thanks"; Enter without a ready video does nothing.
        KeyCase{"OfferEscape", kNoAds, std::string(kToTheOffer) + "key escape\nwait 1\n", kNone, "LevelIntro", 0},
        KeyCase{"OfferEnterWithoutVideo", kNoAds, std::string(kToTheOffer) + "key return\nwait 0.5\n", nlohmann::json::array({"failPopup"}),
                "GamePlay", 0},
        KeyCase{"OfferEnterWithVideo", kAdsFill, std::string(kToTheOffer) + "key return\nwait_active AdCard/Card 5\n",
                nlohmann::json::array({"failPopup"}), "GamePlay", 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The simulated rewarded ad names its reward in the run's language; a services file that names no
// reward gets the game's own, a continue.
TEST(RewardedCardTest, TheRewardIsNamedInThePlayersLanguage) {
    const struct {
        const char* lang;
        const char* shown;
    } cases[] = {{"en", "seconds: a continue × 1"}, {"zh", "秒后获得奖励：继续机会 × 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        GameRunner runner;
        GameRun run =
            runner.Run(runner.Services(R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "adLengthMs": 60000, "displayFailureRate": 0,
                                          "initialisationDelayMs": 50, "bannerRefreshMs": 0 } })") +
                       " --lang " + c.lang + " --script " +
                       runner.Script(std::string(kToTheOffer) + "key return\nwait_active AdCard/Card 5\nwait 1\n"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto& texts = run.dump["texts"];
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const nlohmann::json& t) {
            return t.get<std::string>().find(c.shown) != std::string::npos;
        })) << texts;
        EXPECT_EQ(run.dump["log"], nlohmann::json::array());
    }
}

// Past the last level the coming-soon popup opens; Enter is its OK, which starts over from level 1.
TEST(PopupKeyTest, EnterOnComingSoonStartsOverFromTheFirstLevel) {
    GameRunner runner;
    std::filesystem::remove(runner.CopyAssets() / "LevelNormal/Level2.json");
    GameRun run =
        runner.Run(runner.Services(kNoAds) + " --script " +
                   runner.Script(std::string(kToTheWin) + "key return\nwait_popup comingSoonPopup 5\nwait 1\nkey return\nwait 2\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array());
    EXPECT_EQ(run.dump["levelId"], 0);
    EXPECT_EQ(run.dump["currentStage"], 0);
}

}  // namespace

namespace {

// Real seconds of a dump: frames of the headless clock's 1/60 s.
double RealSeconds(const nlohmann::json& dump) { return dump["frame"].get<double>() / 60; }

TEST(RestartTest, ARestartPlaysTheLevelIntroFastAndTheNextChoiceComesSooner) {
    GameRunner runner;
    const auto dir = runner.dataDir().parent_path();
    const std::string menu = (dir / "menu.json").string(), failed = (dir / "failed.json").string(), again = (dir / "again.json").string();
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\ndump " + menu +
                                           "\nwait 1.5\nkey space\n"
                                           "choose wrong 30\nwait_popup failPopup 20\ndump " +
                                           failed +
                                           "\n"
                                           "wait_active Main/UI/UIMenu/TapToStart 20\ndump " +
                                           again + "\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const double firstIntro = RealSeconds(ReadDump(menu));
    // From the fail popup to the menu over the level again, less the popup's own 3 s and the cover's 0.15 s.
    // Played at full speed this comes to 5.6 s, longer than the first intro; played fast, to 2.9 s.
    const double restartIntro = RealSeconds(ReadDump(again)) - RealSeconds(ReadDump(failed)) - 3.15;
    EXPECT_GT(restartIntro, 0);
    EXPECT_LT(restartIntro, firstIntro * 0.75) << "first " << firstIntro << " s, on the restart " << restartIntro << " s";
    // The clips play fast, not the clock: game time, which paces interstitials, gained nothing.
    EXPECT_NEAR(ReadDump(again)["time"].get<double>(), RealSeconds(ReadDump(again)), 0.05);
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

}  // namespace

namespace {

// The level-list button grows in a second after the menu appears; a tap on its place before then
// must not fall through to the start prompt behind it.
TEST(MenuTapTest, ATapWhereTheLevelListButtonIsGrowingInDoesNotStartPlay) {
    GameRunner runner;
    const std::string early = (runner.dataDir().parent_path() / "early.json").string();
    // Headless without pictures the screen is the 1080 x 2280 reference: the button is centred at (150, 150).
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script("wait_active Main/UI/UIMenu/TapToStart 20\nwait 0.3\ntap_at 150 150\nwait 0.5\ndump " + early +
                                           "\nwait 1.5\ntap_at 150 150\nwait_popup levelPopup 2\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto before = ReadDump(early);
    EXPECT_EQ(before["state"], "LevelIntro");
    EXPECT_EQ(before["openPopups"], nlohmann::json::array());
}

}  // namespace
