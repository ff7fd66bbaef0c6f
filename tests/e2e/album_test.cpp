// The fail album on the shipped levels: a wrong pick seen to its end adds its card once and for
// good, and a card's replay plays the gag without touching the level record or the level events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <string>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"
#include "engine/player_prefs.h"
#include "engine/pref_store.h"
#include "engine/resources.h"
#include "game/progress/gag_album.h"

namespace {

using testing::Contains;

constexpr const char* kMenuShown = "wait_active Main/UI/UIMenu/TapToStart 30\nwait 1.5\n";
// Level 1: stage 1's ice cream, and stage 2's balloon after the right pick of stage 1.
constexpr const char* kFailOnIceCream = "key space\nchoose 2 30\nwait_popup failPopup 20\nwait 1\n";
constexpr const char* kFailOnBalloon = "key space\nchoose right 30\nchoose 1 30\nwait_popup failPopup 20\nwait 1\n";
constexpr const char* kOpenAlbum = "tap Main/UI/UIMenu/ButtonLstLevel/Album\nwait_popup albumPopup 5\nwait 1\n";
constexpr const char* kBalloonCard = "Main/UI/AlbumPopup/Content/Scroll/Viewport/Rows/Row1/Level1_2_Balloon";

// The album count's "found / all" on screen, as two numbers; {-1, -1} when no text shows one.
std::pair<int, int> FoundCount(const nlohmann::json& dump) {
    static const std::regex count(R"((\d+) / (\d+) found)");
    for (const auto& text : dump["texts"]) {
        std::smatch m;
        const std::string s = text.get<std::string>();
        if (std::regex_match(s, m, count)) return {std::stoi(m[1]), std::stoi(m[2])};
    }
    return {-1, -1};
}

std::vector<std::string> SeenKeys(const nlohmann::json& dump) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump["prefs"].items())
        if (key.starts_with("GagSeen_")) keys.push_back(key);
    return keys;
}

TEST(AlbumTest, AWrongPickAddsItsCardOnceAndTheCountLastsARestart) {
    GameRunner runner;
    const Dumps dumps(runner);
    // The same wrong pick twice: the restart from the fail popup plays level 1 again.
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kMenuShown) + dumps.Step("fresh") + kFailOnIceCream + dumps.Step("once") +
                                           "key return\n" + kMenuShown + dumps.Step("menu") + kFailOnIceCream));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto [none, all] = FoundCount(dumps.Read("fresh"));
    EXPECT_EQ(none, 0);
    EXPECT_GT(all, 40) << "a card for every wrong item of every level";
    EXPECT_THAT(SeenKeys(dumps.Read("once")), testing::ElementsAre("GagSeen_0_0_IceCream"));
    EXPECT_EQ(FoundCount(dumps.Read("menu")), std::make_pair(1, all)) << "the menu counts it as soon as it is back";
    EXPECT_THAT(SeenKeys(run.dump), testing::ElementsAre("GagSeen_0_0_IceCream")) << "seen again is nothing new";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());

    run =
        runner.Run(runner.Services(kNoAds) + " --script " + runner.Script(std::string(kMenuShown) + dumps.Step("restarted") + kOpenAlbum));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FoundCount(dumps.Read("restarted")), std::make_pair(1, all));
    EXPECT_THAT(run.dump["texts"], Contains("A melting ice cream")) << "the seen card shows its gag's name";
    EXPECT_THAT(run.dump["texts"], testing::Not(Contains("Carried off by a balloon"))) << "an unseen card does not";
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array({"albumPopup"}));
}

TEST(AlbumTest, AReplayPlaysTheGagAndLeavesTheRecordsAndTheLevelEventsAsTheyWere) {
    GameRunner runner;
    const Dumps dumps(runner);
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " + runner.Script(std::string(kMenuShown) + kFailOnBalloon));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_THAT(SeenKeys(run.dump), testing::ElementsAre("GagSeen_0_1_Balloon"));

    // The gag of stage 2 plays to its end by itself, and again until Escape cuts it short.
    run = runner.Run(runner.Services(kNoAds) + " --script " +
                     runner.Script(std::string(kMenuShown) + kOpenAlbum + dumps.Step("before") + "tap " + kBalloonCard +
                                   "\nwait_active Main/UI/AlbumPopup/Replay 5\n" + dumps.Step("replaying") +
                                   "wait_active Main/UI/AlbumPopup/Content 40\nwait 0.5\n" + dumps.Step("ended") + "tap " + kBalloonCard +
                                   "\nwait_active Main/UI/AlbumPopup/Replay 5\nwait 2\nkey escape\nwait 0.5\n" + dumps.Step("cut") +
                                   "key escape\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto before = dumps.Read("before"), replaying = dumps.Read("replaying"), ended = dumps.Read("ended"), cut = dumps.Read("cut");
    EXPECT_THAT(replaying["texts"], Contains("Tap to go back"));
    EXPECT_THAT(replaying["texts"], testing::Not(Contains("Fail album"))) << "the gag has the screen";
    for (const auto* after : {&ended, &cut}) {
        EXPECT_EQ((*after)["openPopups"], nlohmann::json::array({"albumPopup"}));
        EXPECT_EQ((*after)["prefs"], before["prefs"]) << "no record, no setting, no card changed";
        EXPECT_EQ((*after)["analytics"], before["analytics"]) << "no level event";
        EXPECT_EQ((*after)["attribution"], before["attribution"]);
        EXPECT_EQ((*after)["state"], before["state"]);
        EXPECT_EQ((*after)["levelId"], before["levelId"]);
    }
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array()) << "the second Escape closes the album";
    EXPECT_EQ(run.dump["state"], "LevelIntro");
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

// Every wrong item of the shipped levels, marked seen before the run, replays from its card to its
// end and hands the album back, a gag that ends every tween in the game included.
TEST(AlbumTest, EveryShippedGagReplaysToItsEndAndTheAlbumStaysOpen) {
    GameRunner runner;
    engine::Resources::SetRoot(DRALEN_ASSETS);
    engine::Resources::ClearCache();
    Torvane::Dralen::GagAlbum::Clear();
    const std::vector<Torvane::Dralen::Gag> gags = Torvane::Dralen::GagAlbum::All(ShippedLevelCount());
    Torvane::Dralen::GagAlbum::Clear();
    ASSERT_GT(gags.size(), 40u);
    std::filesystem::create_directories(runner.dataDir());
    {
        const auto store = engine::PrefStore::Open(runner.dataDir() / "prefs.sqlite");
        engine::PlayerPrefs::SetStore(store.get());
        for (const auto& gag : gags) Torvane::Dralen::GagAlbum::MarkSeen(gag);
        engine::PlayerPrefs::SetStore(nullptr);
    }
    std::string script = std::string(kMenuShown) + kOpenAlbum;
    for (size_t i = 0; i < gags.size(); ++i)
        script += fmt::format(
            "tap Main/UI/AlbumPopup/Content/Scroll/Viewport/Rows/Row{}/Level{}_{}_{}\n"
            "wait_active Main/UI/AlbumPopup/Replay 5\nwait_active Main/UI/AlbumPopup/Content 90\nwait 0.5\n",
            i / 3 + 1, gags[i].levelId + 1, gags[i].stageId + 1, gags[i].item);
    // A screen tall enough for every card to be in view without scrolling: a row of three is about
    // 270 pixels at this width.
    const size_t rows = (gags.size() + 2) / 3;
    const GameRun run = runner.Run(runner.Services(kNoAds) + fmt::format(" --screen 720x{} --seconds 4000 --script ", 1200 + 280 * rows) +
                                   runner.Script(script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FoundCount(run.dump), std::make_pair(static_cast<int>(gags.size()), static_cast<int>(gags.size())));
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array({"albumPopup"}));
    EXPECT_EQ(run.dump["analytics"], nlohmann::json::array());
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

// A run that draws keeps a still of the gag's last picture, and the card shows it; a headless run
// draws nothing and keeps none, and its card shows the item's own picture.
TEST(AlbumTest, ADrawingRunKeepsAStillOfTheGagAndTheCardShowsIt) {
    GameRunner runner;
    const auto dir = runner.dataDir().parent_path();
    const auto still = runner.dataDir() / "stills/gag_0_0_IceCream.png";
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " + runner.Script(std::string(kMenuShown) + kFailOnIceCream));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(still)) << "headless: nothing drawn, nothing kept";

    // Screenshot steps make the run draw its frames. The level's sky is the still's top.
    constexpr Rgb kSky{100, 180, 235};
    const std::string shot = "screenshot " + (dir / "album.png").string() + "\n";
    run = runner.Run(runner.Services(kNoAds) + " --script " +
                     runner.Script(std::string(kMenuShown) + kFailOnIceCream + "key return\n" + kMenuShown + kOpenAlbum + shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int width = 0, height = 0;
    const auto pixels = ReadPng(still, width, height);
    ASSERT_EQ(width, 256);
    ASSERT_EQ(height, 256);
    const int sky = Ink(pixels, width, kSky, 0, 0, 256, 64);
    EXPECT_GT(sky, 256 * 64 / 3) << "the scene, not a blank picture";
    const auto album = ReadPng(dir / "album.png", width, height);
    ASSERT_EQ(width, 540);
    // The first card's picture, top left of the grid (270 × 350 units at half scale).
    EXPECT_GT(Ink(album, width, kSky, 50, 300, 130, 360), 500) << "the first card shows the still";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

}  // namespace
