/*
 * Asks the subclass for a fresh target whenever BaseRunner::Execute needs a tree, and has the
 * linked component build the tree from it.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace BehaviorTree::Engine {

// A runner whose tree is built from an argument: Tree is m_tree.Execute(Target).
template <typename T>
class BehaviorTreeTargetRunner : public BaseRunner {
public:
    ::Engine::Ref<ComponentBehaviorTree<T>> m_tree;

protected:
    BehaviorTreeTargetRunner() = default;
    virtual T Target() = 0;
    void RemapReferences(const ::Engine::CloneMap& map) override {
        // The base remaps m_runInstruction; without this call a clone would keep the source's
        // reference.
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
    }
    NodePtr Tree() override { return m_tree->Execute(Target()); }
};

} // namespace BehaviorTree::Engine
