#pragma once
// Where the objects a moment of play is about lie on screen, and what of the game's own interface
// lies over the play then, for the framing check of `dralen autoplay`: the focus of the current
// stage and of each of its wrong items' gags, the choice cards, the top bar, the banner and the fail
// popup's panels. A watch kept through the run adds when each focus object last came into full view.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class World;
}

namespace app {

// A part of the interface over the play, named as a failure report names it.
struct FramingCover {
    std::string what;        // "card 2 (Ladder)", "the top bar (pause button)", "the banner", "the fail popup's GameOver"
    engine::Rect rect;       // screen pixels, x, y the top-left corner
    bool failPopup = false;  // part of the fail popup, which a gag's last second comes before
};

// A focus object as drawn now.
struct FramingObject {
    std::string name;                  // its path under the level's root
    std::optional<engine::Rect> rect;  // screen pixels; none when it draws nothing
};

struct FramingView {
    engine::Rect view;  // the screen less the device's insets
    std::vector<FramingCover> covers;
    std::vector<FramingObject> focus;                        // the current stage's
    std::map<std::string, std::vector<FramingObject>> gags;  // by wrong item: its clip's focus

    // Why `object` is not wholly in view and uncovered ("outside the view", "under card 2 (Ladder)");
    // empty when it is. The fail popup's parts count only when `withFailPopup`.
    std::string Trouble(const FramingObject& object, bool withFailPopup) const;
};

// The framing of the level being played; empty focus lists when none is.
FramingView ReadFraming(engine::World& world);

// Follows, frame by frame, since when each focus object has been wholly in view and uncovered.
class FramingWatch {
public:
    void Update(engine::World& world, double time);
    // The current framing as JSON, with "inViewSince" (game seconds, null when not in view) on each
    // focus object; the times are known only where Update ran.
    nlohmann::ordered_json Dump(engine::World& world) const;

private:
    std::map<std::string, double> inViewSince_;  // by "stage/object" or "item/object"
};

}  // namespace app
