/*
 * Builds the colour tweens for images, sprite renderers and text labels from one template. Create
 * sets the start colour on the target, then the target's type selects the ColorTween overload.
 */
#include "packages/effects/Tween/ColorTweenEffect.h"

#include "engine/Tween/Tweens.h"

namespace Effects::Tween::Detail {

namespace {
::Engine::Tween ColorTween(const ::Engine::Ref<::Engine::SpriteRenderer>& target, ::Engine::Color end, float duration) {
    return ::Engine::Tweens::SpriteColor(target, end, duration);
}
::Engine::Tween ColorTween(const ::Engine::Ref<::Engine::Graphic>& target, ::Engine::Color end, float duration) {
    return ::Engine::Tweens::GraphicColor(target, end, duration);
}
} // namespace

template <typename Self, typename TTarget>
std::optional<::Engine::Tween> GraphicColorTween<Self, TTarget>::Create() {
    TTarget* target = Target().Get();
    if (!target) return std::nullopt;
    target->SetColor(m_from);
    // A Ref to a derived graphic is a type of its own, so it is converted to a Ref of Graphic to
    // fit that overload.
    if constexpr (std::is_base_of_v<::Engine::Graphic, TTarget>)
        return ColorTween(::Engine::Ref<::Engine::Graphic>(Target()), m_to, Duration());
    else
        return ColorTween(Target(), m_to, Duration());
}

// The body of Create is visible only in this file, so a further target class needs its own line
// here, or linking fails.
template class GraphicColorTween<ImageColorEffect, ::Engine::Image>;
template class GraphicColorTween<SpriteRendererColorEffect, ::Engine::SpriteRenderer>;
template class GraphicColorTween<ColorTweenEffectText, ::Engine::TextLabel>;

} // namespace Effects::Tween::Detail
