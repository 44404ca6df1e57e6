#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Internal::Effects {

// Flies m_object from m_fromTarget's world position (set at the play) to m_toTarget's along a
// quadratic curve bent by this play's offset: m_offset with its x times m_xOffsetMultiplier
// (1 and -1 bend to either side, 0 flies straight; m_offset itself never changes). The path
// holds m_curveResolution points, the first one step along the curve, the last at the end.
// Without all three transforms, or with a resolution below 1, a play makes no tween (the
// base warning, a finished play) and moves nothing.
class MoveFromTargetToTargetWithOffsetEffect final : public ::Effects::Tween::BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::Transform> m_object;
    ::Engine::Ref<::Engine::Transform> m_fromTarget;
    ::Engine::Ref<::Engine::Transform> m_toTarget;
    ::Engine::Vector3 m_offset{0.0f, 0.0f, 0.0f};
    int m_curveResolution = 20;
    int m_xOffsetMultiplier = 1;

    ::Engine::Ref<::Engine::Transform>& FromTarget() noexcept { return m_fromTarget; }
    ::Engine::Ref<::Engine::Transform>& ToTarget() noexcept { return m_toTarget; }
    MoveFromTargetToTargetWithOffsetEffect& SetPathXOffset(int multiplier) {
        m_xOffsetMultiplier = multiplier;
        return *this;
    }

    // The curve's points from `from` to `to` with the control point bent by `offset`
    // (empty for a resolution below 1).
    static std::vector<::Engine::Vector3> Points(::Engine::Vector3 from, ::Engine::Vector3 to, ::Engine::Vector3 offset,
                                                 int resolution);

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<MoveFromTargetToTargetWithOffsetEffect>(*this);
    }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        map.Remap(m_object);
        map.Remap(m_fromTarget);
        map.Remap(m_toTarget);
    }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Internal::Effects
