#pragma once
// Constant tables of the game: level template prefix, tags, layers and the keys of its texts.

#include <array>

namespace Torvane::Dralen {

struct ObjTag {
    // Only a prefix: GamePlayController::LevelPath appends the zero-based level id plus one, so id
    // 0 gives "LevelNormal/Level1" and id 9 gives "LevelNormal/Level10".
    static constexpr const char* LevelPath = "LevelNormal/Level";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* ScrollRectTag = "ScrollRectTag";
    static constexpr const char* _TagUICamera = "_TagUICamera";
    static constexpr const char* _TagCanvas = "_TagCanvas";
    static constexpr const char* ScrollButtonTag = "ScrollButtonTag";
    static constexpr const char* Guard = "Guard";
};

// Layers are a separate set from the tags above, even where a name such as "Guard" appears in
// both.
struct ObjLayer {
    static constexpr const char* PostProcessing = "PostProcessing";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Character = "Character";
    static constexpr const char* Editor = "Editor";
    static constexpr const char* EndGame = "EndGame";
    static constexpr const char* Prop = "Prop";
    static constexpr const char* Item = "Item";
    static constexpr const char* Decorate = "Decorate";
    static constexpr const char* Guard = "Guard";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* BlowerEditor = "BlowerEditor";
};

// Catalogue keys of the texts the game builds in code (assets/Languages).
struct Strings {
    static constexpr const char* SAVE_HER_TEXT = "fail.saveHer";
    static constexpr const char* SAVE_HIM_TEXT = "fail.saveHim";
    static constexpr const char* COMMON_ERROR_MESSAGE = "notice.commonError";
    static constexpr const char* NETWORK_ERROR_MESSAGE = "notice.networkError";
    static constexpr const char* LEVEL_TEXT_FORMAT = "menu.level";  // {0}: the level number
    static constexpr const char* VIDEO_CLOSED_EARLY_TEXT = "notice.videoClosedEarly";
    static constexpr const char* HUD_END_TEXT = "hud.end";  // the next-level label on the last level
    static constexpr const char* PROGRESS_NOT_SAVED_TEXT = "notice.progressNotSaved";
    static constexpr const char* PROGRESS_SAVED_AGAIN_TEXT = "notice.progressSavedAgain";
    static constexpr const char* ALBUM_FOUND_TEXT = "album.found";  // {0} gags seen of {1}
    // Keys made in code from content: a level's name, followed by its number ("levelName.level3"),
    // and a wrong item's gag, followed by the level number, '.' and the item's object name
    // ("gag.level3.Pump").
    static constexpr const char* LEVEL_NAME_PREFIX = "levelName.level";
    static constexpr const char* GAG_NAME_PREFIX = "gag.level";
    static constexpr std::array All{
        SAVE_HER_TEXT,           SAVE_HIM_TEXT, COMMON_ERROR_MESSAGE,    NETWORK_ERROR_MESSAGE,     LEVEL_TEXT_FORMAT,
        VIDEO_CLOSED_EARLY_TEXT, HUD_END_TEXT,  PROGRESS_NOT_SAVED_TEXT, PROGRESS_SAVED_AGAIN_TEXT, ALBUM_FOUND_TEXT};
};

}  // namespace Torvane::Dralen
