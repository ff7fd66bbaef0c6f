// A picture's size read from its file's head, without decoding it.

#include "engine/image_info.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scratch_dir.h"

namespace {

// One picture text and the size it must give; an empty `size` means that no size may be reported.
struct SvgCase {
    const char* name;
    const char* text;
    std::optional<engine::Vec2> size;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.name; }

class SvgSizeTest : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ComesFromTheRootTag) {
    ScratchDir dir;
    const auto file = dir / "picture.svg";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reader opens it.
    std::ofstream(file) << GetParam().text;
    const auto size = engine::ReadImageSize(file);
    // Compares presence first: a mismatch stops here, and two absent sizes return below, so
    // neither optional is dereferenced while empty.
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    if (!size) return;
    EXPECT_FLOAT_EQ(size->x, GetParam().size->x);
    EXPECT_FLOAT_EQ(size->y, GetParam().size->y);
}

// With only "-10,-5, 1080,2280" to go by, the size is the third and fourth numbers, 1080 x 2280;
// the offset is not subtracted. A missing width takes the viewBox's 300 even beside a stroke-width
// of 3, and the sizes on an inner rect do not count.
INSTANTIATE_TEST_SUITE_P(
    Tags, SvgSizeTest,
    testing::Values(
        SvgCase{"WidthAndHeight", R"(<?xml version="1.0"?><svg xmlns="x" width="240" height="120.5"><rect/></svg>)",
                engine::Vec2{240, 120.5f}},
        SvgCase{"PixelsAndSingleQuotes", "<svg\n  width = '64px' height='32px'>", engine::Vec2{64, 32}},
        SvgCase{"StrokeWidthIsNotTheWidth", R"(<svg stroke-width="3" viewBox="0 0 300 150" height="150">)", engine::Vec2{300, 150}},
        SvgCase{"ViewBoxWithCommasAndAnOffset", R"(<svg viewBox="-10,-5, 1080,2280">)", engine::Vec2{1080, 2280}},
        SvgCase{"PercentagesFallBackToTheViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 50 60">)", engine::Vec2{50, 60}},
        SvgCase{"NoSizeAtAll", R"(<svg xmlns="x"><rect width="5" height="5"/></svg>)", std::nullopt},
        SvgCase{"AShortViewBox", R"(<svg viewBox="0 0 50">)", std::nullopt}, SvgCase{"NotAnSvg", "<html><body/></html>", std::nullopt}),
    [](const testing::TestParamInfo<SvgCase>& info) { return info.param.name; });

TEST(PngSizeTest, ComesFromTheHeader) {
    ScratchDir dir;
    const auto file = dir / "picture.png";
    const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    1,    0x2c, 0, 0, 0, 0x50};
    // Only the 24 bytes of the head are written, with no pixel data after them, so a reader that
    // needed the whole picture would fail here.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
    const auto size = engine::ReadImageSize(file);
    ASSERT_TRUE(size);
    // 300 is 0x012c, read with the high byte first.
    EXPECT_FLOAT_EQ(size->x, 300);
    EXPECT_FLOAT_EQ(size->y, 80);
    // Opening the file again truncates it. The text is 33 bytes, longer than the head above, so it
    // must be refused for its content and not for its length.
    std::ofstream(file, std::ios::binary) << "not a png at all, but long enough";
    EXPECT_FALSE(engine::ReadImageSize(file));
}

}  // namespace
