// tween_objects N F: N objects, each with an endlessly looping position tween (out-quad, 1 s), run for
// F frames of 1/60 s through the world's frame loop with the tween manager as a late system.
// Prints the mean wall time of one frame as its last line: ms_per_frame=X.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>

#include "engine/world.h"
#include "tween/manager.h"
#include "tween/tweens.h"

int main(int argc, char** argv) {
    CLI::App app{"Frame time of many looping position tweens"};
    int objects = 2000, frames = 600;
    app.add_option("N", objects, "objects, each with one tween")->required()->check(CLI::PositiveNumber);
    app.add_option("F", frames, "frames to run")->required()->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    engine::World world;
    tween::AddToWorld(world);
    for (int i = 0; i < objects; ++i) {
        engine::Transform& t = world.CreateObject(fmt::format("mover{}", i))->transform();
        t.SetLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        tween::LocalMove(t, t.localPosition() + engine::Vec3{1, 2, 0}, 1).SetEase(tween::Ease::OutQuad).SetLoops(-1);
    }
    world.Step(1.0f / 60);  // the frame the tweens were made in

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int f = 0; f < frames; ++f) world.Step(1.0f / 60);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    fmt::print("objects={} frames={} tweens={}\n", objects, frames, tween::Manager::Get().Count());
    fmt::print("ms_per_frame={:.5f}\n", ms / frames);
    return 0;
}
