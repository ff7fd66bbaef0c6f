/*
 * Runs the choice of language against a scratch folder of catalogues and a store of preferences. A
 * start takes the run's own language first, then the stored one, then the first system locale that
 * has a catalogue, and otherwise English. The tests write catalogues and the stored name before
 * calling the start, then read back the current code, a sample text, the stored name and the log.
 * Since the texts and the log are static state, the fixture resets them around each test.
 */
#include "game/progress/languages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scratch_dir.h"
#include "engine/text/localization.h"
#include "game/progress/section_settings.h"
#include "in_memory_prefs.h"

namespace Torvane::Dralen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An asset folder with English, Chinese and a third catalogue, Welsh, made up for the switch's order.
class LanguagesTest : public testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke warnings and errors on purpose, so the echo is off, and the log is
        // emptied because the assertions compare all of its lines.
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        std::filesystem::create_directories(assets / "Languages");
        Write("en", R"({"@language": "English", "@plural": "one-other", "menu.tapToStart": "Tap to start"})");
        Write("zh", R"({"@language": "Chinese", "@plural": "other", "menu.tapToStart": "点击屏幕开始"})");
        Write("cy", R"({"@language": "Welsh", "@plural": "one-other", "menu.tapToStart": "Tapiwch i ddechrau"})");
        engine::Resources::SetRoot(assets.Path());
    }
    void TearDown() override {
        // The catalogue in use would outlive this test, so it is dropped before the scratch folder
        // goes away with the fixture.
        engine::Localization::Use(nullptr);
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }
    void Write(const std::string& code, const std::string& json) { std::ofstream(assets / ("Languages/" + code + ".json")) << json; }
    static std::string Prompt() { return engine::Localization::Text("menu.tapToStart"); }

    ScratchDir assets;
    // Nothing is stored at the beginning of a test, so a start with an empty first argument acts
    // as a first run.
    InMemoryPrefs prefs;
};

TEST_F(LanguagesTest, ALocaleNamesItsLanguageByItsFirstPart) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {{"zh_CN.UTF-8", "zh"}, {"zh-Hans-CN", "zh"}, {"en", "en"}, {"EN_us", "en"}, {"sr@latin", "sr"}, {"C", ""},
                 {"C.UTF-8", ""},       {"POSIX", ""},        {"", ""}};
    // The code is what stands before the first '_', '-', '.' or '@', in lower case: "EN_us" gives
    // "en" and "sr@latin" gives "sr". "C" and "POSIX" name no language and give an empty code,
    // also with an encoding behind them.
    for (const auto& c : cases) EXPECT_EQ(Languages::CodeOfLocale(c.locale), c.code) << c.locale;
    // The codes come sorted, not in the order SetUp wrote the files, and the pseudo-language "xx"
    // follows them although it has no file.
    EXPECT_THAT(Languages::Codes(assets.Path()), ElementsAre("cy", "en", "zh", "xx"));
}

TEST_F(LanguagesTest, TheFirstRunStoresTheFirstPreferredLocaleTheGameHasAndLaterRunsReadTheStore) {
    // "fr_FR" has no catalogue and "C" names no language, so "zh_TW" is the first usable entry;
    // "en_GB" comes too late.
    const std::vector<std::string> locales{"fr_FR", "C", "zh_TW", "en_GB"};
    Languages::Start("", locales);
    EXPECT_EQ(Languages::CurrentCode(), "zh");
    EXPECT_EQ(Prompt(), "点击屏幕开始");
    EXPECT_EQ(SectionSettings::CurrentLanguage(), "Chinese");

    Languages::Start("", std::vector<std::string>{"en_US"});
    EXPECT_EQ(Languages::CurrentCode(), "zh") << "the stored choice, not the system's";

    Languages::Start("en", locales);
    EXPECT_EQ(Prompt(), "Tap to start");
    EXPECT_EQ(SectionSettings::CurrentLanguage(), "Chinese") << "a run's own language is not stored";
    EXPECT_TRUE(engine::Log::Lines(engine::LogLevel::Warning).empty());
}

TEST_F(LanguagesTest, WithoutAnOfferedLocaleTheGameIsEnglish) {
    Languages::Start("", std::vector<std::string>{"fr_FR", "pt"});
    EXPECT_EQ(Languages::CurrentCode(), "en");
    EXPECT_EQ(SectionSettings::CurrentLanguage(), "English");
}

TEST_F(LanguagesTest, TheSwitchGoesThroughTheLanguagesInCodeOrderAndStoresEach) {
    Languages::Start("", std::vector<std::string>{"en"});
    // Sorted, the codes are cy, en, zh. From en the next is zh, then the switch wraps round to cy
    // and comes back to en, never stopping at "xx".
    const char* expected[][2] = {{"zh", "Chinese"}, {"cy", "Welsh"}, {"en", "English"}};
    for (const auto& [code, name] : expected) {
        Languages::Choose(Languages::NextCode());
        EXPECT_EQ(Languages::CurrentCode(), code);
        EXPECT_EQ(SectionSettings::CurrentLanguage(), name);
    }
    // The pseudo-language is built from the English text, with brackets and padding added, so the
    // prompt can be checked without a catalogue of its own.
    Languages::Start("xx", {});
    EXPECT_EQ(Prompt(), "[Tap to start lore]");
    EXPECT_EQ(Languages::NextCode(), "zh") << "the pseudo-language is English for the switch";
}

TEST_F(LanguagesTest, AHugeStoredLanguageIsQuotedOnlyByItsStart) {
    // 10 << 20 is 10 * 1,048,576 = 10,485,760 bytes. The warning quotes the first 40 and gives the
    // size, which keeps the line under 200 bytes however long the stored value is.
    SectionSettings::SetCurrentLanguage(std::string(10 << 20, 'K'));
    Languages::Start("", {});
    EXPECT_EQ(Languages::CurrentCode(), "en");
    const auto warnings = engine::Log::Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("'" + std::string(40, 'K') + "… (10485760 bytes)', which this game does not have"));
    EXPECT_LT(warnings[0].size(), 200u);
}

TEST_F(LanguagesTest, ABrokenCatalogueIsNotOfferedAndTheGameFallsBackToEnglish) {
    // A catalogue without "@plural" is refused as a whole, so its good entry is not used either.
    // The file has to be replaced before the start, which is what reads it.
    Write("zh", R"({"@language": "Chinese", "menu.tapToStart": "点击屏幕开始"})");  // no plural rule
    SectionSettings::SetCurrentLanguage("Chinese");
    Languages::Start("", {});
    EXPECT_EQ(Languages::CurrentCode(), "en");
    EXPECT_EQ(Prompt(), "Tap to start");
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Error), ElementsAre(HasSubstr("Language zh is not offered")));
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Warning), ElementsAre(HasSubstr("'Chinese', which this game does not have")));
    EXPECT_EQ(SectionSettings::CurrentLanguage(), "Chinese") << "kept for a build that can read it";

    // With no English to fall back on either, a text lookup returns its own key.
    std::filesystem::remove_all(assets / "Languages");
    Languages::Start("", {});
    EXPECT_EQ(Prompt(), "menu.tapToStart") << "no catalogue at all: the keys";
}

TEST_F(LanguagesTest, ABadOrMissingEntryFallsBackKeyByKeyToAnotherCatalogue) {
    // Without Welsh, Chinese is the one other catalogue left, so it is certain where a missing
    // text comes from.
    std::filesystem::remove(assets / "Languages/cy.json");
    // Only the entry with the width is refused. English stays the current language and still
    // supplies "menu.ok", while the prompt is taken from zh.
    Write("en", R"({"@language": "English", "@plural": "one-other", "menu.tapToStart": "Tap {0:>100000000}", "menu.ok": "OK"})");
    Write("zh", R"({"@language": "Chinese", "@plural": "other", "menu.tapToStart": "点击屏幕开始", "menu.ok": "好"})");
    SectionSettings::SetCurrentLanguage("English");
    Languages::Start("", {});
    EXPECT_EQ(Languages::CurrentCode(), "en");
    EXPECT_EQ(Prompt(), "点击屏幕开始");
    EXPECT_EQ(engine::Localization::Text("menu.ok"), "OK");
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Error),
                ElementsAre(testing::AllOf(HasSubstr("Language en: "),
                                           HasSubstr("Languages/en.json: $.menu.tapToStart: a placeholder asks for a width"))));
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Warning), ElementsAre(HasSubstr("the text menu.tapToStart is missing")));

    // Without en.json, the stored English shows the language there is, and says why.
    engine::Log::Clear();
    std::filesystem::remove(assets / "Languages/en.json");
    Languages::Start("", {});
    EXPECT_EQ(Languages::CurrentCode(), "zh");
    EXPECT_EQ(Prompt(), "点击屏幕开始");
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Error), ElementsAre(HasSubstr("Languages/en.json is missing")));
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Warning),
                ElementsAre(HasSubstr("'English', which this game does not have; Chinese is shown")));
    // Showing another language does not overwrite the player's choice, so English returns once its
    // catalogue does.
    EXPECT_EQ(SectionSettings::CurrentLanguage(), "English");
}

}  // namespace
}  // namespace Torvane::Dralen
