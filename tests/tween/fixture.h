#pragma once
// Shared set-up for the tween tests: a clean manager, a seeded random source and a world for targets.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "tween/manager.h"
#include "tween/tweens.h"

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Random::Global().Seed(7);
        tween::KillAll();
    }
    void TearDown() override { tween::KillAll(); }

    // Ends the frame the tweens were made in: from here on their time runs.
    static void Begin() { tween::Manager::Get().Update(0); }
    // Plays `frames` frames of `dt` seconds each.
    static void Frames(int frames, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) tween::Manager::Get().Update(dt);
    }
    // Plays whole 1/60 s frames covering `seconds`.
    static void Play(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    engine::Transform& NewTransform(engine::Vec3 position = {}) {
        engine::Transform& t = world.CreateObject("target")->transform();
        t.SetLocalPosition(position);
        return t;
    }

    engine::World world;
};
