/*
 * Hands a component's routines, its delayed calls and changes of its own switch to the one
 * Runtime, always with the component as owner. No list of routines or calls is kept here, so
 * starting, cancelling and asking all go by what the runtime has recorded for that owner.
 */
#include "platform/component.h"

#include "platform/log.h"
#include "platform/runtime.h"

namespace platform {

Component::~Component() = default;

int component_kind::Next() {
    static int next = 0;
    // The first kind is 1, because a kind_ of 0 means unknown.
    return ++next;
}

void Component::SetEnabled(bool enabled) {
    // The runtime hears only of real changes, and the field already holds the new value when it
    // does.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime::Get().OnEnabledChanged(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return Runtime::Get().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    Runtime::Get().StopRoutine(this, id);
}
void Component::StopAllRoutines() {
    Runtime::Get().StopRoutines(this);
}

uint64_t Component::Invoke(std::function<void()> fn, float delay, std::string key) {
    return Runtime::Get().AddCall(this, std::move(fn), delay, 0, false, std::move(key));
}
uint64_t Component::InvokeRepeating(std::function<void()> fn, float delay, float period,
                                    std::string key) {
    return Runtime::Get().AddCall(this, std::move(fn), delay, period, true, std::move(key));
}
void Component::CancelInvoke(const std::string& key) {
    Runtime::Get().CancelCalls(this, &key, 0);
}
void Component::CancelInvoke(uint64_t id) {
    Runtime::Get().CancelCalls(this, nullptr, id);
}
void Component::CancelAllInvokes() {
    // A null key with id 0 names neither one call nor a group.
    Runtime::Get().CancelCalls(this, nullptr, 0);
}
bool Component::IsInvoking(const std::string& key) const {
    return Runtime::Get().HasCalls(this, &key);
}
bool Component::IsInvoking() const {
    return Runtime::Get().HasCalls(this, nullptr);
}

}  // namespace platform
