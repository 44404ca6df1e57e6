/*
 * Defines the 3D and 2D physics bodies as stores of values. Mass, drag, velocity and similar
 * settings live in a shared template base, while position and rotation go to the transform.
 * AddForce and AddTorque only append to a list that Pushes exposes, so velocity changes only
 * through its setter.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Component.h"

namespace Engine {

// The values are written out and not consecutive, so a cast from an int has to use these exact
// numbers.
enum class ForceMode : int { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class ForceMode2D : int { Force = 0, Impulse = 1 };

// Which motions of a 2D body are frozen (a flag set).
enum class RigidbodyConstraints2D : int {
    // Each basic freeze has its own bit, and the others are sums: FreezePosition is 1 + 2 and
    // FreezeAll is 3 + 4.
    None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePosition = 3, FreezeRotation = 4, FreezeAll = 7,
};
// Scoped enums have no built-in |, so flags are combined through int. FreezePositionX |
// FreezeRotation gives 5, a valid value although no enumerator bears that name.
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}

// The values a 3D and a 2D physics body both keep: Vector is the body's vector type,
// Angular the type of its angular velocity.
template <typename Vector, typename Angular>
class BasicRigidbody : public Component {
public:
    float Mass() const noexcept { return m_mass; }
    void SetMass(float mass) noexcept { m_mass = mass; }
    float Drag() const noexcept { return m_drag; }
    void SetDrag(float drag) noexcept { m_drag = drag; }
    float AngularDrag() const noexcept { return m_angularDrag; }
    void SetAngularDrag(float drag) noexcept { m_angularDrag = drag; }
    Vector Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector v) noexcept { m_velocity = v; }
    Angular AngularVelocity() const noexcept { return m_angularVelocity; }
    void SetAngularVelocity(Angular v) noexcept { m_angularVelocity = v; }
    Vector CenterOfMass() const noexcept { return m_centerOfMass; }
    void SetCenterOfMass(Vector c) noexcept { m_centerOfMass = c; }
    bool IsKinematic() const noexcept { return m_kinematic; }
    // Just a stored flag: forces are recorded and positions set the same way whether it is on or
    // off.
    void SetIsKinematic(bool kinematic) noexcept { m_kinematic = kinematic; }

protected:
    // Protected, so that only derived bodies can be created.
    BasicRigidbody() = default;

private:
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    // The braces matter for the template: they zero a plain float such as the 2D angular velocity,
    // which would otherwise start indeterminate.
    Vector m_velocity{};
    Angular m_angularVelocity{};
    Vector m_centerOfMass{};
    bool m_kinematic = false;
};

// A stand-in for a 3D physics body: keeps every value written and records the forces and
// torques added; nothing is simulated. Position and rotation are the transform's.
class Rigidbody final : public BasicRigidbody<Vector3, Vector3> {
public:
    // One recorded call. Forces and torques share a list, which preserves their relative order,
    // and the torque flag tells them apart.
    struct Push {
        Vector3 amount;
        ForceMode mode;
        bool torque;
    };

    bool UseGravity() const noexcept { return m_gravity; }
    void SetUseGravity(bool gravity) noexcept { m_gravity = gravity; }
    float MaxAngularVelocity() const noexcept { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float v) noexcept { m_maxAngularVelocity = v; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force) { m_pushes.push_back({force, mode, false}); }
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { m_pushes.push_back({torque, mode, true}); }
    const std::vector<Push>& Pushes() const noexcept { return m_pushes; }

    // The copy includes the pushes recorded so far, so a clone does not start with an empty list.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Rigidbody>(*this); }

private:
    bool m_gravity = true;
    float m_maxAngularVelocity = 7.0f;
    std::vector<Push> m_pushes;
};

// The same for the 2D physics engine: 2D vectors, one rotation angle (degrees about z).
class Rigidbody2D final : public BasicRigidbody<Vector2, float> {
public:
    // Here a force is a vector but a torque a single number, so each has its own field. isTorque
    // says which one counts; the other is left at zero.
    struct Push {
        Vector2 force;
        float torque;
        ForceMode2D mode;
        bool isTorque;
    };

    RigidbodyConstraints2D Constraints() const noexcept { return m_constraints; }
    // The constraints are only kept: SetPosition and SetRotation do not consult them.
    void SetConstraints(RigidbodyConstraints2D constraints) noexcept { m_constraints = constraints; }
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force) { m_pushes.push_back({force, 0.0f, mode, false}); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force) { m_pushes.push_back({{}, torque, mode, true}); }
    const std::vector<Push>& Pushes() const noexcept { return m_pushes; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Rigidbody2D>(*this); }

private:
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    std::vector<Push> m_pushes;
};

} // namespace Engine
