#pragma once
// TaskUtil: the game's small timing tools.

#include <chrono>
#include <string>

namespace Torvane::Dralen {

class TaskUtil {
public:
    TaskUtil() = delete;

    // `t` as a short clock "d:hh:mm:ss" with the leading all-zero fields dropped: 5 s is "05", 65 s is "01:05",
    // 1 day 2 h is "1:02:00:00", zero is "00".
    static std::string SecondsToString(std::chrono::milliseconds t);
};

}  // namespace Torvane::Dralen
