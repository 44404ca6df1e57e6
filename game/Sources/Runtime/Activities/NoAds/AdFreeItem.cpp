/*
 * Searches the shop catalogue for a product that holds ad removal and nothing else, and returns a
 * copy of its item.
 */
#include "game/Sources/Runtime/Activities/NoAds/AdFreeItem.h"

#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"

namespace Client::Runtime::AdFreeItem {

std::optional<SolVendar::LiveOpsSdk::ShopItem> Find(const SolVendar::LiveOpsSdk::Shop* shop) {
    if (!shop) return std::nullopt;
    for (const auto& [name, section] : shop->Sections)
        for (const auto& item : section.Items) {
            const auto& contents = item.ItemProduct.ItemContent;
            // The size is tested first, so front() is not reached on an empty list; a bundle of
            // "noads" and coins has two contents and is passed over.
            if (contents.size() == 1 && contents.front().ItemType == ShopItemIds::NoAdsShopItemId) return item;
        }
    return std::nullopt;
}

} // namespace Client::Runtime::AdFreeItem
