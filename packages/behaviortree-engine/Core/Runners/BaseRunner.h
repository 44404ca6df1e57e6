#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"
#include "packages/commands/Commands/ICommand.h"

namespace BehaviorTree::Engine {

// Decides when a tree starts; subclasses add the trigger and the tree source (Tree).
// - Execute while the linked instruction reads Running: with m_stopOnRepeat the running
//   tree is stopped (OnEnd) and started again; otherwise the warning
//   "Can't run Runner, status is : Running" is logged and nothing changes.
// - Otherwise Tree is read now and handed to the instruction's Run.
// - Status is the instruction's (Success with none linked); Stop stops the instruction.
// - With no live instruction linked, Execute and Stop do nothing.
// The instruction is set on the component by the scene; the runner never looks it up.
class BaseRunner : public ::Engine::Behaviour,
                   public Commands::ICommand<>,
                   public IBehaviorTreeStatus,
                   public IStopInstruction {
public:
    bool m_stopOnRepeat = false;
    ::Engine::Ref<BehaviorTreeRunInstruction> m_runInstruction;

    NodeStatus Status() const final;
    void Stop() final;
    void Execute() override;

protected:
    BaseRunner() = default;
    virtual NodePtr Tree() = 0;
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_runInstruction); }
};

} // namespace BehaviorTree::Engine
