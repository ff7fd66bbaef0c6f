/*
 * Converts between matching lists of names and values and a single JSON object, on behalf of the
 * record templates in the header. Write puts the known fields first and the unknown members after
 * them; Read stops at the first problem and returns false. A failed Read may already have filled
 * some of `values`, so they count only after it returns true.
 */
#include "game/progress/record_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/log.h"

namespace Torvane::Dralen::record_json {

namespace {
bool IsInt32(const nlohmann::ordered_json& value) {
    // Unsigned numbers are compared as uint64_t first: 18446744073709551615 read as int64_t would
    // become -1 and pass the range test below. Fractional numbers such as 1.5 are refused.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto i = value.get<int64_t>();
    return i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
}
}  // namespace

std::string Write(std::span<const std::string_view> names, std::span<const int32_t> values, const UnknownMembers& unknown) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < names.size(); ++i) object[std::string(names[i])] = values[i];
    // The kept JSON text is parsed again so that [1,2] goes out as an array and not as a quoted
    // string.
    for (const auto& [name, value] : unknown) object[name] = nlohmann::ordered_json::parse(value);
    return object.dump();
}

bool Read(std::string_view text, std::span<const std::string_view> names, std::span<int32_t> values, UnknownMembers& unknown,
          std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    nlohmann::ordered_json parsed;
    try {
        parsed = engine::ParseJson(text, "record");
    } catch (const engine::LoadError& e) {
        return fail(e.jsonPath() == "$" ? e.message() : fmt::format("{} (at {})", e.message(), e.jsonPath()));
    }
    if (!parsed.is_object()) return fail(fmt::format("expected an object, found {}", parsed.type_name()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto member = parsed.find(names[i]);
        if (member == parsed.end()) return fail(fmt::format("member \"{}\" is missing", names[i]));
        if (!IsInt32(*member))
            return fail(fmt::format("member \"{}\" is not a 32-bit integer: {}", names[i], engine::Excerpt(member->dump())));
        values[i] = member->get<int32_t>();
    }
    // Reached only after every known field has passed, so a failed read leaves `unknown` as it
    // was.
    unknown.clear();
    for (const auto& item : parsed.items()) {
        if (std::find(names.begin(), names.end(), item.key()) == names.end()) unknown.emplace_back(item.key(), item.value().dump());
    }
    return true;
}

}  // namespace Torvane::Dralen::record_json
