/*
 * Places the rect transform at the start anchored position and tweens it to the end one; the z of
 * From and To is ignored.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformMoveToAnchorPositionEffect.h"

#include "engine/Tween/Tweens.h"

namespace Effects::Tween {

std::optional<::Engine::Tween> RectTransformMoveToAnchorPositionEffect::Create() {
    ::Engine::RectTransform* target = m_target.Get();
    if (!target) return std::nullopt;
    target->SetAnchoredPosition(::Engine::Vector2{From.x, From.y});
    return ::Engine::Tweens::AnchorPos(m_target, ::Engine::Vector2{To.x, To.y}, Duration());
}

} // namespace Effects::Tween
