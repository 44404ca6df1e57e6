#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Nodes/Node.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime::BehaviorTreeExtensions {

namespace Detail {
// At each start reads the source and builds the framework's run-with-own-instruction node
// for the tree and that value, then drives that node.
template <typename TRunner, typename TTree>
class RunWithOwnInstructionNode final : public BehaviorTree::Node {
public:
    using Value = typename TTree::ArgumentType;
    RunWithOwnInstructionNode(Engine::Ref<TTree> tree, std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Value>> source)
        : m_tree(std::move(tree)), m_source(std::move(source)) {}

    void OnStart() override {
        m_inner = ::BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction<TRunner>(
            m_tree, Engine::Deref(m_source, "Source property").Value());
        m_inner->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override { return Engine::Deref(m_inner, "Started node").Execute(); }
    void OnEnd() override {
        if (m_inner) std::exchange(m_inner, nullptr)->OnEnd();
    }

private:
    Engine::Ref<TTree> m_tree;
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Value>> m_source;
    BehaviorTree::NodePtr m_inner;
};
} // namespace Detail

// Starts the hosted tree on its own object's run instruction with the source's value as it
// is when this node starts (the framework's builder reads it when the tree is built), and
// succeeds at once without waiting for it.
template <typename TRunner = ::BehaviorTree::Engine::BehaviorTreeYieldInstruction, typename TTree>
    requires ::BehaviorTree::TreeWithArgument<TTree>
BehaviorTree::NodePtr RunWithOwnInstruction(
    Engine::Ref<TTree> tree, std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<typename TTree::ArgumentType>> source) {
    return std::make_shared<Detail::RunWithOwnInstructionNode<TRunner, TTree>>(std::move(tree), std::move(source));
}

} // namespace Client::Runtime::BehaviorTreeExtensions
