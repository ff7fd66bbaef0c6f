/*
 * Keeps every object in one flat owning array while the scene tree hangs from two hidden holders,
 * one for the live scene and one for detached objects. Activation walks a subtree and enables its
 * components, which queues them for Start and Update; a frame then advances the clocks and drains
 * those queues in a fixed order. Destruction is only queued during the frame and carried out at
 * its end, so raw pointers taken earlier in the frame stay usable. Hooks may change the tree at
 * almost any point, so the loops work on copies of weak references and test them again before use.
 */
#include "engine/world.h"

#include <algorithm>

namespace engine {
namespace {
World* g_current = nullptr;
}

// Both holders are made while staging_ is still null, so CreateDetached does not attach them to
// anything.
World::World() : previous_(g_current) {
    g_current = this;
    root_ = CreateDetached("<root>");
    staging_ = CreateDetached("<staging>");
    root_->transform_->parent_ = nullptr;
    staging_->transform_->parent_ = nullptr;
    staging_->transform_->RemoveChild(&root_->transform());
    staging_->transform_->RemoveChild(&staging_->transform());
}

World::~World() {
    // Scene roots go through the normal destruction so their hooks run; the two holders go last.
    for (Transform* t : std::vector<Transform*>(roots())) Destroy(&t->gameObject());
    // Detached objects get the same hooks as scene objects. The world stays current until the
    // flush is over, so those hooks can still reach it through Current().
    for (Transform* t : std::vector<Transform*>(staging_->transform_->children())) Destroy(&t->gameObject());
    FlushDestroyed();
    objects_.clear();
    g_current = previous_;
}

// Needs a living world; code that may run without one asks CurrentOrNull and tests the result.
World& World::Current() { return *g_current; }
World* World::CurrentOrNull() { return g_current; }

GameObject* World::CreateDetached(std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // The slot is the object's index in objects_, which lets FreeSubtree remove it without a
    // search.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(object));
    if (staging_) {
        raw->transform_->parent_ = &staging_->transform();
        staging_->transform_->AppendChild(raw->transform_);
    }
    return raw;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    GameObject* object = CreateDetached(std::move(name));
    object->transform().SetParent(parent);
    return object;
}

const std::vector<Transform*>& World::roots() const { return root_->transform_->children(); }

GameObject* World::Find(std::string_view path) const {
    Transform* t = root_->transform().Find(path);
    // A path that resolves to the holder itself counts as not found, so callers don't get hold of
    // it.
    return t && t != &root_->transform() ? &t->gameObject() : nullptr;
}

// Depth first with an explicit stack; pushing children in reverse makes the first child come off
// first. With roots A (children B, C) and D the visits run A, B, C, D. The stack holds plain
// pointers, so a visitor may queue destructions but must not flush them.
void World::VisitAll(const std::function<void(GameObject&)>& visit) const {
    std::vector<Transform*> stack(roots().rbegin(), roots().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        visit(t->gameObject());
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
}

void World::EnableComponent(Component& c) {
    GameObject& owner = *c.gameObject_;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, because that hook may itself deactivate the owner or queue it for
    // destruction.
    if (c.enabled_ || !owner.activeInHierarchy() || owner.destroyQueued_) return;
    c.enabled_ = true;
    // A component disabled and enabled again before its first frame is queued twice; RunStarts
    // still starts it once, by its started_ flag.
    if (!c.started_) pendingStart_.emplace_back(&c);
    if (c.wantsUpdate_) updaters_.emplace_back(&c);
    c.OnEnable();
}

// Leaves the entries in pendingStart_ and updaters_ alone, as their loops skip disabled
// components. Delayed calls are not cancelled here, only in DestroyNow.
void World::DisableComponent(Component& c) {
    if (!c.enabled_) return;
    c.enabled_ = false;
    scheduler_.StopAll(c);
    c.OnDisable();
}

void World::Activate(GameObject& object) {
    Ref<GameObject> self(&object);
    // Goes by index and reads the size each time, since a hook may add components and move the
    // array.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!self || !object.activeInHierarchy()) return;
        EnableComponent(*object.components_[i]);
    }
    // Copied as weak references, because a child's hooks may reparent or destroy its siblings.
    std::vector<Ref<Transform>> children(object.transform_->children().begin(), object.transform_->children().end());
    for (const auto& child : children)
        if (child && child->gameObject().activeInHierarchy()) Activate(child->gameObject());
}

// Children are chosen by their own flag, as the parent may already count as inactive here. One
// switched off by itself is skipped with its whole subtree.
void World::Deactivate(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) DisableComponent(*object.components_[i]);
    std::vector<Ref<Transform>> children(object.transform_->children().begin(), object.transform_->children().end());
    for (const auto& child : children)
        if (child && child->gameObject().activeSelf_) Deactivate(child->gameObject());
}

void World::Destroy(GameObject* object) {
    if (!object || object == root_ || object == staging_ || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform_->children()) CollectSubtree(child->gameObject(), out);
}

void World::DestroyNow(GameObject& object) {
    if (object.activeInHierarchy()) Deactivate(object);
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<Component>> doomed;
    for (GameObject* o : subtree) {
        // Marks the descendants too, so hooks can neither queue them again nor enable their
        // components.
        o->destroyQueued_ = true;
        for (auto& c : o->components_) doomed.emplace_back(c.get());
    }
    for (auto& c : doomed) {
        if (!c) continue;
        scheduler_.CancelInvoke(*c);
        scheduler_.StopAll(*c);
        // A component that never woke gets no OnDestroy, so the two hooks come in pairs.
        if (c->awoken_) c->OnDestroy();
        // Hooks may have scheduled work on a dying component; it must not outlive it.
        if (c) {
            scheduler_.CancelInvoke(*c);
            scheduler_.StopAll(*c);
        }
    }
    Ref<GameObject> self(&object);
    if (self) Free(object);
}

void World::Free(GameObject& object) {
    if (Transform* p = object.transform_->parent_) p->LeaveHole(object.transform_);
    FreeSubtree(object);
}

void World::FreeSubtree(GameObject& object) {
    // The child list goes with its owner, so children are not taken out of it one by one.
    for (Transform* child : object.transform_->children()) FreeSubtree(child->gameObject());
    object.transform_->children_.clear();
    object.transform_->holes_ = 0;
    // Read only after the children are gone, since freeing them can move this object. With the
    // object in slot 5 of six and its child in slot 2, freeing the child moves the object to slot
    // 2, and the old 5 would lie past the end.
    const size_t slot = object.slot_;
    if (slot != objects_.size() - 1) {
        std::swap(objects_[slot], objects_.back());
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
}

// Repeats until hooks queue nothing more. An object freed along with its parent earlier in the
// batch is an empty reference by its turn.
void World::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyQueue_);
        for (auto& o : batch)
            if (o) DestroyNow(*o);
    }
}

// Components enabled by a Start hook land in the fresh queue and wait for the next frame;
// RunUpdates skips them until they have started.
void World::RunStarts() {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& c : batch) {
        // One disabled before its first frame is queued again when it is next enabled.
        if (!c || c->started_ || !c->enabled_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdates() {
    std::erase_if(updaters_, [](const Ref<Component>& c) { return !c || !c->enabled_; });
    // Iterates over a copy, so components enabled by an Update join from the next frame. Each is
    // tested again because an earlier Update may have disabled it.
    std::vector<Ref<Component>> batch = updaters_;
    for (auto& c : batch)
        if (c && c->enabled_ && c->started_) c->Update();
}

void World::Step(float realDelta) {
    const float gameDelta = realDelta * time_.timeScale;
    // The clocks add up in double and are narrowed to float only for reading, so rounding does not
    // build up over a long run. With a step of 0.02 s and a time scale of 0.5, the game clock
    // gains 0.01 s and the real clock 0.02 s.
    gameClock_ += gameDelta;
    realClock_ += realDelta;
    time_.deltaTime = gameDelta;
    time_.unscaledDeltaTime = realDelta;
    time_.time = static_cast<float>(gameClock_);
    time_.realtimeSinceStartup = static_cast<float>(realClock_);
    time_.gameClock = gameClock_;
    time_.realClock = realClock_;
    ++time_.frameCount;

    for (auto& step : early_) step(time_);
    RunStarts();
    RunUpdates();
    scheduler_.Run(time_);
    for (auto& step : late_) step(time_);
    FlushDestroyed();
}

}  // namespace engine
