// Instantiating a parsed 500-object template (aim: under 1 ms), and parsing it once for comparison.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/engine_types.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/world.h"

namespace {

// 25 groups of 19 items, each item a button whose callback presses itself: 501 objects.
nlohmann::json FiveHundredObjects() {
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    for (int group = 0; group < 25; ++group) {
        const std::string groupName = "Group" + std::to_string(group);
        // The JSON library reads a list of pairs that start with strings as an object; the extra
        // braces make components an array holding one object.
        nlohmann::json g = {{"name", groupName}, {"position", {group, 0, 0}}, {"components", {{{"type", "CanvasGroup"}}}}};
        g["children"] = nlohmann::json::array();
        for (int i = 0; i < 19; ++i) {
            const std::string name = "Item" + std::to_string(i);
            // Item names repeat in every group, so the path needs the group too: "@Group3/Item5"
            // for item 5 of group 3.
            nlohmann::json press = {{"target", "@" + groupName + "/" + name}, {"component", "Button"}, {"method", "Press"}};
            g["children"].push_back({{"name", name},
                                     {"components",
                                      {{{"type", "RectTransform"}, {"sizeDelta", {100, 40}}},
                                       {{"type", "CanvasGroup"}, {"alpha", 0.5}},
                                       {{"type", "Button"}, {"onClick", {press}}}}}});
        }
        root["children"].push_back(g);
    }
    return root;
}

void BM_ParseTemplate(benchmark::State& state) {
    // The document names its components by string, so the types are registered before it is
    // parsed.
    engine::RegisterEngineTypes();
    const auto doc = FiveHundredObjects();
    // The document is already a JSON value, so reading JSON text is not in this time.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Parse(doc, "bench.json", "bench"));
}
BENCHMARK(BM_ParseTemplate)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::RegisterEngineTypes();
    engine::Log::SetEcho(false);
    const auto doc = FiveHundredObjects();
    auto t = engine::Template::Parse(doc, "bench.json", "bench");
    engine::World world;
    for (auto _ : state) {
        // No world is passed, yet the copy is destroyed through the local one, which must
        // therefore exist before the loop.
        engine::GameObject* copy = t->Instantiate(nullptr);
        state.PauseTiming();
        world.Destroy(copy);
        // No frame is stepped here, so the destroyed copy is flushed by hand, untimed, and copies
        // do not pile up between iterations.
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    // The root plus 25 groups of 1 + 19 objects, 501; written out by hand, so it must follow any
    // change to the document.
    state.counters["objects"] = static_cast<double>(1 + 25 * 20);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
