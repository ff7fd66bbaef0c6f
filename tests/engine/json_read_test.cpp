/*
 * Checks which texts the JSON reader accepts and what it says about those it refuses. Broken texts
 * go through ParseJson, and the LoadError it throws must name the file label, the place within the
 * document and the reason. Small builders make deeply nested texts and the matching place, both
 * tied to kJsonMaxDepth. The remaining tests cover the deepest accepted nesting, messages that
 * must not quote the input, and reading from disk.
 */
#include "engine/json_read.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/load_error.h"
#include "engine/scratch_dir.h"

namespace engine {
namespace {

// Depth 3 gives "[[[]]]"; the innermost array is empty.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Depth 2 gives {"a":{"a":1}}. Unlike the arrays, the innermost object holds a number.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

// The place of the first container past the limit.
std::string PathAtTheLimit(const char* step) {
    // The outermost container is "$" itself, at depth 1, so the one at depth kJsonMaxDepth + 1 is
    // reached after exactly kJsonMaxDepth steps.
    std::string path = "$";
    for (int i = 0; i < kJsonMaxDepth; ++i) path += step;
    return path;
}

struct BadText {
    const char* name;
    std::string text;
    std::string path;     // the place named
    std::string message;  // a part of the message
};

class JsonReadRefuses : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonReadRefuses, WithTheFileAndThePlace) {
    const BadText& c = GetParam();
    try {
        // FAIL below records a failure and returns without throwing, so the handler sees nothing
        // but the parser's own error. An exception of another type leaves the test body and is
        // reported as a failure.
        ParseJson(c.text, "x.json");
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "x.json");
        EXPECT_EQ(e.jsonPath(), c.path) << e.what();
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
}

// For a repeated key the position is that of the closing quote of its second use: in {"a": [],
// "a": []} that is column 13. The texts nested a hundred thousand deep must name the same place as
// one that is a single level too deep, so the refusal comes at the first container past the limit
// and not at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadRefuses,
    ::testing::Values(BadText{"Empty", "", "$", "not valid JSON at line 1, column 1"},
                      BadText{"Syntax", "{\"a\": 1,\n \"b\": tru}", "$.b", "not valid JSON at line 2, column"},
                      BadText{"NumberOverflow", "{\"Data\": {\"x\": [1, 1e309]}}", "$.Data.x[1]", "a number out of range"},
                      BadText{"NegativeOverflow", "[-1e400]", "$[0]", "a number out of range"},
                      BadText{"TrailingText", "{} x", "$", "expected end of input"},
                      BadText{"NotUtf8", "[\"\xff\"]", "$[0]", "ill-formed UTF-8"},
                      BadText{"OneTooDeep", Nested(kJsonMaxDepth + 1), PathAtTheLimit("[0]"), "nested deeper than 128"},
                      BadText{"HundredThousandArrays", Nested(100000), PathAtTheLimit("[0]"), "nested deeper than 128"},
                      BadText{"DuplicateKey", "{\"a\": 1,\n \"b\": {\"c\": 1,\n  \"c\": 2}}", "$.b.c",
                              "refused at line 3, column 5: the key is given twice"},
                      BadText{"DuplicateKeyAtTheTop", "{\"a\": [], \"a\": []}", "$.a",
                              "refused at line 1, column 13: the key is given twice"},
                      BadText{"HundredThousandObjects", NestedObjects(100000), PathAtTheLimit(".a"), "nested deeper than 128"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonRead, AcceptsNestingUpToTheLimit) {
    // Exactly kJsonMaxDepth levels must pass; the OneTooDeep case above holds the other side of
    // this boundary.
    const auto document = ParseJson(Nested(kJsonMaxDepth), "x.json");
    EXPECT_TRUE(document.is_array());
}

TEST(JsonRead, QuotesNoTextFromTheFile) {
    // Settings files hold account keys: a message must not echo what it choked on.
    try {
        // The unquoted word is the syntax error itself, which makes it the text a parser would be
        // most likely to repeat.
        ParseJson(R"({"accountKey": secretvalue})", "x.json");
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
}

TEST(JsonRead, ReadsAFileAndNamesAMissingOne) {
    ScratchDir dir;
    { std::ofstream(dir / "a.json") << R"({"levelCount": 2})"; }
    EXPECT_EQ(ReadJsonFile(dir / "a.json", "a.json")["levelCount"], 2);
    try {
        // The first argument is the path to open and the second the name used in errors, so the
        // scratch folder must not appear in file().
        ReadJsonFile(dir / "none.json", "none.json");
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "none.json");
        EXPECT_NE(e.message().find("cannot open"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
