/*
 * Checks how analytics and attribution events reach their JSON-lines files, and what happens to
 * them around the dependency check. An event logged before the check has answered Available is
 * dropped; a later one is kept in memory and appended to the file while collection is on. Each
 * test works in its own temporary folder and often compares the file's exact lines with the
 * records in memory. The engine log is shared by the whole process, so the fixture clears it
 * before each test and the tests can count its messages.
 */
#include "services/json_lines_file.h"
#include "services/local_analytics.h"
#include "services/local_attribution.h"

#include "engine/log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

namespace services {
namespace {

// A missing or unreadable file gives an empty list, the same as an empty file, so callers that
// care must check for existence separately.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Echo is a global switch, so it is turned off here and put back in TearDown for the tests
        // that follow.
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Runs a check the way the game does and waits for its continuation, however long it takes.
    struct CheckResult {
        DependencyStatus status;
        std::thread::id thread;
    };
    // Works only for an analytics object that answers on a worker thread. With
    // CheckThread::MainThread the answer comes in WaitForChecks, which is not called here, so
    // get() would block forever.
    CheckResult Check(LocalAnalytics& analytics, const std::string& userId = "device-1") {
        std::promise<CheckResult> done;
        analytics.CheckDependencies([&](DependencyStatus status) {
            // Collection and user id are set only on success, and before the promise is fulfilled,
            // so both are in place when the caller goes on.
            if (status == DependencyStatus::Available) {
                analytics.SetCollectionEnabled(true);
                analytics.SetUserId(userId);
            }
            done.set_value({status, std::this_thread::get_id()});
        });
        return done.get_future().get();
    }

    std::filesystem::path AnalyticsFile() const { return temp.Path() / "analytics.jsonl"; }

    TempDir temp;
};

TEST_F(AnalyticsTest, TheCheckAnswersOnAWorkerThreadAndThenEventsAreWritten) {
    LocalAnalytics analytics(temp.Path());
    analytics.LogEvent("early");  // before the check: the service is not there yet
    CheckResult result = Check(analytics);
    EXPECT_EQ(result.status, DependencyStatus::Available);
    EXPECT_NE(result.thread, std::this_thread::get_id());

    analytics.LogEvent("next_stage", "CurStage", "3.2");
    analytics.LogEvent("completed_level_7");
    auto lines = FileLines(AnalyticsFile());
    // Comparing the whole file also proves that "early" left no line. An event without parameters
    // still gets an empty "params" object.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"event":"next_stage","params":{"CurStage":"3.2"},"userId":"device-1"})",
                         R"({"event":"completed_level_7","params":{},"userId":"device-1"})",
                     }));
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[1]["event"], "completed_level_7");
}

TEST_F(AnalyticsTest, WithoutWorkerThreadsTheCheckAnswersOnTheMainThreadAtTheNextWait) {
    LocalAnalytics analytics(temp.Path(), DependencyStatus::Available, LocalAnalytics::CheckThread::MainThread);
    std::vector<std::thread::id> answeredOn;
    analytics.CheckDependencies([&](DependencyStatus status) {
        answeredOn.push_back(std::this_thread::get_id());
        // Collection is not switched on here, yet "after" is recorded below, so it is on unless
        // someone switches it off.
        if (status == DependencyStatus::Available) analytics.SetUserId("device-3");
    });
    analytics.LogEvent("early");
    EXPECT_TRUE(answeredOn.empty()) << "the check is not answered inside the call that asked";
    analytics.WaitForChecks();
    // The second wait finds nothing pending and must not call the continuation again; answeredOn
    // would otherwise hold two ids.
    analytics.WaitForChecks();
    EXPECT_EQ(answeredOn, std::vector<std::thread::id>{std::this_thread::get_id()}) << "answered once, here";
    analytics.LogEvent("after");
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0]["event"], "after");
    EXPECT_EQ(analytics.Events()[0]["userId"], "device-3");
}

TEST_F(AnalyticsTest, EveryFailedCheckIsReportedByNameAndKeepsEventsOut) {
    struct Case {
        DependencyStatus status;
        const char* name;
    };
    const Case cases[] = {
        {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
        {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
        {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
        {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
        {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
        {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
        {DependencyStatus::UnavailableOther, "UnavailableOther"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(DependencyStatusName(c.status), c.name);
        EXPECT_EQ(DependencyStatusFromName(c.name), c.status);
        // The constructor's second argument fixes the answer the check will give. All cases share
        // one folder, so a line written by one of them would still be there for the check after
        // the loop.
        LocalAnalytics analytics(temp.Path(), c.status);
        EXPECT_EQ(Check(analytics).status, c.status);
        analytics.LogEvent("next_stage", "CurStage", "1.1");
        EXPECT_TRUE(analytics.Events().empty());
    }
    // Either outcome is accepted: no file at all, or a file that was created but has no lines.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsFile()) && !FileLines(AnalyticsFile()).empty());
    // Names must match in full: "Missing" is only part of "UnavailableMissing" and gives no
    // status.
    EXPECT_FALSE(DependencyStatusFromName("Missing"));
}

TEST_F(AnalyticsTest, CollectionSwitchedOffDropsEvents) {
    LocalAnalytics analytics(temp.Path());
    Check(analytics);
    // Events logged while collection is off are discarded, not queued: switching it on again does
    // not bring "lost" back.
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("lost");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("kept");
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0]["event"], "kept");
}

TEST_F(AnalyticsTest, TheLogLevelDecidesWhetherEventsAreEchoedToTheLog) {
    LocalAnalytics analytics(temp.Path());
    Check(analytics);
    analytics.SetLogLevel(AnalyticsLogLevel::Error);
    analytics.LogEvent("quiet");
    // The count covers the check as well, since the log was last cleared in SetUp.
    EXPECT_EQ(engine::Log::Count(), 0u);
    analytics.SetLogLevel(AnalyticsLogLevel::Debug);
    analytics.LogEvent("chatty");
    // Debug is the analytics level that turns echoing on; the echoed line itself enters the engine
    // log as Info.
    auto lines = engine::Log::Lines(engine::LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("chatty"), std::string::npos);
}

TEST_F(AnalyticsTest, EventsLoggedWhileTheCheckRunsAreEitherDroppedOrWrittenWhole) {
    LocalAnalytics analytics(temp.Path());
    analytics.CheckDependencies([&](DependencyStatus) { analytics.SetUserId("device-2"); });
    // These calls race with the worker's answer, so how many of the 200 are written differs
    // between runs. The test therefore asserts no count, only that each line is complete JSON.
    for (int i = 0; i < 200; ++i) analytics.LogEvent("next_stage", "CurStage", std::to_string(i));
    // After this wait the user id is set, so "after" is certain to be written, as the last line
    // and with that id.
    analytics.WaitForChecks();
    analytics.LogEvent("after");
    auto lines = FileLines(AnalyticsFile());
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(nlohmann::json::parse(lines.back())["userId"], "device-2");
}

TEST_F(AnalyticsTest, AnUnwritableDataFolderIsLoggedAndEventsAreStillKept) {
    // A regular file stands at the folder's path, so analytics.jsonl cannot be created beneath it.
    std::ofstream(temp.Path() / "blocked") << "a file where the folder should be";
    LocalAnalytics analytics(temp.Path() / "blocked");
    Check(analytics);
    analytics.LogEvent("kept");
    EXPECT_EQ(analytics.Events().size(), 1u);
    auto errors = engine::Log::Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("analytics.jsonl"), std::string::npos) << errors[0];
}

TEST_F(AnalyticsTest, MemoryHoldsOnlyTheRecentRecordsAndTheFileHoldsThemAll) {
    const auto file = temp.Path() / "records.jsonl";
    // The second argument limits the records held in memory. Of n = 0 to 999 the last three stay,
    // 997 to 999, while the file gets all 1000.
    JsonLinesFile sink(file, 3);
    for (int i = 0; i < 1000; ++i) sink.Append({{"n", i}});
    const auto recent = sink.Records();
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent.front()["n"], 997);
    EXPECT_EQ(recent.back()["n"], 999);
    const auto lines = FileLines(file);
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), R"({"n":0})");
    EXPECT_EQ(lines.back(), R"({"n":999})");
}

TEST_F(AnalyticsTest, AnUnfinishedLastLineIsCutSoTheNextRecordStartsItsOwn) {
    const auto file = temp.Path() / "analytics.jsonl";
    // The second record breaks off inside a key and has no newline, as after a run that stopped in
    // mid-write. Appending straight after it would join two records into one invalid line.
    std::ofstream(file) << "{\"n\":1}\n{\"event\":\"next_stage\",\"param";
    {
        JsonLinesFile sink(file);
        sink.Append({{"n", 2}});
    }
    EXPECT_EQ(FileLines(file), (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(AnalyticsTest, AttributionKeepsParametersInTheOrderGivenAndAppendsAcrossRuns) {
    {
        LocalAttribution attribution(temp.Path());
        AttributionParams params;
        params["af_adrev_ad_type"] = "rewared_video";
        params["af_level"] = "12";
        attribution.SendEvent("af_rewarded_ad_view", params);
        EXPECT_EQ(attribution.Events().size(), 1u);
    }
    LocalAttribution next(temp.Path());
    AttributionParams reversed;
    // "z" is set before "a" on purpose: a container that sorts its keys would write them the other
    // way round and fail the comparison below.
    reversed["z"] = "1";
    reversed["a"] = "2";
    next.SendEvent("af_inters_ad_view", reversed);
    EXPECT_EQ(next.Events().size(), 1u) << "the in-memory records are this run's";
    EXPECT_EQ(FileLines(temp.Path() / "attribution.jsonl"),
              (std::vector<std::string>{
                  R"({"event":"af_rewarded_ad_view","params":{"af_adrev_ad_type":"rewared_video","af_level":"12"}})",
                  R"({"event":"af_inters_ad_view","params":{"z":"1","a":"2"}})",
              }));
}

}  // namespace
}  // namespace services
