#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void SetClip(SDL_Renderer* renderer, const engine::DrawList& list, int clip) {
    if (clip < 0) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const engine::Rect& r = list.clips[clip];
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer, &rect);
}

// Whether the screen covers the whole render target, so one clear in its colour is enough.
bool FillsTheOutput(SDL_Renderer* renderer) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    return viewport.x == 0 && viewport.y == 0 && static_cast<int>(viewport.w * sx + 0.5f) >= w &&
           static_cast<int>(viewport.h * sy + 0.5f) >= h;
}


}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::vector<FontFace> fonts)
    : renderer_(renderer), images_(renderer), text_(renderer, std::move(fonts)) {}

void DrawListRenderer::Flush() {
    if (!pending_.empty())
        SDL_RenderGeometry(renderer_, pendingTexture_, pending_.data(), static_cast<int>(pending_.size()), nullptr, 0);
    pending_.clear();
}

void DrawListRenderer::Draw(const engine::DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(list.clearColor);
    if (FillsTheOutput(renderer_)) {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    } else {
        // Clearing covers the whole window, so the bars beside a letterboxed screen are black; the fill is the screen.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int clip = -2;  // none set yet
    for (const engine::DrawCommand& c : list.commands) {
        SDL_Texture* texture = nullptr;
        if (c.kind == engine::DrawCommand::Kind::Triangles && c.image >= 0) {
            texture = images_.Get(list.images[c.image], c.imageSize);
            if (!texture) continue;  // logged once by the cache
        }
        const bool joins = c.kind == engine::DrawCommand::Kind::Triangles && c.clip == clip && texture == pendingTexture_;
        if (!joins) {
            Flush();
            if (c.clip != clip) SetClip(renderer_, list, clip = c.clip);
        }
        if (c.kind == engine::DrawCommand::Kind::Label) {
            text_.Draw(list.labels[c.label]);
            continue;
        }
        pendingTexture_ = texture;
        for (uint32_t i = c.first; i < c.first + c.count; ++i) {
            const engine::Vertex& v = list.vertices[i];
            pending_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
}

}  // namespace sdl
