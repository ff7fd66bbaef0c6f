#pragma once
// One row of the level list: locked, in progress (pulsing) or done, with the level number in two digits.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/ui/text.h"
#include "game/progress/level.h"

namespace Torvane::Dralen {

class Popup;

class UILevelItem final : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockedComponent;
    engine::Ref<engine::GameObject> inProgressComponent;
    engine::Ref<engine::GameObject> doneComponent;
    engine::Ref<engine::Text> inProgressTitle;
    engine::Ref<engine::Text> doneTitle;
    engine::Ref<Popup> popup;  // the list that owns the row
    Level levelData;

    // Binds the row to `data` and shows its look.
    void UpdateDisplay(const Level& data);
    // The row's tap handler: loads an unlocked level and closes the list; a locked row does nothing.
    void OnLevelSelected();

    static void Reflect(engine::TypeBuilder<UILevelItem>& t);

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& look);
};

}  // namespace Torvane::Dralen
