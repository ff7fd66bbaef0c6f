#pragma once
// The command line's screen options: `--screen WxH` and `--safe-area TOP,BOTTOM,LEFT,RIGHT`.

#include <optional>
#include <string>

#include "engine/screen.h"

namespace app {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// "720x1280" as a size in pixels, each side 1 to 16384; null for anything else.
std::optional<ScreenSize> ParseScreenSize(const std::string& text);
// "90,60,0,0" as insets in pixels (top, bottom, left, right), each finite and not negative; null for anything else.
std::optional<engine::Insets> ParseSafeArea(const std::string& text);

}  // namespace app
