/*
 * Ties a stage to its level and carries it from its start to the offer of its choices. Awake must
 * run first, as it finds the parent level and numbers the choice clips. OnStartStage then marks
 * the stage as current and fires the authored callback, and once the intro has ended
 * OnShowItemButtonEndIntro hands the same choice list to the popup.
 */
#include "game/core/stage_controller.h"

#include "engine/codecs.h"
#include "game/analytics/game_analytics.h"
#include "game/core/clip_controller.h"
#include "game/core/game_manager.h"
#include "game/core/level_controller.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/menu.h"

namespace Torvane::Dralen {

void ChooseItem::Reflect(engine::RecordBuilder<ChooseItem>& r) {
    // GagAlbum looks up these two names in the level JSON itself, so a rename here has to be made
    // there too.
    r.Field("clipControl", &ChooseItem::clipControl).Field("spriteItem", &ChooseItem::spriteItem);
}

void StageController::Awake() {
    const engine::Transform* parent = transform().parent();
    levelController = parent ? parent->gameObject().GetComponent<LevelController>() : nullptr;
    if (levelController) levelController->lstStageController.emplace_back(this);
    // The clip's id is its place in the list, so the third choice gets 2; an entry without a clip
    // is skipped but still uses up its number.
    for (size_t i = 0; i < lstChooseItem.size(); ++i)
        if (lstChooseItem[i].clipControl) lstChooseItem[i].clipControl->id = static_cast<int>(i);
}

void StageController::OnStartStage() {
    if (eventStartClip.empty()) return;
    // Set before the callback fires, so that whatever it runs already finds this stage as the
    // current one.
    if (levelController) levelController->currentStage = id;
    eventStartClip.Invoke();
}

void StageController::StartIntroClip() {
    if (stageIntroClip && stageIntroClip->clipType == ClipType::StageIntro) stageIntroClip->OnPlayClip();
}

void StageController::OnShowItemButtonEndIntro() {
    Menu::instance->selectStagePopup->OnInitListItemButton(lstChooseItem);
    Analytics::GameAnalytics::LogNextStage(GameManager::instance->GetCurrentLevelId(), id + 1);
}

void StageController::Reflect(engine::TypeBuilder<StageController>& t) {
    t.Field("id", &StageController::id)
        .Field("timeDelay", &StageController::timeDelay)
        .Field("lstChooseItem", &StageController::lstChooseItem)
        .Field("stageIntroClip", &StageController::stageIntroClip)
        .Field("eventStartClip", &StageController::eventStartClip)
        .Method("OnStartStage", &StageController::OnStartStage)
        .Method("StartIntroClip", &StageController::StartIntroClip);
}

}  // namespace Torvane::Dralen
