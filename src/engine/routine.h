#pragma once
// Timed routines: C++20 coroutines hosted by a component and stepped by the world's frame loop.
//
//   engine::Routine Blink(Image* image) {
//       co_await engine::WaitForSeconds{0.5f};
//       image->color.a = 0;
//   }
//   component->StartRoutine(Blink(image));

#include <cstdint>
#include <functional>

#include "engine/std_compat.h"

namespace engine {

class World;

// Identifies a started routine; 0 means none.
using RoutineHandle = uint64_t;

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until };
    Kind kind = Kind::NextFrame;
    double until = 0;                 // GameTime/RealTime: the clock value to reach
    std::function<bool()> predicate;  // Until: resume once true
};

// The return type of a routine coroutine. Owns the coroutine frame until a component starts it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        World* world = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Suspends for `seconds` of game time, counted from the start of the current frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends for `seconds` of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends until `predicate` returns true, checked once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
