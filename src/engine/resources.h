#pragma once
// Resources looked up by path under the asset root, without extension ("LevelNormal/Level1"), and cached.
// Paths are confined to the root: no absolute paths, no "..".

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
public:
    // Loads the resource at a path, or returns null when there is none; throws LoadError for a broken one.
    using Loader = std::function<std::shared_ptr<const void>(std::string_view path)>;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // A relative path of plain names separated by '/': no "..", ".", empty names, backslashes or drive letters.
    static bool IsSafePath(std::string_view path);
    // Why `path` is refused ("leaves the asset root", ...), or null for a safe path.
    static const char* RefusalOf(std::string_view path);
    // The file for `path` with the first of `extensions` that exists; null when missing. Throws
    // LoadError when the path is refused or its file is a link leading out of the root.
    static std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);

    template <class R>
    static void SetLoader(Loader loader) {
        SetLoader(typeid(R), std::move(loader));
    }
    // The cached resource, loading it on first use. A resource that needs itself while it loads (a
    // template naming itself, or a cycle of them) throws LoadError naming the chain.
    template <class R>
    static std::shared_ptr<const R> Load(std::string_view path) {
        return std::static_pointer_cast<const R>(Load(typeid(R), path));
    }
    // Whether the resource at a path is still on its way, as a level that a web page downloads
    // after its first frame; asked of the function set here, none meaning everything is here.
    using ArrivingCheck = std::function<bool(std::string_view path)>;
    static void SetArrivingCheck(ArrivingCheck check);
    static bool IsArriving(std::string_view path);
    // Drops a cached resource so the next Load reads the file again.
    static void Evict(std::string_view path);
    static void ClearCache();

private:
    static void SetLoader(std::type_index type, Loader loader);
    static std::shared_ptr<const void> Load(std::type_index type, std::string_view path);
};

}  // namespace engine
