/*
 * Runs the main menu, the in-level display and the fit to the screen. Start schedules FitScreen,
 * which fits camera and canvas and then loads the level to play; OnShowMain and OnShowGame later
 * swap UIMenu and UIGamePlay. While enabled, the menu also listens for signals that build and
 * colour the progress bar and bring up the banner. Update repeats the fit when the screen changes.
 * The hasPlayed flag decides between logo and level label, and isPlayingAnimShow holds back the
 * buttons during the entrance.
 */
#include "game/ui/menu.h"

#include <algorithm>
#include <utility>

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene/camera.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "engine/world.h"
#include "game/ads/ad_manager_factory.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_constants.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/progress/level_manager.h"
#include "game/ui/album_popup.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/loading_panel.h"
#include "game/ui/pause_popup.h"
#include "game/ui/progress_bar_item.h"
#include "game/ui/pulse.h"
#include "game/ui/rating_popup.h"
#include "game/ui/setting_popup.h"
#include "game/ui/ui_fade.h"
#include "game/ui/ui_info_notice.h"
#include "game/ui/ui_levels_popup.h"
#include "game/ui/win_popup.h"
#include "game/util/task_util.h"
#include "game/util/utils.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {

constexpr float kAnimDuration = 0.5f;
// Width over height of a 9:16 screen, unrounded.
constexpr float kNineBySixteen = 9.0f / 16.0f;
constexpr float kLabelY = -165;

// Half the distance between the two progress-bar labels for a bar of `count` cells.
float LabelOffset(int count) {
    // Two cells put the labels at x -250 and 250; a count outside 1 to 3, zero included, takes the
    // widest offset.
    switch (count) {
        case 1: return 180;
        case 2: return 250;
        case 3: return 320;
        default: return 340;
    }
}

void PlayMenuMusic(float volume) {
    SoundController* sound = SoundController::instance;
    if (sound && !sound->Listbg.empty()) sound->PlayMusicBg(sound->Listbg.front(), volume);
}

// Puts an object of the menu out of sight: transparent and shrunk to nothing.
void Collapse(engine::GameObject* object) {
    if (!object) return;
    SetGroupAlpha(object, 0);
    object->transform().SetLocalScale({0, 0, 0});
}

// Brings an object of the menu back: it grows to full size after `scaleDelay` and fades in after
// `fadeDelay`. The growth tween, none without an object.
tween::Tween Appear(engine::GameObject* object, float scaleDelay, float fadeDelay, tween::Ease ease) {
    // An empty handle has no end to report, so a callback chained to it does not run; ShowAnimMenu
    // allows for this with the settings button.
    if (!object) return {};
    // The fade is not returned, so a caller's OnComplete waits for the growth alone. With a scale
    // delay of 1.0 and a fade delay of 0.75, the fade ends at 1.25 seconds and the growth at 1.5.
    FadeGroup(object, 1, kAnimDuration).SetDelay(fadeDelay);
    return tween::LocalScale(object->transform(), {1, 1, 1}, kAnimDuration).SetDelay(scaleDelay).SetEase(ease);
}

// No pulse for a menu hidden before its entrance finished: nothing would ever kill it, and the next
// entrance's pulse would fight it over the scale.
tween::Tween Pulse(engine::GameObject* object, float scale, float duration) {
    if (!object || !object->activeInHierarchy()) return {};
    return Torvane::Dralen::Pulse(object->transform(), scale, duration, tween::Ease::InOutQuad);
}

}  // namespace

Menu* Menu::instance = nullptr;

void Menu::Awake() {
    instance = this;
    world().SetTargetFrameRate(60);
    hasPlayed = false;
}

void Menu::OnDestroy() {
    // Cleared only while it still points here, so a menu that woke later keeps its place.
    if (instance == this) instance = nullptr;
}

void Menu::OnEnable() {
    bannerLoadedEvent = &Signals::Get<BannerLoadedEvent>();
    // Each listener added here is removed in OnDisable; the two lists must stay matched, or a
    // disabled menu would still be called and a second enabling would add a listener twice.
    Signals::Get<ShowProgressBarEvent>().AddListener({this, &Menu::OnShowProgressBar});
    Signals::Get<ChangeProgressBarEvent>().AddListener({this, &Menu::OnChangeProgressBar});
    bannerLoadedEvent->AddListener({this, &Menu::OnBannerLoaded});
}

void Menu::OnDisable() {
    if (bannerLoadedEvent) bannerLoadedEvent->RemoveListener({this, &Menu::OnBannerLoaded});
    Signals::Get<ShowProgressBarEvent>().RemoveListener({this, &Menu::OnShowProgressBar});
    Signals::Get<ChangeProgressBarEvent>().RemoveListener({this, &Menu::OnChangeProgressBar});
}

void Menu::Start() {
    // Scheduled first, so that the level still loads when the checks below fail.
    TaskUtil::Schedule(
        this, [this] { FitScreen(); }, 0.01f);
    // Without a GameConfigManager the game counts as not building, and the reload button is
    // hidden.
    const bool building = GameConfigManager::instance && GameConfigManager::instance->gameconfig.runningMode == RunningMode::StageBuilding;
    if (reloadLevelBtn) reloadLevelBtn->SetActive(building);
    if (infoNotice) {
        infoNotice->Init();
        infoNotice->gameObject().SetActive(false);
    } else {
        engine::Log::Error("Should assign Info Notice game object!");
    }
}

void Menu::FitScreen() {
    FitCameraAndCanvas();
    if (LogoGO) LogoGO->SetActive(Utils::GetCurrentScreenAspect() <= Utils::ASPECT_RATIO_FULL_HD);
    // Comes last, so the level starts with the camera size already set and passed on to
    // GameManager.
    LoadCurrentLevel();
}

void Menu::FitCameraAndCanvas() {
    // Update compares this with the screen's present generation. It is empty until the first fit,
    // which keeps Update from fitting ahead of the scheduled FitScreen.
    fittedGeneration_ = engine::Screen::generation();
    const float aspect = Utils::GetCurrentScreenAspect();
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // Screens wider than 9:16 keep a canvas as tall as a 9:16 one, which the layout fits, and gain
    // width: controls grow with the screen instead of shrinking with a taller reference.
    if (canvasScaler) {
        // The reference width over 9/16 is the height of a 9:16 canvas: a width of 1080 gives
        // 1920.
        const float tallest = canvasScaler->referenceResolution.x / kNineBySixteen;
        canvasScaler->matchWidthOrHeight = aspect <= Utils::ASPECT_RATIO_FULL_HD ? 0.0f : canvasScaler->MatchForHeight(w, h, tallest);
    }
    // Follows the change of match, because the inset is converted with the canvas's scale. It
    // checks its own references, so it can run before the scaler check below.
    KeepChoicesAboveTheBottomInset();
    if (!canvasScaler) return;
    // The camera and GameManager get the same rounded value, so code that reads either sees one
    // size.
    const float size = Utils::Round(Utils::CalculateOrthographicSize(aspect, canvasScaler->referencePixelsPerUnit), 1);
    if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = size;
    if (GameManager::instance) GameManager::instance->mainCameraOthorSize = size;
}

void Menu::KeepChoicesAboveTheBottomInset() {
    const auto* canvas = canvasScaler ? canvasScaler->GetComponent<engine::Canvas>() : nullptr;
    auto* overlay = selectStagePopup ? selectStagePopup->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvas || !overlay) return;
    // The safe area is in screen pixels and the overlay's position in canvas units: an inset of 60
    // pixels at a scale of 2 becomes 30 units.
    const float inset = engine::Screen::safeArea.bottom / engine::CanvasScale(*canvas);
    // Only ever raises the overlay, so a higher place already given to it to clear the banner is
    // kept.
    if (overlay->anchoredPosition().y < inset) overlay->SetAnchoredPosition({0, inset});
}

void Menu::Update() {
    // The banner stands at the bottom edge; controls laid out in the safe area keep clear of it.
    if (bannerShown_) {
        const engine::Rect banner = Ads::AdManagerFactory::GetAdManager()->GetBannerLayout();
        // A layout without width covers nothing. Otherwise the covered height includes the gap
        // below the banner: one 100 high standing at y 20 covers 120.
        engine::Screen::SetCovered({0, banner.width > 0 ? banner.y + banner.height : 0, 0, 0});
    }
    // A resized window or a rotated device: the same fit again, with the level kept.
    if (!fittedGeneration_ || *fittedGeneration_ == engine::Screen::generation()) return;
    FitCameraAndCanvas();
    // Called directly, because CheckToAdjustUIChooseStage does its work only once and would skip
    // the new screen size.
    if (hasAdjustedChooseStagePosY) SetUIChooseStagePosY();
}

void Menu::LoadCurrentLevel() {
    // GameManager, GamePlayController and LevelManager must all exist by now; none of them is
    // checked in this method.
    const LevelData& data = GameManager::instance->levelData;
    // Taken once: a restart or the next level goes on from wherever play has got to.
    const auto start = std::exchange(GameManager::startPoint, std::nullopt);
    // Without a start point the further of the two saved levels is taken: Current 4 and
    // LastProcessing 6 start level 6.
    const int levelId = start ? start->levelId : std::max(data.Current, data.LastProcessing);
    // A level still downloading is waited for, not passed over.
    if (engine::Resources::IsArriving(GamePlayController::LevelPath(levelId))) {
        GamePlayController::instance->LoadLevel(levelId);
        LevelManager::instance->UpdateCurrentLevel(levelId);
        return;
    }
    // An exception and a null result both fall through to the level before LastProcessing, and
    // from there to level 0 if that one does not load either. With LastProcessing at 6, level 5 is
    // tried first.
    try {
        if (auto level = engine::Resources::Load<engine::Template>(GamePlayController::LevelPath(levelId))) {
            GamePlayController::instance->StartLevelWithGameObject(*level, levelId, start ? start->stage : 0);
            LevelManager::instance->UpdateCurrentLevel(levelId, !start);
            return;
        }
    } catch (const std::exception& e) {
        engine::Log::ErrorF("Level {} cannot be started: {}", GamePlayController::LevelPath(levelId), e.what());
    }
    const int previous = data.LastProcessing - 1;
    if (GamePlayController::instance->LoadLevel(previous))
        LevelManager::instance->UpdateCurrentLevel(previous);
    else
        LoadTheFirstLevel();
}

void Menu::LoadTheFirstLevel() {
    // The current level is set first, since StartCurrentLevel goes by it.
    LevelManager::instance->UpdateCurrentLevel(0);
    GamePlayController::instance->StartCurrentLevel();
}

void Menu::RestartCurrentLevel() {
    FadeInPanel(1);
    TaskUtil::Schedule(
        this,
        [this] {
            GamePlayController::instance->StartCurrentLevel();
            FadeOutPanel();
        },
        0.15f);
}

void Menu::ReloadCurrentLevel() { ReloadLevel(GameManager::instance->levelData.Current); }

bool Menu::ReloadLevel(int levelId) {
    // Pressed at any moment: the choices or the outcome on screen belong to the level about to be
    // discarded.
    if (selectStagePopup) selectStagePopup->OnClose();
    if (winPopup && winPopup->IsOpening()) winPopup->OnClose();
    if (failPopup && failPopup->IsOpening()) failPopup->OnClose();
    if (comingSoonPopup && comingSoonPopup->IsOpening()) comingSoonPopup->OnClose();
    // Dropped from the resource cache first, so that LoadLevel reads the level anew instead of
    // getting the copy already in memory.
    engine::Resources::Evict(GamePlayController::LevelPath(levelId));
    return GamePlayController::instance->LoadLevel(levelId);
}

void Menu::FadeInPanel(float value) {
    if (!panel) return;
    panel->SetActive(true);
    StartRoutine(TaskUtil::FadeIn(panel->GetComponent<engine::Image>(), value, 0.25f, Callback<>()));
}

void Menu::FadeOutPanel() {
    if (!panel) return;
    StartRoutine(TaskUtil::FadeOut(panel->GetComponent<engine::Image>(), 0.25f, [this] {
        // Switched off only when the fade has finished, so the fade stays visible; the panel is
        // checked again because it may be gone by then.
        if (panel) panel->SetActive(false);
    }));
}

void Menu::OnShowMain() {
    PlayMenuMusic(1.3f);
    if (UIGamePlay) UIGamePlay->SetActive(false);
    // Everything is shrunk and made transparent first, so the entrance below starts from nothing
    // even if the last one left it at full size.
    ResetMainMenu();
    ShowAnimMenu();
}

void Menu::ResetMainMenu() {
    Collapse(ButtonSettingGO.Get());
    Collapse(ButtonLstLevelGO.Get());
    Collapse(startTextGO.Get());
    engine::GameObject* label = levelText ? &levelText->gameObject() : nullptr;
    // Logo and level label take turns: the logo until a game has been shown, the label with the
    // current level from then on. The one not in use is switched off.
    if (hasPlayed) {
        if (label) {
            label->SetActive(true);
            levelText->SetKey(Strings::LEVEL_TEXT_FORMAT, {std::to_string(GameManager::instance->GetCurrentLevelId())});
            Collapse(label);
        }
        if (LogoGO) LogoGO->SetActive(false);
    } else {
        if (LogoGO) LogoGO->SetActive(true);
        Collapse(LogoGO.Get());
        if (label) label->SetActive(false);
    }
}

void Menu::ShowAnimMenu() {
    // Holds back the level list and settings buttons until the settings button has grown in, 0.25
    // seconds of delay plus 0.5 of growth, so about 0.75 seconds.
    isPlayingAnimShow = true;
    if (UIMenu) {
        UIMenu->SetActive(true);
        SetCanvasOrder(UIMenu.Get(), 1);
    }
    if (ButtonSettingGO)
        Appear(ButtonSettingGO.Get(), 0.25f, 0.25f, tween::Ease::OutBack).OnComplete([this] { isPlayingAnimShow = false; });
    else
        isPlayingAnimShow = false;  // nothing would ever end the wait
    Appear(ButtonLstLevelGO.Get(), 1.0f, 0.75f, tween::Ease::OutBack);
    // The pulse waits for the growth to end, about 1.25 seconds in, because both drive the same
    // scale.
    Appear(startTextGO.Get(), 0.75f, 0.75f, tween::Ease::OutBack).OnComplete([this] {
        tweenerStartText = Pulse(startTextGO.Get(), 1.2f, 0.8f);
    });
    // Of the two, only the logo goes on to pulse; the level label comes to rest.
    if (hasPlayed)
        Appear(levelText ? &levelText->gameObject() : nullptr, 0.25f, 0.5f, tween::Ease::InQuint);
    else
        Appear(LogoGO.Get(), 0.25f, 0.5f, tween::Ease::InQuint).OnComplete([this] { tweenerLogo = Pulse(LogoGO.Get(), 1.1f, 1.2f); });
}

void Menu::OnShowGame() {
    // From here on the main menu shows the level label in place of the logo.
    hasPlayed = true;
    PlayMenuMusic(1.0f);
    if (UIMenu) UIMenu->SetActive(false);
    // The pulses do not end by themselves, and one left running would fight the next entrance over
    // the scale.
    KillPulses();
    if (UIGamePlay) UIGamePlay->SetActive(true);
    if (ParentLevel) ParentLevel->SetActive(true);
    if (selectStagePopup) selectStagePopup->OnClose();
}

void Menu::KillPulses() {
    tweenerStartText.Kill();
    tweenerLogo.Kill();
}

void Menu::HideAllUI() {
    KillPulses();
    if (UIMenu) UIMenu->SetActive(false);
    if (UIGamePlay) UIGamePlay->SetActive(false);
    // A level started from the paused game's level list starts unpaused.
    if (pausePopup && pausePopup->IsOpening()) pausePopup->OnClose();
}

void Menu::OnShowProgressBar(int count, int levelId) {
    if (progressBarParentTransform) {
        const auto& children = progressBarParentTransform->children();
        // Goes from the last child to the first, so the remaining indices hold even if a destroyed
        // child leaves the list at once.
        for (size_t i = children.size(); i-- > 0;) world().Destroy(&children[i]->gameObject());
    }
    progressBarItems.clear();
    if (progressBarParentTransform && progressBarPrefab) {
        for (int i = 0; i < count; ++i) {
            auto* item = progressBarPrefab->Instantiate(progressBarParentTransform.Get())->GetComponent<ProgressBarItem>();
            // Each cell comes from the same template, so one without the component means that the
            // rest would lack it too, and the loop ends.
            if (!item) {
                engine::Log::ErrorF("Template '{}' has no ProgressBarItem on its root; the progress bar stays empty",
                                    progressBarPrefab->path());
                break;
            }
            item->OnChangeValue(ProgressBarItemType::Normal);
            // This id is what OnChangeProgressBar compares with the current stage; a bar of three
            // cells has ids 0, 1 and 2.
            item->id = i;
            progressBarItems.emplace_back(item);
        }
    }
    const float x = LabelOffset(count);
    if (goLastLevel) {
        goLastLevel->transform().SetLocalPosition({-x, kLabelY, 0});
        goLastLevel->SetActive(true);
    }
    if (goCurrentLevel) {
        goCurrentLevel->transform().SetLocalPosition({x, kLabelY, 0});
        goCurrentLevel->SetActive(true);
    }
    // Ids start at 0 and shown numbers at 1: for id 4 this label reads 5 and the other one 6.
    if (LastLevelText) LastLevelText->text = std::to_string(levelId + 1);
    if (CurrentLevelText) {
        // On the last level there is no next number to promise: the label says the end is here.
        const bool last = LevelManager::instance && levelId + 1 >= static_cast<int>(LevelManager::instance->levels.size());
        // With ten levels, id 9 is the last, as 9 + 1 reaches 10. On other levels the empty key
        // drops one left from an earlier call, so the plain number below can show.
        CurrentLevelText->SetKey(last ? Strings::HUD_END_TEXT : "");
        CurrentLevelText->text = std::to_string(levelId + 2);
    }
}

void Menu::OnChangeProgressBar(ProgressBarItemType type) {
    const GamePlayController* gameplay = GamePlayController::instance;
    if (!gameplay || !gameplay->currentLevel) return;
    const int stage = gameplay->currentLevel->currentStage;
    // Cells are found by id; a stage without a cell changes nothing.
    for (const auto& item : progressBarItems)
        if (item && item->id == stage) {
            item->OnChangeValue(type);
            return;
        }
}

void Menu::SetForceInitLevelPopup() {
    if (levelPopup) levelPopup->ResetData();
}

void Menu::HandleTapToStartLevel() {
    GamePlayController* gameplay = GamePlayController::instance;
    if (!gameplay) return;
    // What a tap does depends on the game's state: it moves on from the story intro or the level
    // intro and is ignored in other states.
    switch (GameManager::instance->currentState) {
        case GameState::StoryIntro: gameplay->StartPlayStoryAction(); break;
        case GameState::LevelIntro: gameplay->StartPlayCurrentLevel(); break;
        default: break;
    }
}

void Menu::OnLevelButtonClick() {
    if (isPlayingAnimShow || !levelPopup) return;
    // The list is filled on the first press and later presses just open it, for as long as the
    // popup stays marked as initiated.
    if (!levelPopup->IsInitiated()) {
        levelPopup->SetIsInitiated(true);
        levelPopup->InitData(LevelManager::instance->levels);
    }
    levelPopup->OnOpen();
}

void Menu::OnSettingButtonClick() {
    if (isPlayingAnimShow || !settingPopup) return;
    settingPopup->OnOpen();
}

void Menu::ShowLoadingPanel() {
    if (loadingPanel) loadingPanel->OnOpen();
}

void Menu::HideLoadingPanel() {
    if (loadingPanel) loadingPanel->OnClose();
}

void Menu::DisplayNotice(const std::string& noticeKey) {
    if (infoNotice) infoNotice->ShowNotice(noticeKey);
}

void Menu::OnBannerLoaded() {
    // The choices are moved before the banner is displayed. ShowBannerAd asks for the same move
    // again, which does nothing once the flag is set.
    CheckToAdjustUIChooseStage();
    ShowBannerAd();
}

void Menu::ShowBannerAd() {
    if (GameManager::instance->IsTestApp) return;
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    if (!ads->IsBannerAvailable()) return;
    CheckToAdjustUIChooseStage();
    ads->DisplayBannerAd();
    // From now on Update reports the banner's area as covered in every frame.
    bannerShown_ = true;
}

void Menu::CheckToAdjustUIChooseStage() {
    if (hasAdjustedChooseStagePosY) return;
    // Besides stopping a second call, the flag tells Update to place the choices again after a
    // change of screen, which also helps when the banner has no layout yet.
    hasAdjustedChooseStagePosY = true;
    SetUIChooseStagePosY();
}

void Menu::SetUIChooseStagePosY() {
    const engine::Rect rect = Ads::AdManagerFactory::GetAdManager()->GetBannerLayout();
    // Without a banner width there is nothing to clear, and the division below would be by zero.
    if (rect.width <= 0) return;
    // The overlay's anchored y is in canvas units, so the banner's height is scaled to the canvas's
    // width rather than the screen's pixels; on a 1080-pixel-wide screen the two agree.
    const auto screenWidth = static_cast<float>(engine::Screen::width);
    // On a screen 2160 pixels wide at a scale of 2 the canvas is 1080 units wide, so a banner 2160
    // wide and 200 high takes up 100 units. Without a scaler, pixels and units count as equal.
    const float canvasWidth =
        canvasScaler ? screenWidth / canvasScaler->ScaleFactor(screenWidth, static_cast<float>(engine::Screen::height)) : screenWidth;
    // A banner standing on the home bar's inset is that much higher.
    const float y = Utils::GetBannerOptionsGapY() + (rect.y + rect.height) * (canvasWidth / rect.width);
    // A banner low enough to fit under the standard position leaves the choices where they are;
    // they are only moved for a taller one.
    if (y <= Utils::CHOOSE_STAGE_OPTION_POS_Y || !selectStagePopup) return;
    if (auto* rectTransform = selectStagePopup->GetComponent<engine::RectTransform>()) rectTransform->SetAnchoredPosition({0, y});
}

void Menu::Reflect(engine::TypeBuilder<Menu>& t) {
    // Names are tied to members by hand, so a new field or handler can be found by name only once
    // it is listed here. Running state such as hasPlayed and progressBarItems is left out.
    t.Field("canvasScaler", &Menu::canvasScaler)
        .Field("UIMenu", &Menu::UIMenu)
        .Field("ButtonSettingGO", &Menu::ButtonSettingGO)
        .Field("ButtonLstLevelGO", &Menu::ButtonLstLevelGO)
        .Field("startTextGO", &Menu::startTextGO)
        .Field("reloadLevelBtn", &Menu::reloadLevelBtn)
        .Field("LogoGO", &Menu::LogoGO)
        .Field("levelText", &Menu::levelText)
        .Field("UIGamePlay", &Menu::UIGamePlay)
        .Field("ParentLevel", &Menu::ParentLevel)
        .Field("failPopup", &Menu::failPopup)
        .Field("winPopup", &Menu::winPopup)
        .Field("levelPopup", &Menu::levelPopup)
        .Field("selectStagePopup", &Menu::selectStagePopup)
        .Field("comingSoonPopup", &Menu::comingSoonPopup)
        .Field("ratingPopup", &Menu::ratingPopup)
        .Field("settingPopup", &Menu::settingPopup)
        .Field("pausePopup", &Menu::pausePopup)
        .Field("albumPopup", &Menu::albumPopup)
        .Field("panel", &Menu::panel)
        .Field("loadingPanel", &Menu::loadingPanel)
        .Field("infoNotice", &Menu::infoNotice)
        .Field("progressBarPrefab", &Menu::progressBarPrefab)
        .Field("progressBarParentTransform", &Menu::progressBarParentTransform)
        .Field("goLastLevel", &Menu::goLastLevel)
        .Field("goCurrentLevel", &Menu::goCurrentLevel)
        .Field("LastLevelText", &Menu::LastLevelText)
        .Field("CurrentLevelText", &Menu::CurrentLevelText)
        .Method("HandleTapToStartLevel", &Menu::HandleTapToStartLevel)
        .Method("OnLevelButtonClick", &Menu::OnLevelButtonClick)
        .Method("OnSettingButtonClick", &Menu::OnSettingButtonClick)
        .Method("ShowLoadingPanel", &Menu::ShowLoadingPanel)
        .Method("HideLoadingPanel", &Menu::HideLoadingPanel)
        .Method("DisplayNotice", &Menu::DisplayNotice)
        .Method("ReloadCurrentLevel", &Menu::ReloadCurrentLevel)
        .Method("RestartCurrentLevel", &Menu::RestartCurrentLevel)
        .Method("LoadTheFirstLevel", &Menu::LoadTheFirstLevel)
        .Method("FadeInPanel", &Menu::FadeInPanel)
        .Method("FadeOutPanel", &Menu::FadeOutPanel);
}

}  // namespace Torvane::Dralen
