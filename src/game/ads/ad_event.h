#pragma once
// AdEvent: one event of the ad manager, a list of (owner, member) handlers called with (sender, argument).

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/core/listener.h"

namespace Torvane::Ads {

class AAdManager;

// The empty argument record of the ad manager's events.
struct EventArgs {
    static const EventArgs Empty;
};
inline const EventArgs EventArgs::Empty{};

// Subscribing and unsubscribing are safe from any thread: each swaps in a new immutable list under a
// short lock, and a raise walks the list it found.
template <class Arg>
class AdEvent {
public:
    // {this, &FailPopup::OnRewardAdsContinue}; equal to any handler made from the same pair.
    using Handler = Dralen::Listener<AAdManager&, const Arg&>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    // Appends `handler`; one subscribed twice is called twice.
    void Subscribe(const Handler& handler) {
        Replace([&](const List& list) -> std::optional<List> {
            List next = list;
            next.push_back(handler);
            return next;
        });
    }
    // Removes the most recent registration equal to `handler`; nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        Replace([&](const List& list) -> std::optional<List> {
            auto last = std::find(list.rbegin(), list.rend(), handler);
            if (last == list.rend()) return std::nullopt;
            List next = list;
            next.erase(next.begin() + (std::distance(last, list.rend()) - 1));
            return next;
        });
    }
    // Registrations, duplicates counted.
    int HandlerCount() const { return static_cast<int>(Snapshot()->size()); }

private:
    friend class AAdManager;
    using List = std::vector<Handler>;

    // Calls the handlers registered when the raise began, first subscribed first.
    void Raise(AAdManager& sender, const Arg& e) const {
        const std::shared_ptr<const List> list = Snapshot();
        for (const Handler& handler : *list) handler(sender, e);
    }

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return handlers_;
    }

    // Swaps in `change`'s result for the current list; no result changes nothing. The lock is held
    // only while swapping, never while a handler runs, so a handler may subscribe or unsubscribe.
    template <class Change>
    void Replace(const Change& change) {
        std::lock_guard lock(mutex_);
        std::optional<List> next = change(*handlers_);
        if (next) handlers_ = std::make_shared<const List>(std::move(*next));
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
};

}  // namespace Torvane::Ads
