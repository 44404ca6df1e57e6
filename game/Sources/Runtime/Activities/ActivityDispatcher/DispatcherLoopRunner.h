#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Keeps a loop that must live as long as its scene running: starts the tree before the first
// frame update, and again at any later update that finds its instruction no longer running
// it (a raise that the instruction logged ended the run, and the loop starts over).
class DispatcherLoopRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DispatcherLoopRunner>(*this); }

protected:
    void Start() override { Execute(); }
    void Update() override {
        if (Status() != BehaviorTree::NodeStatus::Running) Execute();
    }
};

} // namespace Client::Runtime
