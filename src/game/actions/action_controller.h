#pragma once
// One authored scene action: what to do (its type), to what, with which values, after which delay and
// for how long; its callback says what follows when it is done. Started and stopped from callbacks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"
#include "game/actions/action_type.h"
#include "game/actions/anim_type.h"
#include "game/actions/loop_direction.h"
#include "tween/handle.h"

namespace engine {
struct AudioClip;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace skeleton {
class SceneSkeleton;
}

namespace Torvane::Dralen {

class SoundController;

class ActionController final : public engine::Component {
public:
    ActionType actionType = ActionType::Anim;                    // what the action does
    float timeDelay = 0;                                         // seconds before the action starts
    float timeAction = 0;                                        // tween length, or the wait before the callback
    float valueFloatTo = 0;                                      // alpha, camera size offset or tile spacing
    bool valueBoolTo = false;                                    // Active: on or off
    int valueIntTo = 0;                                          // sorting order, or loop count (negative: endless)
    engine::Vec3 valueVectorTo;                                  // position, scale, angles, offset or shake strength
    engine::Vec3 valueVectorTo2;                                 // MoveCombo, Init: scale
    engine::Vec3 valueVectorTo3;                                 // Init: angles
    AnimType animType = AnimType::Loop;                          // Anim, MoveCombo: loop, or play once
    engine::Ref<skeleton::SceneSkeleton> animationGO;            // the skeleton of the skeleton types
    std::string nameAnim;                                        // track 0
    bool HaveAnimTrack1 = false;                                 // also play nameAnimTrack1
    std::string nameAnimTrack1;                                  // track 1
    std::string nameSkin;                                        // ChangeSkinAnim
    bool isSetMixForAnim = false;                                // use valueAnimMix rather than the skeleton's default mix
    float valueAnimMix = 0.2f;                                   // cross-fade into the track-0 animation, seconds
    float timeScaleAnim = 1;                                     // skeleton speed
    float jumpPower = 0;                                         // Jump: height
    int numJump = 0;                                             // Jump: hops
    std::vector<engine::Ref<engine::GameObject>> goTarget;       // objects moved, shown, layered; missing entries skipped
    tween::Ease easeType = tween::Ease::Linear;                  // curve of the action's tweens
    std::vector<engine::Ref<engine::SpriteRenderer>> LstSprite;  // Fade
    engine::Ref<engine::Camera> currentCamera;                   // ZoomCamera
    float timeDuration = 0;                                      // authored but read by no type
    int countLoop = 1;                                           // Shake
    tween::LoopType loopType = tween::LoopType::Restart;         // Shake
    int vibrato = 50;                                            // Shake
    int randomness = 0;                                          // Shake: spread of directions in degrees
    engine::Ref<engine::GameObject> goCamera;                    // Shake: the shaken object; BgLoop: the strip's root
    engine::InspectorCallback CallBackEvent;                     // raised when the action is done
    engine::Ref<ActionController> targetAction;                  // StopAction: the action to stop
    std::shared_ptr<const engine::AudioClip> soundClip;          // SoundIsExist, SoundRepeat, PlaySoundBg

    // Starts the action; does nothing once it has been stopped.
    void OnAction();
    // Stops for good: cancels what is pending and completes the kept sequence or shake.
    void StopAction();
    // The shake's time is up: leaves the object where it is and raises the callback.
    void OnCompletedShake();

    static void Reflect(engine::TypeBuilder<ActionController>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // `seconds` of authored time at the pace this action was started with.
    float Paced(float seconds) const { return seconds / pace_; }
    // Runs `handler` as the delayed named call `name` after timeDelay.
    void Later(const char* name, void (ActionController::*handler)());
    // Raises CallBackEvent after `delay` authored seconds through the delayed named call "InvokeCallBack".
    void CallBackAfter(float delay);
    // Raises CallBackEvent if it is set.
    void InvokeCallBack();
    // A sped-up animation this action set goes back to its authored speed once the action is done.
    void EndAnimPace();
    // A completion for tweens not kept in a handle: raises CallBackEvent while this action exists.
    std::function<void()> CallBackWhileAlive();
    // Asks the menu to clear its fade panel.
    void InvokeOnfadeOut();
    // Logs an authoring error naming this action's object and type.
    void ReportError(std::string_view what) const;

    // Move, Scale and Jump: one tween per target, each raising the callback.
    void TweenTargets();
    // Handlers of the types, each run when its delay is over (or at once, for the sequence types).
    void OnActionActive();
    void OnActionFadeScene();
    void OnActionZoomCamera();
    void OnActionKillAll();
    void OnActionInit();
    void OnActionStopAction();

    // A new kept sequence, opening with the wait of timeDelay when there is one.
    void BeginSequence();
    // Adds `t` to the kept sequence: the first appended, the rest joined to play together.
    void AddTogether(tween::Tween t, bool& first);
    // Ends the kept sequence with the callback and lets it play.
    void PlaySequence();
    // Fade, Rotation, MoveBy, MoveCombo: one kept sequence each; Shake: the kept tweener.
    void OnActionFade();
    void OnActionRotate();
    void OnActionMoveBy();
    void OnActionMoveCombo();
    void OnActionShake();

    // The sound controller, when there is one and (with `needsClip`) a soundClip for it; else logs what is missing.
    SoundController* SoundToPlayThrough(bool needsClip) const;
    // The sound types: an effect (once, or repeated), the level's own music, the game's music again.
    void OnActionSoundIsExist();
    void StartSoundRepeat();
    void OnActionSoundRepeat();
    void OnActionPlaySoundBg();
    void OnActionReturnSoundBg();

    // Starts the background loop along `loopDirection`.
    void OnActionBgLoop(LoopDirection loopDirection);
    // Lays the strip's tiles out at 0, spacing, 2 × spacing … along the loop axis, at depth 0.
    void UpdateChildrenLocalPosition(LoopDirection loopDirection);
    // End of a cycle: the root back home, its first tile moved to the far end.
    void WrapBgLoop(LoopDirection loopDirection);

    // Anim, FadeSpine, ChangeOrderLayer, ChangeSkinAnim.
    void OnActionAnim();
    void OnActionFadeSpine();
    void OnActionChangeOrderLayer();
    void OnChangeSkinAmin();
    // Speed, track-0 animation with its mix, and track 1 (faded out, or given nameAnimTrack1).
    void SetupAnim(bool isLoop);
    // Whether the skeleton has the animations this action names; logs the ones it lacks.
    bool CanAnimate(const skeleton::SceneSkeleton& skeleton) const;

    tween::Tween tweener;      // the running shake
    tween::Sequence sequence;  // the running sequence of the sequence-built types
    bool hasStopped = false;
    float pace_ = 1;       // the game's action pace when the action started (a replayed intro plays fast)
    int repeatsLeft_ = 0;  // SoundRepeat: plays still to come; negative: endless
};

}  // namespace Torvane::Dralen
