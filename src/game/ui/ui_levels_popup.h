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
    engine::Ref<engine::GameObject> contentContainer;          // parent of the rows
    std::shared_ptr<const engine::Template> levelItemPrefab;   // one row, with a UILevelItem
    engine::Ref<engine::GameObject> contentGO;                 // the panel that scales in and out, with a canvas group
    engine::Ref<engine::ScrollRect> scrollRect;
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
    // The closing animation, stopped by a quick reopening so that its end does not hide the list again.
    tween::Tween closingScale_;
    tween::Tween closingFade_;
};

}  // namespace Torvane::Dralen
