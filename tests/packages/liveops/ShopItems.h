#pragma once

#include <string>

#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace SolVendar::LiveOpsSdk::Testing {

// A catalogue item sold for real money through the store.
inline ShopItem StoreItem(std::string productId, std::string storeProductId, float dollars) {
    ShopItem item;
    item.ProductId = std::move(productId);
    item.PriceType = PriceType::PriceReal;
    item.Price.StoreProductId = std::move(storeProductId);
    item.Price.Currency = dollars;
    return item;
}

} // namespace SolVendar::LiveOpsSdk::Testing
