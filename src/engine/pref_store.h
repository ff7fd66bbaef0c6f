#pragma once
// The preference store: int, float and string values by key, kept in one SQLite file.

#include <chrono>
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

// What a key holds: nothing, one of the three kinds this store writes, or anything else (a blob, a null,
// an integer out of int's range) that another program put there.
enum class PrefKind { Absent, Int, Float, String, Other };

class PrefStore {
public:
    // How long a read or write waits for another program's lock on the file before giving up.
    static constexpr std::chrono::milliseconds kLockWait{1000};

    // Opens or creates the store at `path`. A file that cannot be opened or is not a valid store is
    // renamed to "<name>.corrupt-<n>" and replaced by a fresh one; if no file can be made at all, or
    // another program holds it, the store lives in memory for this run and the file is left as it
    // is. Every such case logs an error naming the file.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& path,
                                           std::chrono::milliseconds lockWait = kLockWait);
    // A store that lives in memory only (tests, or a run without a data folder).
    static std::unique_ptr<PrefStore> OpenInMemory();

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    // Writes are committed before they return, or while a CommitHold lives, when it ends. When the
    // file refuses one (another program holds it), the change is kept, read back by this store, and
    // committed with the next write or at close; that returns false and the outage is logged once.
    // After a read has failed, nothing more goes to the file this run (what the game read may be
    // wrong), which is logged once too.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Stores under `to` the value at `from` exactly as it is, of whatever kind (a backup); an
    // absent `from` deletes `to`.
    bool CopyKey(std::string_view from, std::string_view to);
    // Holds back the commits of the writes made while it lives, and commits them in one transaction
    // when it ends: the records a start writes cost one sync of the file instead of one each. Reads
    // see the held writes at once.
    class CommitHold {
    public:
        explicit CommitHold(PrefStore& store);
        CommitHold(const CommitHold&) = delete;
        CommitHold& operator=(const CommitHold&) = delete;
        ~CommitHold();

    private:
        PrefStore& store_;
    };
    // Runs after every commit to the file: where the file must be copied on to last (a browser).
    void SetAfterWrite(std::function<void()> afterWrite) { afterWrite_ = std::move(afterWrite); }

    // Typed reads: `fallback` when the key is absent or holds a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Whether the key holds any value, of any kind.
    bool HasKey(std::string_view key) const;
    PrefKind KindOf(std::string_view key) const;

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
    // A change not yet committed to the file, in the order it was asked for.
    struct Change {
        enum class Op { Set, Delete, CopyFrom } op;
        std::string key;
        PrefValue value;   // Set
        std::string from;  // CopyFrom
    };
    // What a read found: whether the key is there, and its value when it is of a kind this store writes.
    struct Found {
        PrefKind kind = PrefKind::Absent;
        std::optional<PrefValue> value;
    };
    PrefStore(sqlite3* db, std::filesystem::path path);
    static std::unique_ptr<PrefStore> Attach(const std::filesystem::path& path, std::chrono::milliseconds lockWait,
                                             Failure& failure);
    static std::unique_ptr<PrefStore> Prepare(sqlite3* db, std::filesystem::path path, Failure& failure);
    bool Queue(Change change);
    bool Commit();
    bool Apply(const Change& change);
    // The key as the changes before `end` leave it, else as the file has it.
    Found Lookup(std::string_view key, size_t end) const;
    Found ReadFile(std::string_view key) const;
    // Stops writing to the file for this run, once, saying why.
    void Detach(const std::string& reason) const;

    sqlite3* db_;
    std::filesystem::path path_;
    std::unique_ptr<Statement> upsert_, select_, delete_, list_, copy_;
    std::vector<Change> unsaved_;
    int holds_ = 0;                // live CommitHolds; writes wait for the last to end
    bool outageReported_ = false;  // the current refusal of writes has been logged
    mutable bool detached_ = false;
    std::function<void()> afterWrite_;
};

}  // namespace engine
