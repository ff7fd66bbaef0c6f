#pragma once
// What a popup still owes the player while an interstitial it asked for is on screen.

namespace Torvane::Dralen {

enum class Navigation : int { NoWhere = 0, RestartLevel = 1, ContinueStage = 2, NextLevel = 3, NextStage = 4 };

}  // namespace Torvane::Dralen
