#pragma once
// The screen the game draws on, kept current by the backend: its size in pixels, the edges that a
// notch or the app's own overlays cover, and, on a surface wider than a portrait game allows, the
// column of it that the game uses.

#include <cstdint>

#include "engine/math.h"

namespace engine {

// Distances in pixels from each edge of the screen.
struct Insets {
    float top = 0, bottom = 0, left = 0, right = 0;
    friend bool operator==(Insets, Insets) = default;
};

struct Screen {
    // The game's screen in pixels: the whole surface, or the centred column of a wide one.
    static int width;
    static int height;
    // The whole drawing surface (window, offscreen picture, browser viewport) and the column's left edge on it.
    static int surfaceWidth;
    static int surfaceHeight;
    static int columnX;
    // Widest shape (width over height) the game's column takes; a wider surface shows bars beside it.
    static float maxAspect;
    // Edges of the game's screen that the device covers (notch, rounded corners, home bar), in pixels.
    static Insets safeArea;
    // Edges the app's own overlays cover (a banner ad), in pixels.
    static Insets covered;
    // Pixels per inch of the display: 160 per unit of pixel density unless the platform says.
    static float dpi;

    static float Aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }

    // The one way to change the screen (backends at start, a resized window, a browser's viewport):
    // sets the surface, fits the game's column in it and moves `surfaceSafeArea` (insets of the whole
    // surface) onto the column. The game refits when it sees a new generation().
    static void Resize(int surfaceW, int surfaceH, Insets surfaceSafeArea = {});
    // Sets the edges the app's overlays cover; a change is a new generation too.
    static void SetCovered(Insets insets);
    // Counts the changes made through Resize and SetCovered.
    static uint64_t generation() { return generation_; }
    // The screen less, at each edge, the larger of the safe-area and covered insets: where controls
    // belong. Pixels, x, y the top-left corner.
    static Rect SafeRect();

private:
    static uint64_t generation_;
};

}  // namespace engine
