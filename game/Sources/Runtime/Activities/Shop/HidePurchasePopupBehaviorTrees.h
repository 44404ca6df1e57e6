/*
 * Declares two tree components of the same shape, one for the success popup and one for the
 * failure popup. They are separate types, so each can be placed and referenced on its own. Running
 * either one changes nothing but its popup's active state.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The close buttons of the purchase outcome's popups: each hides its popup (none: nothing).
class HidePurchaseSuccessPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;

    // Declared because the copy constructor below suppresses the implicit default one.
    HidePurchaseSuccessPopupBehaviorTree() = default;
    // Used by Clone, which copies m_popup as it is; RemapReferences then passes it through the
    // clone map.
    HidePurchaseSuccessPopupBehaviorTree(const HidePurchaseSuccessPopupBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HidePurchaseSuccessPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popup); }

protected:
    BehaviorTree::NodePtr Build() override;
};

class HidePurchaseFailedPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;

    // Needed for the same reason as in the success class.
    HidePurchaseFailedPopupBehaviorTree() = default;
    HidePurchaseFailedPopupBehaviorTree(const HidePurchaseFailedPopupBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HidePurchaseFailedPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popup); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
