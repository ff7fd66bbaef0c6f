// tween_objects N F [--sequence] [--shuffled] [--rounds R]: N objects, each with an endlessly looping
// position tween (out-quad, 1 s) or, with --sequence, an endlessly looping sequence of three steps of
// 0.3 to 0.65 s (local x up by 1, then local y up by 1, then the scale to 1.5; out-quad), stepped at
// 1/60 s through the world's frame loop with the tween manager as a late system. With --shuffled the
// tweens are made in a shuffled order of the objects, as a game's are, so that each frame reaches
// its targets all over memory rather than one after the other.
// The tweens' cost of a frame is the frame time of that world less that of the same world without
// tweens, over R alternating rounds of F frames; prints the median round as its last line: ms_per_frame=X.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "engine/world.h"
#include "tween/manager.h"
#include "tween/tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The same objects in both worlds, so that only the tweens tell their frames apart.
void AddObjects(engine::World& world, int count, std::vector<engine::Transform*>& out) {
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = world.CreateObject(fmt::format("mover{}", i))->transform();
        t.SetLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        out.push_back(&t);
    }
}

void AddTween(engine::Transform& t) {
    tween::LocalMove(t, t.localPosition() + engine::Vec3{1, 2, 0}, 1).SetEase(tween::Ease::OutQuad).SetLoops(-1);
}

void AddSequence(engine::Transform& t, int i) {
    const float step = 0.3f + 0.05f * static_cast<float>(i % 8);
    const engine::Vec3 at = t.localPosition();
    tween::Sequence s = tween::NewSequence();
    s.Append(tween::LocalMoveX(t, at.x + 1, step).SetEase(tween::Ease::OutQuad))
        .Append(tween::LocalMoveY(t, at.y + 1, step).SetEase(tween::Ease::OutQuad))
        .Append(tween::LocalScale(t, {1.5f, 1.5f, 1.5f}, step).SetEase(tween::Ease::OutQuad));
    s.SetLoops(-1);
}

// Mean milliseconds of one of `frames` steps of `world`.
double FrameMs(engine::World& world, int frames) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int f = 0; f < frames; ++f) world.Step(kFrame);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Frame time of many looping tweens or sequences"};
    int objects = 2000, frames = 600, rounds = 5;
    bool sequences = false, shuffled = false;
    app.add_option("N", objects, "objects, each with one tween or sequence")->required()->check(CLI::PositiveNumber);
    app.add_option("F", frames, "frames a round")->required()->check(CLI::PositiveNumber);
    app.add_flag("--sequence", sequences, "a looping sequence of three steps on each object");
    app.add_flag("--shuffled", shuffled, "tweens made in a shuffled order of the objects");
    app.add_option("--rounds", rounds, "rounds with and without the tweens")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    engine::World animated, still;
    tween::AddToWorld(animated);
    std::vector<engine::Transform*> movers, unused;
    AddObjects(animated, objects, movers);
    AddObjects(still, objects, unused);
    std::vector<int> order(objects);
    std::iota(order.begin(), order.end(), 0);
    if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937{7});
    for (const int i : order) {
        if (sequences)
            AddSequence(*movers[i], i);
        else
            AddTween(*movers[i]);
    }
    animated.Step(kFrame);  // the frame the tweens were made in

    std::vector<double> with, without, costs;
    for (int r = 0; r < rounds; ++r) {
        with.push_back(FrameMs(animated, frames));
        without.push_back(FrameMs(still, frames));
        costs.push_back(with.back() - without.back());
    }

    fmt::print("objects={} frames={} rounds={} tweens={}\n", objects, frames, rounds, tween::Manager::Get().Count());
    fmt::print("with_ms_per_frame={:.5f} without_ms_per_frame={:.5f}\n", Median(with), Median(without));
    fmt::print("ms_per_frame={:.5f}\n", Median(costs));
    return 0;
}
