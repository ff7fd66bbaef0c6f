#pragma once
// The level list: one row per level, scrolled to the current one; built lazily and rebuilt after a reset.

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/ui/scroll_rect.h"
#include "game/progress/level.h"
#include "game/ui/popup.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class UILevelsPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> contentContainer;         // parent of the rows
    std::shared_ptr<const engine::Template> levelItemPrefab;  // one row, with a UILevelItem
    engine::Ref<engine::GameObject> contentGO;                // the panel that scales in and out, with a canvas group
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::GameObject>> fadedBehind;  // what the list opens over, each with a canvas group: faded out meanwhile
    bool isInitiated = false;                                  // the rows have been built
    int totalLevelNum = 0;                                     // rows built

    bool IsInitiated() const { return isInitiated; }
    void SetIsInitiated(bool value) { isInitiated = value; }

    // One row per level, in list order.
    void InitData(const std::vector<Level>& levels);
    // Discards the rows; the next opening builds them again.
    void ResetData();
    void OnOpen() override;
    void OnClose() override;
    // Closes at once, without the closing animation.
    void OnSelectLevelInLevelPopup() override;

    static void Reflect(engine::TypeBuilder<UILevelsPopup>& t);

private:
    // Fades `fadedBehind` to `alpha` after `delay`, or sets it at once when `seconds` is 0.
    void FadeBehind(float alpha, float seconds, float delay = 0);

    // The closing animation, stopped by a quick reopening so that its end does not hide the list again.
    tween::Tween closingScale_;
    tween::Tween closingFade_;
    std::vector<tween::Tween> behindFades_;
};

}  // namespace Torvane::Dralen
