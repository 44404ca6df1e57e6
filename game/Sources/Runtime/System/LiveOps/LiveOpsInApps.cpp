#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

namespace {

std::int64_t NumericId(const std::string& uuid) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(uuid.data(), uuid.data() + uuid.size(), id);
    return error == std::errc() && end == uuid.data() + uuid.size() ? id : 0;
}

} // namespace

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
            if (item.Price.StoreProductId == storeProductId ||
                (item.Sale && item.Sale->Price && item.Sale->Price->StoreProductId == storeProductId))
                return &item;
    return nullptr;
}

std::optional<LiveOpsInApps::ProductMetadata> LiveOpsInApps::GetProductMetadata(const std::string& storeProductId) const {
    const ShopItem* item = FindItem(storeProductId);
    if (!item) return std::nullopt;
    ProductMetadata metadata;
    const bool sale = item->Sale && item->Sale->Price && item->Sale->Price->StoreProductId == storeProductId &&
                      item->Price.StoreProductId != storeProductId;
    metadata.PriceText = fmt::format("{:.2f}", sale ? item->Sale->Price->Currency : item->Price.Currency);
    metadata.Price = Engine::Decimal::Parse(metadata.PriceText);
    metadata.IsoCurrencyCode = "USD";
    return metadata;
}

void LiveOpsInApps::Purchase(const ShopItem& item) {
    const std::string& storeProductId = item.CurrentPrice().StoreProductId;
    if (FailingProducts.count(storeProductId) != 0) {
        PurchaseFailed.Invoke(item, "The store refused the purchase.");
        return;
    }
    if (!FindItem(storeProductId)) {
        PurchaseFailed.Invoke(item, "The catalogue holds no product " + storeProductId + ".");
        return;
    }
    std::vector<ShopItemReward> rewards;
    for (const auto& content : item.ItemProduct.ItemContent) rewards.push_back({NumericId(content.Uuid), content.ItemType, content.Quantity});
    m_rewards->SetValue(std::move(rewards));
    PurchaseSucceeded.Invoke(item);
}

} // namespace Client::Runtime
