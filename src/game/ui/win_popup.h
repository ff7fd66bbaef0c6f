#pragma once
// Celebrates a won level and offers the next one, after an interstitial when the pacing rule asks for one.

#include "engine/game_object.h"
#include "game/core/navigation.h"
#include "game/ui/popup.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class FullscreenAdsHiddenEvent;

class WinPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> ParentContinue;  // the result block, with a canvas group
    engine::Ref<engine::GameObject> btnNextGO;       // the next-level button
    engine::Ref<engine::GameObject> fireWork;
    int levelId = 0;              // 0-based id of the level just won
    bool isClickEnabled = false;  // the next-level button accepts presses
    tween::Tween tweener;         // the button's pulse
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    Navigation navigation = Navigation::NoWhere;  // NextLevel while an interstitial for it is up

    void SetLevelId(int currentLevelId) { levelId = currentLevelId; }
    // Pops in; fireworks at 0.5 s, the result at 0.75 s, the button (and the rating offer) at 1.75 s.
    void OnOpen() override;
    void OnClose() override;
    void OnNextLevelButtonClick();
    // Bus: the interstitial shown for the next level is gone.
    void OnFullscreenAdsHidden();

    static void Reflect(engine::TypeBuilder<WinPopup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowResult();
    void ShowRatingIfDue();
    void ShowNextButton();
    void ProcessNextLevel();
};

}  // namespace Torvane::Dralen
