#pragma once
// Shown after a wrong choice: a game-over animation, then a restart, or (after the first stage) a
// five-second offer to continue the stage by watching a rewarded video.

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/core/navigation.h"
#include "game/ui/popup.h"
#include "skeleton/canvas_skeleton.h"
#include "skeleton/listeners.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class FullscreenAdsHiddenEvent;

class FailPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> ParentContinue;      // the continue block, with a canvas group
    engine::Ref<engine::Image> ContinueImage;            // countdown indicator; its fill runs from 1 to 0
    engine::Ref<engine::Text> ContinueText;              // countdown number
    engine::Ref<engine::Button> continueButton;          // continue after a rewarded video
    engine::Ref<engine::Button> noButton;                // decline the continue
    engine::Ref<skeleton::CanvasSkeleton> gameOverAnim;  // plays its animation "animation"
    engine::Ref<engine::Text> videoText;                 // the continue button's label
    bool isClickReward = false;                          // the continue button was pressed in this offer
    int timeCounter = 5;                                 // the countdown number
    tween::Tween tweener;                                // the continue button's pulse
    bool shouldShowContinue = false;                     // this opening is the continue form
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    Navigation navigation = Navigation::NoWhere;  // RestartLevel while an interstitial before a restart is up

    // Plain form: the animation, then a restart.
    void OnOpen() override;
    // Continue form: the animation, then the offer; `isSaveHim` picks the button's label.
    void OnOpenContinue(bool isSaveHim);
    void OnClose() override;
    void OnNoButtonClicked();
    void OnWatchVideoContinueButtonClick();

    // Ad manager notices.
    void OnRewardAdsContinue(Ads::AAdManager& sender, const Ads::AdPlacement& e);
    void OnRewardedShowFail(Ads::AAdManager& sender, const Ads::EventArgs& e);
    void OnRewardedDismissed(Ads::AAdManager& sender, const Ads::EventArgs& e);
    void OnRewardedAdsReady(Ads::AAdManager& sender, const Ads::EventArgs& e);
    // Bus: a full-screen ad is gone.
    void OnFullscreenAdsHidden();

    static void Reflect(engine::TypeBuilder<FailPopup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hears the completions of gameOverAnim's animation state, once per state.
    void ListenToGameOverAnim();
    void ShowGameOverAnim();
    void ScheduleGameOverAnimCompleted();
    void OnGameOverAnimCompleted();
    void ShowContinueStage();
    void InvokeTimer();
    // A new countdown number comes in with a punch; the last one then shrinks away.
    void PunchNumber();
    void AttemptToRestartLevel();
    void RestartLevel();
    void ContinueCurrentStage();

    tween::Sequence numberTween_;  // the countdown number's punch
    skeleton::AnimationState* listenedState_ = nullptr;
    skeleton::Listeners<skeleton::TrackEntry&>::Id completeListener_ = 0;
};

}  // namespace Torvane::Dralen
