#include "app/game_app.h"

#include <fstream>

#include "app/game_boot.h"
#include "app/state_dump.h"
#include "engine/data_dir.h"
#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/pref_store.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "platform/headless/headless_backend.h"

namespace app {

GameApp::GameApp(Options options, std::unique_ptr<engine::Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {}

GameApp::~GameApp() {
    // The world's teardown runs hooks that may still save, so the store closes after it.
    world_.reset();
    engine::AudioDevice::SetCurrent(nullptr);
    engine::PlayerPrefs::SetStore(nullptr);
}

bool GameApp::Boot() {
    engine::Random::Global().Seed(options_.seed);
    engine::Resources::SetRoot(options_.assets);
    engine::RegisterEngineTypes();
    RegisterGameLayers();

    const auto dataDir = engine::DataDir::Prepare(options_.dataDir);
    prefs_ = dataDir ? engine::PrefStore::Open(*dataDir / "prefs.sqlite") : engine::PrefStore::OpenInMemory();
    engine::PlayerPrefs::SetStore(prefs_.get());
    engine::AudioDevice::SetCurrent(&backend_->audio());

    world_ = std::make_unique<engine::World>();
    world_->AddEarlySystem([this](const engine::Time&) {
        events_.clear();
        backend_->PollEvents(events_);
        HandleInput(events_);
    });
    AddGameFrameSystems(*world_);

    std::shared_ptr<const engine::Template> scene;
    try {
        scene = engine::Resources::Load<engine::Template>(kMainScene);
    } catch (const engine::LoadError& e) {
        engine::Log::ErrorF("The main scene cannot be loaded: {}", e.what());
        return false;
    }
    if (!scene) {
        engine::Log::ErrorF("The main scene {} is missing from {}", kMainScene, options_.assets);
        return false;
    }
    scene->Instantiate(nullptr);
    return true;
}

void GameApp::HandleInput(const std::vector<engine::InputEvent>& events) {
    for (const auto& e : events)
        if (e.kind == engine::InputEvent::Kind::Quit) quit_ = true;
    DispatchGameInput(events, *this);
}

void GameApp::Frame() {
    const float delta = backend_->NextFrameDelta();
    world_->Step(delta);
    backend_->audio().Advance(delta);
    backend_->Present(*world_);
    TakeDueScreenshots();
}

void GameApp::TakeDueScreenshots() {
    while (nextScreenshot_ < options_.screenshots.size() && options_.screenshots[nextScreenshot_].time <= world_->time().time) {
        backend_->SaveScreenshot(options_.screenshots[nextScreenshot_].file);
        ++nextScreenshot_;
    }
}

bool GameApp::DumpState(const std::string& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << BuildStateDump(*world_).dump(2) << "\n";
    if (!out) {
        engine::Log::ErrorF("Cannot write the state dump to {}", file);
        return false;
    }
    return true;
}

}  // namespace app

namespace app {

int RunGame(const Options& options) {
    if (!options.headless) {
        engine::Log::Error("The window backend is not built into this program yet; run with --headless");
        return 2;
    }
    if (options.seconds < 0 && options.script.empty()) {
        engine::Log::Error("--headless needs --seconds or --script");
        return 2;
    }
    GameApp game(options, std::make_unique<headless::HeadlessBackend>());
    if (!game.Boot()) return 1;
    while (game.world().time().time + headless::HeadlessBackend::kFrameStep * 0.5f < options.seconds && !game.quitRequested())
        game.Frame();
    if (!options.dumpState.empty() && !game.DumpState(options.dumpState)) return 1;
    return 0;
}

}  // namespace app
