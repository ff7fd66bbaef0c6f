#pragma once
// UiRig: the game's start-up objects, the sound controller, the gameplay controller, the menu and
// every popup of the fixture UI (tests/data/ui/UI/Popups.json), over the fixture assets in
// tests/data/ui. Frames run as the app runs them: the services' deliveries, the world's step (tweens,
// skeletons), the UI layout of drawing, then simulated audio. Audio plays are journalled so that restarts can be counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "configured_ad_factory.h"
#include "engine/audio/audio_device.h"
#include "engine/engine_types.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "engine/text/localization.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/review_client.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/game_types.h"
#include "game/progress/level_manager.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/loading_panel.h"
#include "game/ui/menu.h"
#include "game/ui/rating_popup.h"
#include "game/ui/setting_popup.h"
#include "game/ui/ui_info_notice.h"
#include "game/ui/ui_levels_popup.h"
#include "game/ui/win_popup.h"
#include "in_memory_prefs.h"
#include "platform/headless/simulated_audio.h"
#include "recording_analytics.h"
#include "services/local_review_service.h"
#include "skeleton/skeleton_component.h"
#include "skeleton/skeleton_types.h"
#include "tween/manager.h"
#include "tween/tweens.h"

// Simulated playback that writes each start of a clip into `plays`, by the clip's resource path.
class RecordingAudio final : public engine::AudioDevice {
public:
    std::vector<std::string> plays;

    int PlaysOf(const std::string& path) const {
        int n = 0;
        for (const auto& p : plays) n += p == path;
        return n;
    }
    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override {
        plays.push_back(clip.path);
        return sim_.Play(clip, volume, loop);
    }
    void Stop(Voice voice) override { sim_.Stop(voice); }
    void Pause(Voice voice) override { sim_.Pause(voice); }
    void Resume(Voice voice) override { sim_.Resume(voice); }
    void SetVolume(Voice voice, float volume) override { sim_.SetVolume(voice, volume); }
    bool IsPlaying(Voice voice) const override { return sim_.IsPlaying(voice); }
    void Advance(float realDelta) override { sim_.Advance(realDelta); }

private:
    headless::SimulatedAudio sim_;
};

// The local store review service, counting the review flows asked for.
class CountingReviewService final : public services::ReviewService {
public:
    explicit CountingReviewService(services::MainThreadQueue& queue) : local_(queue) {}
    int requests = 0;
    std::unique_ptr<services::ReviewManager> CreateReviewManager() override {
        ++requests;
        return local_.CreateReviewManager();
    }

private:
    services::LocalReviewService local_;
};

class UiRig : public testing::Test {
protected:
    using Clip = Torvane::Dralen::SoundController::Clip;
    static constexpr float kFrame = 1.0f / 60;

    // Clips with the lengths the tests count on: the music runs 2 s, every effect 1 s.
    static Clip MakeClip(const std::string& path, float length) {
        return std::make_shared<const engine::AudioClip>(engine::AudioClip{path, "", length});
    }
    const Clip music = MakeClip("Audio/Music", 2.0f);
    const Clip tap = MakeClip("Audio/Button", 1.0f);
    const Clip levelSuccess = MakeClip("Audio/LevelSuccess", 1.0f);
    const Clip stageSuccess = MakeClip("Audio/StageSuccess", 1.0f);
    const Clip stageFail = MakeClip("Audio/StageFail", 1.0f);
    const Clip rain = MakeClip("Audio/Rain", 1.0f);

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Screen::width = 1080;
        engine::Screen::height = 2280;
        engine::RegisterEngineTypes();
        skeleton::RegisterSkeletonTypes();
        Torvane::Dralen::RegisterGameTypes();
        engine::Resources::SetRoot(DRALEN_TEST_DATA "/ui");
        engine::Localization::Use(nullptr);  // texts show their keys unless a test picks a language
        ads = &ConfiguredAdFactory();
        ads->ClearLeftovers();
        Torvane::Analytics::GameAnalytics::Configure({analytics, attribution, "device-ui"});
        Torvane::Dralen::ReviewClient::Configure(review);
        engine::AudioDevice::SetCurrent(&audio);
        NewWorld();
    }
    // Ends the run, as closing the game does, and opens an empty world with the frame systems.
    void NewWorld() {
        world.reset();
        tween::KillAll();
        world = std::make_unique<engine::World>();
        tween::AddToWorld(*world);
        world->AddLateSystem([](const engine::Time& time) { skeleton::UpdateAll(time.deltaTime); });
    }
    void TearDown() override {
        world.reset();
        tween::KillAll();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }

    // The sound controller as the scene holds it: a music source, the clips, one looping scene effect.
    Torvane::Dralen::SoundController* AddSoundController(const std::string& name = "Sound") {
        engine::GameObject* host = world->CreateObject(name);
        host->SetActive(false);  // its fields are in place before it wakes
        auto* sound = host->AddComponent<Torvane::Dralen::SoundController>();
        sound->bgSoundSource = world->CreateObject("Music", &host->transform())->AddComponent<engine::AudioSource>();
        auto* loop = world->CreateObject("Rain", &host->transform())->AddComponent<engine::AudioSource>();
        loop->clip = rain;
        loop->loop = true;
        sound->ListSourceLooop.emplace_back(loop);
        sound->Listbg = {music};
        sound->Button = tap;
        sound->LevelSuccess = levelSuccess;
        sound->StageSuccess = stageSuccess;
        sound->StageFail = stageFail;
        host->SetActive(true);
        return sound;
    }

    // The first scene: configuration, game manager (with its review client), levels, sound, gameplay,
    // the UI and the menu holding its popups; then one frame. The menu loads the level to resume 0.01 s later.
    void StartGame() {
        world->CreateObject("GameConfigManager")->AddComponent<Torvane::Dralen::GameConfigManager>();
        engine::GameObject* managerHost = world->CreateObject("GameManager");
        managerHost->SetActive(false);
        managerHost->AddComponent<Torvane::Dralen::GameManager>();
        managerHost->AddComponent<Torvane::Dralen::ReviewClient>();
        managerHost->SetActive(true);
        world->CreateObject("LevelManager")->AddComponent<Torvane::Dralen::LevelManager>();
        sound = AddSoundController();
        auto* gameplay = world->CreateObject("GamePlay")->AddComponent<Torvane::Dralen::GamePlayController>();
        gameplay->transParentLevel = &world->CreateObject("Levels")->transform();

        auto ui = engine::Resources::Load<engine::Template>("UI/Popups");
        ASSERT_TRUE(ui);
        engine::GameObject* canvas = ui->Instantiate(nullptr);
        engine::GameObject* menuHost = world->CreateObject("Menu", &canvas->transform());
        menuHost->SetActive(false);
        menu = menuHost->AddComponent<Torvane::Dralen::Menu>();
        menu->ParentLevel = world->Find("Levels");
        menu->panel = world->Find("UI/Fade");
        menu->winPopup = Find<Torvane::Dralen::WinPopup>("WinPopup");
        menu->failPopup = Find<Torvane::Dralen::FailPopup>("FailPopup");
        menu->levelPopup = Find<Torvane::Dralen::UILevelsPopup>("LevelPopup");
        menu->selectStagePopup = Find<Torvane::Dralen::ChooseStagePopup>("ChooseStagePopup");
        menu->comingSoonPopup = Find<Torvane::Dralen::ComingSoonPopup>("ComingSoonPopup");
        menu->ratingPopup = Find<Torvane::Dralen::RatingPopup>("RatingPopup");
        menu->settingPopup = Find<Torvane::Dralen::SettingPopup>("SettingPopup");
        menu->loadingPanel = Find<Torvane::Dralen::LoadingPanel>("LoadingPanel");
        menu->infoNotice = Find<Torvane::Dralen::UIInfoNotice>("Notice");
        menuHost->SetActive(true);
        Frames(1);
    }

    template <class T>
    T* Find(const std::string& path) const {
        engine::GameObject* o = world->Find("UI/" + path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::GameObject* Object(const std::string& path) const { return world->Find("UI/" + path); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ads->queue.Drain();
            world->Step(kFrame);
            engine::UiFrame layout;  // laid out as drawing the frame does
            engine::CollectUi(*world, layout);
            audio.Advance(kFrame);
        }
    }
    // Frames covering `s` seconds, rounded to whole frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // The level now hosted under the gameplay controller's level parent, or "" for none.
    std::string HostedLevel() const {
        for (engine::Transform* child : world->Find("Levels")->transform().children())
            if (!child->gameObject().IsBeingDestroyed()) return child->gameObject().name();
        return "";
    }

    // Loads a rewarded video and an interstitial on the simulated network (its clock runs apart from the frames).
    void LoadAds() {
        for (int i = 0; i < 4; ++i) {
            ads->clock.Advance(500);
            ads->queue.Drain();
        }
    }

    InMemoryPrefs prefs;
    RecordingAnalytics analytics;
    RecordingAttribution attribution;
    FactoryAdServices* ads = nullptr;
    services::MainThreadQueue reviewQueue;
    CountingReviewService review{reviewQueue};
    RecordingAudio audio;
    std::unique_ptr<engine::World> world;
    Torvane::Dralen::SoundController* sound = nullptr;
    Torvane::Dralen::Menu* menu = nullptr;
};
