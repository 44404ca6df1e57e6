#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

// A popup tree that a button of the popup runs: with m_button set (a template's), each click
// runs the tree on the first run instruction of the tree's object (a yield instruction is
// added there on Awake when it has none). A scene that wires its own button runner leaves
// m_button empty. The click connection goes with the component.
class OfferButtonBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::Button> m_button;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences; // a template's paths, resolved on Awake

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    OfferButtonBehaviorTree() = default;
    OfferButtonBehaviorTree(const OfferButtonBehaviorTree& other) : ComponentBehaviorTree(other), m_button(other.m_button), AuthoredReferences(other.AuthoredReferences) {}

    void Awake() override;
    void OnDestroy() override { m_click.Disconnect(); }

private:
    Engine::Connection m_click;
};

} // namespace Client::Runtime
