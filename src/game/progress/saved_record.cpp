/*
 * Sets an unreadable stored value aside under a free key and words the reason when the value is of
 * the wrong kind. For text, NotTextReason gives an empty reason, which LoadSavedRecord hands to
 * the parser to fill.
 */
#include "game/progress/saved_record.h"

#include "engine/log.h"

namespace Torvane::Dralen {

void KeepUnreadableRecord(std::string_view key, std::string_view reason) {
    std::string backup = std::string(key) + ".unreadable";
    // With "Data.unreadable" and "Data.unreadable-2" taken, the copy goes to "Data.unreadable-3",
    // so earlier backups are not overwritten.
    for (int n = 2; engine::PlayerPrefs::HasKey(backup); ++n) backup = std::string(key) + ".unreadable-" + std::to_string(n);
    // Said after the copy, so that the log claims only what the store took.
    const bool saved = engine::PlayerPrefs::CopyKey(key, backup);
    engine::Log::ErrorF("Saved record '{}' is unreadable ({}); {} '{}' and started a fresh one", key, reason,
                        saved ? "kept it under" : "the store takes no writes now, so it is not yet kept under", backup);
}

std::string NotTextReason(engine::PrefKind kind) {
    switch (kind) {
        case engine::PrefKind::Int: return "stored as an integer, not as text";
        case engine::PrefKind::Float: return "stored as a float, not as text";
        case engine::PrefKind::Other: return "stored as a blob or null, not as text";
        case engine::PrefKind::Absent:
        case engine::PrefKind::String: break;
    }
    return {};
}

}  // namespace Torvane::Dralen
