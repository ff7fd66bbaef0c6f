/*
 * Starts the game on data folders in various states and checks that it comes up, or refuses to.
 * Most cases first prepare the folder with a seeded store, junk, FIFOs, a held lock or a full
 * disk, then run the game for a second or less and read its exit code, output and state dump. The
 * preparation has to be finished before Run, since the game meets the folder as it starts. Cases
 * that start twice reuse one runner, so the second start finds what the first one left.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "e2e/run_game.h"
#include "engine/data_dir_lock.h"
#include "engine/log.h"
#include "engine/pref_store.h"
#include "engine/small_disk.h"

namespace {

TEST(StartupTest, FreshDataFolderGetsBothRecordsAndASecondRunWritesNothing) {
    GameRunner runner;
    GameRun first = runner.Run("--seconds 1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A reference into `first`, compared again after the second run, so `first` has to stay alive
    // and unchanged until then.
    const auto& prefs = first.dump["prefs"];
    EXPECT_EQ(prefs["Data"], R"({"FailCount":0})");
    // Compared as exact text, key order included. Only the count follows the shipped levels, so
    // adding a level needs no change here.
    EXPECT_EQ(prefs["DataLevelNormal"],
              R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":)" + std::to_string(ShippedLevelCount()) + "}");
    EXPECT_EQ(first.dump["log"].size(), 0u) << first.dump["log"];

    const auto store = runner.dataDir() / "prefs.sqlite";
    // Read between the two runs: an equal time afterwards shows that the second start left the
    // file alone, which equal contents would not show.
    const auto written = std::filesystem::last_write_time(store);
    GameRun second = runner.Run("--seconds 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.dump["prefs"], prefs);
    EXPECT_EQ(std::filesystem::last_write_time(store), written);
}

TEST(StartupTest, ACorruptPreferenceFileIsMovedAsideAndTheGameStarts) {
    GameRunner runner;
    std::filesystem::create_directories(runner.dataDir());
    // The temporary stream closes at the end of the statement, so the junk is in the file before
    // the game opens it.
    std::ofstream(runner.dataDir() / "prefs.sqlite") << "this is not a database";
    GameRun run = runner.Run("--seconds 0.5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["prefs"]["Data"], R"({"FailCount":0})");
    // Stops the test on an empty log, because the next line indexes entry 0.
    ASSERT_GE(run.dump["log"].size(), 1u);
    EXPECT_NE(run.dump["log"][0].get<std::string>().find("prefs.sqlite"), std::string::npos);
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(runner.dataDir()))
        movedAside = movedAside || entry.path().filename().string().starts_with("prefs.sqlite.corrupt");
    EXPECT_TRUE(movedAside);
}

TEST(StartupTest, ASecondCopyOnTheSameDataFolderIsRefused) {
    GameRunner runner;
    std::filesystem::create_directories(runner.dataDir());
    engine::Log::SetEcho(false);
    // `held` has to stay in scope until the run is over, so that the folder is still taken when
    // the game asks for it.
    const auto held = engine::DataDirLock::Acquire(runner.dataDir());
    ASSERT_TRUE(held.has_value());
    GameRun run = runner.Run("--seconds 0.5");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Another copy of the game"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(runner.dataDir() / "prefs.sqlite")) << "the store is not touched";
}

// Unlocks past the last level are kept for the levels a later version brings; until then the game
// says more are coming and starts over from level 1.
TEST(StartupTest, ProgressFarPastTheLastLevelIsKeptAndOpensComingSoonOverLevelOne) {
    GameRunner runner;
    std::filesystem::create_directories(runner.dataDir());
    // `Current` and `LastWin` sit at the two ends of a 32-bit int, where one step further would
    // overflow.
    engine::PrefStore::Open(runner.dataDir() / "prefs.sqlite")
        ->SetString("DataLevelNormal", R"({"LastProcessing":1000,"Current":2147483647,"LastWin":-2147483648,"Count":2})");
    const int count = ShippedLevelCount();
    // The second start reads what the first wrote back (`Current` 0, `LastWin` -1, the real count)
    // and must end the same way, with the 1000 in `LastProcessing` surviving both.
    for (int start = 0; start < 2; ++start) {
        GameRun run = runner.Run("--seconds 1");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array({"comingSoonPopup"})) << "start " << start;
        EXPECT_EQ(run.dump["levelId"], 0);
        EXPECT_EQ(run.dump["state"], "LevelIntro");
        EXPECT_EQ(run.dump["prefs"]["DataLevelNormal"],
                  R"({"LastProcessing":1000,"Current":0,"LastWin":-1,"Count":)" + std::to_string(count) + "}");
        EXPECT_EQ(run.dump["log"], nlohmann::json::array());
    }
}

TEST(StartupTest, ARecordNoReaderCanHoldIsKeptAsideAndTheGameStarts) {
    // 1e309 follows JSON's grammar but exceeds the largest double, about 1.8e308; the other text
    // is 100,000 opening braces and as many closing ones. Each gets its own runner, so a record
    // set aside for one cannot satisfy the check for the other.
    for (const std::string& stored : {std::string(R"({"FailCount":1e309})"), std::string(100000, '{') + std::string(100000, '}')}) {
        GameRunner runner;
        std::filesystem::create_directories(runner.dataDir());
        engine::PrefStore::Open(runner.dataDir() / "prefs.sqlite")->SetString("Data", stored);
        GameRun run = runner.Run("--seconds 0.5");
        ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 500);
        EXPECT_EQ(run.dump["prefs"]["Data"], R"({"FailCount":0})");
        EXPECT_EQ(run.dump["prefs"]["Data.unreadable"], stored);
        ASSERT_EQ(run.dump["log"].size(), 1u);
    }
}

TEST(StartupTest, FifosInPlaceOfTheDataFilesAreRefusedByNameAndTheGamePlaysOn) {
    GameRunner runner;
    std::filesystem::create_directories(runner.dataDir());
    // A fresh start would show level 0, so `Current` 1 lets the `levelId` check below prove that
    // this record was read.
    engine::PrefStore::Open(runner.dataDir() / "prefs.sqlite")
        ->SetString("DataLevelNormal", R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":2})");
    const char* const names[] = {"analytics.jsonl", "attribution.jsonl", "device_id", "prefs.sqlite-journal"};
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The last name
    // is the one SQLite gives the store's rollback journal.
    for (const char* name : names) ASSERT_EQ(::mkfifo((runner.dataDir() / name).c_str(), 0644), 0) << name;
    GameRun run = runner.Run("--seconds 1");  // each FIFO alone used to block the start for ever
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["levelId"], 1) << "the saved progress is read";
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string path = (runner.dataDir() / name).string();
        // Path and reason have to stand on the same line; a search of the whole output would let
        // one file's reason vouch for another.
        std::istringstream lines(run.output);
        bool named = false;
        for (std::string line; std::getline(lines, line);)
            named = named || (line.find(path) != std::string::npos && line.find("not a regular file") != std::string::npos);
        EXPECT_TRUE(named) << run.output;
    }
}

TEST(StartupTest, AFreshDataFolderOnAFullDiskLeavesNothingBehindAndClaimsNoBackup) {
    GameRunner runner;
    SmallDisk disk(runner.dataDir());
    if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
    disk.Fill();
    GameRun run = runner.Run("--seconds 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const auto& entry : std::filesystem::directory_iterator(runner.dataDir())) {
        const std::string name = entry.path().filename().string();
        // A write that fails for lack of space must not be taken for a damaged store, so nothing
        // may be set aside under such a name.
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
    EXPECT_EQ(run.output.find("kept it under"), std::string::npos) << run.output;

    // With space again, the same folder has to behave like a fresh one: default record, empty log.
    disk.Free();
    GameRun second = runner.Run("--seconds 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.dump["prefs"]["Data"], R"({"FailCount":0})");
    EXPECT_EQ(second.dump["log"], nlohmann::json::array());
}

}  // namespace
