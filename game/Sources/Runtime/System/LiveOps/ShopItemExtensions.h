#pragma once

#include <string>
#include <vector>

#include "game/Sources/Runtime/System/LiveOps/Store/Product.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

// The purchase product of a catalogue item: its product id, "paid" / "ad" / "" by price kind,
// the store id of its current price, one reward per content in order.
struct ShopItemExtensions {
    static Product ToProduct(const SolVendar::LiveOpsSdk::ShopItem& item);
    static std::string ToProductType(SolVendar::LiveOpsSdk::PriceType priceType);
    static std::vector<SolVendar::Rewards::Reward> ToRewardsList(const std::vector<SolVendar::LiveOpsSdk::CachedItemContent>& contents);
    static SolVendar::Rewards::Reward ToReward(const SolVendar::LiveOpsSdk::ItemContent& content);
};

} // namespace Client::Runtime
