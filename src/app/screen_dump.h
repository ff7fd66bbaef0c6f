#pragma once
// The screen part of the state dump: sizes, insets, the banner's edge and every control a player
// can tap now, with its rectangle in screen pixels, so that a run at any screen can be checked.

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

// {"size", "surface", "columnX", "dpi", "safeArea", "covered", "safeRect", "controls": [{"path", "rect",
// "visible"}]}: rectangles in the game's screen as [x, y, width, height] from the top-left ("visible":
// the part a scroll view shows), insets as [top, bottom, left, right].
nlohmann::ordered_json BuildScreenDump(const engine::World& world);

}  // namespace app
