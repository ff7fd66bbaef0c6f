/*
 * Checks Callback as a value that holds a list of targets: it may be empty, grows with +=, runs
 * its targets in order and can be copied apart from the original. Most tests combine targets that
 * write to a local record, invoke the callback and compare.
 */
#include "game/util/callback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using testing::ElementsAre;
using Torvane::Dralen::Callback;

TEST(CallbackTest, AnEmptyCallbackIsAbsentAndInvokingItDoesNothing) {
    Callback<> none;
    EXPECT_FALSE(none);
    none();
    // An empty std::function must not be stored as a target, or the callback would count as
    // present and fail when invoked.
    Callback<> fromEmpty = std::function<void()>();
    EXPECT_FALSE(fromEmpty);
}

TEST(CallbackTest, TargetsRunInTheOrderCombinedWithTheArguments) {
    std::vector<std::string> calls;
    Callback<int, std::string> cb = [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); };
    cb += [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); };
    Callback<int, std::string> more = [&](int, const std::string&) { calls.push_back("c"); };
    cb += more;
    EXPECT_TRUE(cb);
    cb(7, "x");
    EXPECT_THAT(calls, ElementsAre("a7x", "b7x", "c"));
}

TEST(CallbackTest, ACopyKeepsTheTargetsItHadLikeAValue) {
    int a = 0, b = 0;
    Callback<> original = [&] { ++a; };
    Callback<> copy = original;
    original += [&] { ++b; };
    copy();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    original();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(CallbackTest, ATargetMayReplaceItsOwnCallbackWhileRunning) {
    std::vector<int> calls;
    Callback<int> cb;
    // The first target empties cb while it is running. The second must still get its turn, giving
    // 2 * 10 = 20, and cb is empty only afterwards.
    cb += [&](int n) {
        calls.push_back(n);
        cb = Callback<int>();
    };
    cb += [&](int n) { calls.push_back(n * 10); };
    cb(2);
    EXPECT_THAT(calls, ElementsAre(2, 20));
    EXPECT_FALSE(cb);
}

}  // namespace
