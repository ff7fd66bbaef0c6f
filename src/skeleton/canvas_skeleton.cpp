/*
 * Reflects the component base alone, adding no fields of its own.
 */
#include "skeleton/canvas_skeleton.h"

#include "engine/registry.h"

namespace skeleton {

void CanvasSkeleton::Reflect(engine::TypeBuilder<CanvasSkeleton>& t) { t.Base<SkeletonComponent>(); }

}  // namespace skeleton
