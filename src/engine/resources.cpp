#include "engine/resources.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/load_error.h"

namespace engine {
namespace {
struct ResourceState {
    std::filesystem::path root = "assets";
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};
ResourceState& State() {
    static ResourceState state;
    return state;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return State().root; }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (name.empty() || name == "." || name == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(Root(), ec);
    for (std::string_view ext : extensions) {
        std::filesystem::path file = Root() / (std::string(path) + std::string(ext));
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // A link inside the root must not lead out of it.
        const auto real = std::filesystem::weakly_canonical(file, ec);
        if (ec) continue;
        auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (rootEnd == root.end()) return file;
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
    auto resource = loader->second(path);
    if (resource) s.cache[key] = resource;
    return resource;
}

void Resources::Evict(std::string_view path) {
    std::erase_if(State().cache, [&](const auto& entry) { return entry.first.second == path; });
}

void Resources::ClearCache() { State().cache.clear(); }

}  // namespace engine
