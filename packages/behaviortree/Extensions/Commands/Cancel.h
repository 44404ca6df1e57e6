#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/commands/Commands/ICancelable.h"

namespace BehaviorTree {

// Asks a cancelable command to cancel itself at every tick and succeeds, whether or
// not it was running. Nothing is caught.
class Cancel final : public BehaviorAction {
public:
    explicit Cancel(std::shared_ptr<Commands::ICancelable> cancelable) : m_cancelable(std::move(cancelable)) {}

    NodeStatus Execute() override {
        ::Engine::Deref(m_cancelable, "Cancelable command").Cancel();
        return NodeStatus::Success;
    }

private:
    std::shared_ptr<Commands::ICancelable> m_cancelable;
};

} // namespace BehaviorTree
