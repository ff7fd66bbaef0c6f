// The main menu over the fixture scene: fitting to the screen, the entrance animation, the two
// layers, the restart fade, the reload from disk, the banner adjustment of the stage-choice overlay.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/camera.h"
#include "engine/scratch_dir.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow_world.h"
#include "game/ui/fail_popup.h"
#include "game/ui/setting_popup.h"
#include "game/ui/win_popup.h"
#include "shipped_language.h"

namespace {
using namespace Torvane::Dralen;
using testing::Contains;
using testing::IsEmpty;

class MenuTest : public FlowWorld {
protected:
    // The object must carry a CanvasGroup, as the component is used without a check.
    static float Alpha(const engine::GameObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha; }
    static engine::Vec3 Scale(const engine::GameObject& o) { return o.transform().localScale(); }
};

// The canvas height is the pixel height divided by the scale factor. 1080 x 1440 is wider than
// 9:16 and matches height: 1440 / 0.75 = 1920. 600 x 2400 matches width with a factor of 600 /
// 1080, which gives 2400 / 0.5556 = 4320. Both tall screens share the camera size 11.4.
TEST_F(MenuTest, TheScreenFitChoosesTheMatchTheLogoAndTheCameraSize) {
    struct Case {
        int width, height;
        float canvasHeight;  // in canvas units: screens wider than 9:16 keep the 9:16 canvas's height
        bool logo;
        float size;
    };
    for (const Case& c : {Case{1080, 1920, 1920, true, 9.6f}, Case{1080, 1440, 1920, false, 7.2f}, Case{1080, 2400, 2400, true, 11.4f},
                          Case{600, 2400, 4320, true, 11.4f}}) {
        SCOPED_TRACE(c.height);
        // The size has to be set before the scene is created, because the menu fits itself during
        // its first frames.
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        engine::World run;  // a first scene of its own
        // This world is separate from the fixture's, so the draining of the ad queue has to be
        // added to it by hand.
        run.AddEarlySystem([this](const engine::Time&) { ads.queue.Drain(); });
        engine::Template::Load("Scenes/Flow")->Instantiate(nullptr);
        for (int i = 0; i < 3; ++i) run.Step(kFrame);
        const engine::CanvasScaler& scaler = *menu().canvasScaler;
        EXPECT_NEAR(static_cast<float>(c.height) / scaler.ScaleFactor(static_cast<float>(c.width), static_cast<float>(c.height)),
                    c.canvasHeight, 0.5f);
        EXPECT_EQ(scaler.matchWidthOrHeight == 0, c.logo) << "matches width exactly where the logo shows";
        EXPECT_EQ(menu().LogoGO->activeSelf(), c.logo);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, c.size);
        ASSERT_TRUE(gameplay().currentLevel);
        // Before the first play the menu shows the logo, whatever the screen.
        Clip("Intro").OnEndClip();
        EXPECT_TRUE(menu().LogoGO->activeSelf());
        EXPECT_FALSE(menu().levelText->gameObject().activeSelf());
    }
}

TEST_F(MenuTest, AResizedScreenIsFittedAgainWithTheLevelKeptAndTheBannerMarkedCovered) {
    Boot();
    // The address is kept to show later that resizing leaves the same level object in place and
    // does not load another.
    engine::GameObject* level = &gameplay().currentLevel->gameObject();
    Signals::Get<BannerLoadedEvent>().Dispatch();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(engine::Screen::covered.bottom, Torvane::Ads::AdManagerFactory::GetAdManager()->GetBannerLayout().height)
        << "a banner at the bottom edge";

    // Turned to landscape: a 3:4 column 810 x 1080, a 7.2 camera, a canvas still 1920 units tall.
    engine::Screen::Resize(1920, 1080);
    Seconds(0.1f);
    EXPECT_EQ(&gameplay().currentLevel->gameObject(), level);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 7.2f);
    // The manager keeps its own copy of the camera size, which has to follow the camera.
    EXPECT_FLOAT_EQ(manager().mainCameraOthorSize, 7.2f);
    EXPECT_NEAR(1080 / menu().canvasScaler->ScaleFactor(810, 1080), 1920, 0.5f);
    // The screen is shared by the whole program, so its size is put back for whatever runs next.
    engine::Screen::Resize(1080, 1920);
}

TEST_F(MenuTest, TheEntranceAnimationHoldsTheButtonsForThreeQuartersOfASecond) {
    Boot();
    // Ends the intro clip by hand; the entrance starts from there, and the times below count from
    // this call.
    Clip("Intro").OnEndClip();
    EXPECT_TRUE(menu().isPlayingAnimShow);
    EXPECT_EQ(menu().UIMenu->GetComponent<engine::Canvas>()->sortingOrder, 1);
    for (engine::GameObject* o :
         {menu().ButtonSettingGO.Get(), menu().ButtonLstLevelGO.Get(), menu().startTextGO.Get(), menu().LogoGO.Get()}) {
        EXPECT_EQ(Alpha(*o), 0) << o->name();
        EXPECT_EQ(Scale(*o), (engine::Vec3{0, 0, 0})) << o->name();
    }
    // The two waits lie on either side of 0.75 s: at 0.7 s the click has no effect, at 0.8 s the
    // same click opens the popup.
    Seconds(0.7f);
    menu().OnSettingButtonClick();
    EXPECT_FALSE(menu().settingPopup->IsOpening()) << "ignored during the entrance";
    Seconds(0.1f);
    EXPECT_FALSE(menu().isPlayingAnimShow);
    menu().OnSettingButtonClick();
    EXPECT_TRUE(menu().settingPopup->IsOpening());
    // Switched off directly, so that the popup is out of the way for the rest of the test without
    // a closing animation.
    menu().settingPopup->gameObject().SetActive(false);

    Seconds(1.0f);
    // The logo is left out here, and the size is checked on the level list button alone, because
    // the start text and the logo are pulsing by now.
    for (engine::GameObject* o : {menu().ButtonSettingGO.Get(), menu().ButtonLstLevelGO.Get(), menu().startTextGO.Get()}) {
        EXPECT_FLOAT_EQ(Alpha(*o), 1) << o->name();
    }
    EXPECT_EQ(Scale(*menu().ButtonLstLevelGO), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(menu().tweenerStartText.IsPlaying()) << "the start text pulses";
    EXPECT_TRUE(menu().tweenerLogo.IsPlaying()) << "the logo pulses";

    TapToPlay();
    EXPECT_FALSE(menu().tweenerStartText.IsPlaying());
    EXPECT_FALSE(menu().tweenerLogo.IsPlaying());
    EXPECT_TRUE(menu().hasPlayed);
    EXPECT_TRUE(menu().ParentLevel->activeSelf());
}

TEST_F(MenuTest, AnEntranceCutShortByATapLeavesNoPulseOnTheHiddenMenu) {
    Boot();
    Clip("Intro").OnEndClip();
    // Just past the 0.75 s during which input is held, so the tap counts, yet too early for the
    // pulses to have begun.
    Seconds(0.8f);
    TapToPlay();  // before the start text and the logo have grown in
    // Long enough for the pulses to have started if the tap had not stopped what leads up to them;
    // in an entrance left alone they are playing 1.8 s after the intro.
    Seconds(1.0f);
    EXPECT_FALSE(menu().tweenerStartText.IsPlaying());
    EXPECT_FALSE(menu().tweenerLogo.IsPlaying());
}

TEST_F(MenuTest, AfterThePlayerHasPlayedTheMenuShowsTheLevelNumberInsteadOfTheLogo) {
    // Has to come before Boot so that the menu starts with the progress in place. Saved level 1 is
    // shown as "Level 2", since ids count from 0. The clip to end is then the story's intro.
    SaveProgress(1, 1);
    Boot();
    Clip("Story/Intro").OnEndClip();
    Seconds(1.6f);  // the entrance, with the logo's pulse
    TapToPlay();
    menu().OnShowMain();
    const engine::GameObject& label = menu().levelText->gameObject();
    EXPECT_TRUE(label.activeSelf());
    // Changed twice while the label is visible: the second text can only be right if the open
    // label follows the switch.
    UseShippedLanguage("zh");
    EXPECT_EQ(menu().levelText->Shown(), "关卡 2");
    UseShippedLanguage("en");
    EXPECT_EQ(menu().levelText->Shown(), "Level 2") << "an open text follows a change of language at once";
    EXPECT_FALSE(menu().LogoGO->activeSelf());
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(label), 1);
    EXPECT_EQ(Scale(label), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(menu().tweenerLogo.IsPlaying()) << "only the logo pulses";
}

TEST_F(MenuTest, ARestartReloadsTheLevelBehindTheFadePanel) {
    Boot();
    // A Ref, not a plain pointer, because it turns false once its object is destroyed. That lets
    // the test tell a destroyed level from one that was merely replaced.
    const engine::Ref<engine::GameObject> before = &level().gameObject();
    menu().RestartCurrentLevel();
    EXPECT_TRUE(menu().panel->activeSelf());
    // The reload is due at 0.15 s: at 0.1 s the old level is still there, at 0.2 s the new one is
    // in place with the panel still covering it, and by 0.5 s the panel is gone.
    Seconds(0.1f);
    EXPECT_EQ(&level().gameObject(), before.Get());
    Seconds(0.1f);
    EXPECT_NE(&level().gameObject(), before.Get()) << "reloaded 0.15 s after the fade began";
    EXPECT_FALSE(before);
    EXPECT_EQ(level().gameObject().name(), "Level1");
    EXPECT_TRUE(menu().panel->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(menu().panel->activeSelf());
}

TEST_F(MenuTest, AReloadReadsTheLevelFromDiskAgainWhereARestartUsesTheLoadedOne) {
    ScratchDir assets;
    // The test rewrites a level file, so it works on a copy. The root has to point there before
    // Boot, or the first load would come from elsewhere.
    std::filesystem::copy(DRALEN_TEST_DATA "/levels", assets.Path(), std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(assets.Path());
    Boot();
    ASSERT_EQ(level().countStageShowInLevel, 3);
    const auto file = assets / "LevelNormal/Level1.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // 26 is the length of the text searched for, and the replacement is just as long. If the file
    // lacks that text, replace throws and the test fails at this line.
    text.replace(text.find("\"countStageShowInLevel\": 3"), 26, "\"countStageShowInLevel\": 2");
    // The unnamed stream is closed at the end of the statement, so the new text is on disk before
    // the level is started again.
    std::ofstream(file) << text;

    // Starts from the template already in memory, hence still 3 although the file now says 2.
    gameplay().StartCurrentLevel();
    EXPECT_EQ(level().countStageShowInLevel, 3);
    menu().ReloadCurrentLevel();
    EXPECT_EQ(level().countStageShowInLevel, 2);
    EXPECT_EQ(menu().progressBarItems.size(), 2u) << "the progress bar is rebuilt for the new template";
    EXPECT_EQ(state(), GameState::LevelIntro);
}

TEST_F(MenuTest, AReloadWhileTheChoicesAreOfferedTakesThemAway) {
    PlayToFirstChoice();
    ASSERT_TRUE(choices().IsOpening());
    menu().ReloadCurrentLevel();
    Frames(1);
    EXPECT_FALSE(choices().IsOpening()) << "its buttons belong to the discarded level";
    EXPECT_EQ(state(), GameState::LevelIntro);
    EXPECT_EQ(level().currentStage, 0);

    // The type is spelled out because the two popups are of different classes, from which a plain
    // braced list could not work out a common element type.
    for (Popup* outcome : std::initializer_list<Popup*>{menu().winPopup.Get(), menu().failPopup.Get()}) {
        outcome->OnOpen();
        menu().ReloadCurrentLevel();
        Seconds(1.0f);  // past a closing animation
        EXPECT_FALSE(outcome->IsOpening()) << "an outcome of the discarded level";
    }
}

TEST_F(MenuTest, TheStageChoiceOverlayMovesAboveATallBannerOnce) {
    struct Case {
        int width, height;
        float y;  // the overlay's anchored y afterwards
    };
    // 1080 x 1920 rounds to 0.56: gap 20 + banner 170. 300 x 652 (0.46): the canvas is 1080 units
    // wide whatever the pixels, so the overlay goes to 40 + 170.
    for (const Case& c : {Case{1080, 1920, 190}, Case{300, 652, 210}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        engine::World run;
        engine::Template::Load("Scenes/Flow")->Instantiate(nullptr);
        for (int i = 0; i < 3; ++i) run.Step(kFrame);
        auto* overlay = menu().selectStagePopup->GetComponent<engine::RectTransform>();
        // The overlay's new place depends on the banner's height, so a banner has to be available
        // before the event is sent.
        ASSERT_TRUE(Torvane::Ads::AdManagerFactory::GetAdManager()->IsBannerAvailable());
        if (ads.network.ShownAd()) FAIL() << "an ad was left on screen";

        Signals::Get<BannerLoadedEvent>().Dispatch();
        EXPECT_FLOAT_EQ(overlay->anchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(overlay->anchoredPosition().x, 0);
        EXPECT_TRUE(menu().hasAdjustedChooseStagePosY);
        EXPECT_FALSE(ads.network.VisibleBanners().empty());

        // A later banner on a wider screen moves nothing, but is shown again.
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        // Hidden first, so that a banner visible after the event must have been shown by it. The
        // overlay keeps its first offset even though the screen has changed.
        Torvane::Ads::AdManagerFactory::GetAdManager()->HideBannerAd();
        ASSERT_TRUE(ads.network.VisibleBanners().empty());
        Signals::Get<BannerLoadedEvent>().Dispatch();
        EXPECT_FLOAT_EQ(overlay->anchoredPosition().y, c.y);
        EXPECT_FALSE(ads.network.VisibleBanners().empty());
        // The ad network belongs to the fixture and outlives each case's world, so the banner is
        // taken down before the next case.
        Torvane::Ads::AdManagerFactory::GetAdManager()->HideBannerAd();
    }
}

TEST_F(MenuTest, WithoutABannerTheStageChoiceOverlayStillClearsTheHomeBar) {
    engine::Screen::Resize(540, 960, {0, 45, 0, 0});  // half a 1080 x 1920 canvas: 90 units
    Boot();
    EXPECT_FLOAT_EQ(menu().selectStagePopup->GetComponent<engine::RectTransform>()->anchoredPosition().y, 90);
}

TEST_F(MenuTest, TheTestBuildShowsNoBanner) {
    Boot();
    // Booting may already have put a banner up; without this the check below could see that one
    // and not the effect of the event.
    Torvane::Ads::AdManagerFactory::GetAdManager()->HideBannerAd();
    manager().IsTestApp = true;
    Signals::Get<BannerLoadedEvent>().Dispatch();
    EXPECT_TRUE(ads.network.VisibleBanners().empty());
    EXPECT_TRUE(menu().hasAdjustedChooseStagePosY) << "the overlay is still adjusted";
}

TEST_F(MenuTest, AMissingNoticeIsAnErrorAndTheLevelStillLoads) {
    // Creates the scene without Boot, so that the notice can be removed before the first frame, in
    // which the menu looks for it.
    engine::Template::Load("Scenes/Flow")->Instantiate(nullptr);
    menu().infoNotice = nullptr;
    Frames(3);
    EXPECT_THAT(Errors(), Contains("Should assign Info Notice game object!"));
    EXPECT_TRUE(gameplay().currentLevel);
}

TEST_F(MenuTest, TheReloadButtonShowsOnlyWhenBuildingStages) {
    for (RunningMode mode : {RunningMode::Production, RunningMode::StageBuilding}) {
        // A new world for each mode, since the menu settles the button in its first frame and
        // would not show the effect of a later change.
        engine::World run;
        engine::Template::Load("Scenes/Flow")->Instantiate(nullptr);
        GameConfigManager::instance->gameconfig.runningMode = mode;  // before the menu's first frame
        run.Step(kFrame);
        EXPECT_EQ(menu().reloadLevelBtn->activeSelf(), mode == RunningMode::StageBuilding);
    }
}

}  // namespace
