#pragma once
// The JSON form of the saved records: one object of 32-bit integer fields, in a fixed order, no whitespace,
// followed by the members a newer version wrote, as they were.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Torvane::Dralen {

// Members of a saved record that this version does not know (a newer one wrote them): name and JSON
// text, in name order, so that a write keeps them and a downgrade loses nothing.
using UnknownMembers = std::vector<std::pair<std::string, std::string>>;

// One integer field of a saved record and its member name in the JSON form.
template <class Record>
struct RecordField {
    std::string_view name;
    int32_t Record::*member;
};

namespace record_json {
// `{"name":value,...}` of the pairs, in order, then the unknown members.
std::string Write(std::span<const std::string_view> names, std::span<const int32_t> values, const UnknownMembers& unknown);
// Fills `values` from a JSON object holding each of `names` as a 32-bit integer, and `unknown` with
// its other members; false with `error` set otherwise.
bool Read(std::string_view text, std::span<const std::string_view> names, std::span<int32_t> values, UnknownMembers& unknown,
          std::string* error);
}  // namespace record_json

// The record's JSON form.
template <class Record, std::size_t N>
std::string RecordToJson(const Record& record, const std::array<RecordField<Record>, N>& fields) {
    std::array<std::string_view, N> names;
    std::array<int32_t, N> values;
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = fields[i].name;
        values[i] = record.*fields[i].member;
    }
    return record_json::Write(names, values, record.unknownMembers);
}

// The record read from its JSON form; nullopt (and the reason in `error`, when given) for any other text.
// Member order and whitespace are free; a missing or non-integer member is not. Other members are kept.
template <class Record, std::size_t N>
std::optional<Record> RecordFromJson(std::string_view text, const std::array<RecordField<Record>, N>& fields, std::string* error) {
    std::array<std::string_view, N> names;
    for (std::size_t i = 0; i < N; ++i) names[i] = fields[i].name;
    std::array<int32_t, N> values{};
    Record record;
    if (!record_json::Read(text, names, values, record.unknownMembers, error)) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i) record.*fields[i].member = values[i];
    return record;
}

}  // namespace Torvane::Dralen
