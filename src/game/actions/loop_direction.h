#pragma once
// The axis a background strip scrolls along.

namespace Torvane::Dralen {

enum class LoopDirection : int { Horizontal = 0, Vertical = 1 };

}  // namespace Torvane::Dralen
