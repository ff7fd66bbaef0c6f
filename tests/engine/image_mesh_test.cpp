/*
 * Checks the triangles that images of different types and fill settings add to a vertex list for
 * one fixed rectangle. The fixture builds an image in its own world, AppendImageTriangles turns it
 * into vertices, and the tests then measure those vertices: their number, total area, picture
 * coordinates, colour and outer edges. Area and triangle count are checked together, because
 * either could be right while the shape is wrong. The list is read three vertices at a time, as
 * separate triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/image_mesh.h"
#include "engine/ui/image.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Away from the origin, so a lost offset shows up in the positions. It is square with half a side
// of 100, which puts its corners exactly at eighths of a turn around the centre (110, 120).
const Rect kRect{10, 20, 200, 200};

// Adds half the absolute cross product of two edges for each triple. Winding does not matter,
// triangles that overlap count twice, and an empty list gives 0.
float Area(const std::vector<Vertex>& v) {
    float sum = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
        sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return sum;
}

class ImageMeshTest : public ::testing::Test {
protected:
    // Each call makes a new object in the fixture's world, so the returned reference is good only
    // as long as that world keeps the object. The four colour components differ, so swapped
    // channels would be noticed.
    Image& MakeImage(Image::Type type, Image::FillMethod method, float fill, bool clockwise = true) {
        Image* image = world.CreateObject("Image")->AddComponent<Image>();
        image->type = type;
        image->fillMethod = method;
        image->fillAmount = fill;
        image->fillClockwise = clockwise;
        image->color = {1, 0.5f, 0.25f, 0.8f};
        return *image;
    }
    World world;
};

// `triangles` is the exact count expected, and `areaFraction` the share of the rectangle they must
// cover.
struct FillCase {
    Image::FillMethod method;
    float fill;
    size_t triangles;
    float areaFraction;
};

TEST_F(ImageMeshTest, FilledImagesCoverTheirFillAmount) {
    using M = Image::FillMethod;
    // A radial fill needs one triangle per stretch between the top middle, the corners passed and
    // the end. 0.125 is 45 degrees and ends on the first corner: one triangle of 100 * 100 / 2 =
    // 5000, an eighth of 40000. 0.25 goes round that corner and needs two; a full turn passes four
    // corners and needs five. A fill of 1.5 counts as 1.
    const FillCase cases[] = {
        {M::Horizontal, 0, 0, 0},        {M::Horizontal, 0.3f, 2, 0.3f}, {M::Horizontal, 1, 2, 1},
        {M::Vertical, 0.75f, 2, 0.75f},  {M::Radial360, 0, 0, 0},        {M::Radial360, 0.125f, 1, 0.125f},
        {M::Radial360, 0.25f, 2, 0.25f}, {M::Radial360, 0.5f, 3, 0.5f},  {M::Radial360, 0.625f, 3, 0.625f},
        {M::Radial360, 0.75f, 4, 0.75f}, {M::Radial360, 1, 5, 1},        {M::Radial360, 1.5f, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " fill " << c.fill);
        std::vector<Vertex> out;
        AppendImageTriangles(MakeImage(Image::Type::Filled, c.method, c.fill), kRect, out);
        EXPECT_EQ(out.size(), c.triangles * 3);
        EXPECT_NEAR(Area(out), c.areaFraction * kRect.width * kRect.height, 0.5f);
        for (const Vertex& v : out) {
            // Each corner shows the point of the picture under it, and carries the image's tint.
            EXPECT_NEAR(v.uv.x, (v.position.x - kRect.x) / kRect.width, 1e-5f);
            // The picture's v runs against y: the bottom edge, y = 20, has v = 1, and the top
            // edge, y = 220, has v = 0.
            EXPECT_NEAR(v.uv.y, 1 - (v.position.y - kRect.y) / kRect.height, 1e-5f);
            EXPECT_EQ(v.color, (Color{1, 0.5f, 0.25f, 0.8f}));
        }
    }
}

TEST_F(ImageMeshTest, HorizontalGrowsFromTheLeftAndVerticalFromTheBottom) {
    std::vector<Vertex> h, v;
    AppendImageTriangles(MakeImage(Image::Type::Filled, Image::FillMethod::Horizontal, 0.25f), kRect, h);
    AppendImageTriangles(MakeImage(Image::Type::Filled, Image::FillMethod::Vertical, 0.25f), kRect, v);
    // A quarter of the 200 unit side is 50, so nothing may lie further than that from the edge the
    // fill starts at.
    for (const Vertex& p : h) EXPECT_LE(p.position.x, kRect.x + 50 + 1e-3f);
    for (const Vertex& p : v) EXPECT_LE(p.position.y, kRect.y + 50 + 1e-3f);
}

TEST_F(ImageMeshTest, RadialFillSweepsFromTheTopInEitherDirection) {
    const float cx = kRect.x + 100, cy = kRect.y + 100;
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        std::vector<Vertex> out;
        // A twelfth of a turn: 30 degrees from straight up, ending on the top edge.
        AppendImageTriangles(MakeImage(Image::Type::Filled, Image::FillMethod::Radial360, 1.0f / 12, clockwise), kRect, out);
        ASSERT_EQ(out.size(), 3u);
        // The order within the triangle matters here: vertex 0 is the centre and vertex 2 the end
        // of the sweep.
        const Vec2 end = out[2].position;
        EXPECT_NEAR(end.y, kRect.y + kRect.height, 1e-3f);
        // The top edge is 100 above the centre, so 30 degrees ends 100 * tan(30) = 57.7 to the
        // side: x is about 167.7 clockwise and 52.3 the other way.
        EXPECT_NEAR(end.x, cx + (clockwise ? 1 : -1) * 100 * std::tan(3.14159265f / 6), 1e-2f);
        for (const Vertex& p : out) EXPECT_TRUE(clockwise ? p.position.x >= cx - 1e-3f : p.position.x <= cx + 1e-3f);
        EXPECT_NEAR(out[0].position.x, cx, 1e-3f);
        EXPECT_NEAR(out[0].position.y, cy, 1e-3f);
    }
}

TEST_F(ImageMeshTest, SimpleImageIsOneQuadAndKeepsItsSpriteAspectWhenAsked) {
    // The fill of 0.1 is there to be ignored: a Simple image must still cover the whole rectangle.
    Image& image = MakeImage(Image::Type::Simple, Image::FillMethod::Horizontal, 0.1f);
    std::vector<Vertex> out;
    AppendImageTriangles(image, kRect, out);
    EXPECT_EQ(out.size(), 6u);
    EXPECT_NEAR(Area(out), kRect.width * kRect.height, 0.5f);

    auto sprite = std::make_shared<Sprite>();
    sprite->width = 100;
    sprite->height = 50;
    image.sprite = sprite;
    image.preserveAspect = true;
    // Without this the first, full-height quad could remain in the list and widen the range
    // measured below.
    out.clear();
    AppendImageTriangles(image, kRect, out);
    // The limits start the wrong way round, so an empty list fails the checks below instead of
    // passing them.
    float minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : out) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // A 100 x 50 sprite is twice as wide as high. In a 200 x 200 rectangle it becomes 200 x 100,
    // and centring leaves 50 free below and above.
    EXPECT_NEAR(minY, kRect.y + 50, 1e-3f);
    EXPECT_NEAR(maxY, kRect.y + 150, 1e-3f);
}

}  // namespace
