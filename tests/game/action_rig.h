#pragma once
// ActionRig: a started game (game manager with its base camera size, a menu with its fade panel)
// whose world runs tweens and skeletons, with a recorder that notes the game time of each action
// callback. Actions are started inside a frame, as the level's callbacks start them.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_types.h"
#include "engine/game_object.h"
#include "engine/inspector_callback.h"
#include "engine/registry.h"
#include "engine/ui/image.h"
#include "game/actions/action_controller.h"
#include "game/game_types.h"
#include "game/ui/menu.h"
#include "game_manager_rig.h"
#include "skeleton/scene_skeleton.h"
#include "skeleton/skeleton_component.h"
#include "skeleton/skeleton_loader.h"
#include "skeleton/skeleton_types.h"
#include "tween/manager.h"
#include "tween/tweens.h"

// Notes the game time of every call it receives through an inspector callback.
class CallRecorder : public engine::Component {
public:
    std::vector<float> times;
    void Hit() { times.push_back(world().time().time); }
    int count() const { return static_cast<int>(times.size()); }
    static void Reflect(engine::TypeBuilder<CallRecorder>& t) { t.Method("Hit", &CallRecorder::Hit); }
};

class ActionRig : public GameManagerRig {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kTime = 1e-3f;  // slack for a clock summed from frame steps

    void SetUp() override {
        GameManagerRig::SetUp();
        tween::KillAll();
        engine::RegisterEngineTypes();
        skeleton::RegisterSkeletonTypes();
        Torvane::Dralen::RegisterGameTypes();
        engine::RegisterType<CallRecorder>("CallRecorder");
        tween::AddToWorld(world);
        world.AddLateSystem([](const engine::Time& t) { skeleton::UpdateAll(t.deltaTime); });

        engine::GameObject* menuObject = world.CreateObject("Menu");
        engine::GameObject* panel = world.CreateObject("Panel", &menuObject->transform());
        panelImage = panel->AddComponent<engine::Image>();
        panel->SetActive(false);
        menu = menuObject->AddComponent<Torvane::Dralen::Menu>();
        menu->panel = panel;
        StartGame();
        // The menu's start goes on to load the saved level; this rig has no levels. It also complains
        // of the widgets it lacks, which the actions do not need.
        menu->StopAllRoutines();
        engine::Log::Clear();
        recorder = world.CreateObject("Recorder")->AddComponent<CallRecorder>();
    }
    void TearDown() override {
        tween::KillAll();
        GameManagerRig::TearDown();
    }

    void Frame() { world.Step(kFrame); }
    // Whole frames covering `seconds`.
    void Play(float seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) Frame();
    }
    // Frames until the frame at game time `time` has run.
    void PlayUntil(float time) {
        while (world.time().time < time - kTime) Frame();
    }
    float Now() const { return world.time().time; }
    static std::vector<std::string> Errors() { return engine::Log::Lines(engine::LogLevel::Error); }

    // A new action of `type` on a new object, its callback wired to the recorder.
    Torvane::Dralen::ActionController* NewAction(Torvane::Dralen::ActionType type, const std::string& name = "Action") {
        auto* action = world.CreateObject(name)->AddComponent<Torvane::Dralen::ActionController>();
        action->actionType = type;
        action->CallBackEvent.AddCall(Call(*recorder, "Hit"));
        return action;
    }
    // A call of `method` on `target`'s registered type, as a level file wires it.
    static engine::PersistentCall Call(engine::Component& target, const std::string& method) {
        const engine::TypeInfo* type = engine::TypeRegistry::FindFor(target);
        return {engine::Ref<engine::GameObject>(&target.gameObject()), type, type->FindMethod(method), {}};
    }
    // Runs `fn` inside the next frame, among its delayed calls; returns that frame's game time.
    float InFrame(std::function<void()> fn) {
        recorder->Invoke("start", 0, std::move(fn));
        Frame();
        return Now();
    }
    // Starts `action` inside the next frame; returns that frame's game time.
    float Run(Torvane::Dralen::ActionController* action) {
        return InFrame([action] { action->OnAction(); });
    }

    engine::Transform& NewObject(const std::string& name, engine::Vec3 position = {}) {
        engine::Transform& t = world.CreateObject(name)->transform();
        t.SetLocalPosition(position);
        return t;
    }
    // The test skeleton: bones body, arm, head; skins default and "Lupin"; animations "walk" (1 s,
    // events at 0, 0.5 and 1), "wave" (0.5 s) and "animation" (2 s).
    static std::shared_ptr<const skeleton::SkeletonData> Hero() {
        static const auto data = [] {
            const std::string file = DRALEN_TEST_DATA "/skeleton/Hero.json";
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            return skeleton::ParseSkeletonData(text.str(), file, "skeleton/Hero");
        }();
        return data;
    }
    skeleton::SceneSkeleton* NewSkeleton(const std::string& name = "Hero") {
        return world.CreateObject(name)->AddComponent<skeleton::SceneSkeleton>(Hero());
    }

    Torvane::Dralen::Menu* menu = nullptr;
    engine::Image* panelImage = nullptr;
    CallRecorder* recorder = nullptr;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float slack = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, slack);
    EXPECT_NEAR(actual.y, expected.y, slack);
    EXPECT_NEAR(actual.z, expected.z, slack);
}
