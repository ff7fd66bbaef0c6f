// Level 1 and beyond, played through scripts by the real program, checked in its state dump.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"

namespace {

// Every ad loads at once and runs 2 s; none fails.
constexpr const char* kAdsFill = R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "adLengthMs": 2000, "displayFailureRate": 0,
                                      "initialisationDelayMs": 50, "bannerRefreshMs": 0 } })";

// Ends right after the press of space, with the first choice still to be made. The closing newline
// lets a test append its own steps directly.
constexpr const char* kToTheFirstChoice = "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\n";
// One right choice for each of level 1's three stages. The last step waits for the win popup, so a
// dump placed after it catches the won level before the next one is loaded.
constexpr const char* kWinLevelOne = "choose right 30\nchoose right 30\nchoose right 30\nwait_popup winPopup 40\n";

// A preference is JSON text held as a string inside the JSON dump, so it needs a second parse. The
// key has to be in the dump: `run` is const, and operator[] on const json doesn't add a missing
// one.
nlohmann::json Record(const GameRun& run, const char* key) { return nlohmann::json::parse(run.dump["prefs"][key].get<std::string>()); }

// Flattens events to strings in their order, so one comparison checks names, order and count. A
// "next_stage" event whose CurStage is "1.2" becomes "next_stage 1.2"; an event without CurStage
// keeps its bare name.
std::vector<std::string> EventNames(const nlohmann::json& events) {
    std::vector<std::string> names;
    for (const auto& e : events)
        names.push_back(e["event"].get<std::string>() +
                        (e["params"].contains("CurStage") ? " " + e["params"]["CurStage"].get<std::string>() : ""));
    return names;
}

TEST(PlayTest, TheRightItemsWinLevelOneAndTheWinPopupLoadsLevelTwo) {
    GameRunner runner;
    // The run's own dump shows only the end state, by then in level 2. The script therefore writes
    // a second dump to won.json while the win is still on screen.
    GameRun run = runner.Run(runner.Services(kNoAds) + " --script " +
                             runner.Script(std::string(kToTheFirstChoice) + kWinLevelOne + "dump " +
                                           (runner.dataDir().parent_path() / "won.json").string() +
                                           "\n"
                                           "wait_popup ratingPopup 5\nkey escape\n"
                                           "wait_active Main/UI/WinPopup/BtnNext 10\nwait 1\ntap Main/UI/WinPopup/BtnNext\nwait 3\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream wonFile(runner.dataDir().parent_path() / "won.json");
    const auto won = nlohmann::json::parse(wonFile);
    EXPECT_EQ(won["status"], "Win");
    // Levels count from 0 here. With the win popup open, LastWin is already 0 (level 1 won) and
    // LastProcessing 1, but Current stays 0 until the next button is tapped.
    const auto afterWin = nlohmann::json::parse(won["prefs"]["DataLevelNormal"].get<std::string>());
    EXPECT_EQ(afterWin["LastWin"], 0);
    EXPECT_EQ(afterWin["LastProcessing"], 1);
    EXPECT_EQ(afterWin["Current"], 0);

    EXPECT_EQ(Record(run, "DataLevelNormal")["Current"], 1);
    EXPECT_EQ(run.dump["levelId"], 1);
    EXPECT_EQ(run.dump["state"], "StoryIntro") << "level 2 opens with its story";
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array());
    EXPECT_EQ(EventNames(run.dump["analytics"]),
              (std::vector<std::string>{"next_stage 1.1", "next_stage 1.2", "next_stage 1.3", "completed_level_1"}));
    EXPECT_EQ(Record(run, "Data")["FailCount"], 0);
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

TEST(PlayTest, AWrongItemInTheFirstStageFailsPlainlyAndRestartsTheLevel) {
    GameRunner runner;
    const std::string failed = (runner.dataDir().parent_path() / "failed.json").string();
    // The plain fail popup closes by itself, so the losing state is dumped while it is still open.
    // The last wait then lasts until the restarted level shows its start prompt.
    GameRun run =
        runner.Run(runner.Services(kNoAds) + " --script " +
                   runner.Script(std::string(kToTheFirstChoice) + "choose wrong 30\nwait_popup failPopup 20\nwait 1\ndump " + failed +
                                 "\n"
                                 "wait_active Main/UI/UIMenu/TapToStart 30\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(failed);
    const auto during = nlohmann::json::parse(in);
    EXPECT_EQ(during["status"], "Lose");
    EXPECT_EQ(nlohmann::json::parse(during["prefs"]["Data"].get<std::string>())["FailCount"], 1) << "saved at once";

    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array()) << "the plain form offers nothing and closes";
    EXPECT_EQ(run.dump["state"], "LevelIntro") << "the level starts again";
    EXPECT_EQ(run.dump["currentStage"], 0);
    EXPECT_EQ(Record(run, "Data")["FailCount"], 1) << "one failure, counted once";
}

// One way out of a failure in the second stage. The steps up to the offer are shared; `services`,
// `testBuild` and `afterOffer` vary the run, and the last three fields are what its final dump
// must show.
struct LaterFailure {
    const char* name;
    const char* services;
    // Turns on IsTestApp in a copy of the main scene before the run.
    bool testBuild;
    const char* afterOffer;  // script steps once the continue button has appeared
    const char* status;
    // Counts from 0: 1 means the failed second stage is played again, 0 that the level went back
    // to its start.
    int stage;
    bool rewardedView;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LaterFailure. Without it a failing case would be printed as raw bytes.
void PrintTo(const LaterFailure& c, std::ostream* os) { *os << c.name; }

class LaterFailureTest : public testing::TestWithParam<LaterFailure> {};

TEST_P(LaterFailureTest, OffersAContinueThatReplaysTheStageOrRestarts) {
    const LaterFailure& c = GetParam();
    GameRunner runner;
    if (c.testBuild) {
        const auto assets = runner.CopyAssets();
        std::ifstream in(assets / "Scenes/Main.json");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 18 is the length of `"IsTestApp": false`, spacing included. If the scene no longer holds
        // that exact text, find gives npos and replace throws, so the case can't quietly run as a
        // normal build.
        scene.replace(scene.find("\"IsTestApp\": false"), 18, "\"IsTestApp\": true");
        // The scene is already in memory when this truncates the file. The temporary stream closes
        // at the end of the statement, so the text is on disk before the game starts.
        std::ofstream(assets / "Scenes/Main.json") << scene;
    }
    const std::string offer = (runner.dataDir().parent_path() / "offer.json").string();
    // The dump comes 2.5 s after the button appeared, inside the 5.5 s offer. LeftAlone then waits
    // 3.5 s more, 6 s in all, which takes it past the end.
    GameRun run = runner.Run(runner.Services(c.services) + " --script " +
                             runner.Script(std::string(kToTheFirstChoice) +
                                           "choose right 30\nchoose wrong 30\nwait_popup failPopup 20\n"
                                           "wait_active Main/UI/FailPopup/Continue/ContinueButton 20\nwait 2.5\ndump " +
                                           offer + "\n" + c.afterOffer));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(offer);
    const auto offered = nlohmann::json::parse(in);
    EXPECT_EQ(offered["openPopups"], nlohmann::json::array({"failPopup"}));
    EXPECT_EQ(offered["currentStage"], 1);

    EXPECT_EQ(run.dump["status"], c.status);
    EXPECT_EQ(run.dump["currentStage"], c.stage);
    // Continuing doesn't take the failure back: the count is 1 in the continued cases as well as
    // in the restarted one.
    EXPECT_EQ(Record(run, "Data")["FailCount"], 1);
    bool rewarded = false;
    // Looks through the whole list, since the event may stand among others.
    for (const auto& e : run.dump["attribution"]) rewarded |= e["event"] == "af_rewarded_ad_view";
    EXPECT_EQ(rewarded, c.rewardedView);
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

// The waits after the tap tell the two continues apart: 3.5 s outlasts the 2 s video, while the
// test build's 1.5 s would be too short for it. The lambda's names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterFailureTest,
    testing::Values(
        // Left alone, the offer runs out 5.5 s after it appeared and the level starts again.
        LaterFailure{"LeftAlone", kNoAds, false, "wait 3.5\n", "Playing", 0, false},
        // The rewarded video plays to its end: the failed stage is played again.
        LaterFailure{"RewardedContinue", kAdsFill, false, "tap Main/UI/FailPopup/Continue/ContinueButton\nwait 3.5\n", "Playing", 1, true},
        // The test build continues without showing the video (the button still waits for one to be ready).
        LaterFailure{"TestBuild", kAdsFill, true, "tap Main/UI/FailPopup/Continue/ContinueButton\nwait 1.5\n", "Playing", 1, false}),
    [](const testing::TestParamInfo<LaterFailure>& info) { return info.param.name; });

// A copy of the shipped assets whose interstitials may start 5 s into the run.
std::filesystem::path EarlyInterstitials(GameRunner& runner) {
    // The runner itself uses the copy from here on, so callers may ignore the returned path, but
    // they must call this before Run.
    const auto assets = runner.CopyAssets();
    std::ifstream in(assets / "0GameConfig/GameConfig.json");
    auto config = nlohmann::json::parse(in);
    config["timeStartShowInter"] = 5;
    std::ofstream(assets / "0GameConfig/GameConfig.json") << config.dump(2);
    return assets;
}

TEST(InterstitialTest, AnInterstitialBetweenStagesHoldsTheNextStageUntilItIsClosed) {
    GameRunner runner;
    EarlyInterstitials(runner);
    const std::string held = (runner.dataDir().parent_path() / "held.json").string();
    // At 60 s the ad can't end by itself during the 3 s wait, so it is the tap on Close that
    // releases the stage. The choice after it needs a stage that can be played.
    GameRun run = runner.Run(runner.Services(R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "adLengthMs": 60000,
                                                  "displayFailureRate": 0, "initialisationDelayMs": 50, "bannerRefreshMs": 0 } })") +
                             " --script " +
                             runner.Script(std::string(kToTheFirstChoice) +
                                           "choose right 30\nwait_active AdCard/Card 30\nwait 3\n"
                                           "dump " +
                                           held + "\ntap AdCard/Card/Close\nchoose right 30\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(held);
    const auto during = nlohmann::json::parse(in);
    EXPECT_EQ(during["status"], "StageWaiting");
    EXPECT_EQ(during["currentStage"], 0) << "the next stage waits behind the ad";
    // Stops the test here if the list is empty, because the next lines index its first entry.
    ASSERT_EQ(during["attribution"].size(), 1u);
    EXPECT_EQ(during["attribution"][0]["event"], "af_inters_ad_view");
    // This level number is text and counts from 1, unlike the dump's levelId, which is 0 for the
    // same level.
    EXPECT_EQ(during["attribution"][0]["params"]["af_level"], "1");

    // The release leaves the status as it was until the next outcome; the stage is what moved on.
    EXPECT_EQ(run.dump["currentStage"], 1) << "closing the ad released the stage";
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

TEST(InterstitialTest, AnInterstitialThatFailsToDisplayReleasesTheStageAtOnce) {
    GameRunner runner;
    EarlyInterstitials(runner);
    // The ad loads, as fillRate is 1, and then fails on display, so this covers a failed showing
    // and not a missing ad. The second choice can be made only if the stage was released.
    GameRun run = runner.Run(runner.Services(R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "displayFailureRate": 1,
                                                  "initialisationDelayMs": 50, "bannerRefreshMs": 0 } })") +
                             " --script " + runner.Script(std::string(kToTheFirstChoice) + "choose right 30\nchoose right 30\nwait 0.5\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["status"], "Playing");
    EXPECT_EQ(run.dump["currentStage"], 1);
    EXPECT_EQ(run.dump["attribution"], nlohmann::json::array()) << "no ad was seen";
}

// Mean brightness of a screenshot, 0 (black) to 1 (white); -1 when it cannot be read.
double Brightness(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::vector<Rgb> pixels = ReadPng(file, width, height);
    // -1 lies outside the 0 to 1 scale, so the caller can tell an unreadable file from a black
    // frame.
    if (pixels.empty()) return -1;
    double sum = 0;
    for (const Rgb& p : pixels) sum += p.r + p.g + p.b;
    // An unweighted mean of the three channels: a pure red pixel counts 255 / 765, about 0.33. The
    // 3.0 keeps the arithmetic in floating point.
    return sum / (3.0 * 255 * static_cast<double>(pixels.size()));
}

struct AfterAnAd {
    const char* name;
    bool earlyInterstitials;
    // Has to end just as the card appears, because the test times its first screenshot from that
    // moment.
    const char* toTheAd;  // script steps from the first choice to the ad's card
};

void PrintTo(const AfterAnAd& c, std::ostream* os) { *os << c.name; }

class AfterAnAdTest : public testing::TestWithParam<AfterAnAd> {};

// The game comes back from an ad onto the stage, never onto a blacked-out screen: every other frame from
// just before the 2 s ad ends to a second after it is measured.
TEST_P(AfterAnAdTest, NoFrameInTheSecondAfterTheAdIsNearlyBlack) {
    const AfterAnAd& c = GetParam();
    GameRunner runner;
    if (c.earlyInterstitials) EarlyInterstitials(runner);
    const auto dir = runner.dataDir().parent_path();
    std::string shots;
    // 40 shots with waits of 0.033 s cover about 1.3 s. Starting 1.9 s after the card appears,
    // they run to about 3.2 s, across the ad's end at 2 s.
    constexpr int kShots = 40;
    for (int i = 0; i < kShots; ++i) shots += "screenshot " + (dir / ("frame" + std::to_string(i) + ".png")).string() + "\nwait 0.033\n";
    GameRun run = runner.Run(runner.Services(kAdsFill) + " --script " +
                             runner.Script(std::string(kToTheFirstChoice) + c.toTheAd + "wait 1.9\n" + shots));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Shows that the frames below come from the return to the second stage and not from an ad that
    // never closed.
    EXPECT_EQ(run.dump["currentStage"], 1) << "the ad ended and the stage went on";
    for (int i = 0; i < kShots; ++i) {
        const double brightness = Brightness(dir / ("frame" + std::to_string(i) + ".png"));
        // An unreadable frame ends the test, while a dark one below is only recorded, so a single
        // run lists the dark frames together.
        ASSERT_GE(brightness, 0) << "frame " << i;
        // 0.15 is a mean channel value of about 38 out of 255.
        EXPECT_GT(brightness, 0.15) << "frame " << i << " of the second after the ad is nearly black";
    }
    EXPECT_EQ(run.dump["log"], nlohmann::json::array());
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterAnAdTest,
                         testing::Values(
                             // The interstitial between level 1's first two stages, then the second stage's opening.
                             AfterAnAd{"InterstitialBetweenStages", true, "choose right 30\nwait_active AdCard/Card 30\n"},
                             // A rewarded video watched to its end: the failed stage opens again.
                             AfterAnAd{
                                 "RewardedContinue", false,
                                 "choose right 30\nchoose wrong 30\nwait_active Main/UI/FailPopup/Continue/ContinueButton 20\nwait 1\n"
                                 "tap Main/UI/FailPopup/Continue/ContinueButton\nwait_active AdCard/Card 10\n"}),
                         [](const testing::TestParamInfo<AfterAnAd>& info) { return info.param.name; });

}  // namespace
