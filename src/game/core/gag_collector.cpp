/*
 * Turns a failed item's index into an album entry. While enabled it hears ChooseFailItem, finds
 * the stage of the current level whose id is currentStage, and marks that item's clip as seen.
 * ClipController sends no such event for a replay, so replays add nothing here.
 */
#include "game/core/gag_collector.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "game/core/clip_controller.h"
#include "game/core/game_events.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/core/stage_controller.h"
#include "game/progress/gag_album.h"

namespace Torvane::Dralen {

void GagCollector::OnEnable() { Signals::Get<ChooseFailItem>().AddListener({this, &GagCollector::OnChooseFailItem}); }

void GagCollector::OnDisable() { Signals::Get<ChooseFailItem>().RemoveListener({this, &GagCollector::OnChooseFailItem}); }

void GagCollector::OnChooseFailItem(int itemIndex) {
    const LevelController* level = GamePlayController::instance ? GamePlayController::instance->currentLevel.Get() : nullptr;
    if (!level) return;
    for (const auto& stage : level->lstStageController) {
        // Stages are matched by id, not by their position in the list.
        if (!stage || stage->id != level->currentStage) continue;
        // With three items, indexes 0 to 2 pass; others are dropped.
        if (itemIndex < 0 || itemIndex >= static_cast<int>(stage->lstChooseItem.size())) return;
        if (const ClipController* clip = stage->lstChooseItem[static_cast<size_t>(itemIndex)].clipControl.Get())
            GagAlbum::MarkSeen({level->levelId, stage->id, itemIndex, clip->gameObject().name(), {}});
        return;
    }
}

void GagCollector::Reflect(engine::TypeBuilder<GagCollector>&) {}

}  // namespace Torvane::Dralen
