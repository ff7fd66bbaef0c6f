/*
 * Checks what becomes of progress when another connection locks the preference file, before the
 * game starts or while it runs. OpenGameStore opens the file, makes it the current store and hands
 * it to StoreOutage. While a ForeignLock is held the run plays on from memory, and the first retry
 * after its release joins the run's records with those in the file. Results are read through a new
 * connection, so they show what was written and not what the game's store remembers.
 */
#include "game/progress/store_outage.h"

#include <gtest/gtest.h>

#include "engine/foreign_lock.h"
#include "engine/log_capture.h"
#include "engine/player_prefs.h"
#include "engine/scratch_dir.h"
#include "game/progress/section_settings.h"
#include "startup_world.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;
using engine::PrefValue;
using Torvane::Dralen::LevelData;
using Torvane::Dralen::SectionSettings;
using Torvane::Dralen::StoreOutage;

// Keeps the tests quick: the game's store gives up on a locked file after this wait.
constexpr std::chrono::milliseconds kShortWait{5};

// The level record of a player who won up to `lastWin` of forty levels.
std::string ProgressTo(int lastWin) {
    LevelData data;
    data.LastWin = lastWin;
    // The next level is the one after the last win: ProgressTo(4) gives LastWin 4 and both other
    // ids 5.
    data.LastProcessing = data.Current = lastWin + 1;
    data.Count = 40;
    return data.ToJson();
}

// The game over a real store file, watched as the app watches it, that the test can lock from another connection.
class StoreOutageTest : public testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override {
        // The world ends first, while its store is still current. The pointer is then cleared
        // before the store member it refers to is destroyed.
        world.Stop();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    // Saves the records a player with `lastWin` won levels left in the store.
    void StoreProgress(int lastWin, int fails) {
        auto earlier = PrefStore::Open(file);
        earlier->SetString(SectionSettings::LevelDataKey, ProgressTo(lastWin));
        earlier->SetString(SectionSettings::UserDataKey, R"({"FailCount":)" + std::to_string(fails) + "}");
        // Off is the opposite of the default, so a later read of false can only come from the
        // stored value and not from a failed read.
        earlier->SetInt(SectionSettings::MusicKey, 0);
    }
    void OpenGameStore() {
        store = PrefStore::Open(file, kShortWait);
        // Only a plain pointer is handed over; the fixture keeps ownership and must outlive its
        // use.
        engine::PlayerPrefs::SetStore(store.get());
        StoreOutage::Watch(*store);
    }
    // A won level as the gameplay controller saves it.
    void Win(int levelId) {
        // A reference, so the manager's own record changes before it is saved. The maximum keeps a
        // replayed early level from lowering progress: Win(0) at LastWin 4 leaves 4 and 5 in
        // place.
        LevelData& data = world.manager().levelData;
        data.LastWin = std::max(data.LastWin, levelId);
        data.LastProcessing = std::max(data.LastProcessing, levelId + 1);
        world.manager().SaveLevelData();
    }
    // The next retry, a retry's time after the last.
    void Retry() { store->Retry(clock += PrefStore::kRetryEvery); }
    std::optional<LevelData> Stored() const { return LevelData::FromJson(PrefStore::Open(file)->GetString(SectionSettings::LevelDataKey)); }

    LogCapture log;
    ScratchDir dir;
    // Has to follow dir, from which it is built. Members are destroyed in reverse order, so the
    // world goes first, then the store, and dir after both.
    fs::path file = dir / "prefs.sqlite";
    std::unique_ptr<PrefStore> store;
    StartupWorld world;
    double clock = 0;
};

TEST_F(StoreOutageTest, AStoreLockedAtLaunchIsReadOnceTheLockEndsAndTheRunsWinIsAddedToTheStoredProgress) {
    StoreProgress(4, 7);
    // Taken before the game opens the file, so even the first read at launch finds it locked.
    ForeignLock other(file, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(other.ok());
    OpenGameStore();
    world.Start();
    EXPECT_EQ(world.manager().levelData.LastWin, -1) << "nothing read: the run plays from memory";
    Win(0);
    world.manager().HandleUserFailCountChange();
    Retry();
    EXPECT_FALSE(store->Saved());

    other.Release(false);
    // The run brings LastWin 0 and one failure, the file LastWin 4 and seven failures. Progress
    // takes the further side, 4, while failures add up, 7 + 1 = 8.
    Retry();
    EXPECT_TRUE(store->Saved());
    const LevelData& shown = world.manager().levelData;
    EXPECT_EQ(shown.LastWin, 4) << "the stored progress is shown";
    EXPECT_EQ(shown.LastProcessing, 5);
    EXPECT_TRUE(world.levels().levels[4].passed);
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LastWin, 4);
    EXPECT_EQ(stored->LastProcessing, 5);
    EXPECT_EQ(PrefStore::Open(file)->GetString(SectionSettings::UserDataKey), R"({"FailCount":8})") << "this run's failure counted on";
}

TEST_F(StoreOutageTest, AWinDuringAnOutsideLockIsSavedAfterItAndProgressNeverGoesBelowEitherSide) {
    struct Case {
        const char* what;
        int othersLastWin;
        int wonInRun;
        int expected;
    };
    // Both rows start at LastWin 2 and win level 3 in the run. Against the other program's 2 the
    // result is 3, against its 6 it is 6, and LastProcessing ends one higher, at 4 and 7.
    const Case cases[] = {
        {"the run won further", 2, 3, 3},
        {"the other program saved further", 6, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreProgress(2, 0);
        OpenGameStore();
        world.Start();
        ASSERT_EQ(world.manager().levelData.LastWin, 2);
        ForeignLock other(file, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.ok());
        EXPECT_FALSE(SectionSettings::MusicEnable()) << "a read in the lock answers what the store last held";
        const std::string theirs = ProgressTo(c.othersLastWin);
        ASSERT_TRUE(other.Exec(("UPDATE prefs SET value = '" + theirs + "' WHERE key = 'DataLevelNormal'").c_str()));
        Win(c.wonInRun);
        Retry();
        // The other program's update has to be kept on release, or the second row would not find
        // its 6 in the file.
        other.Release(true);
        Retry();
        world.Frames(1);
        EXPECT_TRUE(store->Saved());
        const auto stored = Stored();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->LastWin, c.expected);
        EXPECT_EQ(stored->LastProcessing, c.expected + 1);
        EXPECT_EQ(world.manager().levelData.LastWin, c.expected) << "the run goes on from the joined progress";
        // The order matters: the world ends before its store, and the store closes before its file
        // is removed. The next row then begins with a new file.
        world.Stop();
        store.reset();
        fs::remove(file);
    }
}

TEST_F(StoreOutageTest, RecordsThatDoNotParseLeaveTheRunsValue) {
    const PrefValue mine = std::string(R"({"LastProcessing":2,"Current":1,"LastWin":1,"Count":40})");
    // Nothing stored, a number in place of text, and JSON that breaks off: none of them yields a
    // record to join.
    for (const std::optional<PrefValue>& stored :
         {std::optional<PrefValue>(), std::optional<PrefValue>(7), std::optional<PrefValue>(std::string("{"))}) {
        EXPECT_EQ(StoreOutage::MergeLevelRecord(std::nullopt, mine, stored), mine);
        // The value passed in is a level record without FailCount, so here the run's own side is
        // no user record either, and it still comes back unchanged.
        EXPECT_EQ(StoreOutage::MergeUserRecord(std::nullopt, mine, stored), mine);
    }
}

}  // namespace
