#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

namespace Analytics {
class SendCurrencyTransactionAnalyticsEventCommand;
}
class ISoftCurrencyCounterViewState;
class PlayerProfile;
class ShopConfiguration;
class ShopItemBuyRequestState;

// The coin-priced booster purchase of the item id in ShopItemBuyRequestState, read when the
// tree runs (none: Success at once). Price and amount are the SoftPrice and Amount of the first
// ShopConfiguration item of that id. Served only for "powerup_erase" (hammers),
// "powerup_shuffle" and "powerup_move" (hands) with coins covering the price: the coins less
// the price, the counter state at the new balance, the boosters plus the amount, then
// "Currency_Transaction" (-price, screen "Shop", purchase type "Hammer", "Shuffle" or "Hand",
// type "purchase", Journey). Either way the request is cleared; one not served (no item of
// that id, no booster, coins short of the price) is logged as a warning and charges nothing.
// Services left unset are injected.
class ShopInputHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopItemBuyRequestState> m_shopItemBuyRequestState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ShopConfiguration> m_shopConfiguration;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopInputHandlerBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
