/*
 * Takes the player from a wrong choice to a restart or a continued stage. Both opening forms play
 * the game-over animation; its completion, plus a pause, leads to OnGameOverAnimCompleted, which
 * restarts or shows the offer according to shouldShowContinue. The offer ends by countdown,
 * refusal or rewarded video. The first two go through AttemptToRestartLevel, which may put an
 * interstitial first, while a video that fails or is dismissed restarts directly. The ad notices
 * arrive only between OnEnable and OnDisable, and the countdown must be cancelled before another
 * way out is taken.
 */
#include "game/ui/fail_popup.h"

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/ads/ad_manager_factory.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_constants.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/signals.h"
#include "game/ui/menu.h"
#include "game/ui/pulse.h"
#include "game/ui/ui_fade.h"
#include "game/util/task_util.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {
constexpr const char* kGameOverAnimation = "animation";
// Names the repeating call both when it is started and when it is cancelled, so the two must use
// the same string.
constexpr const char* kTimerCall = "InvokeTimer";
constexpr float kAfterAnimationSeconds = 2.0f;
constexpr float kTimerPeriod = 1.0f;    // seconds between the countdown's numbers
constexpr float kNumberPunch = 1.3f;    // the size a new number comes in at
constexpr float kNumberSettle = 0.25f;  // seconds it takes to settle
}  // namespace

void FailPopup::OnEnable() {
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    ads->RewardedAdsContinue.Subscribe({this, &FailPopup::OnRewardAdsContinue});
    ads->RewardedAdReady.Subscribe({this, &FailPopup::OnRewardedAdsReady});
    ads->RewardedAdShowFailed.Subscribe({this, &FailPopup::OnRewardedShowFail});
    ads->RewardedAdDismissed.Subscribe({this, &FailPopup::OnRewardedDismissed});
    // Kept so that OnDisable removes the listener from the same signal object it was added to.
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    adsHiddenEvent->AddListener({this, &FailPopup::OnFullscreenAdsHidden});
}

void FailPopup::OnDisable() {
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    ads->RewardedAdsContinue.Unsubscribe({this, &FailPopup::OnRewardAdsContinue});
    ads->RewardedAdReady.Unsubscribe({this, &FailPopup::OnRewardedAdsReady});
    ads->RewardedAdShowFailed.Unsubscribe({this, &FailPopup::OnRewardedShowFail});
    ads->RewardedAdDismissed.Unsubscribe({this, &FailPopup::OnRewardedDismissed});
    if (adsHiddenEvent) adsHiddenEvent->RemoveListener({this, &FailPopup::OnFullscreenAdsHidden});
}

void FailPopup::Start() { ListenToGameOverAnim(); }

// Called from Start and again at each showing, because the state may not exist at first. Comparing
// with listenedState_ keeps it to one listener per state; a second one would schedule the next
// step twice for one animation.
void FailPopup::ListenToGameOverAnim() {
    skeleton::AnimationState* state = gameOverAnim ? gameOverAnim->state() : nullptr;
    if (!state || state == listenedState_) return;
    completeListener_ = state->notices.complete.Add([this](skeleton::TrackEntry&) { ScheduleGameOverAnimCompleted(); });
    listenedState_ = state;
}

void FailPopup::OnDestroy() {
    // Compared with the skeleton's present state first: if that was replaced, listenedState_ may
    // point to a state that no longer exists and must not be followed.
    if (gameOverAnim && gameOverAnim->state() == listenedState_ && listenedState_)
        listenedState_->notices.complete.Remove(completeListener_);
}

void FailPopup::OnOpen() {
    Popup::OnOpen();
    shouldShowContinue = false;
    navigation = Navigation::NoWhere;
    Menu::instance->HideAllUI();
    if (SoundController::instance) SoundController::instance->PlaySfxIfExist(SoundController::instance->StageFail, 1.3f);
    if (ParentContinue) ParentContinue->SetActive(false);
    ShowGameOverAnim();
}

void FailPopup::OnOpenContinue(bool isSaveHim) {
    Popup::OnOpen();
    shouldShowContinue = true;
    navigation = Navigation::NoWhere;
    Menu::instance->HideAllUI();
    if (ParentContinue) ParentContinue->SetActive(false);
    // Both buttons stay hidden through the animation; ShowContinueStage brings them in, the
    // refusal later than the continue.
    if (continueButton) continueButton->gameObject().SetActive(false);
    if (noButton) noButton->gameObject().SetActive(false);
    if (videoText) videoText->SetKey(isSaveHim ? Strings::SAVE_HIM_TEXT : Strings::SAVE_HER_TEXT);
    if (SoundController::instance) SoundController::instance->PlaySfxIfExist(SoundController::instance->StageFail, 1.3f);
    ShowGameOverAnim();
}

void FailPopup::ShowGameOverAnim() {
    if (gameOverAnim) {
        gameOverAnim->gameObject().SetActive(true);
        // The skeleton is built when first active, which may be only now.
        ListenToGameOverAnim();
        // Played once, not looped. On success nothing more is done here, as the complete listener
        // carries on from the end of the animation.
        if (skeleton::AnimationState* state = gameOverAnim->state(); state && state->SetAnimation(0, kGameOverAnimation, false)) return;
    }
    // Without the animation the popup would wait for a completion that never comes.
    engine::Log::ErrorF("'{}' cannot play its game-over animation; going on without it", gameObject().Path());
    ScheduleGameOverAnimCompleted();
}

void FailPopup::ScheduleGameOverAnimCompleted() {
    TaskUtil::Schedule(
        this, [this] { OnGameOverAnimCompleted(); }, kAfterAnimationSeconds);
}

void FailPopup::OnGameOverAnimCompleted() {
    if (gameOverAnim) gameOverAnim->gameObject().SetActive(false);
    if (shouldShowContinue)
        ShowContinueStage();
    else
        AttemptToRestartLevel();
}

void FailPopup::ShowContinueStage() {
    if (continueButton) {
        engine::Transform& button = continueButton->transform();
        button.gameObject().SetActive(true);
        button.SetLocalScale({0, 0, 0});
        tween::LocalScale(button, {1, 1, 1}, 0.5f).SetEase(tween::Ease::OutBack).SetDelay(0.25f).OnComplete([this] {
            // A button that cannot be pressed does not call for a press.
            if (!continueButton || !continueButton->interactable) return;
            tweener = Pulse(continueButton->transform(), 1.1f, 0.8f, tween::Ease::InOutQuad);
        });
    }
    // The refusal appears 3 s into the offer, when the countdown shows 2.
    TaskUtil::Schedule(
        this,
        [this] {
            if (noButton) noButton->gameObject().SetActive(true);
        },
        3.0f);
    if (ParentContinue) ParentContinue->SetActive(true);
    SetGroupAlpha(ParentContinue.Get(), 0);
    FadeGroup(ParentContinue.Get(), 1, 0.25f);
    if (ContinueImage) {
        ContinueImage->fillAmount = 1;
        // At an even pace, so that the ring's segments pass at the number's steps.
        tween::FillAmount(*ContinueImage, 0, 6.0f).SetEase(tween::Ease::Linear);
    }
    timeCounter = 5;
    // The last offer may have left the number shrunk to 0.4 and faded out, so its tween is stopped
    // and its size and alpha are put back.
    numberTween_.Kill();
    if (ContinueText) {
        ContinueText->text = std::to_string(timeCounter);
        ContinueText->transform().SetLocalScale({1, 1, 1});
        ContinueText->color.a = 1;
    }
    isClickReward = false;
    // Without a video ready the button shows but cannot be pressed; OnRewardedAdsReady can still
    // enable it while the offer runs.
    if (continueButton) continueButton->interactable = Ads::AdManagerFactory::GetAdManager()->IsRewardedVideoAvailable();
    // The first call comes after 0.5 s and turns 5 into 4, then one follows each second. 0 appears
    // at 4.5 s, and the call at 5.5 s finds it and ends the offer.
    InvokeRepeating(kTimerCall, 0.5f, kTimerPeriod, [this] { InvokeTimer(); });
}

void FailPopup::InvokeTimer() {
    // Tested before counting down, so 0 stays up for a full period before the restart and the
    // number never goes below it.
    if (timeCounter <= 0) {
        CancelInvoke(kTimerCall);
        AttemptToRestartLevel();
        return;
    }
    --timeCounter;
    if (ContinueText) {
        ContinueText->text = std::to_string(timeCounter);
        PunchNumber();
    }
}

void FailPopup::PunchNumber() {
    engine::Transform& number = ContinueText->transform();
    // A punch still running would go on setting the same scale as the new one.
    numberTween_.Kill();
    number.SetLocalScale({kNumberPunch, kNumberPunch, 1});
    tween::Sequence ticks = tween::NewSequence();
    ticks.Append(tween::LocalScale(number, {1, 1, 1}, kNumberSettle).SetEase(tween::Ease::OutBack));
    // The last number goes with the ring's last segment, so nothing is left showing when the offer ends.
    if (timeCounter == 0) {
        // What is left of the period after settling: 1.0 - 0.25 = 0.75 s. The shrink follows the
        // settling and the fade joins it, so both end as the next timer call is due.
        const float rest = kTimerPeriod - kNumberSettle;
        ticks.Append(tween::LocalScale(number, {0.4f, 0.4f, 1}, rest).SetEase(tween::Ease::InQuad));
        ticks.Join(tween::Fade(*ContinueText, 0, rest).SetEase(tween::Ease::InQuad));
    }
    ticks.LinkTo(*this);
    numberTween_ = ticks;
}

void FailPopup::OnNoButtonClicked() {
    // Otherwise the countdown could run out behind an interstitial and ask for a second restart.
    CancelInvoke(kTimerCall);
    AttemptToRestartLevel();
}

void FailPopup::AttemptToRestartLevel() {
    // With an interstitial up, the restart waits for its hidden notice.
    if (!GamePlayController::instance->ShowInterstitialBefore(navigation, Navigation::RestartLevel)) RestartLevel();
}

void FailPopup::RestartLevel() {
    Menu::instance->RestartCurrentLevel();
    OnClose();
}

// The countdown is not stopped here; the two button handlers and InvokeTimer cancel it themselves
// before they go on.
void FailPopup::OnClose() {
    tweener.Kill();
    numberTween_.Kill();
    Popup::OnClose();
}

void FailPopup::OnWatchVideoContinueButtonClick() {
    if (isClickReward) return;
    // Set before the video is asked for, so a second press does nothing and OnRewardedAdsReady
    // leaves the button disabled. ShowContinueStage clears it for the next offer.
    isClickReward = true;
    CancelInvoke(kTimerCall);
    if (GameManager::instance->IsTestApp) {
        ContinueCurrentStage();
        return;
    }
    Ads::AdManagerFactory::GetAdManager()->ShowAdsToContinue();
}

void FailPopup::OnRewardAdsContinue(Ads::AAdManager&, const Ads::AdPlacement&) {
    // The watched video is entered as the latest interstitial, in world time.
    GameManager::instance->lastTimeShowInters = static_cast<double>(world().time().time);
    ContinueCurrentStage();
    Analytics::GameAnalytics::SendRewaredAdViewToAppsFlyer(GameManager::instance->GetCurrentLevelId());
}

void FailPopup::OnRewardedShowFail(Ads::AAdManager&, const Ads::EventArgs&) { RestartLevel(); }

void FailPopup::OnRewardedDismissed(Ads::AAdManager&, const Ads::EventArgs&) {
    // Otherwise the level starts over with no word of why.
    Menu::instance->DisplayNotice(Strings::VIDEO_CLOSED_EARLY_TEXT);
    RestartLevel();
}

void FailPopup::OnRewardedAdsReady(Ads::AAdManager&, const Ads::EventArgs&) {
    if (continueButton) continueButton->interactable = !isClickReward && Ads::AdManagerFactory::GetAdManager()->IsRewardedVideoAvailable();
}

// The signal comes for any full-screen ad, so navigation tells whether a restart is waiting for
// it. With NoWhere, as set at each opening, it is ignored.
void FailPopup::OnFullscreenAdsHidden() {
    if (navigation == Navigation::RestartLevel) RestartLevel();
}

// The events go out last, once the popup has been closed and the menu told to show the game,
// because opening had hidden all of the menu's UI.
void FailPopup::ContinueCurrentStage() {
    OnClose();
    Menu::instance->OnShowGame();
    Signals::Get<StartAnimationEvent>().Dispatch();
    Signals::Get<StartCurrentStageEvent>().Dispatch();
}

void FailPopup::Reflect(engine::TypeBuilder<FailPopup>& t) {
    t.Base<Popup>()
        .Field("ParentContinue", &FailPopup::ParentContinue)
        .Field("ContinueImage", &FailPopup::ContinueImage)
        .Field("ContinueText", &FailPopup::ContinueText)
        .Field("continueButton", &FailPopup::continueButton)
        .Field("noButton", &FailPopup::noButton)
        .Field("gameOverAnim", &FailPopup::gameOverAnim)
        .Field("videoText", &FailPopup::videoText)
        .Method("OnNoButtonClicked", &FailPopup::OnNoButtonClicked)
        .Method("OnWatchVideoContinueButtonClick", &FailPopup::OnWatchVideoContinueButtonClick);
}

}  // namespace Torvane::Dralen
