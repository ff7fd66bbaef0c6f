#pragma once
// PlayerPrefs: static access to the current preference store, the one the game reads and writes.

#include <nlohmann/json_fwd.hpp>

#include "engine/pref_store.h"

#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Makes `store` (not owned; may be null) the store every call below goes to.
    static void SetStore(PrefStore* store);

    // Writes return false when the store refuses them or no store is set (both logged).
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    // Stores under `to` the value at `from` exactly as it is, of whatever kind.
    static bool CopyKey(std::string_view from, std::string_view to);

    // Reads give `fallback` when the key is absent, holds another type, or no store is set.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    // What `key` holds; Absent without a store.
    static PrefKind KindOf(std::string_view key);

    // Every key and value as one JSON object in key order (empty without a store).
    static nlohmann::ordered_json ToJson();
};

}  // namespace engine
