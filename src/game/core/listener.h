#pragma once
// Listener: a receiver and one of its member functions, equal to any listener made from the same pair.

#include <concepts>
#include <cstring>

namespace Torvane::Dralen {

template <class... Args>
class Listener {
public:
    // {this, &Component::OnSomething}; the receiver is not owned and must outlive its registration.
    template <class Receiver, class Owner>
    requires std::derived_from<Receiver, Owner> Listener(Receiver* receiver, void (Owner::*method)(Args...))
    noexcept : receiver_(static_cast<Owner*>(receiver)), call_(&Call<Owner>) {
        static_assert(sizeof(method) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_, &method, sizeof(method));
    }

    // Calls the member function on the receiver.
    void operator()(Args... args) const { call_(*this, args...); }

    // Same receiver and same member function.
    friend bool operator==(const Listener& a, const Listener& b) noexcept {
        return a.receiver_ == b.receiver_ && a.call_ == b.call_ && std::memcmp(a.method_, b.method_, sizeof(method_)) == 0;
    }

private:
    template <class Owner>
    static void Call(const Listener& self, Args... args) {
        void (Owner::*method)(Args...);
        std::memcpy(&method, self.method_, sizeof(method));
        (static_cast<Owner*>(self.receiver_)->*method)(args...);
    }

    void* receiver_;
    // One per receiver class, so the stored bytes are read back as the type they were written as.
    void (*call_)(const Listener&, Args...);
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

}  // namespace Torvane::Dralen
