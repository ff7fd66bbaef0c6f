#include <gtest/gtest.h>

#include "game/in_memory_prefs.h"
#include "game/startup_world.h"

using namespace Torvane::Dralen;

namespace {

// Goes through LevelData's own ToJson, so expected and stored strings compare equal without the
// tests knowing the JSON layout.
std::string Record(int lastProcessing, int current, int lastWin, int count) {
    return LevelData{lastProcessing, current, lastWin, count}.ToJson();
}

struct LoadCase {
    const char* name;
    const char* stored;    // the saved record, or null for a first run
    int levelCount;        // configured
    bool unlockAll;        // the test switch
    std::string saved;     // the record in the store after Load
    int passed, unlocked;  // entries 0 .. passed - 1 are passed, 0 .. unlocked - 1 unlocked, the rest neither
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LevelManagerLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LevelManagerLoadTest, BuildsTheListFromTheRecord) {
    const LoadCase& c = GetParam();
    InMemoryPrefs prefs;
    if (c.stored) prefs->SetString("DataLevelNormal", c.stored);
    StartupWorld game(R"({"levelCount": )" + std::to_string(c.levelCount) + "}");
    game.Start();
    if (c.unlockAll) {
        game.levels().unlockAllLevelForTest = true;
        game.levels().Load();
    }
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), c.saved);
    const auto& levels = game.levels().levels;
    ASSERT_EQ(levels.size(), static_cast<size_t>(c.levelCount));
    for (const Level& l : levels) {
        EXPECT_EQ(l.id, &l - levels.data());
        EXPECT_EQ(l.passed, l.id < c.passed) << l.id;
        EXPECT_EQ(l.unlocked, l.id < c.unlocked) << l.id;
        EXPECT_FALSE(l.inProgress) << l.id;
    }
    EXPECT_EQ(game.levels().currentLevel, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelManagerLoadTest,
                         testing::Values(LoadCase{"FreshRecord", nullptr, 40, false, Record(0, 0, -1, 40), 0, 1},
                                         // Current and LastWin follow a lowered count; LastProcessing keeps what was unlocked.
                                         LoadCase{"CountLowered", R"({"LastProcessing":35,"Current":35,"LastWin":34,"Count":40})", 30,
                                                  false, Record(35, 29, 29, 30), 30, 30},
                                         // ... so that a count raised again gives the unlocks back.
                                         LoadCase{"CountRaisedAgain", R"({"LastProcessing":35,"Current":29,"LastWin":29,"Count":30})", 40,
                                                  false, Record(35, 29, 29, 40), 30, 36},
                                         // The count agrees: the record is not written, spacing and all.
                                         LoadCase{"CountUnchanged", R"({"LastProcessing": 3, "Current": 2, "LastWin": 2, "Count": 40})", 40,
                                                  false, R"({"LastProcessing": 3, "Current": 2, "LastWin": 2, "Count": 40})", 3, 4},
                                         LoadCase{"UnlockAllForTest", nullptr, 40, true, Record(39, 0, 38, 40), 39, 40}),
                         [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LevelManagerTest, UpdateCurrentLevelSavesOnceAndIgnoresTheSameOrAnUnknownId) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    game.levels().UpdateCurrentLevel(3);
    EXPECT_EQ(game.levels().currentLevel->id, 3);
    EXPECT_TRUE(game.levels().levels[3].inProgress);
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), Record(0, 3, -1, 40));

    prefs->DeleteKey("DataLevelNormal");  // a second call with the same id must write nothing
    game.levels().UpdateCurrentLevel(3);
    EXPECT_FALSE(prefs->HasKey("DataLevelNormal"));

    // An id outside the list still takes the mark off level 3, but saves nothing.
    game.levels().UpdateCurrentLevel(99);
    EXPECT_FALSE(game.levels().levels[3].inProgress);
    EXPECT_FALSE(prefs->HasKey("DataLevelNormal"));
}

TEST(LevelManagerTest, UnlockLevelIgnoresUnknownIds) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    game.levels().UnlockLevel(5);
    // One past the last id, 39; the call must return without touching the list.
    game.levels().UnlockLevel(40);
    EXPECT_TRUE(game.levels().levels[5].unlocked);
}

}  // namespace
