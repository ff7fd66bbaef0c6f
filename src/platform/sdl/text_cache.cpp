#include "platform/sdl/text_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace sdl {
namespace {

constexpr uint64_t kKeepFrames = 120;
// Below this a text is unreadable anyway; it is drawn at this size even if it does not fit.
constexpr int kSmallestPixelSize = 6;

int WrapAlign(engine::Text::Align a) {
    switch (a) {
        case engine::Text::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::Text::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case engine::Text::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

int LineWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Lines may break at spaces and on either side of a CJK character, so only runs of other characters
// must fit whole: the widest such run.
int WidestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) widest = std::max(widest, LineWidth(font, word));
        word.clear();
    };
    size_t at = 0;
    for (const char32_t c : CodePoints(text)) {
        const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        const std::string character = text.substr(at, length);
        at += length;
        if (c == ' ' || c == '\n') {
            flush();
        } else if (c >= 0x2E80) {
            flush();
            widest = std::max(widest, LineWidth(font, character));
        } else {
            word += character;
        }
    }
    flush();
    return widest;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, r] : textures_) SDL_DestroyTexture(r.texture);
}

SDL_Surface* TextCache::Surface(const engine::TextLabel& label, int pixelSize, int wrap) {
    TTF_Font* font = fonts_.For(label.text, label.bold, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrapAlign(label.alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!surface) engine::Log::ErrorF("Cannot render text '{}': {}", label.text, TTF_GetError());
    return surface;
}

int TextCache::FitSize(const std::string& text, bool bold, int pixelSize, int width, int height) {
    for (int size = pixelSize;; size = std::max(kSmallestPixelSize, std::min(size - 1, size * 23 / 25))) {
        if (size <= kSmallestPixelSize) return kSmallestPixelSize;
        TTF_Font* font = fonts_.For(text, bold, size);
        if (!font) return size;
        if (WidestWord(font, text) > width) continue;
        const int lineWidth = LineWidth(font, text);
        const bool oneLine = lineWidth <= width && text.find('\n') == std::string::npos;
        if (oneLine) {
            if (TTF_FontHeight(font) <= height) return size;
            continue;
        }
        // Wrapped lines: measured by drawing them, as the wrapping is SDL_ttf's own.
        const int lines = std::max(2, (lineWidth + width - 1) / std::max(width, 1));
        if (TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font) > height) continue;
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(width));
        const bool fits = surface && surface->h <= height && surface->w <= width;
        if (surface) SDL_FreeSurface(surface);
        if (fits || !surface) return size;
    }
}

const TextCache::Rendered* TextCache::Render(const engine::TextLabel& label, int pixelSize, int wrap, int height) {
    const std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}", pixelSize, label.bold, static_cast<int>(label.alignment), wrap, height, label.text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    SDL_Surface* surface = Surface(label, FitSize(label.text, label.bold, pixelSize, wrap, height), wrap);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &textures_.emplace(key, Rendered{texture, w, h, frame_}).first->second;
}

void TextCache::Draw(const engine::TextLabel& label) {
    // Rendered at whole pixel sizes, then drawn at the exact size so a growing label moves smoothly.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label.pixelSize)));
    const float k = label.pixelSize / static_cast<float>(pixelSize);
    const Rendered* r = Render(label, pixelSize, std::max(1, static_cast<int>(std::floor(label.rect.width / k))),
                               std::max(1, static_cast<int>(std::floor(label.rect.height / k))));
    if (!r) return;
    const float w = static_cast<float>(r->width) * k, h = static_cast<float>(r->height) * k;
    float x = label.rect.x;
    if (label.alignment == engine::Text::Align::Center) x += (label.rect.width - w) * 0.5f;
    if (label.alignment == engine::Text::Align::Right) x += label.rect.width - w;
    const SDL_FRect dst{x, label.rect.y + (label.rect.height - h) * 0.5f, w, h};
    SDL_SetTextureColorMod(r->texture, Byte(label.color.r), Byte(label.color.g), Byte(label.color.b));
    SDL_SetTextureAlphaMod(r->texture, Byte(label.color.a));
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &dst);
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(textures_, [&](auto& item) {
        if (item.second.lastFrame + kKeepFrames >= frame_) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace sdl
