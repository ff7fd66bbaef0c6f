#pragma once
// The fonts labels are drawn with, in order of preference: a label takes the first face that has
// every one of its glyphs, so English is drawn in the rounded Latin face and Chinese in the CJK one.

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
    explicit FontSet(std::vector<FontFace> faces) : faces_(std::move(faces)), files_(faces_.size()) {}
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font of the first face that draws every character of `text`, at `pixelSize` (the last face
    // that opens when none has them all); null when no face opens.
    TTF_Font* For(std::string_view text, bool bold, int pixelSize);

private:
    struct File {
        std::vector<char> bytes;  // the whole font file, which the fonts opened from it read
        bool failed = false;
    };
    struct Kept {
        TTF_Font* font;
        uint64_t lastUse;
    };
    // The font file of a face and style, read once; null when it cannot be.
    const File* Load(size_t face, bool bold);
    // A face at one size, opened once and kept while it is used (a font's size is fixed, so that the
    // glyphs it has drawn stay cached for the labels of that size).
    TTF_Font* Sized(size_t face, bool bold, int pixelSize);

    std::vector<FontFace> faces_;
    std::vector<std::array<File, 2>> files_;  // regular, bold
    std::map<std::tuple<size_t, bool, int>, Kept> sized_;
    uint64_t uses_ = 0;
};

// The code points of UTF-8 text; a malformed byte counts as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text);

}  // namespace sdl
