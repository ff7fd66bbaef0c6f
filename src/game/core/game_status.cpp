/*
 * Maps each level outcome to its enumerator's name as text; a value outside the enum gives "?".
 */
#include "game/core/game_status.h"

namespace Torvane::Dralen {

const char* GameStatusName(GameStatus status) {
    switch (status) {
        case GameStatus::Playing: return "Playing";
        case GameStatus::Win: return "Win";
        case GameStatus::Lose: return "Lose";
        case GameStatus::StageWaiting: return "StageWaiting";
    }
    return "?";
}

}  // namespace Torvane::Dralen
