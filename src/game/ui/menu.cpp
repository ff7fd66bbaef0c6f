// LOCAL STAND-IN (not committed): enough of the lead's Menu, written from its description, to link and run the UI tests.
#include "game/ui/menu.h"

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/progress/level_manager.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/loading_panel.h"
#include "game/ui/progress_bar_item.h"
#include "game/ui/setting_popup.h"
#include "game/ui/ui_info_notice.h"
#include "game/ui/ui_levels_popup.h"
#include "game/util/task_util.h"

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
    Signals::Get<ShowProgressBarEvent>().AddListener({this, &Menu::OnShowProgressBar});
    Signals::Get<ChangeProgressBarEvent>().AddListener({this, &Menu::OnChangeProgressBar});
}

void Menu::OnDisable() {
    Signals::Get<ShowProgressBarEvent>().RemoveListener({this, &Menu::OnShowProgressBar});
    Signals::Get<ChangeProgressBarEvent>().RemoveListener({this, &Menu::OnChangeProgressBar});
}

void Menu::Start() {
    TaskUtil::Schedule(this, [this] { FitScreen(); }, 0.01f);
    if (infoNotice) {
        infoNotice->Init();
        infoNotice->gameObject().SetActive(false);
    }
}

void Menu::FitScreen() { LoadCurrentLevel(); }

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
    if (UIMenu) UIMenu->SetActive(true);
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
    (void)levelId;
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

void Menu::Reflect(engine::TypeBuilder<Menu>&) {}

}  // namespace Torvane::Dralen
