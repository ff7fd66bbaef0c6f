#pragma once
// The preference store: int, float and string values by key, kept in one SQLite file.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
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
    // How long a read or write waits for another program's lock on the file before the store counts
    // as out of reach; while it is, a try to reach it again never waits.
    static constexpr std::chrono::milliseconds kLockWait{1000};
    // How often Retry tries again to reach a store that is out of reach.
    static constexpr double kRetryEvery = 1.0;

    // Opens or creates the store at `path`. A file that is not a valid store (or no regular file) is
    // renamed to "<name>.corrupt-<n>" and replaced by a fresh one; a table of the right columns but
    // another shape has its rows moved into one of ours, the old file kept under such a name. A file
    // that cannot be reached now (another program holds it, a full disk, no folder) is left as it is:
    // the store plays from memory and keeps trying. Every such case logs an error naming the file.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& path, std::chrono::milliseconds lockWait = kLockWait);
    // A store that lives in memory only (tests, or a run without a data folder).
    static std::unique_ptr<PrefStore> OpenInMemory();

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    // Writes are committed before they return, or while a CommitHold lives, when it ends. When the
    // file refuses one (locked, full, read-only), the change is kept, read back by this store, and
    // committed once the file takes writes again (the next write, Retry, or at close); that returns
    // false and the outage is logged once.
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

    // While the file is out of reach, tries to reach it again when `now` (seconds, any steady clock)
    // is kRetryEvery past the last try: reads what it holds and saves this run's changes. Runs the
    // reconnect hook once the file is back, however it came back: called where the game may change.
    void Retry(double now);
    // Whether the file is in reach and holds every change of this run.
    bool Saved() const { return reachable_ && unsaved_.empty(); }

    // Decides the value of `key` when this run changed it while the file changed behind it (another
    // program, or a value the run could not read): `base` as the run last saw the file hold it,
    // `mine` as the run left it, `stored` as the file holds it now.
    using Merge =
        std::function<PrefValue(const std::optional<PrefValue>& base, const PrefValue& mine, const std::optional<PrefValue>& stored)>;
    // Without one, the run's value wins.
    void SetMerge(std::string key, Merge merge);
    // Runs from the next Retry once the file is reached again after an outage, with this run's changes
    // saved in it: what was read while it was out of reach may since have changed.
    void SetOnReconnect(std::function<void()> onReconnect) { onReconnect_ = std::move(onReconnect); }
    // Runs with false when a change of this run could not be saved, and with true once saving works again.
    void SetOnSaveState(std::function<void(bool saving)> onSaveState) { onSaveState_ = std::move(onSaveState); }

    // Typed reads: `fallback` when the key is absent or holds a value of another type. Text that is
    // wholly a number reads as that number (a file whose column holds everything as text).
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
        bool content = false;  // the file is no store of ours (not merely out of reach)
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
        bool operator==(const Found&) const = default;
    };
    using Snapshot = std::map<std::string, Found, std::less<>>;
    PrefStore(std::filesystem::path path, std::chrono::milliseconds lockWait);
    // Opens the file and readies it (checked, shaped, statements prepared); false, closed, on failure.
    bool Connect(Failure& failure);
    bool Prepare(Failure& failure);
    void Disconnect();
    // Connects to the file, moving a broken one aside for a fresh one; false, with the outage noted, when it cannot.
    bool Reach();
    // Brings a table of our columns but another shape (no key constraint, STRICT) into ours.
    bool Reshape(Failure& failure);
    bool Queue(Change change);
    // Reaches the file if need be and commits every kept change; false, with the outage noted, on failure.
    bool Save();
    bool Apply(const Change& change);
    // The file's every key, read in the current connection; false on failure.
    bool ReadAll(Snapshot& into) const;
    // Gives the changed keys that have a merge the merged value where the file moved from `known_`.
    void MergeWith(const Snapshot& stored);
    // The key as the changes before `end` leave it, else as the file has it.
    Found Lookup(std::string_view key, size_t end) const;
    Found ReadFile(std::string_view key) const;
    // Notes that the file is out of reach, logging it once per outage.
    void LoseReach(const std::string& what, int code) const;
    // Tells the run, once, that some of its changes are not saved; false.
    bool Unsaved();
    // The key as the file held it when this run last read or wrote it.
    Found Known(std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::chrono::milliseconds lockWait_;
    std::unique_ptr<Statement> upsert_, select_, delete_, list_, copy_;
    std::vector<Change> unsaved_;
    mutable Snapshot known_;             // the file as this run last read or wrote it
    int holds_ = 0;                      // live CommitHolds; writes wait for the last to end
    mutable bool reachable_ = false;     // the file answered the last read or write
    mutable bool waitForLocks_ = true;   // a lock is waited for, not only tried (false while out of reach)
    mutable bool outageLogged_ = false;  // the current outage has been logged
    bool unsavedReported_ = false;       // the run has been told that changes are not saved
    bool reconnected_ = false;           // the file is back after an outage; the hook has yet to run
    double nextTry_ = 0;                 // Retry's next try, on its caller's clock
    std::map<std::string, Merge, std::less<>> merges_;
    std::function<void()> afterWrite_, onReconnect_;
    std::function<void(bool)> onSaveState_;
};

}  // namespace engine
