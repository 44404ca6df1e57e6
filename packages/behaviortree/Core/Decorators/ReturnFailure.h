#pragma once

#include <memory>

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Answers Failure at every tick; stateless, so the one shared Default() instance
// serves every tree. Separate instances are interchangeable with it.
class ReturnFailure final : public Node {
public:
    NodeStatus Execute() override { return NodeStatus::Failure; }

    // The shared instance, made on first use; the same object on every call.
    static const std::shared_ptr<ReturnFailure>& Default() {
        static const std::shared_ptr<ReturnFailure> instance = std::make_shared<ReturnFailure>();
        return instance;
    }
};

} // namespace BehaviorTree
