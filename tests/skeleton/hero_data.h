#pragma once
// The test skeleton tests/data/skeleton/Hero.json, loaded once through the resource cache.

#include <memory>

#include "engine/resources.h"
#include "skeleton/skeleton_data.h"
#include "skeleton/skeleton_loader.h"

namespace skeleton::test {

inline std::shared_ptr<const SkeletonData> HeroData() {
    static const std::shared_ptr<const SkeletonData> data = [] {
        engine::Resources::SetRoot(DRALEN_TEST_DATA);
        return LoadSkeletonData("skeleton/Hero");
    }();
    return data;
}

// Bone and slot indices of Hero.json.
enum HeroBone { kRoot, kBody, kArm, kHead };
enum HeroSlot { kBodySlot, kArmSlot, kHeadSlot, kHatSlot };

}  // namespace skeleton::test
