#pragma once
// ProgressBarItemType: the state of one stage cell in the progress bar.

#include <cstdint>

namespace Torvane::Dralen {

enum class ProgressBarItemType : int32_t { Normal = 0, Pass = 1, Fail = 2 };

}  // namespace Torvane::Dralen
