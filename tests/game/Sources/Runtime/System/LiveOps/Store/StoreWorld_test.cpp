/*
 * Loads the fake store file into the client's shop type and checks that what it offers can be
 * bought and granted. One pass over the sections turns each item into a product and checks it
 * alone, while sets outside the loops gather store ids, reward types and bundle sizes. The sets
 * are needed because uniqueness and coverage hold for the catalogue as a whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Activities/NoAds/AdFreeItem.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "tests/game/Sources/Runtime/System/LiveOps/Store/StoreWorldFile.h"

namespace Client::Runtime::Testing {
namespace {

// The fake service's store world as the client reads it.
SolVendar::LiveOpsSdk::Shop StoreWorldCatalogue() {
    const std::filesystem::path file = StoreWorldFile();
    // An ASSERT cannot stand here: it returns without a value, and this function returns a Shop.
    EXPECT_FALSE(file.empty()) << "no store world beside the tests";
    std::ifstream in(file);
    const Engine::Json world = Engine::Json::parse(in);
    return world.at("catalog").get<SolVendar::LiveOpsSdk::Shop>();
}

// What a person buying by hand and the end-to-end runs rely on: the ad-free offer, every single
// item type, bundles of 3, 5 and 6 contents and a play-on offer, each a paid product the store
// stand-in can sell and the grant understands.
TEST(StoreWorld, HoldsEveryKindOfItemAsPaidProductsOfKnownTypes) {
    const SolVendar::LiveOpsSdk::Shop shop = StoreWorldCatalogue();
    EXPECT_FALSE(shop.ConfigRef.empty()) << "a purchase needs the config reference";

    const auto adFree = AdFreeItem::Find(&shop);
    // This must stop the test, because the next check dereferences adFree.
    ASSERT_TRUE(adFree) << "the ad-free popup would find nothing to sell";
    EXPECT_EQ(adFree->CurrentPrice().StoreProductId, "com.hexgame.noads");

    const std::set<std::string> known{ShopItemIds::CoinItemId,  ShopItemIds::HammerShopItemId, ShopItemIds::ShuffleShopItemId,
                                      ShopItemIds::HandShopItemId, ShopItemIds::LivesShopItemId, ShopItemIds::NoAdsShopItemId};
    std::set<std::string> singleTypes;
    std::set<std::size_t> bundleSizes;
    std::set<std::string> storeIds;
    for (const auto& [name, section] : shop.Sections)
        for (const SolVendar::LiveOpsSdk::ShopItem& item : section.Items) {
            SCOPED_TRACE(item.ProductId);
            const Product product = ShopItemExtensions::ToProduct(item);
            EXPECT_EQ(product.Type, "paid");
            EXPECT_FALSE(product.StoreId.empty());
            // The second member of the insert result is false when the id is already in the set,
            // so a clash is reported at the later item, even when the two are in different
            // sections.
            EXPECT_TRUE(storeIds.insert(product.StoreId).second) << "two items share the store id " << product.StoreId;
            EXPECT_GT(item.CurrentPrice().Currency, 0.0f);
            for (const auto& reward : product.Rewards) {
                EXPECT_TRUE(known.count(reward.RewardType)) << reward.RewardType << " would be granted as nothing";
                EXPECT_GT(reward.Quantity, 0);
            }
            // An item with one reward counts for its type and not as a bundle; one with three
            // rewards adds 3 to the sizes.
            if (product.Rewards.size() == 1) singleTypes.insert(product.Rewards.front().RewardType);
            else bundleSizes.insert(product.Rewards.size());
        }
    // Equality asks for more than the loop does: each known type must also be sold alone by some
    // item, so a type added to known needs a single offer in the file.
    EXPECT_EQ(singleTypes, known);
    for (std::size_t size : {3u, 5u, 6u}) EXPECT_TRUE(bundleSizes.count(size)) << "no bundle of " << size;
    // Without the section, the at() call below would throw instead of reporting a failed check.
    ASSERT_TRUE(shop.Sections.count("play_on"));
    EXPECT_FALSE(shop.Sections.at("play_on").Items.empty());
}

} // namespace
} // namespace Client::Runtime::Testing
