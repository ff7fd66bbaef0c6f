#pragma once
// Runs a parsed script against a running game, between frames: steps that act run at once, waits
// hold the script until their condition holds or their timeout passes.

#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/object.h"

namespace Torvane::Dralen {
class ItemChooseButton;
}

namespace app {

class GameApp;

class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };

    explicit ScriptRunner(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    // Runs every step that can run now; called once before the first frame and after each frame.
    Status Advance(GameApp& game);
    // "line N: why", once Failed; where the script stands when it is cut short.
    const std::string& failure() const { return failure_; }
    // The line of the step being waited on, or 0 when none is left.
    int currentLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }

private:
    // True when the step is finished; false while it waits. Sets failure_ when it cannot finish.
    bool Run(const ScriptStep& step, GameApp& game);
    bool WaitFor(const ScriptStep& step, GameApp& game, bool ready, const std::string& what);
    // Waits for the stage's choices and, when `tap`, presses the item the step names.
    bool Choose(const ScriptStep& step, GameApp& game, bool tap);
    bool Fail(const ScriptStep& step, const std::string& why);

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    std::optional<double> stepStart_;  // real time the current wait began: a paused game still counts down waits
    std::string failure_;
    engine::Ref<Torvane::Dralen::ItemChooseButton> lastChosen_;  // the button the last choose pressed
};

}  // namespace app
