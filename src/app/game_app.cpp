#include "app/game_app.h"

#include <algorithm>
#include <fstream>

#include "app/ad_card.h"
#include "app/app_services.h"
#include "app/game_boot.h"
#include "app/keyboard_controls.h"
#include "app/log_console.h"
#include "app/script_runner.h"
#include "app/state_dump.h"
#include "engine/data_dir.h"
#include "engine/device_id.h"
#include "engine/engine_types.h"
#include "engine/game_object.h"
#include "engine/input/event_system.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/pref_store.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/stills.h"
#include "engine/template.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_scene_check.h"
#include "game/progress/languages.h"
#include "game/progress/store_outage.h"
#include "game/ui/comfort_settings.h"
#include "platform/headless/headless_backend.h"
#include "platform/host.h"
#include "platform/sdl/sdl_backend.h"

namespace app {

GameApp::GameApp(Options options, std::unique_ptr<engine::Backend> backend) : options_(std::move(options)), backend_(std::move(backend)) {}

GameApp::~GameApp() {
    // The world's teardown runs hooks that may still save, so the store closes after it; the
    // services go after the world, whose components may still hold their callbacks.
    keys_.reset();
    events_.reset();
    world_.reset();
    startWrites_.reset();
    services_.reset();
    engine::AudioDevice::SetCurrent(nullptr);
    engine::PlayerPrefs::SetStore(nullptr);
}

bool GameApp::Boot() {
    bootStart_ = FrameStats::Clock::now();
    engine::Random::Global().Seed(options_.seed);
    engine::Resources::SetRoot(options_.assets);
    engine::Resources::SetArrivingCheck(host::StillArriving);
    engine::RegisterEngineTypes();
    RegisterGameLayers();

    const auto dataDir = engine::DataDir::Prepare(options_.dataDir);
    if (dataDir && !(dataLock_ = engine::DataDirLock::Acquire(*dataDir))) return false;
    prefs_ = dataDir ? engine::PrefStore::Open(*dataDir / kPrefsFile) : engine::PrefStore::OpenInMemory();
    prefs_->SetAfterWrite(host::KeepDataDir);
    engine::Stills::SetFolder(dataDir ? *dataDir / kStillsFolder : std::filesystem::path());
    engine::PlayerPrefs::SetStore(prefs_.get());
    Torvane::Dralen::StoreOutage::Watch(*prefs_);
    // What the start writes (a first run's language and fresh records, repairs) is saved in one
    // commit once the first frame is shown, not one sync of the file each before it.
    startWrites_.emplace(*prefs_);
    engine::AudioDevice::SetCurrent(&backend_->audio());
    Torvane::Dralen::Languages::Start(options_.lang, backend_->PreferredLocales());
    Torvane::Dralen::ComfortSettings::Start(host::PrefersReducedMotion(), host::CanVibrate() ? host::Vibrate : std::function<void(int)>());

    // Without a usable data folder the run still plays; its reports go to the temporary folder. The
    // backend has set the screen's size by now; the ad card tells the network of later changes.
    const std::filesystem::path sinkDir = dataDir ? *dataDir : engine::DataDir::TemporaryFallback();
    const std::filesystem::path assets = options_.assets;
    services_ = std::make_unique<AppServices>(
        options_.services.empty() ? assets / "0GameConfig/ServiceSimulation.json" : std::filesystem::path(options_.services), sinkDir,
        options_.headless, engine::Vec2{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)},
        options_.seed);
    services_->ConfigureGame(assets / "0GameConfig/AdSettings.json",
                             dataDir ? engine::DeviceId::LoadOrCreate(*dataDir) : engine::DeviceId::NewUuid());

    using Torvane::Dralen::GameManager;
    Torvane::Dralen::GameConfigManager::modeOverride =
        options_.builder ? std::optional(Torvane::Dralen::RunningMode::StageBuilding) : std::nullopt;
    GameManager::startPoint =
        options_.level > 0 ? std::optional(GameManager::StartPoint{options_.level - 1, std::max(options_.stage - 1, 0)}) : std::nullopt;
    world_ = std::make_unique<engine::World>();
    events_ = std::make_unique<engine::EventSystem>(*world_);
    keys_ = std::make_unique<KeyboardControls>(*events_, [this] { quit_ = true; });
    events_->SetKeyHandler([this](const std::string& key) {
        if (console_ && key == "backquote") return console_->Toggle();
        if (console_ && console_->OnKey(key)) return;
        keys_->OnKey(key);
    });
    world_->AddEarlySystem([this](const engine::Time& time) {
        services_->BeginFrame(time.realClock);
        prefs_->Retry(time.realClock);
        HandleInput();
        keys_->Update();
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
    const auto problems = Torvane::Dralen::CheckMainScene(*scene);
    for (const std::string& problem : problems) engine::Log::ErrorF("The main scene cannot be played: {}: {}", scene->file(), problem);
    if (!problems.empty()) return false;
    scene->Instantiate(nullptr);
    world_->CreateObject("AdCard")->AddComponent<AdCard>()->Build(services_->adNetwork());
    if (options_.builder) {
        builder_ = world_->CreateObject("StageBuilder")->AddComponent<StageBuilder>();
        builder_->Build(options_.assets, [this] { backend_->ForgetImages(); });
    }
    console_ = world_->CreateObject("LogConsole")->AddComponent<LogConsole>();
    console_->Build(options_.console);
    engine::Log::InfoF("Started on a {} x {} screen, seed {}, assets {}", engine::Screen::width, engine::Screen::height, options_.seed,
                       options_.assets);
    // A player who opened the window wants to know where the game keeps their progress, and how to leave.
    if (!options_.headless && !host::IsBrowserPage())
        engine::Log::InfoF("Saves are kept in {}. To quit, close the window, or press Escape on the menu.",
                           dataDir ? dataDir->string() : "no folder: this run keeps nothing");
    // A headless run has the analytics check answered before its first frame, so that its frames repeat.
    if (options_.headless) services_->WaitForAnalyticsCheck();
    return true;
}

void GameApp::HandleInput() {
    input_.clear();
    backend_->PollEvents(input_);
    for (const auto& e : input_) {
        if (e.kind == engine::InputEvent::Kind::Quit)
            quit_ = true;
        else if (e.kind == engine::InputEvent::Kind::Hidden)
            keys_->OnHidden();
        else
            events_->Handle(e);
    }
}

void GameApp::Frame() {
    const float delta = backend_->NextFrameDelta();
    const auto start = FrameStats::Clock::now();
    world_->Step(delta);
    backend_->audio().Advance(delta);
    backend_->CountFill(!options_.frameStats.empty() || (console_ && console_->isOpen()));
    backend_->Present(*world_);
    if (options_.framing) framing_.Update(*world_, world_->time().time);
    const auto shown = FrameStats::Clock::now();
    if (console_) console_->NoteFill(backend_->LastFrameFill());
    startWrites_.reset();
    if (!options_.frameStats.empty()) {
        if (frameStats_.empty()) frameStats_.SetBoot(bootStart_, shown);
        frameStats_.Add(start, FrameStats::Clock::now(), backend_->LastFrameFill());
    }
    TakeDueScreenshots();
    TakeStills();
}

bool GameApp::WriteFrameStats() const {
    if (options_.frameStats.empty() || frameStats_.Write(options_.frameStats)) return true;
    engine::Log::ErrorF("Cannot write the frame times to {}", options_.frameStats);
    return false;
}

void GameApp::TakeStills() {
    bool saved = false;
    for (const std::filesystem::path& file : engine::Stills::TakeRequests()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        saved = backend_->SaveStill(file.string(), engine::Stills::kSize) || saved;
    }
    if (saved) host::KeepDataDir();
}

void GameApp::TakeDueScreenshots() {
    while (nextScreenshot_ < options_.screenshots.size() && options_.screenshots[nextScreenshot_].time <= world_->time().time) {
        backend_->SaveScreenshot(options_.screenshots[nextScreenshot_].file);
        ++nextScreenshot_;
    }
}

bool GameApp::DumpState(const std::string& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    nlohmann::ordered_json dump = BuildStateDump(*world_, services_.get());
    dump["framing"] = framing_.Dump(*world_);
    if (builder_) dump["builder"] = {{"errors", builder_->ShownErrors()}};
    if (console_) dump["console"] = {{"open", console_->isOpen()}, {"stats", console_->Stats()}, {"lines", console_->ShownLines()}};
    // Bytes that are not UTF-8 (from a level file, a saved value, a script line) become U+FFFD: the
    // dump must never fail on what it reports.
    out << dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    if (!out) {
        engine::Log::ErrorF("Cannot write the state dump to {}", file);
        return false;
    }
    return true;
}

namespace {

// A script with no --seconds still ends: this many game seconds at most.
constexpr float kScriptTimeLimit = 600;

std::optional<std::vector<ScriptStep>> LoadScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScriptError error;
    auto steps = ParseScript(text, error);
    if (!steps) engine::Log::ErrorF("{}: line {}: {}", file, error.line, error.message);
    return steps;
}

bool NeedsPictures(const Options& options, const std::vector<ScriptStep>& steps) {
    if (!options.screenshots.empty()) return true;
    return std::any_of(steps.begin(), steps.end(), [](const ScriptStep& s) { return s.kind == ScriptStep::Kind::Screenshot; });
}

std::unique_ptr<engine::Backend> MakeBackend(const Options& options, bool pictures) {
    const auto sized = [&](sdl::SdlConfig config) {
        if (options.screen) {
            config.width = options.screen->width;
            config.height = options.screen->height;
        }
        config.safeArea = options.safeArea;
        return sdl::SdlBackend::Create(config);
    };
    if (!options.headless) {
        sdl::SdlConfig window;
        window.browserPage = host::IsBrowserPage();
        return sized(window);
    }
    if (!pictures) {
        const ScreenSize size = options.screen.value_or(ScreenSize{1080, 2280});
        return std::make_unique<headless::HeadlessBackend>(size.width, size.height, options.safeArea.value_or(engine::Insets{}),
                                                           options.realTime);
    }
    // Headless pictures come from SDL's offscreen driver, at half the reference resolution unless asked, on
    // the same fixed step; only the frames saved are drawn, since software drawing of every frame would cost
    // most of the run.
    return sized(sdl::SdlConfig::Screenshots(540, 1140));
}

// One run from its first frame to its end: the game, the script driving it and its time limit.
struct Run {
    Run(const Options& options, std::unique_ptr<engine::Backend> backend, std::vector<ScriptStep> steps)
        : game(options, std::move(backend)), script(options.script), dumpState(options.dumpState) {
        if (!script.empty()) runner.emplace(std::move(steps));
        limit = options.seconds >= 0 ? options.seconds : (runner ? kScriptTimeLimit : -1);
    }

    // The script's next steps and one frame; false when the run is over.
    bool Step() {
        if (game.quitRequested()) return false;
        if (runner) {
            const auto state = runner->Advance(game);
            if (state == ScriptRunner::Status::Failed) {
                engine::Log::ErrorF("{}: {}", script, runner->failure());
                status = 2;
                return false;
            }
            if (state == ScriptRunner::Status::Done) return false;
        }
        if (limit >= 0 && game.world().time().time + headless::HeadlessBackend::kFrameStep * 0.5f >= limit) {
            if (runner) {
                engine::Log::ErrorF("{}: line {}: still waiting when the run ended at {} s", script, runner->currentLine(), limit);
                status = 2;
            }
            return false;
        }
        game.Frame();
        return true;
    }

    void Finish() {
        if (!dumpState.empty() && !game.DumpState(dumpState)) status = 1;
        if (!game.WriteFrameStats()) status = 1;
    }

    GameApp game;
    std::string script;
    std::string dumpState;
    std::optional<ScriptRunner> runner;
    float limit;
    int status = 0;
};

}  // namespace

int RunGame(const Options& options) {
    if (options.headless && options.seconds < 0 && options.script.empty()) {
        engine::Log::Error("--headless needs --seconds or --script");
        return 2;
    }
    std::vector<ScriptStep> steps;
    if (!options.script.empty()) {
        auto loaded = LoadScript(options.script);
        if (!loaded) return 2;
        steps = std::move(*loaded);
    }
    auto backend = MakeBackend(options, NeedsPictures(options, steps));
    if (!backend) return 1;
    // On the heap: in the browser the run outlives this call.
    auto run = std::make_shared<Run>(options, std::move(backend), std::move(steps));
    if (!run->game.Boot()) return 1;
    if (options.headless) {
        while (run->Step()) {}
        run->Finish();
    } else {
        host::RunFrames([run] { return run->Step(); }, [run] { run->Finish(); });
    }
    return run->status;
}

}  // namespace app
