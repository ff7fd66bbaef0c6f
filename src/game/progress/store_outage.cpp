/*
 * Joins this run's records with those found in the store, and connects the store's events to the
 * game. Watch registers one merge function for each of the two record keys, then a callback for
 * reconnecting and one for changes in whether saving works. The merges take raw preference values,
 * turn them into records through RecordIn and return JSON text. The callbacks look up GameManager
 * and Menu when they run, and do nothing while there is none.
 */
#include "game/progress/store_outage.h"

#include <algorithm>
#include <limits>

#include "game/core/game_constants.h"
#include "game/core/game_manager.h"
#include "game/progress/level_data.h"
#include "game/progress/section_settings.h"
#include "game/progress/user_data.h"
#include "game/ui/menu.h"

namespace Torvane::Dralen {

namespace {

// The record a value holds as text; nullopt for no value, another kind, or text that is no record.
template <class Record>
std::optional<Record> RecordIn(const std::optional<engine::PrefValue>& value) {
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? Record::FromJson(*text) : std::nullopt;
}

}  // namespace

// With 10 failures in `base`, 13 in `mine` and 12 in `stored`, this run counted 3 and the result
// is 15. The joined record starts from `stored`, so its unknown members are the ones kept. A base
// that holds no record counts as 0 failures.
engine::PrefValue StoreOutage::MergeUserRecord(const std::optional<engine::PrefValue>& base, const engine::PrefValue& mine,
                                               const std::optional<engine::PrefValue>& stored) {
    const auto ours = RecordIn<UserData>(mine);
    auto joined = RecordIn<UserData>(stored);
    if (!ours || !joined) return mine;
    const auto before = RecordIn<UserData>(base);
    // The 64-bit sums cannot overflow before the cap, and a count below the base adds nothing.
    const int64_t counted = std::max<int64_t>(0, int64_t{ours->FailCount} - (before ? before->FailCount : 0));
    joined->FailCount = static_cast<int32_t>(std::min<int64_t>(joined->FailCount + counted, std::numeric_limits<int32_t>::max()));
    return joined->ToJson();
}

// The base is not needed here: taking the higher value gives the same result however often it is
// repeated, unlike adding up failures.
engine::PrefValue StoreOutage::MergeLevelRecord(const std::optional<engine::PrefValue>&, const engine::PrefValue& mine,
                                                const std::optional<engine::PrefValue>& stored) {
    const auto ours = RecordIn<LevelData>(mine);
    const auto theirs = RecordIn<LevelData>(stored);
    if (!ours || !theirs) return mine;
    return LevelData::Forward(*ours, *theirs).ToJson();
}

void StoreOutage::Watch(engine::PrefStore& store) {
    store.SetMerge(std::string(SectionSettings::UserDataKey), &MergeUserRecord);
    store.SetMerge(std::string(SectionSettings::LevelDataKey), &MergeLevelRecord);
    store.SetOnReconnect([] {
        if (GameManager::instance) GameManager::instance->RereadSavedRecords();
    });
    store.SetOnSaveState([](bool saving) {
        if (Menu::instance) Menu::instance->DisplayNotice(saving ? Strings::PROGRESS_SAVED_AGAIN_TEXT : Strings::PROGRESS_NOT_SAVED_TEXT);
    });
}

}  // namespace Torvane::Dralen
