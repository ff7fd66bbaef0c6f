/*
 * Checks that the static PlayerPrefs calls pass through to whichever PrefStore is set, how all
 * entries look as JSON, and what happens with no store. Each test gets a fresh in-memory store,
 * set before the test and unset after it.
 */
#include "engine/player_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log_capture.h"
#include "engine/pref_store.h"

namespace {
using engine::PlayerPrefs;
using testing::HasSubstr;

class PlayerPrefsTest : public testing::Test {
protected:
    // PlayerPrefs gets only a plain pointer and the fixture owns the store, so TearDown must unset
    // it before the store is destroyed.
    void SetUp() override { PlayerPrefs::SetStore(store.get()); }
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }

    // Declared before the store, so the log is already captured while the store opens and still is
    // when it closes.
    LogCapture log;
    std::unique_ptr<engine::PrefStore> store = engine::PrefStore::OpenInMemory();
};

TEST_F(PlayerPrefsTest, GoesToTheCurrentStore) {
    EXPECT_TRUE(PlayerPrefs::SetInt("i", 3));
    EXPECT_TRUE(PlayerPrefs::SetFloat("f", 1.5f));
    EXPECT_TRUE(PlayerPrefs::SetString("s", "x"));
    EXPECT_EQ(store->GetInt("i"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
    // The key holds text, so reading it as a number gives the fallback.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 8), 8);
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
}

TEST_F(PlayerPrefsTest, ToJsonListsEveryKeyAndValueInKeyOrder) {
    PlayerPrefs::SetString("Data", R"({"FailCount":0})");
    PlayerPrefs::SetInt("SoundEnable", 1);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    // The stored JSON text stays a string with its quotes escaped, and the float prints as 0.1
    // rather than with the extra digits that widening it to double would show.
    EXPECT_EQ(PlayerPrefs::ToJson().dump(), R"({"Data":"{\"FailCount\":0}","SoundEnable":1,"Volume":0.1})");
}

TEST_F(PlayerPrefsTest, WithoutAStoreReadsGiveTheFallbackAndWritesFail) {
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::SetInt("k", 1));
    EXPECT_EQ(PlayerPrefs::GetInt("k", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::ToJson().dump(), "{}");
    // One failed write and several reads leave a single error line between them.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("'k'"));
}

}  // namespace
