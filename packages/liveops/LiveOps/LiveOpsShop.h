#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"

namespace SolVendar::LiveOpsSdk {

// One reward of a catalogue item, granted when its purchase succeeds.
struct ShopItemReward {
    std::int64_t Id = 0;
    std::string RewardType;
    int Quantity = 0;
};
HEX_JSON_FIELDS(ShopItemReward, (Id, "id"), (RewardType, "reward_type"), (Quantity, "quantity"));

// A catalogue item: the client's product id, the store's product id and the dollar price.
struct ShopItem {
    std::string ProductId;
    std::string StoreProductId;
    float Price = 0.0f;
    std::vector<ShopItemReward> Rewards;
};
HEX_JSON_FIELDS(ShopItem, (ProductId, "product_id"), (StoreProductId, "store_product_id"), (Price, "price"), (Rewards, "rewards"));

struct ShopSection {
    std::vector<ShopItem> Items;
};
HEX_JSON_FIELDS(ShopSection, (Items, "items"));

// The catalogue the client fetched.
struct Shop {
    int Id = 0;
    std::string ConfigRef;
    std::vector<std::string> StoreProductIds;
    std::map<std::string, ShopSection> Sections;
};
HEX_JSON_FIELDS(Shop, (Id, "id"), (ConfigRef, "config_ref"), (StoreProductIds, "store_product_ids"), (Sections, "sections"));

} // namespace SolVendar::LiveOpsSdk
