/*
 * Declares the two tree components that switch the same popup object on and off. Each holds a
 * reference to the popup, set by whoever assembles the scene, and turns it into a one-node tree in
 * Build.
 */
#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One node that activates the connection-lost popup's object.
class ShowConnectionLostBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    // Set this before Build runs: the node keeps the value it had then, and a later change does
    // not reach a tree already built.
    Engine::Ref<Engine::GameObject> m_popup;

    ShowConnectionLostBehaviorTree() = default;
    // Lists the fields by hand, so a field added to the class must be added here or clones lose
    // it.
    ShowConnectionLostBehaviorTree(const ShowConnectionLostBehaviorTree& other) : ComponentBehaviorTree(other), m_popup(other.m_popup) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowConnectionLostBehaviorTree>(*this); }
    // A clone starts with the reference of its source; remapping points it at the cloned popup
    // when the map holds one.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popup); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// One node that deactivates it.
class CloseConnectionLostPopupTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;

    CloseConnectionLostPopupTree() = default;
    CloseConnectionLostPopupTree(const CloseConnectionLostPopupTree& other) : ComponentBehaviorTree(other), m_popup(other.m_popup) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseConnectionLostPopupTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popup); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
