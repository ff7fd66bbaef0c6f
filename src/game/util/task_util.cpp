#include "game/util/task_util.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

namespace Torvane::Dralen {

namespace {
// A field of at least two digits, the sign before them: -5 gives "-05".
std::string TwoDigits(int64_t value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value)); }
}  // namespace

std::string TaskUtil::SecondsToString(std::chrono::milliseconds t) {
    using namespace std::chrono;
    // Each field truncates toward zero, so a negative span has negative fields.
    const int64_t days = duration_cast<hours>(t).count() / 24;
    const int64_t hoursPart = duration_cast<hours>(t).count() % 24;
    const int64_t minutesPart = duration_cast<minutes>(t).count() % 60;
    const int64_t secondsPart = duration_cast<seconds>(t).count() % 60;
    const std::string clock =
        fmt::format("{}:{}:{}:{}", days, TwoDigits(hoursPart), TwoDigits(minutesPart), TwoDigits(secondsPart));

    // Keep everything after the last ':' that comes before the first non-zero digit.
    size_t lastSeparator = std::string::npos;
    for (size_t i = 0; i < clock.size() && !(clock[i] >= '1' && clock[i] <= '9'); ++i) {
        if (clock[i] == ':') lastSeparator = i;
    }
    return lastSeparator == std::string::npos ? clock : clock.substr(lastSeparator + 1);
}

}  // namespace Torvane::Dralen
