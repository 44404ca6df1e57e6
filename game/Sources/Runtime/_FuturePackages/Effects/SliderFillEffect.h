#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Client::Runtime {

// Tweens a slider's value from where it stands when the tween begins to m_endValue, no
// snapping. Without its slider a play makes no tween (the base warning, a finished play).
class SliderFillEffect final : public ::Effects::Tween::BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::Slider> m_target;
    float m_endValue = 1.0f;

    float& EndValue() noexcept { return m_endValue; }
    const ::Engine::Ref<::Engine::Slider>& Slider() const noexcept { return m_target; }
    // A new stored property holding the slider of now, at every call: a snapshot, not a link.
    std::shared_ptr<::BehaviorTree::StateProperty<::Engine::Ref<::Engine::Slider>>> SliderAsProperty() const;
    // A node whose every run copies the property's current value into m_endValue (a destroyed
    // effect raises DestroyedObjectError there).
    std::shared_ptr<::BehaviorTree::ActionNode> SetEndValue(::BehaviorTree::ReadOnlyPropertyPtr<float> value);

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SliderFillEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Client::Runtime
