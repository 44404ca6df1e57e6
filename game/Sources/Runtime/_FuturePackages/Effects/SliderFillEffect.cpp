/*
 * Builds the slider's value tween and lets a behaviour tree supply its end value. A SetEndValue
 * node has to run before the play it is meant for, because Create reads m_endValue while building
 * the tween.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/SliderFillEffect.h"

#include "engine/Tween/Tweens.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

namespace Client::Runtime {

std::shared_ptr<::BehaviorTree::StateProperty<::Engine::Ref<::Engine::Slider>>> SliderFillEffect::SliderAsProperty() const {
    return std::make_shared<::BehaviorTree::StateProperty<::Engine::Ref<::Engine::Slider>>>(m_target);
}

std::shared_ptr<::BehaviorTree::ActionNode> SliderFillEffect::SetEndValue(::BehaviorTree::ReadOnlyPropertyPtr<float> value) {
    ::BehaviorTree::Detail::RequireNotNull(value, "The end value property");
    // Captures a Ref to the effect instead of a bare `this`, so a run after the effect is
    // destroyed raises an error and does not write through a dangling pointer.
    return std::make_shared<::BehaviorTree::ActionNode>(
        [self = ::Engine::Ref<SliderFillEffect>(this), value = std::move(value)] { self.Value().m_endValue = value->Value(); });
}

std::optional<::Engine::Tween> SliderFillEffect::Create() {
    if (!m_target) return std::nullopt;
    return ::Engine::Tweens::SliderValue(m_target, m_endValue, Duration());
}

} // namespace Client::Runtime
