/*
 * Reflects the sorting order in addition to what the component base reflects.
 */
#include "skeleton/scene_skeleton.h"

#include "engine/codecs.h"

namespace skeleton {

void SceneSkeleton::Reflect(engine::TypeBuilder<SceneSkeleton>& t) {
    t.Base<SkeletonComponent>().Field("sortingOrder", &SceneSkeleton::sortingOrder);
}

}  // namespace skeleton
