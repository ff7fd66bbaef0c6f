/*
 * Exercises the reading of language catalogues from JSON, the formatting of their texts and the
 * lookup that labels go through. Two small catalogues, one with singular and plural forms and one
 * with a single form, feed most of the cases. Parse throws a LoadError when the catalogue as a
 * whole cannot be used, while a bad entry is left out and noted in problems(). Localization::Use
 * installs a catalogue in static state shared by the labels, so the tests that install one end
 * with Use(nullptr).
 */
#include "engine/text/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/load_error.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "log_capture.h"

namespace engine {
namespace {

using testing::HasSubstr;

// "two.args" names its arguments in reverse order and holds doubled braces, which come out as
// single literal ones.
constexpr std::string_view kEnglish = R"({
  "@language": "English", "@plural": "one-other",
  "menu.level": "Level {0}",
  "ad.endsIn": { "one": "Ends in {0} second", "other": "Ends in {0} seconds" },
  "two.args": "{1} before {0}, {{literal}}"
})";

// The rule "other" has one form, so "ad.endsIn" can be a plain string here where the English entry
// needs an object.
constexpr std::string_view kChinese = R"({
  "@language": "Chinese", "@plural": "other",
  "menu.level": "关卡 {0}",
  "ad.endsIn": "{0} 秒后结束"
})";

std::string Formatted(const Catalogue& c, std::string_view key, std::vector<std::string> args) {
    return c.Format(key, args).value_or("<none>");
}

TEST(CatalogueTest, FillsArgumentsAndPicksPluralFormsByTheCount) {
    const Catalogue en = Catalogue::Parse(kEnglish, "en.json");
    const Catalogue zh = Catalogue::Parse(kChinese, "zh.json");
    EXPECT_EQ(en.language(), "English");
    EXPECT_EQ(zh.pluralRule(), PluralRule::Other);
    EXPECT_EQ(Formatted(en, "menu.level", {"3"}), "Level 3");
    EXPECT_EQ(Formatted(zh, "menu.level", {"3"}), "关卡 3");
    EXPECT_EQ(Formatted(en, "ad.endsIn", {"1"}), "Ends in 1 second");
    // Under "one-other" the count 1 alone takes the singular. 0 and 21 guard against a rule that
    // treats zero as singular or looks at the last digit.
    EXPECT_EQ(Formatted(en, "ad.endsIn", {"0"}), "Ends in 0 seconds");
    EXPECT_EQ(Formatted(en, "ad.endsIn", {"21"}), "Ends in 21 seconds");
    EXPECT_EQ(Formatted(zh, "ad.endsIn", {"1"}), "1 秒后结束");
    // The numbers in the placeholders decide, not their position: {1} takes "b" and comes first.
    EXPECT_EQ(Formatted(en, "two.args", {"a", "b"}), "b before a, {literal}");
    EXPECT_EQ(Formatted(en, "missing", {}), "<none>");
    EXPECT_EQ(Formatted(en, "two.args", {"a"}), "<none>") << "a text needing more arguments than given";
    // The keys come back sorted, not in file order, where "menu.level" stands before "ad.endsIn".
    EXPECT_THAT(en.Keys(), testing::ElementsAre("ad.endsIn", "menu.level", "two.args"));
}

TEST(CatalogueTest, ThePseudoLanguageLengthensEachFormattedTextByFortyPercentInBrackets) {
    const Catalogue pseudo = Catalogue::Parse(kEnglish, "en.json").Pseudo();
    EXPECT_EQ(pseudo.language(), "Pseudo");
    const std::string text = Formatted(pseudo, "menu.level", {"10"});  // "Level 10": 8 characters, 3 more
    // 40% of 8 characters is 3.2, which gives 3 characters of filler: a space, "l" and "o".
    EXPECT_EQ(text, "[Level 10 lo]");
    // 4 characters give 1.6, rounded to 2 of filler. Counted as UTF-8 the text has 8 bytes, which
    // would give 3.
    EXPECT_EQ(PseudoText("关卡 1"), "[关卡 1 l]") << "characters, not bytes, are counted";
    EXPECT_EQ(PseudoText("OK"), "[OK ]") << "even a short text grows";
}

TEST(CatalogueTest, ABrokenCatalogueNamesTheFileAndTheJsonPath) {
    // Each expected fragment starts with the JSON path and its colon, so a message about the right
    // fault at the wrong place still fails.
    const struct {
        const char* json;
        const char* where;
    } cases[] = {
        {R"({"@language": "English", "@plural": "one-other", "a": )", "$.a: "},
        {R"(["menu.level"])", "$: a catalogue is a JSON object"},
        {R"({"@plural": "other", "a": "x"})", "$.@language: needs"},
        {R"({"@language": "English", "@plural": "few", "a": "x"})", "$.@plural: needs the plural rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Catalogue::Parse(c.json, "Languages/en.json");
            // Reached when Parse returns instead of throwing; without it a catalogue that loads by
            // mistake would pass the case unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), "Languages/en.json");
            EXPECT_THAT(e.what(), HasSubstr(c.where));
        }
    }
    // A file that cannot be read is reported with the same exception type as one that cannot be
    // parsed, so a caller needs one handler for both.
    EXPECT_THROW(Catalogue::Read("/nonexistent/en.json"), LoadError);
}

TEST(CatalogueTest, ABadEntryIsLeftOutNamingItsKeyAndTheRestIsKept) {
    // One character past the limit, which the expected message gives as 400.
    const std::string tooLong(kMaxCatalogueText + 1, 'a');
    // Every entry is spliced into a catalogue that is otherwise good. A fault inside a plural form
    // is reported one level deeper, as in "$.a.one". The limit of 64 covers width and precision,
    // with or without a fill character, and the row with the long run of nines is a width too
    // large for an int, which must be refused and not wrap round to a small number.
    const struct {
        std::string entry;
        const char* where;
    } cases[] = {
        {R"("menu..level": "x")", "$.menu..level: a key is"},
        {R"("1st": "x")", "$.1st: a key is"},
        {R"("a": 3)", "$.a: must be a string or an object"},
        {R"("a": {"one": "x"})", "$.a: lacks the plural form \"other\""},
        {R"("a": {"one": "x", "other": "y", "few": "z"})", "$.a.few: is not a plural form"},
        {R"("a": {"one": 1, "other": "y"})", "$.a.one: must be a string"},
        {R"("a": "Level {0:>100000000}")", "$.a: a placeholder asks for a width or precision over 64"},
        {R"("a": "Level {0:.99999}")", "$.a: a placeholder asks for a width or precision over 64"},
        {R"("a": "Level {0:*^65}")", "$.a: a placeholder asks for a width or precision over 64"},
        {R"("a": "Level {0:>{1}}")", "$.a: a placeholder takes its width or precision from an argument"},
        {R"("a": {"one": "x", "other": "Level {0:099999999999999999999}"})", "$.a.other: a placeholder asks"},
        {"\"a\": \"" + tooLong + "\"", "$.a: is longer than 400 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // "kept" stands in front of the faulty entry and has a width of 3, so it also shows that a
        // modest width is accepted.
        const Catalogue catalogue = Catalogue::Parse(
            R"({"@language": "English", "@plural": "one-other", "kept": "Level {0:>3}", )" + c.entry + "}", "Languages/en.json");
        // Stops the test here on a wrong count, because the next lines index the first problem.
        ASSERT_EQ(catalogue.problems().size(), 1u);
        EXPECT_EQ(catalogue.problems()[0].file(), "Languages/en.json");
        EXPECT_THAT(catalogue.problems()[0].what(), HasSubstr(c.where));
        // An entry goes as a whole: with a bad "one" and a good "other", the key "a" is still
        // absent.
        EXPECT_THAT(catalogue.Keys(), testing::ElementsAre("kept"));
    }
    // At the bounds, still a text.
    const Catalogue longest = Catalogue::Parse(
        R"({"@language": "English", "@plural": "other", "a": "{0:>64.64} {{0:>99}})" + std::string(kMaxCatalogueText - 20, 'a') + "\"}",
        "en.json");
    // The fixed part of the text is 20 characters, so with the padding it is exactly
    // kMaxCatalogueText long. Width and precision both sit at 64, and the 99 is between escaped
    // braces, so it is no width at all. The streamed message is evaluated on failure alone, so an
    // empty list is not indexed.
    EXPECT_TRUE(longest.problems().empty()) << longest.problems()[0].what();
}

TEST(CatalogueTest, ArgumentsOfListsTheNumberedPlaceholders) {
    EXPECT_EQ(ArgumentsOf("Level {0}"), (std::set<int>{0}));
    // The result is a set: the repeated {1} counts once, and the ":>3" after a number plays no
    // part.
    EXPECT_EQ(ArgumentsOf("{1} of {0:>3} and {1}"), (std::set<int>{0, 1}));
    // Escaped braces are literal text, and a placeholder without a number has nothing to list. An
    // unclosed one, as in the next line, is passed over without an error.
    EXPECT_EQ(ArgumentsOf("{{0}} {}"), (std::set<int>{}));
    EXPECT_EQ(ArgumentsOf("{12"), (std::set<int>{}));
}

TEST(LocalizationTest, ALabelNamingAKeyFollowsTheCatalogueInUseAtOnce) {
    LogCapture log;
    World world;
    Text* label = world.CreateObject("Label")->AddComponent<Text>();
    // The label is given its key once. Shown() has to look the text up again after every change of
    // catalogue below, without the label being touched.
    label->SetKey("menu.level", {"2"});
    Localization::Use(nullptr);
    EXPECT_EQ(label->Shown(), "menu.level") << "no catalogue: the key";
    Localization::Use(std::make_shared<const Catalogue>(Catalogue::Parse(kChinese, "zh.json")));
    EXPECT_EQ(label->Shown(), "关卡 2");
    Localization::Use(std::make_shared<const Catalogue>(Catalogue::Parse(kEnglish, "en.json")));
    EXPECT_EQ(label->Shown(), "Level 2");
    // Assigning the arguments directly is enough; no further SetKey call is needed for the new
    // text to show.
    label->args = {"3"};
    EXPECT_EQ(label->Shown(), "Level 3");

    label->SetKey("menu.missing");
    EXPECT_EQ(label->Shown(), "menu.missing");
    // A second label asks for the same missing key, so the single error below belongs to the key
    // and not to the label.
    Text* second = world.CreateObject("Second")->AddComponent<Text>();
    second->SetKey("menu.missing");
    EXPECT_EQ(second->Shown(), "menu.missing");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("en.json: the text menu.missing is missing"))) << "logged once per key";

    // With no key set, the label shows its own text and no lookup error comes of it.
    Text* literal = world.CreateObject("Literal")->AddComponent<Text>();
    literal->text = "5";
    EXPECT_EQ(literal->Shown(), "5");
    Localization::Use(nullptr);
}

TEST(LocalizationTest, ATextTheCatalogueLacksComesFromTheFallbackNamingTheKey) {
    LogCapture log;
    const auto en =
        std::make_shared<const Catalogue>(Catalogue::Parse(R"({"@language": "English", "@plural": "one-other", "a": "A"})", "en.json"));
    const auto zh = std::make_shared<const Catalogue>(Catalogue::Parse(kChinese, "zh.json"));
    // The first catalogue is the one in use, the second the fallback. "a" is in the first,
    // "menu.level" in the second alone, and "menu.none" in neither.
    Localization::Use(en, zh);
    EXPECT_EQ(Localization::Text("a"), "A");
    EXPECT_EQ(Localization::Text("menu.level", std::vector<std::string>{"2"}), "关卡 2");
    EXPECT_EQ(Localization::Text("menu.level", std::vector<std::string>{"3"}), "关卡 3");
    EXPECT_EQ(Localization::Text("menu.none"), "menu.none");
    // A text found in the fallback is a warning and one found nowhere is an error. Both name
    // en.json, the catalogue that lacks the text, and the two lookups of "menu.level" with
    // different arguments warn once.
    EXPECT_THAT(Log::Lines(LogLevel::Warning), testing::ElementsAre(HasSubstr("en.json: the text menu.level is missing")));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("en.json: the text menu.none is missing")));
    Localization::Use(nullptr);
}

}  // namespace
}  // namespace engine
