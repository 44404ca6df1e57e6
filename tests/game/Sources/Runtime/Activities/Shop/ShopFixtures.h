#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "packages/liveops/LiveOps/LiveOpsShop.h"

// Catalogues for the shop's tests: items by id and their contents' types.
namespace Client::Runtime::Testing::ShopFixtures {

using SolVendar::LiveOpsSdk::Shop;
using SolVendar::LiveOpsSdk::ShopItem;

// An item sold for `dollars` with one content per type (one type: a single item; several or
// none: a bundle).
inline ShopItem Item(std::string id, std::initializer_list<const char*> types, float dollars = 1.99f) {
    ShopItem item;
    item.ProductId = std::move(id);
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = "com.game." + item.ProductId;
    item.Price.Currency = dollars;
    for (const char* type : types) {
        SolVendar::LiveOpsSdk::CachedItemContent content;
        content.ItemType = type;
        content.Quantity = 1;
        item.ItemProduct.ItemContent.push_back(content);
    }
    return item;
}

// A catalogue of sections in the order given.
inline std::shared_ptr<Shop> Catalogue(std::vector<std::pair<std::string, std::vector<ShopItem>>> sections) {
    auto shop = std::make_shared<Shop>();
    shop->ConfigRef = "fixture";
    for (auto& [name, items] : sections) shop->Sections[name].Items = std::move(items);
    shop->CollectStoreProductIds();
    return shop;
}

} // namespace Client::Runtime::Testing::ShopFixtures
