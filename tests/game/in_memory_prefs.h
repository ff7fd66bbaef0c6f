/*
 * Puts its own store behind the static PlayerPrefs on construction and detaches it on destruction,
 * so saved values live no longer than the object.
 */
#pragma once
// InMemoryPrefs: a fresh in-memory preference store made current for one test.

#include <memory>

#include "engine/player_prefs.h"
#include "engine/pref_store.h"

class InMemoryPrefs {
public:
    InMemoryPrefs() { engine::PlayerPrefs::SetStore(store_.get()); }
    InMemoryPrefs(const InMemoryPrefs&) = delete;
    InMemoryPrefs& operator=(const InMemoryPrefs&) = delete;
    ~InMemoryPrefs() { engine::PlayerPrefs::SetStore(nullptr); }

    engine::PrefStore& operator*() const { return *store_; }
    engine::PrefStore* operator->() const { return store_.get(); }

private:
    // Initialised before the constructor body runs, so SetStore gets an opened store.
    std::unique_ptr<engine::PrefStore> store_ = engine::PrefStore::OpenInMemory();
};
