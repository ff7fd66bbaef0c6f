/*
 * Collects a snapshot of the run into one JSON object from the given world, the game's singletons
 * and the global preferences and log. Something absent, such as a manager that does not exist yet,
 * is written as null or an empty list and its key stays, so a reader finds the same top-level keys
 * in each dump. The JSON type keeps insertion order, so the order of the statements is the order
 * of the output.
 */
#include "app/state_dump.h"

#include "app/app_services.h"
#include "app/menu_popups.h"
#include "app/screen_dump.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/progress/languages.h"
#include "game/ui/fail_popup.h"
#include "game/ui/menu.h"

namespace app {
namespace {

nlohmann::ordered_json Array(const std::vector<nlohmann::ordered_json>& items) {
    // Starting from array() makes an empty list come out as []; a default-constructed value would
    // come out as null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& item : items) out.push_back(item);
    return out;
}

}  // namespace

nlohmann::ordered_json BuildStateDump(const engine::World& world, const AppServices* services) {
    using Torvane::Dralen::GameManager;
    using Torvane::Dralen::GamePlayController;
    nlohmann::ordered_json dump;
    dump["time"] = world.time().time;
    dump["frame"] = world.time().frameCount;
    const GameManager* gm = GameManager::instance;
    // The explicit JSON value gives both arms of the conditional one type, which nullptr converts
    // to. A bare number, as for the stage below, would share no type with nullptr.
    dump["state"] = gm ? nlohmann::ordered_json(Torvane::Dralen::GameStateName(gm->currentState)) : nullptr;
    const GamePlayController* play = GamePlayController::instance;
    dump["status"] = play ? nlohmann::ordered_json(Torvane::Dralen::GameStatusName(play->gameStatus)) : nullptr;
    dump["levelId"] = gm ? nlohmann::ordered_json(gm->levelData.Current) : nullptr;
    // Null when either the controller or its current level is absent; both cases give a null
    // currentStage.
    const auto* level = play ? play->currentLevel.Get() : nullptr;
    dump["currentStage"] = level ? nlohmann::ordered_json(level->currentStage) : nullptr;
    nlohmann::ordered_json open = nlohmann::ordered_json::array();
    for (auto name : OpenPopupNames()) open.push_back(std::string(name));
    dump["openPopups"] = open;
    // Which offer the fail popup makes: after the first stage a continue, before it a plain restart.
    const auto* fail = Torvane::Dralen::Menu::instance ? Torvane::Dralen::Menu::instance->failPopup.Get() : nullptr;
    // shouldShowContinue is consulted only while the popup reports itself open, so a value left
    // from an earlier showing is not dumped.
    dump["failForm"] = fail && fail->IsOpening() ? nlohmann::ordered_json(fail->shouldShowContinue ? "continue" : "plain") : nullptr;
    dump["language"] = Torvane::Dralen::Languages::CurrentCode();
    // The texts of the active objects as shown, in tree order.
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    // The test covers the whole hierarchy, so a text under an inactive parent is left out too.
    // Equal texts on two objects appear twice.
    for (const engine::Text* text : world.FindAll<engine::Text>())
        if (text->gameObject().activeInHierarchy() && !text->Shown().empty()) texts.push_back(text->Shown());
    dump["texts"] = texts;
    dump["prefs"] = engine::PlayerPrefs::ToJson();
    dump["analytics"] = services ? Array(services->analytics().Events()) : nlohmann::ordered_json::array();
    dump["attribution"] = services ? Array(services->attribution().Events()) : nlohmann::ordered_json::array();
    nlohmann::ordered_json log = nlohmann::ordered_json::array();
    for (const auto& line : engine::Log::Lines(engine::LogLevel::Error)) log.push_back(line);
    dump["log"] = log;
    dump["screen"] = BuildScreenDump(world);
    return dump;
}

}  // namespace app
