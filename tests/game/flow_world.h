#pragma once
// FlowWorld: the game's first scene from the fixture asset folder tests/data/levels (menu, popups,
// gameplay controller and the start-up singletons), its fixture levels, the shared ad network brought
// to a known state (initialised, an interstitial and a rewarded video loaded, nothing on screen),
// recording analytics, an in-memory preference store and a recorder of the bus's flow events.
//
// The fixture levels: Level1 has three stages (ids 0, 1, 2; stage 1's success fades into stage 2;
// stage 2 has three items), Level2 opens with a story, Level3 has no LevelController on its root,
// Level4 has an unknown field and Level5 does not exist. Every clip has an inactive child "Played"
// that its start callback opens, so a test sees which clips were started.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configured_ad_factory.h"
#include "engine/engine_types.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "engine/text/localization.h"
#include "engine/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_manager_factory.h"
#include "game/analytics/game_analytics.h"
#include "game/core/clip_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/core/stage_controller.h"
#include "game/core/story_stage_controller.h"
#include "game/game_types.h"
#include "game/progress/level_data.h"
#include "game/progress/level_manager.h"
#include "game/progress/section_settings.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/menu.h"
#include "in_memory_prefs.h"
#include "recording_analytics.h"
#include "tween/manager.h"
#include "tween/tweens.h"

// Writes down the flow events of the bus as "Win", "Lose false", "Progress Pass", ... Made before the
// game's listeners, it hears each dispatch first, so an event dispatched from inside another's
// handler comes after it.
class BusRecorder {
public:
    BusRecorder() {
        using namespace Torvane::Dralen;
        Signals::Get<WinEvent>().AddListener({this, &BusRecorder::Win});
        Signals::Get<LoseEvent>().AddListener({this, &BusRecorder::Lose});
        Signals::Get<ChangeProgressBarEvent>().AddListener({this, &BusRecorder::Progress});
        Signals::Get<ChooseSuccessItem>().AddListener({this, &BusRecorder::Success});
        Signals::Get<ChooseFailItem>().AddListener({this, &BusRecorder::Fail});
        Signals::Get<StopAnimationEvent>().AddListener({this, &BusRecorder::Stop});
        Signals::Get<StartAnimationEvent>().AddListener({this, &BusRecorder::Start});
        Signals::Get<StartNextStageEvent>().AddListener({this, &BusRecorder::NextStage});
    }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;
    ~BusRecorder() {
        using namespace Torvane::Dralen;
        Signals::Get<WinEvent>().RemoveListener({this, &BusRecorder::Win});
        Signals::Get<LoseEvent>().RemoveListener({this, &BusRecorder::Lose});
        Signals::Get<ChangeProgressBarEvent>().RemoveListener({this, &BusRecorder::Progress});
        Signals::Get<ChooseSuccessItem>().RemoveListener({this, &BusRecorder::Success});
        Signals::Get<ChooseFailItem>().RemoveListener({this, &BusRecorder::Fail});
        Signals::Get<StopAnimationEvent>().RemoveListener({this, &BusRecorder::Stop});
        Signals::Get<StartAnimationEvent>().RemoveListener({this, &BusRecorder::Start});
        Signals::Get<StartNextStageEvent>().RemoveListener({this, &BusRecorder::NextStage});
    }

    std::vector<std::string> events;

private:
    void Win() { events.push_back("Win"); }
    void Lose(bool isSaveHim) { events.push_back(isSaveHim ? "Lose true" : "Lose false"); }
    void Progress(Torvane::Dralen::ProgressBarItemType type) {
        using T = Torvane::Dralen::ProgressBarItemType;
        events.push_back(type == T::Pass ? "Progress Pass" : type == T::Fail ? "Progress Fail" : "Progress Normal");
    }
    void Success(int id) { events.push_back("Success " + std::to_string(id)); }
    void Fail(int id) { events.push_back("Fail " + std::to_string(id)); }
    void Stop() { events.push_back("StopAnimation"); }
    void Start() { events.push_back("StartAnimation"); }
    void NextStage(int id) { events.push_back("NextStage " + std::to_string(id)); }
};

class FlowWorld : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::RegisterEngineTypes();
        Torvane::Dralen::RegisterGameTypes();
        engine::Resources::SetRoot(DRALEN_TEST_DATA "/levels");
        engine::Resources::ClearCache();
        engine::Localization::Use(nullptr);  // texts show their keys unless a test picks a language
        tween::KillAll();
        savedScreen_ = {engine::Screen::width, engine::Screen::height};
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        Torvane::Analytics::GameAnalytics::Configure({analytics, attribution, "device-3"});
        SettleAds();
        tween::AddToWorld(world);
        // The ad network's notices reach the game at the start of a frame, as in the app.
        world.AddEarlySystem([this](const engine::Time&) { ads.queue.Drain(); });
    }

    void TearDown() override {
        tween::KillAll();
        engine::Resources::ClearCache();
        engine::Screen::Resize(savedScreen_.first, savedScreen_.second);
        engine::Screen::SetCovered({});
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }

    // Saves a level record for the next start-up to resume from.
    static void SaveProgress(int current, int lastProcessing, int lastWin = -1) {
        Torvane::Dralen::LevelData data;
        data.Current = current;
        data.LastProcessing = lastProcessing;
        data.LastWin = lastWin;
        data.Count = 5;
        Torvane::Dralen::SectionSettings::SetLevelData(data.ToJson());
    }

    // Creates the first scene and runs the start-up until the level to resume has been loaded.
    void Boot() {
        engine::Template::Load("Scenes/Flow")->Instantiate(nullptr);
        Frames(3);
        ASSERT_TRUE(gameplay().currentLevel) << "the start-up loaded no level";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Runs frames for about `seconds` of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Runs one frame of `seconds` (to move the game clock on quickly).
    void Jump(float seconds) { world.Step(seconds); }
    // Moves the ad network's clock on and lets its notices in with the next frame.
    void AdTime(int64_t ms) {
        ads.clock.Advance(ms);
        Frames(1);
    }

    Torvane::Dralen::GamePlayController& gameplay() { return *Torvane::Dralen::GamePlayController::instance; }
    Torvane::Dralen::GameManager& manager() { return *Torvane::Dralen::GameManager::instance; }
    Torvane::Dralen::Menu& menu() { return *Torvane::Dralen::Menu::instance; }
    Torvane::Dralen::LevelController& level() { return *gameplay().currentLevel; }
    Torvane::Dralen::GameState state() { return manager().currentState; }

    // An object of the hosted level by its path from the level's root.
    engine::GameObject& Obj(std::string_view path) {
        engine::Transform* t = level().transform().Find(path);
        EXPECT_NE(t, nullptr) << "no object " << path << " in the hosted level";
        if (!t) throw std::runtime_error("missing fixture object");
        return t->gameObject();
    }
    Torvane::Dralen::ClipController& Clip(std::string_view path) { return *Obj(path).GetComponent<Torvane::Dralen::ClipController>(); }
    Torvane::Dralen::StageController& Stage(std::string_view path) { return *Obj(path).GetComponent<Torvane::Dralen::StageController>(); }
    // Whether the clip at `path` has been started since it was last Forget()-ed.
    bool Played(std::string_view path) { return Obj(std::string(path) + "/Played").activeSelf(); }
    void Forget(std::string_view path) { Obj(std::string(path) + "/Played").SetActive(false); }

    Torvane::Dralen::ChooseStagePopup& choices() { return *menu().selectStagePopup; }
    // Taps the choice button of item `index` in the open choose-stage popup.
    void Choose(size_t index) {
        auto& buttons = choices().lstItemChoose;
        ASSERT_LT(index, buttons.size()) << "no such choice button";
        buttons[index]->OnButtonClick();
    }

    // From the level's intro to play: the intro ends, the menu shows, the player taps.
    void TapToPlay() {
        menu().HandleTapToStartLevel();
        Frames(1);
    }
    // Plays the current stage's intro to its end: the choice buttons appear with the next frame.
    void EndStageIntro(std::string_view stage) {
        Clip(std::string(stage) + "/Intro").OnEndClip();
        Frames(1);
    }
    // Picks item `index` of the stage and ends its clip, then waits out the 0.5 s outcome delay.
    void PlayChoice(std::string_view stage, size_t index, std::string_view clip) {
        Choose(index);
        Clip(std::string(stage) + "/" + std::string(clip)).OnEndClip();
        Seconds(0.55f);
    }
    // Boots on Level1 and plays up to stage 0's choices.
    void PlayToFirstChoice() {
        Boot();
        Clip("Intro").OnEndClip();
        TapToPlay();
        EndStageIntro("Stage1");
    }

    // Error lines of the log.
    static std::vector<std::string> Errors() { return engine::Log::Lines(engine::LogLevel::Error); }

    // The shared ad network, initialised, with an interstitial and a rewarded video loaded and nothing shown.
    void SettleAds() {
        Torvane::Ads::AdManagerFactory::GetAdManager()->Init(true);
        if (ads.network.ShownAd()) ads.network.Close();
        for (int i = 0; i < 5; ++i) {
            ads.clock.Advance(1000);
            while (ads.queue.Drain() > 0) {}
        }
    }

    FactoryAdServices& ads = ConfiguredAdFactory();
    BusRecorder bus;
    InMemoryPrefs prefs;
    RecordingAnalytics analytics;
    RecordingAttribution attribution;
    engine::World world;
    std::pair<int, int> savedScreen_;
};
