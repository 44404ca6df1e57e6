/*
 * Sets the start size on the rect transform before building the tween, as that call is given only
 * the end value.
 */
#include "packages/effects/Tween/RectTransformationTweenEffect.h"

#include "engine/Tween/Tweens.h"

namespace Effects::Tween {

std::optional<::Engine::Tween> RectTransformationTweenEffect::Create() {
    ::Engine::RectTransform* target = Target.Get();
    if (!target) return std::nullopt;
    target->SetSizeDelta(From);
    return ::Engine::Tweens::SizeDelta(Target, To, Duration());
}

} // namespace Effects::Tween
