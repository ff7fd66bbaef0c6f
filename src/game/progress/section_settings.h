#pragma once
// SectionSettings: every preference-store key of the game, with typed access straight to the store.

#include <string>
#include <string_view>

namespace Torvane::Dralen {

class SectionSettings {
public:
    SectionSettings() = delete;

    static constexpr std::string_view UserDataKey = "Data";
    static constexpr std::string_view LevelDataKey = "DataLevelNormal";
    static constexpr std::string_view SoundKey = "SoundEnable";
    static constexpr std::string_view MusicKey = "MusicEnable";
    static constexpr std::string_view RateKey = "RateKey";
    static constexpr std::string_view CurrentLanguageKey = "CurrentLanguageKey";
    // Followed by the decimal 0-based level id.
    static constexpr std::string_view StoryIntroKey = "StoryIntro_";
    // Followed by the decimal 0-based level id: the most stars a win of that level earned.
    static constexpr std::string_view StarsKey = "Stars_";
    // Comfort switches.
    static constexpr std::string_view ReducedMotionKey = "ReducedMotion";
    static constexpr std::string_view LargerTextKey = "LargerText";
    static constexpr std::string_view VibrationKey = "VibrationEnable";
    // Followed by the decimal 0-based level id, '_', the stage id, '_' and the item's object name.
    static constexpr std::string_view GagSeenKey = "GagSeen_";

    // The user record's JSON text ("" when absent).
    static bool HasUserData();
    static std::string UserData();
    static void SetUserData(std::string_view json);

    // The level-progress record's JSON text ("" when absent).
    static bool HasLevelData();
    static std::string LevelData();
    static void SetLevelData(std::string_view json);

    // The rating popup has been shown once (default false).
    static bool HasRate();
    static void SetHasRate(bool value);

    // Chosen language (default "English").
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string_view language);

    // Sound effects and music switches (default on).
    static bool SoundEnable();
    static void SetSoundEnable(bool value);
    static bool MusicEnable();
    static void SetMusicEnable(bool value);

    // Whether the story of level `levelId` has been watched (default false); setting only ever marks it watched.
    static bool HasWatchedStory(int levelId);
    static void SetWatchedStory(int levelId);

    // The best stars kept for level `levelId` (0 when none are).
    static int Stars(int levelId);
    static void SetStars(int levelId, int stars);
    // Comfort switches: reduced motion (default: what the system asks for), larger text (default
    // off), vibration (default on).
    static bool ReducedMotion(bool systemDefault);
    static void SetReducedMotion(bool value);
    static bool LargerText();
    static void SetLargerText(bool value);
    static bool Vibration();
    static void SetVibration(bool value);

    // Whether a wrong item's gag has been seen to its end (default false); setting only ever marks it seen.
    static bool HasSeenGag(int levelId, int stageId, std::string_view item);
    static void SetSeenGag(int levelId, int stageId, std::string_view item);
};

}  // namespace Torvane::Dralen
