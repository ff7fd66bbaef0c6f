#include "platform/sdl/text_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace sdl {
namespace {

constexpr uint64_t kKeepFrames = 120;

int WrapAlign(engine::Text::Align a) {
    switch (a) {
        case engine::Text::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::Text::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case engine::Text::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, r] : textures_) SDL_DestroyTexture(r.texture);
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(bool bold) {
    TTF_Font*& font = fonts_[bold ? 1 : 0];
    if (font || fontFailed_) return font;
    font = TTF_OpenFont(fontFile_.c_str(), 16);
    if (!font) {
        engine::Log::ErrorF("Cannot open font {}: {}; text is not drawn", fontFile_, TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

const TextCache::Rendered* TextCache::Render(const engine::TextLabel& label, int pixelSize, int wrap) {
    const std::string key = fmt::format("{}|{}|{}|{}|{}", pixelSize, label.bold, static_cast<int>(label.alignment), wrap, label.text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(label.bold);
    if (!font) return nullptr;
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontWrappedAlign(font, WrapAlign(label.alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!surface) {
        engine::Log::ErrorF("Cannot render text '{}': {}", label.text, TTF_GetError());
        return nullptr;
    }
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
    const Rendered* r = Render(label, pixelSize, std::max(1, static_cast<int>(std::ceil(label.rect.width / k))));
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
