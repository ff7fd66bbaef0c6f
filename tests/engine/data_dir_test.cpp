/*
 * Checks where the game keeps its data and that one copy at a time holds that folder. An explicit
 * path comes first, then XDG_DATA_HOME, then the home folder, and Prepare creates whichever is
 * chosen. DataDirLock is taken on such a folder and held for as long as the object lives. The
 * environment is shared by the whole test process, so the tests that change a variable put the
 * earlier value back.
 */
#include "engine/data_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/data_dir_lock.h"
#include "engine/log_capture.h"
#include "engine/scratch_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::DataDir;

TEST(DataDirTest, ChoosesTheFirstUsableSource) {
    struct Case {
        const char* explicitDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An explicit folder is used as it stands, while the other two sources get a "dralen" folder
    // of their own. An empty string counts as not given, and a relative XDG_DATA_HOME is skipped,
    // as the XDG convention asks for absolute paths. With no source left the result is an empty
    // path.
    const Case cases[] = {
        {"/given", "/xdg", "/home/u", "/given"},
        {"", "/xdg", "/home/u", "/xdg/dralen"},
        {"", nullptr, "/home/u", "/home/u/.local/share/dralen"},
        {"", "", "/home/u", "/home/u/.local/share/dralen"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/dralen"},
        {"", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Printing "null" keeps the rows with an unset variable apart from the one where it is
        // empty.
        SCOPED_TRACE(testing::Message() << c.explicitDir << " | " << (c.xdg ? c.xdg : "null"));
        EXPECT_EQ(DataDir::Choose(c.explicitDir, c.xdg, c.home), fs::path(c.expected));
    }
}

TEST(DataDirTest, PrepareCreatesTheFolderFromTheEnvironment) {
    ScratchDir scratch;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", (scratch / "xdg").c_str(), 1);
    const auto dir = DataDir::Prepare();
    // Restored before the first ASSERT, which would leave the test early. A variable that was not
    // set is removed again, since leaving it empty would be a different state.
    previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, scratch / "xdg" / "dralen");
    EXPECT_TRUE(fs::is_directory(*dir));
}

TEST(DataDirTest, PrepareCreatesAnExplicitFolderAndItsParents) {
    ScratchDir scratch;
    const auto dir = DataDir::Prepare(scratch / "a" / "b");
    ASSERT_TRUE(dir.has_value());
    EXPECT_TRUE(fs::is_directory(scratch / "a" / "b"));
    EXPECT_EQ(DataDir::Prepare(scratch / "a" / "b"), dir);  // already there is fine
}

TEST(DataDirTest, AFileInTheWayIsReportedByName) {
    LogCapture log;
    ScratchDir scratch;
    // The temporary stream closes at the end of this statement, so the file is in place before
    // Prepare meets it.
    std::ofstream(scratch / "taken") << "x";
    // A folder asked for by name that cannot be made gives no value; Prepare does not quietly
    // choose another one.
    EXPECT_FALSE(DataDir::Prepare(scratch / "taken").has_value());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr((scratch / "taken").string()));
}

TEST(DataDirTest, ATemporaryFolderThatIsNotThereFallsBackToTmp) {
    LogCapture log;
    ScratchDir scratch;
    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous ? previous : "";
    // TemporaryFallback has to read TMPDIR on every call, because the two calls below expect
    // different answers.
    const auto withTmpDir = [](const fs::path& dir) {
        setenv("TMPDIR", dir.c_str(), 1);
        return DataDir::TemporaryFallback();
    };
    EXPECT_EQ(withTmpDir(scratch.Path()), scratch / "dralen");
    EXPECT_EQ(withTmpDir(scratch / "nowhere"), fs::path("/tmp/dralen"));
    previous ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
    // One warning for two calls: the folder that exists is taken silently, the missing one is
    // reported.
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Warning).size(), 1u);
}

TEST(DataDirTest, OneCopyOfTheGameHoldsAFolderAtATime) {
    LogCapture log;
    ScratchDir scratch;
    {
        // Lives until the end of the inner block, where its destructor gives the folder up.
        auto first = engine::DataDirLock::Acquire(scratch.Path());
        ASSERT_TRUE(first.has_value());
        // The second attempt is refused even though it comes from the same process, so the test
        // needs no child process and the id in the message is its own.
        EXPECT_FALSE(engine::DataDirLock::Acquire(scratch.Path()).has_value());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], testing::HasSubstr("Another copy of the game (process " + std::to_string(::getpid())));
        EXPECT_THAT(log.Errors()[0], testing::HasSubstr(scratch.Path().string()));
    }
    EXPECT_TRUE(engine::DataDirLock::Acquire(scratch.Path()).has_value()) << "free again once the holder lets go";
}

// What another program or a mistake may have left where the lock file goes.
TEST(DataDirTest, ALockFileThatIsNoRegularFileOfOurOwnIsNeverWrittenAndTwoCopiesAreStillRefused) {
    // "make" puts something at the lock's path; the store is passed along for the rows that link
    // to it.
    struct Case {
        const char* what;
        void (*make)(const fs::path& lock, const fs::path& store);
    };
    // Both kinds of link lead to the store, so writing through the lock's path would overwrite it.
    // The link to nowhere would let a careless open create a new file at its target, and a
    // blocking open of a FIFO can wait for the other end.
    const Case cases[] = {
        {"a symbolic link to the store", [](const fs::path& lock, const fs::path& store) { fs::create_symlink(store, lock); }},
        {"a link to nowhere", [](const fs::path& lock, const fs::path& store) { fs::create_symlink(store.string() + ".gone", lock); }},
        {"a hard link to the store", [](const fs::path& lock, const fs::path& store) { fs::create_hard_link(store, lock); }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ScratchDir scratch;
        const fs::path lock = scratch / "dralen.lock", store = scratch / "prefs.sqlite";
        const std::string stored = "the store's own bytes, which no lock may touch";
        // Written before "make" runs, because a hard link needs an existing file to point to.
        std::ofstream(store, std::ios::binary) << stored;
        c.make(lock, store);
        {
            auto first = engine::DataDirLock::Acquire(scratch.Path());
            ASSERT_TRUE(first.has_value());
            EXPECT_FALSE(engine::DataDirLock::Acquire(scratch.Path()).has_value()) << "a second copy is refused";
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_THAT(log.Errors()[0], testing::HasSubstr("Another copy of the game"));
        }
        // Read after the lock is released, so a write made while letting go would show up as well.
        std::ifstream in(store, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
        // True inside the brackets would mean that a fresh regular file had replaced what was
        // there. symlink_status looks at the link itself, and the link count is asked for after
        // that check because it would throw on the link to nowhere.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(lock)) && fs::hard_link_count(lock) == 1) << "left as it was";
        // Two attempts were made by now, but the odd lock file is warned about once.
        ASSERT_EQ(engine::Log::Lines(engine::LogLevel::Warning).size(), 1u);
        EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Warning)[0], testing::HasSubstr(lock.string()));
        EXPECT_TRUE(engine::DataDirLock::Acquire(scratch.Path()).has_value()) << "free again once the holder lets go";
    }
}

}  // namespace
