#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

LiveOpsInApps::LiveOpsInApps(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::shared_ptr<ReceivedPurchaseRewards> rewards)
    : m_liveOps(std::move(liveOps)), m_rewards(std::move(rewards)) {
    if (!m_liveOps || !m_rewards) throw Engine::ArgumentNullError("LiveOpsInApps needs the client and the purchase rewards.");
}

Engine::Task<> LiveOpsInApps::FetchCatalog() { return m_liveOps->FetchCatalog(); }

std::shared_ptr<const SolVendar::LiveOpsSdk::Shop> LiveOpsInApps::Shop() const { return m_liveOps->CurrentShop(); }

const ShopItem* LiveOpsInApps::FindItem(const std::string& storeProductId) const {
    const auto shop = Shop();
    if (!shop || storeProductId.empty()) return nullptr;
    for (const auto& [name, section] : shop->Sections)
        for (const ShopItem& item : section.Items)
            if (item.StoreProductId == storeProductId) return &item;
    return nullptr;
}

std::optional<LiveOpsInApps::ProductMetadata> LiveOpsInApps::GetProductMetadata(const std::string& storeProductId) const {
    const ShopItem* item = FindItem(storeProductId);
    if (!item) return std::nullopt;
    ProductMetadata metadata;
    metadata.PriceText = fmt::format("{:.2f}", item->Price);
    metadata.Price = Engine::Decimal::Parse(metadata.PriceText);
    metadata.IsoCurrencyCode = "USD";
    return metadata;
}

void LiveOpsInApps::Purchase(const ShopItem& item) {
    if (FailingProducts.count(item.StoreProductId) != 0) {
        PurchaseFailed.Invoke(item, "The store refused the purchase.");
        return;
    }
    if (!FindItem(item.StoreProductId)) {
        PurchaseFailed.Invoke(item, "The catalogue holds no product " + item.StoreProductId + ".");
        return;
    }
    m_rewards->SetValue(item.Rewards);
    PurchaseSucceeded.Invoke(item);
}

} // namespace Client::Runtime
