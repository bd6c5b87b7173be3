/*
 * Handles activation, component attachment and name lookup for a node of the scene tree.
 * Activation is worked out by walking up the parents, while lookups walk down through the
 * transforms. Changes that affect components are passed on to the Runtime.
 */
#include "platform/scene_object.h"

#include <sstream>

#include "platform/component.h"
#include "platform/runtime.h"

namespace platform {

// Defined here because destroying the owned components needs the full Component type, which the
// header only declares.
SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->transform_.parentObject())
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool before = activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent the flag changes but the effective state does not, so the Runtime
    // is not told.
    if (before != activeInHierarchy()) Runtime::Get().OnActiveChanged(this);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    raw->OnAttached();
    Runtime::Get().OnComponentAttached(raw);
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
    const SceneObject* cur = this;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        Transform* t = cur->transform_.Find(part);
        if (!t) return nullptr;
        cur = t->gameObject();
    }
    // An empty path has no parts and gives this object itself.
    return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDescendant(const std::string& name, bool includeInactive) const {
    SceneObject* found = nullptr;
    for (SceneObject* child : transform_.children_) {
        child->VisitSubtree(includeInactive, [&](const SceneObject& o) {
            if (o.name == name) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

}  // namespace platform
