#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class ShopInputBlockedState;
class ShopItemBuyRequestState;
class ShopItemProductNameState;

// A shop card's buy button. A sequence:
// 1. ShopInputBlockedState true (the purchase's panel and blocker show);
// 2. the click haptic played, when there is one;
// 3. with a coin purchase pending in ShopItemBuyRequestState: the block released again and
//    nothing bought (logged); else ShopItemProductNameState := the display-name key of the
//    card's item (ShopItemState) and MakePurchaseCommand started with it (it returns at once).
// A card without its item state or purchase command releases the block and throws (the run
// instruction logs it). The states are injected unless set.
class ShopItemClickBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ShopItemState> m_shopItemState;
    Engine::Ref<MakePurchaseCommand> m_makePurchaseCommand;
    Engine::Ref<Effects::Effect<>> m_clickHaptic;
    std::shared_ptr<ShopItemBuyRequestState> m_shopItemBuyRequestState;
    std::shared_ptr<ShopInputBlockedState> m_shopInputBlockedState;
    std::shared_ptr<ShopItemProductNameState> m_shopItemProductNameState;

    ShopItemClickBehaviorTree() = default;
    ShopItemClickBehaviorTree(const ShopItemClickBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopItemClickBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_shopItemState);
        map.Remap(m_makePurchaseCommand);
        map.Remap(m_clickHaptic);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
