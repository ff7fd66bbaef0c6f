/*
 * Ties the level record's four integers to their JSON names and holds the rules for repairing and
 * joining such records. Writing and reading share one field table, so both use the same names.
 */
#include "game/progress/level_data.h"

#include <algorithm>

namespace Torvane::Dralen {

namespace {
constexpr std::array<RecordField<LevelData>, 4> kFields{{
    {"LastProcessing", &LevelData::LastProcessing},
    {"Current", &LevelData::Current},
    {"LastWin", &LevelData::LastWin},
    {"Count", &LevelData::Count},
}};
}  // namespace

bool LevelData::RepairNegativeIds() {
    const LevelData before = *this;
    LastProcessing = std::max(LastProcessing, 0);
    Current = std::max(Current, 0);
    LastWin = std::max(LastWin, -1);
    return LastProcessing != before.LastProcessing || Current != before.Current || LastWin != before.LastWin;
}

// With LastWin 5 and LastProcessing 7 in `mine` against 6 and 6 in `stored`, the result holds 6
// and 7. Current, Count and the unknown members come from `mine`.
LevelData LevelData::Forward(const LevelData& mine, const LevelData& stored) {
    LevelData joined = mine;
    joined.LastWin = std::max(mine.LastWin, stored.LastWin);
    joined.LastProcessing = std::max(mine.LastProcessing, stored.LastProcessing);
    return joined;
}

std::string LevelData::ToJson() const { return RecordToJson(*this, kFields); }

std::optional<LevelData> LevelData::FromJson(std::string_view text, std::string* error) { return RecordFromJson(text, kFields, error); }

}  // namespace Torvane::Dralen
