// The game's language end to end: chosen from the system's locales on the first run and kept, changed
// in the settings with every open text following at once, overridden for one run by --lang, and seen
// on screen in English and in Chinese.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/png_pixels.h"
#include "e2e/run_game.h"
#include "engine/pref_store.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Script fragments are joined as they are, so each must end with a line break, or its last step
// would run into the next one.
constexpr const char* kMenuShown = "wait_active Main/UI/UIMenu/TapToStart 30\nwait 1.5\n";
constexpr const char* kOpenSettings = "tap Main/UI/UIMenu/ButtonSetting\nwait_popup settingPopup 5\nwait 0.6\n";

// The extra options are appended straight after the script's path, so they must begin with a
// space, as in " --lang en".
GameRun ShowMenu(GameRunner& runner, const std::string& extra = "") { return runner.Run("--script " + runner.Script(kMenuShown) + extra); }

// Every case runs twice on one data folder: first with nothing stored, so the system's locales
// decide, then with a contrary locale, so only the stored choice can explain the result.
TEST(LanguageTest, AFreshRunShowsTheSystemsLanguageAndLaterRunsKeepIt) {
    // The code is what the dump reports, while the store holds the language's English name. The
    // prompt proves that the menu's text follows, not just the setting. LC_ALL takes precedence
    // over LANG, and a system with no language the game has gets English.
    const struct {
        const char* locale;
        const char* code;
        const char* stored;
        const char* prompt;
    } cases[] = {
        {"LANG=en_US.UTF-8", "en", "English", "Tap to start"},
        {"LANG=zh_CN.UTF-8", "zh", "Chinese", "点击屏幕开始"},
        {"LANG=fr_FR.UTF-8 LANGUAGE=fr:zh_CN", "zh", "Chinese", "点击屏幕开始"},  // the first offered of the list
        {"LC_ALL=zh_TW.UTF-8 LANG=en_US.UTF-8", "zh", "Chinese", "点击屏幕开始"},
        {"LANG=fr_FR.UTF-8", "en", "English", "Tap to start"},
        {"LANG=C.UTF-8", "en", "English", "Tap to start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A new runner for each case, or the choice stored by the previous one would decide.
        GameRunner runner;
        runner.SetLocale(c.locale);
        GameRun run = ShowMenu(runner);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["language"], c.code);
        EXPECT_EQ(run.dump["prefs"]["CurrentLanguageKey"], c.stored);
        EXPECT_THAT(run.dump["texts"], Contains(c.prompt));
        EXPECT_EQ(run.dump["log"], nlohmann::json::array());

        // Picks a locale of the other language. For the French case, which ended in English, the
        // second run offers Chinese and must still show English. The std::string is needed because
        // comparing two char pointers would compare addresses.
        runner.SetLocale(std::string(c.code) == "en" ? "LANG=zh_CN.UTF-8" : "LANG=en_US.UTF-8");
        run = ShowMenu(runner);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["language"], c.code) << "the stored choice wins over the system";
        EXPECT_THAT(run.dump["texts"], Contains(c.prompt));
    }
}

// Three runs on one data folder: the first shows that the popup starts in English, the second
// flips the switch, and the third starts afresh with only the stored choice to go by.
TEST(LanguageTest, TheSettingsSwitchChangesTheOpenTextsAtOnceAndTheChoiceSurvivesARestart) {
    GameRunner runner;
    GameRun run = runner.Run("--script " + runner.Script(std::string(kMenuShown) + kOpenSettings));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.dump["texts"], testing::IsSupersetOf({"Settings", "Sound", "Music", "Language", "English", "Tap to start"}));

    run = runner.Run("--script " + runner.Script(std::string(kMenuShown) + kOpenSettings +
                                                 "tap Main/UI/SettingPopup/Content/LanguageRow/Switch\nwait 0.6\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["openPopups"], nlohmann::json::array({"settingPopup"})) << "no restart, the popup stays open";
    // The menu's prompt behind the popup is in the list as well, so the change has to reach more
    // than the popup that holds the switch.
    EXPECT_THAT(run.dump["texts"], testing::IsSupersetOf({"设置", "音效", "音乐", "语言", "中文", "点击屏幕开始"}));
    // The superset check allows extra texts, so a leftover English title has to be ruled out
    // separately.
    EXPECT_THAT(run.dump["texts"], testing::Not(Contains("Settings")));
    EXPECT_EQ(run.dump["prefs"]["CurrentLanguageKey"], "Chinese");

    run = ShowMenu(runner);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["language"], "zh");
    EXPECT_THAT(run.dump["texts"], Contains("点击屏幕开始"));
}

TEST(LanguageTest, AStoredLanguageTheGameDoesNotHaveShowsEnglishWithAWarningAndStaysStored) {
    GameRunner runner;
    // With a Chinese system, English on screen can only be the fallback for an unknown stored
    // name, not a fresh choice from the locales.
    runner.SetLocale("LANG=zh_CN.UTF-8");
    // No run has made the data folder yet, and SQLite creates a missing database file but not its
    // folder.
    std::filesystem::create_directories(runner.dataDir());
    ASSERT_TRUE(engine::PrefStore::Open(runner.dataDir() / "prefs.sqlite")->SetString("CurrentLanguageKey", "Klingon"));
    const GameRun run = ShowMenu(runner);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("CurrentLanguageKey holds the language 'Klingon', which this game does not have; English is shown"));
    EXPECT_EQ(run.dump["language"], "en");
    EXPECT_THAT(run.dump["texts"], Contains("Tap to start"));
    // The unknown name is not overwritten by the fallback.
    EXPECT_EQ(run.dump["prefs"]["CurrentLanguageKey"], "Klingon");
}

TEST(LanguageTest, LangShowsOneRunInALanguageWithoutStoringIt) {
    GameRunner runner;
    runner.SetLocale("LANG=zh_CN.UTF-8");
    // This first run stores Chinese, which gives the later checks something that --lang could
    // wrongly replace.
    ASSERT_EQ(ShowMenu(runner).dump["prefs"]["CurrentLanguageKey"], "Chinese");

    GameRun run = ShowMenu(runner, " --lang en");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["language"], "en");
    EXPECT_THAT(run.dump["texts"], Contains("Tap to start"));
    EXPECT_EQ(run.dump["prefs"]["CurrentLanguageKey"], "Chinese");

    run = ShowMenu(runner, " --lang xx");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The language xx shows the English text lengthened and in brackets.
    EXPECT_THAT(run.dump["texts"], Contains("[Tap to start lore]"));

    // No script is needed: the run is refused with status 2, and the message lists the codes that
    // are accepted.
    run = runner.Run("--seconds 1 --lang fr");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("--lang expects one of en, zh, xx, got 'fr'"));
}

TEST(LanguageTest, TheSettingsPopupShowsEnglishAndChineseTextsInsideTheirBoxes) {
    constexpr Rgb kCream{255, 246, 229}, kInk{59, 42, 63};
    // In the 540 × 1140 screenshot (half the canvas): the title's box, and the language label's box; the
    // panel is centred above the 85-pixel banner.
    constexpr int kTitle[4] = {145, 254, 395, 306}, kLabel[4] = {171, 519, 309, 569};
    // Both pictures outlive the loop, since they are compared with each other at the end.
    std::vector<Rgb> shots[2];
    int width = 0, height = 0;
    for (int i = 0; i < 2; ++i) {
        const char* language = i == 0 ? "en" : "zh";
        SCOPED_TRACE(language);
        GameRunner runner;
        const auto file = runner.dataDir().parent_path() / "settings.png";
        const GameRun run = runner.Run("--lang " + std::string(language) + " --script " +
                                       runner.Script(std::string(kMenuShown) + kOpenSettings + "screenshot " + file.string() + "\n"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        shots[i] = ReadPng(file, width, height);
        // The boxes are measured for this width. At another width they would cover the wrong part
        // of the picture, so the test stops here.
        ASSERT_EQ(width, 540);
        const auto& p = shots[i];
        EXPECT_GT(Ink(p, width, kCream, kTitle[0], kTitle[1], kTitle[2], kTitle[3]), 300) << "the title is drawn";
        EXPECT_EQ(InkAround(p, width, kCream, kTitle[0], kTitle[1], kTitle[2], kTitle[3], 3), 0) << "and stays in its box";
        EXPECT_GT(Ink(p, width, kInk, kLabel[0], kLabel[1], kLabel[2], kLabel[3]), 200) << "the label is drawn";
        EXPECT_EQ(InkAround(p, width, kInk, kLabel[0], kLabel[1], kLabel[2], kLabel[3], 6), 0) << "and stays in its box";
    }
    int differing = 0;
    // The boxes hold left, top, right and bottom, the last two exclusive: the title's is 250 by
    // 52, or 13,000 pixels.
    for (int y = kTitle[1]; y < kTitle[3]; ++y)
        for (int x = kTitle[0]; x < kTitle[2]; ++x) {
            // Pixels are stored row by row: x 145, y 254 is at 254 × 540 + 145 = 137,305.
            const size_t at = static_cast<size_t>(y * width + x);
            // Small colour differences are not counted, only clearly different pixels.
            differing += Distance(shots[0][at], shots[1][at]) > 60 ? 1 : 0;
        }
    // The checks in the loop would also pass if both runs drew the same title; this one would not.
    EXPECT_GT(differing, 300) << "\"Settings\" and \"设置\" look different";
}

}  // namespace
