/*
 * Plays losses through the fail popup on the full menu and checks where each path leads. Lose
 * dispatches the LoseEvent; the popup runs its game-over animation and, for a loss on stage 0,
 * goes straight to a restart, while the later stages tried here get a continue offer with a
 * countdown. From the offer the player can watch a rewarded video and resume the stage, decline,
 * or let the time run out. Game time moves with Seconds, but advertisements run on a separate
 * clock whose notices arrive only when the queue is drained, so both must be driven.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/core/game_constants.h"
#include "game/core/game_events.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "shipped_language.h"
#include "ui_rig.h"

using namespace Torvane::Dralen;

namespace {

// Counts one bus event while it lives.
template <class Event>
class Heard {
public:
    // The bus keeps this object's address, so the same pair has to be removed in the destructor,
    // and a copy would count nothing because it was never registered.
    Heard() { Signals::Get<Event>().AddListener({this, &Heard::On}); }
    ~Heard() { Signals::Get<Event>().RemoveListener({this, &Heard::On}); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    int count = 0;

private:
    void On() { ++count; }
};

class FailPopupTest : public UiRig {
protected:
    void SetUp() override {
        UiRig::SetUp();
        StartGame();
        Seconds(0.1f);
        // Read only once the game has started and some frames have run, since the popup is reached
        // through the menu.
        fail = menu->failPopup.Get();
    }
    // A wrong choice on `stage`, as the clip controller reports it during play.
    void Lose(int stage, bool isSaveHim = false) {
        GameManager::instance->currentState = GameState::GamePlay;
        GamePlayController::instance->currentLevel->currentStage = stage;
        // Taken before the dispatch, so that a later reload shows as a different pointer. It is
        // only compared and must not be dereferenced, as the level it points to may be gone after
        // a restart.
        hostedBefore = GamePlayController::instance->currentLevel.Get();
        Signals::Get<LoseEvent>().Dispatch(isSaveHim);
    }
    // The level was started again since the loss.
    bool Restarted() const { return GamePlayController::instance->currentLevel.Get() != hostedBefore; }
    engine::GameObject* ContinueBlock() const { return fail->ParentContinue.Get(); }
    engine::GameObject* ContinueButton() const { return &fail->continueButton->gameObject(); }
    engine::GameObject* NoButton() const { return &fail->noButton->gameObject(); }
    std::string Count() const { return fail->ContinueText->text; }
    float GroupAlpha() const { return ContinueBlock()->GetComponent<engine::CanvasGroup>()->alpha; }
    // Matches the start of each recorded event, so whatever follows the event name does not
    // matter.
    int RewardedViews() const {
        return static_cast<int>(std::count_if(attribution.events.begin(), attribution.events.end(),
                                              [](const std::string& e) { return e.rfind("af_rewarded_ad_view", 0) == 0; }));
    }
    // The game-over animation (1 s) and the 2 s after it: the continue offer begins.
    void UntilOffer() { Seconds(3.02f); }

    FailPopup* fail = nullptr;
    LevelController* hostedBefore = nullptr;
};

TEST_F(FailPopupTest, ALossOnTheFirstStagePlaysTheGameOverAnimationThenRestartsWithNoButtonsEver) {
    Lose(0);
    ASSERT_TRUE(fail->IsOpening());
    EXPECT_FALSE(fail->shouldShowContinue);
    // No destination is set yet; it becomes RestartLevel once a restart has been decided, as the
    // interstitial tests show.
    EXPECT_EQ(fail->navigation, Navigation::NoWhere);
    EXPECT_EQ(audio.PlaysOf("Audio/StageFail"), 1);
    EXPECT_FLOAT_EQ(sound->audioSources.back()->volume, 1.3f);
    ASSERT_TRUE(fail->gameOverAnim->gameObject().activeSelf());
    skeleton::TrackEntry* track = fail->gameOverAnim->state()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation().name, "animation");
    EXPECT_FALSE(track->loop());

    // Steps through 29 × 0.1 s = 2.9 s and looks after each one, so even a brief appearance of the
    // offer would be caught.
    for (int i = 0; i < 29; ++i) {
        Seconds(0.1f);
        EXPECT_FALSE(ContinueBlock()->activeSelf());
    }
    EXPECT_TRUE(fail->IsOpening());  // 2.9 s: 1 s of animation, then the 2 s wait
    EXPECT_FALSE(Restarted());
    // Brings the total to 3.05 s, just past the 3 s at which the popup closes.
    Seconds(0.15f);
    EXPECT_FALSE(fail->IsOpening());
    EXPECT_FALSE(fail->gameOverAnim->gameObject().activeSelf());
    EXPECT_FALSE(ContinueBlock()->activeSelf());
    Seconds(0.2f);  // the menu's panel fade and reload
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(HostedLevel(), "Level1");
}

TEST_F(FailPopupTest, TheContinueLabelFollowsIsSaveHimInEitherLanguage) {
    const struct {
        const char* language;
        bool isSaveHim;
        const char* label;
    } cases[] = {{"zh", true, "救他"}, {"zh", false, "救她"}, {"en", true, "Save him"}, {"en", false, "Save her"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UseShippedLanguage(c.language);
        // Stage 1, because a loss on stage 0 makes no offer and would leave the label unused.
        Lose(1, c.isSaveHim);
        ASSERT_TRUE(fail->IsOpening());
        EXPECT_TRUE(fail->shouldShowContinue);
        EXPECT_EQ(fail->videoText->Shown(), c.label);
        EXPECT_FALSE(ContinueBlock()->activeSelf());
        EXPECT_FALSE(ContinueButton()->activeSelf());
        EXPECT_FALSE(NoButton()->activeSelf());
        // Closes the popup and puts the status back to Playing, so that the next round is again a
        // loss during play.
        fail->OnClose();
        GamePlayController::instance->gameStatus = GameStatus::Playing;
    }
}

TEST_F(FailPopupTest, TheOfferCountsDownShowsTheNoButtonAtThreeSecondsAndExpiresAtFiveAndAHalf) {
    Lose(1);
    UntilOffer();
    ASSERT_TRUE(ContinueBlock()->activeSelf());
    EXPECT_FALSE(fail->gameOverAnim->gameObject().activeSelf());
    EXPECT_TRUE(ContinueButton()->activeSelf());
    EXPECT_LT(ContinueButton()->transform().localScale().x, 0.05f);
    EXPECT_FALSE(NoButton()->activeSelf());
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(fail->isClickReward);
    EXPECT_EQ(fail->continueButton->interactable, Torvane::Ads::AdManagerFactory::GetAdManager()->IsRewardedVideoAvailable());

    // The number reads 4 at 0.5 s, 3 at 1.5 s, ... 0 at 4.5 s into the offer. The ring's picture has a
    // segment per number, each a sixth of a turn, and leaves the last twelfth empty: a new number comes
    // in with a punch just as the ring's end crosses into its segment.
    const engine::Transform& number = fail->ContinueText->transform();
    const std::pair<float, int> ticks[] = {{0.5f, 4}, {1.5f, 3}, {2.5f, 2}, {3.5f, 1}, {4.5f, 0}};
    float elapsed = 0;
    for (const auto& [at, shown] : ticks) {
        SCOPED_TRACE(at);
        // Stops 0.05 s short of the tick to prove the number has not changed early. For the tick
        // at 1.5 s, elapsed is 0.8, so this runs 0.65 s to 1.45 s.
        Seconds(at - 0.05f - elapsed);
        EXPECT_NE(Count(), std::to_string(shown));
        Seconds(0.05f);
        EXPECT_EQ(Count(), std::to_string(shown));
        // The ring empties evenly over 6 s: at 0.5 s it shows 5.5/6, about 0.92, and at 4.5 s it
        // shows 1.5/6 = 0.25.
        EXPECT_NEAR(fail->ContinueImage->fillAmount, (shown + 1.5f) / 6, 0.01f);
        EXPECT_GT(number.localScale().x, 1.1f);
        EXPECT_EQ(NoButton()->activeSelf(), at > 3);
        elapsed = at;
        // Zero is left out because it fades away instead of settling, so elapsed stays at 4.5 s
        // for the steps after the loop.
        if (shown > 0) {
            Seconds(0.3f);
            elapsed += 0.3f;
            EXPECT_NEAR(number.localScale().x, 1, 1e-3f) << "settled";
        }
    }
    EXPECT_NEAR(GroupAlpha(), 1, 1e-4f);
    // No video is ready here: the continue button can be neither pressed nor calls for a press.
    EXPECT_FALSE(fail->continueButton->interactable);
    EXPECT_FALSE(fail->tweener.IsPlaying());
    // From 4.5 s to 5.45 s, just before the offer expires.
    Seconds(0.95f);
    EXPECT_TRUE(fail->IsOpening());
    // The last number has gone with the ring's last segment.
    EXPECT_LT(fail->ContinueText->color.a, 0.2f);
    EXPECT_NEAR(fail->ContinueImage->fillAmount, 0.5f / 6, 0.01f);
    Seconds(0.1f);  // 5.5 s: expired
    EXPECT_FALSE(fail->IsOpening());
    EXPECT_FALSE(fail->tweener.IsPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(Restarted());
}

TEST_F(FailPopupTest, TheNoButtonRestartsAtOnceAndStopsTheCountdown) {
    Lose(2);
    UntilOffer();
    Seconds(3.05f);
    ASSERT_TRUE(NoButton()->activeSelf());
    fail->noButton->Press();
    EXPECT_FALSE(fail->IsOpening());
    // A timer left running would go on counting in the closed popup.
    EXPECT_FALSE(fail->IsInvoking("InvokeTimer"));
    // Together with the 3.05 s above this passes 5.5 s, when a surviving countdown would have
    // expired.
    Seconds(3.0f);
    EXPECT_TRUE(Restarted());
    EXPECT_FALSE(fail->IsOpening());
}

TEST_F(FailPopupTest, WithAnInterstitialDueTheFirstNoPressShowsItAndASecondRestartsAtOnce) {
    // An interstitial needs both to be due and to be loaded: time has to pass in the game, and
    // LoadAds has to bring one in.
    Seconds(31.0f);
    LoadAds();
    ASSERT_TRUE(Torvane::Ads::AdManagerFactory::GetAdManager()->IsInterstitialAdAvailable());
    Lose(1);
    UntilOffer();
    Seconds(3.05f);
    fail->noButton->Press();
    // The press only notes the destination; the popup stays open behind the advertisement until it
    // is hidden or the player presses again.
    EXPECT_EQ(fail->navigation, Navigation::RestartLevel);
    EXPECT_TRUE(fail->IsOpening());
    EXPECT_TRUE(sound->isShowingFullscreenAds);
    fail->noButton->Press();
    EXPECT_FALSE(fail->IsOpening());
    Seconds(0.2f);
    EXPECT_TRUE(Restarted());
    ads->clock.Advance(6000);  // the interstitial ends; the popup is closed and hears nothing
    ads->queue.Drain();
}

TEST_F(FailPopupTest, AnInterstitialBeforeTheRestartHoldsItUntilHidden) {
    Seconds(31.0f);
    LoadAds();
    Lose(0);
    // Past the 3 s at which a stage 0 loss would otherwise close the popup; here the interstitial
    // takes that moment and the restart waits for it.
    Seconds(3.05f);
    EXPECT_EQ(fail->navigation, Navigation::RestartLevel);
    EXPECT_TRUE(fail->IsOpening());
    // Moving the clock ends the advertisement, but the popup learns of it only when the queue is
    // drained.
    ads->clock.Advance(6000);
    ads->queue.Drain();
    EXPECT_FALSE(fail->IsOpening());
    Seconds(0.2f);
    EXPECT_TRUE(Restarted());
}

TEST_F(FailPopupTest, AWatchedRewardedVideoContinuesTheStageAndCountsTheInterstitialClockFromIt) {
    LoadAds();
    Lose(1);
    UntilOffer();
    ASSERT_TRUE(fail->continueButton->interactable);
    Seconds(0.8f);
    EXPECT_TRUE(fail->tweener.IsPlaying()) << "a ready video: the button pulses once it has grown in";
    // Both counters are made before the press, so they catch the events sent when the reward
    // arrives.
    Heard<StartAnimationEvent> resumed;
    Heard<StartCurrentStageEvent> stageAgain;
    fail->continueButton->Press();
    fail->continueButton->Press();  // a second press shows nothing more
    EXPECT_TRUE(fail->isClickReward);
    EXPECT_FALSE(fail->IsInvoking("InvokeTimer"));
    EXPECT_TRUE(sound->isShowingFullscreenAds);
    const std::string countAtPress = Count();
    Seconds(2.0f);
    EXPECT_EQ(Count(), countAtPress);  // the number stops; the indicator keeps emptying
    EXPECT_TRUE(fail->IsOpening());

    ads->clock.Advance(6000);  // watched to its end: reward, then hidden and dismissed
    ads->queue.Drain();
    EXPECT_FALSE(fail->IsOpening());
    EXPECT_EQ(resumed.count, 1);
    EXPECT_EQ(stageAgain.count, 1);
    // Only the advertisement clock has moved since the reward, and no frame has run, so the stored
    // time must equal the world's time exactly.
    EXPECT_DOUBLE_EQ(GameManager::instance->lastTimeShowInters, world->time().time);
    EXPECT_EQ(RewardedViews(), 1);
    Seconds(0.5f);
    EXPECT_FALSE(Restarted());  // the dismissal that followed found the popup closed
}

TEST_F(FailPopupTest, ARewardedVideoClosedEarlyRestartsTheLevel) {
    LoadAds();
    Lose(1);
    UntilOffer();
    fail->continueButton->Press();
    ASSERT_TRUE(ads->network.ShownAd().has_value());
    // Closes the video before its time is up, so it is hidden without a reward and the popup takes
    // the restart path.
    ads->network.Close();
    ads->queue.Drain();
    EXPECT_FALSE(fail->IsOpening());
    EXPECT_EQ(RewardedViews(), 0);
    // The player is told why the level starts over.
    EXPECT_TRUE(menu->infoNotice->gameObject().activeSelf());
    EXPECT_EQ(menu->infoNotice->notice->key, Strings::VIDEO_CLOSED_EARLY_TEXT);
    Seconds(0.2f);
    EXPECT_TRUE(Restarted());
}

TEST_F(FailPopupTest, InTheTestBuildContinueNeedsNoAdvertisementAndReportsNothing) {
    GameManager::instance->IsTestApp = true;
    Lose(1);
    UntilOffer();
    Heard<StartCurrentStageEvent> stageAgain;
    // Calls the handler directly, so the outcome does not hang on whether the button is
    // interactable with no video loaded.
    fail->OnWatchVideoContinueButtonClick();
    EXPECT_FALSE(fail->IsOpening());
    EXPECT_EQ(stageAgain.count, 1);
    EXPECT_FALSE(sound->isShowingFullscreenAds);
    EXPECT_EQ(RewardedViews(), 0);
}

TEST_F(FailPopupTest, AClosedPopupHearsNoAdvertisementResults) {
    Lose(0);
    fail->OnClose();
    // Set by hand after closing, so that a popup still listening would act on the hidden event and
    // restart. With no destination set, the test could pass without proving anything.
    fail->navigation = Navigation::RestartLevel;
    Signals::Get<FullscreenAdsHiddenEvent>().Dispatch();
    Seconds(0.3f);
    EXPECT_FALSE(Restarted());
}

}  // namespace
