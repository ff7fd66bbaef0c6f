#pragma once
// The preference store: int, float and string values by key, kept in one SQLite file.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// One stored value; its alternative is the type it was written with.
using PrefValue = std::variant<int, float, std::string>;

class PrefStore {
public:
    // Opens or creates the store at `path`. A file that cannot be opened or is not a valid store is
    // renamed to "<name>.corrupt-<n>" and replaced by a fresh one; if no file can be made at all,
    // the store lives in memory for this run. Every such case logs an error naming the file.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& path);
    // A store that lives in memory only (tests, or a run without a data folder).
    static std::unique_ptr<PrefStore> OpenInMemory();

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    // Writes are committed before they return; false (and an error logged) when the store refuses.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Runs after every committed write or delete: where the file must be copied on to last (a browser).
    void SetAfterWrite(std::function<void()> afterWrite) { afterWrite_ = std::move(afterWrite); }

    // Typed reads: `fallback` when the key is absent or holds a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    // Every key with its value, in key order.
    std::vector<std::pair<std::string, PrefValue>> Entries() const;
    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& Path() const { return path_; }

private:
    class Statement;
    struct Failure {
        int code = 0;
        std::string message;
    };
    PrefStore(sqlite3* db, std::filesystem::path path);
    static std::unique_ptr<PrefStore> Attach(const std::filesystem::path& path, Failure& failure);
    static std::unique_ptr<PrefStore> Prepare(sqlite3* db, std::filesystem::path path, Failure& failure);
    bool Write(std::string_view key, const PrefValue& value);
    bool Committed();
    std::optional<PrefValue> Read(std::string_view key) const;

    sqlite3* db_;
    std::filesystem::path path_;
    std::unique_ptr<Statement> upsert_, select_, delete_, list_;
    std::function<void()> afterWrite_;
};

}  // namespace engine
