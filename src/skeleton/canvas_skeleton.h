#pragma once
// A skeleton drawn in the UI, in its place among the canvas's pictures.

#include "skeleton/skeleton_component.h"

namespace skeleton {

class CanvasSkeleton final : public SkeletonComponent {
public:
    explicit CanvasSkeleton(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonComponent(std::move(data)) {}

    static void Reflect(engine::TypeBuilder<CanvasSkeleton>& t);
};

}  // namespace skeleton
