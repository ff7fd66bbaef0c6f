#pragma once
// The developer's log console: the engine's log mirrored into a scrolling panel over the top of the
// screen, with the frame time and frames per second above it. Hidden unless asked for (the
// backquote key, or --console at start); it lets every tap through to the game.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

class LogConsole final : public engine::Component {
public:
    static constexpr int kRows = 24;  // log lines shown at once

    LogConsole() { WantUpdates(); }
    // Builds the panel under this object, open or hidden.
    void Build(bool open);
    void Toggle();
    bool isOpen() const;
    // Page Up and Page Down scroll the open console through older lines; true when it used the key.
    bool OnKey(const std::string& key);
    // The lines shown now, top to bottom (empty rows included).
    std::vector<std::string> ShownLines() const;
    // The header: frame time, frames per second and the pixels the last drawn frame filled.
    std::string Stats() const;
    // The pixels a frame filled, in screens; 0 for a frame left undrawn, which keeps the last figure.
    void NoteFill(float fill) {
        if (fill > 0) fill_ = fill;
    }

    static void Reflect(engine::TypeBuilder<LogConsole>& t);

protected:
    void Update() override;

private:
    void Refresh();

    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> stats_;
    std::vector<engine::Ref<engine::Text>> rows_;
    size_t shownEntries_ = static_cast<size_t>(-1);  // log size at the last refresh
    size_t scrollBack_ = 0;                          // lines above the newest that the view is moved up by
    double statsSince_ = 0;                          // real time the current measuring window began
    float fill_ = 0;                                 // screens of pixels the last drawn frame filled
    int statsFrames_ = 0;
};

}  // namespace app
