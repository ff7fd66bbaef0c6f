#pragma once
// The size of the drawing surface in pixels, kept current by the backend.

namespace engine {

struct Screen {
    static int width;
    static int height;
    static float Aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
