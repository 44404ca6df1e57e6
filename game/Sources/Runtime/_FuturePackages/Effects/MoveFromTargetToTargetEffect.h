#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Internal::Effects {

// Flies m_object in a straight line from m_fromTarget's world position (set at the play) to
// m_toTarget's, taken when the play starts. Without all three transforms a play makes no
// tween (the base warning, a finished play).
class MoveFromTargetToTargetEffect final : public ::Effects::Tween::BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::Transform> m_object;
    ::Engine::Ref<::Engine::Transform> m_fromTarget;
    ::Engine::Ref<::Engine::Transform> m_toTarget;

    MoveFromTargetToTargetEffect& SetFromTarget(::Engine::Ref<::Engine::Transform> fromTarget) {
        m_fromTarget = std::move(fromTarget);
        return *this;
    }
    MoveFromTargetToTargetEffect& SetToTarget(::Engine::Ref<::Engine::Transform> toTarget) {
        m_toTarget = std::move(toTarget);
        return *this;
    }

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<MoveFromTargetToTargetEffect>(*this);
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
