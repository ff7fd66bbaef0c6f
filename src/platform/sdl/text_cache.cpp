#include "platform/sdl/text_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The width of the text set on one line without wrapping; 0 if it cannot be measured.
int LineWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// The height of `text` wrapped at `width`, measured by drawing it, as the wrapping is SDL_ttf's own.
int WrappedHeight(TTF_Font* font, const std::string& text, int width) {
    SDL_Surface* s = TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(width));
    const int h = s ? s->h : 0;
    if (s) SDL_FreeSurface(s);
    return h;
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
        // The length in UTF-8 bytes, worked out from the code point, keeps `at` in step with the
        // loop: U+00E9 takes 2 bytes, U+4E2D takes 3.
        const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        const std::string character = text.substr(at, length);
        at += length;
        if (c == ' ' || c == '\n') {
            flush();
        } else if (c >= 0x2E80) {
            // The run before this character ends here, and the character is measured alone, since
            // a line may break on both its sides.
            flush();
            widest = std::max(widest, LineWidth(font, character));
        } else {
            word += character;
        }
    }
    // The last run has no space after it to end it.
    flush();
    return widest;
}

}  // namespace

TextCache::~TextCache() {
    // The renderer must still exist here, because SDL destroys a renderer's textures along with
    // it.
    for (auto& [key, r] : textures_) SDL_DestroyTexture(r.texture);
}

SDL_Surface* TextCache::Surface(const engine::TextLabel& label, const std::string& text, int pixelSize, int wrap) {
    TTF_Font* font = fonts_.For(text, label.bold, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrapAlign(label.alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!surface) engine::Log::ErrorF("Cannot render text '{}': {}", engine::Excerpt(text), TTF_GetError());
    return surface;
}

// Tests run from cheap to costly: the widest word, then a single line, then a lower bound on the
// wrapped height, and only then a trial rendering. The width must be at least 1, as it is a
// divisor below; FitSize sees to that.
bool TextCache::Fits(const std::string& text, bool bold, int pixelSize, int width, int height) {
    TTF_Font* font = fonts_.For(text, bold, pixelSize);
    if (!font) return true;  // nothing will be drawn
    if (WidestWord(font, text) > width) return false;
    const int lineWidth = LineWidth(font, text);
    if (lineWidth <= width && text.find('\n') == std::string::npos) return TTF_FontHeight(font) <= height;
    // Wrapped lines: a cheap lower bound first, then measured by drawing them, as the wrapping is SDL_ttf's own.
    const int lines = std::max(2, (lineWidth + width - 1) / width);
    // A 250-pixel line in a width of 100 needs at least 3 lines; with a font height of 20 and a
    // line skip of 24 that is 20 + 2 * 24 = 68 pixels, so a height of 60 is refused without
    // rendering.
    if (TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font) > height) return false;
    SDL_Surface* surface = TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(width));
    if (!surface) return true;  // the drawing reports the failure
    const bool fits = surface->h <= height && surface->w <= width;
    SDL_FreeSurface(surface);
    return fits;
}

int TextCache::BalancedWrap(const std::string& text, bool bold, int pixelSize, int wrap) {
    TTF_Font* font = fonts_.For(text, bold, pixelSize);
    const int lineWidth = font ? LineWidth(font, text) : 0;
    if (lineWidth <= wrap) return wrap;
    const auto linesHeight = [&](int width) { return WrappedHeight(font, text, width); };
    const int height = linesHeight(wrap);
    // n even lines are each about a line's width over n; over n + 1, to be sure, with the widest word the floor.
    const int lines = std::max(1, height / std::max(1, TTF_FontLineSkip(font)));
    int narrow = std::max({1, WidestWord(font, text), lineWidth / (lines + 1)}), wide = wrap;
    while (narrow < wide) {
        const int mid = (narrow + wide) / 2;
        if (linesHeight(mid) <= height)
            wide = mid;
        else
            narrow = mid + 1;
    }
    return wide;
}

// Shrinks by about 8% a step, 50 to 46 to 42, and takes the first size that fits, which need not
// be the largest. A requested size of 6 or less is returned unchanged.
int TextCache::FitSize(const std::string& text, bool bold, int pixelSize, int width, int height) {
    int size = pixelSize;
    while (size > kSmallestPixelSize && !Fits(text, bold, size, std::max(width, 1), height))
        size = std::max(kSmallestPixelSize, std::min(size - 1, size * 23 / 25));
    return size;
}

std::string TextCache::ShownText(const std::string& text, bool bold, int pixelSize, int width, int height) {
    if (Fits(text, bold, pixelSize, width, height)) return text;
    TTF_Font* font = fonts_.For(text, bold, pixelSize);
    if (!font) return text;
    const auto ended = [&](size_t bytes) {
        const size_t last = bytes == 0 ? std::string::npos : text.find_last_not_of(" \n", bytes - 1);
        return (last == std::string::npos ? std::string() : text.substr(0, last + 1)) + "…";
    };
    // No glyph is narrower than a pixel, so the box never shows more characters than its lines have pixels.
    const int lines = 1 + std::max(0, height - TTF_FontHeight(font)) / std::max(1, TTF_FontLineSkip(font));
    const size_t most = static_cast<size_t>(lines) * static_cast<size_t>(width);
    std::vector<size_t> ends;  // the byte after each of the first characters
    for (size_t at = 0; at < text.size() && ends.size() < most;) {
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
        ends.push_back(at);
    }
    // A word wider than the box is broken by the wrapping: a text no taller than the box stays whole.
    const bool whole = !ends.empty() && ends.back() == text.size();
    if (whole && WrappedHeight(font, text, width) <= height) return text;
    // The most characters whose lines still fit: fewer never take more lines.
    size_t fit = 0, over = whole ? ends.size() : ends.size() + 1;
    while (fit + 1 < over) {
        const size_t mid = (fit + over) / 2;
        if (WrappedHeight(font, ended(ends[mid - 1]), width) <= height)
            fit = mid;
        else
            over = mid;
    }
    return ended(fit == 0 ? 0 : ends[fit - 1]);
}

const TextCache::Rendered* TextCache::Render(const engine::TextLabel& label, int pixelSize, int wrap, int height) {
    const std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}", pixelSize, label.bold, static_cast<int>(label.alignment), wrap, height, label.text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    const int size = FitSize(label.text, label.bold, pixelSize, wrap, height);
    const std::string shown = ShownText(label.text, label.bold, size, wrap, height);
    SDL_Surface* surface = Surface(label, shown, size, BalancedWrap(shown, label.bold, size, wrap));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &textures_.emplace(key, Rendered{texture, w, h, frame_}).first->second;
}

SDL_FRect TextCache::Draw(const engine::TextLabel& label) {
    // Rendered at whole pixel sizes, then drawn at the exact size so a growing label moves smoothly.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label.pixelSize)));
    const float k = label.pixelSize / static_cast<float>(pixelSize);
    const Rendered* r = Render(label, pixelSize, std::max(1, static_cast<int>(std::floor(label.rect.width / k))),
                               std::max(1, static_cast<int>(std::floor(label.rect.height / k))));
    if (!r) return {};
    const float w = static_cast<float>(r->width) * k, h = static_cast<float>(r->height) * k;
    float x = label.rect.x;
    if (label.alignment == engine::Text::Align::Center) x += (label.rect.width - w) * 0.5f;
    if (label.alignment == engine::Text::Align::Right) x += label.rect.width - w;
    const SDL_FRect dst{x, label.rect.y + (label.rect.height - h) * 0.5f, w, h};
    SDL_SetTextureColorMod(r->texture, Byte(label.color.r), Byte(label.color.g), Byte(label.color.b));
    SDL_SetTextureAlphaMod(r->texture, Byte(label.color.a));
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &dst);
    return dst;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(textures_, [&](auto& item) {
        if (item.second.lastFrame + kKeepFrames >= frame_) return false;
        SDL_DestroyTexture(item.second.texture);
        freed_ += int64_t{item.second.width} * item.second.height * 4;
        return true;
    });
}

}  // namespace sdl
