/*
 * Checks the UUID that identifies a device across runs. LoadOrCreate reads it from a file in the
 * given folder, and makes and saves a new one when the file is absent or malformed. When the
 * file's place is taken by a folder, an id is still returned but it lasts for this run alone.
 */
#include "engine/device_id.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/log_capture.h"
#include "engine/scratch_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::DeviceId;
using testing::HasSubstr;

// Returns the content unchanged, line ends included, so the tests can check exactly what was
// saved.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DeviceIdTest, NewIdsAreDistinctVersion4Uuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = DeviceId::NewUuid();
        // An ASSERT, because the lines below index into the id and need its full length.
        ASSERT_TRUE(DeviceId::IsUuid(id)) << id;
        // Index 14 opens the third group and holds the version; index 19 opens the fourth, whose
        // two top bits are 10, which leaves 8, 9, a or b.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string_view("89ab").find(id[19]), std::string_view::npos) << id;
        EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(DeviceIdTest, IsUuidChecksTheShape) {
    EXPECT_TRUE(DeviceId::IsUuid("123e4567-e89b-42d3-a456-426614174000"));
    // Upper case is accepted on reading, though new ids are written in lower case.
    EXPECT_TRUE(DeviceId::IsUuid("123E4567-E89B-42D3-A456-426614174000"));
    // In turn: empty, no hyphens, one digit short, one digit over, an underscore for a hyphen, and
    // a letter that is no hex digit.
    for (const char* bad :
         {"", "123e4567e89b42d3a456426614174000", "123e4567-e89b-42d3-a456-42661417400", "123e4567-e89b-42d3-a456-4266141740000",
          "123e4567-e89b-42d3-a456_426614174000", "g23e4567-e89b-42d3-a456-426614174000"})
        EXPECT_FALSE(DeviceId::IsUuid(bad)) << bad;
}

TEST(DeviceIdTest, MadeOnceThenReadBack) {
    LogCapture log;
    ScratchDir dir;
    const std::string first = DeviceId::LoadOrCreate(dir.Path());
    EXPECT_TRUE(DeviceId::IsUuid(first));
    EXPECT_EQ(ReadAll(DeviceId::FileIn(dir.Path())), first + "\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(dir.Path()), first);
    // A missing file is the normal first start and logs nothing, unlike the empty file further
    // down, which is an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(DeviceIdTest, ReadingToleratesSurroundingWhitespace) {
    ScratchDir dir;
    std::ofstream(DeviceId::FileIn(dir.Path())) << "  123e4567-e89b-42d3-a456-426614174000\r\n\n";
    EXPECT_EQ(DeviceId::LoadOrCreate(dir.Path()), "123e4567-e89b-42d3-a456-426614174000");
}

TEST(DeviceIdTest, AMalformedFileGivesANewSavedIdAndAnError) {
    LogCapture log;
    ScratchDir dir;
    const fs::path file = DeviceId::FileIn(dir.Path());
    // The last content is made of valid hex digits, so it is the shape that has to be refused.
    for (const std::string& content : {std::string(""), std::string("not-an-id"), std::string(100, 'a')}) {
        SCOPED_TRACE(content);
        // Cleared in each round so that the count of one below belongs to this content. Truncating
        // the file likewise removes the id saved in the round before.
        engine::Log::Clear();
        std::ofstream(file, std::ios::trunc) << content;
        const std::string id = DeviceId::LoadOrCreate(dir.Path());
        EXPECT_TRUE(DeviceId::IsUuid(id));
        EXPECT_EQ(ReadAll(file), id + "\n");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], HasSubstr(file.string()));
    }
}

TEST(DeviceIdTest, AnUnreadableFileStillGivesAnIdForThisRun) {
    LogCapture log;
    ScratchDir dir;
    fs::create_directory(DeviceId::FileIn(dir.Path()));  // a folder where the file should be
    EXPECT_TRUE(DeviceId::IsUuid(DeviceId::LoadOrCreate(dir.Path())));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr(DeviceId::FileIn(dir.Path()).string() + " is not a regular file"));
    EXPECT_THAT(log.Errors()[0], HasSubstr("this run only"));
    EXPECT_TRUE(fs::is_directory(DeviceId::FileIn(dir.Path()))) << "left as it is";
}

}  // namespace
