// ForceMode.h -- how Rigidbody::AddForce and AddTorque read their vector.
#pragma once

enum class ForceMode {
    Force,            // mass-dependent, spread over the step (newtons; newton-metres)
    Acceleration,     // mass-independent, spread over the step (units/s²; rad/s²)
    Impulse,          // mass-dependent, at once (kg·units/s; kg·units²/s)
    VelocityChange,   // mass-independent, at once (units/s; rad/s)
};
