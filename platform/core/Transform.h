// Transform.h -- position, rotation and scale of a scene object, relative to its parent.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

// Holds a scene object's local position, rotation and scale with its links to parent and children,
// and derives every world-space value from them. World getters climb to the root on each call, so
// their cost grows with depth; world setters convert through the current parent and store only
// local values. A world value set before a plain change of local values or of an ancestor is
// therefore not held afterwards.
enum class Space { World, Self };

class Transform : public Component {
public:
    // --- world space ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // The two halves are independent: each writes its own local field and reads only the parent.
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 lossyScale() const;

    // --- relative to the parent ---
    Vector3 localPosition() const { return local_position_; }
    void SetLocalPosition(Vector3 p) { local_position_ = p; }
    Quaternion localRotation() const { return local_rotation_; }
    // Normalized here because TransformPoint and the inverses take the stored rotation to be of
    // unit length.
    void SetLocalRotation(Quaternion q) { local_rotation_ = q.normalized(); }
    Vector3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { local_rotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return local_scale_; }
    // Zero on an axis is allowed, but flattens it: InverseTransformPoint then answers 0 there.
    void SetLocalScale(Vector3 s) { local_scale_ = s; }

    // --- axes in world space ---
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The index must lie in 0 to childCount() - 1; it is not checked.
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    // A live view of the list: reparenting a child while looping over it invalidates the
    // iterators, so copy it first.
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path "a/b/c" of them; null if absent.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;

    // --- operations ---
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Rotation only, so length is kept; TransformVector also applies scale, and TransformPoint
    // adds the position too.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    Vector3 local_position_;
    Quaternion local_rotation_;
    Vector3 local_scale_ = Vector3::one();
    // This link and the parent's children_ entry must change together, as SetParent and
    // DetachFromParent do; null marks a root.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
