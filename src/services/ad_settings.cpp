/*
 * Gathers the ad settings from a parsed JSON file and the environment, checking each value's form
 * before it is stored. One table drives the work: for each row the environment is asked first,
 * then the file, and a value that neither supplies raises a ConfigError. Fields left over in the
 * file are rejected at the end.
 */
#include "services/ad_settings.h"

#include "services/config_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace services {
namespace {

// One row per setting: its name in the file, the variable that overrides it, the member it fills,
// its check and the wording used when the check fails. A new setting needs a row here to be read
// at all.
struct Field {
    const char* name;
    const char* variable;
    std::string AdSettings::*member;
    bool (*isValid)(const std::string&);
    const char* form;
};

const Field kFields[] = {
    {"accountKey", kAdAccountKeyVariable, &AdSettings::accountKey, IsAdAccountKey, "must be 86 characters of letters, digits, '-' and '_'"},
    {"interstitialUnitId", kAdInterstitialUnitVariable, &AdSettings::interstitialUnitId, IsAdUnitId,
     "must be 16 lowercase hexadecimal digits"},
    {"rewardedUnitId", kAdRewardedUnitVariable, &AdSettings::rewardedUnitId, IsAdUnitId, "must be 16 lowercase hexadecimal digits"},
    {"bannerUnitId", kAdBannerUnitVariable, &AdSettings::bannerUnitId, IsAdUnitId, "must be 16 lowercase hexadecimal digits"},
};

}  // namespace

// A variable set to an empty string still counts as set, so it fails the form check instead of
// falling back to the file.
std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

bool IsAdAccountKey(const std::string& text) {
    return text.size() == 86 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
           });
}

bool IsAdUnitId(const std::string& text) {
    return text.size() == 16 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

AdSettings LoadAdSettings(const std::filesystem::path& file, const EnvironmentLookup& environment) {
    std::optional<nlohmann::json> document;
    if (std::filesystem::exists(file)) document = ReadJsonFile(file);
    // The pointer refers to the local document, which outlives the call; null tells ReadAdSettings
    // there was no file.
    return ReadAdSettings(document ? &*document : nullptr, file.string(), environment);
}

AdSettings ReadAdSettings(const nlohmann::json* document, const std::string& where, const EnvironmentLookup& environment) {
    std::optional<ConfigReader> reader;
    if (document) reader.emplace(*document, where);

    AdSettings settings;
    for (const auto& field : kFields) {
        std::string& value = settings.*field.member;
        if (auto fromEnvironment = environment(field.variable)) {
            // A malformed override is an error even when the file holds a good value. The message
            // gives the expected form and leaves the value out.
            if (!field.isValid(*fromEnvironment))
                throw ConfigError(fmt::format("environment variable {} ({}): {}", field.variable, field.name, field.form));
            value = *fromEnvironment;
            if (reader) reader->String(field.name);  // still read, so that its name counts as known
            continue;
        }
        std::optional<std::string> fromFile = reader ? reader->String(field.name) : std::nullopt;
        if (!fromFile) {
            throw ConfigError(document ? fmt::format("{}: field \"{}\" is missing (or set {})", where, field.name, field.variable)
                                       : fmt::format("{}: no such file, and {} is not set", where, field.variable));
        }
        // A value in fromFile means reader exists, so it can be used here without a test.
        if (!field.isValid(*fromFile)) reader->Fail(field.name, field.form);
        value = *fromFile;
    }
    // Must follow the loop, since a field counts as known only once it has been read.
    if (reader) reader->RejectUnknownFields();
    return settings;
}

}  // namespace services
