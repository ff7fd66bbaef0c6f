#pragma once
// What a screen point touches in the UI: the topmost image that takes taps, as drawn this frame.

#include "engine/math.h"

namespace engine {

class GameObject;
struct UiFrame;

// The front-most active Image with raycastTarget whose rectangle holds the point (screen pixels),
// inside its masks and under no canvas group that lets taps through; null when there is none.
GameObject* RaycastUi(const UiFrame& frame, Vec2 screen);

}  // namespace engine
