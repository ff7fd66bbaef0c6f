/*
 * Builds and prints a reward record. Members initialise in declaration order, rewardName first,
 * and each move takes from the parameter, not the member.
 */
#include "game/ads/ad_placement.h"

#include <fmt/format.h>

namespace Torvane::Ads {

AdPlacement::AdPlacement(std::string placementName, std::string rewardName, int32_t rewardAmount)
    : rewardName(std::move(rewardName)), rewardAmount(rewardAmount), placementName(std::move(placementName)) {}

std::string AdPlacement::ToString() const { return fmt::format("{} : {} : {}", placementName, rewardName, rewardAmount); }

}  // namespace Torvane::Ads
