/*
 * Moves the transform without testing for obstacles and derives the velocity from the frame time.
 */
#include "engine/Media/CharacterController.h"

#include "engine/App/FrameTime.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
    m_moves.push_back(motion);
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + motion);
    float dt = FrameTime::Current().DeltaTime();
    // A frame of zero length would divide by zero, so it reports no velocity.
    m_velocity = dt > 0.0f ? motion / dt : Vector3::zero;
    return m_result;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    Move(speed * FrameTime::Current().DeltaTime());
    return m_grounded;
}

Bounds CharacterController::GetBounds() const {
    // The transform places the centre, but its scale does not change the size.
    return Bounds(GetTransform().TransformPoint(m_center), Vector3{2 * m_radius, m_height, 2 * m_radius});
}

} // namespace Engine
