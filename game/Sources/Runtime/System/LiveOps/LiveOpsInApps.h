#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Core/Decimal.h"
#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// The in-app store through which live-operations offers are bought. Until a real store
// exists this one stands in for it:
// - FetchCatalog asks the client for its catalogue; Shop is the client's shop after that.
// - Items are found by their price's store id or their sale price's. Product metadata: that
//   price's dollar value as text with two decimals, that as a Decimal, "USD"; none for a
//   store id no item carries.
// - Purchase completes at once: an item whose current store id is in FailingProducts, or
//   that the catalogue does not hold, raises PurchaseFailed; else its product's contents
//   become the ReceivedPurchaseRewards and PurchaseSucceeded is raised.
class LiveOpsInApps final {
public:
    struct ProductMetadata {
        std::string PriceText;
        Engine::Decimal Price;
        std::string IsoCurrencyCode;
    };

    LiveOpsInApps(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::shared_ptr<ReceivedPurchaseRewards> rewards);

    Engine::Task<> FetchCatalog();
    std::shared_ptr<const SolVendar::LiveOpsSdk::Shop> Shop() const;
    std::optional<ProductMetadata> GetProductMetadata(const std::string& storeProductId) const;
    void Purchase(const SolVendar::LiveOpsSdk::ShopItem& item);

    Engine::Event<const SolVendar::LiveOpsSdk::ShopItem&> PurchaseSucceeded;
    Engine::Event<const SolVendar::LiveOpsSdk::ShopItem&, const std::string&> PurchaseFailed; // (item, reason)

    std::set<std::string> FailingProducts;

private:
    const SolVendar::LiveOpsSdk::ShopItem* FindItem(const std::string& storeProductId) const;

    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<ReceivedPurchaseRewards> m_rewards;
};

} // namespace Client::Runtime
