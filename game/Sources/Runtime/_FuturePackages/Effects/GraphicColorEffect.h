#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Graphic.h"
#include "packages/effects/Tween/ColorTweenEffect.h"

namespace Client::Runtime {

// Tweens a UI graphic's colour from m_from (set at the play) to m_to. Without its graphic a
// play makes no tween (the base warning, a finished play).
class GraphicColorEffect final : public ::Effects::Tween::ColorTweenEffect {
public:
    ::Engine::Ref<::Engine::Graphic> m_image;

    ::Engine::Ref<::Engine::Graphic>& Target() noexcept { return m_image; }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<GraphicColorEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_image); }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Client::Runtime
