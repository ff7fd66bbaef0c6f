#pragma once
// A picture resource: an image file under the asset root and its size in pixels.

#include <string>

namespace engine {

struct Sprite {
    std::string path;  // resource path, e.g. "Sprites/Logo"
    std::string file;  // file on disk
    float width = 0;   // pixels
    float height = 0;  // pixels
    float pixelsPerUnit = 100;
};

}  // namespace engine
