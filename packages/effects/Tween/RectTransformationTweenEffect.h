#pragma once

#include <optional>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/RectTransform.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects::Tween {

// Tweens a rect transform's size delta from From (set at the play) to To, no snapping.
class RectTransformationTweenEffect : public BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::RectTransform> Target;
    ::Engine::Vector2 From{0.0f, 0.0f};
    ::Engine::Vector2 To{0.0f, 0.0f};

    // Keep x and y.
    RectTransformationTweenEffect& SetFrom(::Engine::Vector3 from) {
        From = ::Engine::Vector2{from.x, from.y};
        return *this;
    }
    RectTransformationTweenEffect& SetTo(::Engine::Vector3 to) {
        To = ::Engine::Vector2{to.x, to.y};
        return *this;
    }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(Target); }

protected:
    RectTransformationTweenEffect() = default;
    RectTransformationTweenEffect(const RectTransformationTweenEffect&) = default;
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Effects::Tween
