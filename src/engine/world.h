#pragma once
// The one scene: owns every GameObject, runs the frame loop and the lifecycle hooks.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/scheduler.h"
#include "engine/time.h"

namespace engine {

class World {
public:
    World();
    ~World();

    // The world game code runs in (the most recently created one still alive).
    static World& Current();
    static World* CurrentOrNull();

    const Time& time() const { return time_; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }
    void SetRunInBackground(bool on) { time_.runInBackground = on; }

    // A new active object under `parent` (null: a scene root).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // A new object outside the scene, inactive in the hierarchy until moved under a scene parent.
    GameObject* CreateDetached(std::string name);
    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject* object);
    // Scene roots in order.
    const std::vector<Transform*>& roots() const;
    // Object at a '/'-separated path of names from the scene roots, or null.
    GameObject* Find(std::string_view path) const;
    // Every component of type T in the scene, in tree order (active or not).
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        VisitAll([&](GameObject& o) {
            for (T* c : o.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }
    void VisitAll(const std::function<void(GameObject&)>& visit) const;
    size_t ObjectCount() const { return objects_.size(); }

    // Frame systems run in the order added: early ones after input, late ones after routines.
    void AddEarlySystem(std::function<void(const Time&)> step) { early_.push_back(std::move(step)); }
    void AddLateSystem(std::function<void(const Time&)> step) { late_.push_back(std::move(step)); }

    // One frame: advance the clocks by `realDelta` seconds, then input (early systems), Start hooks,
    // updates, due routines and delayed calls, late systems (tweens, skeletons), destructions.
    void Step(float realDelta);
    // Carries out pending destructions now (the frame's last phase).
    void FlushDestroyed();

    Scheduler& scheduler() { return scheduler_; }

    // Says a part of the scene with pictures of its own (a level) was removed: the next frame drawn
    // lets the backend free the pictures it no longer shows.
    void ReleasePictures() { picturesReleased_ = true; }
    // Whether ReleasePictures was called since the last call.
    bool TakePicturesReleased() { return std::exchange(picturesReleased_, false); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void Free(GameObject& object);
    void FreeSubtree(GameObject& object);
    void RunStarts();
    void RunUpdates();

    Time time_;
    double gameClock_ = 0;
    double realClock_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    GameObject* root_ = nullptr;     // parent of the scene roots; always active
    GameObject* staging_ = nullptr;  // parent of detached objects; never active
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> updaters_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<std::function<void(const Time&)>> early_;
    std::vector<std::function<void(const Time&)>> late_;
    Scheduler scheduler_;
    World* previous_ = nullptr;
    bool picturesReleased_ = false;
};

}  // namespace engine
