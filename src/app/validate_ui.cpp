/*
 * Walks a template's object tree once from the root, carrying down whether a canvas has been met,
 * and collects a line for each text or canvas that breaks the rules.
 */
#include "app/validate_ui.h"

#include <fmt/format.h>

#include "engine/scratch_copy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"

namespace app {
namespace {

struct UiWalk {
    const engine::ScratchCopy& copy;
    bool level;
    std::vector<std::string>& problems;

    // `underCanvas` speaks of the ancestors only; an object's own canvas is added for its
    // children.
    void Visit(const engine::GameObject& object, bool underCanvas) {
        const bool canvas = object.GetComponent<engine::Canvas>() != nullptr;
        // Only the topmost canvas of a level needs a scaler: one nested in another passes, and so
        // do those of scenes.
        if (canvas && !underCanvas && level && !object.GetComponent<engine::CanvasScaler>())
            problems.push_back(
                fmt::format("{}: a Canvas with no CanvasScaler: its size would follow the screen's pixels", copy.PathOf(object)));
        if (object.GetComponent<engine::Text>() && !canvas && !underCanvas)
            problems.push_back(fmt::format("{}: a Text with no Canvas above it is never drawn", copy.PathOf(object)));
        for (const engine::Transform* child : object.transform().children()) Visit(child->gameObject(), underCanvas || canvas);
    }
};

}  // namespace

std::vector<std::string> CheckUiTrees(const engine::Template& loaded, bool level) {
    const engine::ScratchCopy copy(loaded);
    std::vector<std::string> problems;
    UiWalk{copy, level, problems}.Visit(copy.root(), false);
    return problems;
}

}  // namespace app
