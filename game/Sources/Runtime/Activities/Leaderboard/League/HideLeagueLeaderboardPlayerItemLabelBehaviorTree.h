/*
 * Holds a tooltip object and builds a tree whose single step deactivates it.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Hides the player label's tooltip (the label's tap).
class HideLeagueLeaderboardPlayerItemLabelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideLeagueLeaderboardPlayerItemLabelBehaviorTree>(*this);
    }
    // Without this a cloned label would go on hiding the tooltip of the label it was copied from.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_tooltip); }

protected:
    BehaviorTree::NodePtr Build() override {
        // Build copies the reference, so a later change of m_tooltip does not reach a tree already
        // built.
        return TreeNodes::Action([tooltip = m_tooltip] { TreeNodes::SetActive(tooltip, false); });
    }
};

} // namespace Client::Runtime
