/*
 * Ties the failure count to its JSON name and raises it up to a ceiling. UpdateFailCount changes
 * only the record in memory; saving it is the caller's task.
 */
#include "game/progress/user_data.h"

#include <limits>

namespace Torvane::Dralen {

namespace {
constexpr std::array<RecordField<UserData>, 1> kFields{{{"FailCount", &UserData::FailCount}}};
}  // namespace

void UserData::UpdateFailCount() {
    if (FailCount < std::numeric_limits<int32_t>::max()) ++FailCount;
}

std::string UserData::ToJson() const { return RecordToJson(*this, kFields); }

std::optional<UserData> UserData::FromJson(std::string_view text, std::string* error) { return RecordFromJson(text, kFields, error); }

}  // namespace Torvane::Dralen
