/*
 * Starts the game over a prepared preference store and checks what the start makes of the two
 * saved records, "Data" and "DataLevelNormal": created, read back, repaired or set aside. A test
 * writes its records before Start, since that is when they are read, and then compares the stored
 * text with the manager's own state. Exact JSON strings are compared, so the order of the members
 * is part of what is checked. The log counts as a result too: a record that is set aside must
 * leave exactly one error.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log_capture.h"
#include "engine/pref_store.h"
#include "engine/scratch_dir.h"
#include "game/in_memory_prefs.h"
#include "game/progress/section_settings.h"
#include "game/startup_world.h"

using namespace Torvane::Dralen;

namespace {

TEST(GameManagerTest, FirstRunCreatesBothRecordsAndTheSecondReadsThemBackUnchanged) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    EXPECT_EQ(prefs->GetString("Data"), R"({"FailCount":0})");
    // LastWin starts at -1 because 0 is already the id of the first level.
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})");
    EXPECT_EQ(game.manager().currentState, GameState::SessionStart);
    EXPECT_EQ(game.manager().lastTimeShowInters, -1.0);
    EXPECT_EQ(game.world().time().targetFrameRate, 60);
    game.Stop();

    // Written after the first game has stopped, so the second can only learn these values from the
    // store.
    prefs->SetString("DataLevelNormal", R"({"LastProcessing":3,"Current":2,"LastWin":2,"Count":40})");
    StartupWorld second;
    second.Start();
    EXPECT_EQ(second.manager().levelData.Current, 2);
    // Level ids count from zero and this number from one: Current 2 gives 3.
    EXPECT_EQ(second.manager().GetCurrentLevelId(), 3);
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), R"({"LastProcessing":3,"Current":2,"LastWin":2,"Count":40})");
}

TEST(GameManagerTest, EachFailureAddsOneAndIsSavedAtOnce) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    // The store is read straight after each call, with no frame or Stop between, so the save has
    // to happen inside the call.
    game.manager().HandleUserFailCountChange();
    EXPECT_EQ(prefs->GetString("Data"), R"({"FailCount":1})");
    game.manager().HandleUserFailCountChange();
    EXPECT_EQ(prefs->GetString("Data"), R"({"FailCount":2})");
}

TEST(GameManagerTest, AnUnreadableRecordIsKeptAsideAndReplaced) {
    struct Case {
        const char* key;
        const char* stored;
        const char* fresh;
    };
    // Well-formed JSON, but 100000 arrays deep, which could exhaust the stack of a parser that
    // recurses per level. The string must outlive the loop, because its case holds only a pointer
    // into it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The cases are cut-off text, a member of the wrong type, numbers beyond the range of a double
    // (about 1.8e308), extreme nesting, and an array where an object is expected. The "Big" case
    // shows that a bad number in a member the game does not use still rejects the whole record.
    for (const Case& c :
         {Case{"Data", "{\"FailCount\":", R"({"FailCount":0})"}, Case{"Data", R"({"FailCount":"many"})", R"({"FailCount":0})"},
          Case{"Data", R"({"FailCount":1e309})", R"({"FailCount":0})"}, Case{"Data", deep.c_str(), R"({"FailCount":0})"},
          Case{"DataLevelNormal", R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40,"Big":-1e309})",
               R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})"},
          Case{"DataLevelNormal", "[1,2]", R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})"}}) {
        // Cut to 80 characters, or the deep case would print 200000.
        SCOPED_TRACE(std::string(c.stored).substr(0, 80));
        // A new store and log for each case keep the backup name free of a number and the error
        // count at one.
        InMemoryPrefs prefs;
        LogCapture log;
        prefs->SetString(c.key, c.stored);
        StartupWorld game;
        game.Start();
        EXPECT_EQ(prefs->GetString(c.key), c.fresh);
        EXPECT_EQ(prefs->GetString(std::string(c.key) + ".unreadable"), c.stored);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.key), std::string::npos);
    }
}

TEST(GameManagerTest, EachUnreadableRecordKeepsItsOwnBackup) {
    InMemoryPrefs prefs;
    LogCapture log;
    // One store serves all three starts, so each backup finds the earlier names taken: the first
    // has no number, the next ones end in -2 and -3.
    for (const char* stored : {"first bad", "second bad", "third bad"}) {
        prefs->SetString("Data", stored);
        StartupWorld game;
        game.Start();
    }
    EXPECT_EQ(prefs->GetString("Data.unreadable"), "first bad");
    EXPECT_EQ(prefs->GetString("Data.unreadable-2"), "second bad");
    EXPECT_EQ(prefs->GetString("Data.unreadable-3"), "third bad");
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(log.Errors()[2].find("'Data.unreadable-3'"), std::string::npos) << log.Errors()[2];
}

TEST(GameManagerTest, ARecordStoredAsAnotherKindIsBackedUpAsItIs) {
    LogCapture log;
    ScratchDir dir;
    const auto file = dir / "prefs.db";
    auto store = engine::PrefStore::Open(file);
    sqlite3* db = nullptr;
    // A second connection to the same file plants values of kinds other than text.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // X'7B22' is a blob of the two bytes {" and 12 is an integer.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('Data', X'7B22'), ('DataLevelNormal', 12)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    engine::PlayerPrefs::SetStore(store.get());
    {
        StartupWorld game;
        game.Start();
        EXPECT_EQ(store->GetString("Data"), R"({"FailCount":0})");
        EXPECT_EQ(store->GetString("DataLevelNormal"), R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})");
    }
    // Detached before the local store goes out of scope, so PlayerPrefs is not left pointing at
    // it.
    engine::PlayerPrefs::SetStore(nullptr);
    sqlite3_stmt* stmt = nullptr;
    // hex() turns the integer into text first, so 12 comes out as 3132, the codes of '1' and '2';
    // typeof() shows that the backup is still an integer.
    sqlite3_prepare_v2(db, "SELECT key, typeof(value), hex(value) FROM prefs WHERE key LIKE '%.unreadable' ORDER BY key", -1, &stmt,
                       nullptr);
    std::vector<std::string> backups;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int column = 0; column < 3; ++column) backups.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(backups, (std::vector<std::string>{"Data.unreadable", "blob", "7B22", "DataLevelNormal.unreadable", "integer", "3132"}));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("blob"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("integer"), std::string::npos) << log.Errors()[1];
}

TEST(GameManagerTest, ARecordFromANewerVersionKeepsItsProgressAndItsOtherMembers) {
    InMemoryPrefs prefs;
    LogCapture log;
    prefs->SetString("Data", R"({"FailCount":5,"Coins":12})");
    prefs->SetString("DataLevelNormal", R"({"LastProcessing":3,"Current":2,"LastWin":2,"Count":40,"Stars":[3,3,1]})");
    StartupWorld game;
    game.Start();
    EXPECT_EQ(game.manager().levelData.LastProcessing, 3);
    game.manager().HandleUserFailCountChange();
    // Changes Current from 2 to 1; the save that follows must still carry Stars, as the one before
    // it must carry Coins.
    game.levels().UpdateCurrentLevel(1);
    EXPECT_EQ(prefs->GetString("Data"), R"({"FailCount":6,"Coins":12})");
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), R"({"LastProcessing":3,"Current":1,"LastWin":2,"Count":40,"Stars":[3,3,1]})");
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(prefs->HasKey("Data.unreadable"));
}

TEST(GameManagerTest, SavedIdsPastTheLastLevelAreKeptAndNegativeOnesRepairedWithoutARewrite) {
    InMemoryPrefs prefs;
    // The ids sit at both ends of the int range. In memory the negative Current becomes 0, while
    // the stored text stays as it was.
    const std::string stored = R"({"LastProcessing":2147483647,"Current":-2147483648,"LastWin":2147483647,"Count":40})";
    prefs->SetString("DataLevelNormal", stored);
    StartupWorld game;
    game.Start();
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), stored) << "the count has not changed: nothing to write";
    EXPECT_EQ(game.manager().levelData.ToJson(), R"({"LastProcessing":2147483647,"Current":0,"LastWin":2147483647,"Count":40})");
    EXPECT_EQ(game.levels().levels.size(), 40u);
    EXPECT_TRUE(game.levels().levels.back().passed && game.levels().levels.back().unlocked);
    game.manager().levelData.Current = 2147483647;
    // Adding one to 2147483647 would overflow an int, so the id is limited before it is counted.
    EXPECT_EQ(game.manager().GetCurrentLevelId(), 1001) << "past any level the game can have, counted as the last";
}

TEST(GameManagerTest, AMissingConfigurationGivesTheDefaultsAndAnError) {
    InMemoryPrefs prefs;
    LogCapture log;
    StartupWorld game("");
    game.Start();
    EXPECT_EQ(game.manager().levelData.Count, 40);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("0GameConfig/GameConfig"), std::string::npos);
}

TEST(GameManagerTest, InterstitialClockTakesTheFrameTime) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    // 59 frames of 1/60 s would give only 0.983, so the expected 1.0 includes one frame already
    // run by Start.
    game.Frames(59);
    game.manager().SetLastTimeShowIntersAds();
    EXPECT_NEAR(game.manager().lastTimeShowInters, 1.0, 1e-5);
}

}  // namespace
