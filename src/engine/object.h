#pragma once
// Base of everything that lives in the scene, and Ref<T>: a handle that knows when its object is gone.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace life_detail {
// Current generation of each object slot; slot 0 is never handed out, so its stamp never expires.
// Grown by Object, never freed: objects in static storage may outlive any other static.
inline uint32_t neverExpires[1] = {0};
inline uint32_t* generations = neverExpires;
}  // namespace life_detail

// Which object, and which life of its slot: alive until that object is destroyed. Reading it is
// one load from a small table, so tweens and handles can check it every frame. An empty stamp
// never expires.
class LifeStamp {
public:
    LifeStamp() = default;
    bool Alive() const { return life_detail::generations[slot_] == generation_; }

private:
    friend class Object;
    LifeStamp(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Anything a Ref can point at. Its life stamp expires when the object is destroyed.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    LifeStamp Life() const { return life_; }

private:
    LifeStamp life_;
};

// Non-owning handle to an Object; Get() is null once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->Life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return ptr_ && life_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    LifeStamp life_;
};

}  // namespace engine
