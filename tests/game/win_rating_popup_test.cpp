/*
 * Wins levels in the full UI rig and follows what the player sees next. A win event opens the win
 * popup, whose timeline brings in the fireworks, the result and then the button; a press loads the
 * next level, waits for an interstitial or opens the coming-soon popup. At the configured level
 * the rating popup appears too, and the offer is remembered in the preferences so it is not
 * repeated. The rating tests reuse the same fixture but open that popup directly. Times add up
 * from call to call, so the order of the waits matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/progress/section_settings.h"
#include "ui_rig.h"

using namespace Torvane::Dralen;

namespace {

float GroupAlpha(engine::GameObject* o) { return o->GetComponent<engine::CanvasGroup>()->alpha; }

class WinPopupTest : public UiRig {
protected:
    void SetUp() override {
        UiRig::SetUp();
        StartGame();
        Seconds(0.1f);  // level 1 is current and hosted
        // Both pointers are borrowed from the menu and can be read only once the game has started.
        win = menu->winPopup.Get();
        rating = menu->ratingPopup.Get();
    }
    // The stage's last success, as the clip controller reports it during play.
    void Win() {
        // Set by hand, so a test can win again whatever state the previous popup left behind.
        GameManager::instance->currentState = GameState::GamePlay;
        Signals::Get<WinEvent>().Dispatch();
    }
    void PressNext() { Object("WinPopup/Next")->GetComponent<engine::Button>()->Press(); }
    // Wins the current level, waits for the button and takes it.
    void WinAndMoveOn() {
        Win();
        // The button is up by 1.77 s; pressing sooner could find it still inactive. The short wait
        // after the press outlasts the 0.01 s fade.
        Seconds(1.8f);
        PressNext();
        Seconds(0.05f);
    }

    WinPopup* win = nullptr;
    RatingPopup* rating = nullptr;
};

// The checks bracket each step: fully shown by 0.3 s, fireworks by 0.52 s, result and sound
// between 0.52 and 0.77 s, button between 0.77 and 1.77 s.
TEST_F(WinPopupTest, OpeningRevealsFireworksResultAndAPulsingButtonOnItsTimeline) {
    Win();
    ASSERT_TRUE(win->IsOpening());
    // Level ids count from 0: winning level 1 gives id 0 and unlocks levels[1], which is level 2.
    EXPECT_EQ(win->levelId, 0);
    EXPECT_FALSE(win->isClickEnabled);
    EXPECT_EQ(win->navigation, Navigation::NoWhere);
    EXPECT_FLOAT_EQ(GroupAlpha(&win->gameObject()), 0);
    EXPECT_EQ(win->transform().localScale(), (engine::Vec3{0.75f, 0.75f, 0.75f}));
    EXPECT_FALSE(win->fireWork->activeSelf());
    EXPECT_FALSE(win->btnNextGO->activeSelf());
    EXPECT_FALSE(win->ParentContinue->activeSelf());
    EXPECT_EQ(GameManager::instance->levelData.LastWin, 0);  // progress saved right after opening
    EXPECT_TRUE(LevelManager::instance->levels[1].unlocked);

    Seconds(0.3f);
    EXPECT_FLOAT_EQ(GroupAlpha(&win->gameObject()), 1);
    EXPECT_NEAR(win->transform().localScale().x, 1, 1e-4f);
    Seconds(0.22f);
    EXPECT_TRUE(win->fireWork->activeSelf());
    EXPECT_FALSE(win->ParentContinue->activeSelf());
    EXPECT_EQ(audio.PlaysOf("Audio/LevelSuccess"), 0);

    Seconds(0.25f);  // 0.77 s
    EXPECT_TRUE(win->ParentContinue->activeSelf());
    EXPECT_TRUE(win->isClickEnabled);
    EXPECT_EQ(audio.PlaysOf("Audio/LevelSuccess"), 1);
    // The source keeps the requested 1.3 as it is, without limiting it to 1.
    EXPECT_FLOAT_EQ(sound->audioSources.back()->volume, 1.3f);
    EXPECT_FALSE(win->btnNextGO->activeSelf());

    Seconds(1.0f);  // 1.77 s
    ASSERT_TRUE(win->btnNextGO->activeSelf());
    EXPECT_FLOAT_EQ(GroupAlpha(win->ParentContinue.Get()), 1);
    // The button has only just been switched on and grows from almost nothing before it pulses.
    EXPECT_LT(win->btnNextGO->transform().localScale().x, 0.05f);
    EXPECT_TRUE(win->tweener.IsPlaying());
    EXPECT_FALSE(rating->IsOpening());  // level 1 is not the rating level
    Seconds(2.0f);                      // pulsing between 1 and 1.2
    const float pulse = win->btnNextGO->transform().localScale().x;
    // The bounds leave 0.01 on either side, so the check does not depend on the phase of the
    // pulse.
    EXPECT_GE(pulse, 0.99f);
    EXPECT_LE(pulse, 1.21f);
}

TEST_F(WinPopupTest, PressesBeforeTheResultAreIgnored) {
    Win();
    Seconds(0.5f);
    // Calls the handler directly, because the button itself is still inactive at 0.5 s. An
    // accepted press would have closed the popup within the 0.1 s that follows.
    win->OnNextLevelButtonClick();
    Seconds(0.1f);
    EXPECT_TRUE(win->IsOpening());
    EXPECT_EQ(HostedLevel(), "Level1");
}

TEST_F(WinPopupTest, TheButtonLoadsTheNextLevelAndTheFadeOutClosesThePopup) {
    Win();
    Seconds(1.8f);
    PressNext();
    // The level changes inside the press itself; only the closing of the popup needs further
    // frames.
    EXPECT_EQ(HostedLevel(), "Level2");
    EXPECT_EQ(GameManager::instance->levelData.Current, 1);
    EXPECT_FALSE(win->tweener.IsPlaying());
    EXPECT_TRUE(win->IsOpening());  // fading for 0.01 s
    Seconds(0.05f);
    EXPECT_FALSE(win->IsOpening());
}

TEST_F(WinPopupTest, TheRatingPopupIsOfferedOnceAtTheConfiguredLevel) {
    WinAndMoveOn();  // level 1
    ASSERT_EQ(HostedLevel(), "Level2");
    EXPECT_FALSE(SectionSettings::HasRate());

    Win();  // level 2 is androidRateLevel in the fixture configuration
    // The offer comes between 1.7 and 1.77 s, so the two waits pin it to a window of 0.07 s.
    Seconds(1.7f);
    EXPECT_FALSE(rating->IsOpening());
    Seconds(0.07f);
    EXPECT_TRUE(rating->IsOpening());
    EXPECT_TRUE(SectionSettings::HasRate());
    EXPECT_EQ(prefs->GetInt("RateKey"), 1);
    rating->OnClose();
    PressNext();
    Seconds(0.05f);

    LevelManager::instance->UpdateCurrentLevel(1);  // back to level 2 and win it again
    ASSERT_TRUE(GamePlayController::instance->LoadLevel(1));
    Win();
    Seconds(2.0f);
    // The button shows that the timeline has passed the moment of the offer, so the closed rating
    // popup means it was withheld, not merely late.
    EXPECT_TRUE(win->btnNextGO->activeSelf());
    EXPECT_FALSE(rating->IsOpening());
}

TEST_F(WinPopupTest, PastTheLastLevelTheButtonOpensComingSoonAndTheCurrentLevelStays) {
    // Index 2 is level 3, the last one, so there is no next level to load.
    LevelManager::instance->UpdateCurrentLevel(2);
    ASSERT_TRUE(GamePlayController::instance->LoadLevel(2));
    WinAndMoveOn();
    EXPECT_TRUE(menu->comingSoonPopup->IsOpening());
    EXPECT_FALSE(win->IsOpening());
    EXPECT_EQ(GameManager::instance->levelData.Current, 2);
    EXPECT_EQ(HostedLevel(), "Level3");
}

TEST_F(WinPopupTest, WhenTheInterstitialIsDueTheNextLevelWaitsForItToBeHidden) {
    Seconds(31.0f);  // past the first-interstitial threshold
    LoadAds();
    ASSERT_TRUE(Torvane::Ads::AdManagerFactory::GetAdManager()->IsInterstitialAdAvailable());
    Win();
    Seconds(1.8f);
    PressNext();
    // The destination is stored while the ad is up and acted on when the ad is hidden.
    EXPECT_EQ(win->navigation, Navigation::NextLevel);
    EXPECT_TRUE(sound->isShowingFullscreenAds);  // the music paused for it
    EXPECT_EQ(HostedLevel(), "Level1");
    EXPECT_TRUE(win->IsOpening());

    // The ad runs on its own clock and queue, which Seconds does not stand in for here. Draining
    // the queue delivers the hidden notice, and the level changes within that call.
    ads->clock.Advance(6000);  // the ad runs out and is hidden
    ads->queue.Drain();
    EXPECT_EQ(HostedLevel(), "Level2");
    EXPECT_FALSE(sound->isShowingFullscreenAds);
    Seconds(0.05f);
    EXPECT_FALSE(win->IsOpening());
}

TEST_F(WinPopupTest, ASecondPressWhileTheInterstitialIsUpLoadsAtOnceAndTheLaterHiddenNoticeFindsThePopupClosed) {
    Seconds(31.0f);
    LoadAds();
    Win();
    Seconds(1.8f);
    PressNext();
    ASSERT_EQ(win->navigation, Navigation::NextLevel);
    PressNext();
    EXPECT_EQ(HostedLevel(), "Level2");
    Seconds(0.05f);
    EXPECT_FALSE(win->IsOpening());
    ads->clock.Advance(6000);
    ads->queue.Drain();
    Frames(1);
    EXPECT_EQ(HostedLevel(), "Level2");
    // Still 1: had the late notice moved on a second time, the current level would be 2.
    EXPECT_EQ(GameManager::instance->levelData.Current, 1);
}

// --- Rating --------------------------------------------------------------------------------------

class RatingPopupTest : public WinPopupTest {
protected:
    engine::GameObject* Star(int i) const { return Object("RatingPopup/Stars/Star" + std::to_string(i + 1)); }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        // The first child of a star is its lit picture, so its active state tells whether the star
        // is lit.
        for (int i = 0; i < 5; ++i) lit.push_back(Star(i)->transform().GetChild(0)->gameObject().activeSelf());
        return lit;
    }
    // Stars count from 0, so Tap(2) gives three stars.
    void Tap(int star) { Star(star)->GetComponent<engine::Button>()->Press(); }
    engine::GameObject* Stars() const { return rating->ContentGO.Get(); }
    engine::GameObject* Thanks() const { return rating->ContentGoThankyou.Get(); }
};

TEST_F(RatingPopupTest, OpeningRecordsTheOfferAtOnceUnlightsTheStarsAndGrowsTheStarPanelIn) {
    // Light every star first, so that finding them dark proves OnOpen cleared them.
    for (int i = 0; i < 5; ++i) Star(i)->transform().GetChild(0)->gameObject().SetActive(true);
    rating->OnOpen();
    EXPECT_TRUE(SectionSettings::HasRate());
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    EXPECT_TRUE(Stars()->activeSelf());
    EXPECT_FALSE(Thanks()->activeSelf());
    EXPECT_EQ(Stars()->transform().localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(GroupAlpha(Stars()), 0);
    EXPECT_EQ(rating->GetComponent<engine::Canvas>()->sortingOrder, 6);
    Seconds(0.77f);
    EXPECT_NEAR(Stars()->transform().localScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(GroupAlpha(&rating->gameObject()), 1);
    EXPECT_FLOAT_EQ(GroupAlpha(Stars()), 1);
}

TEST_F(RatingPopupTest, ThreeStarsLeadToTheThankYouViewWhichClosesOnItsOwn) {
    rating->OnOpen();
    Seconds(0.8f);
    Tap(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(GroupAlpha(&rating->gameObject()), 1);
    Seconds(0.1f);  // the star panel shrinks while the popup fades out
    EXPECT_LT(GroupAlpha(&rating->gameObject()), 1);
    EXPECT_LT(Stars()->transform().localScale().x, 1);
    Seconds(0.25f);  // 0.8 s after the tap: the thank-you view grows in
    EXPECT_FALSE(Stars()->activeSelf());
    ASSERT_TRUE(Thanks()->activeSelf());
    EXPECT_LT(Thanks()->transform().localScale().x, 1);
    Seconds(0.8f);
    EXPECT_NEAR(Thanks()->transform().localScale().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(GroupAlpha(Thanks()), 1);
    // This reaches 2.5 s after the tap, with the thanks still showing; the next wait ends at 2.9
    // s, after the fade.
    Seconds(0.9f);
    EXPECT_TRUE(rating->IsOpening());
    Seconds(0.4f);  // then 1 s of thanks and a 0.25 s fade
    EXPECT_FALSE(rating->IsOpening());
    EXPECT_EQ(review.requests, 0);
}

TEST_F(RatingPopupTest, FiveStarsRequestTheInAppReviewAndClose) {
    rating->OnOpen();
    Seconds(0.8f);
    Tap(4);
    EXPECT_EQ(Lit(), std::vector<bool>(5, true));
    Seconds(0.45f);
    // The request is made between 0.45 and 0.55 s after the tap, before the popup has closed.
    EXPECT_EQ(review.requests, 0);
    Seconds(0.1f);
    EXPECT_EQ(review.requests, 1);
    EXPECT_TRUE(rating->IsOpening());
    Seconds(0.3f);
    EXPECT_FALSE(rating->IsOpening());
    EXPECT_FALSE(Thanks()->activeSelf());
}

TEST_F(RatingPopupTest, EachTapSchedulesItsOwnOutcomeAndEarlierStarsStayLit) {
    rating->OnOpen();
    Seconds(0.8f);
    Tap(3);
    Tap(1);
    // Tapping the second star after the fourth puts none out: four stay lit.
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, false}));
    Tap(4);
    Seconds(0.55f);
    // Three taps lead to exactly one request: the lower ratings add none and do not cancel the one
    // for five stars.
    EXPECT_EQ(review.requests, 1);
}

}  // namespace
