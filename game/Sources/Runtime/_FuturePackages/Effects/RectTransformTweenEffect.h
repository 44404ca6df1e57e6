#pragma once

#include <optional>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/RectTransform.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects::Tween {

// A tween of a rect transform value between the 3D vectors From and To (a subclass uses the
// components it needs). Awake logs "Invalid target on Tween Effect" without a target; a play
// then makes no tween.
class RectTransformTweenEffect : public BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::RectTransform> m_target;
    ::Engine::Vector3 From{0.0f, 0.0f, 0.0f};
    ::Engine::Vector3 To{0.0f, 0.0f, 0.0f};

    const ::Engine::Ref<::Engine::RectTransform>& Target() const noexcept { return m_target; }
    RectTransformTweenEffect& SetFrom(::Engine::Vector3 from) {
        From = from;
        return *this;
    }
    RectTransformTweenEffect& SetTo(::Engine::Vector3 to) {
        To = to;
        return *this;
    }

    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }

protected:
    RectTransformTweenEffect() = default;
    RectTransformTweenEffect(const RectTransformTweenEffect&) = default;
    void Awake() override;
};

} // namespace Effects::Tween
