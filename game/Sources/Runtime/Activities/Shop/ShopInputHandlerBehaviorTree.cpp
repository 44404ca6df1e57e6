/*
 * Settles a pending coin purchase in one action: it looks up the offer and the matching booster,
 * checks the balance, moves coins and boosters in the player profile, and reports the transaction.
 * Injection must come before Build, because the action captures the services at build time, while
 * the request, price and balance are read at each run. Whatever the outcome, a request that was
 * found is cleared at the end.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopInputHandlerBehaviorTree.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemBuyRequestState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/ShopConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

// Ties a booster's analytics name to its profile getter and setter, so one purchase path serves
// all kinds. The two member pointers must address the same counter, since the new count is read
// through one and written through the other.
struct Booster {
    const char* PurchaseType;
    int (PlayerProfile::*Count)() const noexcept;
    void (PlayerProfile::*SetCount)(int);
};

// Maps a shop item id to its booster. An id outside the three gives nullopt, which the caller
// treats as a request to drop, so a new booster needs a branch here as well as a configuration
// item.
std::optional<Booster> BoosterOf(const std::string& id) {
    if (id == ShopItemIds::HammerShopItemId)
        return Booster{"Hammer", &PlayerProfile::HammerPowerupsNumber, &PlayerProfile::SetHammerPowerupsNumber};
    if (id == ShopItemIds::ShuffleShopItemId)
        return Booster{"Shuffle", &PlayerProfile::ShufflePowerupsNumber, &PlayerProfile::SetShufflePowerupsNumber};
    if (id == ShopItemIds::HandShopItemId) return Booster{"Hand", &PlayerProfile::HandPowerupsNumber, &PlayerProfile::SetHandPowerupsNumber};
    return std::nullopt;
}

// Gives null both for a missing configuration and for an unknown id, so the caller needs a single
// check.
const ShopItemConfiguration* ItemOf(const ShopConfiguration* configuration, const std::string& id) {
    if (!configuration) return nullptr;
    for (const ShopItemConfiguration& item : configuration->Items())
        if (item.Id() == id) return &item;
    return nullptr;
}

} // namespace

void ShopInputHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopItemBuyRequestState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_shopConfiguration, container);
    Engine::ResolveIfUnset(m_softCurrencyCounterViewState, container);
    Engine::ResolveIfUnset(m_sendCurrencyTransactionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ShopInputHandlerBehaviorTree::Build() {
    return TreeNodes::Action([request = m_shopItemBuyRequestState, profile = m_playerProfile, configuration = m_shopConfiguration,
                              counter = m_softCurrencyCounterViewState, send = m_sendCurrencyTransactionAnalyticsEventCommand] {
        // An empty request returns before the clearing write below, so such a run raises no
        // Changed.
        if (!request || !request->Value()) return;
        const std::string id = *request->Value();
        const ShopItemConfiguration* item = ItemOf(configuration.get(), id);
        const std::optional<Booster> booster = BoosterOf(id);
        // The branches below dereference all three, so this test has to come first. It also drops
        // an item that is configured but is not a booster.
        if (!item || !booster || !profile) {
            Engine::Log::Warning("The coin purchase of '{}' has no booster offer in the shop; it is dropped.", id);
        } else if (profile->SoftCurrency() < item->SoftPrice()) {
            // The comparison is strict, so a balance equal to the price buys: at a price of 200,
            // 200 coins go through and leave 0, while 199 end up here.
            Engine::Log::Warning("The coin purchase of '{}' costs {} coins, {} are held; nothing is charged.", id, item->SoftPrice(),
                                 profile->SoftCurrency());
        } else {
            const int price = item->SoftPrice();
            // With 500 coins, 1 hammer and an offer of 3 hammers for 200, the profile ends at 300
            // coins and 4 hammers, the counter shows 300 and the analytics amount is -200.
            profile->SetSoftCurrency(profile->SoftCurrency() - price);
            // Read back from the profile after the charge, so the display follows the stored
            // balance. Without a counter the purchase still completes.
            if (counter) counter->SetValue(profile->SoftCurrency());
            ((*profile).*(booster->SetCount))(((*profile).*(booster->Count))() + item->Amount());
            if (send)
                SendLevelAnalytics([&] {
                    send->Execute({-price, std::nullopt, "Shop", booster->PurchaseType, nullptr, GameMode::Journey, "purchase"});
                });
        }
        // Served and refused requests both end here. One left in place would make
        // ShopItemClickBehaviorTree turn down later card clicks as still pending.
        request->SetValue(std::nullopt);
    });
}

} // namespace Client::Runtime
