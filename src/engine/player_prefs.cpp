/*
 * Forwards static calls to whichever PrefStore was last set, so callers need no store of their
 * own. Writes without a store log an error and return false, while reads quietly fall back.
 * Nothing is cached here: each read asks the store, which also sees its unsaved changes.
 */
#include "engine/player_prefs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <type_traits>

#include "engine/log.h"
#include "engine/pref_store.h"
#include "engine/std_compat.h"

namespace engine {
namespace {

// Not owned: whoever destroys the store must first set another or null, or later calls use a
// dangling pointer.
PrefStore* current = nullptr;

// The store for a write, or null after logging that there is none.
PrefStore* StoreForWrite(std::string_view key) {
    if (!current) Log::ErrorF("PlayerPrefs: no preference store is set; key '{}' is not saved", key);
    return current;
}

// A float as the shortest decimal that reads back as the same float, so 0.1f shows as 0.1.
double ShortestDecimal(float value) {
    // Formatting as a float matters: widening 0.1f straight to double would show
    // 0.10000000149011612, whereas "0.1" parsed as a double prints as 0.1.
    const std::string text = fmt::format("{}", value);
    double out = value;
    FromChars(text.data(), text.data() + text.size(), out);
    return out;
}

}  // namespace

void PlayerPrefs::SetStore(PrefStore* store) { current = store; }

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    PrefStore* store = StoreForWrite(key);
    return store && store->SetInt(key, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    PrefStore* store = StoreForWrite(key);
    return store && store->SetFloat(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PrefStore* store = StoreForWrite(key);
    return store && store->SetString(key, value);
}

bool PlayerPrefs::CopyKey(std::string_view from, std::string_view to) {
    // Names `to` in the error, as that is the key left unwritten.
    PrefStore* store = StoreForWrite(to);
    return store && store->CopyKey(from, to);
}

// The store also accepts text that is wholly a number: "12" reads as 12, "12a" gives the fallback.
int PlayerPrefs::GetInt(std::string_view key, int fallback) { return current ? current->GetInt(key, fallback) : fallback; }

float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return current ? current->GetFloat(key, fallback) : fallback; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return current ? current->GetString(key, fallback) : std::string(fallback);
}

bool PlayerPrefs::HasKey(std::string_view key) { return current && current->HasKey(key); }

PrefKind PlayerPrefs::KindOf(std::string_view key) { return current ? current->KindOf(key) : PrefKind::Absent; }

nlohmann::ordered_json PlayerPrefs::ToJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!current) return out;
    // Entries() returns its own copy, so moving strings out below leaves the store intact. Keys of
    // kind Other are missing from it, although HasKey is true for them.
    for (auto& [key, value] : current->Entries()) {
        std::visit(
            [&out, &key = key](auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    out[key] = ShortestDecimal(v);
                else
                    out[key] = std::move(v);
            },
            value);
    }
    return out;
}

}  // namespace engine
