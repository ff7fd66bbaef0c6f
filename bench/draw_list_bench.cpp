// Cost of turning a busy frame into a draw list, of hit testing it, and of drawing it offscreen.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/event_system.h"
#include "engine/render/draw_list_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/sdl/sdl_backend.h"

using namespace engine;

namespace {

// Each benchmark builds its scene once, outside the timing, then repeats a single step on the
// unchanged scene: building the draw list, a raycast, or a whole Present. The scenes are a UI of
// nested layout groups and a grid of rotated world sprites, whose images are just a file name and
// a size. The draw list and hit test runs set the global Screen size before they build; the
// drawing run creates its backend first instead.
std::shared_ptr<const Sprite> MakeSprite(const char* file) {
    auto s = std::make_shared<Sprite>();
    s->file = file;
    s->width = s->height = 100;
    return s;
}

// The parent is dereferenced for its transform, so it must not be null; top-level objects are made
// directly in the world.
GameObject* AddBox(World& world, GameObject* parent, Vec2 size) {
    GameObject* o = world.CreateObject("Box", &parent->transform());
    o->AddComponent<RectTransform>()->sizeDelta = size;
    return o;
}

// A level list: a column of 50 rows, each a panel with a label and eight icons in a row: 500 UI objects.
void BuildUi(World& world) {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* column = AddBox(world, canvas, {1000, 2200});
    column->AddComponent<VerticalLayoutGroup>()->spacing = 4;
    const auto panel = MakeSprite("panel.svg"), icon = MakeSprite("icon.svg");
    // A row is 10 objects (itself, the label, 8 icons), so 50 rows make 500, plus the canvas and
    // the column. The rows need 50 × 40 + 49 × 4 = 2196 of the column's 2200 height, and a row's
    // content 200 + 8 × 40 + 8 × 8 = 584 of its 1000 width.
    for (int r = 0; r < 50; ++r) {
        GameObject* row = AddBox(world, column, {1000, 40});
        row->AddComponent<Image>()->sprite = panel;
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 8;
        GameObject* label = AddBox(world, row, {200, 40});
        label->AddComponent<Text>()->text = "关卡 " + std::to_string(r + 1);
        for (int i = 0; i < 8; ++i) {
            auto* image = AddBox(world, row, {40, 40})->AddComponent<Image>();
            image->sprite = icon;
            // The last icon of each row is partly filled, so the frame mixes 50 filled images with
            // the ordinary ones.
            if (i == 7) {
                image->type = Image::Type::Filled;
                image->fillAmount = 0.6f;
            }
        }
    }
}

void BuildWorld(World& world, int sprites) {
    world.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
    const auto sprite = MakeSprite("character.svg");
    for (int i = 0; i < sprites; ++i) {
        auto* r = world.CreateObject("Sprite")->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        // Neighbours get different orders, so sorting order and creation order disagree: sprite 6
        // has order 6, sprite 7 order 0.
        r->sortingOrder = i % 7;
        // Ten sprites to a row: the integer division i / 10 gives the row. Sprite 37 lands at x =
        // 7 - 5 = 2, y = 3 × 0.3 - 8 = -7.1.
        r->transform().SetLocalPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) * 0.3f - 8, 0});
        r->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i)});
    }
}

void BM_BuildDrawListUi500(benchmark::State& state) {
    Screen::width = 1080;
    Screen::height = 2280;
    World world;
    BuildUi(world);
    DrawListBuilder builder;
    for (auto _ : state) benchmark::DoNotOptimize(builder.Build(world).commands.size());
    // Read after the loop, so it describes the last build.
    state.counters["triangles"] = static_cast<double>(builder.list().TriangleCount());
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_BuildDrawListUi500)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawListWorldSprites(benchmark::State& state) {
    Screen::width = 1080;
    Screen::height = 2280;
    World world;
    BuildWorld(world, static_cast<int>(state.range(0)));
    DrawListBuilder builder;
    for (auto _ : state) benchmark::DoNotOptimize(builder.Build(world).commands.size());
}
BENCHMARK(BM_BuildDrawListWorldSprites)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_TapHitTestUi500(benchmark::State& state) {
    Screen::width = 1080;
    Screen::height = 2280;
    World world;
    BuildUi(world);
    EventSystem events(world);
    // The centre of the 1080 × 2280 screen.
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({540, 1140}));
}
BENCHMARK(BM_TapHitTestUi500)->Unit(benchmark::kMicrosecond);

// Software drawing of the 500-object UI on a 450 x 950 offscreen window (flat colour: no image files).
void BM_DrawOffscreenUi500(benchmark::State& state) {
    // Declared before the world, so the backend is destroyed after it.
    auto backend = sdl::SdlBackend::Create(sdl::SdlConfig::Offscreen(450, 950));
    if (!backend) {
        state.SkipWithError("no offscreen SDL");
        return;
    }
    World world;
    BuildUi(world);
    // BuildUi names image files in its sprites; they are dropped before the first Present, so that
    // drawing never has one to look up.
    for (Image* image : world.FindAll<Image>()) image->sprite.reset();
    backend->Present(world);  // fonts and label textures made once
    for (auto _ : state) backend->Present(world);
}
BENCHMARK(BM_DrawOffscreenUi500)->Unit(benchmark::kMillisecond);

}  // namespace
