#pragma once
// A list of callbacks for one kind of notice. Listeners may add or remove listeners while being
// notified: those added hear the next notice, those removed hear no further one.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace skeleton {

template <class... Args>
class Listeners {
public:
    using Id = std::uint64_t;
    using Fn = std::function<void(Args...)>;

    // Adds a listener; the id removes it again.
    Id Add(Fn fn) {
        entries_.push_back({next_, std::make_shared<Fn>(std::move(fn))});
        return next_++;
    }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn.reset();
        if (depth_ == 0) Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

    void Notify(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Held by a copy: the list may grow, and the listener be removed, while it runs.
            if (std::shared_ptr<Fn> fn = entries_[i].fn) (*fn)(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Fn> fn;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> entries_;
    Id next_ = 1;
    int depth_ = 0;
};

}  // namespace skeleton
