/*
 * Checks how single settings reach the preference store: the key each lives under, the default
 * read when a key is absent, and how a stored value becomes a bool. The setters and getters are
 * static and use whichever store is current, so the tests act on one side and look from the other,
 * writing through SectionSettings and reading the raw store or the reverse. The last test runs
 * with no store at all.
 */
#include "game/progress/section_settings.h"

#include <gtest/gtest.h>

#include "engine/log_capture.h"
#include "game/in_memory_prefs.h"
#include "game/progress/player_prefs_x.h"

namespace {
using namespace Torvane::Dralen;

class SectionSettingsTest : public testing::Test {
protected:
    // Built anew for each test and destroyed after it, so no key carries over, and the plain TEST
    // at the end finds no current store.
    InMemoryPrefs store;
};

TEST_F(SectionSettingsTest, AnEmptyStoreReadsTheDefaults) {
    EXPECT_TRUE(SectionSettings::SoundEnable());
    EXPECT_TRUE(SectionSettings::MusicEnable());
    EXPECT_FALSE(SectionSettings::HasRate());
    EXPECT_EQ(SectionSettings::CurrentLanguage(), "English");
    EXPECT_FALSE(SectionSettings::HasUserData());
    EXPECT_FALSE(SectionSettings::HasLevelData());
    EXPECT_EQ(SectionSettings::UserData(), "");
    EXPECT_EQ(SectionSettings::LevelData(), "");
    for (int level : {0, 1, 39, 99}) EXPECT_FALSE(SectionSettings::HasWatchedStory(level)) << level;
    EXPECT_TRUE(store->Entries().empty()) << "reading must not create keys";
}

TEST_F(SectionSettingsTest, EachSettingLivesUnderItsKey) {
    SectionSettings::SetSoundEnable(false);
    SectionSettings::SetMusicEnable(false);
    SectionSettings::SetHasRate(true);
    SectionSettings::SetCurrentLanguage("Tiếng Việt");
    SectionSettings::SetUserData(R"({"FailCount":2})");
    SectionSettings::SetLevelData(R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":40})");
    // The default of -1 is a value no setter writes, so a missing or misnamed key would show up
    // here and not pass for 0.
    EXPECT_EQ(store->GetInt("SoundEnable", -1), 0);
    EXPECT_EQ(store->GetInt("MusicEnable", -1), 0);
    EXPECT_EQ(store->GetInt("RateKey", -1), 1);
    EXPECT_EQ(store->GetString("CurrentLanguageKey"), "Tiếng Việt");
    EXPECT_EQ(store->GetString("Data"), R"({"FailCount":2})");
    EXPECT_EQ(store->GetString("DataLevelNormal"), R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":40})");
    EXPECT_FALSE(SectionSettings::SoundEnable());
    EXPECT_FALSE(SectionSettings::MusicEnable());
    EXPECT_TRUE(SectionSettings::HasRate());
    EXPECT_TRUE(SectionSettings::HasUserData());
    EXPECT_TRUE(SectionSettings::HasLevelData());
}

TEST_F(SectionSettingsTest, NothingIsCached) {
    EXPECT_TRUE(SectionSettings::SoundEnable());
    store->SetInt("SoundEnable", 0);
    EXPECT_FALSE(SectionSettings::SoundEnable());
    // This text is not JSON: the record getters hand back the stored string without parsing it.
    store->SetString("Data", "changed behind its back");
    EXPECT_EQ(SectionSettings::UserData(), "changed behind its back");
}

TEST_F(SectionSettingsTest, SetWatchedStoryWritesOneUnderThatLevelsKeyOnly) {
    SectionSettings::SetWatchedStory(3);
    EXPECT_EQ(store->GetInt("StoryIntro_3", -1), 1);
    EXPECT_FALSE(store->HasKey("StoryIntro_2"));
    EXPECT_TRUE(SectionSettings::HasWatchedStory(3));
    EXPECT_FALSE(SectionSettings::HasWatchedStory(2));
    SectionSettings::SetWatchedStory(0);
    EXPECT_EQ(store->GetInt("StoryIntro_0", -1), 1);
}

TEST_F(SectionSettingsTest, OnlyAStoredOneReadsTrue) {
    // The two flags are the answers expected when GetBool is given that default. Where they
    // differ, as for "yes" with true and false, the stored value could not be used and the default
    // came back. Where they agree, the stored value decided.
    struct Case {
        const char* what;
        void (*put)(engine::PrefStore&);
        bool withDefaultTrue;
        bool withDefaultFalse;
    };
    const Case cases[] = {
        {"absent", [](engine::PrefStore&) {}, true, false},
        {"1", [](engine::PrefStore& s) { s.SetInt("b", 1); }, true, true},
        {"0", [](engine::PrefStore& s) { s.SetInt("b", 0); }, false, false},
        {"2", [](engine::PrefStore& s) { s.SetInt("b", 2); }, false, false},
        {"-1", [](engine::PrefStore& s) { s.SetInt("b", -1); }, false, false},
        // What a value column declared TEXT makes of a stored 1.
        {"string \"1\"", [](engine::PrefStore& s) { s.SetString("b", "1"); }, true, true},
        {"string \"yes\"", [](engine::PrefStore& s) { s.SetString("b", "yes"); }, true, false},
        {"float 1.0", [](engine::PrefStore& s) { s.SetFloat("b", 1.0f); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts without the key, so it cannot read what the row before it stored.
        store->DeleteKey("b");
        c.put(*store);
        EXPECT_EQ(PlayerPrefsX::GetBool("b", true), c.withDefaultTrue);
        EXPECT_EQ(PlayerPrefsX::GetBool("b", false), c.withDefaultFalse);
        // Without a second argument the default is false.
        EXPECT_EQ(PlayerPrefsX::GetBool("b"), c.withDefaultFalse);
    }
    // Sound is on by default, yet a stored 2 reads as off: an integer other than 1 counts as false
    // and does not fall back to the default.
    store->SetInt("SoundEnable", 2);
    EXPECT_FALSE(SectionSettings::SoundEnable());
}

TEST_F(SectionSettingsTest, SetBoolStoresOneOrZero) {
    EXPECT_TRUE(PlayerPrefsX::SetBool("b", true));
    EXPECT_EQ(store->GetInt("b", -1), 1);
    EXPECT_TRUE(PlayerPrefsX::SetBool("b", false));
    EXPECT_EQ(store->GetInt("b", -1), 0);
}

TEST(PlayerPrefsXTest, ARefusedWriteReturnsFalse) {
    LogCapture log;  // no store is current
    EXPECT_FALSE(PlayerPrefsX::SetBool("b", true));
    SectionSettings::SetSoundEnable(false);  // swallowed: the game carries on
    // The read gives the default, true, and not the false set one line earlier, which shows that
    // the write was lost without stopping the caller.
    EXPECT_TRUE(SectionSettings::SoundEnable());
}

}  // namespace
