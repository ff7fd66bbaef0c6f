/*
 * Fills the engine's type registry with the game's component types, pairing each class with a
 * string name. The order of the calls counts where one type names another as its base. The names
 * count as well, because other code compares them with the text of the level files.
 */
#include "game/game_types.h"

#include "engine/registry.h"
#include "game/actions/action_types.h"
#include "game/analytics/review_client.h"
#include "game/audio/sound_controller.h"
#include "game/core/clip_controller.h"
#include "game/core/focus.h"
#include "game/core/gag_collector.h"
#include "game/core/gag_still.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/story_stage_controller.h"
#include "game/progress/level_manager.h"
#include "game/ui/album_button.h"
#include "game/ui/album_card.h"
#include "game/ui/album_popup.h"
#include "game/ui/base_button.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/comfort_switches.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/gag_replay.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/level_name.h"
#include "game/ui/loading_panel.h"
#include "game/ui/menu.h"
#include "game/ui/pause_popup.h"
#include "game/ui/popup.h"
#include "game/ui/progress_bar_item.h"
#include "game/ui/rating_popup.h"
#include "game/ui/setting_popup.h"
#include "game/ui/ui_info_notice.h"
#include "game/ui/ui_level_item.h"
#include "game/ui/ui_levels_popup.h"
#include "game/ui/win_fireworks.h"
#include "game/ui/win_popup.h"
#include "game/ui/win_result.h"

namespace Torvane::Dralen {

// A new component type needs its own line here. Until it has one, the registry finds no entry for
// it, and a check such as CheckMainScene passes over it in silence.
void RegisterGameTypes() {
    // CheckMainScene counts this type, GameManager, LevelManager, GamePlayController,
    // SoundController and Menu. Dropping one of their lines ends its check without a message, and
    // the name given here is the one its message shows.
    engine::RegisterType<GameConfigManager>("GameConfigManager");
    engine::RegisterType<GameManager>("GameManager");
    engine::RegisterType<LevelManager>("LevelManager");
    engine::RegisterType<ReviewClient>("ReviewClient");
    engine::RegisterType<GamePlayController>("GamePlayController");
    engine::RegisterType<LevelController>("LevelController");
    // GagAlbum searches the level JSON for this exact name; changed here alone, the album would
    // find no stages in levels that use the new name, and would log no error.
    engine::RegisterType<StageController>("StageController");
    engine::RegisterType<StoryStageController>("StoryStageController");
    // The album matches this name too, when it follows a choice to its clip.
    engine::RegisterType<ClipController>("ClipController");
    engine::RegisterType<Focus>("Focus");
    engine::RegisterType<SoundController>("SoundController");
    // Action components have their own list, which runs at this point, before the popups.
    RegisterActionTypes();

    // The popup base first: the popups name it as their base.
    engine::RegisterType<Popup>("Popup");
    // A new class with Popup as its base can go anywhere from here on; higher up, its base would
    // not be registered yet.
    engine::RegisterType<ChooseStagePopup>("ChooseStagePopup");
    engine::RegisterType<ComingSoonPopup>("ComingSoonPopup");
    engine::RegisterType<FailPopup>("FailPopup");
    engine::RegisterType<LoadingPanel>("LoadingPanel");
    engine::RegisterType<PausePopup>("PausePopup");
    engine::RegisterType<RatingPopup>("RatingPopup");
    engine::RegisterType<SettingPopup>("SettingPopup");
    engine::RegisterType<ComfortSwitches>("ComfortSwitches");
    engine::RegisterType<LevelNameLabel>("LevelNameLabel");
    engine::RegisterType<AlbumPopup>("AlbumPopup");
    engine::RegisterType<AlbumCard>("AlbumCard");
    engine::RegisterType<AlbumButton>("AlbumButton");
    engine::RegisterType<GagReplay>("GagReplay");
    engine::RegisterType<GagCollector>("GagCollector");
    engine::RegisterType<GagStill>("GagStill");
    engine::RegisterType<UILevelsPopup>("UILevelsPopup");
    engine::RegisterType<WinPopup>("WinPopup");
    engine::RegisterType<Menu>("Menu");

    engine::RegisterType<BaseButton>("BaseButton");
    engine::RegisterType<ItemChooseButton>("ItemChooseButton");
    engine::RegisterType<ProgressBarItem>("ProgressBarItem");
    engine::RegisterType<UIInfoNotice>("UIInfoNotice");
    engine::RegisterType<UILevelItem>("UILevelItem");
    engine::RegisterType<WinResult>("WinResult");
    engine::RegisterType<WinFireworks>("WinFireworks");
}

}  // namespace Torvane::Dralen
