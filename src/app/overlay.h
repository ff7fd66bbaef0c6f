#pragma once
// The developer overlays' own canvas (log console, builder errors): over the game at a sorting order
// of their own, scaled like the game's, spanning the screen.

namespace engine {
class GameObject;
}

namespace app {

// Makes `object` such a canvas, drawn at `sortingOrder`.
void MakeOverlayCanvas(engine::GameObject& object, int sortingOrder);

}  // namespace app
