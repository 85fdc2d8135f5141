// Transform.cpp -- world/local conversions and the parent hierarchy.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

// Keeps each object's place relative to its parent and works out world values on demand by walking
// the parent chain, so nothing is cached and moving a parent moves its descendants at once. Points
// go up through TransformPoint and come back down through InverseTransformPoint, and the world
// setters use the inverse to turn a world value into the stored local one. SetParent relies on
// both: it reads the world pose under the old parent, relinks, then writes the pose back under the
// new one.
Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 p) {
    local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

// The parent's inverse goes on the left because rotation() multiplies parent by local. Normalizing
// again keeps rounding errors from building up over repeated calls.
void Transform::SetRotation(Quaternion q) {
    q = q.normalized();
    local_rotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a turned
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = local_scale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->local_scale_);
    return s;
}

// Scale, then rotation, then offset, repeated at each ancestor; InverseTransformPoint must undo
// these in the opposite order.
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 local = local_position_ + local_rotation_ * Vector3::Scale(p, local_scale_);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// A zero divisor gives 0 instead of infinity: (6, 4, 5) by (2, 0, 1) is (3, 0, 5). A flattened
// axis therefore maps back to 0.
static Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto d = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 in_parent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return SafeDivide(Quaternion::Inverse(local_rotation_) * (in_parent - local_position_), local_scale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    // Subtracting the image of the origin cancels the translation and leaves rotation and scale.
    return TransformPoint(v) - TransformPoint(Vector3());
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Erasing keeps the order of the other siblings; those after this one move down an index.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;   // would make a cycle
    // Must be read before the links change, since all three depend on the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 2 under a parent of scale 4 gives local scale 0.5.
        local_scale_ = SafeDivide(ws, ps);
    }
    // A root counts as having an active parent. The refresh comes after relinking, whichever way
    // the pose was handled.
    bool parent_active = parent_ ? parent_->gameObject().activeInHierarchy() : true;
    gameObject().RefreshActive(parent_active);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        // Only the first child of a given name is followed, with no going back to try a later
        // namesake.
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path matched nothing, so it gives null, not this object.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::Translate(Vector3 delta, Space space) {
    // Only rotation is applied, so scale does not change the distance moved.
    if (space == Space::Self) delta = TransformDirection(delta);
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        local_rotation_ = (local_rotation_ * q).normalized();
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    if (space == Space::Self)
        local_rotation_ = (local_rotation_ * Quaternion::AngleAxis(angle, axis)).normalized();
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (d.magnitude() < 1e-5f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}
