#pragma once
// AdPlacement: what a granted reward carries to the reward events.

#include <cstdint>
#include <string>

#include "game/ads/ad_event.h"

namespace Torvane::Ads {

// Immutable after construction.
class AdPlacement : public EventArgs {
public:
    // Note the order: the placement first, though it is the last field.
    AdPlacement(std::string placementName, std::string rewardName, int32_t rewardAmount);

    const std::string& GetRewardName() const { return rewardName; }
    int32_t GetRewardAmount() const { return rewardAmount; }
    const std::string& GetPlacementName() const { return placementName; }
    // "placement : reward : amount", e.g. "ViewAdsToContinue : coins : 5".
    std::string ToString() const;

private:
    std::string rewardName;     // the reward's label as the ad service reports it
    int32_t rewardAmount;       // the reward's amount as the ad service reports it
    std::string placementName;  // the game's placement that asked for the video
};

}  // namespace Torvane::Ads
