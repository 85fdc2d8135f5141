// Rigidbody.h -- a simple moving body: velocities, forces, torques, gravity and sleep.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"

class PhysicsSystem;

// Integrated by the PhysicsSystem once per physics step while enabled and active: gravity
// and the forces added since the last step change the velocities, drag damps them, then the
// object's position and rotation follow. Bodies pass through each other and through colliders;
// their colliders report trigger contacts only.
//
// A sleeping body does not move at all until woken: Sleep() stops it, WakeUp() or any non-zero
// force or torque wakes it. Writing `velocity` does not wake it.
class Rigidbody : public Component {
public:
    Vector3 velocity;              // units per second, world space
    Vector3 angularVelocity;       // radians per second about its direction, world space; the
                                   // sense of Quaternion::AngleAxis
    float mass = 1.0f;             // kilograms; read as at least 1e-7
    float drag = 0.0f;             // per second: velocity shrinks by drag · dt each step
    float angularDrag = 0.05f;     // per second, for the angular velocity
    float maxAngularVelocity = 7.0f;   // radians per second
    bool useGravity = true;
    bool isKinematic = false;      // moved by its transform only; forces are ignored

    void OnEnable() override;
    void OnDisable() override;

    // `force` in world axes.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // `force` in the object's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // `torque` in world axes.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // `torque` in the object's own axes: turns the body about its own axis.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Stops the body: velocities and pending forces are cleared until it is woken.
    void Sleep();
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    // Diagonal moment of inertia in the object's own axes (kg·units²). Unless set, that of a
    // solid ball of diameter 1: 0.1 · mass on every axis.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 tensor);

    // One physics step of `dt` seconds with gravity `gravity`.
    void Integrate(float dt, Vector3 gravity);

private:
    friend class PhysicsSystem;

    float SafeMass() const { return mass > 1e-7f ? mass : 1e-7f; }
    // Angular change for a torque given in the object's own axes.
    Vector3 LocalTorqueToWorldChange(Vector3 local_torque, bool scale_by_inertia) const;
    void AddLocalTorque(Vector3 local_torque, ForceMode mode);

    Vector3 pending_acceleration_;           // spread over the next step
    Vector3 pending_velocity_change_;        // applied at once at the next step
    Vector3 pending_angular_acceleration_;
    Vector3 pending_angular_change_;
    Vector3 inertia_;
    bool inertia_set_ = false;
    bool sleeping_ = false;
    int32_t slot_ = -1;                      // place in the physics system's body list
    PhysicsSystem* system_ = nullptr;
};
