#pragma once

#include <functional>
#include <utility>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/Nodes/NodeStatus.h"

namespace Client::Runtime {

// A subtree made when the node starts, for trees that choose their content at build from
// states an earlier step of the same run writes (the hand refresh picks its hand at build).
// Each start builds afresh; its status is the subtree's; an end while running ends it.
class BuildOnStart final : public BehaviorTree::INode {
public:
    explicit BuildOnStart(std::function<BehaviorTree::NodePtr()> build) : m_build(std::move(build)) {}

    void OnStart() override {
        m_node = m_build();
        m_node->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override { return m_node->Execute(); }
    void OnEnd() override {
        if (!m_node) return;
        BehaviorTree::NodePtr node = std::move(m_node);
        node->OnEnd();
    }

private:
    std::function<BehaviorTree::NodePtr()> m_build;
    BehaviorTree::NodePtr m_node;
};

} // namespace Client::Runtime
