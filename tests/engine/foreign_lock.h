#pragma once
// ForeignLock: another program's connection to a store file, in a transaction while it lives: a
// writer (IMMEDIATE: others may still read) or a holder of the whole file (EXCLUSIVE).

#include <sqlite3.h>

#include <filesystem>

class ForeignLock {
public:
    ForeignLock(const std::filesystem::path& file, const char* begin) {
        sqlite3_open(file.c_str(), &db_);
        ok_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;
    ~ForeignLock() { Release(false); }
    bool ok() const { return ok_; }

    // Runs `sql` inside the transaction, as that program writing its own values.
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Ends the transaction, keeping what it wrote or not, and lets go of the file.
    void Release(bool commit) {
        if (!db_) return;
        sqlite3_exec(db_, commit ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};
