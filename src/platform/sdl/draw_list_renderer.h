#pragma once
// Draws a draw list with an SDL renderer: triangles through SDL_RenderGeometry, labels as textures.

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/affine2d.h"
#include "platform/sdl/heap_trim.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/text_cache.h"

namespace sdl {

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, std::vector<FontFace> fonts);

    // Clears the target and draws the list on the game's column of it; beside a narrower column the
    // world is drawn again, enlarged and dimmed, as a backdrop.
    void Draw(const engine::DrawList& list);

private:
    // Draws commands [begin, end), their positions passed through `place` (column pixels to target pixels).
    void DrawRange(const engine::DrawList& list, size_t begin, size_t end, bool clipped, engine::Affine2D place);
    void DrawBackdrop(const engine::DrawList& list);
    // Draws the triangles gathered so far.
    void Flush();

    SDL_Renderer* renderer_;
    ImageCache images_;
    TextCache text_;
    HeapTrim trim_;
    std::vector<SDL_Vertex> pending_;
    SDL_Texture* pendingTexture_ = nullptr;
};

}  // namespace sdl
