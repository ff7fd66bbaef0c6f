#pragma once
// Outcome status of the level being played.

namespace Torvane::Dralen {

enum class GameStatus : int { Playing = 0, Win = 1, Lose = 2, StageWaiting = 3 };

const char* GameStatusName(GameStatus status);

}  // namespace Torvane::Dralen
