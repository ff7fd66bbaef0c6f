#pragma once
// Registers the loader of sprites (SVG or PNG files under the asset root) with the resource cache.

namespace engine {

void RegisterSpriteLoader();

}  // namespace engine
