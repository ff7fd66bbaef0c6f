/*
 * Checks a key-value store kept in an SQLite file, both in normal use and when the file is broken,
 * locked, of another shape or on a disk that takes no writes. Most tests write through one store
 * and read through a second one or a raw SQLite connection, so that the file is examined and not
 * just the store's memory. A setter's result tells whether the change was saved or, under a hold,
 * accepted; a refused change still reads back and is written later. Time enters only through the
 * value passed to Retry, so no test sleeps between retries.
 */
#include "engine/pref_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/foreign_lock.h"
#include "engine/log_capture.h"
#include "engine/scratch_dir.h"
#include "engine/small_disk.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;
using engine::PrefValue;
using testing::HasSubstr;

// The order of the members matters: `file` is built from `dir` and must come after it, and `log`
// comes first so that it is destroyed last, after the folder is gone.
class PrefStoreTest : public testing::Test {
protected:
    LogCapture log;
    ScratchDir dir;
    fs::path file = dir / "prefs.db";
};

// The stream is a temporary and closes before the function returns, so a store opened next sees
// all the bytes. An existing file is replaced.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST_F(PrefStoreTest, ReadsEachTypeBackAndOtherTypesAsTheFallback) {
    auto store = PrefStore::Open(file);
    ASSERT_TRUE(store->SetInt("i", 42));
    ASSERT_TRUE(store->SetFloat("f", 0.1f));
    ASSERT_TRUE(store->SetString("s", "hello"));

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Numbers are not converted between kinds: 42 stored as an int reads as the fallback when
    // asked for as a float or a string. Asking for the wrong type is an ordinary answer and logs
    // no error.
    const Case cases[] = {
        {"i", 42, -1.0f, "fallback"},
        {"f", -1, 0.1f, "fallback"},
        {"s", -1, -1.0f, "hello"},
        {"absent", -1, -1.0f, "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat);  // exact: floats survive the round trip bit for bit
        EXPECT_EQ(store->GetString(c.key, "fallback"), c.asString);
        // Wrapping one side in std::string compares the characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(store->HasKey(c.key), c.key != std::string("absent"));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrefStoreTest, AWriteReplacesTheValueAndItsType) {
    auto store = PrefStore::Open(file);
    store->SetInt("k", 1);
    store->SetString("k", "now text");
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "now text");
    store->SetInt("k", 7);
    EXPECT_EQ(store->GetInt("k"), 7);
    // One entry shows that the later writes replaced the row rather than adding rows beside it.
    EXPECT_EQ(store->Entries().size(), 1u);
}

TEST_F(PrefStoreTest, EveryWriteIsVisibleToAnotherConnectionAtOnce) {
    auto writer = PrefStore::Open(file);
    // Opened before the writes, so what it reads cannot come from loading the file afresh at open.
    auto reader = PrefStore::Open(file);
    writer->SetInt("Data", 5);
    EXPECT_EQ(reader->GetInt("Data"), 5);
    writer->SetString("Data", "x");
    EXPECT_EQ(reader->GetString("Data"), "x");
    writer->DeleteKey("Data");
    EXPECT_FALSE(reader->HasKey("Data"));
}

TEST_F(PrefStoreTest, TheAfterWriteHookSeesEachWriteAlreadyCommitted) {
    auto writer = PrefStore::Open(file);
    auto reader = PrefStore::Open(file);
    std::vector<std::string> seen;  // what another connection reads when the hook runs
    // The fallback "int" marks a key that exists but holds no string. After the second write the
    // hook therefore records "int", and after the delete "gone".
    writer->SetAfterWrite([&] { seen.push_back(reader->HasKey("Data") ? reader->GetString("Data", "int") : "gone"); });
    writer->SetString("Data", "saved");
    writer->SetInt("Data", 3);
    writer->DeleteKey("Data");
    EXPECT_EQ(seen, (std::vector<std::string>{"saved", "int", "gone"}));
}

TEST_F(PrefStoreTest, WritesUnderAHoldAreReadAtOnceAndCommittedTogetherWhenTheLastHoldEnds) {
    auto writer = PrefStore::Open(file);
    auto reader = PrefStore::Open(file);
    int commits = 0;
    writer->SetAfterWrite([&] { ++commits; });
    // Done before any hold, so it is the first commit; the count must stay at 1 for as long as a
    // hold lives.
    writer->SetInt("Gone", 1);
    {
        PrefStore::CommitHold outer(*writer);
        {
            // This hold ends first, while `outer` still lives, so its end must not commit
            // anything.
            PrefStore::CommitHold inner(*writer);
            EXPECT_TRUE(writer->SetString("Data", "first"));
            EXPECT_TRUE(writer->SetString("Data", "second"));
            EXPECT_TRUE(writer->DeleteKey("Gone"));
        }
        // The source exists only as a held write at this point, so the copy has to read the held
        // value and not the file.
        EXPECT_TRUE(writer->CopyKey("Data", "Backup"));
        EXPECT_EQ(writer->GetString("Data"), "second") << "the store reads its held writes";
        EXPECT_FALSE(writer->HasKey("Gone"));
        EXPECT_EQ(commits, 1);
        EXPECT_FALSE(reader->HasKey("Data")) << "nothing reaches the file while a hold lives";
        EXPECT_EQ(reader->GetInt("Gone"), 1);
    }
    // Two sets, a delete and a copy end up in a single commit, so the hook runs once for all four.
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(reader->GetString("Data"), "second");
    EXPECT_EQ(reader->GetString("Backup"), "second");
    EXPECT_FALSE(reader->HasKey("Gone"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrefStoreTest, ValuesSurviveClosingAndReopening) {
    // The store returned by Open is a temporary, destroyed at the end of the statement, so the
    // next line reads from a file that was closed in between.
    PrefStore::Open(file)->SetString("DataLevelNormal", R"({"LastWin":-1})");
    EXPECT_EQ(PrefStore::Open(file)->GetString("DataLevelNormal"), R"({"LastWin":-1})");
}

TEST_F(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
    auto store = PrefStore::Open(file);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_TRUE(store->DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store->DeleteKey("never there"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

TEST_F(PrefStoreTest, KeysAndValuesAreDataNeverSql) {
    auto store = PrefStore::Open(file);
    const std::string hostile = "x'); DROP TABLE prefs; --";
    // The explicit length of 3 keeps the byte after the NUL; built from the literal alone, the
    // string would end after "a".
    const std::string withNul("a\0b", 3);
    store->SetInt("keep", 1);
    ASSERT_TRUE(store->SetString(hostile, hostile));
    // The empty string is a key like the others, and the value must come back with its embedded
    // NUL.
    ASSERT_TRUE(store->SetString("", withNul));
    ASSERT_TRUE(store->SetString("关卡", "救他"));
    EXPECT_EQ(store->GetString(hostile), hostile);
    EXPECT_EQ(store->GetString(""), withNul);
    EXPECT_EQ(store->GetString("关卡"), "救他");
    EXPECT_EQ(store->GetInt("keep"), 1);
}

TEST_F(PrefStoreTest, EntriesListEveryKeyInOrderWithItsType) {
    auto store = PrefStore::Open(file);
    // Written in the order b, c, a, so that the sorted result cannot be mere insertion order.
    store->SetString("b", "two");
    store->SetFloat("c", 2.5f);
    store->SetInt("a", 1);
    const std::vector<std::pair<std::string, PrefValue>> expected = {
        {"a", PrefValue(1)}, {"b", PrefValue(std::string("two"))}, {"c", PrefValue(2.5f)}};
    EXPECT_EQ(store->Entries(), expected);
}

TEST_F(PrefStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndReplaced) {
    WriteFile(file, "this is not a database, just some text that happens to be here");
    auto store = PrefStore::Open(file);
    ASSERT_TRUE(store->SetInt("k", 3));
    // Read through a second store while the first is still open, which shows that the replacement
    // is a real file and not a store in memory.
    EXPECT_EQ(PrefStore::Open(file)->GetInt("k"), 3);
    EXPECT_EQ(store->Path(), file);

    const fs::path aside = dir / "prefs.db.corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    std::ifstream kept(aside);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(kept), {}), HasSubstr("not a database"));
    // One error for the whole event, naming both the store's path and where the old file went, so
    // that the user can find it.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr(file.string()));
    EXPECT_THAT(log.Errors()[0], HasSubstr(aside.string()));
}

TEST_F(PrefStoreTest, EachBrokenFileGetsItsOwnAsideName) {
    // The first aside name is already taken, so the new broken file must get number 2 and leave
    // the earlier one untouched.
    WriteFile(dir / "prefs.db.corrupt-1", "an earlier broken store");
    WriteFile(file, "garbage");
    PrefStore::Open(file);
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-2"));
    std::ifstream earlier(dir / "prefs.db.corrupt-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier broken store");
}

TEST_F(PrefStoreTest, ADamagedDatabaseIsMovedAside) {
    // Creates the table and closes at once, so that the raw connection below has a valid store to
    // fill.
    PrefStore::Open(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // 500 rows with values of 100 characters make over 50000 bytes, enough to spread the table
    // over many pages. The middle of the file then lies well away from its header.
    const char* fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO prefs (key, value) SELECT 'key' || i, printf('%.100c', 'v') FROM n";
    ASSERT_EQ(sqlite3_exec(db, fill, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Overwrite the middle of the file: the header stays valid, the tree pages do not.
    const auto size = fs::file_size(file);
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2));
        const std::string junk(4096, '\xAB');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-1"));
    // No rows are carried over from a damaged database: the replacement starts empty and takes
    // writes.
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(PrefStoreTest, ADatabaseOfAnotherLayoutIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The table has the right name but neither of the expected columns, so its rows cannot be
    // matched to keys and values.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, number INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    auto store = PrefStore::Open(file);
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-1"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("table layout: table prefs has no column named key"));
    // "not an error" is SQLite's own text for a success code. The layout is refused by the store's
    // check and not by a failing SQLite call, so that text must not end up in the message.
    EXPECT_THAT(log.Errors()[0], testing::Not(HasSubstr("not an error")));
}

TEST_F(PrefStoreTest, AFolderInTheWayIsMovedAside) {
    // A directory at the store's path cannot be opened as a database. It is renamed like a broken
    // file, which frees the name for a real one.
    fs::create_directory(file);
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_TRUE(fs::is_directory(dir / "prefs.db.corrupt-1"));
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(PrefStoreTest, WithNowhereToWriteTheStorePlaysFromMemoryUntilTheFolderIsThere) {
    const fs::path unreachable = dir / "missing-folder" / "prefs.db";
    auto store = PrefStore::Open(unreachable);
    EXPECT_EQ(store->Path(), unreachable);
    // False says that nothing was saved, yet the next line reads the value back: the store keeps
    // it in memory.
    EXPECT_FALSE(store->SetInt("k", 9));
    EXPECT_EQ(store->GetInt("k"), 9);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr(unreachable.string()));
    EXPECT_THAT(log.Errors()[0], HasSubstr("in memory"));

    fs::create_directory(dir / "missing-folder");
    // The argument is a point in time, and one full interval is enough for the first new attempt.
    // The folder exists by now, so the retry creates the file and writes the kept value to it.
    store->Retry(PrefStore::kRetryEvery);
    EXPECT_TRUE(store->Saved());
    EXPECT_EQ(PrefStore::Open(unreachable)->GetInt("k"), 9);
}

// Runs `sql` on `file` through a connection of its own, as another program or tool would.
void ExecOn(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PrefStoreTest, NumbersInAColumnDeclaredTextReadAsNumbers) {
    // A column declared TEXT turns numbers into text as they are inserted: 0 is stored as '0' and
    // 0.5 as '0.5'. The store has to read such text as numbers, or a sound switched off would read
    // as its fallback of 1.
    ExecOn(file,
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT);"
           "INSERT INTO prefs VALUES ('SoundEnable', 0), ('MusicEnable', 0), ('Volume', 0.5)");
    auto store = PrefStore::Open(file);
    EXPECT_EQ(store->GetInt("SoundEnable", 1), 0);
    EXPECT_EQ(store->GetInt("MusicEnable", 1), 0);
    EXPECT_EQ(store->GetFloat("Volume", 1.0f), 0.5f);
    // This write passes through the same column and becomes the text '1', so the reopened store
    // tests that way back too.
    ASSERT_TRUE(store->SetInt("SoundEnable", 1));
    EXPECT_EQ(PrefStore::Open(file)->GetInt("SoundEnable", 0), 1);
    EXPECT_EQ(store->GetInt("Volume", -1), -1) << "text that is no whole number is no int";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrefStoreTest, ATableOfOurColumnsInAnotherShapeHasItsRowsMovedIntoOursAndTheOldFileKept) {
    struct Case {
        const char* shape;
        const char* rows;
        int oldRows;
    };
    // The first shape has no primary key, so one key may have several rows. The second is STRICT
    // with an INT column, which would refuse to store text. Both have the columns key and value,
    // so their rows can be moved. `oldRows` counts the rows as inserted, duplicates included.
    const Case cases[] = {
        {"CREATE TABLE prefs (key TEXT, value)",
         "INSERT INTO prefs VALUES ('DataLevelNormal', '{\"LastWin\":1}'), ('SoundEnable', 0), ('DataLevelNormal', '{\"LastWin\":2}')", 3},
        {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INT) STRICT",
         "INSERT INTO prefs VALUES ('SoundEnable', 0), ('DataLevelNormal', 7)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Its constructor clears the log, so the count of one error below belongs to this case
        // alone.
        LogCapture caseLog;
        ScratchDir caseDir;
        const fs::path store = caseDir / "prefs.db";
        ExecOn(store, c.shape);
        ExecOn(store, c.rows);
        auto prefs = PrefStore::Open(store);
        EXPECT_EQ(prefs->GetInt("SoundEnable", 1), 0);
        // A string written to a key that held a number in the second shape shows that the new
        // table puts no type on its values.
        ASSERT_TRUE(prefs->SetString("DataLevelNormal", "{\"LastWin\":3}")) << "takes every write, text too";
        ASSERT_TRUE(prefs->SetInt("MusicEnable", 0));
        EXPECT_EQ(PrefStore::Open(store)->GetString("DataLevelNormal"), "{\"LastWin\":3}");
        ASSERT_EQ(caseLog.Errors().size(), 1u);
        EXPECT_THAT(caseLog.Errors()[0], HasSubstr((caseDir / "prefs.db.corrupt-1").string()));

        // Opened with SQLite directly, because PrefStore would treat this shape as one to move
        // aside again.
        sqlite3* old = nullptr;
        ASSERT_EQ(sqlite3_open((caseDir / "prefs.db.corrupt-1").c_str(), &old), SQLITE_OK);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(old, "SELECT count(*) FROM prefs", -1, &count, nullptr);
        ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(count, 0), c.oldRows) << "the old file is kept as it was";
        sqlite3_finalize(count);
        sqlite3_close(old);
    }
}

TEST_F(PrefStoreTest, TheLastRowOfAKeyWinsWhenRowsAreMovedIntoOurShape) {
    // Without a primary key both rows are stored, in the order given; the later one must win, as
    // the later write would have.
    ExecOn(file,
           "CREATE TABLE prefs (key TEXT, value);"
           "INSERT INTO prefs VALUES ('DataLevelNormal', 'first'), ('DataLevelNormal', 'last')");
    EXPECT_EQ(PrefStore::Open(file)->GetString("DataLevelNormal"), "last");
}

TEST_F(PrefStoreTest, AWalFileBesideABrokenStoreGoesAsideWithIt) {
    WriteFile(file, "not a database");
    // The append works on a copy of the path, so `file` itself is not changed.
    WriteFile(fs::path(file) += "-wal", "the write-ahead log of the broken store");
    auto store = PrefStore::Open(file);
    ASSERT_TRUE(store->SetInt("k", 1));
    // SQLite finds a write-ahead log by adding "-wal" to the database's name, so the suffix has to
    // follow the new name for the two files to stay a pair. Left at the old name, the log would
    // lie beside the fresh database.
    std::ifstream kept(dir / "prefs.db.corrupt-1-wal");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the write-ahead log of the broken store");
}

TEST_F(PrefStoreTest, AFifoInPlaceOfTheStoreOrItsCompanionsIsMovedAsideByName) {
    for (const char* name : {"prefs.db", "prefs.db-journal", "prefs.db-wal"}) {
        SCOPED_TRACE(name);
        LogCapture caseLog;
        ScratchDir caseDir;
        const fs::path store = caseDir / "prefs.db";
        // For the companion files a healthy store is made first, whose value has to survive; when
        // the FIFO takes the place of the store itself there is nothing to keep.
        if (std::string(name) != "prefs.db") PrefStore::Open(store)->SetInt("kept", 1);
        // mkfifo fails on a name that exists, so this also relies on the closed store having left
        // no journal or log file behind.
        ASSERT_EQ(mkfifo((caseDir / name).c_str(), 0644), 0);
        auto prefs = PrefStore::Open(store);  // without the check it waits on the FIFO for ever
        EXPECT_TRUE(prefs->SetInt("k", 2));
        // GetInt without a fallback gives 0, the answer of a new store. With only a companion
        // replaced, the database was kept and still holds 1.
        EXPECT_EQ(prefs->GetInt("kept"), std::string(name) == "prefs.db" ? 0 : 1);
        EXPECT_TRUE(fs::is_fifo(caseDir / (std::string(name) + ".corrupt-1")) || fs::is_fifo(caseDir / "prefs.db.corrupt-1"));
        ASSERT_EQ(caseLog.Errors().size(), 1u);
        EXPECT_THAT(caseLog.Errors()[0], HasSubstr(store.string()));
    }
}

// Passed to Open where a lock is meant to outlast the wait, so that each refused access costs
// milliseconds.
constexpr std::chrono::milliseconds kShortWait{5};

TEST_F(PrefStoreTest, AWriteRefusedByALockIsKeptAndSavedWithTheNextWrite) {
    auto store = PrefStore::Open(file, kShortWait);
    store->SetInt("k", 1);
    {
        // An IMMEDIATE transaction blocks other writers but not readers, so the store can still
        // read the file while its own changes are refused.
        ForeignLock other(file, "BEGIN IMMEDIATE");
        ASSERT_TRUE(other.ok());
        EXPECT_FALSE(store->SetInt("k", 2));
        EXPECT_FALSE(store->SetString("s", "x"));
        EXPECT_FALSE(store->DeleteKey("k"));
        // The same key was set and deleted just before. Kept changes follow the order of the
        // calls, so this last one decides the value.
        EXPECT_FALSE(store->SetInt("k", 3));
        EXPECT_EQ(store->GetInt("k"), 3) << "the store reads its own kept changes";
        // Just k and s: the list must merge the file's rows with the kept changes, without a
        // second entry for k.
        EXPECT_EQ(store->Entries().size(), 2u);
    }
    ASSERT_EQ(log.Errors().size(), 1u) << "the outage is said once";
    EXPECT_THAT(log.Errors()[0], HasSubstr("locked"));
    // The lock has been rolled back and the kept changes have not been written yet, so the file
    // still holds the value from before the outage.
    EXPECT_EQ(PrefStore::Open(file)->GetInt("k"), 1) << "nothing half-written";

    // This write takes the kept changes along: k, s and j all arrive in the file, with no separate
    // call to retry.
    EXPECT_TRUE(store->SetInt("j", 4));
    auto reopened = PrefStore::Open(file);
    EXPECT_EQ(reopened->GetInt("k"), 3);
    EXPECT_EQ(reopened->GetString("s"), "x");
    EXPECT_EQ(reopened->GetInt("j"), 4);
    // Still the one line from the outage; working again adds no error.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(PrefStoreTest, HeldWritesRefusedByALockWhenTheHoldEndsAreKeptForTheNextWrite) {
    auto store = PrefStore::Open(file, kShortWait);
    {
        ForeignLock other(file, "BEGIN IMMEDIATE");
        // Declared after `other` and so destroyed before it: the hold ends and tries to commit
        // while the lock still stands. In the other order the commit would succeed and the test
        // would show nothing.
        PrefStore::CommitHold hold(*store);
        // Under a hold, true means that the change was accepted. Whether it reaches the file is
        // decided when the hold ends.
        EXPECT_TRUE(store->SetString("Data", "held"));
    }
    ASSERT_EQ(log.Errors().size(), 1u);
    // The failure comes from the end of the hold, yet the message still names the key that was to
    // be written.
    EXPECT_THAT(log.Errors()[0], HasSubstr("cannot write key 'Data'"));
    EXPECT_EQ(store->GetString("Data"), "held");
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(PrefStore::Open(file)->GetString("Data"), "held");
}

TEST_F(PrefStoreTest, KeptChangesAreSavedAtCloseWhenTheLockIsGone) {
    auto store = PrefStore::Open(file, kShortWait);
    {
        ForeignLock other(file, "BEGIN IMMEDIATE");
        EXPECT_FALSE(store->SetString("Data", "kept"));
    }
    // Destroying the store is its last chance to save. It has to happen before the next Open,
    // which would otherwise find nothing in the file.
    store.reset();
    EXPECT_EQ(PrefStore::Open(file)->GetString("Data"), "kept");
}

TEST_F(PrefStoreTest, WhileTheFileCannotBeReadReadsAnswerWhatItLastHeldAndWritesAreSavedAfter) {
    {
        auto first = PrefStore::Open(file);
        first->SetInt("MusicEnable", 0);
        first->SetString("DataLevelNormal", "progress");
    }
    // Nothing is read through this store before the lock is taken, so the answers below must come
    // from what it loaded at open.
    auto store = PrefStore::Open(file, kShortWait);
    {
        // An EXCLUSIVE transaction keeps readers out as well, unlike the IMMEDIATE one used for
        // refused writes.
        ForeignLock other(file, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.ok());
        EXPECT_EQ(store->GetInt("MusicEnable", 1), 0) << "the value the file held when the store opened";
        EXPECT_EQ(store->GetString("DataLevelNormal"), "progress");
        EXPECT_FALSE(store->SetInt("SoundEnable", 0));
    }
    ASSERT_EQ(log.Errors().size(), 1u);
    // The first read that failed is the one reported; the later read and the refused write add no
    // lines of their own.
    EXPECT_THAT(log.Errors()[0], HasSubstr("cannot be read (key 'MusicEnable'"));
    // The store did not give up: the next write after the lock saves this one and the kept one.
    EXPECT_TRUE(store->SetString("DataLevelNormal", "won"));
    auto reopened = PrefStore::Open(file);
    EXPECT_EQ(reopened->GetString("DataLevelNormal"), "won");
    EXPECT_EQ(reopened->GetInt("SoundEnable", 1), 0);
}

// Another process holding the whole file: a child that takes an exclusive lock and keeps it until
// told to let go, as another program on the machine would.
class ChildLock {
public:
    // Forks a child that opens its own connection, since an SQLite connection must not be carried
    // across a fork. The child reports over `ready` whether it has the lock, then blocks on
    // `release`. The constructor returns after that report, so locked() is settled from the start.
    // If a pipe cannot be made, no child is started and locked() stays false.
    explicit ChildLock(const fs::path& file) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // Needed for letting go: the child's read on `release` sees the end of the pipe only
            // when no write end is left open, and that includes the child's own copy.
            close(release[1]);
            sqlite3* db = nullptr;
            // 'y' is sent only after the exclusive transaction has begun and a query has run in
            // it, so the parent goes on with the lock in place.
            char byte =
                sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, "BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK
                    ? 'y'
                    : 'n';
            (void)!write(ready[1], &byte, 1);
            (void)!read(release[0], &byte, 1);
            // Leaves without running the exit handlers and destructors copied from the test
            // process. The system drops the file lock as the process ends.
            _exit(0);
        }
        // With the parent's write end closed, a child that dies before reporting makes the read
        // below return 0 instead of waiting for ever, and `locked_` stays false.
        close(ready[1]);
        close(release[0]);
        char byte = 'n';
        locked_ = read(ready[0], &byte, 1) == 1 && byte == 'y';
        close(ready[0]);
        release_ = release[1];
    }
    ~ChildLock() { Release(); }
    bool locked() const { return locked_; }
    // Closing the pipe ends the child's read, and the child exits. waitpid then makes sure that
    // the process, and its lock with it, is gone before this returns. A failed fork leaves -1 in
    // pid_, so it is skipped, as is a second call from the destructor.
    void Release() {
        if (pid_ <= 0) return;
        close(release_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

TEST_F(PrefStoreTest, AStoreLockedAtOpenIsReadAndWrittenOnceTheLockEnds) {
    // The temporary store is closed before the fork below, so the child inherits no open
    // connection.
    PrefStore::Open(file)->SetString("DataLevelNormal", "stored progress");
    ChildLock other(file);
    ASSERT_TRUE(other.locked());
    auto store = PrefStore::Open(file, kShortWait);
    int reconnects = 0;
    store->SetOnReconnect([&] { ++reconnects; });
    std::vector<std::pair<std::optional<PrefValue>, PrefValue>> merged;  // (base, stored) of each merge
    // Called with what the run last knew the file to hold, the run's own value and what the file
    // holds now. value_or gives a placeholder if the file has no value for the key.
    store->SetMerge("DataLevelNormal", [&](const auto& base, const PrefValue&, const auto& stored) {
        merged.emplace_back(base, stored.value_or(PrefValue(0)));
        return PrefValue(std::string("merged"));
    });
    EXPECT_FALSE(store->HasKey("DataLevelNormal")) << "nothing read yet: the run plays from memory";
    EXPECT_FALSE(store->SetString("DataLevelNormal", "fresh"));
    EXPECT_FALSE(store->SetInt("RateKey", 1));
    // The first attempt falls due here and fails against the lock, which sets the time from which
    // the next interval is counted.
    store->Retry(PrefStore::kRetryEvery);
    EXPECT_FALSE(store->Saved()) << "still locked";
    other.Release();
    // The lock is gone, but only half an interval has passed since the last attempt, so nothing
    // may be tried yet.
    store->Retry(PrefStore::kRetryEvery * 1.5);
    EXPECT_FALSE(store->Saved()) << "tried again only a retry's time after the last try";
    store->Retry(PrefStore::kRetryEvery * 2);
    EXPECT_TRUE(store->Saved());
    EXPECT_EQ(reconnects, 1);
    // Only the key with a merge function is merged; RateKey has none and is simply written.
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].first, std::nullopt) << "the run never saw the stored value";
    EXPECT_EQ(merged[0].second, PrefValue(std::string("stored progress")));
    auto reopened = PrefStore::Open(file);
    EXPECT_EQ(reopened->GetString("DataLevelNormal"), "merged");
    EXPECT_EQ(reopened->GetInt("RateKey"), 1);
    // A lock is no damage: a store that cannot be opened for this reason must not be moved aside,
    // or the progress in it would drop out of use.
    EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("in memory"));
}

TEST_F(PrefStoreTest, AKeyTheFileStillHoldsAsLastSeenTakesTheRunsValueWithoutAMerge) {
    auto store = PrefStore::Open(file, kShortWait);
    // After this write the run knows the file to hold "seen". The lock leaves that value in place,
    // so the later save finds no foreign change and has nothing to merge.
    store->SetString("Data", "seen");
    int merges = 0;
    store->SetMerge("Data", [&](const auto&, const PrefValue& mine, const auto&) {
        ++merges;
        return mine;
    });
    {
        ForeignLock other(file, "BEGIN EXCLUSIVE");
        EXPECT_FALSE(store->SetString("Data", "mine"));
    }
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(merges, 0);
    EXPECT_EQ(PrefStore::Open(file)->GetString("Data"), "mine");
}

TEST_F(PrefStoreTest, TheRunIsToldOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
    auto store = PrefStore::Open(file, kShortWait);
    std::vector<bool> told;
    // The callback gets false when saving stops working and true when it works again.
    store->SetOnSaveState([&](bool saving) { told.push_back(saving); });
    EXPECT_TRUE(store->SetInt("a", 1));
    {
        ForeignLock other(file, "BEGIN IMMEDIATE");
        EXPECT_FALSE(store->SetInt("a", 2));
        EXPECT_FALSE(store->SetInt("b", 2));
        // Another failed attempt during the same outage, which must not be reported a second time.
        store->Retry(PrefStore::kRetryEvery);
    }
    store->Retry(PrefStore::kRetryEvery * 2);
    EXPECT_TRUE(store->SetInt("c", 3));
    // The first good write tells nothing, because saving was working already. Three failures give
    // one false, the retry that succeeds gives one true, and the write of c adds nothing.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// Names in `folder` that a store moved aside.
std::vector<std::string> AsideFiles(const fs::path& folder) {
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) aside.push_back(entry.path().filename());
    return aside;
}

TEST_F(PrefStoreTest, AFreshStoreOnAFullDiskIsNoBrokenFileAndIsSavedOnceSpaceReturns) {
    SmallDisk disk;
    // A machine that cannot provide the small disk skips the test with the reason instead of
    // failing it.
    if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
    // Filled before the store is opened, so that not even an empty table can be written. A file
    // left in that state must not be taken for a broken store.
    disk.Fill();
    const fs::path store = disk / "prefs.sqlite";
    auto prefs = PrefStore::Open(store);
    EXPECT_FALSE(prefs->SetString("DataLevelNormal", "won"));
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), "won");
    prefs->Retry(PrefStore::kRetryEvery);
    EXPECT_FALSE(prefs->Saved());
    EXPECT_THAT(AsideFiles(disk.Path()), testing::IsEmpty()) << "no backup of a file that never held anything";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("full"));

    disk.Free();
    // Two intervals, because the attempt at one interval has already been used up by the failure
    // above.
    prefs->Retry(PrefStore::kRetryEvery * 2);
    EXPECT_TRUE(prefs->Saved());
    EXPECT_EQ(PrefStore::Open(store)->GetString("DataLevelNormal"), "won");
}

TEST_F(PrefStoreTest, OnAReadOnlyDiskTheStoreReadsWhatItHoldsAndPromisesNoSave) {
    SmallDisk disk;
    if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
    const fs::path store = disk / "prefs.sqlite";
    // Written and closed while the disk still takes writes, so there is something to read
    // afterwards.
    PrefStore::Open(store)->SetString("DataLevelNormal", "stored");
    ASSERT_TRUE(disk.SetReadOnly(true));
    auto prefs = PrefStore::Open(store);
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), "stored");
    EXPECT_FALSE(prefs->SetInt("MusicEnable", 0));
    EXPECT_EQ(prefs->GetInt("MusicEnable", 1), 0) << "the run plays with its own change";
    // Asked again after the refused write, since keeping a change in memory must not hide the
    // values that the file still holds.
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), "stored");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("read-only"));
    // The message for this disk must not promise a later save, so the wording "saves them" may not
    // appear.
    EXPECT_THAT(log.Errors()[0], testing::Not(HasSubstr("saves them")));
    EXPECT_THAT(AsideFiles(disk.Path()), testing::IsEmpty());
}

TEST_F(PrefStoreTest, CopyKeyKeepsAValueOfAnyKindAsItIs) {
    auto store = PrefStore::Open(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Inserted directly, to get kinds that the store's setters shown here do not write: a blob, a
    // NULL and 1099511627776, which is 2 to the 40th and too large for a 32-bit int.
    ASSERT_EQ(
        sqlite3_exec(db, "INSERT INTO prefs VALUES ('blob', X'00FF'), ('null', NULL), ('huge', 1099511627776)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    store->SetInt("int", 5);
    // Prepares the last check: copying an absent key over this one has to remove it.
    store->SetString("backup-of-absent", "old");
    struct Case {
        const char* from;
        engine::PrefKind kind;
        const char* storedAs;
    };
    const Case cases[] = {
        {"blob", engine::PrefKind::Other, "blob"},
        {"null", engine::PrefKind::Other, "null"},
        {"huge", engine::PrefKind::Other, "integer"},
        {"int", engine::PrefKind::Int, "integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(store->KindOf(c.from), c.kind);
        // A NULL value still counts as a present key; absence is about the row and not about its
        // value.
        EXPECT_TRUE(store->HasKey(c.from));
        const std::string to = std::string(c.from) + ".copy";
        ASSERT_TRUE(store->CopyKey(c.from, to));
        EXPECT_EQ(store->KindOf(to), c.kind);
        sqlite3_stmt* stmt = nullptr;
        // typeof shows how the copy is stored, which KindOf cannot, as blob, NULL and the large
        // integer are all Other. IS is used instead of = because NULL = NULL gives NULL, while
        // NULL IS NULL gives 1.
        sqlite3_prepare_v2(db, "SELECT typeof(a.value), a.value IS b.value FROM prefs a, prefs b WHERE a.key = ?1 AND b.key = ?2", -1,
                           &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, to.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, c.from, -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), c.storedAs);
        EXPECT_EQ(sqlite3_column_int(stmt, 1), 1) << "the copy equals the original";
        // Has to come before sqlite3_close, which refuses to close a connection that still has
        // statements open.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    // A copy makes the target equal to the source, absence included. Keeping "old" would leave a
    // backup of something that no longer exists.
    EXPECT_TRUE(store->CopyKey("absent", "backup-of-absent"));
    EXPECT_EQ(store->KindOf("backup-of-absent"), engine::PrefKind::Absent);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
