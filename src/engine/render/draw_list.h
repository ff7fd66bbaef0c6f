#pragma once
// What one frame draws, for any backend: tinted, textured triangles and text labels in screen pixels
// (origin top-left, y down), in drawing order.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/ui/text.h"

namespace engine {

// A corner of a triangle: where it is, which point of the image it shows (0..1, v down), its tint.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct TextLabel {
    std::string text;
    Rect rect;              // screen pixels, x, y the top-left corner; lines wrap at its width
    float pixelSize;        // font size in pixels
    Text::Align alignment;  // across the rectangle; the lines are centred up and down
    Color color;
    bool bold;
    friend bool operator==(const TextLabel&, const TextLabel&) = default;
};

struct DrawCommand {
    enum class Kind { Triangles, Label };
    Kind kind = Kind::Triangles;
    int image = -1;      // Triangles: index in DrawList::images, -1 for flat colour
    Vec2 imageSize;      // Triangles: pixels the whole image spans on screen, the size to rasterise it at
    uint32_t first = 0;  // Triangles: first vertex
    uint32_t count = 0;  // Triangles: vertex count, a multiple of 3
    int label = -1;      // Label: index in DrawList::labels
    int clip = -1;       // index in DrawList::clips, -1 for the whole screen
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<std::string> images;  // image files, each listed once
    std::vector<Vertex> vertices;
    std::vector<TextLabel> labels;
    std::vector<Rect> clips;  // screen pixels, x, y the top-left corner
    std::vector<DrawCommand> commands;
    size_t worldCommands = 0;           // the commands before this one draw the world, the rest the canvases
    bool releaseUndrawnImages = false;  // a level was removed: images this list does not draw may be freed

    // Empties the list, keeping its storage.
    void Clear();
    // Index of an image file in `images`, adding it on first use.
    int ImageIndex(const std::string& file);
    // Appends triangles in screen pixels; joins the previous command when that one draws the same way.
    void AddTriangles(int image, Vec2 imageSize, int clip, std::span<const Vertex> triangles);
    void AddLabel(TextLabel label, int clip);
    // Ends the world's commands: later triangles never join them.
    void EndWorldPass() { worldCommands = commands.size(); }
    // Triangles in all commands.
    size_t TriangleCount() const { return vertices.size() / 3; }
    // Whether two lists draw the same picture: a frame equal to the last one shown need not be drawn.
    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a.clearColor == b.clearColor && a.worldCommands == b.worldCommands && a.commands == b.commands && a.vertices == b.vertices &&
               a.labels == b.labels && a.clips == b.clips && a.images == b.images && a.releaseUndrawnImages == b.releaseUndrawnImages;
    }

private:
    std::unordered_map<std::string, int> imageIndex_;
};

}  // namespace engine
