/*
 * Lists the fail gags by walking the raw JSON of the level files, without building their objects,
 * and tracks which ones were seen. All reads the levels one after another through ReadLevel and
 * keeps the result in a cache shared by the whole process. Seen marks and stills are both keyed by
 * level id, stage id and clip object name, so renaming a clip object or renumbering a stage cuts a
 * gag off from what the player already has.
 */
#include "game/progress/gag_album.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/stills.h"
#include "game/core/game_constants.h"
#include "game/progress/section_settings.h"

namespace Torvane::Dralen {

namespace {

struct Cache {
    // -1 stands for nothing read yet; it differs from a real count, so even a game of 0 levels is
    // read once and then cached.
    int levelCount = -1;
    std::vector<Gag> gags;
};

Cache& Shared() {
    static Cache cache;
    return cache;
}

// Finds the first component of the given type on a template object. The pointer leads into the
// parsed document and is good only while that document lives.
const nlohmann::json* ComponentOf(const nlohmann::json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& c : *components) {
        // An entry that is not an object yields its own end(), which the next test rejects.
        const auto name = c.is_object() ? c.find("type") : c.end();
        if (name != c.end() && name->is_string() && name->get_ref<const std::string&>() == type) return &c;
    }
    return nullptr;
}

// The object a template reference ("@Stage1/Pump") names, from the root; null when none.
const nlohmann::json* Resolve(const nlohmann::json& root, const std::string& reference) {
    if (!reference.starts_with('@')) return nullptr;
    const nlohmann::json* node = &root;
    std::string_view rest = std::string_view(reference).substr(1);
    // Each pass goes down one level: "@Stage1/Pump" looks for "Stage1" under the root, then for
    // "Pump" under that. A bare "@" skips the loop and names the root itself.
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        const auto children = node->find("children");
        if (children == node->end() || !children->is_array()) return nullptr;
        const nlohmann::json* next = nullptr;
        for (const auto& child : *children)
            if (child.is_object() && child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        node = next;
        // The last name has no slash and needs its own case: npos + 1 wraps to 0, so substr would
        // return the same name again and the walk would not end.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return node;
}

// Visits an object before its children, so gags come out in the order of the file. The root is
// passed along because clip references are resolved from there, not from the stage.
void CollectStages(const nlohmann::json& root, const nlohmann::json& node, int levelId, std::vector<Gag>& out) {
    if (const nlohmann::json* stage = ComponentOf(node, "StageController")) {
        const int stageId = stage->value("id", 0);
        const auto items = stage->find("lstChooseItem");
        if (items != stage->end() && items->is_array()) {
            for (size_t i = 0; i < items->size(); ++i) {
                const nlohmann::json& item = (*items)[i];
                if (!item.is_object() || !item.contains("clipControl") || !item["clipControl"].is_string()) continue;
                const std::string reference = item["clipControl"].get<std::string>();
                const nlohmann::json* clipObject = Resolve(root, reference);
                const nlohmann::json* clip = clipObject ? ComponentOf(*clipObject, "ClipController") : nullptr;
                if (!clip || clip->value("clipType", "") != "Fail") continue;
                const auto sprite = item.find("spriteItem");
                // The index counts all choices, not just the wrong ones: in a stage with the right
                // item first and a wrong one second, the gag gets 1, the same number
                // StageController::Awake gives its clip as id.
                out.push_back({levelId, stageId, static_cast<int>(i), clipObject->value("name", ""),
                               sprite != item.end() && sprite->is_string() ? sprite->get<std::string>() : std::string()});
            }
        }
    }
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const auto& child : *children)
        if (child.is_object()) CollectStages(root, child, levelId, out);
}

}  // namespace

std::string Gag::NameKey() const { return Strings::GAG_NAME_PREFIX + std::to_string(levelId + 1) + "." + item; }

// Uses the ids as they are, while NameKey counts levels from 1: for "Pump" in stage 0 of level 2
// the still is "gag_2_0_Pump", but the key holds level 3.
std::string Gag::StillName() const { return "gag_" + std::to_string(levelId) + "_" + std::to_string(stageId) + "_" + item; }

std::vector<Gag> GagAlbum::ReadLevel(const std::string& levelPath, int levelId) {
    const std::optional<std::filesystem::path> file = engine::Resources::Find(levelPath, {".json"});
    return file ? ReadLevelFile(*file, levelPath + ".json", levelId) : std::vector<Gag>();
}

std::vector<Gag> GagAlbum::ReadLevelFile(const std::filesystem::path& file, const std::string& name, int levelId) {
    std::vector<Gag> gags;
    const nlohmann::json root = engine::ReadJsonFile(file, name);
    if (root.is_object()) CollectStages(root, root, levelId, gags);
    return gags;
}

// The returned reference is to the cache itself, so a call with another count, or Clear, changes
// the list under whoever still holds it.
const std::vector<Gag>& GagAlbum::All(int levelCount) {
    Cache& cache = Shared();
    if (cache.levelCount == levelCount) return cache.gags;
    // Noted before the reading, so that a broken level file is logged once and not again on every
    // call with the same count.
    cache.levelCount = levelCount;
    cache.gags.clear();
    for (int id = 0; id < levelCount; ++id) {
        const std::string path = ObjTag::LevelPath + std::to_string(id + 1);
        // Caught per level, so one broken file costs only its own gags. Level id 0 is read from
        // the path that ends in 1.
        try {
            for (Gag& gag : ReadLevel(path, id)) cache.gags.push_back(std::move(gag));
        } catch (const engine::LoadError& e) {
            engine::Log::ErrorF("The fail album leaves out {}: {}", path, e.what());
        }
    }
    return cache.gags;
}

void GagAlbum::Clear() { Shared() = Cache{}; }

bool GagAlbum::IsSeen(const Gag& gag) { return SectionSettings::HasSeenGag(gag.levelId, gag.stageId, gag.item); }

void GagAlbum::MarkSeen(const Gag& gag) {
    // Seen again is nothing new: no write.
    if (!IsSeen(gag)) SectionSettings::SetSeenGag(gag.levelId, gag.stageId, gag.item);
    // Its last picture, unless the gag's own moment was kept.
    KeepStill(gag);
}

void GagAlbum::KeepStill(const Gag& gag) {
    // A run that draws nothing keeps no still: a later sighting in one that does takes it.
    const std::filesystem::path still = engine::Stills::FileOf(gag.StillName());
    // With an error code, exists does not throw; a check that fails counts as no file, and the
    // still is requested.
    std::error_code ec;
    if (!still.empty() && !std::filesystem::exists(still, ec)) engine::Stills::Request(gag.StillName());
}

// Asks the store about each gag afresh, so the count includes gags marked since the list was read.
int GagAlbum::SeenCount(const std::vector<Gag>& gags) {
    int seen = 0;
    for (const Gag& gag : gags) seen += IsSeen(gag) ? 1 : 0;
    return seen;
}

}  // namespace Torvane::Dralen
