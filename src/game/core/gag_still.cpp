/*
 * Finds the stage and level above the clip and asks the album to keep a still under their ids and
 * this object's name.
 */
#include "game/core/gag_still.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/progress/gag_album.h"

namespace Torvane::Dralen {

void GagStill::Take() {
    const StageController* stage = nullptr;
    const LevelController* level = nullptr;
    for (const engine::Transform* t = transform().parent(); t && !level; t = t->parent()) {
        // The stage is tested before the level, so an object carrying both counts for both, and a
        // stage above the level is never reached.
        if (!stage) stage = t->gameObject().GetComponent<StageController>();
        level = t->gameObject().GetComponent<LevelController>();
    }
    if (!stage || !level) {
        engine::Log::ErrorF("'{}' is not a wrong item's clip under a stage of a level", gameObject().Path());
        return;
    }
    if (level->gagReplay) return;
    GagAlbum::KeepStill({level->levelId, stage->id, -1, gameObject().name(), {}});
}

void GagStill::Reflect(engine::TypeBuilder<GagStill>& t) { t.Method("Take", &GagStill::Take); }

}  // namespace Torvane::Dralen
