#pragma once

#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Media/Collider.h"

namespace Engine {

// What a character move touched (a flag set).
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

// A stand-in for the collision-aware character mover: Move shifts the transform by the
// motion and reports the flags set for moves (None unless a test sets others); the grounded
// flag is whatever was last set. Every move is recorded. Rays do not hit it.
class CharacterController final : public Collider {
public:
    CollisionFlags Move(Vector3 motion);
    bool SimpleMove(Vector3 speed);
    bool IsGrounded() const noexcept { return m_grounded; }
    void SetIsGrounded(bool grounded) noexcept { m_grounded = grounded; }
    CollisionFlags MoveResult() const noexcept { return m_result; }
    void SetMoveResult(CollisionFlags flags) noexcept { m_result = flags; }
    Vector3 Velocity() const noexcept { return m_velocity; }
    float Radius() const noexcept { return m_radius; }
    void SetRadius(float r) noexcept { m_radius = r; }
    float Height() const noexcept { return m_height; }
    void SetHeight(float h) noexcept { m_height = h; }
    Vector3 Center() const noexcept { return m_center; }
    void SetCenter(Vector3 c) noexcept { m_center = c; }
    const std::vector<Vector3>& Moves() const noexcept { return m_moves; }

    Bounds GetBounds() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CharacterController>(*this); }

protected:
    bool LocalRaycast(Vector3, Vector3, float&, Vector3&) const override { return false; }

private:
    bool m_grounded = false;
    CollisionFlags m_result = CollisionFlags::None;
    Vector3 m_velocity;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Vector3 m_center;
    std::vector<Vector3> m_moves;
};

} // namespace Engine
