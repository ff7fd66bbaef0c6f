#pragma once
// A skeleton drawn in the world, among sprites, by its sorting order.

#include "engine/render/drawable.h"
#include "skeleton/skeleton_component.h"

namespace skeleton {

class SceneSkeleton final : public SkeletonComponent, public engine::WorldDrawable {
public:
    explicit SceneSkeleton(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonComponent(std::move(data)) {}

    int sortingOrder = 0;

    int DrawOrder() const override { return sortingOrder; }
    // Skeleton units are world units, with the skeleton's origin at the object's position.
    void DrawWorld(engine::Painter& painter) const override { Paint(painter); }

    static void Reflect(engine::TypeBuilder<SceneSkeleton>& t);
};

}  // namespace skeleton
