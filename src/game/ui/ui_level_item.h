#pragma once
// One row of the level list: locked, in progress (pulsing) or done, with the level number in two digits
// and, once won, the level's best stars; it sinks under the finger, and a locked row shakes with the
// lock's sound when pressed.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/registry_fwd.h"
#include "engine/ui/text.h"
#include "game/progress/level.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class BaseButton;
class Popup;

class UILevelItem final : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockedComponent;
    engine::Ref<engine::GameObject> inProgressComponent;
    engine::Ref<engine::GameObject> doneComponent;
    engine::Ref<engine::Text> inProgressTitle;
    engine::Ref<engine::Text> doneTitle;
    engine::Ref<engine::Text> lockedTitle;                  // level number under the lock
    std::vector<engine::Ref<engine::Text>> nameTitles;      // the level's name beside its number, one per look
    engine::Ref<engine::GameObject> passedMark;             // on the in-progress look: this level was won before
    std::vector<engine::Ref<engine::GameObject>> starsLit;  // on the done look: the lit stars, first earned first
    engine::Ref<BaseButton> button;                         // the press animation that leads to OnLevelSelected
    std::shared_ptr<const engine::AudioClip> lockedSound;   // a press on a locked row
    engine::Ref<Popup> popup;                               // the list that owns the row
    Level levelData;

    // Binds the row to `data` and shows its look.
    void UpdateDisplay(const Level& data);
    // The row's tap handler: loads an unlocked level and closes the list; a locked row does nothing.
    void OnLevelSelected();
    // The row's press (a click of its pointer helper): a locked row shakes; another bounces and is selected.
    void OnRowPressed();
    // The row sinks a little under the finger and comes back when it lifts.
    void OnFingerDown();
    void OnFingerUp();

    static void Reflect(engine::TypeBuilder<UILevelItem>& t);

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& look);

    tween::Tween shake_;
};

}  // namespace Torvane::Dralen
