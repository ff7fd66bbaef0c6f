// FileWatch: written, created and removed files are each reported once, untouched ones never.

#include "app/file_watch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Moves a file's time on, as a save a second later would: file times can be coarser than a test.
void Touch(const fs::path& file, int seconds = 1) { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(seconds)); }

TEST(FileWatch, ReportsEachChangeOnceAndNothingElse) {
    ScratchDir dir;
    const fs::path level = dir / "Level1.json", picture = dir / "Tree.svg", later = dir / "Tree.png";
    std::ofstream(level) << "{}";
    std::ofstream(picture) << "<svg/>";
    app::FileWatch watch;
    watch.Watch({level, picture, later});
    EXPECT_TRUE(watch.Changed().empty());

    Touch(level);
    EXPECT_EQ(watch.Changed(), std::vector<fs::path>{level});
    EXPECT_TRUE(watch.Changed().empty());

    fs::remove(picture);
    std::ofstream(later) << "png";
    EXPECT_EQ(watch.Changed(), (std::vector<fs::path>{later, picture}));
    EXPECT_TRUE(watch.Changed().empty());
}

TEST(FileWatch, AWatchStartsFromTheFilesAsTheyAreThen) {
    ScratchDir dir;
    const fs::path a = dir / "a.json", b = dir / "b.json";
    std::ofstream(a) << "1";
    std::ofstream(b) << "1";
    app::FileWatch watch;
    watch.Watch({a});
    Touch(a);
    Touch(b);
    watch.Watch({a, b});
    EXPECT_TRUE(watch.Changed().empty());
    Touch(b);
    EXPECT_EQ(watch.Changed(), std::vector<fs::path>{b});
}

}  // namespace
