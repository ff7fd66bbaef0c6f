#pragma once
// Wiring mistakes of a level template that loads cleanly but whose flow would break at play time.

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace Torvane::Dralen {

// One message per problem, naming the object by its path in the template: a root without a
// LevelController (the game refuses such a level), a clip whose OnEndClip
// no callback of the template calls (its flow would stop there), and a stage whose id differs from
// its position among the level's stages (starting play and continuing a failed stage would then
// pick different stages).
std::vector<std::string> CheckLevelWiring(const engine::Template& level);

// The errors of a level's stages, each led by "<level> stage <n>" (counted from 1): a stage whose
// start does not play its intro, or whose intro is not its own StageIntro clip or never ends; a stage
// with no right item, or two ("items Ladder and Balloons both win"); a right item whose nextStage is
// not the following stage; a wrong item with a nextStage; an item clip whose actions never reach its
// OnEndClip; and a stage that no right item leads to.
std::vector<std::string> CheckStageLogic(const engine::Template& level);

}  // namespace Torvane::Dralen
