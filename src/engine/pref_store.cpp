#include "engine/pref_store.h"

#include <sqlite3.h>

#include <climits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

// A prepared statement; Run() lends it out and clears it again when the caller is done.
class PrefStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) { status_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool Ok() const { return status_ == SQLITE_OK; }

    // Resets and unbinds the statement on scope exit, so no call sees the bindings of another.
    class Use {
    public:
        explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
        ~Use() {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        sqlite3_stmt* operator*() const { return stmt_; }

    private:
        sqlite3_stmt* stmt_;
    };
    Use Run() const { return Use(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int status_;
};

namespace {

const char* const kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";
const char* const kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
const char* const kSelect = "SELECT value FROM prefs WHERE key = ?1";
const char* const kDelete = "DELETE FROM prefs WHERE key = ?1";
const char* const kList = "SELECT key, value FROM prefs ORDER BY key";

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// The value in `column`, or nullopt for a kind this store never writes (null, blob, an out-of-range int).
std::optional<PrefValue> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            if (v < INT_MIN || v > INT_MAX) return std::nullopt;
            return PrefValue(static_cast<int>(v));
        }
        case SQLITE_FLOAT: return PrefValue(static_cast<float>(sqlite3_column_double(stmt, column)));
        case SQLITE_TEXT: return PrefValue(ColumnText(stmt, column));
        default: return std::nullopt;
    }
}

// Runs a statement that returns no rows.
bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Why SQLite's own consistency check rejects the file, or empty when it passes.
std::string QuickCheckProblem(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::string problem;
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
    fs::path journal = path, asideJournal = aside;
    journal += "-journal";
    asideJournal += "-journal";
    if (fs::exists(fs::symlink_status(journal, ec))) fs::rename(journal, asideJournal, ec);
    return aside;
}

}  // namespace

PrefStore::PrefStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

PrefStore::~PrefStore() {
    upsert_.reset();
    select_.reset();
    delete_.reset();
    list_.reset();
    sqlite3_close(db_);
}

// Takes `db` over: checks it, makes the table and prepares every statement; null (db closed) on failure.
std::unique_ptr<PrefStore> PrefStore::Prepare(sqlite3* db, fs::path path, Failure& failure) {
    std::unique_ptr<PrefStore> store(new PrefStore(db, std::move(path)));
    auto fail = [&](std::string message) {
        failure = {sqlite3_errcode(db), std::move(message)};
        return nullptr;
    };
    if (std::string problem = QuickCheckProblem(db); !problem.empty()) return fail(std::move(problem));
    if (!Exec(db, "PRAGMA synchronous = FULL") || !Exec(db, kCreateTable)) return fail(sqlite3_errmsg(db));
    store->upsert_ = std::make_unique<Statement>(db, kUpsert);
    store->select_ = std::make_unique<Statement>(db, kSelect);
    store->delete_ = std::make_unique<Statement>(db, kDelete);
    store->list_ = std::make_unique<Statement>(db, kList);
    for (const auto* s : {&store->upsert_, &store->select_, &store->delete_, &store->list_}) {
        if (!(*s)->Ok()) return fail(std::string("unexpected table layout: ") + sqlite3_errmsg(db));
    }
    return store;
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Failure failure;
    auto store = Prepare(db, {}, failure);
    if (!store) throw std::runtime_error("cannot create an in-memory preference store: " + failure.message);
    return store;
}

std::unique_ptr<PrefStore> PrefStore::Attach(const fs::path& path, Failure& failure) {
    sqlite3* db = nullptr;
    if (const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK) {
        failure = {rc, sqlite3_errmsg(db)};
        sqlite3_close(db);
        return nullptr;
    }
    return Prepare(db, path, failure);
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& path) {
    Failure failure;
    if (auto store = Attach(path, failure)) return store;

    std::string reason = failure.message;
    std::error_code ec;
    const bool present = fs::exists(fs::symlink_status(path, ec));
    // A store that another process holds is not broken; leave it alone.
    const bool inUse = failure.code == SQLITE_BUSY || failure.code == SQLITE_LOCKED;
    if (present && !inUse) {
        std::string moveError;
        if (auto aside = MoveAside(path, moveError)) {
            if (auto store = Attach(path, failure)) {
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

bool PrefStore::Write(std::string_view key, const PrefValue& value) {
    auto use = upsert_->Run();
    BindText(*use, 1, key);
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(*use, 2, *i);
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(*use, 2, *f);
    if (const auto* s = std::get_if<std::string>(&value)) BindText(*use, 2, *s);
    if (sqlite3_step(*use) == SQLITE_DONE) return Committed();
    Log::ErrorF("Preference store {}: cannot write key '{}': {}", path_.string(), key, sqlite3_errmsg(db_));
    return false;
}

std::optional<PrefValue> PrefStore::Read(std::string_view key) const {
    auto use = select_->Run();
    BindText(*use, 1, key);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW) return ColumnValue(*use, 0);
    if (rc != SQLITE_DONE)
        Log::ErrorF("Preference store {}: cannot read key '{}': {}", path_.string(), key, sqlite3_errmsg(db_));
    return std::nullopt;
}

bool PrefStore::SetInt(std::string_view key, int value) { return Write(key, value); }
bool PrefStore::SetFloat(std::string_view key, float value) { return Write(key, value); }
bool PrefStore::SetString(std::string_view key, std::string_view value) { return Write(key, std::string(value)); }

bool PrefStore::DeleteKey(std::string_view key) {
    auto use = delete_->Run();
    BindText(*use, 1, key);
    if (sqlite3_step(*use) == SQLITE_DONE) return Committed();
    Log::ErrorF("Preference store {}: cannot delete key '{}': {}", path_.string(), key, sqlite3_errmsg(db_));
    return false;
}

bool PrefStore::Committed() {
    if (afterWrite_) afterWrite_();
    return true;
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    const auto value = Read(key);
    const int* i = value ? std::get_if<int>(&*value) : nullptr;
    return i ? *i : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    const auto value = Read(key);
    const float* f = value ? std::get_if<float>(&*value) : nullptr;
    return f ? *f : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Read(key);
    auto* s = value ? std::get_if<std::string>(&*value) : nullptr;
    return s ? std::move(*s) : std::string(fallback);
}

bool PrefStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

std::vector<std::pair<std::string, PrefValue>> PrefStore::Entries() const {
    std::vector<std::pair<std::string, PrefValue>> entries;
    auto use = list_->Run();
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
        if (auto value = ColumnValue(*use, 1)) entries.emplace_back(ColumnText(*use, 0), std::move(*value));
    }
    if (rc != SQLITE_DONE)
        Log::ErrorF("Preference store {}: cannot list keys: {}", path_.string(), sqlite3_errmsg(db_));
    return entries;
}

}  // namespace engine
