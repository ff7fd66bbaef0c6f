#pragma once
// The overlay that offers the current stage's choice items as buttons, one tap per showing.

#include <memory>
#include <vector>

#include "engine/template.h"
#include "game/core/choose_item.h"
#include "game/ui/popup.h"

namespace Torvane::Dralen {

class ItemChooseButton;

class ChooseStagePopup final : public Popup {
public:
    std::shared_ptr<const engine::Template> itemButton;        // one choice button, with an ItemChooseButton
    std::vector<engine::Ref<ItemChooseButton>> lstItemChoose;  // this showing's buttons, in item order
    bool isShow = false;
    bool isClick = false;  // an item has been tapped during this showing

    // Fills the popup with one button per item and shows it.
    void OnInitListItemButton(const std::vector<ChooseItem>& lstItem);
    void OnClose() override;
    // Bus: the chosen item's clip ended; marks its button and closes a second later.
    void OnChooseFailItem(int id);
    void OnChooseSuccessItem(int id);

    static void Reflect(engine::TypeBuilder<ChooseStagePopup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ItemChooseButton* FindButton(int id) const;
    void CloseSoon();

    engine::RoutineHandle pendingClose_ = 0;  // the close a second after an outcome, while it waits
};

}  // namespace Torvane::Dralen
