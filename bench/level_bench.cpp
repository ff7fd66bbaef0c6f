// The shipped game headless: the first load of the largest authored level, read from disk and
// parsed with its sprites and skeletons (aim: under 30 ms), loading and starting it from its parsed
// template (aim: under 2 ms), and one frame of a level in play, clips, actions and tweens running
// (aim: under 0.2 ms), on the assets of the source tree this was built from.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_app.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "game/core/clip_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/menu.h"
#include "game/ui/win_popup.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace Torvane::Dralen;

// One game for the whole process: the ad factory is configured once.
app::GameApp& Game() {
    static app::GameApp* game = [] {
        engine::Log::SetEcho(false);
        app::Options options;
        options.assets = DRALEN_BENCH_ASSETS;
        options.headless = true;
        options.dataDir = (std::filesystem::temp_directory_path() / "dralen_level_bench").string();
        std::filesystem::remove_all(options.dataDir);
        auto* made = new app::GameApp(options, std::make_unique<headless::HeadlessBackend>());
        if (!made->Boot()) std::abort();
        for (int i = 0; i < 120; ++i) made->Frame();  // past the screen fit and the first level's load
        return made;
    }();
    return *game;
}

// The level whose template has the most objects, with its id.
std::pair<std::shared_ptr<const engine::Template>, int> LargestLevel() {
    std::shared_ptr<const engine::Template> best;
    int bestId = -1;
    size_t bestSize = 0;
    for (int id = 0; id < GameConfigManager::instance->gameconfig.levelCount; ++id) {
        auto level = engine::Resources::Load<engine::Template>(GamePlayController::LevelPath(id));
        if (level && level->ObjectCount() > bestSize) best = level, bestId = id, bestSize = level->ObjectCount();
    }
    return {best, bestId};
}

void BM_StartLargestLevel(benchmark::State& state) {
    app::GameApp& game = Game();
    auto [level, id] = LargestLevel();
    if (!level) return state.SkipWithError("no authored level");
    for (auto _ : state) {
        GamePlayController::instance->StartLevelWithGameObject(*level, id);
        state.PauseTiming();
        game.Frame();  // the replaced level is freed outside the measurement
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(level->ObjectCount());
}
BENCHMARK(BM_StartLargestLevel)->Unit(benchmark::kMicrosecond);

// As a player's first visit meets it: nothing of the level in the resource cache.
void BM_FirstLoadLargestLevel(benchmark::State& state) {
    app::GameApp& game = Game();
    const int id = LargestLevel().second;
    if (id < 0) return state.SkipWithError("no authored level");
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::ClearCache();
        state.ResumeTiming();
        if (!GamePlayController::instance->LoadLevel(id)) return state.SkipWithError("the level did not load");
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
    }
    state.counters["level"] = id + 1;
}
BENCHMARK(BM_FirstLoadLargestLevel)->Unit(benchmark::kMillisecond);

// Plays the current level on and on: start, the right item at every choice, the next level after a
// win; each iteration is one frame of that play.
void BM_FrameInPlay(benchmark::State& state) {
    app::GameApp& game = Game();
    if (!Menu::instance || !GamePlayController::instance) return state.SkipWithError("the main scene has no menu");
    int stagesChosen = 0, levelsWon = 0;
    for (auto _ : state) {
        game.Frame();
        state.PauseTiming();
        Menu& menu = *Menu::instance;
        if (GameManager::instance->currentState != GameState::GamePlay) menu.HandleTapToStartLevel();
        if (menu.selectStagePopup->IsOpening() && !menu.selectStagePopup->isClick)
            for (const auto& button : menu.selectStagePopup->lstItemChoose)
                if (button && button->chooseItem.clipControl && button->chooseItem.clipControl->clipType == ClipType::Pass) {
                    button->OnButtonClick();
                    ++stagesChosen;
                    break;
                }
        if (menu.winPopup->IsOpening()) {
            ++levelsWon;
            menu.winPopup->OnClose();
            menu.RestartCurrentLevel();
        }
        state.ResumeTiming();
    }
    // Proof that the frames measured were frames of play.
    state.counters["stages_chosen"] = stagesChosen;
    state.counters["levels_won"] = levelsWon;
}
BENCHMARK(BM_FrameInPlay)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
