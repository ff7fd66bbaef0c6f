/*
 * Reads typed fields from one JSON object and turns each problem into a ConfigError that says
 * where it is. The typed getters all go through Find, which notes the name asked for;
 * RejectUnknownFields compares the object's keys with those notes, so it belongs after the last
 * read. The reader holds a pointer to the object, which must therefore outlive it.
 */
#include "services/config_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/json_read.h"
#include "engine/load_error.h"

namespace services {

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    try {
        return engine::ReadJsonFile(file, file.string());
    } catch (const engine::LoadError& e) {
        // Rethrown as ConfigError so that callers handle one type for both unreadable files and
        // bad fields.
        throw ConfigError(e.what());
    }
}

ConfigReader::ConfigReader(const nlohmann::json& object, std::string where) : object_(&object), where_(std::move(where)) {
    if (!object.is_object()) throw ConfigError(fmt::format("{}: expected a JSON object", where_));
}

const nlohmann::json* ConfigReader::Find(const char* field) {
    // Noted before the lookup, so an absent field counts as asked for too. Repeated names do no
    // harm, since only membership is tested.
    read_.emplace_back(field);
    auto it = object_->find(field);
    return it == object_->end() ? nullptr : &*it;
}

void ConfigReader::Fail(const char* field, const std::string& problem) const {
    throw ConfigError(fmt::format("{}: field \"{}\": {}", where_, field, problem));
}

std::optional<std::string> ConfigReader::String(const char* field) {
    const auto* value = Find(field);
    if (!value) return std::nullopt;
    // A JSON null is a present value, so it ends here as a wrong type and not as an absent field.
    if (!value->is_string()) Fail(field, "expected a string");
    return value->get<std::string>();
}

std::optional<bool> ConfigReader::Bool(const char* field) {
    const auto* value = Find(field);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) Fail(field, "expected true or false");
    return value->get<bool>();
}

std::optional<double> ConfigReader::Number(const char* field, double min, double max) {
    const auto* value = Find(field);
    if (!value) return std::nullopt;
    if (!value->is_number()) Fail(field, "expected a number");
    double number = value->get<double>();
    // Both bounds are allowed. The negated form also rejects NaN, for which every comparison is
    // false.
    if (!(number >= min && number <= max)) Fail(field, fmt::format("must be between {} and {}", min, max));
    return number;
}

std::optional<int64_t> ConfigReader::Integer(const char* field, int64_t min, int64_t max) {
    const auto* value = Find(field);
    if (!value) return std::nullopt;
    // A number written as 3.0 is stored as floating point and is refused here.
    if (!value->is_number_integer()) Fail(field, "expected a whole number");
    // Tested before the signed conversion, which would wrap: 18446744073709551615 would become -1
    // and could pass a range that includes -1.
    if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(max))
        Fail(field, fmt::format("must be between {} and {}", min, max));
    int64_t number = value->get<int64_t>();
    if (number < min || number > max) Fail(field, fmt::format("must be between {} and {}", min, max));
    return number;
}

std::optional<ConfigReader> ConfigReader::Object(const char* field) {
    const auto* value = Find(field);
    if (!value) return std::nullopt;
    if (!value->is_object()) Fail(field, "expected a JSON object");
    // The nested reader keeps its own list of names read, so the parent's RejectUnknownFields does
    // not look inside it; it needs a call of its own.
    return ConfigReader(*value, fmt::format("{}: {}", where_, field));
}

void ConfigReader::RejectUnknownFields() const {
    for (const auto& [key, value] : object_->items())
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            throw ConfigError(fmt::format("{}: unknown field \"{}\"", where_, key));
}

}  // namespace services
