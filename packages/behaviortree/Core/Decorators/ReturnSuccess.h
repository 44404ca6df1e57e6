#pragma once

#include <memory>

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Answers Success at every tick; stateless, so the one shared Default() instance
// serves every tree. Separate instances are interchangeable with it.
class ReturnSuccess final : public Node {
public:
    NodeStatus Execute() override { return NodeStatus::Success; }

    // The shared instance, made on first use; the same object on every call.
    static const std::shared_ptr<ReturnSuccess>& Default() {
        static const std::shared_ptr<ReturnSuccess> instance = std::make_shared<ReturnSuccess>();
        return instance;
    }
};

} // namespace BehaviorTree
