#pragma once
// UserData: the saved user record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/progress/record_json.h"

namespace Torvane::Dralen {

struct UserData {
    // Failed stages since the first run; only ever grows.
    int32_t FailCount = 0;
    // Members a newer version saved, written back as they were.
    UnknownMembers unknownMembers = {};

    // Counts one more failure (stays at the largest count instead of wrapping).
    void UpdateFailCount();

    // {"FailCount":0}
    std::string ToJson() const;
    // The record from its JSON form; nullopt, with the reason in `error`, for any other text.
    static std::optional<UserData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace Torvane::Dralen
