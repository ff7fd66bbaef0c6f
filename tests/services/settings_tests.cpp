/*
 * Checks the loading of ad settings and of the service simulation from JSON, with the stress on
 * what a bad file reports. Ad settings come from a file whose fields environment variables can
 * override, and the tests pass in a lookup function in place of the real environment. Most tests
 * start from a valid document, spoil one thing, write it to a temporary folder and examine the
 * ConfigError text. Messages must name the file or variable and the field, while a rejected ad
 * value must not appear in them.
 */
#include "services/ad_settings.h"
#include "services/config_reader.h"
#include "services/service_simulation.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace services {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedAdSettings = DRALEN_ASSETS "/0GameConfig/AdSettings.json";
const fs::path kShippedSimulation = DRALEN_ASSETS "/0GameConfig/ServiceSimulation.json";

// The parts add up to 40 + 40 + 6 characters and include a digit, a hyphen and an underscore, so
// the key also exercises the less common characters an account key may hold.
const std::string kKey = std::string(40, 'A') + std::string(40, 'z') + "09-_Q7";  // 86 characters
const std::string kUnit = "0123456789abcdef";

// Keeps variables set on the machine that runs the tests from changing the result.
EnvironmentLookup NoEnvironment() {
    return [](const char*) { return std::nullopt; };
}
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    // The map is captured by value because the returned function outlives the parameter. A name
    // that is not in it gives nullopt, which stands for an unset variable.
    return [variables](const char* name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}

class SettingsFileTest : public ::testing::Test {
protected:
    // Writing again under the same name replaces the earlier text, so a test can go through
    // several documents in turn.
    fs::path Write(const std::string& text, const char* name = "AdSettings.json") {
        fs::path file = temp.Path() / name;
        std::ofstream(file) << text;
        return file;
    }
    static nlohmann::json Valid() {
        return {{"accountKey", kKey}, {"interstitialUnitId", kUnit}, {"rewardedUnitId", kUnit}, {"bannerUnitId", kUnit}};
    }
    // The message of the ConfigError that loading throws.
    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            // Only ConfigError is caught; any other exception leaves the helper and fails the
            // test.
            load();
        } catch (const ConfigError& e) {
            return e.what();
        }
        // The failure has to be recorded here: the empty string returned next would satisfy the
        // checks that a value is absent from the message.
        ADD_FAILURE() << "no ConfigError";
        return {};
    }

    TempDir temp;
};

TEST_F(SettingsFileTest, TheShippedSettingsHaveTheRightForms) {
    AdSettings settings = LoadAdSettings(kShippedAdSettings, NoEnvironment());
    EXPECT_TRUE(IsAdAccountKey(settings.accountKey));
    for (const auto& unit : {settings.interstitialUnitId, settings.rewardedUnitId, settings.bannerUnitId}) EXPECT_TRUE(IsAdUnitId(unit));
}

TEST_F(SettingsFileTest, ABadValueNamesTheFileAndFieldButNotTheValue) {
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    // Each value breaks one rule: a key of 85 characters, one of 86 with a forbidden "!", a number
    // in place of a string, a unit id in capitals, one with the non-hex letter g, one of 15
    // characters instead of 16, and null.
    const Case cases[] = {
        {"accountKey", kKey.substr(1)},
        {"accountKey", kKey.substr(1) + "!"},
        {"accountKey", 12345},
        {"interstitialUnitId", "0123456789ABCDEF"},
        {"rewardedUnitId", "0123456789abcdeg"},
        {"bannerUnitId", "0123456789abcde"},
        {"bannerUnitId", nullptr},
    };
    for (const auto& c : cases) {
        auto document = Valid();
        document[c.field] = c.value;
        fs::path file = Write(document.dump());
        std::string message = ErrorOf([&] { LoadAdSettings(file, NoEnvironment()); });
        SCOPED_TRACE(message);
        EXPECT_NE(message.find(file.string()), std::string::npos);
        EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos);
        // A string is searched for without its quotes, other values in their JSON form, so 12345
        // and null must not turn up in the message either.
        std::string shown = c.value.is_string() ? c.value.get<std::string>() : c.value.dump();
        EXPECT_EQ(message.find(shown), std::string::npos);
    }
}

TEST_F(SettingsFileTest, MissingUnknownAndUnparsableSettingsAreErrors) {
    auto missing = Valid();
    missing.erase("rewardedUnitId");
    std::string message = ErrorOf([&] { LoadAdSettings(Write(missing.dump()), NoEnvironment()); });
    EXPECT_NE(message.find("\"rewardedUnitId\" is missing"), std::string::npos) << message;
    // The message also names the variable that could supply the field, so the reader learns both
    // ways to provide it.
    EXPECT_NE(message.find(kAdRewardedUnitVariable), std::string::npos) << message;

    auto extra = Valid();
    // A misspelt name next to a complete set of fields is still an error, so a typing mistake
    // cannot pass unnoticed.
    extra["acountKey"] = kKey;
    message = ErrorOf([&] { LoadAdSettings(Write(extra.dump()), NoEnvironment()); });
    EXPECT_NE(message.find("unknown field \"acountKey\""), std::string::npos) << message;

    std::string broken = Valid().dump();
    // Dropping the closing brace makes the document unparsable while the key is still in its text.
    // The message must not quote that text.
    broken.pop_back();
    message = ErrorOf([&] { LoadAdSettings(Write(broken), NoEnvironment()); });
    EXPECT_NE(message.find("not valid JSON"), std::string::npos) << message;
    EXPECT_EQ(message.find(kKey), std::string::npos) << message;
}

TEST_F(SettingsFileTest, TheEnvironmentOverridesTheFileFieldByField) {
    fs::path file = Write(Valid().dump());
    std::string otherUnit = "fedcba9876543210";
    AdSettings settings = LoadAdSettings(file, Environment({{kAdBannerUnitVariable, otherUnit}}));
    EXPECT_EQ(settings.bannerUnitId, otherUnit);
    EXPECT_EQ(settings.interstitialUnitId, kUnit);
    EXPECT_EQ(settings.accountKey, kKey);

    // A variable's value is held to the same form as the file's, and the error names the variable,
    // though the file holds a valid key.
    std::string message = ErrorOf([&] { LoadAdSettings(file, Environment({{kAdAccountKeyVariable, "short-key"}})); });
    EXPECT_NE(message.find(kAdAccountKeyVariable), std::string::npos) << message;
    EXPECT_EQ(message.find("short-key"), std::string::npos) << message;
}

TEST_F(SettingsFileTest, WithoutAFileTheEnvironmentMustSupplyEveryField) {
    fs::path absent = temp.Path() / "none.json";
    std::map<std::string, std::string> full{{kAdAccountKeyVariable, kKey},
                                            {kAdInterstitialUnitVariable, kUnit},
                                            {kAdRewardedUnitVariable, kUnit},
                                            {kAdBannerUnitVariable, kUnit}};
    // A missing file is no error in itself as long as the variables supply all four fields.
    EXPECT_EQ(LoadAdSettings(absent, Environment(full)).accountKey, kKey);

    full.erase(kAdBannerUnitVariable);
    std::string message = ErrorOf([&] { LoadAdSettings(absent, Environment(full)); });
    EXPECT_NE(message.find(absent.string()), std::string::npos) << message;
    EXPECT_NE(message.find(kAdBannerUnitVariable), std::string::npos) << message;
}

TEST_F(SettingsFileTest, TheShippedSimulationLoads) {
    ServiceSimulation simulation = LoadServiceSimulation(kShippedSimulation);
    EXPECT_GT(simulation.ads.fillRate, 0.0f);
    EXPECT_LE(simulation.ads.fillRate, 1.0f);
    EXPECT_TRUE(simulation.ads.initialises);
    // The seed is optional, and unset differs from any number, 0 included.
    EXPECT_FALSE(simulation.ads.seed) << "the ads draw from the run's own seed";
    EXPECT_EQ(simulation.analyticsCheck, DependencyStatus::Available);
    EXPECT_EQ(simulation.reviewOutcome, ReviewErrorCode::StoreNotPresent);
}

TEST_F(SettingsFileTest, SimulationValuesAreReadAndCheckedBySectionAndField) {
    ServiceSimulation read =
        ReadServiceSimulation(nlohmann::json::parse(R"({"ads": {"seed": 5, "fillRate": 0.25, "adLengthMs": 30000, "initialises": false,
                                          "rewardLabel": "gems", "rewardAmount": -2},
                                  "analytics": {"dependencyStatus": "UnavailablePermission"},
                                  "review": {"outcome": "LaunchFailed"}})"),
                              "sim.json");
    EXPECT_EQ(read.ads.seed, 5);
    EXPECT_FLOAT_EQ(read.ads.fillRate, 0.25f);
    EXPECT_EQ(read.ads.adLengthMs, 30000);
    EXPECT_FALSE(read.ads.initialises);
    EXPECT_EQ(read.ads.reward.label, "gems");
    // A negative reward amount is accepted as it stands, whereas the cases below show that an ad
    // length of 0 is refused.
    EXPECT_EQ(read.ads.reward.amount, -2);
    EXPECT_EQ(read.ads.loadLatencyMs, SimulatedAdConfig{}.loadLatencyMs) << "absent fields keep their defaults";
    EXPECT_EQ(read.analyticsCheck, DependencyStatus::UnavailablePermission);
    EXPECT_EQ(read.reviewOutcome, ReviewErrorCode::LaunchFailed);

    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected texts pin the path to the mistake: source name, then section, then field. A
    // section of the wrong type is reported as a field of the top level, and names are
    // case-sensitive, so "fillrate" is unknown.
    const Case cases[] = {
        {R"({"ads": {"fillRate": 1.5}})", "sim.json: ads: field \"fillRate\": must be between 0 and 1"},
        {R"({"ads": {"adLengthMs": 0}})", "sim.json: ads: field \"adLengthMs\""},
        {R"({"ads": {"loadLatencyMs": 2.5}})", "sim.json: ads: field \"loadLatencyMs\": expected a whole number"},
        {R"({"ads": {"initialises": "yes"}})", "sim.json: ads: field \"initialises\": expected true or false"},
        {R"({"ads": {"fillrate": 1}})", "sim.json: ads: unknown field \"fillrate\""},
        {R"({"ads": []})", "sim.json: field \"ads\": expected a JSON object"},
        {R"({"analytics": {"dependencyStatus": "Gone"}})", "sim.json: analytics: field \"dependencyStatus\""},
        {R"({"review": {"outcome": "Maybe"}})", "sim.json: review: field \"outcome\""},
        {R"({"reviews": {}})", "sim.json: unknown field \"reviews\""},
        {R"([1, 2])", "sim.json: expected a JSON object"},
    };
    for (const auto& c : cases) {
        std::string message = ErrorOf([&] { ReadServiceSimulation(nlohmann::json::parse(c.json), "sim.json"); });
        // The expected text need only occur in the message, so entries that stop after the field
        // name leave the rest of the wording free.
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.json << " gave: " << message;
    }
}

}  // namespace
}  // namespace services
