/*
 * Checks CoveredArea, which gives how much of a triangle lies inside a rectangle. A table of
 * triangles is measured in both windings, and a last case adds up the two halves of a quad.
 */
#include <gtest/gtest.h>

#include "engine/render/covered_area.h"

using namespace engine;

namespace {

struct CoveredCase {
    const char* name;
    Vec2 a, b, c;
    float area;
};

// Left, top, width and height: an area of 5000 in total.
const Rect kScreen{0, 0, 100, 50};

class CoveredAreaTest : public ::testing::TestWithParam<CoveredCase> {};

TEST_P(CoveredAreaTest, CountsOnlyWhatLiesInsideTheBounds) {
    const CoveredCase& c = GetParam();
    EXPECT_NEAR(CoveredArea(c.a, c.b, c.c, kScreen), c.area, 1e-3f);
    // The winding does not matter.
    EXPECT_NEAR(CoveredArea(c.a, c.c, c.b, kScreen), c.area, 1e-3f);
}

// In "HalfPastTheRightEdge" the triangle has legs of 20 and an area of 200; the tip beyond x = 100
// has legs of 10, so 50 is cut off.
INSTANTIATE_TEST_SUITE_P(Cases, CoveredAreaTest,
                         ::testing::Values(CoveredCase{"Inside", {10, 10}, {30, 10}, {10, 30}, 200},
                                           CoveredCase{"HalfPastTheRightEdge", {90, 0}, {110, 0}, {90, 20}, 200 - 50},
                                           CoveredCase{"WhollyOutside", {-30, -30}, {-10, -30}, {-30, -10}, 0},
                                           // Half of a quad twice the screen's size, centred on it: half the screen.
                                           CoveredCase{"CoveringTheScreenDiagonally", {-50, -25}, {150, -25}, {-50, 75}, 2500},
                                           CoveredCase{"Degenerate", {10, 10}, {20, 20}, {30, 30}, 0}),
                         [](const ::testing::TestParamInfo<CoveredCase>& info) { return info.param.name; });

// The quad sticks out by 10 on every side and its halves meet along a diagonal. A gap or an
// overlap there would move the sum away from 5000.
TEST(CoveredArea, TwoHalvesOfAScreenSizedQuadCoverTheScreenOnce) {
    const float first = CoveredArea({-10, -10}, {110, -10}, {-10, 60}, kScreen);
    const float second = CoveredArea({110, -10}, {110, 60}, {-10, 60}, kScreen);
    EXPECT_NEAR(first + second, 100 * 50, 1e-2f);
}

}  // namespace
