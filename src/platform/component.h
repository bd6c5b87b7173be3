// Base class of every behaviour attached to a scene object. The runtime calls the hooks below in a
// fixed order:
//   OnCreate (once, when its object is first active) -> OnEnable -> OnStart (once, before its
//   first OnUpdate) -> OnUpdate every frame / OnFixedUpdate every physics step -> OnDisable ->
//   OnDestroy.
// Deactivating an object disables its components; destroying disables, then destroys. Trigger
// and app hooks arrive only while the component is active and enabled.
// A component owns its routines and its delayed and repeating calls: disabling or destroying it
// stops them. It also owns the event subscriptions it makes through SubscribeUntilDisable (dropped
// at its next disable, after OnDisable) and SubscribeUntilDestroy (dropped at destroy, after
// OnDestroy), so it never writes the matching unsubscribe.
//
// Finding components: every component carries the kind of its exact type (a small dense number
// given at AddComponent), so GetComponent<T> compares numbers instead of walking the type
// hierarchy; whether a kind is a T (a base class asked for, such as Graphic for an Image) is
// worked out once per pair of types with a dynamic_cast and remembered.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/event.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

namespace platform {

class Collider;

// The subscriptions a component holds until its next disable or its destroy. The first two
// live inside the list itself, so a pooled object's first enable in play does not allocate.
class SubscriptionList {
  public:
    void push_back(Subscription s) {
        if (inlineCount_ < kInline)
            inline_[inlineCount_++] = std::move(s);
        else
            more_.push_back(std::move(s));
    }
    void clear() {
        for (int i = 0; i < inlineCount_; ++i) inline_[i].Reset();
        inlineCount_ = 0;
        more_.clear();
    }

  private:
    static constexpr int kInline = 2;
    Subscription inline_[kInline];
    int inlineCount_ = 0;
    std::vector<Subscription> more_;
};

class Component : public Trackable {
  public:
    Component() = default;
    ~Component() override;

    SceneObject* gameObject() const { return object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const { return object_->name; }

    // The component's own switch.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return hookEnabled_; }
    bool created() const { return created_; }
    // destroyed(): see Trackable.

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return object_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return object_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return object_->GetComponentInParent<T>();
    }

    // Routines. Starting runs the routine up to its first wait before returning. Starting while
    // the component is not active and enabled logs an error and does nothing (returns 0).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed call after `delay` seconds of scaled time; repeating: then every `period` seconds
    // until cancelled. Calls with a key can be cancelled or queried by it.
    uint64_t Invoke(std::function<void()> fn, float delay, std::string key = {});
    uint64_t InvokeRepeating(std::function<void()> fn, float delay, float period,
                             std::string key = {});
    void CancelInvoke(const std::string& key);
    void CancelInvoke(uint64_t id);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& key) const;
    bool IsInvoking() const;

    // Subscribes one of this component's methods to `event` until the component is next disabled
    // (subscribe in OnCreate or OnEnable) or, for the second form, until it is destroyed.
    template <class... A, class T, class... P>
    void SubscribeUntilDisable(Event<A...>& event, void (T::*method)(P...)) {
        untilDisable_.push_back(event.Listen(static_cast<T*>(this), method));
    }
    template <class... A, class T, class... P>
    void SubscribeUntilDestroy(Event<A...>& event, void (T::*method)(P...)) {
        untilDestroy_.push_back(event.Listen(static_cast<T*>(this), method));
    }

  protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

  private:
    // Called once when the component joins its object, before any other hook (inside a builder
    // too): for platform components that keep bookkeeping on the object (a UI rectangle).
    virtual void OnAttached() {}

    friend class Runtime;
    friend class SceneObject;
    friend class PhysicsWorld;
    template <class T>
    friend T* ComponentCast(Component* c);

    // The runtime drops the subscriptions at disable (after OnDisable) and destroy.
    void DropDisableSubscriptions() { untilDisable_.clear(); }
    void DropAllSubscriptions() {
        untilDisable_.clear();
        untilDestroy_.clear();
    }

    SceneObject* object_ = nullptr;
    bool enabled_ = true;       // own switch
    bool created_ = false;      // OnCreate has run
    bool hookEnabled_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;      // OnStart has run
    bool startQueued_ = false;
    int kind_ = 0;          // ComponentKindOf the exact type it was added as (0: unknown)
    int updateIndex_ = -1;  // slot in the runtime's update list while enabled
    SubscriptionList untilDisable_;
    SubscriptionList untilDestroy_;
};

namespace component_kind {
int Next();
// Kinds up to this many are remembered per asked-for type (later ones are cast each time).
constexpr int kRemembered = 1024;
// Per asked-for type T: for each kind, -1 not known yet, 0 not a T, 1 a T. Static storage, so a
// first lookup in play does not allocate.
template <class T>
signed char* Table() {
    static signed char table[kRemembered] = {};
    static const bool unknown = [] {
        for (signed char& k : table) k = -1;
        return true;
    }();
    (void)unknown;
    return table;
}
}  // namespace component_kind

template <class T>
int ComponentKindOf() {
    static const int kind = component_kind::Next();
    return kind;
}

inline void SceneObject::SetKind(Component& c, int kind) {
    c.kind_ = kind;
}

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);  // an interface beside Component
    } else {
        const int kind = c->kind_;
        if (kind == ComponentKindOf<T>()) return static_cast<T*>(c);
        if (kind <= 0 || kind >= component_kind::kRemembered) return dynamic_cast<T*>(c);
        signed char& known = component_kind::Table<T>()[kind];
        if (known < 0) known = dynamic_cast<T*>(c) ? 1 : 0;
        return known ? static_cast<T*>(c) : nullptr;
    }
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace platform
