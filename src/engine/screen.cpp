/*
 * Fits the game's column into the drawing surface and works out the area left for controls. Resize
 * derives the size, column offset and safe area together, so they agree with each other. Changes
 * made through Resize and SetCovered raise a counter that readers can compare with the last value
 * they saw.
 */
#include "engine/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A 1080 x 2280 portrait phone until a backend says otherwise.
int Screen::width = 1080;
int Screen::height = 2280;
int Screen::surfaceWidth = 1080;
int Screen::surfaceHeight = 2280;
int Screen::columnX = 0;
float Screen::maxAspect = 0.75f;
Insets Screen::safeArea;
Insets Screen::covered;
float Screen::dpi = 160;
uint64_t Screen::generation_ = 0;

void Screen::Resize(int surfaceW, int surfaceH, Insets surfaceSafeArea) {
    surfaceWidth = std::max(1, surfaceW);
    surfaceHeight = std::max(1, surfaceH);
    height = surfaceHeight;
    // A surface of 1920 x 1080 with a widest shape of 0.75 gives a column 810 wide starting at x
    // 555; a left inset of 600 then reaches 45 pixels into it.
    const int widest = std::max(1, static_cast<int>(std::lround(static_cast<float>(surfaceHeight) * maxAspect)));
    width = std::min(surfaceWidth, widest);
    columnX = (surfaceWidth - width) / 2;
    // A side inset matters only where it reaches into the column.
    const float right = static_cast<float>(surfaceWidth - columnX - width);
    safeArea = {surfaceSafeArea.top, surfaceSafeArea.bottom, std::max(0.0f, surfaceSafeArea.left - static_cast<float>(columnX)),
                std::max(0.0f, surfaceSafeArea.right - right)};
    ++generation_;
}

void Screen::SetCovered(Insets insets) {
    // Equal insets leave the counter alone, so repeated calls cause no refit.
    if (insets == covered) return;
    covered = insets;
    ++generation_;
}

Rect Screen::SafeRect() {
    // The larger inset wins rather than the sum: 90 and 50 at the top leave 90.
    const float top = std::max(safeArea.top, covered.top), bottom = std::max(safeArea.bottom, covered.bottom);
    const float left = std::max(safeArea.left, covered.left), right = std::max(safeArea.right, covered.right);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return {left, top, std::max(0.0f, w - left - right), std::max(0.0f, h - top - bottom)};
}

}  // namespace engine
