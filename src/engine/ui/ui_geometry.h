#pragma once
// Where UI objects sit on screen. A root canvas covers the screen: its units times its CanvasScaler's
// scale factor are pixels, its origin is the screen centre and y points up. Screen pixels have their
// origin at the top-left and y pointing down, as input events and the draw list use them.

#include <optional>

#include "engine/math.h"
#include "engine/ui/affine2d.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

struct UiPlacement {
    Affine2D toScreen;  // the object's local canvas units to screen pixels
    Rect rect;          // the object's rectangle in its local units (its pivot at the origin)
};

// A root canvas: the whole screen.
UiPlacement RootCanvasPlacement(const Canvas& canvas);
// Screen pixels per canvas unit of a root canvas.
float CanvasScale(const Canvas& canvas);
// `child` inside its parent's placement. An object without a RectTransform takes its parent's rectangle.
// A fitting layout group on the child is sized first, unless the parent's layout group sizes it.
UiPlacement PlaceChild(const UiPlacement& parent, GameObject& child);
// Any object under a canvas, laid out along its chain of parents; null when it is under no canvas.
std::optional<UiPlacement> PlacementOf(GameObject& object);
// The rectangle in screen pixels (bounds of its four corners; x, y the top-left); null when under no canvas.
std::optional<Rect> ScreenRect(RectTransform& rect);
// Sets a root canvas's transform to match its placement, so world positions of UI objects are in
// pixels measured from the screen's bottom-left, y up.
void DriveRootCanvasTransform(Canvas& canvas);

}  // namespace engine
