/*
 * Plays the fixture game's popups, buttons and notice through whole frames and checks what a
 * player would see and hear: active objects, scales, alphas, the hosted level, saved switches and
 * sound plays. SetUp starts the game and lets the menu load its level; a test then opens, presses
 * or dispatches a signal, steps time and looks again. Effects often wait for an animation to end,
 * so the lengths of the waits are part of the checks. Several tests reopen something while it is
 * still closing, to prove that the old ending does not act on the new showing.
 */
#include <gtest/gtest.h>

#include "engine/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/game_constants.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/progress/section_settings.h"
#include "game/ui/base_button.h"
#include "game/ui/item_choose_button.h"
#include "game/util/comfort.h"
#include "shipped_language.h"
#include "ui_rig.h"

using namespace Torvane::Dralen;

namespace {

// The component is used unchecked, so the object must exist and carry a CanvasGroup itself;
// parents and children are not searched.
float GroupAlpha(engine::GameObject* o) { return o->GetComponent<engine::CanvasGroup>()->alpha; }
int CanvasOrder(engine::GameObject* o) { return o->GetComponent<engine::Canvas>()->sortingOrder; }

class UiPopupsTest : public UiRig {
protected:
    void SetUp() override {
        // Has to come first, as it creates the world and the audio device that StartGame fills.
        UiRig::SetUp();
        StartGame();
        Seconds(0.1f);  // the menu has loaded the level to resume
    }
};

TEST_F(UiPopupsTest, TheFixtureGameStartsOnTheFirstLevelWithEveryPopupClosed) {
    EXPECT_EQ(HostedLevel(), "Level1");
    for (const char* popup :
         {"WinPopup", "FailPopup", "LevelPopup", "ChooseStagePopup", "ComingSoonPopup", "RatingPopup", "SettingPopup", "LoadingPanel"}) {
        SCOPED_TRACE(popup);
        ASSERT_NE(Find<Popup>(popup), nullptr);
        EXPECT_FALSE(Find<Popup>(popup)->IsOpening());
    }
    // gtest evaluates the streamed message only when the check fails, so indexing the first error
    // is never reached with an empty list.
    EXPECT_TRUE(engine::Log::Lines(engine::LogLevel::Error).empty()) << engine::Log::Lines(engine::LogLevel::Error)[0];
}

TEST_F(UiPopupsTest, APopupIsOpenExactlyWhileItsObjectIsActiveInTheHierarchy) {
    auto* popup = Find<Popup>("LoadingPanel");
    popup->OnOpen();
    EXPECT_TRUE(popup->IsOpening());
    // The panel's own active flag stays set here, which is why waking the canvas brings the popup
    // back without another OnOpen.
    Object("")->SetActive(false);  // the whole canvas
    EXPECT_FALSE(popup->IsOpening());
    Object("")->SetActive(true);
    EXPECT_TRUE(popup->IsOpening());
    popup->OnClose();
    EXPECT_FALSE(popup->IsOpening());
}

// --- Buttons -------------------------------------------------------------------------------------

class BaseButtonTest : public UiPopupsTest {
protected:
    // A button on the UI that counts its actions through a tap counter wired as its callback.
    BaseButton* AddButton(bool silent, float percent = 110) {
        engine::GameObject* o = world->CreateObject("Bouncy", &Object("")->transform());
        auto* button = o->AddComponent<BaseButton>();
        // True means that the tap makes no sound.
        button->isbtnSound = silent;
        button->percentScale = percent;
        auto* target = Find<SettingPopup>("SettingPopup");  // any callable: opens the settings
        const engine::TypeInfo* type = engine::TypeRegistry::FindFor(typeid(SettingPopup));
        // The action is stored as an object, a type and a method found by name, so the type must
        // already be registered, which SetUp does. Tests see that the action ran by the settings
        // popup being open.
        button->completedAnimCallback.AddCall(
            {engine::Ref<engine::GameObject>(&target->gameObject()), type, type->FindMethod("OnOpen"), {}});
        return button;
    }
    // Counts over the whole journal since the fixture was made, so a test that starts after other
    // taps has to compare with an earlier count.
    int Taps() const { return audio.PlaysOf("Audio/Button"); }
};

TEST_F(BaseButtonTest, TwoTapsWithinTheBounceGiveOneSoundOneBounceAndOneAction) {
    BaseButton* button = AddButton(false);
    button->transform().SetLocalScale({2, 2, 2});
    button->ButtonClick();
    EXPECT_TRUE(button->isAnimRun);
    EXPECT_EQ(Taps(), 1);
    EXPECT_FLOAT_EQ(sound->audioSources.back()->volume, 1.3f);
    Frames(2);
    // The first bounce is still running, so this tap is dropped whole: no second sound and no
    // restart of the scale.
    button->ButtonClick();
    EXPECT_EQ(Taps(), 1);
    Frames(2);  // at the peak, 0.05 s in
    // The peak is 110 percent of the resting scale, 2 * 1.1 = 2.2. A tween starts on the frame
    // after it is made, so four frames give three running ones, 3/60 = 0.05 s.
    EXPECT_NEAR(button->transform().localScale().x, 2.2f, 0.03f);
    EXPECT_NEAR(button->transform().localScale().y, 2.2f, 0.03f);
    EXPECT_LT(button->transform().localScale().z, 0.1f);  // the peak's z is 0
    // The action belongs to the end of the bounce, so at the peak nothing has opened yet.
    EXPECT_FALSE(Find<SettingPopup>("SettingPopup")->IsOpening());
    Seconds(0.07f);
    EXPECT_FALSE(button->isAnimRun);
    // The bounce must return to the scale the button had before the tap, including z, and not to a
    // fixed 1.
    EXPECT_EQ(button->transform().localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_TRUE(Find<SettingPopup>("SettingPopup")->IsOpening());
}

TEST_F(BaseButtonTest, ASilentButtonBouncesAndActsWithoutASoundAndBelowHundredPercentShrinks) {
    BaseButton* button = AddButton(true, 80);
    button->ButtonClick();
    Frames(3);
    EXPECT_NEAR(button->transform().localScale().x, 0.8f, 0.03f);
    Seconds(0.1f);
    EXPECT_EQ(Taps(), 0);
    EXPECT_TRUE(Find<SettingPopup>("SettingPopup")->IsOpening());
}

TEST_F(BaseButtonTest, WithEffectsSwitchedOffTheTapIsSilentToo) {
    BaseButton* button = AddButton(false);
    // The button itself is not silent here; the sound controller's switch suppresses the effect,
    // while the bounce and the action still run.
    sound->TurnSound(false);
    button->ButtonClick();
    Seconds(0.15f);
    EXPECT_EQ(Taps(), 0);
    EXPECT_TRUE(Find<SettingPopup>("SettingPopup")->IsOpening());
}

// --- Notice --------------------------------------------------------------------------------------

TEST_F(UiPopupsTest, ADefaultNoticeRisesFromTheCentreForThreeSecondsFadesAndHides) {
    UIInfoNotice* notice = menu->infoNotice.Get();
    ASSERT_TRUE(notice->notice);  // bound by the menu before its first frame
    EXPECT_FALSE(notice->gameObject().activeSelf());
    // The rig starts with no language, where texts show their keys, so one has to be chosen before
    // the notice is displayed.
    UseShippedLanguage("zh");
    menu->DisplayNotice(Strings::NETWORK_ERROR_MESSAGE);
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_EQ(notice->notice->Shown(), "没有网络连接，请检查网络。");
    // The centre of the rig's 1080 by 2280 screen.
    EXPECT_EQ(notice->transform().position(), (engine::Vec3{540, 1140, 0}));
    EXPECT_EQ(notice->notice->color, (engine::Color{0, 0, 0, 1}));
    Seconds(3.0f);
    // The flight ends 10 percent above its start: 1140 * 1.1 = 1254.
    EXPECT_NEAR(notice->transform().position().y, 1140 * 1.1f, 1.0f);
    EXPECT_NEAR(notice->notice->color.a, 1.0f, 0.05f);
    Seconds(0.25f);
    // 3.25 s in, the fade is partway, so the bounds are wide; 0.3 s later it has ended and the
    // object is hidden.
    EXPECT_GT(notice->notice->color.a, 0.05f);
    EXPECT_LT(notice->notice->color.a, 0.9f);
    Seconds(0.3f);
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_FALSE(notice->sequence.IsPlaying());
}

TEST_F(UiPopupsTest, ASecondNoticeRestartsTheFlightWithItsOwnTextAndADownNoticeEndsLower) {
    UIInfoNotice* notice = menu->infoNotice.Get();
    notice->ShowNotice(Strings::COMMON_ERROR_MESSAGE);
    Seconds(3.2f);  // fading
    notice->ShowNotice(200, 1000, Strings::NETWORK_ERROR_MESSAGE, NoticeFlyingDirection::Down, 1.0f);
    EXPECT_EQ(notice->notice->key, Strings::NETWORK_ERROR_MESSAGE);
    // The first notice was caught half faded, so a new one has to restore full opacity as well as
    // replace the text.
    EXPECT_EQ(notice->notice->color.a, 1.0f);
    EXPECT_TRUE(notice->gameObject().activeSelf());
    Seconds(1.0f);
    // Downwards the flight ends 10 percent below its start: 1000 * 0.9 = 900. The last argument
    // made the flight 1 s long instead of the default 3 s.
    EXPECT_NEAR(notice->transform().position().y, 900, 1.0f);
    EXPECT_FLOAT_EQ(notice->transform().position().x, 200);
    Seconds(0.6f);
    EXPECT_FALSE(notice->gameObject().activeSelf());
}

TEST_F(UiPopupsTest, ANoticeDestroyedInFlightEndsItsFlight) {
    UIInfoNotice* notice = menu->infoNotice.Get();
    notice->ShowNotice("bye");
    Seconds(1.0f);
    const size_t flying = tween::Manager::Get().Count();
    world->Destroy(&notice->gameObject());
    Frames(2);
    EXPECT_EQ(world->Find("UI/Notice"), nullptr);
    // Other tweens may be running, so the counts are compared: exactly one, the notice's own
    // flight, has to disappear with its object.
    EXPECT_EQ(tween::Manager::Get().Count(), flying - 1);
}

// --- Loading panel -------------------------------------------------------------------------------

TEST_F(UiPopupsTest, TheLoadingPanelSpinsWhileOpenAndStopsWhereItIsWhenClosed) {
    auto* panel = menu->loadingPanel.Get();
    panel->OnClose();  // before it was ever opened
    EXPECT_FALSE(panel->IsOpening());
    menu->ShowLoadingPanel();
    Frames(1);  // before its first frame the panel settles its icons
    EXPECT_EQ(panel->rotationDelta, (engine::Vec3{0, 0, -360}));
    EXPECT_TRUE(Object("LoadingPanel/Spinner")->activeSelf());
    EXPECT_FALSE(Object("LoadingPanel/SpinnerIOS")->activeSelf());
    Seconds(0.25f);
    const float quarter = Object("LoadingPanel/Spinner")->transform().eulerAngles().z;
    // The icon turns -360 degrees a second, so 0.25 s gives -90, which is 270 after wrapping.
    // Adding 720 keeps fmod's operand positive, and the margin of 8 degrees allows for one frame,
    // which is 6.
    EXPECT_NEAR(std::fmod(quarter + 720, 360), 270, 8);
    Seconds(1.0f);  // endless: a full turn later it is back where it was
    EXPECT_TRUE(panel->rotationTweener.IsPlaying());
    menu->HideLoadingPanel();
    EXPECT_FALSE(panel->IsOpening());
    EXPECT_FALSE(panel->rotationTweener.IsPlaying());
    const float stopped = Object("LoadingPanel/Spinner")->transform().eulerAngles().z;
    Seconds(0.2f);
    EXPECT_EQ(Object("LoadingPanel/Spinner")->transform().eulerAngles().z, stopped);
    // Closing a panel that is already closed must change nothing.
    menu->HideLoadingPanel();
    EXPECT_FALSE(panel->IsOpening());
}

// --- Coming soon ---------------------------------------------------------------------------------

TEST_F(UiPopupsTest, ComingSoonGrowsInAndClosedDuringPlayStartsOverFromTheFirstLevel) {
    menu->LoadTheFirstLevel();
    // Level indexes start at 0, so index 2 is "Level3", the last one in the fixture.
    LevelManager::instance->UpdateCurrentLevel(2);
    ASSERT_TRUE(GamePlayController::instance->LoadLevel(2));
    GameManager::instance->currentState = GameState::GamePlay;
    // Asking for a level past the end returns false and opens the coming-soon popup, which is why
    // the test never opens it directly.
    ASSERT_FALSE(GamePlayController::instance->LoadLevel(3));  // no fourth level
    auto* soon = menu->comingSoonPopup.Get();
    EXPECT_TRUE(soon->IsOpening());
    EXPECT_EQ(CanvasOrder(&soon->gameObject()), 6);
    EXPECT_EQ(GroupAlpha(Object("ComingSoonPopup/Panel")), 0);
    // 0.77 s rounds to 46 frames, of which 45 move the tween: 0.75 s.
    Seconds(0.77f);  // a tween runs from the frame after it is made
    EXPECT_NEAR(Object("ComingSoonPopup/Panel")->transform().localScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(GroupAlpha(&soon->gameObject()), 1);
    EXPECT_FLOAT_EQ(GroupAlpha(Object("ComingSoonPopup/Panel")), 1);
    EXPECT_EQ(HostedLevel(), "Level3");

    Object("ComingSoonPopup/Panel/Close")->GetComponent<engine::Button>()->Press();
    Seconds(0.2f);
    EXPECT_TRUE(soon->IsOpening());  // visible through its fade
    // Starting over waits for the end of the fade, so the old level is still hosted while the
    // popup can be seen.
    EXPECT_EQ(HostedLevel(), "Level3");
    Seconds(0.1f);
    EXPECT_FALSE(soon->IsOpening());
    EXPECT_EQ(HostedLevel(), "Level1");
    EXPECT_EQ(GameManager::instance->levelData.Current, 0);
}

TEST_F(UiPopupsTest, ComingSoonClosedOutsidePlayOnlyHides) {
    // The state at closing decides what follows: in GamePlay the first level is loaded again, in
    // LevelIntro the popup just hides.
    GameManager::instance->currentState = GameState::LevelIntro;
    auto* soon = menu->comingSoonPopup.Get();
    soon->OnOpen();
    Seconds(0.8f);
    soon->OnClose();
    Seconds(0.3f);
    EXPECT_FALSE(soon->IsOpening());
    EXPECT_EQ(HostedLevel(), "Level1");
    // Closing shrinks the panel to 0.8 rather than leaving it at full size.
    EXPECT_NEAR(Object("ComingSoonPopup/Panel")->transform().localScale().x, 0.8f, 1e-3f);
}

TEST_F(UiPopupsTest, ComingSoonReopenedDuringTheCloseFadeStaysOpenAndKeepsTheLevel) {
    menu->LoadTheFirstLevel();
    LevelManager::instance->UpdateCurrentLevel(2);
    ASSERT_TRUE(GamePlayController::instance->LoadLevel(2));
    GameManager::instance->currentState = GameState::GamePlay;
    auto* soon = menu->comingSoonPopup.Get();
    soon->OnOpen();
    Seconds(0.8f);
    soon->OnClose();
    // Short enough for the close fade to be still running; it would be over by 0.3 s, and the
    // first level would already be back.
    Seconds(0.1f);
    soon->OnOpen();
    Seconds(0.8f);
    EXPECT_TRUE(soon->IsOpening());
    EXPECT_FLOAT_EQ(GroupAlpha(&soon->gameObject()), 1);
    EXPECT_NEAR(Object("ComingSoonPopup/Panel")->transform().localScale().x, 1, 1e-4f);
    EXPECT_EQ(HostedLevel(), "Level3") << "the old fade's end started the first level over";
}

// --- Settings ------------------------------------------------------------------------------------

TEST_F(UiPopupsTest, SettingsShowTheSavedSwitchesAndAnimateIn) {
    // Saved before opening, because OnOpen is what brings the icons in line with the stored
    // switches.
    SectionSettings::SetSoundEnable(true);
    SectionSettings::SetMusicEnable(false);
    auto* settings = menu->settingPopup.Get();
    settings->OnOpen();
    EXPECT_TRUE(settings->isShow);
    EXPECT_TRUE(Object("SettingPopup/Panel/SoundOn")->activeSelf());
    EXPECT_FALSE(Object("SettingPopup/Panel/MusicOn")->activeSelf());
    // The starting pose is set inside OnOpen, so the panel is never drawn at full size before its
    // animation begins.
    EXPECT_FLOAT_EQ(Object("SettingPopup/Panel")->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(GroupAlpha(Object("SettingPopup/Panel")), 0);
    // 0.27 s rounds to 16 frames, 15 of them running: 0.25 s.
    Seconds(0.27f);
    EXPECT_NEAR(Object("SettingPopup/Panel")->transform().localScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(GroupAlpha(Object("SettingPopup/Panel")), 1);
}

TEST_F(UiPopupsTest, TheSoundSwitchIsSavedAndObeyedAtOnce) {
    auto* settings = menu->settingPopup.Get();
    settings->OnOpen();
    engine::AudioSource& loop = *sound->ListSourceLooop[0];
    // Started by hand so that the switch has a playing loop to stop.
    loop.Play();
    const int tapsBefore = audio.PlaysOf("Audio/Button");

    // The new setting applies before the tap effect is requested, so switching off plays none and
    // switching on plays one.
    settings->OnSoundButtonClick();  // on → off
    EXPECT_EQ(prefs->GetInt("SoundEnable"), 0);
    EXPECT_FALSE(Object("SettingPopup/Panel/SoundOn")->activeSelf());
    EXPECT_FALSE(SoundController::IsSound);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(audio.PlaysOf("Audio/Button"), tapsBefore);
    // Effects requested while the switch is off are dropped, whoever asks for them.
    sound->PlaySfxIfExist(sound->StageFail, 1.3f);
    EXPECT_EQ(audio.PlaysOf("Audio/StageFail"), 0);

    settings->OnSoundButtonClick();  // off → on, with the tap effect
    EXPECT_EQ(prefs->GetInt("SoundEnable"), 1);
    EXPECT_TRUE(Object("SettingPopup/Panel/SoundOn")->activeSelf());
    EXPECT_TRUE(SoundController::IsSound);
    EXPECT_EQ(audio.PlaysOf("Audio/Button"), tapsBefore + 1);
    EXPECT_FLOAT_EQ(sound->audioSources.back()->volume, 1.3f);
}

TEST_F(UiPopupsTest, TheMusicSwitchIsSavedAndObeyedAtOnce) {
    auto* settings = menu->settingPopup.Get();
    settings->OnOpen();
    ASSERT_TRUE(sound->bgSoundSource->isPlaying());
    const int tapsBefore = audio.PlaysOf("Audio/Button");
    // Pressed through the fixture's own button, so its wiring to the popup is covered too; the
    // second change calls the method directly.
    Object("SettingPopup/Panel/MusicSwitch")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(prefs->GetInt("MusicEnable"), 0);
    EXPECT_FALSE(Object("SettingPopup/Panel/MusicOn")->activeSelf());
    EXPECT_FALSE(sound->bgSoundSource->isPlaying());
    const int musicPlays = audio.PlaysOf("Audio/Music");
    // The music clip lasts 2 s, so this wait is long enough for a restart at the end of the track
    // to show up.
    Seconds(2.5f);
    EXPECT_EQ(audio.PlaysOf("Audio/Music"), musicPlays);

    settings->OnMusicButtonClick();
    EXPECT_EQ(prefs->GetInt("MusicEnable"), 1);
    EXPECT_TRUE(sound->bgSoundSource->isPlaying());
    EXPECT_EQ(audio.PlaysOf("Audio/Button"), tapsBefore);  // the music switch plays no effect
}

TEST_F(UiPopupsTest, TheSwitchesSurviveARestartOfTheGame) {
    menu->settingPopup->OnSoundButtonClick();
    menu->settingPopup->OnMusicButtonClick();
    // The saved settings belong to the fixture, not to the world, so they outlive this call.
    // Pointers into the old world do not: menu and sound are usable again only after StartGame has
    // set them anew.
    NewWorld();
    // Drops the plays of the first run, so the journal has to stay empty through a start with both
    // switches off.
    audio.plays.clear();
    StartGame();
    EXPECT_FALSE(SoundController::IsSound);
    EXPECT_FALSE(SoundController::IsMusic);
    EXPECT_TRUE(audio.plays.empty());
    menu->settingPopup->OnOpen();
    EXPECT_FALSE(Object("SettingPopup/Panel/SoundOn")->activeSelf());
    EXPECT_FALSE(Object("SettingPopup/Panel/MusicOn")->activeSelf());
}

TEST_F(UiPopupsTest, SettingsCloseAtOnceAndClearIsShowWhenTheFadeEnds) {
    auto* settings = menu->settingPopup.Get();
    settings->OnOpen();
    Seconds(0.3f);
    Object("SettingPopup/Panel/Close")->GetComponent<engine::Button>()->Press();
    // IsOpening and isShow part ways here: the popup counts as closed at the press, while isShow
    // stays set until the panel's closing animation ends.
    EXPECT_FALSE(settings->IsOpening());
    EXPECT_TRUE(settings->isShow);
    Seconds(0.27f);
    EXPECT_FALSE(settings->isShow);
    EXPECT_NEAR(GroupAlpha(Object("SettingPopup/Panel")), 0, 1e-4f);
    EXPECT_NEAR(Object("SettingPopup/Panel")->transform().localScale().z, 0, 1e-4f);
}

TEST_F(UiPopupsTest, SettingsReopenedDuringTheCloseFadeStayOpen) {
    auto* settings = menu->settingPopup.Get();
    settings->OnOpen();
    settings->OnClose();
    // The closing animation needs about 0.25 s, so it is still under way. If its end were still
    // handled after the reopening, it would clear isShow and leave the panel transparent.
    Seconds(0.1f);
    settings->OnOpen();
    Seconds(0.5f);
    EXPECT_TRUE(settings->IsOpening());
    EXPECT_TRUE(settings->isShow);
    EXPECT_FLOAT_EQ(GroupAlpha(Object("SettingPopup/Panel")), 1);
}

// --- Choose stage --------------------------------------------------------------------------------

class ChooseStageTest : public UiPopupsTest {
protected:
    // The items are left at their defaults, since only their number matters. Each call fills and
    // returns the same popup object, so a pointer from an earlier call stays usable.
    ChooseStagePopup* Show(int items) {
        menu->selectStagePopup->OnInitListItemButton(std::vector<ChooseItem>(static_cast<size_t>(items)));
        return menu->selectStagePopup.Get();
    }
};

TEST_F(ChooseStageTest, OneButtonPerItemInOrderAndTheShowingPopsIn) {
    ChooseStagePopup* popup = Show(3);
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_TRUE(popup->isShow);
    EXPECT_FALSE(popup->isClick);
    // The popup grows from nothing, so it is already open and filled with buttons while its scale
    // is still zero.
    EXPECT_EQ(popup->transform().localScale(), (engine::Vec3{0, 0, 0}));
    ASSERT_EQ(popup->lstItemChoose.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->lstItemChoose[i]->ID, i);
        EXPECT_EQ(popup->lstItemChoose[i]->currentPopup.Get(), popup);
        EXPECT_EQ(&popup->lstItemChoose[i]->transform().parent()->gameObject(), &popup->gameObject());
    }
    // 31 frames with 30 running, which is 0.5 s.
    Seconds(0.52f);
    EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-4f);

    popup->lstItemChoose[2]->GetComponent<engine::Button>()->Press();
    // The first press sets isClick, which blocks later picks until the popup is shown again; only
    // button 2 gets its mask.
    popup->lstItemChoose[0]->GetComponent<engine::Button>()->Press();  // a second tap is ignored
    EXPECT_TRUE(popup->isClick);
    EXPECT_TRUE(popup->lstItemChoose[2]->maskBlur->activeSelf());
    EXPECT_FALSE(popup->lstItemChoose[0]->maskBlur->activeSelf());
}

TEST_F(ChooseStageTest, WithReducedMotionTheChoicesStandAtOnceAndAPickDoesNotPop) {
    Comfort::SetReducedMotion(true);
    ChooseStagePopup* popup = Show(2);
    // Read with no frame in between: the full scale must be set directly, not reached by a very
    // short animation.
    EXPECT_EQ(popup->transform().localScale(), (engine::Vec3{1, 1, 1}));
    popup->lstItemChoose[1]->GetComponent<engine::Button>()->Press();
    // Switched back before any frame runs, so the loop proves that neither the showing nor the
    // pick left an animation waiting to start.
    Comfort::SetReducedMotion(false);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_EQ(popup->transform().localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(popup->lstItemChoose[1]->maskBlur->transform().localScale(), (engine::Vec3{1, 1, 1}));
    }
}

TEST_F(ChooseStageTest, AnOutcomeMarksItsButtonAndClosesASecondLaterEvenWhenNoButtonMatches) {
    ChooseStagePopup* popup = Show(3);
    Frames(1);
    Signals::Get<ChooseFailItem>().Dispatch(1);
    EXPECT_TRUE(popup->lstItemChoose[1]->FailCollect->activeSelf());
    EXPECT_FALSE(popup->lstItemChoose[0]->FailCollect->activeSelf());
    // The close is due one second after the outcome, so the popup is open at 0.95 s and closed by
    // 1.05 s.
    Seconds(0.95f);
    EXPECT_TRUE(popup->IsOpening());
    Seconds(0.1f);
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_FALSE(popup->isShow);

    popup = Show(2);
    Frames(1);
    // With two buttons the IDs are 0 and 1, so 7 marks neither. The popup must close all the same,
    // or it would stay on screen after the outcome.
    Signals::Get<ChooseSuccessItem>().Dispatch(7);
    for (const auto& button : popup->lstItemChoose) EXPECT_FALSE(button->SuccessCollect->activeSelf());
    Seconds(1.05f);
    EXPECT_FALSE(popup->IsOpening());

    Signals::Get<ChooseSuccessItem>().Dispatch(0);  // closed: not heard
    EXPECT_FALSE(popup->lstItemChoose[0]->SuccessCollect->activeSelf());
}

TEST_F(ChooseStageTest, ShowingAgainDiscardsThePreviousButtonsAndResetsTheTap) {
    ChooseStagePopup* popup = Show(3);
    // Stands in for a pick made during the previous showing.
    popup->isClick = true;
    Show(2);
    EXPECT_FALSE(popup->isClick);
    ASSERT_EQ(popup->lstItemChoose.size(), 2u);
    // The list is replaced at once, but destroyed objects can stay in the hierarchy until a frame
    // has run. Only then must the child count be 2 and not 3 + 2 = 5.
    Frames(1);
    EXPECT_EQ(popup->transform().childCount(), 2u);
}

TEST_F(ChooseStageTest, AShowingSoonAfterAnOutcomeIsNotClosedByTheOldClose) {
    ChooseStagePopup* popup = Show(2);
    Frames(1);
    Signals::Get<ChooseSuccessItem>().Dispatch(0);
    Seconds(0.4f);  // the next stage's intro is short
    Show(3);
    // The old close was due 1 s after the outcome, 0.6 s into this wait. Staying open at 1.4 s
    // shows that the new showing cancelled it.
    Seconds(1.0f);
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_EQ(popup->lstItemChoose.size(), 3u);
}

}  // namespace
