/*
 * Writes the start alpha to the canvas group before building the fade, because the tween call is
 * given only the end value.
 */
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

#include "engine/Tween/Tweens.h"

namespace Effects::Tween {

std::optional<::Engine::Tween> CanvasGroupFadeEffect::Create() {
    ::Engine::CanvasGroup* group = m_canvasGroup.Get();
    if (!group) return std::nullopt;
    group->SetAlpha(m_from);
    return ::Engine::Tweens::Fade(m_canvasGroup, m_to, Duration());
}

} // namespace Effects::Tween
