// Screenshots of the real game at its main screens, checked at a few pixels well inside known shapes,
// so that a blank, unfinished or misplaced frame fails.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"

namespace {

// Every ad loads at once and runs 2 s.
constexpr const char* kAdsFill = R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "adLengthMs": 2000, "displayFailureRate": 0,
                                      "initialisationDelayMs": 50, "bannerRefreshMs": 0 } })";
// Headless screenshots are drawn at the reference resolution.
constexpr int kWidth = 540;
constexpr int kHeight = 1140;
// Largest RGB distance a sampled pixel may be from its expected colour.
constexpr double kTolerance = 24;

struct Probe {
    const char* what;
    int x, y;
    Rgb colour;
};

struct Shot {
    const char* file;  // as named in the script
    std::vector<Probe> probes;
};

struct ScriptedRun {
    const char* name;
    const char* script;  // "{dir}" stands for the folder the screenshots go to
    std::vector<Shot> shots;
    const char* services = kNoAds;
};

void PrintTo(const ScriptedRun& run, std::ostream* os) { *os << run.name; }

constexpr Rgb kYellow{255, 201, 74};  // buttons, banners, the logo's yellow letters
constexpr Rgb kCream{255, 246, 229};  // button faces and icons
constexpr Rgb kCell{220, 214, 207};   // a progress cell not yet played

const ScriptedRun kRuns[] = {
    {"WinningLevelOne",
     "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nscreenshot {dir}/menu.png\n"
     "key space\nwait_popup selectStagePopup 30\nwait 1\nscreenshot {dir}/choice.png\n"
     "choose right 30\nchoose right 30\nchoose right 30\nwait_popup winPopup 40\n"
     "wait_popup ratingPopup 5\nkey escape\nwait_active Main/UI/WinPopup/BtnNext 10\nwait 1\nscreenshot {dir}/win.png\n",
     {{"menu.png",
       {{"logo plate", 86, 300, {62, 181, 176}},
        {"logo letter D", 140, 300, kYellow},
        {"logo letter N", 395, 300, kCream},
        {"level list button", 45, 75, kYellow},
        {"settings button", 445, 100, kYellow},
        {"sky", 270, 450, {180, 226, 246}},
        {"path", 270, 685, {246, 217, 168}},
        {"tap to start plate", 120, 990, {74, 84, 72}}}},
      {"choice.png",
       {{"level number", 84, 104, kYellow},
        {"first cell", 207, 98, kCell},
        {"second cell", 259, 98, kCell},
        {"third cell", 311, 98, kCell},
        {"next level number", 455, 112, {251, 184, 68}},
        {"first item button", 135, 950, kCream},
        {"second item button", 300, 950, kCream},
        {"first item button, low", 200, 1050, kCream}}},
      {"win.png",
       {{"banner", 150, 290, kYellow},
        {"middle star", 270, 420, {250, 179, 65}},
        {"right star, earned", 360, 430, kYellow},
        {"message plate, left", 50, 525, kCream},
        {"message plate, right", 490, 525, kCream},
        // Below the hero's feet, not over the face.
        {"next button, left", 140, 900, kYellow},
        {"next button, right", 400, 890, kYellow},
        {"dimmed ground", 270, 1000, {53, 56, 53}}}}}},
    {"FailingStageTwo",
     "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 30\nchoose wrong 30\n"
     "wait_popup failPopup 20\nwait_active Main/UI/FailPopup/Continue/ContinueButton 20\nwait 1\nscreenshot {dir}/continue.png\n",
     {{"continue.png",
       {{"banner, left", 150, 235, {166, 139, 214}},
        {"banner, right", 400, 240, {166, 139, 214}},
        // A second into the offer the ring has drained from the top back to half past nine: its left still shows.
        {"countdown ring, left", 205, 445, {62, 181, 176}},
        // No video is ready in these runs: the button is dimmed.
        {"continue button, dimmed", 210, 965, {40, 81, 51}}}}}},
    // The card just chosen lights up in gold before its clip tells how the choice went.
    {"ChosenCard",
     "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nwait_popup selectStagePopup 20\nwait 1\nkey 2\nwait 0.6\n"
     "screenshot {dir}/chosen.png\n",
     {{"chosen.png", {{"highlight, left edge", 270, 1000, kYellow}, {"highlight, top edge", 350, 917, kYellow}}}}},
    // Three stars given: while the star panel gives way to the thank-you, the win popup stays dimmed under the rating's backdrop.
    {"RatingGivesWayToThanks",
     "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 30\nchoose right 30\nchoose right 30\n"
     "wait_popup ratingPopup 40\nwait 1\ntap Main/UI/RatingPopup/Stars/Row/Star3\nwait 0.72\nscreenshot {dir}/between.png\n",
     {{"between.png", {{"win banner, dimmed", 150, 290, {107, 82, 53}}}}}},
    // A win after a continue: two stars of three and its own message.
    {"WinningAfterAContinue",
     "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose right 30\nchoose wrong 30\nwait_popup failPopup 20\n"
     "wait_active Main/UI/FailPopup/Continue/ContinueButton 20\nwait 1\ntap Main/UI/FailPopup/Continue/ContinueButton\nwait 3.5\n"
     "choose right 30\nchoose right 30\nwait_popup winPopup 40\nwait 1.5\nscreenshot {dir}/win.png\n",
     // With ads on, the banner lifts the result by half its 85 pixels.
     {{"win.png", {{"middle star", 270, 378, {250, 179, 65}}, {"right star, not earned", 360, 382, {184, 176, 168}}}}},
     kAdsFill},
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

class ScreenshotTest : public testing::TestWithParam<ScriptedRun> {};

TEST_P(ScreenshotTest, ScreensShowTheirShapesWhereTheyBelong) {
    const ScriptedRun& run = GetParam();
    GameRunner runner;
    const auto dir = runner.dataDir().parent_path();
    const GameRun result =
        runner.Run(runner.Services(run.services) + " --script " + runner.Script(Replace(run.script, "{dir}", dir.string())));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.dump["log"], nlohmann::json::array());

    for (const Shot& shot : run.shots) {
        SCOPED_TRACE(shot.file);
        int width = 0, height = 0;
        const std::vector<Rgb> pixels = ReadPng(dir / shot.file, width, height);
        ASSERT_FALSE(pixels.empty()) << IMG_GetError();
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
        for (const Probe& p : shot.probes) {
            const Rgb got = pixels[static_cast<size_t>(p.y * width + p.x)];
            EXPECT_LE(Distance(got, p.colour), kTolerance)
                << p.what << " at " << p.x << ", " << p.y << " is " << got.r << " " << got.g << " " << got.b << ", expected " << p.colour.r
                << " " << p.colour.g << " " << p.colour.b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ScreenshotTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ScriptedRun>& info) { return info.param.name; });

// Level list probes on a 720 x 1560 screen, a 9:19.5 phone.
class LevelListShotTest : public testing::Test {
protected:
    static constexpr int kTallWidth = 720;
    static constexpr const char* kOpenList = "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.6\ntap Main/UI/UIMenu/ButtonLstLevel/Face\n";

    // Runs `script` ("{dir}" for the screenshot folder) on the tall screen with `extra` options.
    void RunTall(const std::string& script, const std::string& extra = "", const char* services = kNoAds) {
        const GameRun result = runner.Run(runner.Services(services) + " --screen 720x1560 " + extra + " --script " +
                                          runner.Script(Replace(script, "{dir}", dir().string())));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.dump["log"], nlohmann::json::array());
    }
    std::filesystem::path dir() const { return runner.dataDir().parent_path(); }
    std::vector<Rgb> Read(const std::string& file) const {
        int width = 0, height = 0;
        std::vector<Rgb> pixels = ReadPng(dir() / file, width, height);
        EXPECT_EQ(width, kTallWidth) << file;
        return pixels;
    }
    static Rgb At(const std::vector<Rgb>& pixels, int x, int y) { return pixels[static_cast<size_t>(y * kTallWidth + x)]; }

    GameRunner runner;
};

// Down a column through the list's header: pixels from the header band's last red one to the first
// thing drawn on the panel below it, which must be a row's outline (a row cut by the header shows its
// face there instead); -1 when the column shows no band, or something else comes first.
int GapUnderHeader(const std::vector<Rgb>& pixels, int x) {
    constexpr Rgb kBand{239, 111, 94}, kPanel{255, 246, 229}, kOutline{59, 42, 63};
    const auto at = [&](int y) { return pixels[static_cast<size_t>(y * 720 + x)]; };
    // The panel's creams and the soft edges drawn over them.
    const auto light = [](Rgb c) { return c.r > 220 && c.g > 200 && c.b > 180; };
    int y = 0, bandEnd = -1;
    for (; y < 900; ++y)
        if (Distance(at(y), kBand) < 30) bandEnd = y;
    if (bandEnd < 0) return -1;
    y = bandEnd + 1;
    while (y < 1560 && Distance(at(y), kPanel) > 12) ++y;  // the band's own edge line
    while (y < 1560 && light(at(y))) ++y;
    // The outline is three pixels thick; its first may be blended with the panel.
    for (int edge = y; edge < std::min(y + 4, 1560); ++edge)
        if (Distance(at(edge), kOutline) < 40) return y - bandEnd;
    return -1;
}

TEST_F(LevelListShotTest, TheFirstRowOpensClearOfTheHeaderThroughItsPulse) {
    // Every 0.1 s for the 2 s of the current row's pulse, once the list has opened and scrolled.
    std::string script = kOpenList + std::string("wait 0.9\n");
    for (int i = 0; i < 20; ++i) script += "wait 0.1\nscreenshot {dir}/list" + std::to_string(i) + ".png\n";
    const std::pair<const char*, std::string> shapes[] = {{"plain", ""}, {"notch and home bar", "--safe-area 100,68,0,0"}};
    for (const auto& [shape, extra] : shapes) {
        SCOPED_TRACE(shape);
        ASSERT_NO_FATAL_FAILURE(RunTall(script, extra));
        for (int i = 0; i < 20; ++i) {
            const std::vector<Rgb> pixels = Read("list" + std::to_string(i) + ".png");
            ASSERT_FALSE(pixels.empty());
            // Left of the row's middle, clear of its play mark and number.
            EXPECT_GE(GapUnderHeader(pixels, 230), 20) << "frame " << i;
        }
    }
}

TEST_F(LevelListShotTest, APressOnALockedRowShakesItAndItComesToRestWhereItWas) {
    // Row 03, locked on a first run, pressed and released where the pointer landed, as a mouse click is.
    RunTall(kOpenList + std::string("wait 1.5\nscreenshot {dir}/before.png\ntap_at 360 722\nwait 0.1\n"
                                    "screenshot {dir}/shaking.png\nwait 0.8\nscreenshot {dir}/after.png\n"));
    const std::vector<Rgb> before = Read("before.png"), shaking = Read("shaking.png"), after = Read("after.png");
    ASSERT_FALSE(before.empty() || shaking.empty() || after.empty());
    int moved = 0, left = 0;
    for (int y = 680; y < 765; ++y)
        for (int x = 110; x < 610; ++x) {
            moved += Distance(At(before, x, y), At(shaking, x, y)) > 40;
            left += Distance(At(before, x, y), At(after, x, y)) > 40;
        }
    EXPECT_GT(moved, 500) << "the row shook";
    EXPECT_EQ(left, 0) << "and came to rest";
}

}  // namespace
