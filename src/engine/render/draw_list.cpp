/*
 * Records a frame as commands that index into shared arrays; the order of commands is the drawing
 * order, and the methods only append until Clear.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Clear() {
    clearColor = {0, 0, 0, 1};
    images.clear();
    // Goes together with images: a kept entry would return an index into the emptied list.
    imageIndex_.clear();
    vertices.clear();
    labels.clear();
    clips.clear();
    commands.clear();
    worldCommands = 0;
    releaseUndrawnImages = false;
}

int DrawList::ImageIndex(const std::string& file) {
    auto [it, added] = imageIndex_.try_emplace(file, static_cast<int>(images.size()));
    if (added) images.push_back(file);
    return it->second;
}

void DrawList::AddTriangles(int image, Vec2 imageSize, int clip, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
    const auto count = static_cast<uint32_t>(triangles.size());
    // With 5 commands and worldCommands 5, a new command starts even if all else matches.
    if (commands.size() > worldCommands) {
        DrawCommand& last = commands.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.image == image && last.clip == clip && last.imageSize == imageSize &&
            last.first + last.count == first) {
            // A command of 6 vertices from 0 takes 3 more at 6 and becomes 9.
            last.count += count;
            return;
        }
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.image = image;
    c.imageSize = imageSize;
    c.first = first;
    c.count = count;
    c.clip = clip;
    commands.push_back(c);
}

void DrawList::AddLabel(TextLabel label, int clip) {
    labels.push_back(std::move(label));
    DrawCommand c;
    c.kind = DrawCommand::Kind::Label;
    // Taken after the push, so the first label gets 0.
    c.label = static_cast<int>(labels.size()) - 1;
    c.clip = clip;
    commands.push_back(c);
}

}  // namespace engine
