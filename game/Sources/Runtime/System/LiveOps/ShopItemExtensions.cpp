/*
 * Turns a live-operations catalogue item into the product the purchase code sells, with stateless
 * conversions that ToProduct combines in one call.
 */
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::PriceType;

Product ShopItemExtensions::ToProduct(const SolVendar::LiveOpsSdk::ShopItem& item) {
    // The delegate's MakePurchase later matches store events against this store id, so it must
    // stay the id the payment is made with.
    return Product{item.ProductId, ToProductType(item.PriceType), item.CurrentPrice().StoreProductId,
                   ToRewardsList(item.ItemProduct.ItemContent)};
}

std::string ShopItemExtensions::ToProductType(PriceType priceType) {
    switch (priceType) {
    case PriceType::PriceReal: return "paid";
    case PriceType::Ads: return "ad";
    // Other price kinds give an empty type, not an error.
    default: return "";
    }
}

std::vector<SolVendar::Rewards::Reward> ShopItemExtensions::ToRewardsList(const std::vector<SolVendar::LiveOpsSdk::CachedItemContent>& contents) {
    std::vector<SolVendar::Rewards::Reward> rewards;
    rewards.reserve(contents.size());
    for (const auto& content : contents) rewards.push_back(ToReward(content));
    return rewards;
}

SolVendar::Rewards::Reward ShopItemExtensions::ToReward(const SolVendar::LiveOpsSdk::ItemContent& content) {
    return SolVendar::Rewards::Reward(content.ItemType, content.Quantity);
}

} // namespace Client::Runtime
