// The action types kept in a handle where stopping finds them: Fade, Rotation, MoveBy and MoveCombo
// build a sequence, Shake a single tween.

#include "engine/game_object.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "game/actions/action_controller.h"
#include "game/util/comfort.h"
#include "skeleton/scene_skeleton.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void ActionController::OnActionFade() {
    BeginSequence();
    bool first = true;
    for (const auto& sprite : LstSprite)
        if (sprite) AddTogether(tween::Fade(*sprite, valueFloatTo, Paced(timeAction)).SetEase(easeType), first);
    PlaySequence();
}

void ActionController::OnActionRotate() {
    BeginSequence();
    bool first = true;
    for (const auto& target : goTarget)
        if (target) AddTogether(tween::Rotate(target->transform(), valueVectorTo, Paced(timeAction)).SetEase(easeType), first);
    PlaySequence();
}

void ActionController::OnActionMoveBy() {
    BeginSequence();
    bool first = true;
    for (const auto& target : goTarget) {
        if (!target) continue;
        engine::Transform& t = target->transform();
        // The end is fixed now, before the opening wait.
        const engine::Vec3 end = t.localPosition() + valueVectorTo;
        AddTogether(tween::LocalMove(t, end, Paced(timeAction)).SetEase(easeType), first);
    }
    PlaySequence();
}

void ActionController::OnActionMoveCombo() {
    skeleton::SceneSkeleton* skeleton = animationGO.Get();
    if (!skeleton || !skeleton->state()) {
        ReportError("has no ready animationGO");
        return;
    }
    if (!CanAnimate(*skeleton)) return;
    BeginSequence();
    sequence.AppendCallback([this] {
        if (animType == AnimType::Loop)
            SetupAnim(true);
        else if (animType == AnimType::End)
            SetupAnim(false);
    });
    engine::Transform& t = skeleton->transform();
    sequence.Append(tween::LocalMove(t, valueVectorTo, Paced(timeAction)).SetEase(easeType));
    if (valueVectorTo2.Length() > 1e-5f) sequence.Join(tween::LocalScale(t, valueVectorTo2, Paced(timeAction)).SetEase(easeType));
    PlaySequence();
}

void ActionController::OnActionShake() {
    if (!goCamera) {
        ReportError("has no goCamera to shake");
        return;
    }
    // A shaking view is what motion-sensitive players ask to be spared; the chain keeps its timing.
    const bool stillView = Comfort::ReducedMotion() && goCamera->GetComponentInChildren<engine::Camera>();
    if (!stillView) {
        tweener = tween::Shake(goCamera->transform(), Paced(timeAction), valueVectorTo, vibrato, static_cast<float>(randomness));
        tweener.SetLoops(countLoop, loopType).SetEase(easeType);
    }
    // Only the first cycle plays: the shake is cut when its time is up.
    Invoke("OnCompletedShake", Paced(timeAction), [this] { OnCompletedShake(); });
}

void ActionController::OnCompletedShake() {
    // This call comes before the shake's step in the frame its time is up, so the shake is one step
    // short of the end of its path, which is its rest: a camera left there bares the screen's edge.
    tweener.Kill(true);
    InvokeCallBack();
}

}  // namespace Torvane::Dralen
