/*
 * Colour effects for three kinds of target, sharing one template. ColorTweenEffect holds the two
 * colours; GraphicColorTween adds cloning, remapping and Create, all working on the reference that
 * the concrete class returns from TargetField(). BaseTweenEffect runs the play and calls Create
 * for the tween.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/Math/Color.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects::Tween {

// A colour tween from m_from to m_to; the play sets m_from at once. Without its target a
// play makes no tween.
class ColorTweenEffect : public BaseTweenEffect {
public:
    ::Engine::Color m_from{1.0f, 1.0f, 1.0f, 1.0f};
    ::Engine::Color m_to{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    ColorTweenEffect() = default;
    ColorTweenEffect(const ColorTweenEffect&) = default;
};

namespace Detail {

// The colour effect over a graphic-like target kept in m_target.
template <typename Self, typename TTarget>
class GraphicColorTween : public ColorTweenEffect {
public:
    ::Engine::Ref<TTarget>& Target() noexcept { return static_cast<Self&>(*this).TargetField(); }
    // Copying as Self brings along the target reference, which lives in the concrete class. The
    // copy constructor of BaseTweenEffect leaves the play state behind, so a clone made during a
    // play is idle.
    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    // Target() returns the concrete class's field by reference, so the map works on the field
    // itself.
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(Target()); }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Detail

// Names itself as Self so that Target() can cast down to it; TargetField() has to stay public for
// that call.
class ImageColorEffect final : public Detail::GraphicColorTween<ImageColorEffect, ::Engine::Image> {
public:
    ::Engine::Ref<::Engine::Image> m_image;
    ::Engine::Ref<::Engine::Image>& TargetField() noexcept { return m_image; }
};

class SpriteRendererColorEffect final : public Detail::GraphicColorTween<SpriteRendererColorEffect, ::Engine::SpriteRenderer> {
public:
    ::Engine::Ref<::Engine::SpriteRenderer> m_renderer;
    ::Engine::Ref<::Engine::SpriteRenderer>& TargetField() noexcept { return m_renderer; }
};

class ColorTweenEffectText final : public Detail::GraphicColorTween<ColorTweenEffectText, ::Engine::TextLabel> {
public:
    ::Engine::Ref<::Engine::TextLabel> m_text;
    ::Engine::Ref<::Engine::TextLabel>& TargetField() noexcept { return m_text; }
};

} // namespace Effects::Tween
