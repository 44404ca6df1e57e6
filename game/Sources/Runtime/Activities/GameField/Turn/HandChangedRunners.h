#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/LevelStateRunners.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

// The runners of the hand and the board model: each starts the tree the scene gives it
// (m_tree) when its state raises Changed, subscribed while enabled. Without a tree a change
// starts nothing (the debug menu gives the hand runners theirs).
template <typename TState, bool OnlyWhenTrue = false>
class TreeOnChangeRunner : public LevelStateChangedRunner<TState, OnlyWhenTrue> {
public:
    void Execute() override {
        if (this->m_tree) BehaviorTree::Engine::BaseRunner::Execute();
    }
};

// On every write of CurrentFieldModeState.
class FieldModelChangedRunner final : public TreeOnChangeRunner<CurrentFieldModeState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FieldModelChangedRunner>(*this); }
};

// When the name of the last hand's algorithm changes.
class LastHandChangedRunner final : public TreeOnChangeRunner<LastHandState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LastHandChangedRunner>(*this); }
};

// On every write of NextHandDebugInfoState.
class NextHandChangedRunner final : public TreeOnChangeRunner<NextHandDebugInfoState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<NextHandChangedRunner>(*this); }
};

// Only when MergeCheckRequestedState is written true. In the board scene its tree is a
// RunRunnerBehaviorTree over the move-chips runner, so a requested solve is one more turn of
// that runner.
class MergeCheckRequestedRunner final : public TreeOnChangeRunner<MergeCheckRequestedState, true> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MergeCheckRequestedRunner>(*this); }
};

// One action that runs another runner (Execute: the runner's own restart rule applies) and
// succeeds; an unset or destroyed runner is skipped.
class RunRunnerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_runner;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RunRunnerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_runner); }

protected:
    BehaviorTree::NodePtr Build() override {
        return std::make_shared<BehaviorTree::ActionNode>([runner = m_runner] {
            if (runner) runner->Execute();
        });
    }
};

} // namespace Client::Runtime
