#pragma once
// Callback<Args...>: a multicast callback; its targets run in the order they were combined.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Torvane::Dralen {

template <class... Args>
class Callback {
public:
    using Target = std::function<void(Args...)>;

    // No targets: invoking does nothing.
    Callback() = default;
    // One target (a lambda, a function, a std::function; an empty one adds nothing).
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Callback>) && std::invocable<F&, Args...> Callback(F&& target) {
        Target t(std::forward<F>(target));
        if (t) targets_ = std::make_shared<const std::vector<Target>>(1, std::move(t));
    }

    // Appends the targets of `other`. Copies made before keep the targets they had.
    Callback& operator+=(const Callback& other) {
        if (!other.targets_) return *this;
        if (!targets_) {
            targets_ = other.targets_;
            return *this;
        }
        auto combined = std::make_shared<std::vector<Target>>(*targets_);
        combined->insert(combined->end(), other.targets_->begin(), other.targets_->end());
        targets_ = std::move(combined);
        return *this;
    }

    // Calls every target in order; a target that throws stops the rest.
    void operator()(Args... args) const {
        if (!targets_) return;
        const auto keep = targets_;  // a target may reassign this callback
        for (const Target& target : *keep) target(args...);
    }

    // Whether there is any target.
    explicit operator bool() const { return targets_ != nullptr; }

private:
    std::shared_ptr<const std::vector<Target>> targets_;
};

}  // namespace Torvane::Dralen
