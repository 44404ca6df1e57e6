#pragma once

#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Component.h"

namespace Engine {

enum class ForceMode : int { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class ForceMode2D : int { Force = 0, Impulse = 1 };

// Which motions of a 2D body are frozen (a flag set).
enum class RigidbodyConstraints2D : int {
    None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePosition = 3, FreezeRotation = 4, FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}

// A stand-in for a 3D physics body: keeps every value written and records the forces and
// torques added; nothing is simulated. Position and rotation are the transform's.
class Rigidbody final : public Component {
public:
    struct Push {
        Vector3 amount;
        ForceMode mode;
        bool torque;
    };

    float Mass() const noexcept { return m_mass; }
    void SetMass(float mass) noexcept { m_mass = mass; }
    float Drag() const noexcept { return m_drag; }
    void SetDrag(float drag) noexcept { m_drag = drag; }
    float AngularDrag() const noexcept { return m_angularDrag; }
    void SetAngularDrag(float drag) noexcept { m_angularDrag = drag; }
    Vector3 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector3 v) noexcept { m_velocity = v; }
    Vector3 AngularVelocity() const noexcept { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 v) noexcept { m_angularVelocity = v; }
    Vector3 CenterOfMass() const noexcept { return m_centerOfMass; }
    void SetCenterOfMass(Vector3 c) noexcept { m_centerOfMass = c; }
    bool IsKinematic() const noexcept { return m_kinematic; }
    void SetIsKinematic(bool kinematic) noexcept { m_kinematic = kinematic; }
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

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Rigidbody>(*this); }

private:
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    Vector3 m_centerOfMass;
    bool m_kinematic = false;
    bool m_gravity = true;
    float m_maxAngularVelocity = 7.0f;
    std::vector<Push> m_pushes;
};

// The same for the 2D physics engine: 2D vectors, one rotation angle (degrees about z).
class Rigidbody2D final : public Component {
public:
    struct Push {
        Vector2 force;
        float torque;
        ForceMode2D mode;
        bool isTorque;
    };

    float Mass() const noexcept { return m_mass; }
    void SetMass(float mass) noexcept { m_mass = mass; }
    float Drag() const noexcept { return m_drag; }
    void SetDrag(float drag) noexcept { m_drag = drag; }
    float AngularDrag() const noexcept { return m_angularDrag; }
    void SetAngularDrag(float drag) noexcept { m_angularDrag = drag; }
    Vector2 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector2 v) noexcept { m_velocity = v; }
    float AngularVelocity() const noexcept { return m_angularVelocity; }
    void SetAngularVelocity(float v) noexcept { m_angularVelocity = v; }
    Vector2 CenterOfMass() const noexcept { return m_centerOfMass; }
    void SetCenterOfMass(Vector2 c) noexcept { m_centerOfMass = c; }
    bool IsKinematic() const noexcept { return m_kinematic; }
    void SetIsKinematic(bool kinematic) noexcept { m_kinematic = kinematic; }
    RigidbodyConstraints2D Constraints() const noexcept { return m_constraints; }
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
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    Vector2 m_velocity;
    float m_angularVelocity = 0.0f;
    Vector2 m_centerOfMass;
    bool m_kinematic = false;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    std::vector<Push> m_pushes;
};

} // namespace Engine
