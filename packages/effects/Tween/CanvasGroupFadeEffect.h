#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects::Tween {

// Fades a canvas group's alpha from m_from (set at the play) to m_to.
class CanvasGroupFadeEffect final : public BaseTweenEffect {
public:
    float m_from = 0.0f;
    float m_to = 1.0f;
    ::Engine::Ref<::Engine::CanvasGroup> m_canvasGroup;

    ::Engine::Ref<::Engine::CanvasGroup>& CanvasGroup() noexcept { return m_canvasGroup; }
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<CanvasGroupFadeEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_canvasGroup); }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Effects::Tween
