/*
 * Checks the JSON form of the saved level and user records: what a fresh record writes, what
 * reading accepts or refuses, and which members outlive a read followed by a write. ToJson makes
 * the text, FromJson turns it back into a record or an empty optional, and SectionSettings carries
 * it to the current preference store and back. The other tests work on records in memory and pin
 * the repair of negative ids and the ceiling of the fail count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/in_memory_prefs.h"
#include "game/progress/level_data.h"
#include "game/progress/section_settings.h"
#include "game/progress/user_data.h"

namespace {
using namespace Torvane::Dralen;
using testing::HasSubstr;

TEST(SavedRecordsTest, FreshRecordsHaveTheirExactJsonForm) {
    EXPECT_EQ(UserData{}.ToJson(), R"({"FailCount":0})");
    LevelData fresh;
    fresh.Count = 40;
    EXPECT_EQ(fresh.ToJson(), R"({"LastProcessing":0,"Current":0,"LastWin":-1,"Count":40})");
}

TEST(SavedRecordsTest, ALevelRecordSurvivesTheStoreUnchanged) {
    // Not used by name: the static SectionSettings calls below reach it as the current store, so
    // it has to exist before the first of them.
    InMemoryPrefs store;
    const LevelData saved{.LastProcessing = 7, .Current = 5, .LastWin = -1, .Count = 40};
    SectionSettings::SetLevelData(saved.ToJson());
    const auto loaded = LevelData::FromJson(SectionSettings::LevelData());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->LastProcessing, 7);
    EXPECT_EQ(loaded->Current, 5);
    EXPECT_EQ(loaded->LastWin, -1);
    EXPECT_EQ(loaded->Count, 40);
    EXPECT_EQ(loaded->ToJson(), saved.ToJson());
}

TEST(SavedRecordsTest, ReadingAcceptsAnyMemberOrderAndWhitespace) {
    // The two ids sit at the ends of the 32-bit range, the last values accepted. Members come in
    // reverse order here, and ToJson puts them back into its fixed order.
    const auto level = LevelData::FromJson(
        " {\n \"Count\": 3, \"LastWin\": 2147483647,\n"
        " \"Current\": -2147483648, \"LastProcessing\": 0 } ");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->ToJson(), R"({"LastProcessing":0,"Current":-2147483648,"LastWin":2147483647,"Count":3})");
    EXPECT_EQ(UserData::FromJson(R"({"FailCount":12})")->FailCount, 12);
}

TEST(SavedRecordsTest, AnyOtherTextIsRejectedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"FailCount\":1", "not valid JSON"},
        {"FailCount=1", "not valid JSON"},
        {"[1]", "expected an object"},
        {"null", "expected an object"},
        {"{}", "\"FailCount\" is missing"},
        {R"({"failcount":1})", "\"FailCount\" is missing"},
        {R"({"FailCount":"1"})", "not a 32-bit integer"},
        {R"({"FailCount":1.5})", "not a 32-bit integer"},
        {R"({"FailCount":1.0})", "not a 32-bit integer"},
        {R"({"FailCount":true})", "not a 32-bit integer"},
        {R"({"FailCount":null})", "not a 32-bit integer"},
        {R"({"FailCount":2147483648})", "not a 32-bit integer"},
        {R"({"FailCount":-2147483649})", "not a 32-bit integer"},
        {R"({"FailCount":18446744073709551615})", "not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so a reason left by an earlier case cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(UserData::FromJson(c.text, &error).has_value()) << c.text;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.text;
    }
    // Count is missing: three of the four members do not make a partly filled record.
    EXPECT_FALSE(LevelData::FromJson(R"({"LastProcessing":0,"Current":0,"LastWin":-1})").has_value());
    EXPECT_FALSE(UserData::FromJson("{}").has_value()) << "the reason is optional";

    std::string error;
    // The value is a quoted string of 10 << 20 = 10,485,760 nines, so it is refused for its type,
    // and the message must not carry it whole.
    EXPECT_FALSE(UserData::FromJson(R"({"FailCount":")" + std::string(10 << 20, '9') + R"("})", &error).has_value());
    EXPECT_THAT(error, HasSubstr("not a 32-bit integer: \"999"));
    EXPECT_LT(error.size(), 200u) << "a stored value of megabytes is quoted by its start";
}

TEST(SavedRecordsTest, MembersOfANewerVersionAreKeptForTheNextWrite) {
    const auto user = UserData::FromJson(R"({"Gems":{"red":[1,2.5]},"FailCount":3,"Hat":"blue"})");
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->FailCount, 3);
    // The copy carries the unknown members along, so a record can be taken by value and changed
    // before it is saved.
    UserData next = *user;
    next.UpdateFailCount();
    EXPECT_EQ(next.ToJson(), R"({"FailCount":4,"Gems":{"red":[1,2.5]},"Hat":"blue"})");

    const auto level = LevelData::FromJson(R"({"Stars":[3,2],"LastProcessing":2,"Current":1,"LastWin":1,"Count":3})");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->ToJson(), R"({"LastProcessing":2,"Current":1,"LastWin":1,"Count":3,"Stars":[3,2]})");
}

TEST(SavedRecordsTest, NegativeIdsAreRepairedAndIdsPastTheLastLevelKept) {
    struct Case {
        LevelData stored;
        LevelData expected;
        bool changed;
    };
    // In C++ the minus is not part of a literal, and 2147483648 alone does not fit an int, so the
    // lowest value is written as a subtraction.
    constexpr int32_t kMax = 2147483647, kMin = -2147483647 - 1;
    const Case cases[] = {
        {{3, 2, 2, 40}, {3, 2, 2, 40}, false},
        {{0, 0, -1, 40}, {0, 0, -1, 40}, false},  // a fresh record
        {{kMax, kMax, kMax, 40}, {kMax, kMax, kMax, 40}, false},
        {{kMin, kMin, kMin, kMin}, {0, 0, -1, kMin}, true},  // the count is reconciled by the level list
        {{-1, -1, -2, 40}, {0, 0, -1, 40}, true},
    };
    // RepairNegativeIds works in place and returns whether it changed anything. LastWin stops at
    // -1 and the other two ids at 0, so -1, -1, -2 becomes 0, 0, -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.ToJson());
        LevelData data = c.stored;
        EXPECT_EQ(data.RepairNegativeIds(), c.changed);
        EXPECT_EQ(data.ToJson(), c.expected.ToJson());
    }
}

TEST(SavedRecordsTest, FailCountOnlyGrows) {
    UserData user;
    user.UpdateFailCount();
    user.UpdateFailCount();
    EXPECT_EQ(user.FailCount, 2);
    // One more than this would overflow a signed int, so the count has to stay where it is.
    user.FailCount = 2147483647;
    user.UpdateFailCount();
    EXPECT_EQ(user.FailCount, 2147483647);
}

}  // namespace
