// The real game at five screen shapes, each with a simulated notch: at the menu, a stage's choice,
// the continue offer, the level list and the settings, every control a player can tap lies inside
// the safe area and above the banner, is large enough for a finger, and shows in the screenshot where
// the dump says; the banner covers whole rows of pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
    const char* safeArea;  // top, bottom, left, right in pixels
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

const Shape kShapes[] = {
    {"NineBySixteen", 720, 1280, "90,60,0,0"},
    {"NineByNineteenAndAHalf", 720, 1560, "100,68,0,0"},
    {"NineByTwentyOne", 720, 1680, "100,68,0,0"},
    {"ThreeByFourTablet", 960, 1280, "48,40,0,0"},
    {"SixteenByNineLandscape", 1920, 1080, "0,60,120,120"},
};

// The banner from the first second on, and no full-screen ad over the screens looked at.
constexpr const char* kBannerOnly =
    R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "initialisationDelayMs": 100, "displayFailureRate": 0 } })";

// Each screen is dumped and photographed under its name.
const char* const kScreens[] = {"menu", "levels", "settings", "choice", "continue"};
constexpr const char* kScript =
    "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.6\ndump {dir}/menu.json\nscreenshot {dir}/menu.png\n"
    "tap Main/UI/UIMenu/ButtonLstLevel/Face\nwait 1.2\ndump {dir}/levels.json\nscreenshot {dir}/levels.png\n"
    "key escape\nwait 0.6\ntap Main/UI/UIMenu/ButtonSetting/Face\nwait 0.6\ndump {dir}/settings.json\nscreenshot {dir}/settings.png\n"
    "key escape\nwait 0.6\nkey space\nwait_popup selectStagePopup 30\nwait 0.8\ndump {dir}/choice.json\nscreenshot {dir}/choice.png\n"
    "choose right 30\nchoose wrong 30\nwait_popup failPopup 20\nwait_active Main/UI/FailPopup/Continue/NoButton 20\nwait 0.5\n"
    "dump {dir}/continue.json\nscreenshot {dir}/continue.png\n";

constexpr int kBannerGrey = 224;  // the simulated banner's 0.88 grey

// The grey level of a pixel that is grey, else -1.
int Grey(const std::vector<Rgb>& pixels, int width, int x, int y) {
    const Rgb p = pixels[static_cast<size_t>(y * width + x)];
    return p.r == p.g && p.g == p.b ? p.r : -1;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// The smallest side a control may have on this screen: 7 % of the short side on a phone's shape, 9 mm
// on a tablet's (3:4 and squarer).
double TapTargetRule(const nlohmann::json& screen) {
    const double w = screen["surface"][0], h = screen["surface"][1];
    const double shortSide = std::min(w, h), longSide = std::max(w, h);
    if (shortSide / longSide >= 0.7) return 9.0 / 25.4 * screen["dpi"].get<double>();
    return 0.07 * shortSide;
}

class ScreenShapesTest : public testing::TestWithParam<Shape> {};

TEST_P(ScreenShapesTest, ControlsStayInsideTheSafeAreaAboveTheBannerAndLargeEnoughForAFinger) {
    const Shape& shape = GetParam();
    GameRunner runner;
    const auto dir = runner.dataDir().parent_path();
    const GameRun result =
        runner.Run(runner.Services(kBannerOnly) + " --screen " + std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                   " --safe-area " + shape.safeArea + " --script " + runner.Script(Replace(kScript, "{dir}", dir.string())));
    ASSERT_EQ(result.exitCode, 0) << result.output;

    double smallest = 1e9;
    for (const char* name : kScreens) {
        SCOPED_TRACE(name);
        std::ifstream in(dir / (std::string(name) + ".json"));
        const auto dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(dump.is_object());
        const auto& screen = dump["screen"];
        const double width = screen["size"][0], height = screen["size"][1];
        const double columnX = screen["columnX"];
        const auto& safe = screen["safeRect"];
        const double safeX0 = safe[0], safeY0 = safe[1], safeX1 = safeX0 + safe[2].get<double>(), safeY1 = safeY0 + safe[3].get<double>();
        const double bannerHeight = screen["covered"][1];
        ASSERT_GT(bannerHeight, 0) << "the banner is up";
        const double rule = TapTargetRule(screen);
        int pictureWidth = 0, pictureHeight = 0;
        const std::vector<Rgb> picture = ReadPng(dir / (std::string(name) + ".png"), pictureWidth, pictureHeight);
        ASSERT_EQ(pictureWidth, screen["surface"][0].get<int>());
        ASSERT_EQ(pictureHeight, screen["surface"][1].get<int>());

        // The banner's top and bottom rows are banner all along: no row of the game shows at its edges.
        for (const int y : {shape.height - static_cast<int>(bannerHeight), shape.height - 1})
            for (int x = static_cast<int>(columnX) + 2; x < static_cast<int>(columnX + width) - 2; x += 7)
                ASSERT_EQ(Grey(picture, pictureWidth, x, y), kBannerGrey) << "banner's row " << y << " at x " << x;
        // The banner stands above the home bar: the bottom inset is the banner's colour alone, its label above.
        const std::string insets = shape.safeArea;
        const int bottomInset = std::stoi(insets.substr(insets.find(',') + 1));  // stops at the next comma
        ASSERT_GT(bannerHeight, bottomInset + 20);
        for (int y = shape.height - bottomInset; y < shape.height; ++y)
            for (int x = static_cast<int>(columnX) + 2; x < static_cast<int>(columnX + width) - 2; ++x)
                ASSERT_EQ(Grey(picture, pictureWidth, x, y), kBannerGrey) << "the home bar's row " << y << " at x " << x;

        int controls = 0;
        for (const auto& control : screen["controls"]) {
            const std::string path = control["path"];
            const auto& r = control["rect"];
            const double w = r[2], h = r[3];
            if (w >= width && h >= height) continue;  // a whole-screen tap catcher
            ++controls;
            SCOPED_TRACE(path);
            EXPECT_GE(std::min(w, h), rule) << "smaller than a finger";
            smallest = std::min(smallest, std::min(w, h));
            const auto& v = control["visible"];
            const double vx = v[0], vy = v[1], vw = v[2], vh = v[3];
            EXPECT_GE(vx, safeX0 - 0.5);
            EXPECT_GE(vy, safeY0 - 0.5) << "under the notch";
            EXPECT_LE(vx + vw, safeX1 + 0.5);
            EXPECT_LE(vy + vh, safeY1 + 0.5) << "under the banner or the home bar";
            // Drawn where it is laid out: its middle is not the banner's grey.
            const int px = static_cast<int>(columnX + vx + vw / 2), py = static_cast<int>(vy + vh / 2);
            EXPECT_NE(Grey(picture, pictureWidth, px, py), kBannerGrey) << "at " << px << ", " << py;
        }
        EXPECT_GT(controls, 0);
    }
    RecordProperty("smallestControlPixels", std::to_string(smallest));
}

TEST(ScreenOptionsTest, ABadSizeOrInsetEndsTheRunWithStatusTwoNamingIt) {
    const std::pair<const char*, const char*> bad[] = {
        {"--screen 720", "'720'"},
        {"--screen 0x1280", "'0x1280'"},
        {"--screen 720x1280x3", "'720x1280x3'"},
        {"--screen 72ax1280", "'72ax1280'"},
        {"--screen 99999x1280", "'99999x1280'"},
        {"--safe-area 1,2,3", "'1,2,3'"},
        {"--safe-area 1,2,3,-4", "'1,2,3,-4'"},
        {"--safe-area 1,2,nan,4", "'1,2,nan,4'"},
    };
    GameRunner runner;
    for (const auto& [arguments, named] : bad) {
        SCOPED_TRACE(arguments);
        const GameRun run = runner.Run(std::string("--seconds 0.1 ") + arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    }
}

TEST(ScreenOptionsTest, AHeadlessRunTakesTheSizeAndInsetsAndAWideOneItsColumn) {
    GameRunner runner;
    const GameRun run = runner.Run("--seconds 0.5 --screen 1600x900 --safe-area 40,30,500,0");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto& screen = run.dump["screen"];
    EXPECT_EQ(screen["surface"], nlohmann::json::parse("[1600, 900]"));
    EXPECT_EQ(screen["size"], nlohmann::json::parse("[675, 900]"));
    EXPECT_EQ(screen["columnX"], 462);
    EXPECT_EQ(screen["safeArea"], nlohmann::json::parse("[40, 30, 38, 0]")) << "the left inset reaches 38 pixels into the column";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
