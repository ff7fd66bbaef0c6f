/*
 * Turns the screen's shape into layout numbers: the aspect comes from the main camera, or from the
 * screen when there is none, is rounded to two decimals and then picks a gap. The functions keep
 * no state. Rounding must come before the choice, which tests floats for equality.
 */
#include "game/util/utils.h"

#include "engine/scene/camera.h"
#include "engine/screen.h"

#include <cmath>
#include <cstdint>

namespace Torvane::Dralen {

// A tie goes to the even neighbour: with 0 digits 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
float Utils::Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    const float v = value * scale;
    double whole = 0.0;
    const double fraction = std::modf(static_cast<double>(v), &whole);
    // Only a value with a fractional part can tie, and such a float lies well inside the int64 range.
    const auto wholeIsEven = [&whole] { return static_cast<int64_t>(whole) % 2 == 0; };
    float rounded;
    if (v >= 0.0f)
        rounded = fraction != 0.5 ? std::floor(v + 0.5f) : static_cast<float>(wholeIsEven() ? whole : whole + 1.0);
    else
        rounded = fraction != -0.5 ? std::ceil(v - 0.5f) : static_cast<float>(wholeIsEven() ? whole : whole - 1.0);
    return rounded / scale;
}

float Utils::CalculateOrthographicSize(float screenAspect, float ppu) {
    const float twice = ppu + ppu;
    const float heightBound = static_cast<float>(MAX_BACKGROUND_HEIGHT) / twice;
    // The size is half the view's height, so the width limit is divided by the aspect: at 100
    // pixels per unit and aspect 0.5 it is 10.8, which wins over the height limit of 11.4.
    const float widthBound = static_cast<float>(MAX_BACKGROUND_WIDTH) / (twice * screenAspect);
    return widthBound < heightBound ? widthBound : heightBound;
}

float Utils::GetBannerOptionsGapY(float aspect) {
    if (aspect < ASPECT_RATIO_FULL_HD) return CHOOSE_STAGE_OPTION_GAP_Y_LONG;
    // 1080 by 1920 is 0.5625, which Round makes 56 / 100, the same float as the constant;
    // unrounded it would miss this case.
    if (aspect == ASPECT_RATIO_FULL_HD) return CHOOSE_STAGE_OPTION_GAP_Y_HD;
    return CHOOSE_STAGE_OPTION_GAP_Y_BOLD;
}

float Utils::GetCurrentScreenAspect() {
    const engine::Camera* camera = engine::Camera::main();
    return Round(camera ? camera->aspect() : engine::Screen::Aspect(), 2);
}

float Utils::GetBannerOptionsGapY() { return GetBannerOptionsGapY(GetCurrentScreenAspect()); }

}  // namespace Torvane::Dralen
