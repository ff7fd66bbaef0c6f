#include "engine/image_info.h"

#include <array>
#include <fstream>
#include <regex>
#include <string>

namespace engine {
namespace {

std::optional<Vec2> PngSize(std::ifstream& in) {
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(std::begin(signature), std::end(signature), header.begin())) return std::nullopt;
    auto be32 = [&](size_t at) {
        return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return Vec2{be32(16), be32(20)};  // IHDR width and height
}

std::optional<float> Attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, pattern)) return std::nullopt;
    return std::stof(m[1].str());
}

std::optional<Vec2> SvgSize(std::ifstream& in) {
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    const size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag = head.substr(open, close - open);
    auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (w && h) return Vec2{*w, *h};
    std::smatch m;
    if (std::regex_search(tag, m, std::regex("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)")))
        return Vec2{std::stof(m[1].str()), std::stof(m[2].str())};
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> ReadImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    if (file.extension() == ".png") return PngSize(in);
    if (file.extension() == ".svg") return SvgSize(in);
    return std::nullopt;
}

}  // namespace engine
