#include "game/progress/section_settings.h"

#include "engine/player_prefs.h"
#include "game/progress/player_prefs_x.h"

namespace Torvane::Dralen {

using engine::PlayerPrefs;

namespace {
std::string StoryKeyOf(int levelId) { return std::string(SectionSettings::StoryIntroKey) + std::to_string(levelId); }
std::string StarsKeyOf(int levelId) { return std::string(SectionSettings::StarsKey) + std::to_string(levelId); }
}  // namespace

bool SectionSettings::HasUserData() { return PlayerPrefs::HasKey(UserDataKey); }
std::string SectionSettings::UserData() { return PlayerPrefs::GetString(UserDataKey); }
void SectionSettings::SetUserData(std::string_view json) { PlayerPrefs::SetString(UserDataKey, json); }

bool SectionSettings::HasLevelData() { return PlayerPrefs::HasKey(LevelDataKey); }
std::string SectionSettings::LevelData() { return PlayerPrefs::GetString(LevelDataKey); }
void SectionSettings::SetLevelData(std::string_view json) { PlayerPrefs::SetString(LevelDataKey, json); }

bool SectionSettings::HasRate() { return PlayerPrefsX::GetBool(RateKey, false); }
void SectionSettings::SetHasRate(bool value) { PlayerPrefsX::SetBool(RateKey, value); }

std::string SectionSettings::CurrentLanguage() { return PlayerPrefs::GetString(CurrentLanguageKey, "English"); }
void SectionSettings::SetCurrentLanguage(std::string_view language) {
    PlayerPrefs::SetString(CurrentLanguageKey, language);
}

bool SectionSettings::SoundEnable() { return PlayerPrefsX::GetBool(SoundKey, true); }
void SectionSettings::SetSoundEnable(bool value) { PlayerPrefsX::SetBool(SoundKey, value); }
bool SectionSettings::MusicEnable() { return PlayerPrefsX::GetBool(MusicKey, true); }
void SectionSettings::SetMusicEnable(bool value) { PlayerPrefsX::SetBool(MusicKey, value); }

bool SectionSettings::HasWatchedStory(int levelId) { return PlayerPrefsX::GetBool(StoryKeyOf(levelId), false); }
void SectionSettings::SetWatchedStory(int levelId) { PlayerPrefsX::SetBool(StoryKeyOf(levelId), true); }

int SectionSettings::Stars(int levelId) { return PlayerPrefs::GetInt(StarsKeyOf(levelId), 0); }
void SectionSettings::SetStars(int levelId, int stars) { PlayerPrefs::SetInt(StarsKeyOf(levelId), stars); }

}  // namespace Torvane::Dralen
