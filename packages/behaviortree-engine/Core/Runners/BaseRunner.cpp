#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

#include "engine/Core/Log.h"

namespace BehaviorTree::Engine {

NodeStatus BaseRunner::Status() const {
    BehaviorTreeRunInstruction* instruction = m_runInstruction.Get();
    return instruction ? instruction->Status() : NodeStatus::Success;
}

void BaseRunner::Stop() {
    if (BehaviorTreeRunInstruction* instruction = m_runInstruction.Get()) instruction->Stop();
}

void BaseRunner::Execute() {
    BehaviorTreeRunInstruction* instruction = m_runInstruction.Get();
    if (!instruction) return;
    const NodeStatus status = instruction->Status();
    if (status == NodeStatus::Running) {
        if (!m_stopOnRepeat) {
            ::Engine::Log::Warning("Can't run Runner, status is : {}", NodeStatusName(status));
            return;
        }
        instruction->Stop();
    }
    // The tree source may destroy the instruction; look again.
    NodePtr tree = Tree();
    if (BehaviorTreeRunInstruction* live = m_runInstruction.Get()) live->Run(std::move(tree));
}

} // namespace BehaviorTree::Engine
