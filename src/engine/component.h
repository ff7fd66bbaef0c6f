#pragma once
// Base of every behaviour attached to a GameObject: lifecycle hooks, delayed named calls, routines.

#include <functional>
#include <string>
#include <string_view>

#include "engine/component_kind.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class UiDrawable;
class World;
class WorldDrawable;
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    // The registered type of this component, or null for an unregistered one.
    const TypeInfo* type() const { return type_; }
    // Whether this is exactly a T; a pointer compare where a dynamic_cast would walk the class tree.
    template <class T>
    bool IsExactly() const {
        return kind_ == &kComponentKind<T>;
    }
    // The drawing interfaces this component implements, found once when it was attached.
    const UiDrawable* uiDrawable() const { return uiDrawable_; }
    const WorldDrawable* worldDrawable() const { return worldDrawable_; }
    // Whether the hosting object is active in the hierarchy and the component has been enabled.
    bool isActiveAndEnabled() const { return enabled_; }

    // Defined in game_object.h, which every user of components includes.
    template <class T>
    T* GetComponent() const;

    // Runs `fn` once, `delay` game seconds from the start of this frame, whether or not the host is active.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    // Runs `fn` after `first` seconds, then every `every` seconds, until cancelled.
    void InvokeRepeating(std::string name, float first, float every, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Starts a routine on this component; its first step runs before this returns.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    // Lifecycle hooks, called by the world.
    virtual void Awake() {}      // first time the object is active in the hierarchy
    virtual void OnEnable() {}   // right after Awake, and on every later activation
    virtual void Start() {}      // once, before the first Update
    virtual void Update() {}     // every frame while enabled, for components that asked for it
    virtual void OnDisable() {}  // on deactivation and before destruction
    virtual void OnDestroy() {}  // last, when the object is destroyed

    // Opts this component into per-frame Update calls; call from the constructor.
    void WantUpdates() { wantsUpdate_ = true; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    const void* kind_ = nullptr;
    const UiDrawable* uiDrawable_ = nullptr;
    const WorldDrawable* worldDrawable_ = nullptr;
    bool awoken_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool wantsUpdate_ = false;
};

}  // namespace engine
