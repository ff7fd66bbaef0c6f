/*
 * Keeps one process-wide state of loaders, cached resources and the loads in progress, and finds
 * asset files under the root. Load answers from the cache or runs the loader registered for the
 * type, which may itself call Load for what it depends on. Find checks the path's text before
 * touching the disk, then checks where links lead.
 */
#include "engine/resources.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/load_error.h"

namespace engine {
namespace {
struct ResourceState {
    std::filesystem::path root = "assets";
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    // Keyed by type as well as path, so one path can hold a separate resource for each type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
    std::vector<std::pair<std::type_index, std::string>> loading;  // resources being loaded, outermost first
    Resources::ArrivingCheck arriving;
};
ResourceState& State() {
    // Built on first use, so a loader registered during static initialisation already finds it
    // ready.
    static ResourceState state;
    return state;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
    // Cached resources came from the old root; callers that still hold one keep it alive through
    // their shared_ptr.
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return State().root; }

bool Resources::IsSafePath(std::string_view path) { return RefusalOf(path) == nullptr; }

const char* Resources::RefusalOf(std::string_view path) {
    constexpr const char* kLeaves = "leaves the asset root";
    if (path.empty()) return "is empty";
    if (path.front() == '/' || path.find(':') != std::string_view::npos) return kLeaves;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return "is not a path of names separated by '/'";
    size_t start = 0;
    // The <= gives a trailing slash one more round: for "a/" start becomes 2, the path's size, and
    // the empty name found there is refused.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Only a whole name counts, so "a..b" passes.
        if (name == "..") return kLeaves;
        if (name.empty() || name == ".") return "is not a path of names separated by '/'";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return nullptr;
}

namespace {

enum class Entry { Missing, File, Linked };

// What `relative` (plain names) is under `root`, from one lstat a name: a regular file reached
// without a link, something else, or a path through a link that needs resolving.
Entry EntryUnder(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code ec;
    std::filesystem::path at = root;
    std::filesystem::file_status status;
    for (const auto& name : relative) {
        at /= name;
        // Looks at the name itself rather than a link's target, and stops at the first link. The
        // root is not examined, so it may be a link.
        status = std::filesystem::symlink_status(at, ec);
        if (std::filesystem::is_symlink(status)) return Entry::Linked;
        if (ec || !std::filesystem::exists(status)) return Entry::Missing;
    }
    return std::filesystem::is_regular_file(status) ? Entry::File : Entry::Missing;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (const char* refusal = RefusalOf(path)) throw LoadError(std::string(path), "$", std::string("refused: the path ") + refusal);
    std::error_code ec;
    for (std::string_view ext : extensions) {
        // The extension is appended as given, so it must bring its own dot.
        const std::filesystem::path relative = std::string(path) + std::string(ext);
        const Entry entry = EntryUnder(Root(), relative);
        if (entry == Entry::Missing) continue;
        std::filesystem::path file = Root() / relative;
        if (entry == Entry::File) return file;
        // Through a link: wherever it leads must still be under the root.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        const auto root = std::filesystem::weakly_canonical(Root(), ec);
        const auto real = std::filesystem::weakly_canonical(file, ec);
        if (ec) continue;
        // Compares whole path elements, not characters: with a root of /data/assets, a target in
        // /data/assets2 differs at the last root element and is refused. Reaching the root's end
        // means the target lies under it.
        auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (rootEnd != root.end()) throw LoadError(relative.generic_string(), "$", "refused: a link that leaves the asset root");
        return file;
    }
    return std::nullopt;
}

void Resources::SetLoader(std::type_index type, Loader loader) { State().loaders[type] = std::move(loader); }

std::shared_ptr<const void> Resources::Load(std::type_index type, std::string_view path) {
    auto& s = State();
    const auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) throw LoadError(std::string(path), "$", "no loader for this kind of resource");
    // Must come after the cache lookup and before the push, or each load would find its own key
    // here.
    if (const auto it = std::find(s.loading.begin(), s.loading.end(), key); it != s.loading.end()) {
        std::string chain;
        // Starts at the repeated key, not the outermost load: with A, B and C loading and C asking
        // for B, the message reads "B -> C -> B".
        for (auto link = it; link != s.loading.end(); ++link) chain += link->second + " -> ";
        throw LoadError(std::string(path), "$", "refused: it includes itself through " + chain + key.second);
    }
    s.loading.push_back(key);
    // Pops the key even when the loader throws; a key left behind would make the next load of that
    // resource look like a cycle.
    struct Loaded {
        std::vector<std::pair<std::type_index, std::string>>& loading;
        ~Loaded() { loading.pop_back(); }
    } loaded{s.loading};
    auto resource = loader->second(path);
    // A null result is not cached, so a later Load asks the loader again.
    if (resource) s.cache[key] = resource;
    return resource;
}

void Resources::SetArrivingCheck(ArrivingCheck check) { State().arriving = std::move(check); }

bool Resources::IsArriving(std::string_view path) { return State().arriving && State().arriving(path); }

void Resources::Evict(std::string_view path) {
    // Removes the path's entries for every type, not just one.
    std::erase_if(State().cache, [&](const auto& entry) { return entry.first.second == path; });
}

void Resources::ClearCache() { State().cache.clear(); }

}  // namespace engine
