#pragma once
// The single controller of the user interface: popups, fade panel, menu and game layers, progress bar.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/registry.h"
#include "engine/template.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "game/ui/progress_bar_item_type.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

class BannerLoadedEvent;
class ChooseStagePopup;
class ComingSoonPopup;
class FailPopup;
class LoadingPanel;
class ProgressBarItem;
class RatingPopup;
class SettingPopup;
class UIInfoNotice;
class UILevelsPopup;
class WinPopup;

class Menu final : public engine::Component {
public:
    static Menu* instance;

    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::GameObject> UIMenu;            // menu layer: logo or level label, buttons, start text
    engine::Ref<engine::GameObject> ButtonSettingGO;
    engine::Ref<engine::GameObject> ButtonLstLevelGO;
    engine::Ref<engine::GameObject> startTextGO;
    engine::Ref<engine::GameObject> reloadLevelBtn;    // shown only when building stages
    engine::Ref<engine::GameObject> LogoGO;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> UIGamePlay;        // game layer
    engine::Ref<engine::GameObject> ParentLevel;
    engine::Ref<FailPopup> failPopup;
    engine::Ref<WinPopup> winPopup;
    engine::Ref<UILevelsPopup> levelPopup;
    engine::Ref<ChooseStagePopup> selectStagePopup;
    engine::Ref<ComingSoonPopup> comingSoonPopup;
    engine::Ref<RatingPopup> ratingPopup;
    engine::Ref<SettingPopup> settingPopup;
    engine::Ref<engine::GameObject> panel;             // full-screen fade panel, with an Image
    engine::Ref<LoadingPanel> loadingPanel;
    engine::Ref<UIInfoNotice> infoNotice;
    std::shared_ptr<const engine::Template> progressBarPrefab;
    engine::Ref<engine::Transform> progressBarParentTransform;
    engine::Ref<engine::GameObject> goLastLevel;
    engine::Ref<engine::GameObject> goCurrentLevel;
    engine::Ref<engine::Text> LastLevelText;
    engine::Ref<engine::Text> CurrentLevelText;
    std::vector<engine::Ref<ProgressBarItem>> progressBarItems;
    bool hasPlayed = false;
    bool isPlayingAnimShow = false;
    bool hasAdjustedChooseStagePosY = false;
    BannerLoadedEvent* bannerLoadedEvent = nullptr;
    tween::Tween tweenerStartText;
    tween::Tween tweenerLogo;

    void LoadCurrentLevel();
    void LoadTheFirstLevel();
    void RestartCurrentLevel();
    // Shows the fade panel and fades it to `value` in 0.25 s.
    void FadeInPanel(float value);
    // Fades the panel out in 0.25 s, then hides it.
    void FadeOutPanel();
    void OnShowMain();
    void OnShowGame();
    void HideAllUI();
    void OnShowProgressBar(int count, int levelId);
    void OnChangeProgressBar(ProgressBarItemType processBarItemType);
    void SetForceInitLevelPopup();

    // Controls wired in the scene.
    void HandleTapToStartLevel();
    void OnLevelButtonClick();
    void OnSettingButtonClick();
    void ShowLoadingPanel();
    void HideLoadingPanel();
    void DisplayNotice(const std::string& noticeText);
    // Building stages: reads the current level's template from disk again and restarts it.
    void ReloadCurrentLevel();

    void OnBannerLoaded();
    void ShowBannerAd();
    void CheckToAdjustUIChooseStage();
    void SetUIChooseStagePosY();

    static void Reflect(engine::TypeBuilder<Menu>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FitScreen();
    void ResetMainMenu();
    void ShowAnimMenu();
    void KillPulses();
};

}  // namespace Torvane::Dralen
