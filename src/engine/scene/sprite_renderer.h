#pragma once
// Draws a sprite in the world, tinted, in a sorting order.

#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer final : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
