/*
 * Checks what DrawListBuilder makes of a World: the order of the pictures, their place in pixels,
 * colours, labels, clips and the sharing of commands. The fixture adds a camera whose view is 10
 * units high; sprites are seen through it, and canvases are drawn over them in screen space. A
 * test sets up objects, calls Build and reads the commands together with the vertices, images,
 * labels and clips they refer to. Some change the scene and build again with the same builder, so
 * nothing may linger from the earlier list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/draw_list_builder.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/sorting_group.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

using namespace engine;
using test::Box;

namespace {

// Fills in the file name and size and no pixels. The default of 100 comes out as one world unit,
// as the camera test works out.
std::shared_ptr<const Sprite> MakeSprite(const std::string& file, float size = 100) {
    auto s = std::make_shared<Sprite>();
    s->file = file;
    s->width = s->height = size;
    return s;
}

// A world drawable outside the engine's own types, as the skeleton runtime adds them.
class Marker final : public Component, public WorldDrawable {
public:
    // Plays the part that sortingOrder has for a sprite, so that both kinds can be sorted in one
    // sequence.
    int order = 0;
    int DrawOrder() const override { return order; }
    void DrawWorld(Painter& painter) const override { painter.Quad("marker.png", {0, 0, 1, 1}, {0, 0, 1, 1}, {}); }
};

class DrawListTest : public test::UiScene {
protected:
    DrawListTest() {
        GameObject* cam = world.CreateObject("Camera");
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 2280 / 10 = 228 pixels per unit
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    }
    // The picture is named after the object, which lets the expected lists below read as object
    // names.
    SpriteRenderer* AddSprite(const std::string& name, Transform* parent, int order) {
        GameObject* o = world.CreateObject(name, parent);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = MakeSprite(name + ".svg");
        r->sortingOrder = order;
        return r;
    }
    // Image files of the triangle commands, in drawing order.
    std::vector<std::string> DrawnImages(const DrawList& list) {
        // Other kinds of command, such as those for labels, are skipped. A negative index means a
        // picture without a sprite and becomes an empty string. Pictures that share a command
        // appear once.
        std::vector<std::string> out;
        for (const auto& c : list.commands)
            if (c.kind == DrawCommand::Kind::Triangles) out.push_back(c.image >= 0 ? list.images[c.image] : "");
        return out;
    }
    Camera* camera;
    DrawListBuilder builder;
};

TEST_F(DrawListTest, WorldDrawsBySortingGroupThenOrderThenTreeOrder) {
    AddSprite("a", nullptr, 5);
    GameObject* group = world.CreateObject("group");
    // To the outside both members stand at the group's order, 1. Their own orders, 10 and -1,
    // count among themselves, so they fall together between "d" at 0 and the marker at 3, with "c"
    // first.
    group->AddComponent<SortingGroup>()->sortingOrder = 1;
    AddSprite("b", &group->transform(), 10);
    AddSprite("c", &group->transform(), -1);
    AddSprite("d", nullptr, 0);
    AddSprite("e", nullptr, 5);  // ties with a: tree order
    world.CreateObject("m")->AddComponent<Marker>()->order = 3;
    // Its order of 0 would place it near the front of the list if inactive objects were drawn.
    AddSprite("hidden", nullptr, 0)->gameObject().SetActive(false);
    EXPECT_EQ(DrawnImages(builder.Build(world)), (std::vector<std::string>{"d.svg", "c.svg", "b.svg", "marker.png", "a.svg", "e.svg"}));

    // At 9 the group moves as a block behind "a" and "e" at 5, and keeps its inner order.
    group->GetComponent<SortingGroup>()->sortingOrder = 9;
    EXPECT_EQ(DrawnImages(builder.Build(world)), (std::vector<std::string>{"d.svg", "marker.png", "a.svg", "e.svg", "c.svg", "b.svg"}));
}

TEST_F(DrawListTest, WorldIsSeenThroughTheCentredOrthographicCamera) {
    // Off the origin, so the sprite's place has to be worked out relative to the camera.
    camera->transform().SetLocalPosition({1, 2, -10});
    SpriteRenderer* s = AddSprite("s", nullptr, 0);
    s->transform().SetLocalPosition({2, 2, 0});  // one unit right of the camera
    s->transform().SetLocalScale({2, 1, 1});
    s->flipX = true;
    const DrawList& list = builder.Build(world);
    EXPECT_EQ(list.clearColor, camera->backgroundColor);
    ASSERT_EQ(list.commands.size(), 1u);
    // The sprite is 1 unit square; scaled twice in x: 456 x 228 pixels centred at (540 + 228, 1140).
    EXPECT_NEAR(list.commands[0].imageSize.x, 456, 0.01f);
    EXPECT_NEAR(list.commands[0].imageSize.y, 228, 0.01f);
    // The first vertex is the top left corner: half the width, 228, to the left of the centre and
    // half the height, 114, above it, as y grows downwards.
    const Vertex& topLeft = list.vertices[0];
    EXPECT_NEAR(topLeft.position.x, 768 - 228, 0.01f);
    EXPECT_NEAR(topLeft.position.y, 1140 - 114, 0.01f);
    EXPECT_EQ(topLeft.uv, (Vec2{1, 0}));  // flipped: the left edge shows the picture's right edge
}

TEST_F(DrawListTest, CanvasesDrawInSortingOrderOverTheWorld) {
    // Its order is higher than that of any canvas, yet it is drawn first: world and canvas orders
    // are not compared with each other.
    AddSprite("world", nullptr, 100);
    GameObject* high = AddCanvas("High", 2);
    AddImage(AddBox("h", high))->sprite = MakeSprite("high.svg");
    GameObject* low = AddCanvas("Low", 1);
    GameObject* lowBox = AddBox("l", low);
    AddImage(lowBox)->sprite = MakeSprite("low.svg");
    GameObject* popup = AddBox("popup", lowBox);
    auto* nested = popup->AddComponent<Canvas>();
    // With its own sorting the popup leaves the sequence of "Low" and is drawn at 5, after "High"
    // at 2, while its sibling "after" stays where it was.
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    AddImage(popup)->sprite = MakeSprite("popup.svg");
    AddImage(AddBox("after", lowBox))->sprite = MakeSprite("after.svg");
    AddImage(AddBox("off", lowBox))->gameObject().SetActive(false);
    EXPECT_EQ(DrawnImages(builder.Build(world)), (std::vector<std::string>{"world.svg", "low.svg", "after.svg", "high.svg", "popup.svg"}));

    nested->overrideSorting = false;  // now part of its parent canvas, in tree order
    EXPECT_EQ(DrawnImages(builder.Build(world)), (std::vector<std::string>{"world.svg", "low.svg", "popup.svg", "after.svg", "high.svg"}));
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAlphaAndInvisibleImagesDrawNothing) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* outer = AddBox("outer", canvas);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = AddBox("inner", outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(inner, {1, 1, 1, 0.8f});
    // An image with zero alpha, like one that is there just to catch taps, must add no vertices.
    AddImage(AddBox("catcher", canvas), {1, 1, 1, 0});
    const DrawList& list = builder.Build(world);
    // Two triangles of three vertices, for the one visible image.
    ASSERT_EQ(list.vertices.size(), 6u);
    // 0.5 from the outer group, 0.5 from the inner one and 0.8 from the image itself multiply to
    // 0.2.
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.2f);
    EXPECT_EQ(list.commands[0].image, -1);  // no sprite: flat colour
}

TEST_F(DrawListTest, LabelsScaleWithTheCanvasAndMasksClipTheirChildren) {
    // Half the usual 1080 by 2280 in both directions, so canvas units come out at half their size
    // in pixels.
    test::ScreenSize::Set(540, 1140);
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* view = AddBox("view", canvas, {{400, 200}});
    view->AddComponent<RectMask2D>();
    auto* text = AddBox("label", view, {{600, 100}})->AddComponent<Text>();
    text->text = "关卡 1";
    text->fontSize = 40;
    text->alignment = Text::Align::Left;
    const DrawList& list = builder.Build(world);
    ASSERT_EQ(list.labels.size(), 1u);
    const TextLabel& label = list.labels[0];
    EXPECT_EQ(label.text, "关卡 1");
    // The font size of 40 is halved with the canvas. The box shrinks from 600 to 300 and is
    // centred on x = 270.
    EXPECT_FLOAT_EQ(label.pixelSize, 20);
    EXPECT_FLOAT_EQ(label.rect.x, 270 - 150);
    EXPECT_FLOAT_EQ(label.rect.width, 300);
    EXPECT_EQ(label.alignment, Text::Align::Left);
    // The label has its box kept at the full 300 although the mask is narrower; cutting is left to
    // the clip, which the command names by its index.
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_EQ(list.commands[0].clip, 0);
    // The 400 by 200 view becomes 200 by 100 around (270, 570).
    EXPECT_EQ(list.clips[0], (Rect{170, 520, 200, 100}));
}

TEST_F(DrawListTest, TheTextSizeScaleGrowsEveryLabelButNotItsBox) {
    test::ScreenSize::Set(540, 1140);
    GameObject* canvas = AddCanvas("Canvas");
    auto* text = AddBox("label", canvas, {{600, 100}})->AddComponent<Text>();
    text->text = "Level 1";
    text->fontSize = 40;
    Text::sizeScale = 1.25f;
    const DrawList& list = builder.Build(world);
    // The scale is static and would reach other tests, so it goes back to 1 before an ASSERT can
    // end this one.
    Text::sizeScale = 1;
    ASSERT_EQ(list.labels.size(), 1u);
    // 40 halved by the canvas is 20, and 1.25 times that is 25.
    EXPECT_FLOAT_EQ(list.labels[0].pixelSize, 25);
    EXPECT_FLOAT_EQ(list.labels[0].rect.width, 300) << "the box the fit shrinks it back into";
    EXPECT_FLOAT_EQ(text->fontSize, 40) << "the authored size stays";
}

TEST_F(DrawListTest, RepeatedPicturesOfOneSizeShareACommand) {
    GameObject* canvas = AddCanvas("Canvas");
    // Every box gets a Sprite object of its own, so the pictures have to be matched by file and
    // size, not by pointer.
    for (int i = 0; i < 3; ++i) AddImage(AddBox("cell", canvas, {{50, 50}, {i * 60.0f, 0}}))->sprite = MakeSprite("cell.svg");
    // The same file at another size needs a command of its own, because imageSize belongs to the
    // command.
    AddImage(AddBox("big", canvas, {{80, 80}}))->sprite = MakeSprite("cell.svg");
    const DrawList& list = builder.Build(world);
    ASSERT_EQ(list.commands.size(), 2u);
    // Three quads of 6 vertices each.
    EXPECT_EQ(list.commands[0].count, 18u);
    EXPECT_EQ(list.commands[0].imageSize, (Vec2{50, 50}));
    EXPECT_EQ(list.commands[1].imageSize, (Vec2{80, 80}));
    // Both commands refer to the same entry, as a file is listed once whatever sizes it is drawn
    // at.
    EXPECT_EQ(list.images.size(), 1u);
}

TEST_F(DrawListTest, ScaledToNothingDrawsNothing) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* box = AddBox("box", canvas);
    AddImage(box);
    // The image is visible in itself; a zero scale leaves it no area, and not even an empty
    // command may remain.
    box->transform().SetLocalScale({0, 0, 0});
    EXPECT_TRUE(builder.Build(world).commands.empty());
}

}  // namespace
