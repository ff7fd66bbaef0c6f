#pragma once
// The menu's album button, beside the level list's: opens the fail album and shows how many gags
// have been found.

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/ui/text.h"

namespace Torvane::Dralen {

class AlbumButton final : public engine::Component {
public:
    engine::Ref<engine::Text> countText;  // "23 / 97 found"

    // Opens the album; ignored while the menu's entrance runs, as the other menu buttons are.
    void OnAlbumButtonClick();
    // The found count of every level's gags on `label`.
    static void ShowFoundCount(engine::Text& label);

    static void Reflect(engine::TypeBuilder<AlbumButton>& t);

protected:
    // Each showing of the menu counts again: a gag seen in play since adds one.
    void OnEnable() override;
};

}  // namespace Torvane::Dralen
