#pragma once
// The fail album's contents: every wrong item of the authored levels, found in the level files
// themselves so that a new level's wrong items simply add cards, and which of their gags the player
// has seen to the end, kept in the store.

#include <filesystem>
#include <string>
#include <vector>

namespace Torvane::Dralen {

// One wrong item of a level, and so one card of the album.
struct Gag {
    int levelId = 0;     // 0-based
    int stageId = 0;     // the stage's id in its level
    int itemIndex = 0;   // the item's place among its stage's choices
    std::string item;    // the name of the item's clip object, unique within its stage
    std::string sprite;  // the item's picture, as on its choice button (empty when it has none)

    // The catalogue key of the gag's name ("gag.level3.Pump").
    std::string NameKey() const;
    // The name of the still kept of the gag's last picture.
    std::string StillName() const;
};

class GagAlbum {
public:
    GagAlbum() = delete;

    // Every wrong item of levels 0 to levelCount - 1 in level, stage and item order. Read once
    // per run; a level file that is missing is skipped, and one that cannot be read is skipped
    // with an error naming the file.
    static const std::vector<Gag>& All(int levelCount);
    // Forgets what was read, for a run whose levels changed on disk.
    static void Clear();
    // The wrong items of the level file at resource path `levelPath`; throws LoadError when the file is broken.
    static std::vector<Gag> ReadLevel(const std::string& levelPath, int levelId);
    // The same from the file itself, named `name` in errors.
    static std::vector<Gag> ReadLevelFile(const std::filesystem::path& file, const std::string& name, int levelId);

    static bool IsSeen(const Gag& gag);
    // Records that the gag was seen to its end, and asks for a still of it the first time.
    static void MarkSeen(const Gag& gag);
    // Asks for a still of the gag from the frame being drawn, unless one is kept already.
    static void KeepStill(const Gag& gag);
    // How many of `gags` have been seen.
    static int SeenCount(const std::vector<Gag>& gags);
};

}  // namespace Torvane::Dralen
