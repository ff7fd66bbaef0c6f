#pragma once
// Small UI trees for tests: canvases, rectangles, images, buttons that count their taps.

#include <gtest/gtest.h>

#include <string>

#include "engine/inspector_callback.h"
#include "engine/registry.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}"; }
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace test {

// Counts the taps a button delivers through its onClick callback.
class TapCounter : public engine::Component {
public:
    int taps = 0;
    void Count() { ++taps; }
    static void Reflect(engine::TypeBuilder<TapCounter>& t) { t.Method("Count", &TapCounter::Count); }
};

// Sets the screen size for one test and puts the default back.
class ScreenSize {
public:
    ScreenSize(int w, int h) : w_(engine::Screen::width), h_(engine::Screen::height) { Set(w, h); }
    ~ScreenSize() { Set(w_, h_); }
    static void Set(int w, int h) {
        engine::Screen::width = w;
        engine::Screen::height = h;
    }

private:
    int w_, h_;
};

struct Box {
    engine::Vec2 size{100, 100};
    engine::Vec2 position{};
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
};

class UiScene : public ::testing::Test {
protected:
    UiScene() { engine::RegisterType<TapCounter>("TestTapCounter"); }

    // A root canvas scaled from the 1080 x 2280 reference, matching width.
    engine::GameObject* AddCanvas(const std::string& name, int order = 0) {
        engine::GameObject* o = world.CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->sortingOrder = order;
        o->AddComponent<engine::CanvasScaler>();
        return o;
    }
    // Lays every canvas out for the current screen, as a frame does before it draws.
    void Layout() {
        engine::UiFrame frame;
        engine::CollectUi(world, frame);
    }
    engine::GameObject* AddBox(const std::string& name, engine::GameObject* parent, const Box& box = {}) {
        engine::GameObject* o = world.CreateObject(name, &parent->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->sizeDelta = box.size;
        rt->anchorMin = box.anchorMin;
        rt->anchorMax = box.anchorMax;
        rt->pivot = box.pivot;
        rt->SetAnchoredPosition(box.position);
        return o;
    }
    engine::Image* AddImage(engine::GameObject* o, engine::Color color = {}) {
        auto* image = o->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
    // An image with a button whose taps are counted by the returned counter.
    TapCounter* AddButton(engine::GameObject* o) {
        AddImage(o);
        auto* button = o->AddComponent<engine::Button>();
        auto* counter = o->AddComponent<TapCounter>();
        const engine::TypeInfo* type = engine::TypeRegistry::FindFor(typeid(TapCounter));
        button->onClick.AddCall({engine::Ref<engine::GameObject>(o), type, type->FindMethod("Count"), {}});
        return counter;
    }

    ScreenSize screen{1080, 2280};
    engine::World world;
};

}  // namespace test
