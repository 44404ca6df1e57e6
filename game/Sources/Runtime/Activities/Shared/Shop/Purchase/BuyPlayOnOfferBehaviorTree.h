#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class ShopInputBlockedState;

// A play-on card's buy button. A sequence:
// 1. ShopInputBlockedState true (the purchase's panel and blocker show);
// 2. the click haptic played, when there is one;
// 3. MakePlayOnPurchaseCommand started with the card's item (ShopItemState); it returns at once.
// A card without its command or item state throws (the run instruction logs it); the block
// set in step 1 is released again first, so a card built wrong never leaves the game deaf.
class BuyPlayOnOfferBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopInputBlockedState> m_inputBlocked;
    Engine::Ref<ShopItemState> m_shopItemState;
    Engine::Ref<MakePlayOnPurchaseCommand> m_makePlayOnPurchaseCommand;
    Engine::Ref<Effects::Effect<>> m_clickHaptic;

    BuyPlayOnOfferBehaviorTree() = default;
    BuyPlayOnOfferBehaviorTree(const BuyPlayOnOfferBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BuyPlayOnOfferBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_shopItemState);
        map.Remap(m_makePlayOnPurchaseCommand);
        map.Remap(m_clickHaptic);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
