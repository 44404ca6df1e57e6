#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakeOfferPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/OfferButtonBehaviorTree.h"

namespace Client::Runtime {

// The offer popup's buy button: one action that starts MakeOfferPurchaseCommand (screen
// "Special_Offer") with the popup's ShopItemState; it returns at once. No input block, no
// haptic: the openers close the popup on the outcome. Without its command or item state the
// action throws (the run instruction logs it).
class BuySpecialOfferBehaviorTree final : public OfferButtonBehaviorTree {
public:
    Engine::Ref<ShopItemState> m_shopItemState;
    Engine::Ref<MakeOfferPurchaseCommand> m_makeOfferPurchaseCommand;

    BuySpecialOfferBehaviorTree() = default;
    BuySpecialOfferBehaviorTree(const BuySpecialOfferBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BuySpecialOfferBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        OfferButtonBehaviorTree::RemapReferences(map);
        map.Remap(m_shopItemState);
        map.Remap(m_makeOfferPurchaseCommand);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
