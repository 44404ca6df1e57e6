#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Keeps a loop that must live as long as its scene running: starts the tree before the first
// frame update, and again at any later update that finds its instruction no longer running
// it (a raise that the instruction logged ended the run). The tree is built anew for the
// restart: a raise leaves the composites of the old graph at the child that raised, and
// the old graph would start again there.
class DispatcherLoopRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DispatcherLoopRunner>(*this); }

protected:
    void Start() override { Execute(); }
    void Update() override {
        if (Status() == BehaviorTree::NodeStatus::Running) return;
        m_tree->ClearCache();
        Execute();
    }
};

} // namespace Client::Runtime
