/*
 * Finds the font for a text: the first face that has all its characters, opened at the wanted
 * size. Load reads each file into memory once, and Sized opens every size from those bytes, so
 * they must stay in place as long as the fonts are open. Open fonts are shared through sized_ and
 * closed by this class, not by the caller.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/log.h"

namespace sdl {

std::vector<FontFace> DefaultFontFaces() {
    return {{"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
            {kDefaultFont, ""}};
}

namespace {

// Sizes kept open at once; a growing label passes through many sizes for a moment.
constexpr size_t kKeptSizes = 48;
// The size glyph coverage is checked at (coverage does not depend on size).
constexpr int kProbeSize = 16;

}  // namespace

FontSet::~FontSet() {
    for (auto& [key, kept] : sized_) TTF_CloseFont(kept.font);
}

// A face without a bold file uses its regular entry for bold too, so the file is not read twice.
// Non-empty bytes mean loaded; a failure is remembered, so it is logged once and not tried again.
const FontSet::File* FontSet::Load(size_t face, bool bold) {
    const bool ownBold = bold && !faces_[face].bold.empty();
    File& file = files_[face][ownBold ? 1 : 0];
    if (file.failed) return nullptr;
    if (!file.bytes.empty()) return &file;
    const std::string& path = ownBold ? faces_[face].bold : faces_[face].regular;
    std::ifstream in(path, std::ios::binary);
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (file.bytes.empty()) {
        engine::Log::ErrorF("Cannot read font {}; texts fall back to the next font", path);
        file.failed = true;
        return nullptr;
    }
    return &file;
}

TTF_Font* FontSet::Sized(size_t face, bool bold, int pixelSize) {
    const auto key = std::make_tuple(face, bold, pixelSize);
    if (auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    const File* file = Load(face, bold);
    if (!file) return nullptr;
    // The 1 lets the font close the stream with itself; the bytes remain the File's.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size())), 1, pixelSize);
    if (!font) {
        engine::Log::ErrorF("Cannot open font {}: {}", faces_[face].regular, TTF_GetError());
        return nullptr;
    }
    // No bold file of its own, so SDL_ttf thickens the regular one.
    if (bold && faces_[face].bold.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Closing the least recently used font ends pointers handed out for it earlier, so a caller
    // should use a font before asking for many others.
    if (sized_.size() >= kKeptSizes) {
        const auto oldest = std::min_element(sized_.begin(), sized_.end(),
                                             [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        sized_.erase(oldest);
    }
    sized_.emplace(key, Kept{font, ++uses_});
    return font;
}

// Tries the faces in order at the probe size. If none has every character, the last one that could
// be opened is used; null means that none could. A newline needs no glyph.
TTF_Font* FontSet::For(std::string_view text, bool bold, int pixelSize) {
    const std::vector<char32_t> characters = CodePoints(text);
    std::optional<size_t> chosen;
    for (size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* probe = Sized(face, bold, kProbeSize);
        if (!probe) continue;
        chosen = face;
        const bool hasAll = std::all_of(characters.begin(), characters.end(),
                                        [&](char32_t c) { return c == '\n' || TTF_GlyphIsProvided32(probe, static_cast<Uint32>(c)) != 0; });
        if (hasAll) break;
    }
    return chosen ? Sized(*chosen, bold, pixelSize) : nullptr;
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A byte that cannot start a character, or a sequence cut off by the text's end, becomes
        // U+FFFD and advances by one byte, so the loop always moves on.
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each following byte adds 6 bits: E2 82 AC
        // gives 2, then 0x82, then 0x20AC, the euro sign.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(length);
    }
    return out;
}

}  // namespace sdl
