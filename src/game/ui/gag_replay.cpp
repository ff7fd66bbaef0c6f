/*
 * Plays a gag inside a temporary copy of its level, so the hosted level's objects are not used for
 * it. Play builds the copy and starts its intro or first stage; the copy's finished clips come
 * back through OnClipEnded, which picks the next clip until the gag's stage is reached and PlayGag
 * takes over. EndLeadUp undoes the speed, silence and loading panel before the gag itself runs.
 * Stop destroys the copy and hands the result to the callback; copy_ being set is what marks a
 * replay as running.
 */
#include "game/ui/gag_replay.h"

#include <utility>

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/world.h"
#include "game/audio/sound_controller.h"
#include "game/core/clip_controller.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/menu.h"
#include "game/util/task_util.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {

// Matches by id, not by position in the list; empty entries are skipped and null means that the
// level has no such stage.
StageController* StageOf(const LevelController& level, int stageId) {
    for (const auto& stage : level.lstStageController)
        if (stage && stage->id == stageId) return stage.Get();
    return nullptr;
}

ClipController* LevelIntroOf(engine::GameObject& level) {
    // Only direct children are looked at, and the first level intro found wins.
    for (const engine::Transform* child : level.transform().children())
        if (auto* clip = child->gameObject().GetComponent<ClipController>(); clip && clip->clipType == ClipType::LevelIntro) return clip;
    return nullptr;
}

}  // namespace

void GagReplay::Play(const Gag& gag, std::function<void(bool levelRestarted)> done) {
    // A replay still running is ended first, callback included, so its copy and saved settings are
    // not overwritten below.
    Stop();
    const std::string path = GamePlayController::LevelPath(gag.levelId);
    std::shared_ptr<const engine::Template> level;
    try {
        // A load that throws leaves `level` null, so it ends in the same failure branch as a
        // template without a LevelController.
        level = engine::Resources::Load<engine::Template>(path);
    } catch (const std::exception& e) {
        engine::Log::ErrorF("The gag {} of {} cannot be replayed: {}", gag.item, path, e.what());
    }
    engine::GameObject* copy = level ? level->Instantiate(&transform()) : nullptr;
    LevelController* controller = copy ? copy->GetComponent<LevelController>() : nullptr;
    if (!controller) {
        // The copy is not in copy_ yet, so Stop would not find it; it has to be destroyed here.
        if (copy) world().Destroy(copy);
        engine::Log::ErrorF("The gag {} of {} cannot be replayed: no level there", gag.item, path);
        if (done) done(false);
        return;
    }
    gag_ = gag;
    done_ = std::move(done);
    copy_ = copy;
    level_ = controller;
    controller->levelId = gag.levelId;
    controller->gagReplay = this;
    // The copy's camera shows the screen while it lasts; the hosted level is left as it is.
    if (controller->cameraLevel) controller->cameraLevel->depth = controller->cameraLevel->depth - 1;
    // Stop compares this count with the one at the end to learn whether all tweens were killed
    // during the replay.
    killAllsAtStart_ = tween::KillAllCount();

    // The way to the gag's stage runs fast and silent under the loading panel.
    leadingUp_ = true;
    // The switch is shared by the whole game, so the player's setting is kept for EndLeadUp to put
    // back.
    soundWasOn_ = SoundController::IsSound;
    SoundController::IsSound = false;
    if (Menu::instance) Menu::instance->ShowLoadingPanel();
    if (ClipController* intro = LevelIntroOf(*copy))
        intro->OnPlayClip();
    else
        StartStage(controller->lstStageController.empty() || !controller->lstStageController.front()
                       ? 0
                       : controller->lstStageController.front()->id);
    world().SetTimeScale(kLeadUpSpeed);
}

void GagReplay::OnClipEnded(ClipController& clip) {
    if (!copy_ || !level_) return;
    switch (clip.clipType) {
        case ClipType::LevelIntro: {
            // Here currentStage serves as a position in the list and is turned into that stage's
            // id; a position out of range or an empty entry gives id 0.
            const auto& stages = level_->lstStageController;
            const int first = level_->currentStage;
            StartStage(first >= 0 && first < static_cast<int>(stages.size()) && stages[first] ? stages[first]->id : 0);
            break;
        }
        case ClipType::StageIntro: {
            // The clip's own stage comes first; without one, the id that StartStage stored is
            // looked up.
            StageController* stage = clip.curentStage ? clip.curentStage.Get() : StageOf(*level_, level_->currentStage);
            if (!stage) return Stop();
            if (stage->id == gag_.stageId) return PlayGag();
            // Short of the gag's stage, the first item with a Pass clip is played; when that clip
            // ends, the Pass case below moves on to its next stage.
            for (const ChooseItem& item : stage->lstChooseItem)
                if (item.clipControl && item.clipControl->clipType == ClipType::Pass) return item.clipControl->OnPlayClip();
            engine::Log::ErrorF("The gag {} cannot be replayed: stage {} of level {} has no right item", gag_.item, stage->id,
                                gag_.levelId + 1);
            return Stop();
        }
        case ClipType::Pass:
            if (!clip.nextStage) return Stop();
            StartStage(clip.nextStage->id);
            break;
        case ClipType::Fail:
            // The gag's last picture stays a moment, as it does before the fail popup.
            TaskUtil::Schedule(
                this, [this] { Stop(); }, kHoldAtEnd);
            break;
        case ClipType::StoryIntro:
        case ClipType::StoryAction: break;
    }
}

void GagReplay::StartStage(int stageId) {
    StageController* stage = StageOf(*level_, stageId);
    if (!stage) {
        engine::Log::ErrorF("The gag {} cannot be replayed: level {} has no stage {}", gag_.item, gag_.levelId + 1, stageId);
        return Stop();
    }
    // Set before the intro starts, because OnClipEnded falls back on it when a clip carries no
    // stage.
    level_->currentStage = stageId;
    stage->StartIntroClip();
}

void GagReplay::PlayGag() {
    EndLeadUp();
    StageController* stage = StageOf(*level_, gag_.stageId);
    // The index alone is not enough: if the list was reordered, index 1 may still be in range but
    // hold another item, which the name check below catches.
    const bool inRange = stage && gag_.itemIndex >= 0 && gag_.itemIndex < static_cast<int>(stage->lstChooseItem.size());
    ClipController* clip = inRange ? stage->lstChooseItem[static_cast<size_t>(gag_.itemIndex)].clipControl.Get() : nullptr;
    if (!clip || clip->gameObject().name() != gag_.item) {
        engine::Log::ErrorF("The gag {} cannot be replayed: level {} has changed", gag_.item, gag_.levelId + 1);
        return Stop();
    }
    clip->OnPlayClip();
}

void GagReplay::EndLeadUp() {
    // PlayGag and Stop both come here, and only the first call may act: a second would write the
    // saved sound setting over a newer one.
    if (!leadingUp_) return;
    leadingUp_ = false;
    world().SetTimeScale(1);
    SoundController::IsSound = soundWasOn_;
    if (Menu::instance) Menu::instance->HideLoadingPanel();
}

void GagReplay::Stop() {
    if (!copy_) return;
    // A replay stopped on the way to the gag still has its speed, silence and panel to undo; after
    // PlayGag this does nothing.
    EndLeadUp();
    StopAllRoutines();
    world().Destroy(copy_.Get());
    copy_ = {};
    level_ = {};
    // A gag may have made its own music the music.
    if (SoundController* sound = SoundController::instance; sound && !sound->Listbg.empty())
        sound->PlayMusicBg(sound->Listbg.front(), 1.3f);
    // A count of 4 at the start and 5 now means that the hosted level's tweens were ended too, so
    // that level is started again.
    const bool restarted = tween::KillAllCount() != killAllsAtStart_ && GamePlayController::instance;
    if (restarted) GamePlayController::instance->StartCurrentLevel();
    // done_ is emptied before the call, so a callback that starts another replay can store its own
    // without losing it.
    if (auto done = std::exchange(done_, {})) done(restarted);
}

void GagReplay::Reflect(engine::TypeBuilder<GagReplay>&) {}

}  // namespace Torvane::Dralen
