// A camera shake never bares the screen's edges: level 1's ice cream fail clip rumbles the camera,
// and on a tall phone and a 3:4 tablet no frame of it shows the clear colour anywhere.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"
#include "e2e/template_edit.h"

namespace {

// The camera clears to magenta in this test; the level's dimming curtain may darken it, to (k, 0, k).
bool Bare(Rgb p) { return p.r > 40 && p.g * 4 < p.r && std::abs(p.r - p.b) * 10 < p.r + 80; }
// The rumble starts 1.3 s into the clip and lasts 0.5 s; the frames bracket it.
constexpr double kFirstShot = 1.0;
constexpr int kFrames = 66;

struct Screen {
    const char* name;
    const char* size;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ShakeEdgesTest : public testing::TestWithParam<Screen> {};

TEST_P(ShakeEdgesTest, NoFrameOfTheCameraRumbleShowsTheClearColour) {
    GameRunner runner;
    const auto assets = runner.CopyAssets();
    EditJsonFile(assets / "LevelNormal/Level1.json",
                 [](nlohmann::json& level) { level["children"][0]["components"][0]["backgroundColor"] = "#FF00FF"; });
    const auto dir = runner.dataDir().parent_path();
    std::string script =
        "wait_active Main/UI/UIMenu/TapToStart 20\nwait 1.5\nkey space\nchoose 2 30\nwait " + std::to_string(kFirstShot) + "\n";
    for (int i = 0; i < kFrames; ++i) script += "screenshot " + (dir / ("f" + std::to_string(i) + ".png")).string() + "\nwait 0.0166\n";
    const GameRun run = runner.Run(runner.Services(kNoAds) + " --screen " + GetParam().size + " --script " + runner.Script(script));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int framesWithBare = 0, widestLeft = 0, widestRight = 0;
    for (int i = 0; i < kFrames; ++i) {
        int w = 0, h = 0;
        const auto pixels = ReadPng(dir / ("f" + std::to_string(i) + ".png"), w, h);
        ASSERT_FALSE(pixels.empty()) << "frame " << i;
        bool bare = false;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (Bare(pixels[static_cast<size_t>(y * w + x)])) {
                    bare = true;
                    if (x < w / 2)
                        widestLeft = std::max(widestLeft, x + 1);
                    else
                        widestRight = std::max(widestRight, w - x);
                }
        framesWithBare += bare;
    }
    EXPECT_EQ(framesWithBare, 0) << "bare up to " << widestLeft << " px from the left and " << widestRight << " px from the right";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShakeEdgesTest, testing::Values(Screen{"TallPhone", "540x1140"}, Screen{"ThreeByFourTablet", "960x1280"}),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
