#pragma once
// Strict reading of the services' JSON settings: typed fields by name, every error naming the file
// and the field. Values never appear in messages, since some of them are account secrets.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

// A broken settings or configuration file (or environment variable); the message says where.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole JSON file; throws ConfigError when it cannot be read or is not JSON.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

// One JSON object being read. `where` names it in errors, e.g. "assets/x.json" or "x.json: ads".
class ConfigReader {
public:
    // Throws when `object` is not a JSON object.
    ConfigReader(const nlohmann::json& object, std::string where);

    // Each returns nothing when the field is absent and throws when it has the wrong type or range.
    std::optional<std::string> String(const char* field);
    std::optional<bool> Bool(const char* field);
    std::optional<double> Number(const char* field, double min, double max);
    std::optional<int64_t> Integer(const char* field, int64_t min, int64_t max);
    // The nested object `field`, read by a reader of its own (absent: nothing).
    std::optional<ConfigReader> Object(const char* field);

    // Throws for any field that was never asked for: a misspelt name must not be ignored.
    void RejectUnknownFields() const;
    // Throws a ConfigError "<where>: field "<field>": <problem>".
    [[noreturn]] void Fail(const char* field, const std::string& problem) const;

private:
    const nlohmann::json* Find(const char* field);

    const nlohmann::json* object_;
    std::string where_;
    std::vector<std::string> read_;
};

}  // namespace services
