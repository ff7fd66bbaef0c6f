// Scaling of whole trees: tearing down N objects that share a parent, one by one and as one
// subtree, and parsing a template whose N objects each reference another (aim: linear in N).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/engine_types.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/world.h"

namespace {

// The pointers come back in creation order, so the one-by-one benchmark destroys the oldest child
// first.
std::vector<engine::GameObject*> Siblings(engine::World& world, engine::GameObject& parent, int64_t count) {
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) made.push_back(world.CreateObject("Child", &parent.transform()));
    return made;
}

// The clock runs for the Destroy calls on the children and the single flush after them; building
// the tree is paused out.
void BM_DestroySiblingsOneByOne(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* parent = world.CreateObject("Parent");
        const auto children = Siblings(world, *parent, state.range(0));
        state.ResumeTiming();
        for (engine::GameObject* child : children) world.Destroy(child);
        world.FlushDestroyed();
        state.PauseTiming();
        // One world serves every pass, so the parent goes too, off the clock; left in place, the
        // world would gain an object with each pass.
        world.Destroy(parent);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroySiblingsOneByOne)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_DestroyParentOfSiblings(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* parent = world.CreateObject("Parent");
        // The returned pointers are dropped, because the single Destroy on the parent below is
        // what has to take the children down.
        Siblings(world, *parent, state.range(0));
        state.ResumeTiming();
        world.Destroy(parent);
        world.FlushDestroyed();
    }
}
BENCHMARK(BM_DestroyParentOfSiblings)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// N buttons under one root, each pressing the next one through an @ reference.
nlohmann::json ReferencingObjects(int64_t count) {
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    for (int64_t i = 0; i < count; ++i) {
        // The modulo closes a ring: with a count of 3, Item0 presses Item1, Item1 presses Item2
        // and Item2 presses Item0. All but the last reference point forward, to an object further
        // down the array.
        nlohmann::json press = {{"target", "@Item" + std::to_string((i + 1) % count)}, {"component", "Button"}, {"method", "Press"}};
        root["children"].push_back({{"name", "Item" + std::to_string(i)},
                                    {"components", {{{"type", "RectTransform"}}, {{"type", "Button"}, {"onClick", {press}}}}}});
    }
    return root;
}

void BM_ParseReferences(benchmark::State& state) {
    engine::RegisterEngineTypes();
    engine::Log::SetEcho(false);
    // Built once outside the loop, so that making the JSON is not part of the measured time.
    const auto doc = ReferencingObjects(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Parse(doc, "bench.json", "bench"));
}
BENCHMARK(BM_ParseReferences)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
