// A scene object: a named, tagged node of a scene with its transform, its own active flag and its
// components, which it owns. Objects are made by the Runtime (CreateObject, builders, templates)
// and destroyed through it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/transform.h"

namespace platform {

class Component;
// The component `c` as a T, or null (defined in component.h; a lookup by the component's kind
// instead of a dynamic_cast).
template <class T>
T* ComponentCast(Component* c);
// The dense id of component type T (exactly T, not its bases), from 1.
template <class T>
int ComponentKindOf();

class SceneObject : public Trackable {
  public:
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Shows or hides the object: components below it are enabled or disabled as the effective
    // activation of their objects changes.
    void SetActive(bool active);
    // Id of the scene the object belongs to (objects that survive scene loads keep theirs).
    int sceneId() const { return sceneId_; }

    // Adds a component. Inside a builder only the constructor runs; outside one the component is
    // created (and enabled when its object is active) at once.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        SetKind(*raw, ComponentKindOf<T>());
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth-first pre-order. With includeInactive false only
    // objects active in the hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its parent, then further ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->transform_.parentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The hierarchy's version: it changes whenever an object is re-parented or a component that
    // shapes the hierarchy's meaning (a canvas) comes or goes. Caches of things found by walking
    // up the tree (the outermost canvas) compare it to know they are still good.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void HierarchyChanged() { ++hierarchyVersion_; }

    // Descendant by path "A/B/C" of direct children, or nullptr.
    SceneObject* FindChild(const std::string& path) const;
    // First object in this subtree (self excluded), pre-order, named `name`.
    SceneObject* FindDescendant(const std::string& name, bool includeInactive = true) const;

    // Visits this object and its descendants pre-order; the visitor returns false to stop.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (SceneObject* child : transform_.children_)
            if (!child->VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

  private:
    friend class Runtime;
    friend class Component;
    SceneObject() : transform_(this) {}
    void Attach(std::unique_ptr<Component> c);
    static void SetKind(Component& c, int kind);

    static inline uint64_t hierarchyVersion_ = 1;

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool surviveLoads_ = false;
    int sceneId_ = 0;
    uint64_t buildId_ = 0;  // the builder scope that made it (0: made outside any)
};

}  // namespace platform
