#pragma once
// LevelData: the saved level-progress record; every id is a 0-based level id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/progress/record_json.h"

namespace Torvane::Dralen {

struct LevelData {
    // Highest unlocked level.
    int32_t LastProcessing = 0;
    // The level the player is on.
    int32_t Current = 0;
    // Highest won level; -1 for none.
    int32_t LastWin = -1;
    // Level count the record was last reconciled with.
    int32_t Count = 0;
    // Members a newer version saved, written back as they were.
    UnknownMembers unknownMembers = {};

    // Raises ids below any level (LastWin below -1, the others below 0) to the lowest they may be, so
    // that a damaged record points at a level; ids past the last level are kept, as a later version
    // may bring their levels. True when anything changed.
    bool RepairNegativeIds();

    // {"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40}
    std::string ToJson() const;
    // The record from its JSON form; nullopt, with the reason in `error`, for any other text.
    static std::optional<LevelData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace Torvane::Dralen
