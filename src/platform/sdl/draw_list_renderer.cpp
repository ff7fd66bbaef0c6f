#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/screen.h"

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
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(list.clearColor);
    const bool column = engine::Screen::width < engine::Screen::surfaceWidth;
    if (!column && FillsTheOutput(renderer_)) {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    } else {
        // Clearing covers the whole window, so the bars beside a letterboxed screen are black; the fill is the screen.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (column) DrawBackdrop(list);
        const SDL_Rect rect{engine::Screen::columnX, 0, engine::Screen::width, engine::Screen::height};
        SDL_RenderSetViewport(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    DrawRange(list, 0, list.commands.size(), true, {});
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    text_.EndFrame();
    images_.EndFrame(list.releaseUndrawnImages);
    trim_.Freed(text_.TakeFreedBytes() + images_.TakeFreedBytes());
}

void DrawListRenderer::DrawBackdrop(const engine::DrawList& list) {
    // The column's world, enlarged about its centre until it covers the surface, then dimmed, so the
    // level's own art runs out to the window's sides instead of black bars. The images keep the size
    // they are rasterised at for the column: the enlargement blurs them, which suits a backdrop.
    const auto cw = static_cast<float>(engine::Screen::width), ch = static_cast<float>(engine::Screen::height);
    const auto sw = static_cast<float>(engine::Screen::surfaceWidth), sh = static_cast<float>(engine::Screen::surfaceHeight);
    const float k = std::max(sw / cw, sh / ch);
    const engine::Affine2D place{k, 0, 0, k, sw * 0.5f - cw * 0.5f * k, sh * 0.5f - ch * 0.5f * k};
    const SDL_Color bg = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    DrawRange(list, 0, list.worldCommands, false, place);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 140);
    SDL_RenderFillRect(renderer_, nullptr);
}

void DrawListRenderer::DrawRange(const engine::DrawList& list, size_t begin, size_t end, bool clipped, engine::Affine2D place) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int clip = -2;  // none set yet
    for (size_t i = begin; i < end; ++i) {
        const engine::DrawCommand& c = list.commands[i];
        if (c.kind == engine::DrawCommand::Kind::Label && !clipped) continue;
        SDL_Texture* texture = nullptr;
        if (c.kind == engine::DrawCommand::Kind::Triangles && c.image >= 0) {
            texture = images_.Get(list.images[c.image], c.imageSize);
            if (!texture) continue;  // logged once by the cache
        }
        const int wantClip = clipped ? c.clip : -1;
        const bool joins = c.kind == engine::DrawCommand::Kind::Triangles && wantClip == clip && texture == pendingTexture_;
        if (!joins) {
            Flush();
            if (wantClip != clip) SetClip(renderer_, list, clip = wantClip);
        }
        if (c.kind == engine::DrawCommand::Kind::Label) {
            text_.Draw(list.labels[c.label]);
            continue;
        }
        pendingTexture_ = texture;
        for (uint32_t v = c.first; v < c.first + c.count; ++v) {
            const engine::Vertex& vertex = list.vertices[v];
            const engine::Vec2 p = place.Apply(vertex.position);
            pending_.push_back({{p.x, p.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
        }
    }
    Flush();
}

}  // namespace sdl
