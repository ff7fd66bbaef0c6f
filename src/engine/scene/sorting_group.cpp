/*
 * Registers the group's sorting order under its name for reflection.
 */
#include "engine/scene/sorting_group.h"

#include "engine/codecs.h"

namespace engine {

void SortingGroup::Reflect(TypeBuilder<SortingGroup>& t) { t.Field("sortingOrder", &SortingGroup::sortingOrder); }

}  // namespace engine
