#pragma once
// Maps a reference canvas size onto the screen, matching its width, its height or a blend.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1080, 2280};
    float matchWidthOrHeight = 0;  // 0 matches width, 1 matches height
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas unit for a screen of the given size.
    float ScaleFactor(float screenWidth, float screenHeight) const;
    // The match weight, within 0..1, at which a screen of the given size gets a canvas `height` units
    // tall: 0 when matching width already gives at least that.
    float MatchForHeight(float screenWidth, float screenHeight, float height) const;

    static void Reflect(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine
