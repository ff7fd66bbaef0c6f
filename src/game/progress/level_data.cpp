#include "game/progress/level_data.h"

#include "game/progress/record_json.h"

namespace Torvane::Dralen {

namespace {
constexpr std::array<RecordField<LevelData>, 4> kFields{{
    {"LastProcessing", &LevelData::LastProcessing},
    {"Current", &LevelData::Current},
    {"LastWin", &LevelData::LastWin},
    {"Count", &LevelData::Count},
}};
}  // namespace

std::string LevelData::ToJson() const { return RecordToJson(*this, kFields); }

std::optional<LevelData> LevelData::FromJson(std::string_view text, std::string* error) {
    return RecordFromJson(text, kFields, error);
}

}  // namespace Torvane::Dralen
