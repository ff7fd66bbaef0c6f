/*
 * Feeds tables of floats through the Utils arithmetic and compares the results with expected
 * values. The three checks build on one another: rounding comes first, then the camera size that
 * is rounded to one digit, and last the banner gap, which is looked up from an aspect already
 * rounded to two digits.
 */
#include "game/util/utils.h"

#include <gtest/gtest.h>

namespace {
using Torvane::Dralen::Utils;

TEST(UtilsTest, RoundGoesHalfToEvenInSinglePrecision) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    const Case cases[] = {
        {2.5f, 0, 2.0f},     {3.5f, 0, 4.0f},     {-2.5f, 0, -2.0f},    {-3.5f, 0, -4.0f},    {1.5f, 0, 2.0f}, {0.125f, 2, 0.12f},
        {1.25f, 1, 1.2f},    {0.5625f, 2, 0.56f}, {0.565f, 2, 0.56f},   {9.642857f, 1, 9.6f}, {2.4f, 0, 2.0f}, {-2.6f, 0, -3.0f},
        {0.4615f, 2, 0.46f}, {0.75f, 2, 0.75f},   {123.0f, -1, 120.0f}, {7.0f, 3, 7.0f},
    };
    for (const Case& c : cases) {
        // Exact: 0.56 must be the very float that the 9:16 comparisons use.
        EXPECT_EQ(Utils::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits << " digits";
    }
}

TEST(UtilsTest, OrthographicSizeTakesTheTighterBound) {
    struct Case {
        float aspect;
        float ppu;
        float expected;
    };
    const Case cases[] = {
        {0.56f, 100.0f, 9.642857f},  // width bound
        {0.46f, 100.0f, 11.4f},      // height bound
        {0.75f, 100.0f, 7.2f},
        {0.56f, 50.0f, 19.285715f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Utils::CalculateOrthographicSize(c.aspect, c.ppu), c.expected) << c.aspect << " @ " << c.ppu;
    EXPECT_EQ(Utils::Round(Utils::CalculateOrthographicSize(0.56f, 100.0f), 1), 9.6f);
}

TEST(UtilsTest, BannerGapFollowsTheRoundedScreenAspect) {
    struct Case {
        int width;
        int height;
        float expected;
    };
    const Case cases[] = {
        {1080, 1920, 20.0f},                       // 9:16 rounds to exactly 0.56
        {1080, 2340, 40.0f},                       // 19.5:9
        {1170, 2532, 40.0f}, {1536, 2048, 10.0f},  // 3:4
        {1000, 1786, 20.0f},                       // 0.5599 still rounds to 0.56
    };
    for (const Case& c : cases) {
        // Round before the lookup: 1080 / 1920 is 0.5625 and must arrive as 0.56 to get the gap of
        // 20.
        const float aspect = Utils::Round(static_cast<float>(c.width) / static_cast<float>(c.height), 2);
        EXPECT_EQ(Utils::GetBannerOptionsGapY(aspect), c.expected) << c.width << "x" << c.height;
    }
}

}  // namespace
