#pragma once
// A skeleton drawn in the UI, in its place among the canvas's pictures.

#include "engine/render/drawable.h"
#include "skeleton/skeleton_component.h"

namespace skeleton {

class CanvasSkeleton final : public SkeletonComponent, public engine::UiDrawable {
public:
    explicit CanvasSkeleton(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonComponent(std::move(data)) {}

    // Skeleton units are canvas units, with the skeleton's origin at the object's pivot.
    void DrawUi(engine::Painter& painter, const engine::Rect&) const override { Paint(painter); }

    static void Reflect(engine::TypeBuilder<CanvasSkeleton>& t);
};

}  // namespace skeleton
