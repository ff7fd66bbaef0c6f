#include "platform/sdl/font_set.h"

#include <algorithm>

#include "engine/log.h"

namespace sdl {

std::vector<FontFace> DefaultFontFaces() {
    return {{"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
            {kDefaultFont, ""}};
}

FontSet::~FontSet() {
    for (Opened& o : opened_)
        for (TTF_Font* f : o.fonts)
            if (f) TTF_CloseFont(f);
}

TTF_Font* FontSet::Open(size_t face, bool bold) {
    const int style = bold ? 1 : 0;
    Opened& o = opened_[face];
    if (o.fonts[style] || o.failed[style]) return o.fonts[style];
    const bool synthetic = bold && faces_[face].bold.empty();
    const std::string& file = bold && !synthetic ? faces_[face].bold : faces_[face].regular;
    o.fonts[style] = TTF_OpenFont(file.c_str(), 16);
    if (!o.fonts[style]) {
        engine::Log::ErrorF("Cannot open font {}: {}; texts fall back to the next font", file, TTF_GetError());
        o.failed[style] = true;
        return nullptr;
    }
    if (synthetic) TTF_SetFontStyle(o.fonts[style], TTF_STYLE_BOLD);
    return o.fonts[style];
}

TTF_Font* FontSet::For(std::string_view text, bool bold, int pixelSize) {
    const std::vector<char32_t> characters = CodePoints(text);
    TTF_Font* chosen = nullptr;
    for (size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* font = Open(face, bold);
        if (!font) continue;
        chosen = font;
        const bool hasAll = std::all_of(characters.begin(), characters.end(), [&](char32_t c) {
            return c == '\n' || TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
        });
        if (hasAll) break;
    }
    if (chosen) TTF_SetFontSize(chosen, pixelSize);
    return chosen;
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(length);
    }
    return out;
}

}  // namespace sdl
