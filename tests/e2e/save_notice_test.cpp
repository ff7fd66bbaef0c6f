/*
 * Starts the real program on a data folder made read-only and checks the notice the player gets,
 * once for an English and once for a Chinese locale. Each locale has its own runner and disk, and
 * the order matters: a writable run, then the switch to read-only, then two scripted runs on that
 * same folder. Script, output and dump files lie beside the data folder, so they can still be
 * written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/run_game.h"
#include "engine/small_disk.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kSettingsOpen =
    "wait_active Main/UI/UIMenu/TapToStart 30\nwait 1.5\ntap Main/UI/UIMenu/ButtonSetting\nwait_popup settingPopup 5\nwait 0.6\n";
constexpr const char* kSwitchSound = "tap Main/UI/SettingPopup/Content/SoundRow/Switch\nwait 0.5\n";

TEST(SaveNoticeTest, OnAReadOnlyDataFolderThePlayerIsToldOnceInTheirLanguageAndTheLogPromisesNoSave) {
    const struct {
        const char* locale;
        const char* notice;
    } cases[] = {
        {"LANG=en_US.UTF-8", "Your progress cannot be saved right now."},
        {"LANG=zh_CN.UTF-8", "暂时无法保存你的进度。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        GameRunner runner;
        runner.SetLocale(c.locale);
        SmallDisk disk(runner.dataDir(), 4 << 20);
        // The skip leaves the whole test, not just this locale.
        if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
        // Has to come before the switch to read-only, so that the program can still write its
        // data.
        ASSERT_EQ(runner.Run("--seconds 1").exitCode, 0);
        ASSERT_TRUE(disk.SetReadOnly(true));

        // The start's own write (the current level) is the first refused.
        GameRun run = runner.Run("--script " + runner.Script("wait 1\n"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.dump["texts"], Contains(c.notice));
        EXPECT_NE(run.output.find("read-only"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("saves them once"), std::string::npos) << run.output;

        // Once that notice has flown, later refused writes bring no other; the run plays on with them.
        run = runner.Run("--script " + runner.Script("wait 4\n" + std::string(kSettingsOpen) + kSwitchSound));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The dump is taken when the script ends, more than 6 s into the run.
        EXPECT_THAT(run.dump["texts"], Not(Contains(c.notice)));
        // The switch took effect in the running game although the folder refuses writes.
        EXPECT_EQ(run.dump["prefs"]["SoundEnable"], 0);
    }
}

}  // namespace
