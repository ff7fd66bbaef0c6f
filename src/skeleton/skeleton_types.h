#pragma once
// Registers the skeleton components and the skeleton data loader; call once at start-up, after the
// engine's own types.

namespace skeleton {

void RegisterSkeletonTypes();

}  // namespace skeleton
