/*
 * Gives the game's preference keys typed getters and setters that go to the store on each call,
 * with nothing cached here. Switches and seen marks pass through PlayerPrefsX as 1 or 0, while
 * texts and star counts use PlayerPrefs directly. Keys that depend on a level or an item are built
 * by the helpers below, which readers and writers share so that both reach the same entry.
 */
#include "game/progress/section_settings.h"

#include "engine/player_prefs.h"
#include "game/progress/player_prefs_x.h"

namespace Torvane::Dralen {

using engine::PlayerPrefs;

namespace {
std::string StoryKeyOf(int levelId) { return std::string(SectionSettings::StoryIntroKey) + std::to_string(levelId); }
std::string StarsKeyOf(int levelId) { return std::string(SectionSettings::StarsKey) + std::to_string(levelId); }
// Level 2, stage 1 and item "Rope" give "GagSeen_2_1_Rope". The separators keep level 1, stage 12
// apart from level 11, stage 2. Changing this form would lose touch with marks already saved.
std::string GagKeyOf(int levelId, int stageId, std::string_view item) {
    return std::string(SectionSettings::GagSeenKey) + std::to_string(levelId) + "_" + std::to_string(stageId) + "_" + std::string(item);
}
}  // namespace

// Tells an absent record from one stored as empty text, which UserData returns alike.
bool SectionSettings::HasUserData() { return PlayerPrefs::HasKey(UserDataKey); }
std::string SectionSettings::UserData() { return PlayerPrefs::GetString(UserDataKey); }
void SectionSettings::SetUserData(std::string_view json) { PlayerPrefs::SetString(UserDataKey, json); }

bool SectionSettings::HasLevelData() { return PlayerPrefs::HasKey(LevelDataKey); }
std::string SectionSettings::LevelData() { return PlayerPrefs::GetString(LevelDataKey); }
void SectionSettings::SetLevelData(std::string_view json) { PlayerPrefs::SetString(LevelDataKey, json); }

bool SectionSettings::HasRate() { return PlayerPrefsX::GetBool(RateKey, false); }
void SectionSettings::SetHasRate(bool value) { PlayerPrefsX::SetBool(RateKey, value); }

std::string SectionSettings::CurrentLanguage() { return PlayerPrefs::GetString(CurrentLanguageKey, "English"); }
void SectionSettings::SetCurrentLanguage(std::string_view language) { PlayerPrefs::SetString(CurrentLanguageKey, language); }

bool SectionSettings::SoundEnable() { return PlayerPrefsX::GetBool(SoundKey, true); }
void SectionSettings::SetSoundEnable(bool value) { PlayerPrefsX::SetBool(SoundKey, value); }
bool SectionSettings::MusicEnable() { return PlayerPrefsX::GetBool(MusicKey, true); }
void SectionSettings::SetMusicEnable(bool value) { PlayerPrefsX::SetBool(MusicKey, value); }

bool SectionSettings::HasWatchedStory(int levelId) { return PlayerPrefsX::GetBool(StoryKeyOf(levelId), false); }
void SectionSettings::SetWatchedStory(int levelId) { PlayerPrefsX::SetBool(StoryKeyOf(levelId), true); }

int SectionSettings::Stars(int levelId) { return PlayerPrefs::GetInt(StarsKeyOf(levelId), 0); }
// Writes the count as given, without comparing it with the stored one, so keeping the best result
// is up to the caller.
void SectionSettings::SetStars(int levelId, int stars) { PlayerPrefs::SetInt(StarsKeyOf(levelId), stars); }
// The system's wish counts only until a choice is stored: a saved 0 keeps motion on even when
// `systemDefault` is true.
bool SectionSettings::ReducedMotion(bool systemDefault) { return PlayerPrefsX::GetBool(ReducedMotionKey, systemDefault); }
void SectionSettings::SetReducedMotion(bool value) { PlayerPrefsX::SetBool(ReducedMotionKey, value); }
bool SectionSettings::LargerText() { return PlayerPrefsX::GetBool(LargerTextKey, false); }
void SectionSettings::SetLargerText(bool value) { PlayerPrefsX::SetBool(LargerTextKey, value); }
bool SectionSettings::Vibration() { return PlayerPrefsX::GetBool(VibrationKey, true); }
void SectionSettings::SetVibration(bool value) { PlayerPrefsX::SetBool(VibrationKey, value); }

// All three parts must match those passed to SetSeenGag; the same item on another stage has a mark
// of its own.
bool SectionSettings::HasSeenGag(int levelId, int stageId, std::string_view item) {
    return PlayerPrefsX::GetBool(GagKeyOf(levelId, stageId, item), false);
}
void SectionSettings::SetSeenGag(int levelId, int stageId, std::string_view item) {
    PlayerPrefsX::SetBool(GagKeyOf(levelId, stageId, item), true);
}

}  // namespace Torvane::Dralen
