#pragma once
// Reading a saved record from the store: one that cannot be read is kept aside, exactly as stored,
// before a fresh record takes its place.

#include <optional>
#include <string>
#include <string_view>

#include "engine/player_prefs.h"

namespace Torvane::Dralen {

// Copies the value under `key`, of whatever kind, to the first free of "<key>.unreadable",
// "<key>.unreadable-2", ..., and logs why with the backup's key.
void KeepUnreadableRecord(std::string_view key, std::string_view reason);

// Why a value of `kind` is no record text.
std::string NotTextReason(engine::PrefKind kind);

// The record under `key` as `parse` reads it; nullopt when there is none, or when it cannot be read
// (then kept aside first, so the caller can save a fresh one in its place).
template <class Record>
std::optional<Record> LoadSavedRecord(std::string_view key, std::optional<Record> (*parse)(std::string_view, std::string*)) {
    const engine::PrefKind kind = engine::PlayerPrefs::KindOf(key);
    if (kind == engine::PrefKind::Absent) return std::nullopt;
    std::string reason = NotTextReason(kind);
    if (kind == engine::PrefKind::String) {
        if (auto record = parse(engine::PlayerPrefs::GetString(key), &reason)) return record;
    }
    KeepUnreadableRecord(key, reason);
    return std::nullopt;
}

}  // namespace Torvane::Dralen
