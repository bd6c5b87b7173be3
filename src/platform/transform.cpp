/*
 * Places scene objects in a tree and works out world values on each call by walking the parent
 * links, starting from the local ones. The world setters convert into the parent's space and hand
 * over to the local setters. A link is recorded twice, in the child's parent_ and in the parent's
 * children_ (or the runtime's root list), so SetParent changes both sides together.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/check.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace platform {

Mat4 Transform::localMatrix() const {
    // A point is scaled first, then rotated, then moved: with scale 2, no rotation and position
    // (1,0,0), local (3,0,0) lands at (7,0,0).
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

Mat4 Transform::localToWorld() const {
    Mat4 m = localMatrix();
    for (SceneObject* p = parent_; p; p = p->transform().parent_)
        m = p->transform().localMatrix() * m;
    return m;
}

// The highest stamp from here up to the root: 5 here, 9 on the parent and 2 above it give 9, so a
// newer stamp on a parent shows here too.
uint64_t Transform::chainStamp() const {
    uint64_t stamp = stamp_;
    for (SceneObject* p = parent_; p; p = p->transform().parent_)
        stamp = std::max(stamp, p->transform().stamp_);
    return stamp;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vec3(parent_->transform().localToWorld() * Vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const Vec3& p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(Vec3(parent_->transform().worldToLocal() * Vec4(p, 1.0f)));
}

// Multiplies rotations only, parents on the left, so scale in the chain does not affect the
// result.
Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (SceneObject* p = parent_; p; p = p->transform().parent_)
        q = p->transform().localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quat& q) {
    if (!parent_) {
        SetLocalRotation(q);
        return;
    }
    SetLocalRotation(glm::inverse(parent_->transform().rotation()) * q);
}

// A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
// under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (SceneObject* p = parent_; p; p = p->transform().parent_) s *= p->transform().localScale_;
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - position();
    // A target at this very position gives no direction to face, so the rotation stays as it was.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(QuatLookRotation(dir, up));
}

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform() : nullptr;
}

Transform* Transform::GetChild(int index) const {
    SceneObject* o = GetChildObject(index);
    return o ? &o->transform() : nullptr;
}

SceneObject* Transform::GetChildObject(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<SceneObject*>& list =
        parent_ ? parent_->transform().children_ : Runtime::Get().roots();
    auto it = std::find(list.begin(), list.end(), owner_);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is creation order
    auto& list = parent_->transform().children_;
    auto it = std::find(list.begin(), list.end(), owner_);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, owner_);
}

void Transform::SetAsLastSibling() {
    // Larger than a real child count; the clamp in SetSiblingIndex turns it into the end.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child; SetParent's cycle check
    // relies on that to refuse self-parenting.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::SetParent(SceneObject* parent, bool keepWorld) {
    SetParent(parent ? &parent->transform() : nullptr, keepWorld);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    SceneObject* newParent = parent ? parent->owner_ : nullptr;
    if (newParent == parent_) return;
    PLATFORM_DEBUG_CHECK(!parent || !parent->IsChildOf(this),
                         "transform: SetParent of \"" + owner_->name + "\" under \"" +
                             parent->owner_->name + "\": it is that object or one of its parents");
    PLATFORM_DEBUG_CHECK(!parent || !parent->owner_->destroyed(),
                         "transform: SetParent of \"" + owner_->name + "\" under \"" +
                             parent->owner_->name + "\", which is destroyed");
    // Read before the links change, because these values depend on the old chain of parents.
    bool wasActive = owner_->activeInHierarchy();
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    Runtime& rt = Runtime::Get();
    if (parent_) {
        auto& list = parent_->transform().children_;
        list.erase(std::remove(list.begin(), list.end(), owner_), list.end());
    } else {
        rt.RemoveRoot(owner_);
    }
    parent_ = newParent;
    Touch();
    if (parent_) {
        parent_->transform().children_.push_back(owner_);
    } else {
        rt.roots_.push_back(owner_);
    }
    SceneObject::HierarchyChanged();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = parent_ ? parent_->transform().lossyScale() : Vec3(1);
        // World scale 6 under parent scale 2 gives local 3; an axis where the parent's scale is 0
        // gets 0 instead of a division by zero.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0;
    }
    if (layout_) {
        layout_->OnTransformParentChanged();
    } else if (layoutPending_) {
        // Layout waits below: the new chain of parents must lead the layout pass down to it.
        for (SceneObject* p = parent_; p && !p->transform().layoutPending_;
             p = p->transform().parent_)
            p->transform().layoutPending_ = true;
    }
    // Moving under an inactive parent, or out from one, can change the effective state without the
    // object's own switch being touched.
    if (wasActive != owner_->activeInHierarchy()) rt.OnActiveChanged(owner_);
}

// Looks at direct children only; among equal names the first in sibling order wins.
Transform* Transform::Find(const std::string& name) const {
    for (SceneObject* c : children_)
        if (c->name == name) return &c->transform();
    return nullptr;
}

}  // namespace platform
