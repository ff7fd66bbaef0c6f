/*
 * Opens the album from the menu and writes on a label how many gags have been seen out of how many
 * there are. ShowFoundCount is static and takes its label, so it also works without a button.
 */
#include "game/ui/album_button.h"

#include "engine/codecs.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_constants.h"
#include "game/progress/gag_album.h"
#include "game/ui/album_popup.h"
#include "game/ui/menu.h"

namespace Torvane::Dralen {

void AlbumButton::ShowFoundCount(engine::Text& label) {
    // Without a config manager the album is asked for zero levels.
    const int levels = GameConfigManager::instance ? GameConfigManager::instance->gameconfig.levelCount : 0;
    const std::vector<Gag>& gags = GagAlbum::All(levels);
    label.SetKey(Strings::ALBUM_FOUND_TEXT, {std::to_string(GagAlbum::SeenCount(gags)), std::to_string(gags.size())});
}

void AlbumButton::OnEnable() {
    if (countText) ShowFoundCount(*countText);
}

void AlbumButton::OnAlbumButtonClick() {
    Menu* menu = Menu::instance;
    // The entrance flag is read through the menu, so the null test has to come first.
    if (!menu || menu->isPlayingAnimShow || !menu->albumPopup) return;
    menu->albumPopup->OnOpen();
}

void AlbumButton::Reflect(engine::TypeBuilder<AlbumButton>& t) {
    t.Field("countText", &AlbumButton::countText).Method("OnAlbumButtonClick", &AlbumButton::OnAlbumButtonClick);
}

}  // namespace Torvane::Dralen
