#pragma once
// How the game rides out a preference store out of reach (another program's lock, a full or
// read-only disk): its records merge so that progress only goes forward, they are read again once
// the store is back, and the player is told once that saving fails and once that it works again.

#include "engine/pref_store.h"

namespace Torvane::Dralen {

class StoreOutage {
public:
    StoreOutage() = delete;

    // Gives `store` the merges of the game's records and the hooks above.
    static void Watch(engine::PrefStore& store);

    // The user record as this run left it (`mine`) joined with the one stored since: the failures
    // this run counted on top of the stored count. Anything that is no record leaves `mine` as it is.
    static engine::PrefValue MergeUserRecord(const std::optional<engine::PrefValue>& base, const engine::PrefValue& mine,
                                             const std::optional<engine::PrefValue>& stored);
    // The level record: `mine` with the higher LastWin and LastProcessing of the two.
    static engine::PrefValue MergeLevelRecord(const std::optional<engine::PrefValue>& base, const engine::PrefValue& mine,
                                              const std::optional<engine::PrefValue>& stored);
};

}  // namespace Torvane::Dralen
