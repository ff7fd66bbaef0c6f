#pragma once
// The single controller of the user interface: popups, fade panel, menu and game layers, progress bar.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/template.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "game/ui/progress_bar_item_type.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

class AlbumPopup;
class BannerLoadedEvent;
class ChooseStagePopup;
class ComingSoonPopup;
class FailPopup;
class LoadingPanel;
class PausePopup;
class ProgressBarItem;
class RatingPopup;
class SettingPopup;
class UIInfoNotice;
class UILevelsPopup;
class WinPopup;

class Menu final : public engine::Component {
public:
    Menu() { WantUpdates(); }

    static Menu* instance;

    engine::Ref<engine::CanvasScaler> canvasScaler;    // its match is set at start-up; its pixels per unit size the cameras
    engine::Ref<engine::GameObject> UIMenu;            // menu layer: logo or level label, buttons, start text
    engine::Ref<engine::GameObject> ButtonSettingGO;   // the settings button, with a canvas group
    engine::Ref<engine::GameObject> ButtonLstLevelGO;  // the level-list button, with a canvas group
    engine::Ref<engine::GameObject> startTextGO;       // the tap-to-start prompt, with a canvas group
    engine::Ref<engine::GameObject> reloadLevelBtn;    // shown only when building stages
    engine::Ref<engine::GameObject> LogoGO;            // the logo, shown before the first play
    engine::Ref<engine::Text> levelText;               // the level label shown instead once played
    engine::Ref<engine::GameObject> UIGamePlay;        // game layer
    engine::Ref<engine::GameObject> ParentLevel;       // shown when play starts
    // The popups.
    engine::Ref<FailPopup> failPopup;
    engine::Ref<WinPopup> winPopup;
    engine::Ref<UILevelsPopup> levelPopup;
    engine::Ref<ChooseStagePopup> selectStagePopup;
    engine::Ref<ComingSoonPopup> comingSoonPopup;
    engine::Ref<RatingPopup> ratingPopup;
    engine::Ref<SettingPopup> settingPopup;
    engine::Ref<PausePopup> pausePopup;
    engine::Ref<AlbumPopup> albumPopup;     // the fail album, opened from the menu
    engine::Ref<engine::GameObject> panel;  // full-screen fade panel, with an Image
    engine::Ref<LoadingPanel> loadingPanel;
    engine::Ref<UIInfoNotice> infoNotice;  // must be assigned
    // The stage progress bar: the cell template, the cells' container, the two labels and their texts.
    std::shared_ptr<const engine::Template> progressBarPrefab;
    engine::Ref<engine::Transform> progressBarParentTransform;
    engine::Ref<engine::GameObject> goLastLevel;
    engine::Ref<engine::GameObject> goCurrentLevel;
    engine::Ref<engine::Text> LastLevelText;
    engine::Ref<engine::Text> CurrentLevelText;
    std::vector<engine::Ref<ProgressBarItem>> progressBarItems;  // the current level's cells, in order
    bool hasPlayed = false;                                      // play has started at least once this run
    bool isPlayingAnimShow = false;                              // the entrance runs: the buttons ignore presses
    bool hasAdjustedChooseStagePosY = false;                     // the banner adjustment was attempted (once per run)
    BannerLoadedEvent* bannerLoadedEvent = nullptr;              // kept for unsubscribing
    tween::Tween tweenerStartText;                               // the start text's endless pulse
    tween::Tween tweenerLogo;                                    // the logo's endless pulse

    // Loads the furthest level reached, falling back to the one before it, then to the first.
    void LoadCurrentLevel();
    // Makes level 0 current and loads it.
    void LoadTheFirstLevel();
    // Reloads the current level behind the fade panel.
    void RestartCurrentLevel();
    // Shows the fade panel and fades it to `value` in 0.25 s.
    void FadeInPanel(float value);
    // Fades the panel out in 0.25 s, then hides it.
    void FadeOutPanel();
    // Shows the menu layer over the level with its entrance animation.
    void OnShowMain();
    // Hides the menu layer and shows the game layer and the level.
    void OnShowGame();
    // Hides both layers and ends a pause.
    void HideAllUI();
    // Bus: rebuilds the progress bar with `count` cells for the 0-based level.
    void OnShowProgressBar(int count, int levelId);
    // Bus: sets the cell of the current stage.
    void OnChangeProgressBar(ProgressBarItemType processBarItemType);
    // The level list is rebuilt at its next opening.
    void SetForceInitLevelPopup();

    // Controls wired in the scene. The tap starts the story action or the current stage.
    void HandleTapToStartLevel();
    // Opens the level list, building it on the first press; ignored during the entrance.
    void OnLevelButtonClick();
    // Opens the settings; ignored during the entrance.
    void OnSettingButtonClick();
    void ShowLoadingPanel();
    void HideLoadingPanel();
    // Floats a short message, the catalogue text `noticeKey`, up from the middle of the screen.
    void DisplayNotice(const std::string& noticeKey);
    // Building stages: reads the current level's template from disk again and restarts it.
    void ReloadCurrentLevel();
    // Building stages: reads level `levelId`'s template from disk again and starts it; false when it
    // cannot be started.
    bool ReloadLevel(int levelId);

    // Bus: lifts the stage-choice overlay above the banner (once), then shows the banner.
    void OnBannerLoaded();
    // Shows the banner when there is one and this is not the test build.
    void ShowBannerAd();
    // Attempts the overlay's banner adjustment at most once per run.
    void CheckToAdjustUIChooseStage();
    // Moves the overlay above the banner when the banner is taller than the overlay's margin.
    void SetUIChooseStagePosY();

    static void Reflect(engine::TypeBuilder<Menu>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    // Keeps the banner's edge marked as covered, and refits a screen that changed since the last fit.
    void Update() override;

private:
    // Fits camera and canvas to the screen, then loads the level to play.
    void FitScreen();
    // The canvas's match and the cameras' size for the screen as it is now.
    void FitCameraAndCanvas();
    // Keeps the stage-choice overlay out of the device's bottom inset (a home bar), banner or not.
    void KeepChoicesAboveTheBottomInset();
    // Hides the menu's parts so that the entrance animation can grow and fade them in.
    void ResetMainMenu();
    void ShowAnimMenu();
    void KillPulses();

    std::optional<uint64_t> fittedGeneration_;  // the screen the camera and canvas were fitted to
    bool bannerShown_ = false;                  // the banner was asked onto the screen
};

}  // namespace Torvane::Dralen
