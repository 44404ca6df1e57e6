#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects::Tween {

// Counts a label up (or down) in whole numbers: an integer tween moves m_startValue, from its
// value when the tween begins, to m_endValue, and every step writes it into m_target as
// decimal text. So after a play m_startValue equals m_endValue and the next play counts on
// from there unless the start is set again. The label keeps its text until the first step;
// Complete during a count shows the end value. Without its label a play makes no tween (the
// base warning, a finished play).
class TextCounterEffect final : public BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::TextLabel> m_target;
    int m_startValue = 0;
    int m_endValue = 0;

    TextCounterEffect& SetTarget(::Engine::Ref<::Engine::TextLabel> target) {
        m_target = std::move(target);
        return *this;
    }
    int& StartValue() noexcept { return m_startValue; }
    int& EndValue() noexcept { return m_endValue; }
    // Nodes whose every run copies the property's current value into m_startValue or
    // m_endValue (a destroyed effect raises DestroyedObjectError there).
    std::shared_ptr<::BehaviorTree::ActionNode> SetStartValue(::BehaviorTree::ReadOnlyPropertyPtr<int> value);
    std::shared_ptr<::BehaviorTree::ActionNode> SetEndValue(::BehaviorTree::ReadOnlyPropertyPtr<int> value);

    void Complete() override;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<TextCounterEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }

protected:
    std::optional<::Engine::Tween> Create() override;

private:
    void Show();
};

} // namespace Effects::Tween
