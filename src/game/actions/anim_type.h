#pragma once
// How a skeleton action plays its animation: looping, or once to its end.

namespace Torvane::Dralen {

enum class AnimType : int { Loop = 0, End = 1 };

}  // namespace Torvane::Dralen
