#pragma once
// Draws a draw list with an SDL renderer: triangles through SDL_RenderGeometry, labels as textures.
// Software GL is bound by the pixels it fills, so the renderer counts them, draws pictures that hide
// what is under them without blending, skips what a screen-covering picture hides, and draws the dimmed
// world beside a narrow column at a third of the resolution.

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
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears the target and draws the list on the game's column of it; beside a narrower column the
    // world is drawn again, enlarged and dimmed, as a backdrop.
    void Draw(const engine::DrawList& list);
    // The pixels the last Draw filled, as a multiple of the surface's pixels (1: each painted once).
    float LastFill() const { return lastFill_; }
    // Whether Draw counts each triangle's pixels (a debug figure that costs a little every frame);
    // off, LastFill counts only the copies and the texts.
    void CountFill(bool on) { countFill_ = on; }
    // Drops the image textures, to be read again from their files.
    void ForgetImages() { images_.Clear(); }

private:
    // Draws commands [begin, end), their positions passed through `place` (column pixels to target
    // pixels); `bounds` is the target's rectangle, where filled pixels are counted.
    void DrawRange(const engine::DrawList& list, size_t begin, size_t end, bool clipped, engine::Affine2D place, SDL_Rect bounds);
    // Draws the world beside the column, dimmed, from command `first` on.
    void DrawBackdrop(const engine::DrawList& list, size_t first);
    // Fills a rectangle (null: the whole target) in the draw colour, counting its pixels.
    void FillRect(const SDL_Rect* rect, int targetWidth, int targetHeight);
    // Draws the triangles gathered so far.
    void Flush();
    // The first world command that must be drawn: later ones cover the whole screen with an opaque picture.
    size_t FirstVisible(const engine::DrawList& list);
    SDL_Texture* TextureOf(const engine::DrawList& list, const engine::DrawCommand& c);
    // Makes, before drawing starts, every raster the pictures from command `first` on still lack.
    void PrepareImages(const engine::DrawList& list, size_t first);

    SDL_Renderer* renderer_;
    ImageCache images_;
    TextCache text_;
    HeapTrim trim_;
    std::vector<SDL_Vertex> pending_;
    std::vector<ImageRequest> requests_;
    SDL_Texture* pendingTexture_ = nullptr;
    bool pendingSeeThrough_ = false;   // some vertex of the pending triangles is not fully opaque
    SDL_Texture* backdrop_ = nullptr;  // the world beside the column, at a third of the surface's size
    int backdropWidth_ = 0, backdropHeight_ = 0;
    double filled_ = 0;
    float lastFill_ = 0;
    bool countFill_ = false;
};

}  // namespace sdl
