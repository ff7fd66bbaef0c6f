/*
 * Keeps typed values by key in one SQLite table and answers reads from a list of uncommitted
 * changes laid over it. A write passes through Queue into unsaved_, and Commit replays that list
 * in one transaction, at once or when the last CommitHold ends; a refused commit leaves the list
 * for the next attempt. Reads go through Lookup, which scans the list from its end and turns to
 * the file when no change names the key. Open settles on the given file, a fresh one or memory. A
 * failed read sets detached_, after which Commit refuses and the list alone carries new changes.
 */
#include "engine/pref_store.h"

#include <sqlite3.h>

#include <climits>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"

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

// `value` has no declared type, so SQLite converts nothing: the text "12" stays text and an int
// stays an integer, which lets ColumnValue tell the kinds apart.
const char* const kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";
const char* const kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
const char* const kSelect = "SELECT value FROM prefs WHERE key = ?1";
const char* const kDelete = "DELETE FROM prefs WHERE key = ?1";
const char* const kList = "SELECT key, value FROM prefs ORDER BY key";
// The value never leaves SQLite, so a blob or null that PrefValue cannot hold is copied too. The
// WHERE also keeps the parser from taking ON CONFLICT for the ON of a join.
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

// Why SQLite's own consistency check rejects the file, or empty when it passes.
std::string QuickCheckProblem(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::string problem;
    // Opening a connection reads nothing from the file yet, so a file that is no database, or one
    // that is locked, first shows up here.
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
    } else if (sqlite3_step(stmt) != SQLITE_ROW) {
        problem = sqlite3_errmsg(db);
    } else if (std::string first = ColumnText(stmt, 0); first != "ok") {
        problem = "consistency check failed: " + first;
    }
    sqlite3_finalize(stmt);
    return problem;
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

// Renames the broken file (and a journal left beside it) out of the way; the new name, or nullopt.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const fs::path aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // SQLite finds a journal by the database's name. Left behind, the old one could be rolled back
    // into the fresh file; renamed alike, it stays paired with the broken one.
    fs::path journal = path, asideJournal = aside;
    journal += "-journal";
    asideJournal += "-journal";
    if (fs::exists(fs::symlink_status(journal, ec))) fs::rename(journal, asideJournal, ec);
    return aside;
}

}  // namespace

PrefStore::PrefStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

PrefStore::~PrefStore() {
    // Last attempt at changes the file refused earlier. It may call afterWrite_, so whatever that
    // captures must outlive the store.
    if (!unsaved_.empty() && !Commit())
        Log::ErrorF("Preference store {}: {} change(s) of this run could not be saved", path_.string(), unsaved_.size());
    // sqlite3_close refuses while a statement is still prepared, and the members would otherwise
    // be destroyed only after this body.
    upsert_.reset();
    select_.reset();
    delete_.reset();
    list_.reset();
    copy_.reset();
    sqlite3_close(db_);
}

// Takes `db` over: checks it, makes the table and prepares every statement; null (db closed) on failure.
std::unique_ptr<PrefStore> PrefStore::Prepare(sqlite3* db, fs::path path, Failure& failure) {
    // The store owns `db` from here on, so every failing return below closes it through the
    // destructor.
    std::unique_ptr<PrefStore> store(new PrefStore(db, std::move(path)));
    auto fail = [&](std::string message) {
        // The code is read while `db` is still open; Open uses it to tell a locked file from a
        // broken one.
        failure = {sqlite3_errcode(db), std::move(message)};
        return nullptr;
    };
    if (std::string problem = QuickCheckProblem(db); !problem.empty()) return fail(std::move(problem));
    // Making the table in a new file goes unsynced: until the first commit of a value, whose syncs
    // take every page before it along, the file holds nothing that a crash could lose.
    if (!Exec(db, "PRAGMA synchronous = OFF") || !Exec(db, kCreateTable) || !Exec(db, "PRAGMA synchronous = FULL"))
        return fail(sqlite3_errmsg(db));
    store->upsert_ = std::make_unique<Statement>(db, kUpsert);
    store->select_ = std::make_unique<Statement>(db, kSelect);
    store->delete_ = std::make_unique<Statement>(db, kDelete);
    store->list_ = std::make_unique<Statement>(db, kList);
    store->copy_ = std::make_unique<Statement>(db, kCopy);
    // CREATE TABLE IF NOT EXISTS accepts a prefs table with other columns or without a unique key;
    // the statements then fail to prepare and it is caught here.
    for (const auto* s : {&store->upsert_, &store->select_, &store->delete_, &store->list_, &store->copy_}) {
        if (!(*s)->Ok()) return fail("unexpected table layout: " + (*s)->Error());
    }
    return store;
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Failure failure;
    auto store = Prepare(db, {}, failure);
    // There is nothing left to fall back to after memory, so this is the one failure that throws.
    if (!store) throw std::runtime_error("cannot create an in-memory preference store: " + failure.message);
    return store;
}

std::unique_ptr<PrefStore> PrefStore::Attach(const fs::path& path, std::chrono::milliseconds lockWait,
                                             Failure& failure) {
    sqlite3* db = nullptr;
    if (const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK) {
        // SQLite hands back a connection even when opening fails; it carries the message and still
        // has to be closed.
        failure = {rc, sqlite3_errmsg(db)};
        sqlite3_close(db);
        return nullptr;
    }
    // Set before Prepare, whose consistency check is the first step that can meet another
    // program's lock.
    sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
    return Prepare(db, path, failure);
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& path, std::chrono::milliseconds lockWait) {
    Failure failure;
    if (auto store = Attach(path, lockWait, failure)) return store;

    // Copied now, as the second Attach overwrites `failure`.
    std::string reason = failure.message;
    std::error_code ec;
    const bool present = fs::exists(fs::symlink_status(path, ec));
    // A store that another process holds is not broken; leave it alone.
    const bool inUse = failure.code == SQLITE_BUSY || failure.code == SQLITE_LOCKED;
    if (present && !inUse) {
        std::string moveError;
        if (auto aside = MoveAside(path, moveError)) {
            if (auto store = Attach(path, lockWait, failure)) {
                Log::ErrorF("Preference store {} was unusable ({}); moved it to {} and started a fresh store",
                            path.string(), reason, aside->string());
                return store;
            }
            reason += "; a fresh store failed too: " + failure.message;
        } else {
            reason += "; cannot move it aside: " + moveError;
        }
    }
    Log::ErrorF("Preference store {} cannot be used ({}); settings are kept in memory for this run", path.string(),
                reason);
    return OpenInMemory();
}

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
        // Set a=1, Set a=2 keeps just the second. Set a=1, copy a to b, Set a=2 keeps all three,
        // since b still needs the 1. Repeated writes to one key during an outage therefore don't
        // pile up.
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
    // Under a hold this returns true before the file has been tried; a later refusal shows only in
    // the log.
    return holds_ > 0 || Commit();
}

PrefStore::CommitHold::CommitHold(PrefStore& store) : store_(store) { ++store_.holds_; }

PrefStore::CommitHold::~CommitHold() {
    // Holds nest: with two alive, the count goes from 2 to 1 without a commit, and the last one to
    // end commits.
    if (--store_.holds_ == 0 && !store_.unsaved_.empty()) store_.Commit();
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

// Every unsaved change in one transaction, so that the file never holds half of them.
bool PrefStore::Commit() {
    if (detached_) return false;
    // IMMEDIATE takes the write lock up front, so a file held by another program refuses before
    // any change is applied.
    bool ok = Exec(db_, "BEGIN IMMEDIATE");
    // Replayed in the order asked for, so a copy reads what earlier changes in the list wrote.
    for (size_t i = 0; ok && i < unsaved_.size(); ++i) ok = Apply(unsaved_[i]);
    ok = ok && Exec(db_, "COMMIT");
    if (ok) {
        if (outageReported_) Log::InfoF("Preference store {}: the kept changes are saved now", path_.string());
        outageReported_ = false;
        unsaved_.clear();
        if (afterWrite_) afterWrite_();
        return true;
    }
    // Taken before the ROLLBACK, which replaces the connection's message.
    const std::string reason = sqlite3_errmsg(db_);
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; there is
    // then no transaction to end.
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    // back() needs a non-empty list: Queue has just added to it, and the other two callers check
    // first.
    if (!outageReported_)
        Log::ErrorF("Preference store {}: cannot write key '{}': {}; this run's changes are kept and saved with the next write",
                    path_.string(), unsaved_.back().key, reason);
    outageReported_ = true;
    return false;
}

void PrefStore::Detach(const std::string& reason) const {
    if (detached_) return;
    detached_ = true;
    Log::ErrorF("Preference store {} cannot be read ({}); this run's changes are kept in memory and the file is left as it is",
                path_.string(), reason);
}

PrefStore::Found PrefStore::ReadFile(std::string_view key) const {
    auto use = select_->Run();
    BindText(*use, 1, key);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW) {
        auto value = ColumnValue(*use, 0);
        // Braces evaluate left to right, so the kind is taken before the value is moved from.
        return {KindOfValue(value), std::move(value)};
    }
    if (rc != SQLITE_DONE) Detach(fmt::format("key '{}': {}", key, sqlite3_errmsg(db_)));
    return {};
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
    const auto found = Lookup(key, unsaved_.size());
    // No conversion between kinds: a key holding 2.0f gives the fallback here.
    const int* i = found.value ? std::get_if<int>(&*found.value) : nullptr;
    return i ? *i : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = Lookup(key, unsaved_.size());
    const float* f = found.value ? std::get_if<float>(&*found.value) : nullptr;
    return f ? *f : fallback;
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
    // An empty optional marks a key as deleted or of a foreign kind, so an unsaved delete can hide
    // the row read from the file.
    std::map<std::string, std::optional<PrefValue>> values;
    {
        auto use = list_->Run();
        int rc;
        while ((rc = sqlite3_step(*use)) == SQLITE_ROW) values.emplace(ColumnText(*use, 0), ColumnValue(*use, 1));
        if (rc != SQLITE_DONE) Detach(fmt::format("cannot list keys: {}", sqlite3_errmsg(db_)));
    }
    // Goes through Lookup rather than change.value, which holds nothing useful for a copy.
    for (const Change& change : unsaved_) values[change.key] = Lookup(change.key, unsaved_.size()).value;
    std::vector<std::pair<std::string, PrefValue>> entries;
    for (auto& [key, value] : values)
        if (value) entries.emplace_back(key, std::move(*value));
    return entries;
}

}  // namespace engine
