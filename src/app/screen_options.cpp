/*
 * Turns two option strings into checked pixel values. Both parsers split the text, insist on an
 * exact number of fields, convert each with Number and test its range, so one bad field rejects
 * the whole option. kLargestSide is the upper bound for both.
 */
#include "app/screen_options.h"

#include <cmath>
#include <vector>

#include "engine/std_compat.h"

namespace app {
namespace {

constexpr int kLargestSide = 16384;

// The whole of `text` as a number, or null.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = engine::FromChars(text.data(), end, value);
    if (error != std::errc{} || at != end) return std::nullopt;
    return value;
}

// Empty parts are kept: "720x" gives "720" and "", and Number then refuses the empty one. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(const std::string& text) {
    const auto parts = Split(text, 'x');
    if (parts.size() != 2) return std::nullopt;
    const auto w = Number<int>(parts[0]), h = Number<int>(parts[1]);
    if (!w || !h || *w < 1 || *h < 1 || *w > kLargestSide || *h > kLargestSide) return std::nullopt;
    return ScreenSize{*w, *h};
}

std::optional<engine::Insets> ParseSafeArea(const std::string& text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 4) return std::nullopt;
    float values[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto v = Number<float>(parts[i]);
        // A NaN makes both range comparisons false and would pass them, hence the separate
        // finiteness test.
        if (!v || !std::isfinite(*v) || *v < 0 || *v > kLargestSide) return std::nullopt;
        values[i] = *v;
    }
    return engine::Insets{values[0], values[1], values[2], values[3]};
}

}  // namespace app
