// The record, the dispatch, stopping, the callback and the types that take a few lines.
// The tween-built types, the background loop and the skeleton types have files of their own.

#include "game/actions/action_controller.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/ui/menu.h"
#include "game/util/comfort.h"
#include "skeleton/scene_skeleton.h"
#include "tween/enum_names.h"
#include "tween/tweens.h"

namespace engine {
// Runs one authored scene action, from its start to the callback that chains to whatever follows.
// OnAction fixes the pace and picks a handler by actionType. The handler either starts loose
// tweens, builds the kept sequence through BeginSequence and PlaySequence, or acts and leaves a
// named delayed call pending. These routes meet in InvokeCallBack, which restores a sped-up
// skeleton before raising CallBackEvent. StopAction cuts across them: it sets hasStopped, cancels
// the named calls and completes what the two handles hold. A handler that lacks something it needs
// generally logs through ReportError and returns without the callback, which ends the chain there.
template <>
struct EnumNames<Torvane::Dralen::ActionType> {
    using A = Torvane::Dralen::ActionType;
    // ReportError prints the type by name through engine::EnumName. A new ActionType needs an
    // entry here and a case in OnAction, whose switch has no default and would silently do nothing
    // for it.
    static constexpr std::array values{
        std::pair{A::Anim, "Anim"},
        std::pair{A::Move, "Move"},
        std::pair{A::Scale, "Scale"},
        std::pair{A::Active, "Active"},
        std::pair{A::Fade, "Fade"},
        std::pair{A::Rotation, "Rotation"},
        std::pair{A::FadeScene, "FadeScene"},
        std::pair{A::ZoomCamera, "ZoomCamera"},
        std::pair{A::Jump, "Jump"},
        std::pair{A::Shake, "Shake"},
        std::pair{A::ChangeOrderLayer, "ChangeOrderLayer"},
        std::pair{A::FadeSpine, "FadeSpine"},
        std::pair{A::KillAll, "KillAll"},
        std::pair{A::Init, "Init"},
        std::pair{A::MoveBy, "MoveBy"},
        std::pair{A::MoveCombo, "MoveCombo"},
        std::pair{A::BgLoop, "BgLoop"},
        std::pair{A::StopAction, "StopAction"},
        std::pair{A::BgLoopY, "BgLoopY"},
        std::pair{A::SoundIsExist, "SoundIsExist"},
        std::pair{A::SoundRepeat, "SoundRepeat"},
        std::pair{A::PlaySoundBg, "PlaySoundBg"},
        std::pair{A::ReturnSoundBg, "ReturnSoundBg"},
        std::pair{A::ChangeSkinAnim, "ChangeSkinAnim"},
    };
};

// The two values differ in when Anim reports done: Loop after timeAction, End after the track-0
// animation's own duration divided by timeScaleAnim.
template <>
struct EnumNames<Torvane::Dralen::AnimType> {
    using A = Torvane::Dralen::AnimType;
    static constexpr std::array values{std::pair{A::Loop, "Loop"}, std::pair{A::End, "End"}};
};
}  // namespace engine

namespace Torvane::Dralen {

void ActionController::Start() { hasStopped = false; }

// Pending named calls capture a bare `this`, so they must be cancelled before the object goes. A
// sequence still playing is completed too, so destroying the object can still raise the callback.
void ActionController::OnDestroy() { StopAction(); }

namespace {

// Loops without end outlive any clip, so they keep the authored pace.
bool IsEndless(const ActionController& a) {
    // Zero is not endless: a valueIntTo of -1 on BgLoop keeps pace 1, while 0 or 3 follows the
    // game's pace.
    return ((a.actionType == ActionType::BgLoop || a.actionType == ActionType::BgLoopY || a.actionType == ActionType::SoundRepeat) &&
            a.valueIntTo < 0);
}

}  // namespace

void ActionController::OnAction() {
    if (hasStopped) return;
    const GamePlayController* play = GamePlayController::instance;
    // Paced divides by this value, so a pace of 2 turns 3 authored seconds into 1.5. Requiring a
    // pace above 0 keeps that division valid; with no controller, or an endless loop, it stays 1.
    pace_ = play && play->actionPace > 0 && !IsEndless(*this) ? play->actionPace : 1;
    // Types that go through Later have timeDelay waited out for them. The ones called directly
    // must apply it themselves: as a tween delay, as the sequence's opening interval, or as the
    // first wait of the repeating sound.
    switch (actionType) {
        case ActionType::Anim: Later("OnActionAnim", &ActionController::OnActionAnim); break;
        case ActionType::Move:
        case ActionType::Scale:
        case ActionType::Jump: TweenTargets(); break;
        case ActionType::Active: Later("OnActionActive", &ActionController::OnActionActive); break;
        case ActionType::Fade: OnActionFade(); break;
        case ActionType::Rotation: OnActionRotate(); break;
        case ActionType::FadeScene: Later("OnActionFadeScene", &ActionController::OnActionFadeScene); break;
        case ActionType::ZoomCamera: Later("OnActionZoomCamera", &ActionController::OnActionZoomCamera); break;
        case ActionType::Shake: Later("OnActionShake", &ActionController::OnActionShake); break;
        case ActionType::ChangeOrderLayer: Later("OnActionChangeOrderLayer", &ActionController::OnActionChangeOrderLayer); break;
        case ActionType::FadeSpine: Later("OnActionFadeSpine", &ActionController::OnActionFadeSpine); break;
        case ActionType::KillAll: Later("OnActionKillAll", &ActionController::OnActionKillAll); break;
        case ActionType::Init: Later("OnActionInit", &ActionController::OnActionInit); break;
        case ActionType::MoveBy: OnActionMoveBy(); break;
        case ActionType::MoveCombo: OnActionMoveCombo(); break;
        case ActionType::BgLoop: OnActionBgLoop(LoopDirection::Horizontal); break;
        case ActionType::StopAction: OnActionStopAction(); break;
        case ActionType::BgLoopY: OnActionBgLoop(LoopDirection::Vertical); break;
        case ActionType::ChangeSkinAnim: Later("OnChangeSkinAmin", &ActionController::OnChangeSkinAmin); break;
        case ActionType::SoundIsExist: Later("OnActionSoundIsExist", &ActionController::OnActionSoundIsExist); break;
        case ActionType::SoundRepeat: StartSoundRepeat(); break;
        case ActionType::PlaySoundBg: Later("OnActionPlaySoundBg", &ActionController::OnActionPlaySoundBg); break;
        case ActionType::ReturnSoundBg: Later("OnActionReturnSoundBg", &ActionController::OnActionReturnSoundBg); break;
    }
}

void ActionController::StopAction() {
    // Set before anything is completed: the callback raised below may lead back to OnAction, which
    // must already find the action stopped.
    hasStopped = true;
    // This also drops a pending InvokeCallBack, so an action that was only waiting out its
    // timeAction stops without raising its callback, unlike a running sequence.
    CancelInvoke();
    // Needed here because the cancelled InvokeCallBack would otherwise have been the one to
    // restore the skeleton's speed.
    EndAnimPace();
    // Completing runs the sequence's own completion, which raises the callback once. The handles are
    // cleared first, as that completion clears `sequence` itself.
    if (tween::Sequence running = std::exchange(sequence, {}); running.IsPlaying()) running.Kill(true);
    // The shake has no completion handler, and its pending OnCompletedShake was cancelled above,
    // so stopping a shake finishes the motion but raises no callback.
    if (tween::Tween running = std::exchange(tweener, {}); running.IsPlaying()) running.Kill(true);
}

// The wait is paced when the call is scheduled. The name is the handle by which a pending call can
// be cancelled.
void ActionController::Later(const char* name, void (ActionController::*handler)()) {
    Invoke(name, Paced(timeDelay), [this, handler] { (this->*handler)(); });
}

// Takes authored seconds and paces them here, so callers must not pace them first. An Anim of type
// End lasting 2 s at timeScaleAnim 0.5 passes 4; at pace 2 that is a 2 s wait, matching a skeleton
// running at 0.5 × 2 = 1.
void ActionController::CallBackAfter(float delay) {
    Invoke("InvokeCallBack", Paced(delay), [this] { InvokeCallBack(); });
}

void ActionController::InvokeCallBack() {
    EndAnimPace();
    if (!CallBackEvent.empty()) CallBackEvent.Invoke();
}

void ActionController::EndAnimPace() {
    // Only these two types go through SetupAnim, which sets the speed to timeScaleAnim * pace_.
    // The exact float comparison below works because it repeats that same product: 1.5 at pace 2
    // gives 3, and 3 goes back to 1.5.
    if (pace_ == 1 || (actionType != ActionType::Anim && actionType != ActionType::MoveCombo)) return;
    // Left alone when a later action has set the skeleton's speed since.
    if (skeleton::SceneSkeleton* skeleton = animationGO.Get(); skeleton && skeleton->timeScale == timeScaleAnim * pace_)
        skeleton->timeScale = timeScaleAnim;
}

// Tweens outside the two handles are not ended by StopAction and may outlast this component. The
// lambda therefore holds a reference that it tests on completion, where a bare `this` could
// dangle.
std::function<void()> ActionController::CallBackWhileAlive() {
    return [self = engine::Ref<ActionController>(this)] {
        if (self) self->InvokeCallBack();
    };
}

void ActionController::InvokeOnfadeOut() {
    if (Menu::instance) Menu::instance->FadeOutPanel();
}

// Only logs. Whether the chain goes on is up to the caller: OnActionFadeScene continues to its
// callback after reporting, while OnActionZoomCamera returns.
void ActionController::ReportError(std::string_view what) const {
    engine::Log::ErrorF("{}: {} action {}", gameObject().Path(), engine::EnumName(actionType), what);
}

// Each live target gets its own tween and its own completion, so three targets raise the callback
// three times, and a list with no live target never raises it.
void ActionController::TweenTargets() {
    for (const auto& target : goTarget) {
        if (!target) continue;
        engine::Transform& t = target->transform();
        tween::Tween tw;
        switch (actionType) {
            case ActionType::Move: tw = tween::LocalMove(t, valueVectorTo, Paced(timeAction)); break;
            case ActionType::Scale: tw = tween::LocalScale(t, valueVectorTo, Paced(timeAction)); break;
            default: tw = tween::LocalJump(t, valueVectorTo, jumpPower, numJump, Paced(timeAction)); break;
        }
        // The delay sits on the tween, not in a named call, so CancelInvoke does not reach it.
        tw.SetDelay(Paced(timeDelay)).SetEase(easeType).OnComplete(CallBackWhileAlive());
    }
}

void ActionController::OnActionActive() {
    for (const auto& target : goTarget)
        if (target) target->SetActive(valueBoolTo);
    CallBackAfter(timeAction);
}

void ActionController::OnActionFadeScene() {
    if (Menu::instance)
        Menu::instance->FadeInPanel(1);
    else
        ReportError("has no menu to fade");
    // The panel is fully in at 0.25 s; it starts to clear at 0.5 s.
    Invoke("InvokeOnfadeOut", 0.5f, [this] { InvokeOnfadeOut(); });
    // This wait is paced but the 0.5 s above is not: with a timeAction of 1 at pace 4 the callback
    // comes at 0.25 s, before the panel starts to clear.
    CallBackAfter(timeAction);
}

void ActionController::OnActionZoomCamera() {
    if (!currentCamera) {
        ReportError("has no currentCamera");
        return;
    }
    if (!GameManager::instance) {
        ReportError("has no game manager to take the base camera size from");
        return;
    }
    // The offset counts from the game's base size, not the camera's present one, so zooms do not
    // add up: base 5 with offset -2 gives 3 however often it runs, and offset 0 returns to 5.
    const float size = GameManager::instance->mainCameraOthorSize + valueFloatTo;
    if (Comfort::ReducedMotion()) {
        // A cut where the zoom would have arrived: the same framing at the same moment, without the glide.
        Invoke("OnZoomCut", Paced(timeAction), [this, size] {
            if (currentCamera) currentCamera->orthographicSize = size;
        });
    } else {
        tween::OrthoSize(*currentCamera, size, Paced(timeAction));
    }
    CallBackAfter(timeAction);
}

void ActionController::OnActionKillAll() {
    tween::KillAll();
    // Scheduled as a named call, not a tween, so the kill above cannot take the callback with it.
    CallBackAfter(timeAction);
}

// Three tweens of equal length run side by side on each target. Only the move carries the
// completion, so a target raises the callback once, not three times. Unlike MoveCombo, a zero
// valueVectorTo2 is not skipped: it scales the target to nothing.
void ActionController::OnActionInit() {
    for (const auto& target : goTarget) {
        if (!target) continue;
        engine::Transform& t = target->transform();
        tween::Rotate(t, valueVectorTo3, Paced(timeAction));
        tween::LocalScale(t, valueVectorTo2, Paced(timeAction));
        tween::LocalMove(t, valueVectorTo, Paced(timeAction)).SetEase(tween::Ease::Linear).OnComplete(CallBackWhileAlive());
    }
}

void ActionController::OnActionStopAction() {
    if (!targetAction) {
        ReportError("has no targetAction");
        return;
    }
    BeginSequence();
    // The target is tested again inside, since it may be gone once the opening wait is over. With
    // timeDelay 1 and timeAction 2 at pace 1, the stop comes at 1 s and this action's own callback
    // at 3 s.
    sequence.AppendCallback([this] {
        if (targetAction) targetAction->StopAction();
    });
    if (timeAction > 0) sequence.AppendInterval(Paced(timeAction));
    PlaySequence();
}

void ActionController::BeginSequence() {
    sequence = tween::NewSequence();
    // Must go in before any other step, as later appends line up behind it.
    if (timeDelay > 0) sequence.AppendInterval(Paced(timeDelay));
}

// Callers start each sequence with `first` true and skip missing objects before calling. The first
// live tween is thus appended after the opening wait, and the rest join it.
void ActionController::AddTogether(tween::Tween t, bool& first) {
    if (first)
        sequence.Append(t);
    else
        sequence.Join(t);
    first = false;
}

void ActionController::PlaySequence() {
    sequence
        .OnComplete([this] {
            // An endless background loop never gets here, so OnActionBgLoop raises its callback
            // itself.
            InvokeCallBack();
            sequence = {};
        })
        // An action destroyed before it woke has no OnDestroy to complete it: its sequence then ends silently.
        .LinkTo(*this);
}

// Only authored values and the three methods meant to be called by name are registered. Run state
// such as pace_, repeatsLeft_, hasStopped and the two handles stays out.
void ActionController::Reflect(engine::TypeBuilder<ActionController>& t) {
    using A = ActionController;
    t.Field("actionType", &A::actionType)
        .Field("timeDelay", &A::timeDelay)
        .Field("timeAction", &A::timeAction)
        .Field("valueFloatTo", &A::valueFloatTo)
        .Field("valueBoolTo", &A::valueBoolTo)
        .Field("valueIntTo", &A::valueIntTo)
        .Field("valueVectorTo", &A::valueVectorTo)
        .Field("valueVectorTo2", &A::valueVectorTo2)
        .Field("valueVectorTo3", &A::valueVectorTo3)
        .Field("animType", &A::animType)
        .Field("animationGO", &A::animationGO)
        .Field("nameAnim", &A::nameAnim)
        .Field("HaveAnimTrack1", &A::HaveAnimTrack1)
        .Field("nameAnimTrack1", &A::nameAnimTrack1)
        .Field("nameSkin", &A::nameSkin)
        .Field("isSetMixForAnim", &A::isSetMixForAnim)
        .Field("valueAnimMix", &A::valueAnimMix)
        .Field("timeScaleAnim", &A::timeScaleAnim)
        .Field("jumpPower", &A::jumpPower)
        .Field("numJump", &A::numJump, engine::FieldRange{0, 100})
        .Field("goTarget", &A::goTarget)
        .Field("easeType", &A::easeType)
        .Field("LstSprite", &A::LstSprite)
        .Field("currentCamera", &A::currentCamera)
        .Field("timeDuration", &A::timeDuration)
        .Field("countLoop", &A::countLoop, engine::FieldRange{-1, 1000})
        .Field("loopType", &A::loopType)
        .Field("vibrato", &A::vibrato, engine::FieldRange{0, 1000})
        .Field("randomness", &A::randomness, engine::FieldRange{0, 360})
        .Field("goCamera", &A::goCamera)
        .Field("CallBackEvent", &A::CallBackEvent)
        .Field("targetAction", &A::targetAction)
        .Field("soundClip", &A::soundClip)
        .Method("OnAction", &A::OnAction)
        .Method("StopAction", &A::StopAction)
        .Method("OnCompletedShake", &A::OnCompletedShake);
}

}  // namespace Torvane::Dralen
