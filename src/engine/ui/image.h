#pragma once
// A UI picture: a sprite drawn in its rectangle, tinted, optionally filled partway.

#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"

namespace engine {

class Image final : public Component {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Sprite> sprite;
    Color color;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1 of the picture shown when filled
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;  // takes taps

    // Sizes the rectangle to the sprite's own pixel size.
    void SetNativeSize();

    static void Reflect(TypeBuilder<Image>& t);
};

}  // namespace engine
