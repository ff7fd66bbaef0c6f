// The action types on skeletons and draw order: Anim, FadeSpine, ChangeSkinAnim, ChangeOrderLayer,
// and SetupAnim, which MoveCombo shares.

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/scene/sorting_group.h"
#include "engine/scene/sprite_renderer.h"
#include "game/actions/action_controller.h"
#include "skeleton/scene_skeleton.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {

bool HasAnimation(const skeleton::SceneSkeleton& skeleton, const std::string& name) {
    return skeleton.skeletonData() && skeleton.skeletonData()->FindAnimation(name);
}

}  // namespace

bool ActionController::CanAnimate(const skeleton::SceneSkeleton& skeleton) const {
    for (const std::string* name : {&nameAnim, HaveAnimTrack1 ? &nameAnimTrack1 : nullptr}) {
        if (name && !HasAnimation(skeleton, *name)) {
            ReportError(fmt::format("names animation \"{}\", which skeleton {} lacks", *name,
                                    skeleton.skeletonData() ? skeleton.skeletonData()->path : "(none)"));
            return false;
        }
    }
    return true;
}

void ActionController::SetupAnim(bool isLoop) {
    skeleton::SceneSkeleton* skeleton = animationGO.Get();
    if (!skeleton || !skeleton->state()) return;
    skeleton::AnimationState& state = *skeleton->state();
    skeleton->timeScale = timeScaleAnim * pace_;
    const skeleton::TrackEntryPtr entry = state.SetAnimation(0, nameAnim, isLoop);
    if (isSetMixForAnim && entry) entry->mixDuration = valueAnimMix;
    // Whatever played on track 1 fades out, unless the action gives it a new animation.
    state.SetEmptyAnimation(1, 0.1f);
    if (HaveAnimTrack1) state.SetAnimation(1, nameAnimTrack1, isLoop);
}

void ActionController::OnActionAnim() {
    skeleton::SceneSkeleton* skeleton = animationGO.Get();
    if (!skeleton || !skeleton->state()) {
        // Still a timer, so a chain through it goes on.
        CallBackAfter(timeAction);
        return;
    }
    if (!CanAnimate(*skeleton)) return;
    switch (animType) {
        case AnimType::Loop:
            SetupAnim(true);
            CallBackAfter(timeAction);
            break;
        case AnimType::End:
            if (timeScaleAnim <= 0) {
                ReportError("plays an animation to its end with a timeScaleAnim of 0 or less, so it never ends");
                return;
            }
            SetupAnim(false);
            CallBackAfter(skeleton->skeletonData()->FindAnimation(nameAnim)->duration / timeScaleAnim);
            break;
    }
}

void ActionController::OnActionFadeSpine() {
    if (skeleton::SceneSkeleton* skeleton = animationGO.Get(); skeleton && skeleton->skeleton()) {
        // Through the component, which may rebuild its skeleton while the fade runs.
        const engine::Ref<skeleton::SceneSkeleton> target(skeleton);
        tween::Float([target] { return target && target->skeleton() ? target->skeleton()->color.a : 0.0f; },
                     [target](float alpha) {
                         if (target && target->skeleton()) target->skeleton()->color.a = alpha;
                     },
                     valueFloatTo, Paced(timeAction))
            .SetEase(easeType)
            .LinkTo(*skeleton);
    }
    // Done when the fade starts, not when it ends.
    InvokeCallBack();
}

void ActionController::OnChangeSkinAmin() {
    skeleton::SceneSkeleton* component = animationGO.Get();
    if (!component || !component->skeleton()) {
        ReportError("has no ready animationGO");
        return;
    }
    skeleton::Skeleton& skeleton = *component->skeleton();
    if (!skeleton.data().FindSkin(nameSkin)) {
        ReportError(fmt::format("names skin \"{}\", which skeleton {} lacks", nameSkin, skeleton.data().path));
        return;
    }
    skeleton.SetSkin(nameSkin);
    skeleton.SetSlotsToSetupPose();
    // Shows the current animation's pose in the new skin at once, not on the next frame.
    if (component->state()) component->state()->Apply(skeleton);
    skeleton.UpdateWorldTransform();
    CallBackAfter(timeAction);
}

void ActionController::OnActionChangeOrderLayer() {
    for (const auto& target : goTarget) {
        if (!target) continue;
        if (auto* group = target->GetComponent<engine::SortingGroup>())
            group->sortingOrder = valueIntTo;
        else if (auto* renderer = target->GetComponent<engine::SpriteRenderer>())
            renderer->sortingOrder = valueIntTo;
    }
    InvokeCallBack();
}

}  // namespace Torvane::Dralen
