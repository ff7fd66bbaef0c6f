#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/codecs.h"

namespace engine {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    // Blend in log space so that 0.5 is the geometric middle of matching width and matching height.
    const float w = std::log2(screenWidth / referenceResolution.x);
    const float h = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

float CanvasScaler::MatchForHeight(float screenWidth, float screenHeight, float height) const {
    const float w = std::log2(screenWidth / referenceResolution.x);
    const float h = std::log2(screenHeight / referenceResolution.y);
    const float wanted = std::log2(screenHeight / height);
    if (w <= wanted || h == w) return 0;  // matching width leaves the canvas at least that tall
    return std::clamp((wanted - w) / (h - w), 0.0f, 1.0f);
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine
