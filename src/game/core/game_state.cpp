/*
 * Maps each game state to its enumerator's name as text; a value outside the enum gives "?".
 */
#include "game/core/game_state.h"

namespace Torvane::Dralen {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::SessionStart: return "SessionStart";
        case GameState::StoryIntro: return "StoryIntro";
        case GameState::LevelIntro: return "LevelIntro";
        case GameState::GamePlay: return "GamePlay";
    }
    return "?";
}

}  // namespace Torvane::Dralen
