/*
 * Turns a draw list into as few SDL calls as its order allows. Draw finds the topmost opaque
 * picture that hides all before it, lets the image cache prepare what is left, paints the
 * surroundings, and then sends the column's commands through DrawRange. DrawRange gathers
 * neighbouring triangles with the same texture and clip in pending_, and Flush draws them, so a
 * change of clip, target or viewport must wait until pending_ is flushed. The pixels filled on the
 * way add up in filled_, which Draw turns into lastFill_ at its end.
 */
#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/covered_area.h"
#include "engine/screen.h"

namespace sdl {
namespace {

// The backdrop beside a narrow column is drawn at this fraction of the surface's resolution: it is
// blurred and dimmed anyway, and drawn full size it cost more than the column itself.
constexpr int kBackdropDivisor = 3;
// The backdrop's brightness, as a colour modulation: what a black veil of alpha 140 leaves.
constexpr Uint8 kBackdropDim = 255 - 140;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Rounds outwards, so that a partly covered pixel stays inside: x 10.4 with width 5.2 gives 10 to
// 16, a width of 6. A negative size becomes an empty rectangle.
SDL_Rect ClipRect(const engine::DrawList& list, int clip) {
    const engine::Rect& r = list.clips[clip];
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

engine::Rect ToRect(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Whether the screen covers the whole render target, so one clear in its colour is enough.
bool FillsTheOutput(SDL_Renderer* renderer) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    // The viewport is in scaled units and the output in pixels, so the scale is applied before
    // comparing; the half rounds to the nearest pixel.
    return viewport.x == 0 && viewport.y == 0 && static_cast<int>(viewport.w * sx + 0.5f) >= w &&
           static_cast<int>(viewport.h * sy + 0.5f) >= h;
}

SDL_Rect ScreenRect() { return {0, 0, engine::Screen::width, engine::Screen::height}; }

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::vector<FontFace> fonts)
    : renderer_(renderer), images_(renderer), text_(renderer, std::move(fonts)) {}

DrawListRenderer::~DrawListRenderer() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

// Draws the batch in one call and empties it. A texture brings its own blend mode, while
// untextured triangles use the renderer's draw blend mode, so opaque ones can skip blending. The
// texture's mode is put back afterwards, because FirstVisible reads it to tell which pictures are
// opaque.
void DrawListRenderer::Flush() {
    if (pending_.empty()) return;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (pendingTexture_) SDL_GetTextureBlendMode(pendingTexture_, &mode);
    // An opaque picture drawn faded needs its blending back for the while.
    const bool fadedOpaque = pendingTexture_ && mode == SDL_BLENDMODE_NONE && pendingSeeThrough_;
    if (fadedOpaque) SDL_SetTextureBlendMode(pendingTexture_, SDL_BLENDMODE_BLEND);
    if (!pendingTexture_) SDL_SetRenderDrawBlendMode(renderer_, pendingSeeThrough_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, pendingTexture_, pending_.data(), static_cast<int>(pending_.size()), nullptr, 0);
    if (fadedOpaque) SDL_SetTextureBlendMode(pendingTexture_, SDL_BLENDMODE_NONE);
    pending_.clear();
    pendingSeeThrough_ = false;
}

// SDL does not say how much a null rectangle covered, so the caller passes the size to count.
void DrawListRenderer::FillRect(const SDL_Rect* rect, int targetWidth, int targetHeight) {
    SDL_RenderFillRect(renderer_, rect);
    filled_ += rect ? static_cast<double>(rect->w) * rect->h : static_cast<double>(targetWidth) * targetHeight;
}

SDL_Texture* DrawListRenderer::TextureOf(const engine::DrawList& list, const engine::DrawCommand& c) {
    return c.image >= 0 ? images_.Get(list.images[c.image], c.imageSize) : nullptr;
}

// The requests point into the list's own images, so they hold only while this list is unchanged;
// the next call clears them. Commands before `first` are left out, so hidden pictures are not
// prepared here.
void DrawListRenderer::PrepareImages(const engine::DrawList& list, size_t first) {
    requests_.clear();
    for (size_t i = first; i < list.commands.size(); ++i) {
        const engine::DrawCommand& c = list.commands[i];
        if (c.image >= 0) requests_.push_back({&list.images[c.image], c.imageSize});
    }
    images_.Prepare(requests_);
}

// Walks back from the last world command, so the first match is the topmost cover and everything
// before it can be skipped. Only an unclipped quad counts, with every vertex fully opaque and a
// texture that does not blend; anything else could let lower commands show through. The result is
// also 0 when nothing covers the screen, which is why Draw clears the background in that case.
size_t DrawListRenderer::FirstVisible(const engine::DrawList& list) {
    const engine::Rect screen = ToRect(ScreenRect());
    const float screenArea = screen.width * screen.height;
    for (size_t i = list.worldCommands; i-- > 0;) {
        const engine::DrawCommand& c = list.commands[i];
        // One quad of one picture: a batch of several could add up to the screen's area without covering it.
        if (c.kind != engine::DrawCommand::Kind::Triangles || c.clip >= 0 || c.count != 6 || c.image < 0) continue;
        const engine::Vertex* v = &list.vertices[c.first];
        if (std::any_of(v, v + 6, [](const engine::Vertex& x) { return x.color.a < 1; })) continue;
        SDL_Texture* texture = TextureOf(list, c);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (!texture || SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE) continue;
        const float covered = engine::CoveredArea(v[0].position, v[1].position, v[2].position, screen) +
                              engine::CoveredArea(v[3].position, v[4].position, v[5].position, screen);
        // The tolerance absorbs float rounding in the two areas: on a 1080 by 2280 screen it is
        // about 246 of 2,462,400 pixels.
        if (covered >= screenArea * 0.9999f) return i;
    }
    return 0;
}

void DrawListRenderer::Draw(const engine::DrawList& list) {
    filled_ = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const SDL_Color bg = ToSdl(list.clearColor);
    const bool column = engine::Screen::width < engine::Screen::surfaceWidth;
    // This comes before PrepareImages, which needs to know where drawing starts.
    const size_t first = FirstVisible(list);
    PrepareImages(list, first);
    if (!column && FillsTheOutput(renderer_)) {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        // With a later `first`, the covering picture paints every pixel of the screen, so a clear
        // would be wasted filling.
        if (first == 0) FillRect(nullptr, outputWidth, outputHeight);
    } else {
        if (column) {
            DrawBackdrop(list, first);
        } else {
            // The bars beside a letterboxed screen are black.
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            FillRect(nullptr, outputWidth, outputHeight);
        }
        const SDL_Rect rect{engine::Screen::columnX, 0, engine::Screen::width, engine::Screen::height};
        // From here on positions count from the column's left edge, and a null rectangle fills
        // just the column.
        SDL_RenderSetViewport(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        if (first == 0) FillRect(nullptr, rect.w, rect.h);
    }
    DrawRange(list, first, list.commands.size(), true, {}, ScreenRect());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    text_.EndFrame();
    images_.EndFrame(list.releaseUndrawnImages);
    trim_.Freed(text_.TakeFreedBytes() + images_.TakeFreedBytes());
    const double surface = static_cast<double>(engine::Screen::surfaceWidth) * engine::Screen::surfaceHeight;
    lastFill_ = surface > 0 ? static_cast<float>(filled_ / surface) : 0.0f;
}

void DrawListRenderer::DrawBackdrop(const engine::DrawList& list, size_t first) {
    // The column's world, enlarged about its centre until it covers the surface, then dimmed, so the
    // level's own art runs out to the window's sides instead of black bars. It is drawn small and
    // stretched, which blurs it: that suits a backdrop.
    const int sw = engine::Screen::surfaceWidth, sh = engine::Screen::surfaceHeight;
    // Rounded up, and at least 1, as a texture needs a size: 1000 pixels become 334.
    const int bw = std::max(1, (sw + kBackdropDivisor - 1) / kBackdropDivisor),
              bh = std::max(1, (sh + kBackdropDivisor - 1) / kBackdropDivisor);
    if (!backdrop_ || bw != backdropWidth_ || bh != backdropHeight_) {
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
        backdropWidth_ = bw, backdropHeight_ = bh;
        if (!backdrop_) {
            engine::Log::ErrorF("Cannot make the backdrop beside the column: {}; the sides stay dark", SDL_GetError());
            // With no texture left, the next frame tries to make it again.
            backdropWidth_ = backdropHeight_ = 0;
        } else {
            SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(backdrop_, kBackdropDim, kBackdropDim, kBackdropDim);
        }
    }
    const SDL_Color bg = ToSdl(list.clearColor);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Without a target to draw into, the whole surface turns black and the column is drawn over it
    // as usual.
    if (!backdrop_ || SDL_SetRenderTarget(renderer_, backdrop_) != 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        FillRect(nullptr, sw, sh);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    FillRect(nullptr, bw, bh);
    const auto cw = static_cast<float>(engine::Screen::width), ch = static_cast<float>(engine::Screen::height);
    // The larger ratio makes the column cover the surface both ways, and bw / sw brings that down
    // to the backdrop's size. A 507 by 1080 column on a 1920 by 1080 surface: max(3.79, 1) * 640 /
    // 1920 = 1.26, so it is drawn about 640 by 1363 into 640 by 360, and `place` centres it,
    // cutting off top and bottom.
    const float k = std::max(static_cast<float>(sw) / cw, static_cast<float>(sh) / ch) * static_cast<float>(bw) / static_cast<float>(sw);
    const engine::Affine2D place{k, 0, 0, k, bw * 0.5f - cw * 0.5f * k, bh * 0.5f - ch * 0.5f * k};
    // World commands alone, without clips, whose rectangles are in column pixels and would not fit
    // the enlarged picture. Starting at `first` works here too, since a picture that covers the
    // screen also covers the backdrop once enlarged.
    DrawRange(list, first, list.worldCommands, false, place, {0, 0, bw, bh});
    SDL_SetRenderTarget(renderer_, previous);
    // Only the sides show: the column is drawn over the middle.
    const int left = engine::Screen::columnX, right = engine::Screen::columnX + engine::Screen::width;
    // Maps a surface x to the backdrop, rounded up. With the column from 706 to 1213 of 1920 and a
    // backdrop 640 wide, the left side takes 0 to 236 and the right side 404 to 640, so both reach
    // the column's edge.
    const auto srcX = [&](int x) { return static_cast<int>(std::ceil(static_cast<double>(x) * bw / sw)); };
    if (left > 0) {
        const SDL_Rect src{0, 0, std::max(1, srcX(left)), bh}, dst{0, 0, left, sh};
        SDL_RenderCopy(renderer_, backdrop_, &src, &dst);
        filled_ += static_cast<double>(dst.w) * dst.h;
    }
    if (right < sw) {
        const int from = std::min(bw - 1, srcX(right) - 1);
        const SDL_Rect src{from, 0, bw - from, bh}, dst{right, 0, sw - right, sh};
        SDL_RenderCopy(renderer_, backdrop_, &src, &dst);
        filled_ += static_cast<double>(dst.w) * dst.h;
    }
}

void DrawListRenderer::DrawRange(const engine::DrawList& list, size_t begin, size_t end, bool clipped, engine::Affine2D place,
                                 SDL_Rect bounds) {
    // Differs from -1, which stands for no clip, so the first command always sets the clip
    // rectangle and inherits none.
    int clip = -2;  // none set yet
    engine::Rect counted = ToRect(bounds);
    for (size_t i = begin; i < end; ++i) {
        const engine::DrawCommand& c = list.commands[i];
        // The text cache is given no `place`, so a label could not be enlarged with the rest of
        // the backdrop.
        if (c.kind == engine::DrawCommand::Kind::Label && !clipped) continue;
        SDL_Texture* texture = nullptr;
        if (c.kind == engine::DrawCommand::Kind::Triangles && c.image >= 0) {
            texture = TextureOf(list, c);
            if (!texture) continue;  // logged once by the cache
        }
        const int wantClip = clipped ? c.clip : -1;
        const bool joins = c.kind == engine::DrawCommand::Kind::Triangles && wantClip == clip && texture == pendingTexture_;
        // Whatever cannot join the batch draws it first, under the old clip; this keeps the list's
        // order, labels included.
        if (!joins) {
            Flush();
            if (wantClip != clip) {
                clip = wantClip;
                SDL_Rect area = bounds;
                if (clip >= 0) {
                    const SDL_Rect r = ClipRect(list, clip);
                    SDL_RenderSetClipRect(renderer_, &r);
                    // `counted` follows the clip, so that pixels cut away are not counted as
                    // filled.
                    if (!SDL_IntersectRect(&r, &bounds, &area)) area = {0, 0, 0, 0};
                } else {
                    SDL_RenderSetClipRect(renderer_, nullptr);
                }
                counted = ToRect(area);
            }
        }
        if (c.kind == engine::DrawCommand::Kind::Label) {
            // A label is drawn at once, the batch before it having been flushed above. Only the
            // part of it inside `counted` adds to the fill.
            const SDL_FRect drawn = text_.Draw(list.labels[c.label]);
            const float w = std::min(drawn.x + drawn.w, counted.x + counted.width) - std::max(drawn.x, counted.x);
            const float h = std::min(drawn.y + drawn.h, counted.y + counted.height) - std::max(drawn.y, counted.y);
            if (w > 0 && h > 0) filled_ += static_cast<double>(w) * h;
            continue;
        }
        pendingTexture_ = texture;
        for (uint32_t v = c.first; v < c.first + c.count; ++v) {
            const engine::Vertex& vertex = list.vertices[v];
            const engine::Vec2 p = place.Apply(vertex.position);
            pending_.push_back({{p.x, p.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
            if (vertex.color.a < 1) pendingSeeThrough_ = true;
        }
        // Taken after the loop, because push_back may move the buffer. It points at this command's
        // first vertex: with 18 pending and a count of 6, at index 12. These positions have
        // already been through `place`, so they match `counted`.
        const SDL_Vertex* t = pending_.data() + pending_.size() - c.count;
        for (uint32_t v = 0; countFill_ && v + 2 < c.count; v += 3) {
            const auto at = [&](uint32_t k) { return engine::Vec2{t[v + k].position.x, t[v + k].position.y}; };
            filled_ += engine::CoveredArea(at(0), at(1), at(2), counted);
        }
    }
    // The last batch must go out before the caller changes the target, viewport or clip.
    Flush();
}

}  // namespace sdl
