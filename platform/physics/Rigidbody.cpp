// Rigidbody.cpp -- forces, sleep and the per-step integration of a body.
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsSystem.h"

// Turns queued forces and torques into velocities, and velocities into motion of the transform.
// The Add methods do not move anything: they sum into pending values, already divided by mass or
// inertia where the mode asks for it, and Integrate uses up and clears those sums once per step.
// Torques are taken in object axes, where the inertia is diagonal, but the resulting changes are
// stored in world axes like the velocities.
void Rigidbody::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Returning before the wake-up means that a zero force leaves a sleeping body asleep.
    if (isKinematic || force.sqrMagnitude() == 0.0f) return;
    sleeping_ = false;
    switch (mode) {
        // With mass 2 and a step of 0.02, a Force of 10 adds 10 / 2 · 0.02 = 0.1 to the velocity,
        // while an Impulse of 10 adds 5 whatever the step length.
        case ForceMode::Force: pending_acceleration_ += force / SafeMass(); break;
        case ForceMode::Acceleration: pending_acceleration_ += force; break;
        case ForceMode::Impulse: pending_velocity_change_ += force / SafeMass(); break;
        case ForceMode::VelocityChange: pending_velocity_change_ += force; break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    // The torque goes to object axes here and back to world axes in LocalTorqueToWorldChange,
    // because the division by inertia in between is per object axis.
    AddLocalTorque(transform().InverseTransformDirection(torque), mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddLocalTorque(torque, mode); }

void Rigidbody::AddLocalTorque(Vector3 local_torque, ForceMode mode) {
    if (isKinematic || local_torque.sqrMagnitude() == 0.0f) return;
    sleeping_ = false;
    switch (mode) {
        case ForceMode::Force: pending_angular_acceleration_ += LocalTorqueToWorldChange(local_torque, true); break;
        case ForceMode::Acceleration: pending_angular_acceleration_ += LocalTorqueToWorldChange(local_torque, false); break;
        case ForceMode::Impulse: pending_angular_change_ += LocalTorqueToWorldChange(local_torque, true); break;
        case ForceMode::VelocityChange: pending_angular_change_ += LocalTorqueToWorldChange(local_torque, false); break;
    }
}

Vector3 Rigidbody::LocalTorqueToWorldChange(Vector3 t, bool scale_by_inertia) const {
    if (scale_by_inertia) {
        Vector3 i = inertiaTensor();
        // An axis with zero, tiny or negative inertia gets no angular change, which avoids a
        // division by zero.
        auto div = [](float a, float b) { return b > 1e-12f ? a / b : 0.0f; };
        t = Vector3(div(t.x, i.x), div(t.y, i.y), div(t.z, i.z));
    }
    return transform().TransformDirection(t);
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity = angularVelocity = Vector3();
    // Dropping the pending sums keeps forces added before the sleep from acting after a wake-up.
    pending_acceleration_ = pending_velocity_change_ = Vector3();
    pending_angular_acceleration_ = pending_angular_change_ = Vector3();
}

Vector3 Rigidbody::inertiaTensor() const {
    if (inertia_set_) return inertia_;
    float i = 0.1f * SafeMass();   // 2/5 · m · r² with r = 0.5
    return {i, i, i};
}

void Rigidbody::SetInertiaTensor(Vector3 tensor) {
    inertia_ = tensor;
    inertia_set_ = true;
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    if (isKinematic) {
        // Forces queued before the body became kinematic are discarded, so they do not burst out
        // when it is switched back. The velocities are left as they are.
        pending_acceleration_ = pending_velocity_change_ = Vector3();
        pending_angular_acceleration_ = pending_angular_change_ = Vector3();
        return;
    }
    if (sleeping_) return;
    // Velocity is updated before position, so this step's forces already affect this step's
    // movement. Only the accelerations scale with dt.
    velocity += pending_velocity_change_ + pending_acceleration_ * dt;
    if (useGravity) velocity += gravity * dt;
    angularVelocity += pending_angular_change_ + pending_angular_acceleration_ * dt;
    pending_acceleration_ = pending_velocity_change_ = Vector3();
    pending_angular_acceleration_ = pending_angular_change_ = Vector3();

    // With drag 2 and dt 0.02 the factor is 0.96. The floor of 0 stops the body when drag · dt
    // exceeds 1, where a negative factor would reverse it.
    velocity *= std::max(0.0f, 1.0f - drag * dt);
    angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);
    angularVelocity = Vector3::ClampMagnitude(angularVelocity, std::max(0.0f, maxAngularVelocity));

    Transform& t = transform();
    if (velocity.sqrMagnitude() > 0.0f) t.SetPosition(t.position() + velocity * dt);
    float w = angularVelocity.magnitude();
    // The test also guards the division by w that yields the unit axis. At w = π and dt = 0.02 the
    // turn is 3.6 degrees.
    if (w > 0.0f) {
        // The same sense as Quaternion::AngleAxis: (0, w, 0) turns forward toward right.
        Quaternion turn = Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, angularVelocity / w);
        // The turn multiplies from the left because its axis is in world space.
        t.SetRotation(turn * t.rotation());
    }
}
