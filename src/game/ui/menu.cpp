#include "game/ui/menu.h"

#include <fmt/format.h>

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/scene/camera.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_manager_factory.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/progress/level_manager.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/rating_popup.h"
#include "game/ui/win_popup.h"
#include "game/ui/loading_panel.h"
#include "game/ui/progress_bar_item.h"
#include "game/ui/setting_popup.h"
#include "game/ui/ui_info_notice.h"
#include "game/ui/ui_levels_popup.h"
#include "game/util/task_util.h"
#include "game/util/utils.h"

namespace Torvane::Dralen {

Menu* Menu::instance = nullptr;

void Menu::Awake() {
    instance = this;
    world().SetTargetFrameRate(60);
    hasPlayed = false;
}

void Menu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Menu::OnEnable() {
    bannerLoadedEvent = &Signals::Get<BannerLoadedEvent>();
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
    TaskUtil::Schedule(this, [this] { FitScreen(); }, 0.01f);
    if (reloadLevelBtn)
        reloadLevelBtn->SetActive(GameConfigManager::instance &&
                                  GameConfigManager::instance->gameconfig.runningMode == RunningMode::StageBuilding);
    if (infoNotice) {
        infoNotice->Init();
        infoNotice->gameObject().SetActive(false);
    } else {
        engine::Log::Error("Should assign Info Notice game object!");
    }
}

void Menu::FitScreen() {
    const float aspect = Utils::GetCurrentScreenAspect();
    const bool narrow = aspect <= Utils::ASPECT_RATIO_FULL_HD;
    if (canvasScaler) canvasScaler->matchWidthOrHeight = narrow ? 0.0f : 1.0f;
    if (LogoGO) LogoGO->SetActive(narrow);
    const float ppu = canvasScaler ? canvasScaler->referencePixelsPerUnit : engine::CanvasScaler{}.referencePixelsPerUnit;
    if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = Utils::Round(Utils::CalculateOrthographicSize(aspect, ppu), 1);
    LoadCurrentLevel();
}

void Menu::LoadCurrentLevel() {
    const auto& data = GameManager::instance->levelData;
    const int levelId = std::max(data.Current, data.LastProcessing);
    if (auto level = engine::Resources::Load<engine::Template>(GamePlayController::LevelPath(levelId))) {
        GamePlayController::instance->StartLevelWithGameObject(*level, levelId);
        LevelManager::instance->UpdateCurrentLevel(levelId);
        return;
    }
    if (GamePlayController::instance->LoadLevel(data.LastProcessing - 1))
        LevelManager::instance->UpdateCurrentLevel(data.LastProcessing - 1);
    else
        LoadTheFirstLevel();
}

void Menu::LoadTheFirstLevel() {
    LevelManager::instance->UpdateCurrentLevel(0);
    GamePlayController::instance->StartCurrentLevel();
}

void Menu::RestartCurrentLevel() {
    FadeInPanel(1);
    TaskUtil::Schedule(this, [this] {
        GamePlayController::instance->StartCurrentLevel();
        FadeOutPanel();
    }, 0.15f);
}

void Menu::FadeInPanel(float value) {
    if (!panel) return;
    panel->SetActive(true);
    StartRoutine(TaskUtil::FadeIn(panel->GetComponent<engine::Image>(), value, 0.25f, Callback<>()));
}

void Menu::FadeOutPanel() {
    if (!panel) return;
    StartRoutine(TaskUtil::FadeOut(panel->GetComponent<engine::Image>(), 0.25f, [this] { panel->SetActive(false); }));
}

void Menu::OnShowMain() {
    if (SoundController::instance && !SoundController::instance->Listbg.empty())
        SoundController::instance->PlayMusicBg(SoundController::instance->Listbg[0], 1.3f);
    if (UIGamePlay) UIGamePlay->SetActive(false);
    ResetMainMenu();
    ShowAnimMenu();
}

namespace {

// Hidden and shrunk to nothing, ready to grow in.
void Collapse(engine::GameObject* go) {
    if (!go) return;
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    go->transform().SetLocalScale({0, 0, 0});
}

// Grows `go` to full size and fades its group in, as the entrance table gives.
tween::Tween GrowIn(engine::GameObject& go, float scaleDelay, tween::Ease scaleEase, float fadeDelay) {
    if (auto* group = go.GetComponent<engine::CanvasGroup>()) tween::Fade(*group, 1, 0.5f).SetDelay(fadeDelay);
    return tween::LocalScale(go.transform(), {1, 1, 1}, 0.5f).SetDelay(scaleDelay).SetEase(scaleEase);
}

tween::Tween Pulse(engine::GameObject& go, float scale, float duration) {
    return tween::LocalScale(go.transform(), {scale, scale, scale}, duration)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::InOutQuad);
}

}  // namespace

void Menu::ResetMainMenu() {
    Collapse(ButtonSettingGO.Get());
    Collapse(ButtonLstLevelGO.Get());
    Collapse(startTextGO.Get());
    if (hasPlayed) {
        if (levelText) {
            levelText->gameObject().SetActive(true);
            levelText->text = fmt::format("关卡 {0}", GameManager::instance->levelData.Current + 1);
            Collapse(&levelText->gameObject());
        }
        if (LogoGO) LogoGO->SetActive(false);
    } else {
        if (LogoGO) {
            LogoGO->SetActive(true);
            Collapse(LogoGO.Get());
        }
        if (levelText) levelText->gameObject().SetActive(false);
    }
}

void Menu::ShowAnimMenu() {
    isPlayingAnimShow = true;
    if (UIMenu) {
        UIMenu->SetActive(true);
        if (auto* canvas = UIMenu->GetComponent<engine::Canvas>()) canvas->sortingOrder = 1;
    }
    if (ButtonSettingGO)
        GrowIn(*ButtonSettingGO, 0.25f, tween::Ease::OutBack, 0.25f).OnComplete([this] { isPlayingAnimShow = false; });
    else
        isPlayingAnimShow = false;
    if (ButtonLstLevelGO) GrowIn(*ButtonLstLevelGO, 1.0f, tween::Ease::OutBack, 0.75f);
    if (startTextGO)
        GrowIn(*startTextGO, 0.75f, tween::Ease::OutBack, 0.75f).OnComplete([this] {
            if (startTextGO) tweenerStartText = Pulse(*startTextGO, 1.2f, 0.8f);
        });
    if (hasPlayed) {
        if (levelText) GrowIn(levelText->gameObject(), 0.25f, tween::Ease::InQuint, 0.5f);
    } else if (LogoGO) {
        GrowIn(*LogoGO, 0.25f, tween::Ease::InQuint, 0.5f).OnComplete([this] {
            if (LogoGO) tweenerLogo = Pulse(*LogoGO, 1.1f, 1.2f);
        });
    }
}

void Menu::HandleTapToStartLevel() {
    if (!GameManager::instance || !GamePlayController::instance) return;
    switch (GameManager::instance->currentState) {
        case GameState::StoryIntro: GamePlayController::instance->StartPlayStoryAction(); break;
        case GameState::LevelIntro: GamePlayController::instance->StartPlayCurrentLevel(); break;
        default: break;
    }
}

void Menu::ReloadCurrentLevel() {
    const int levelId = GameManager::instance->levelData.Current;
    // Drop the parsed copy so that the file as it is on disk now is read.
    engine::Resources::Evict(GamePlayController::LevelPath(levelId));
    GamePlayController::instance->LoadLevel(levelId);
}

void Menu::CheckToAdjustUIChooseStage() {
    if (hasAdjustedChooseStagePosY) return;
    hasAdjustedChooseStagePosY = true;
    SetUIChooseStagePosY();
}

void Menu::SetUIChooseStagePosY() {
    const engine::Rect rect = Ads::AdManagerFactory::GetAdManager()->GetBannerLayout();
    if (rect.width <= 0) return;
    const float gap = Utils::GetBannerOptionsGapY();
    const float y = gap + rect.height * (static_cast<float>(engine::Screen::width) / rect.width);
    if (y <= Utils::CHOOSE_STAGE_OPTION_POS_Y || !selectStagePopup) return;
    if (auto* rt = selectStagePopup->gameObject().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, y});
}

void Menu::OnBannerLoaded() {
    CheckToAdjustUIChooseStage();
    ShowBannerAd();
}

void Menu::ShowBannerAd() {
    if (GameManager::instance && GameManager::instance->IsTestApp) return;
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    if (!ads->IsBannerAvailable()) return;
    CheckToAdjustUIChooseStage();
    ads->DisplayBannerAd();
}

void Menu::OnShowGame() {
    hasPlayed = true;
    if (SoundController::instance && !SoundController::instance->Listbg.empty())
        SoundController::instance->PlayMusicBg(SoundController::instance->Listbg[0], 1.0f);
    if (UIMenu) UIMenu->SetActive(false);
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
}

void Menu::OnShowProgressBar(int count, int levelId) {
    if (!progressBarParentTransform || !progressBarPrefab) return;
    const auto& children = progressBarParentTransform->children();
    for (size_t i = children.size(); i-- > 0;) world().Destroy(&children[i]->gameObject());
    progressBarItems.clear();
    for (int i = 0; i < count; ++i) {
        auto* item = progressBarPrefab->Instantiate(progressBarParentTransform.Get())->GetComponent<ProgressBarItem>();
        item->OnChangeValue(ProgressBarItemType::Normal);
        item->id = i;
        progressBarItems.emplace_back(item);
    }
    const float x = count == 1 ? 180.0f : count == 2 ? 250.0f : count == 3 ? 320.0f : 340.0f;
    if (goLastLevel) {
        goLastLevel->transform().SetLocalPosition({-x, -165, 0});
        goLastLevel->SetActive(true);
    }
    if (goCurrentLevel) {
        goCurrentLevel->transform().SetLocalPosition({x, -165, 0});
        goCurrentLevel->SetActive(true);
    }
    if (LastLevelText) LastLevelText->text = std::to_string(levelId + 1);
    if (CurrentLevelText) CurrentLevelText->text = std::to_string(levelId + 2);
}

void Menu::OnChangeProgressBar(ProgressBarItemType type) {
    for (const auto& item : progressBarItems)
        if (item && item->id == GamePlayController::instance->currentLevel->currentStage) {
            item->OnChangeValue(type);
            return;
        }
}

void Menu::SetForceInitLevelPopup() {
    if (levelPopup) levelPopup->ResetData();
}

void Menu::OnLevelButtonClick() {
    if (isPlayingAnimShow) return;
    if (!levelPopup->IsInitiated()) {
        levelPopup->SetIsInitiated(true);
        levelPopup->InitData(LevelManager::instance->levels);
    }
    levelPopup->OnOpen();
}

void Menu::OnSettingButtonClick() {
    if (isPlayingAnimShow) return;
    settingPopup->OnOpen();
}

void Menu::ShowLoadingPanel() { loadingPanel->OnOpen(); }
void Menu::HideLoadingPanel() { loadingPanel->OnClose(); }
void Menu::DisplayNotice(const std::string& noticeText) { infoNotice->ShowNotice(noticeText); }

void Menu::Reflect(engine::TypeBuilder<Menu>& t) {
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
        .Method("ReloadCurrentLevel", &Menu::ReloadCurrentLevel);
}

}  // namespace Torvane::Dralen
