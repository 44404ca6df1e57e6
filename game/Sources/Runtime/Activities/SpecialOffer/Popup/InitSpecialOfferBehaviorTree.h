#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/SpecialOfferPopupComponent.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

// The offer popup's entrance, run when the popup is shown (after the opener's hand-over): a
// sequence of InitSpecialOfferCommand with the item the popup component holds when the tree
// is first built (a fault is logged and fails the tree), then the chest animation started
// (not awaited). Without the command or the popup component the tree logs an error and fails.
class InitSpecialOfferBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<InitSpecialOfferCommand> m_initSpecialOfferCommand;
    Engine::Ref<SpecialOfferPopupComponent> m_specialOfferPopupComponent;
    Engine::Ref<Effects::Effect<>> m_chestAnimationEffect;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences; // a template's paths, resolved on Awake

    InitSpecialOfferBehaviorTree() = default;
    InitSpecialOfferBehaviorTree(const InitSpecialOfferBehaviorTree& other)
        : ComponentBehaviorTree(other), m_initSpecialOfferCommand(other.m_initSpecialOfferCommand),
          m_specialOfferPopupComponent(other.m_specialOfferPopupComponent), m_chestAnimationEffect(other.m_chestAnimationEffect),
          AuthoredReferences(other.AuthoredReferences) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitSpecialOfferBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_initSpecialOfferCommand);
        map.Remap(m_specialOfferPopupComponent);
        map.Remap(m_chestAnimationEffect);
    }

protected:
    void Awake() override { AuthoredReferences.Resolve(*this); }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
