#pragma once
// The bus's event bases: IKeloEvent marks an event; AKeloEvent<Args...> keeps its listeners and calls them.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/core/listener.h"

namespace Torvane::Dralen {

// Marker base of every event class.
class IKeloEvent {
public:
    virtual ~IKeloEvent() = default;
};

// An event whose listeners take `Args...` (none for AKeloEvent<>). Main thread only.
template <class... Args>
class AKeloEvent : public IKeloEvent {
public:
    using Handler = Listener<Args...>;

    AKeloEvent(const AKeloEvent&) = delete;
    AKeloEvent& operator=(const AKeloEvent&) = delete;

    // Appends `handler`; a handler added twice is called twice.
    void AddListener(const Handler& handler) { Writable().push_back(handler); }
    // Removes the last entry equal to `handler`; nothing when there is none.
    void RemoveListener(const Handler& handler) {
        const auto& handlers = current_->handlers;
        for (size_t i = handlers.size(); i-- > 0;) {
            if (handlers[i] == handler) {
                auto& writable = Writable();
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    // Number of entries, duplicates counted.
    int ListenerCount() const { return static_cast<int>(current_->handlers.size()); }
    // Removes every entry.
    void CleanHandlers() {
        if (current_->pins > 0)
            Replace(std::make_unique<List>());
        else
            current_->handlers.clear();
    }
    // Calls the listeners registered when the call began, first added first. Listeners added or removed meanwhile
    // take effect from the next dispatch; a listener that throws ends the dispatch and the exception goes on.
    void Dispatch(Args... args) {
        List* list = current_.get();
        if (list->handlers.empty()) return;
        Pin pin(*this, list);
        for (const Handler& handler : list->handlers) handler(args...);
    }

protected:
    AKeloEvent() : current_(std::make_unique<List>()) {}

private:
    // A listener list; while a dispatch walks it (pins > 0) it is never changed, only replaced by a copy.
    struct List {
        std::vector<Handler> handlers;
        int pins = 0;
    };

    // Holds a list for one dispatch; the last dispatch of a replaced list frees it.
    class Pin {
    public:
        Pin(AKeloEvent& event, List* list) : event_(event), list_(list) { ++list_->pins; }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin() {
            if (--list_->pins == 0 && list_ != event_.current_.get()) delete list_;
        }

    private:
        AKeloEvent& event_;
        List* list_;
    };

    // The current list, copied first if a dispatch is walking it.
    std::vector<Handler>& Writable() {
        if (current_->pins > 0) Replace(std::make_unique<List>(List{current_->handlers, 0}));
        return current_->handlers;
    }
    // Makes `fresh` current; the old list now belongs to the dispatches that pin it.
    void Replace(std::unique_ptr<List> fresh) {
        current_.release();  // still pinned: the last Pin on it frees it
        current_ = std::move(fresh);
    }

    std::unique_ptr<List> current_;
};

}  // namespace Torvane::Dralen
