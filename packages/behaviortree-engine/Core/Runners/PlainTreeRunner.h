/*
 * Supplies the tree half of a runner, so a subclass adds the trigger that calls Execute.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace BehaviorTree::Engine {

// A runner over a plain tree component: Tree is m_tree.Execute().
class PlainTreeRunner : public BaseRunner {
public:
    ::Engine::Ref<ComponentBehaviorTree<>> m_tree;

protected:
    PlainTreeRunner() = default;
    void RemapReferences(const ::Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        // A copied runner still holds the source's reference, so m_tree needs its own Remap call
        // besides the base's.
        map.Remap(m_tree);
    }
    NodePtr Tree() override { return m_tree->Execute(); }
};

} // namespace BehaviorTree::Engine
