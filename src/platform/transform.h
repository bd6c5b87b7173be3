// Position, rotation and scale of a scene object relative to its parent, and the ordered list of
// its children. The transform is part of its scene object (never separate); world values are
// computed through the parent chain on demand. Units: world units, degrees for Euler angles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

class SceneObject;

// What a UI rectangle hangs on its object's transform to hear of moves and re-parenting (the
// layout takes a direct move of the local position over as a change of its own; see
// RectTransform). Only objects with a rectangle carry one.
class LayoutLink {
  public:
    virtual void OnTransformMoved() = 0;
    virtual void OnTransformParentChanged() = 0;

  protected:
    ~LayoutLink() = default;
};

class Transform {
  public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* gameObject() const { return owner_; }

    // Local values, relative to the parent.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Touch();
        if (layout_) layout_->OnTransformMoved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) {
        localRotation_ = QuatFromEuler(e);
        Touch();
    }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Touch();
    }

    // When this transform's local values or its parent were last written: a count that every
    // write anywhere raises (never the same twice). The world pose of an object is unchanged for
    // as long as the largest stamp along its chain of parents is (see chainStamp). Lets the
    // physics keep the shapes of colliders that do not move.
    uint64_t changeStamp() const { return stamp_; }
    uint64_t chainStamp() const;

    // World values.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(QuatFromEuler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates about the object's own axes (degrees).
    void Rotate(const Vec3& eulerDegrees) {
        SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees));
    }
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));

    // Hierarchy. Children are in order; the first child is index 0.
    Transform* parent() const;
    SceneObject* parentObject() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    SceneObject* GetChildObject(int index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Re-parents (nullptr: becomes a root of its scene). With keepWorld the world position,
    // rotation and scale stay as they were; without it the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    void SetParent(SceneObject* parent, bool keepWorld = true);
    bool IsChildOf(const Transform* other) const;
    // First direct child with that name.
    Transform* Find(const std::string& name) const;
    // Room for `count` children, so objects parented here later (pooled items laid on a tile)
    // do not grow the list in play.
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(count)); }

    // UI layout bookkeeping, owned by the object's RectTransform: the link to it (null for objects
    // without one), and whether this object or one below it has layout to bring up to date.
    LayoutLink* layoutLink() const { return layout_; }
    void SetLayoutLink(LayoutLink* link) { layout_ = link; }
    bool layoutPendingBelow() const { return layoutPending_; }
    void SetLayoutPendingBelow(bool pending) { layoutPending_ = pending; }

  private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    LayoutLink* layout_ = nullptr;
    bool layoutPending_ = false;
    uint64_t stamp_ = 0;
    static inline uint64_t s_writes_ = 0;  // only ever counts up; no reset needed
    void Touch() { stamp_ = ++s_writes_; }
};

}  // namespace platform
