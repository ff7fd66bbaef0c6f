/*
 * Forwards a component's calls to its host object and to the scheduler of that host's world,
 * passing itself as the owner so that calls and routines can be cancelled per component. All of it
 * goes through gameObject_, which is null until the component is attached, so none of it may be
 * used in a constructor.
 */
#include "engine/component.h"

#include "engine/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    World& w = world();
    // Delays become absolute game-clock times: at clock 12.0, a delay of 0.5 is due at 12.5.
    w.scheduler_.Invoke(*this, std::move(name), w.gameClock_ + delay, -1.0, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float first, float every, std::function<void()> fn) {
    World& w = world();
    w.scheduler_.Invoke(*this, std::move(name), w.gameClock_ + first, every, std::move(fn));
}

void Component::CancelInvoke() { world().scheduler_.CancelInvoke(*this); }
void Component::CancelInvoke(std::string_view name) { world().scheduler_.CancelInvoke(*this, name); }
bool Component::IsInvoking(std::string_view name) const { return world().scheduler_.IsInvoking(*this, name); }

RoutineHandle Component::StartRoutine(Routine routine) {
    World& w = world();
    return w.scheduler_.Start(*this, std::move(routine), w);
}

void Component::StopRoutine(RoutineHandle handle) { world().scheduler_.Stop(handle); }
void Component::StopAllRoutines() { world().scheduler_.StopAll(*this); }

}  // namespace engine
