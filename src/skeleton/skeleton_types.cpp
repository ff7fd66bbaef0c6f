/*
 * Binds three component types to the names passed to engine::RegisterType, then installs the
 * loader through which engine::Resources obtains SkeletonData.
 */
#include "skeleton/skeleton_types.h"

#include "engine/registry.h"
#include "skeleton/canvas_skeleton.h"
#include "skeleton/scene_skeleton.h"
#include "skeleton/skeleton_loader.h"

namespace skeleton {

void RegisterSkeletonTypes() {
    engine::RegisterType<SkeletonComponent>("SkeletonComponent");
    engine::RegisterType<SceneSkeleton>("SceneSkeleton");
    engine::RegisterType<CanvasSkeleton>("CanvasSkeleton");
    RegisterSkeletonLoader();
}

}  // namespace skeleton
