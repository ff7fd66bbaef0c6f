/*
 * Checks how wrong items in the level files become album cards and how a seen card is remembered
 * in the preference store. Each test reads from its own scratch copy of the levels, so one of them
 * can be damaged freely. The album and the resource cache are static, so they are cleared around
 * each test once the asset root is set.
 */
#include "game/progress/gag_album.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scratch_dir.h"
#include "game/in_memory_prefs.h"

namespace {
using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::HasSubstr;

// A copy of the test levels (level 1: three stages with four wrong items, level 2: one) in which
// level 3 is broken and level 5 does not exist.
class GagAlbumTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        std::filesystem::copy(DRALEN_TEST_DATA "/levels", assets.Path(), std::filesystem::copy_options::recursive);
        // Overwrites the copied level with JSON that breaks off inside an array. The temporary
        // stream closes at the end of the statement, so the text is on disk before anything reads
        // it.
        std::ofstream(assets / "LevelNormal/Level3.json") << R"({ "name": "Level3", "children": [ )";
        engine::Resources::SetRoot(assets.Path());
        engine::Resources::ClearCache();
        GagAlbum::Clear();
    }
    void TearDown() override {
        GagAlbum::Clear();
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }
    // Turns a card into "level/stage/item name" with 0-based ids: item 1 of stage 2 in level 0
    // reads "0/2/1 AlsoWrong".
    static std::vector<std::string> Cards(const std::vector<Gag>& gags) {
        std::vector<std::string> cards;
        for (const Gag& g : gags)
            cards.push_back(std::to_string(g.levelId) + "/" + std::to_string(g.stageId) + "/" + std::to_string(g.itemIndex) + " " + g.item);
        return cards;
    }

    ScratchDir assets;
    InMemoryPrefs store;
};

TEST_F(GagAlbumTest, EveryWrongItemIsACardInLevelStageAndItemOrder) {
    const std::vector<Gag> level1 = GagAlbum::ReadLevel("LevelNormal/Level1", 0);
    EXPECT_THAT(Cards(level1), ElementsAre("0/0/1 Wrong", "0/1/0 Wrong", "0/2/0 Wrong", "0/2/1 AlsoWrong"));
    EXPECT_EQ(level1.front().NameKey(), "gag.level1.Wrong");
}

TEST_F(GagAlbumTest, ABrokenLevelIsLeftOutByNameAndAMissingOneQuietly) {
    const std::vector<Gag>& all = GagAlbum::All(5);
    std::vector<int> levels;
    for (const Gag& g : all) levels.push_back(g.levelId);
    // Level 4 has no wrong item to show.
    EXPECT_THAT(levels, ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Error), ElementsAre(HasSubstr("LevelNormal/Level3")));
    // Reading a broken level directly throws, whereas All logs the error and carries on with the
    // other levels.
    EXPECT_THROW(GagAlbum::ReadLevel("LevelNormal/Level3", 2), std::exception);
}

TEST_F(GagAlbumTest, ASeenGagCountsOnceUnderItsOwnKey) {
    const std::vector<Gag>& all = GagAlbum::All(2);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(GagAlbum::SeenCount(all), 0);
    // Card 3 is "0/2/1 AlsoWrong". Its key below holds level 0, stage 2 and the item's name, not
    // its index, and marking it twice still leaves one entry.
    GagAlbum::MarkSeen(all[3]);
    GagAlbum::MarkSeen(all[3]);
    EXPECT_EQ(GagAlbum::SeenCount(all), 1);
    EXPECT_TRUE(GagAlbum::IsSeen(all[3]));
    EXPECT_FALSE(GagAlbum::IsSeen(all[2])) << "the other wrong item of that stage";
    std::vector<std::string> keys;
    for (const auto& [key, value] : store->Entries()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("GagSeen_0_2_AlsoWrong"));
}

}  // namespace
