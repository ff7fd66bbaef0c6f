/*
 * Translates review error codes to names and back through one table, and records the result of a
 * ReviewOperation.
 */
#include "services/review_service.h"

#include <array>
#include <utility>

namespace services {
namespace {

// Both lookups read this table, so a new code needs a row here; without one, no text parses to it.
constexpr std::array<std::pair<ReviewErrorCode, const char*>, 4> kNames{{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::RequestFailed, "RequestFailed"},
    {ReviewErrorCode::LaunchFailed, "LaunchFailed"},
    {ReviewErrorCode::StoreNotPresent, "StoreNotPresent"},
}};

}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    for (const auto& [value, name] : kNames)
        if (value == code) return name;
    return "NoError";
}

std::optional<ReviewErrorCode> ReviewErrorCodeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

void ReviewOperation::Complete(ReviewErrorCode error, std::optional<ReviewToken> token) {
    // The first result stands: a later call changes neither the error nor the token.
    if (done_) return;
    done_ = true;
    error_ = error;
    token_ = std::move(token);
}

}  // namespace services
