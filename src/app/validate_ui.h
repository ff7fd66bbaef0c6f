#pragma once
// `dralen validate`'s check of the UI trees in scenes and levels: every text has a canvas to draw on,
// and a level's own canvases are scaled to the screen.

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace app {

// One line per object, named by its path: a Text with no Canvas on it or above it (it is never
// drawn), and in a level (`level`), a top Canvas with no CanvasScaler (its size would follow the
// screen's pixels).
std::vector<std::string> CheckUiTrees(const engine::Template& loaded, bool level);

}  // namespace app
