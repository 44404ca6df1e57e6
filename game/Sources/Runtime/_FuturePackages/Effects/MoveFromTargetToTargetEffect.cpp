/*
 * Places the object at the start target and tweens it to the end target's position.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"

#include "engine/Tween/Tweens.h"

namespace Internal::Effects {

std::optional<::Engine::Tween> MoveFromTargetToTargetEffect::Create() {
    ::Engine::Transform* object = m_object.Get();
    const ::Engine::Transform* from = m_fromTarget.Get();
    const ::Engine::Transform* to = m_toTarget.Get();
    // Checked before the first write, so a missing transform leaves the object where it stood.
    if (!object || !from || !to) return std::nullopt;
    object->SetPosition(from->Position());
    return ::Engine::Tweens::Move(m_object, to->Position(), Duration());
}

} // namespace Internal::Effects
