#pragma once
// What a level offers the player, read from its template without playing it: its stages in play
// order and each stage's items in button order, with the clip type each item plays.

#include <optional>
#include <string>
#include <vector>

#include "game/core/clip_type.h"

namespace app {

struct ItemOutline {
    std::string name;                                                            // the item clip's object name, for reports
    Torvane::Dralen::ClipType clipType = Torvane::Dralen::ClipType::StageIntro;  // none set: StageIntro
    std::string nextStage;  // the object name of the stage its clip leads to; empty when none is set
    bool focus = false;     // its clip marks where its gag happens (a Focus component)
};

struct StageOutline {
    std::string name;  // the stage object's name
    std::vector<ItemOutline> items;
    bool focus = false;  // it marks what it is about (a Focus component)

    // Position of the first item whose clip is a Pass clip, or -1.
    int RightItem() const;
};

struct LevelOutline {
    int number = 0;  // one-based, as in "LevelNormal/Level<N>"
    std::vector<StageOutline> stages;
};

// The outline of level `number`; nothing, with the reason in `error`, when its template is missing
// or cannot be loaded. The game's types must be registered.
std::optional<LevelOutline> OutlineLevel(int number, std::string& error);

}  // namespace app
