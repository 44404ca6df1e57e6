#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// A bool held by a component of the streak popup's scene: false with every load.
class StreakPopupBoolState : public BehaviorTree::Engine::ComponentStateProperty<bool> {
public:
    bool Value() const override { return m_value; }
    const bool* PeekValue() const noexcept override { return &m_value; }
    void SetValue(bool value) override { m_value = value; }

private:
    bool m_value = false;
};

// Set by the opening sequence: the streak's end date had passed when the popup opened.
class IsStreakEndState final : public StreakPopupBoolState {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<IsStreakEndState>(*this); }
};

// Set by the opening sequence once the path is shown; the countdown waits for it.
class IsStreakInitState final : public StreakPopupBoolState {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<IsStreakInitState>(*this); }
};

} // namespace Client::Runtime
