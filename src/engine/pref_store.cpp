#include "engine/pref_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"
#include "engine/std_compat.h"

namespace engine {
namespace fs = std::filesystem;

// A prepared statement; Run() lends it out and clears it again when the caller is done.
class PrefStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // A failed prepare leaves stmt_ null, which is what Ok() tests; finalizing null later does
        // nothing.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) error_ = sqlite3_errmsg(db);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool Ok() const { return stmt_ != nullptr; }
    // Why the statement could not be prepared, taken at once: the connection's message changes with its next call.
    const std::string& Error() const { return error_; }

    // Resets and unbinds the statement on scope exit, so no call sees the bindings of another.
    class Use {
    public:
        explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
        // A SELECT that stopped on a row keeps its read lock on the file until it is reset, so
        // this also ends the read.
        ~Use() {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        sqlite3_stmt* operator*() const { return stmt_; }

    private:
        sqlite3_stmt* stmt_;
    };
    // Built directly in the caller's variable, so the destructor runs once. A statement has one
    // set of bindings: its previous Use must be gone before it is run again.
    Use Run() const { return Use(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    std::string error_;
};

namespace {

const char* const kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";
const char* const kUpsert = "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
const char* const kSelect = "SELECT value FROM prefs WHERE key = ?1";
const char* const kDelete = "DELETE FROM prefs WHERE key = ?1";
const char* const kList = "SELECT key, value FROM prefs ORDER BY key";
const char* const kCopy =
    "INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1 "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not outlive the call; the
    // explicit length means it needs no terminating zero.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length, because fetching may convert the value and change its
    // byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// The value in `column`, or nullopt for a kind this store never writes (null, blob, an out-of-range int).
std::optional<PrefValue> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            // 2147483648 is one past INT_MAX: it becomes nullopt here instead of wrapping to a
            // negative int.
            if (v < INT_MIN || v > INT_MAX) return std::nullopt;
            return PrefValue(static_cast<int>(v));
        }
        case SQLITE_FLOAT: return PrefValue(static_cast<float>(sqlite3_column_double(stmt, column)));
        case SQLITE_TEXT: return PrefValue(ColumnText(stmt, column));
        default: return std::nullopt;
    }
}

PrefKind KindOfValue(const std::optional<PrefValue>& value) {
    if (!value) return PrefKind::Other;
    // Indexed by the variant's alternative, so the order must match PrefValue: 1.5f has index 1
    // and gives Float.
    constexpr PrefKind kinds[] = {PrefKind::Int, PrefKind::Float, PrefKind::String};
    return kinds[value->index()];
}

// Runs a statement that returns no rows.
bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The whole of `text` as a number, or nullopt.
template <class Number>
std::optional<Number> WholeNumber(const std::string& text) {
    Number out{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = FromChars(text.data(), end, out);
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return out;
}

// A read of `value` as `Number`: the number it holds, or the number its text wholly is.
template <class Number>
std::optional<Number> ReadAs(const std::optional<PrefValue>& value) {
    if (!value) return std::nullopt;
    if (const Number* n = std::get_if<Number>(&*value)) return *n;
    if (const auto* text = std::get_if<std::string>(&*value)) return WholeNumber<Number>(*text);
    return std::nullopt;
}

// The first "<path>.corrupt-<n>" that is free.
fs::path AsideName(const fs::path& path) {
    for (int n = 1;; ++n) {
        fs::path candidate = path;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as a taken name. With
        // ".corrupt-1" present the result ends in ".corrupt-2".
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

// The files SQLite keeps beside a store.
std::vector<fs::path> Companions(const fs::path& path) {
    std::vector<fs::path> companions;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) companions.push_back(fs::path(path) += suffix);
    return companions;
}

// Renames the broken file, and what SQLite left beside it, out of the way; the new name, or nullopt.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const fs::path aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    const auto from = Companions(path), to = Companions(aside);
    for (size_t i = 0; i < from.size(); ++i)
        if (fs::exists(fs::symlink_status(from[i], ec))) fs::rename(from[i], to[i], ec);
    return aside;
}

// Whether the store at `path`, or the folder its journal goes in, is read-only: no wait makes it take writes.
bool CannotBeWritten(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) ||
           (::access(folder.c_str(), F_OK) == 0 && ::access(folder.c_str(), W_OK) != 0);
}

// Whether the file at `path` holds bytes but not a database's header. SQLite must not open such a
// file: it would take a write-ahead log left beside it for its own and delete it at close.
bool HoldsNoDatabase(const fs::path& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream in(path, std::ios::binary);
    char head[sizeof kHeader] = {};
    in.read(head, sizeof head);
    return in.gcount() > 0 && std::memcmp(head, kHeader, sizeof head) != 0;
}

// Whether something is at `path` that is no regular file (a folder, a FIFO, which SQLite would wait
// on for ever); a link counts as what it leads to.
bool IsOdd(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec)) && !fs::is_regular_file(fs::status(path, ec));
}

}  // namespace

PrefStore::PrefStore(fs::path path, std::chrono::milliseconds lockWait) : path_(std::move(path)), lockWait_(lockWait) {}

PrefStore::~PrefStore() {
    if (!unsaved_.empty()) {
        waitForLocks_ = true;
        if (!Save()) Log::ErrorF("Preference store {}: {} change(s) of this run could not be saved", path_.string(), unsaved_.size());
    }
    Disconnect();
}

void PrefStore::Disconnect() {
    upsert_.reset();
    select_.reset();
    delete_.reset();
    list_.reset();
    copy_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefStore::Connect(Failure& failure) {
    const auto fail = [&](Failure why) {
        failure = std::move(why);
        Disconnect();
        return false;
    };
    // What is in the way of the store's files is no store: the store itself goes aside as broken,
    // a companion alone (SQLite would open it and wait for ever).
    if (IsOdd(path_)) return fail({0, "not a regular file", true});
    if (HoldsNoDatabase(path_)) return fail({SQLITE_NOTADB, "file is not a database", true});
    for (const fs::path& companion : Companions(path_)) {
        if (!IsOdd(companion)) continue;
        std::error_code ec;
        const fs::path aside = AsideName(companion);
        fs::rename(companion, aside, ec);
        if (ec) return fail({0, fmt::format("{} is not a regular file and cannot be moved aside: {}", companion.string(), ec.message())});
        Log::ErrorF("Preference store {}: {} is not a regular file; moved it to {}", path_.string(), companion.string(), aside.string());
    }
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail({rc, sqlite3_errmsg(db_)});
    sqlite3_busy_timeout(db_, waitForLocks_ ? static_cast<int>(lockWait_.count()) : 0);
    if (!Prepare(failure)) {
        Disconnect();
        return false;
    }
    return true;
}

// Checks the open file, brings its table into shape and prepares every statement.
bool PrefStore::Prepare(Failure& failure) {
    const auto fail = [&](std::string message, bool content) {
        failure = {sqlite3_errcode(db_), std::move(message), content};
        return false;
    };
    const auto isContent = [&] { return sqlite3_errcode(db_) == SQLITE_NOTADB || sqlite3_errcode(db_) == SQLITE_CORRUPT; };
    {
        sqlite3_stmt* stmt = nullptr;
        std::string problem;
        bool content = false;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK || sqlite3_step(stmt) != SQLITE_ROW) {
            problem = sqlite3_errmsg(db_);
            content = isContent();
        } else if (std::string first = ColumnText(stmt, 0); first != "ok") {
            problem = "consistency check failed: " + first;
            content = true;
        }
        sqlite3_finalize(stmt);
        if (!problem.empty()) return fail(std::move(problem), content);
    }
    if (!Reshape(failure)) return false;
    // Making the table in a new file goes unsynced: until the first commit of a value, whose syncs
    // take every page before it along, the file holds nothing that a crash could lose.
    if (!Exec(db_, "PRAGMA synchronous = OFF") || !Exec(db_, kCreateTable) || !Exec(db_, "PRAGMA synchronous = FULL"))
        return fail(sqlite3_errmsg(db_), isContent());
    upsert_ = std::make_unique<Statement>(db_, kUpsert);
    select_ = std::make_unique<Statement>(db_, kSelect);
    delete_ = std::make_unique<Statement>(db_, kDelete);
    list_ = std::make_unique<Statement>(db_, kList);
    copy_ = std::make_unique<Statement>(db_, kCopy);
    for (const auto* s : {&upsert_, &select_, &delete_, &list_, &copy_}) {
        if (!(*s)->Ok()) return fail("unexpected table layout: " + (*s)->Error(), true);
    }
    return true;
}

bool PrefStore::Reshape(Failure& failure) {
    // Our two columns, how many make the primary key, whether the key alone does, and STRICT.
    const char* const kShape =
        "SELECT (SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')),"
        " (SELECT count(*) FROM pragma_table_info('prefs') WHERE pk > 0),"
        " (SELECT count(*) FROM pragma_table_info('prefs') WHERE name = 'key' AND pk = 1),"
        " (SELECT coalesce(max(strict), 0) FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs')";
    int columns = 0, keyed = 0, byKey = 0, strict = 0;
    {
        Statement shape(db_, kShape);
        auto use = shape.Run();
        if (!shape.Ok() || sqlite3_step(*use) != SQLITE_ROW) {
            failure = {sqlite3_errcode(db_), shape.Ok() ? sqlite3_errmsg(db_) : shape.Error()};
            return false;
        }
        columns = sqlite3_column_int(*use, 0), keyed = sqlite3_column_int(*use, 1);
        byKey = sqlite3_column_int(*use, 2), strict = sqlite3_column_int(*use, 3);
    }
    // No table yet, or one of other columns (refused by the statements); or already ours.
    if (columns != 2 || (keyed == 1 && byKey == 1 && !strict)) return true;

    const fs::path aside = AsideName(path_);
    {
        Statement copy(db_, "VACUUM INTO ?1");
        auto use = copy.Run();
        BindText(*use, 1, aside.string());
        if (!copy.Ok() || sqlite3_step(*use) != SQLITE_DONE) {
            failure = {sqlite3_errcode(db_), "cannot keep a copy before reshaping its table: " + std::string(sqlite3_errmsg(db_))};
            std::error_code ec;
            fs::remove(aside, ec);  // half a copy is no copy
            return false;
        }
    }
    // Rows of one key: the last written wins, which without a key constraint is the last row.
    const std::string move = fmt::format(
        "BEGIN IMMEDIATE; DROP TABLE IF EXISTS prefs_reshaped;"
        "CREATE TABLE prefs_reshaped (key TEXT PRIMARY KEY NOT NULL, value);"
        "INSERT INTO prefs_reshaped (key, value) SELECT CAST(key AS TEXT), value FROM prefs WHERE key IS NOT NULL {}"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value;"
        "DROP TABLE prefs; ALTER TABLE prefs_reshaped RENAME TO prefs; COMMIT",
        keyed == 0 ? "ORDER BY rowid" : "");
    if (!Exec(db_, move.c_str())) {
        failure = {sqlite3_errcode(db_), "cannot reshape its table: " + std::string(sqlite3_errmsg(db_))};
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return false;
    }
    Log::ErrorF(
        "Preference store {} had its table in another shape ({}); moved its rows into one of the right shape and "
        "kept the old file as {}",
        path_.string(), strict ? "STRICT" : "no key constraint", aside.string());
    return true;
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    std::unique_ptr<PrefStore> store(new PrefStore({}, kLockWait));
    sqlite3_open_v2(":memory:", &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Failure failure;
    if (!store->Prepare(failure)) throw std::runtime_error("cannot create an in-memory preference store: " + failure.message);
    store->reachable_ = true;
    return store;
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& path, std::chrono::milliseconds lockWait) {
    std::unique_ptr<PrefStore> store(new PrefStore(path, lockWait));
    store->Save();
    return store;
}

bool PrefStore::Reach() {
    Failure failure;
    if (Connect(failure)) return true;
    std::string reason = failure.message;
    if (failure.content) {
        std::string moveError;
        if (auto aside = MoveAside(path_, moveError)) {
            if (Connect(failure)) {
                Log::ErrorF("Preference store {} was unusable ({}); moved it to {} and started a fresh store", path_.string(), reason,
                            aside->string());
                return true;
            }
            reason += "; a fresh store failed too: " + failure.message;
        } else {
            reason += "; cannot move it aside: " + moveError;
        }
    }
    LoseReach(fmt::format("cannot be used ({})", reason), failure.code);
    return false;
}

void PrefStore::SetMerge(std::string key, Merge merge) { merges_[std::move(key)] = std::move(merge); }

bool PrefStore::SetInt(std::string_view key, int value) { return Queue({Change::Op::Set, std::string(key), value, {}}); }
bool PrefStore::SetFloat(std::string_view key, float value) { return Queue({Change::Op::Set, std::string(key), value, {}}); }
bool PrefStore::SetString(std::string_view key, std::string_view value) {
    return Queue({Change::Op::Set, std::string(key), std::string(value), {}});
}
bool PrefStore::DeleteKey(std::string_view key) { return Queue({Change::Op::Delete, std::string(key), 0, {}}); }
bool PrefStore::CopyKey(std::string_view from, std::string_view to) {
    // `key` is the key being changed in every Change, so a copy puts its target there and its
    // source in `from`.
    return Queue({Change::Op::CopyFrom, std::string(to), 0, std::string(from)});
}

bool PrefStore::Queue(Change change) {
    // A later set or delete makes an earlier one of the same key moot, unless a copy reads it in between.
    if (change.op != Change::Op::CopyFrom) {
        for (size_t i = unsaved_.size(); i-- > 0;) {
            const Change& earlier = unsaved_[i];
            if (earlier.op == Change::Op::CopyFrom && earlier.from == change.key) break;
            if (earlier.key == change.key && earlier.op != Change::Op::CopyFrom) {
                unsaved_.erase(unsaved_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    unsaved_.push_back(std::move(change));
    return holds_ > 0 || Save();
}

PrefStore::CommitHold::CommitHold(PrefStore& store) : store_(store) { ++store_.holds_; }

PrefStore::CommitHold::~CommitHold() {
    if (--store_.holds_ == 0 && !store_.unsaved_.empty()) store_.Save();
}

void PrefStore::Retry(double now) {
    if (!reachable_ && holds_ == 0 && now >= nextTry_) {
        nextTry_ = now + kRetryEvery;
        Save();
    }
    if (reconnected_ && reachable_) {
        reconnected_ = false;
        if (onReconnect_) onReconnect_();
    }
}

// Runs inside Commit's transaction, which matters for a copy, as it may take two statements.
bool PrefStore::Apply(const Change& change) {
    const Statement& statement = change.op == Change::Op::Set ? *upsert_ : change.op == Change::Op::Delete ? *delete_ : *copy_;
    auto use = statement.Run();
    if (change.op == Change::Op::CopyFrom) {
        BindText(*use, 1, change.from);
        BindText(*use, 2, change.key);
    } else {
        BindText(*use, 1, change.key);
    }
    if (change.op == Change::Op::Set) {
        if (const int* i = std::get_if<int>(&change.value)) sqlite3_bind_int(*use, 2, *i);
        // Widening to double is exact, so a finite float reads back as the same float.
        if (const float* f = std::get_if<float>(&change.value)) sqlite3_bind_double(*use, 2, *f);
        if (const auto* text = std::get_if<std::string>(&change.value)) BindText(*use, 2, *text);
    }
    if (sqlite3_step(*use) != SQLITE_DONE) return false;
    // Copying from an absent key inserts nothing; the backup then holds nothing either.
    if (change.op == Change::Op::CopyFrom && sqlite3_changes(db_) == 0) {
        auto erase = delete_->Run();
        BindText(*erase, 1, change.key);
        return sqlite3_step(*erase) == SQLITE_DONE;
    }
    return true;
}

bool PrefStore::ReadAll(Snapshot& into) const {
    Snapshot read;
    auto use = list_->Run();
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
        auto value = ColumnValue(*use, 1);
        read.emplace(ColumnText(*use, 0), Found{KindOfValue(value), std::move(value)});
    }
    if (rc != SQLITE_DONE) return false;
    into = std::move(read);
    return true;
}

void PrefStore::MergeWith(const Snapshot& stored) {
    const auto in = [](const Snapshot& snapshot, const std::string& key) {
        const auto it = snapshot.find(key);
        return it == snapshot.end() ? Found{} : it->second;
    };
    for (const auto& [key, merge] : merges_) {
        Change* last = nullptr;
        for (Change& change : unsaved_)
            if (change.key == key) last = &change;
        if (!last || last->op != Change::Op::Set) continue;
        const Found base = in(known_, key), now = in(stored, key);
        if (now != base) last->value = merge(base.value, last->value, now.value);
    }
}

// Every kept change in one transaction, so that the file never holds half of them; the file's
// values are read in it first, for the merges and for reads while the file is out of reach.
bool PrefStore::Save() {
    if (!db_ && !Reach()) return Unsaved();
    sqlite3_busy_timeout(db_, waitForLocks_ ? static_cast<int>(lockWait_.count()) : 0);
    Snapshot stored;
    // Only a write takes the write lock: a read-only file, or one another program is writing, still reads.
    bool ok = Exec(db_, unsaved_.empty() ? "BEGIN" : "BEGIN IMMEDIATE") && ReadAll(stored);
    if (ok) MergeWith(stored);
    for (size_t i = 0; ok && i < unsaved_.size(); ++i) ok = Apply(unsaved_[i]);
    ok = ok && ReadAll(stored) && Exec(db_, "COMMIT");
    if (!ok) {
        const std::string reason = sqlite3_errmsg(db_);
        const int code = sqlite3_errcode(db_);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        LoseReach(unsaved_.empty() ? fmt::format("cannot be read ({})", reason)
                                   : fmt::format("cannot write key '{}': {}", unsaved_.back().key, reason),
                  code);
        return Unsaved();
    }
    reconnected_ = reconnected_ || outageLogged_;
    known_ = std::move(stored);
    reachable_ = waitForLocks_ = true;
    if (outageLogged_) Log::InfoF("Preference store {} takes writes again; this run's changes are saved", path_.string());
    outageLogged_ = false;
    const bool wrote = !unsaved_.empty();
    unsaved_.clear();
    if (wrote && afterWrite_) afterWrite_();
    if (unsavedReported_) {
        unsavedReported_ = false;
        if (onSaveState_) onSaveState_(true);
    }
    return true;
}

bool PrefStore::Unsaved() {
    if (!unsaved_.empty() && !unsavedReported_) {
        unsavedReported_ = true;
        if (onSaveState_) onSaveState_(false);
    }
    return false;
}

void PrefStore::LoseReach(const std::string& what, int code) const {
    reachable_ = waitForLocks_ = false;
    if (outageLogged_) return;
    outageLogged_ = true;
    Log::ErrorF("Preference store {} {}; {}", path_.string(), what,
                code == SQLITE_READONLY || CannotBeWritten(path_)
                    ? "this run's changes are kept in memory only: the file or its folder is read-only"
                    : "this run keeps its changes in memory and saves them once the file takes them again");
}

PrefStore::Found PrefStore::Known(std::string_view key) const {
    const auto it = known_.find(key);
    return it == known_.end() ? Found{} : it->second;
}

PrefStore::Found PrefStore::ReadFile(std::string_view key) const {
    if (!reachable_) return Known(key);
    auto use = select_->Run();
    BindText(*use, 1, key);
    const int rc = sqlite3_step(*use);
    Found found;
    if (rc == SQLITE_ROW) {
        auto value = ColumnValue(*use, 0);
        found = {KindOfValue(value), std::move(value)};
    } else if (rc != SQLITE_DONE) {
        LoseReach(fmt::format("cannot be read (key '{}': {})", key, sqlite3_errmsg(db_)), sqlite3_errcode(db_));
        return Known(key);
    }
    if (found.kind == PrefKind::Absent)
        known_.erase(std::string(key));
    else
        known_.insert_or_assign(std::string(key), found);
    return found;
}

// A copy is resolved by looking up its source among the changes before it. With Set a=1, copy a to
// b, Set a=2, reading b searches for a below index 1 and finds 1. `end` shrinks at each step, so
// even a copy of a key onto itself terminates.
PrefStore::Found PrefStore::Lookup(std::string_view key, size_t end) const {
    for (size_t i = end; i-- > 0;) {
        const Change& change = unsaved_[i];
        if (change.key != key) continue;
        switch (change.op) {
            case Change::Op::Set: return {KindOfValue(change.value), change.value};
            case Change::Op::Delete: return {};
            case Change::Op::CopyFrom: return Lookup(change.from, i);
        }
    }
    return ReadFile(key);
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    return ReadAs<int>(Lookup(key, unsaved_.size()).value).value_or(fallback);
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    return ReadAs<float>(Lookup(key, unsaved_.size()).value).value_or(fallback);
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    auto found = Lookup(key, unsaved_.size());
    auto* s = found.value ? std::get_if<std::string>(&*found.value) : nullptr;
    return s ? std::move(*s) : std::string(fallback);
}

// True for a blob or null as well, although every typed read of such a key gives its fallback.
bool PrefStore::HasKey(std::string_view key) const { return KindOf(key) != PrefKind::Absent; }

PrefKind PrefStore::KindOf(std::string_view key) const { return Lookup(key, unsaved_.size()).kind; }

std::vector<std::pair<std::string, PrefValue>> PrefStore::Entries() const {
    if (reachable_ && !ReadAll(known_))
        LoseReach(fmt::format("cannot be read (listing keys: {})", sqlite3_errmsg(db_)), sqlite3_errcode(db_));
    std::map<std::string, std::optional<PrefValue>> values;
    for (const auto& [key, found] : known_) values.emplace(key, found.value);
    for (const Change& change : unsaved_) values[change.key] = Lookup(change.key, unsaved_.size()).value;
    std::vector<std::pair<std::string, PrefValue>> entries;
    for (auto& [key, value] : values)
        if (value) entries.emplace_back(key, std::move(*value));
    return entries;
}

}  // namespace engine
