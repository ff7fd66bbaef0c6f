#pragma once
// Signals: the bus registry, handing out the one instance of each event class.

#include <concepts>

#include "game/core/kelo_event.h"

namespace Torvane::Dralen {

class Signals {
public:
    Signals() = delete;

    // The process's single `T`, made on first request and never destroyed, so listeners may still
    // unsubscribe while the program shuts down.
    template <class T>
    requires std::derived_from<T, IKeloEvent> && std::default_initializable<T>
    static T& Get() {
        static T* const instance = new T();
        return *instance;
    }
};

}  // namespace Torvane::Dralen
