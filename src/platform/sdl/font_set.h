#pragma once
// The fonts labels are drawn with, in order of preference: a label takes the first face that has
// every one of its glyphs, so English is drawn in the rounded Latin face and Chinese in the CJK one.

#include <SDL2/SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace sdl {

// The CJK font, which has Latin letters too: the last resort for any text.
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct FontFace {
    std::string regular;
    std::string bold;  // empty: the regular file drawn with a synthetic bold
};

// Comfortaa (fonts-comfortaa) for Latin texts, then WenQuanYi Micro Hei (fonts-wqy-microhei).
std::vector<FontFace> DefaultFontFaces();

class FontSet {
public:
    explicit FontSet(std::vector<FontFace> faces) : faces_(std::move(faces)), opened_(faces_.size()) {}
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font of the first face that draws every character of `text`, set to `pixelSize` (the last face
    // that opens when none has them all); null when no face opens.
    TTF_Font* For(std::string_view text, bool bold, int pixelSize);

private:
    struct Opened {
        TTF_Font* fonts[2] = {nullptr, nullptr};  // regular, bold
        bool failed[2] = {false, false};
    };
    TTF_Font* Open(size_t face, bool bold);

    std::vector<FontFace> faces_;
    std::vector<Opened> opened_;
};

// The code points of UTF-8 text; a malformed byte counts as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text);

}  // namespace sdl
