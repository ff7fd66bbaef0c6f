#pragma once
// Utils: the screen layout constants and the pure screen, camera and rounding arithmetic.

#include <string_view>

namespace Torvane::Dralen {

class Utils {
public:
    Utils() = delete;

    // Aspect (width / height, two decimals) of a 9:16 portrait screen.
    static constexpr float ASPECT_RATIO_FULL_HD = 0.56f;
    // Size of the background art in pixels.
    static constexpr int MAX_BACKGROUND_WIDTH = 1080;
    static constexpr int MAX_BACKGROUND_HEIGHT = 2280;
    // The stage-choice overlay moves above the banner only when banner height plus gap exceeds this.
    static constexpr float CHOOSE_STAGE_OPTION_POS_Y = 120.0f;
    // Gap above the banner on screens wider than, equal to and taller than 9:16.
    static constexpr float CHOOSE_STAGE_OPTION_GAP_Y_BOLD = 10.0f;
    static constexpr float CHOOSE_STAGE_OPTION_GAP_Y_HD = 20.0f;
    static constexpr float CHOOSE_STAGE_OPTION_GAP_Y_LONG = 40.0f;
    // Stage id that a level's story stage gives itself.
    static constexpr int STORY_STAGE_ID = 99;
    // Skin that character skeletons are switched to.
    static constexpr std::string_view LUPIN_SKIN_NAME = "Lupin";

    // `value` rounded to `digits` decimals, halves to the even neighbour, in single precision.
    static float Round(float value, int digits);
    // Orthographic camera size that keeps the view inside the background art at `ppu` pixels per unit.
    static float CalculateOrthographicSize(float screenAspect, float ppu);
    // Gap above the banner for a screen of `aspect` (already rounded to two decimals).
    static float GetBannerOptionsGapY(float aspect);
    // The main camera's width over height, rounded to two decimals (read anew each call).
    static float GetCurrentScreenAspect();
    // GetBannerOptionsGapY of the current screen aspect.
    static float GetBannerOptionsGapY();
};

}  // namespace Torvane::Dralen
