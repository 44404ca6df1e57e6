/*
 * Logs a missing target at Awake, then runs the base Awake in either case.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformTweenEffect.h"

#include "packages/effects/Core/EffectLog.h"

namespace Effects::Tween {

void RectTransformTweenEffect::Awake() {
    if (!m_target) LogError(*this, "Invalid target on Tween Effect");
    BaseTweenEffect::Awake();
}

} // namespace Effects::Tween
