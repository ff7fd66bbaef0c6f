#pragma once
// The ad account key and the three ad unit ids: read from a settings file, each overridable by an
// environment variable, and checked for form. Never written to the log.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace services {

struct AdSettings {
    std::string accountKey;          // 86 characters of A-Z a-z 0-9 '-' '_'
    std::string interstitialUnitId;  // 16 lowercase hexadecimal digits
    std::string rewardedUnitId;      // 16 lowercase hexadecimal digits
    std::string bannerUnitId;        // 16 lowercase hexadecimal digits
};

// The environment variables that override the file, field by field.
inline constexpr const char* kAdAccountKeyVariable = "DRALEN_AD_ACCOUNT_KEY";
inline constexpr const char* kAdInterstitialUnitVariable = "DRALEN_AD_INTERSTITIAL_UNIT";
inline constexpr const char* kAdRewardedUnitVariable = "DRALEN_AD_REWARDED_UNIT";
inline constexpr const char* kAdBannerUnitVariable = "DRALEN_AD_BANNER_UNIT";

// Looks up one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
// The process's own environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// Reads `file` (fields "accountKey", "interstitialUnitId", "rewardedUnitId", "bannerUnitId"), then
// applies the environment. A missing file is fine when the environment supplies every field. Throws
// ConfigError naming the file or variable and the field, never the value.
AdSettings LoadAdSettings(const std::filesystem::path& file, const EnvironmentLookup& environment = ProcessEnvironment);
// The same from a parsed settings document (null: no file); `where` names it in errors.
AdSettings ReadAdSettings(const nlohmann::json* document, const std::string& where, const EnvironmentLookup& environment);

// The forms the values must have.
bool IsAdAccountKey(const std::string& text);
bool IsAdUnitId(const std::string& text);

}  // namespace services
