#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects {

// Fills a UI image from m_from (set at the play) to m_to. The setters clamp to 0..1. Without
// its image a play makes no tween (the base warning, a finished play).
class ImageFilledEffect final : public Tween::BaseTweenEffect {
public:
    float m_from = 0.0f;
    float m_to = 1.0f;
    ::Engine::Ref<::Engine::Image> m_image;

    void SetFrom(float from);
    void SetTo(float to);

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ImageFilledEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_image); }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Effects
