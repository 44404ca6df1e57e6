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

// The tree may destroy this runner's object while it is ended or started: the runner stays
// in memory to the end of the call and looks again before every further step.
void BaseRunner::Execute() {
    const auto keep = KeepInMemory();
    BehaviorTreeRunInstruction* instruction = m_runInstruction.Get();
    if (!instruction) return;
    const NodeStatus status = instruction->Status();
    if (status == NodeStatus::Running) {
        if (!m_stopOnRepeat) {
            ::Engine::Log::Warning("Can't run Runner, status is : {}", NodeStatusName(status));
            return;
        }
        instruction->Stop();
        if (IsDestroyed() || !m_runInstruction) return;
    }
    // The tree source may destroy the instruction; look again.
    NodePtr tree = Tree();
    if (BehaviorTreeRunInstruction* live = m_runInstruction.Get()) live->Run(std::move(tree));
}

} // namespace BehaviorTree::Engine
