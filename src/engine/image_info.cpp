/*
 * Finds the width and height of a PNG or SVG image from the start of the file alone. The file
 * extension picks the reader: a PNG gives its size at fixed header offsets, while an SVG has its
 * root tag cut out as text and searched for attributes. An SVG's own width and height win, and its
 * viewBox is the fallback. Whatever cannot be read as a size ends as an empty result, without a
 * reason.
 */
#include "engine/image_info.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
namespace {

std::optional<Vec2> PngSize(std::ifstream& in) {
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file shorter than 24 bytes leaves the stream failed, so the zeros left in the header are
    // never taken for a size.
    if (!in || !std::equal(std::begin(signature), std::end(signature), header.begin())) return std::nullopt;
    // PNG stores integers with the high byte first: 00 00 01 2c gives 256 + 44 = 300.
    auto be32 = [&](size_t at) {
        return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return Vec2{be32(16), be32(20)};  // IHDR width and height
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The quoted value of attribute `name` in an opening tag, or nothing. The name must stand on its
// own: "width" is not found inside "stroke-width".
std::optional<std::string_view> AttributeValue(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const size_t close = tag.find(tag[i], i + 1);
        // An unclosed quote ends the search, since no later match could be told from the value's
        // own text.
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// Reads the numbers of `text` separated by spaces or commas into `out`; false when anything else
// is there, or more numbers than `out` holds.
template <size_t N>
bool Numbers(std::string_view text, std::array<float, N>& out, size_t& count, std::string_view unit = {}) {
    count = 0;
    size_t i = 0;
    while (true) {
        while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
        // Empty or blank text succeeds with a count of 0, so callers must check the count as well
        // as the result.
        if (i == text.size()) return true;
        if (count == N) return false;
        // strtof needs a terminated string, which a view does not give, so at most 32 characters
        // are copied for each number.
        const std::string number(text.substr(i, std::min<size_t>(32, text.size() - i)));
        char* end = nullptr;
        out[count] = std::strtof(number.c_str(), &end);
        if (end == number.c_str()) return false;
        i += static_cast<size_t>(end - number.c_str());
        ++count;
        // With "120px" and the unit "px", strtof stops after 120 and the unit is skipped. With
        // "100%" the next round finds no number at "%" and the whole text is refused.
        if (!unit.empty() && text.substr(i, unit.size()) == unit) i += unit.size();
    }
}

// A length attribute in user units or pixels ("120", "120px").
std::optional<float> Length(std::string_view tag, std::string_view name) {
    const auto value = AttributeValue(tag, name);
    std::array<float, 1> n{};
    size_t count = 0;
    // Written as a negated comparison so that NaN, which strtof accepts, is refused along with
    // negative lengths.
    if (!value || !Numbers(*value, n, count, "px") || count != 1 || !(n[0] >= 0)) return std::nullopt;
    return n[0];
}

std::optional<Vec2> SvgSize(std::ifstream& in) {
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 4096 bytes fails the full read but still delivers its bytes, so the
    // count decides and not the stream state.
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    const size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag = std::string_view(head).substr(open, close - open);
    const auto w = Length(tag, "width"), h = Length(tag, "height");
    if (w && h) return Vec2{*w, *h};
    const auto viewBox = AttributeValue(tag, "viewBox");
    std::array<float, 4> box{};
    size_t count = 0;
    // A viewBox is min-x, min-y, width, height: "0 0 24 16" gives 24 by 16.
    if (viewBox && Numbers(*viewBox, box, count) && count == 4 && box[2] >= 0 && box[3] >= 0) return Vec2{box[2], box[3]};
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> ReadImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The comparison is case-sensitive, so ".PNG" yields nothing.
    if (file.extension() == ".png") return PngSize(in);
    if (file.extension() == ".svg") return SvgSize(in);
    return std::nullopt;
}

}  // namespace engine
