#pragma once
// The game's coarse state: session start, waiting on a story or a level intro, or in play.

namespace Torvane::Dralen {

enum class GameState : int { SessionStart = 0, StoryIntro = 1, LevelIntro = 2, GamePlay = 3 };

const char* GameStateName(GameState state);

}  // namespace Torvane::Dralen
