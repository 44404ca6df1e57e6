#pragma once

#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A node whose subtree is built by a factory at every start.
// - OnStart: calls the factory (FuncBehaviorTree<TInput>: with one read of the target
//   property), keeps the subtree and starts it.
// - Execute: the subtree's status.
// - OnEnd: ends the subtree (also while it runs) and drops it.
// An exception from the factory leaves OnStart. A factory that returns no node
// raises NullReferenceError there; a tick or end without a subtree raises it too.
template <typename... TInput>
class FuncBehaviorTree;

namespace Detail {
class FuncSubtree : public INode {
public:
    NodeStatus Execute() final { return ::Engine::Deref(m_node, "FuncBehaviorTree subtree").Execute(); }
    void OnEnd() final {
        ::Engine::Deref(m_node, "FuncBehaviorTree subtree").OnEnd();
        m_node.reset();
    }

protected:
    void Start(NodePtr node) {
        if (!node) throw ::Engine::NullReferenceError("FuncBehaviorTree factory returned no node.");
        m_node = std::move(node);
        m_node->OnStart();
    }

private:
    NodePtr m_node;
};
} // namespace Detail

template <>
class FuncBehaviorTree<> final : public Detail::FuncSubtree {
public:
    explicit FuncBehaviorTree(std::function<NodePtr()> factory) : m_factory(std::move(factory)) {}

    void OnStart() override {
        if (!m_factory) throw ::Engine::NullReferenceError("FuncBehaviorTree has no factory.");
        Start(m_factory());
    }

private:
    std::function<NodePtr()> m_factory;
};

template <typename TInput>
class FuncBehaviorTree<TInput> final : public Detail::FuncSubtree {
public:
    FuncBehaviorTree(ReadOnlyPropertyPtr<TInput> target, std::function<NodePtr(TInput)> factory)
        : m_target(std::move(target)), m_factory(std::move(factory)) {}

    void OnStart() override {
        TInput target = ::Engine::Deref(m_target, "FuncBehaviorTree target").Value();
        if (!m_factory) throw ::Engine::NullReferenceError("FuncBehaviorTree has no factory.");
        Start(m_factory(std::move(target)));
    }

private:
    ReadOnlyPropertyPtr<TInput> m_target;
    std::function<NodePtr(TInput)> m_factory;
};

} // namespace BehaviorTree
