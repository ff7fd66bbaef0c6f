/*
 * Starts a whole game on in-memory preferences and checks how the level list and its saved JSON
 * record follow each other. Each test sets up the store first, because the game reads
 * DataLevelNormal while it starts, and then compares the stored string with one built by Record.
 * Level ids count from 0, so with 40 levels the last id is 39.
 */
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

TEST(LevelManagerTest, FreshRecordUnlocksOnlyTheFirstLevel) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    const auto& levels = game.levels().levels;
    ASSERT_EQ(levels.size(), 40u);
    EXPECT_TRUE(levels[0].unlocked);
    EXPECT_FALSE(levels[0].passed);
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i].unlocked) << i;
    EXPECT_EQ(game.levels().currentLevel, nullptr);
}

TEST(LevelManagerTest, LoweredLevelCountClampsEveryIdToTheLevelsThereAre) {
    InMemoryPrefs prefs;
    // With 30 levels the ids end at 29: current 35 and last win 34 both drop to 29, while last
    // processing drops to 30.
    prefs->SetString("DataLevelNormal", Record(35, 35, 34, 40));
    StartupWorld game(R"({"levelCount": 30})");
    game.Start();
    // LastProcessing stops at one past the last level (all won): past it, every start would look for a
    // level that is not there.
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), Record(30, 29, 29, 30));
    ASSERT_EQ(game.levels().levels.size(), 30u);
    for (const Level& l : game.levels().levels) EXPECT_TRUE(l.passed && l.unlocked) << l.id;
}

TEST(LevelManagerTest, UnlockAllForTestWinsAllButTheLast) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
    // The flag is set after the start, so Load has to run again for it to count.
    game.levels().unlockAllLevelForTest = true;
    game.levels().Load();
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), Record(39, 0, 38, 40));
    const auto& levels = game.levels().levels;
    EXPECT_TRUE(levels[38].passed);
    EXPECT_FALSE(levels[39].passed);
    EXPECT_TRUE(levels[39].unlocked);
}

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
