#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <utility>

#include "engine/Scenes/Behaviour.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace BehaviorTree::Engine {

// A tree written as a scene component; ComponentBehaviorTree<> builds without an
// argument, ComponentBehaviorTree<T> from one.
// - Execute builds the tree on first use and keeps it; later calls return the same
//   graph (whatever the argument), which its driver restarts through OnStart.
// - With m_disableCache set every Execute builds a new tree and nothing is kept.
// - ClearCache forgets the kept tree; the next Execute builds again.
// - Build reads the component's fields as they are at that moment.
template <typename... T>
class ComponentBehaviorTree;

template <>
class ComponentBehaviorTree<> : public ::Engine::Behaviour, public IBehaviorTreeExecutable<> {
public:
    bool m_disableCache = false;

    NodePtr Execute() override {
        if (m_disableCache) return Build();
        if (!m_tree) m_tree = Build();
        return m_tree;
    }
    void ClearCache() noexcept { m_tree.reset(); }

protected:
    ComponentBehaviorTree() = default;
    // A copy (Instantiate) builds its own tree.
    ComponentBehaviorTree(const ComponentBehaviorTree& other) : ::Engine::Behaviour(other), m_disableCache(other.m_disableCache) {}
    virtual NodePtr Build() = 0;

private:
    NodePtr m_tree;
};

template <typename T>
class ComponentBehaviorTree<T> : public ::Engine::Behaviour, public IBehaviorTreeExecutable<T> {
public:
    bool m_disableCache = false;

    NodePtr Execute(T data) override {
        if (m_disableCache) return Build(std::move(data));
        if (!m_tree) m_tree = Build(std::move(data));
        return m_tree;
    }
    void ClearCache() noexcept { m_tree.reset(); }

protected:
    ComponentBehaviorTree() = default;
    // A copy (Instantiate) builds its own tree.
    ComponentBehaviorTree(const ComponentBehaviorTree& other) : ::Engine::Behaviour(other), m_disableCache(other.m_disableCache) {}
    virtual NodePtr Build(T data) = 0;

private:
    NodePtr m_tree;
};

} // namespace BehaviorTree::Engine
