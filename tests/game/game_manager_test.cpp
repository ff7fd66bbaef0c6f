#include <gtest/gtest.h>

#include "engine/log_capture.h"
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
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})");
    EXPECT_EQ(game.manager().currentState, GameState::SessionStart);
    EXPECT_EQ(game.manager().lastTimeShowInters, -1.0);
    EXPECT_EQ(game.world().time().targetFrameRate, 60);
    game.Stop();

    prefs->SetString("DataLevelNormal", R"({"LastProcessing":3,"Current":2,"LastWin":2,"Count":40})");
    StartupWorld second;
    second.Start();
    EXPECT_EQ(second.manager().levelData.Current, 2);
    EXPECT_EQ(second.manager().GetCurrentLevelId(), 3);
    EXPECT_EQ(prefs->GetString("DataLevelNormal"), R"({"LastProcessing":3,"Current":2,"LastWin":2,"Count":40})");
}

TEST(GameManagerTest, EachFailureAddsOneAndIsSavedAtOnce) {
    InMemoryPrefs prefs;
    StartupWorld game;
    game.Start();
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
    for (const Case& c : {Case{"Data", "{\"FailCount\":", R"({"FailCount":0})"},
                          Case{"Data", R"({"FailCount":"many"})", R"({"FailCount":0})"},
                          Case{"DataLevelNormal", "[1,2]", R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})"}}) {
        SCOPED_TRACE(c.stored);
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
    game.Frames(59);
    game.manager().SetLastTimeShowIntersAds();
    EXPECT_NEAR(game.manager().lastTimeShowInters, 1.0, 1e-5);
}

}  // namespace
