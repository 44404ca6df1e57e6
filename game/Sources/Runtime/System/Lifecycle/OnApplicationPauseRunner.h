#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Starts its tree when the application is paused (m_runOnPause) or resumed (m_runOnResume).
class OnApplicationPauseRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    bool m_runOnPause = false;
    bool m_runOnResume = false;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OnApplicationPauseRunner>(*this); }

protected:
    void OnApplicationPause(bool paused) override {
        if (paused ? m_runOnPause : m_runOnResume) Execute();
    }
};

} // namespace Client::Runtime
