#pragma once

#include <string>

#include "engine/Core/Decimal.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace SolVendar::LiveOpsSdk {

// A store product's price as the client shows it. The empty value: empty texts, price 0.
struct LiveOpsStoreProductMetadata {
    std::string LocalizedPriceString; // with its currency code
    Engine::Decimal LocalizedPrice;
    std::string IsoCurrencyCode;
};

// What the client asks of the game once its start is done; the operations in slot order.
class ILiveOpsProcessDelegate {
public:
    virtual ~ILiveOpsProcessDelegate() = default;
    virtual bool HasCachedRewardedVideo() = 0;
    // Completes with true when the item was bought, false when the purchase failed.
    virtual Engine::Task<bool> MakePurchase(const ShopItem& item) = 0;
    virtual LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string& storeProductId) = 0;
    virtual std::string GetTranslation(const std::string& key) = 0;
};

} // namespace SolVendar::LiveOpsSdk
