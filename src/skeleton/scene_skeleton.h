#pragma once
// A skeleton drawn in the world, among sprites, by its sorting order.

#include "skeleton/skeleton_component.h"

namespace skeleton {

class SceneSkeleton final : public SkeletonComponent {
public:
    explicit SceneSkeleton(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonComponent(std::move(data)) {}

    int sortingOrder = 0;

    static void Reflect(engine::TypeBuilder<SceneSkeleton>& t);
};

}  // namespace skeleton
