/*
 * Checks how catalogue JSON becomes shop records and how a shop survives being stored and loaded.
 * Unknown words in enum fields are tolerated, while values of the wrong JSON type or range fail
 * the whole catalogue with a FormatError. The file test then sends a payload through reading,
 * caching and loading, to show that its text in memory and its object form on disk stay
 * equivalent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Io/AtomicFile.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Shop/ShopCache.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

Shop Read(const std::string& text) { return JSON::Deserialize<Shop>(text); }

// One section of items, each given as its JSON text.
std::string Catalogue(const std::string& items, const std::string& more = "") {
    // `more` is pasted between two members, so when it is not empty it must end with a comma, as
    // in "preset":{"key":"cheapest"}, while `items` may be empty and gives an empty section.
    return R"({"id":4,"config_ref":"c",)" + more + R"("sections":{"main":{"items":[)" + items + "]}}}";
}

TEST(CatalogueRecords, StoreProductIdsAreTheStoreItemsIdsEachOnce) {
    const Shop shop = JSON::Deserialize<Shop>(R"({"sections":{
        "z":{"items":[{"price_type":"store_product","price":{"store_product_id":"A","value":1.5},
                       "sale":{"price":{"store_product_id":"B","value":0.99}}},
                      {"price_type":"ads","price":{"store_product_id":"C"}}]},
        "a":{"items":[{"price_type":"store_product","price":{"store_product_id":"A"}},
                      {"price_type":"store_product","price":{"store_product_id":"D"},"sale":{"percents":150}}]}}})");
    // Section "z" is read first and gives A from the price and B from the sale price; C is skipped
    // because its price_type is ads. In "a" the second A is dropped, D is added, and the sale
    // without a price adds nothing.
    EXPECT_EQ(shop.StoreProductIds, (std::vector<std::string>{"A", "B", "D"}));
    ASSERT_EQ(shop.Sections.size(), 2u);
    EXPECT_EQ(shop.Sections.begin()->first, "z"); // the answer's order
    const ShopItem& first = shop.Sections.at("z").Items[0];
    EXPECT_EQ(first.CurrentPrice().StoreProductId, "B");
    // A sale that has only percents brings no price of its own, so the current price stays the
    // regular one, D; the item above has a sale price and gives B.
    EXPECT_EQ(shop.Sections.at("a").Items[1].CurrentPrice().StoreProductId, "D");
}

TEST(CatalogueRecords, UnknownLenientEnumsReadAsNone) {
    const Shop shop = Read(Catalogue(R"({"price_type":"barter","product_type":"gift","sale_type":"bogof",
        "sale":{"items_rounding_type":"round_sideways"}})", R"("preset":{"key":"cheapest"},)"));
    const ShopItem& item = shop.Sections.at("main").Items[0];
    EXPECT_EQ(item.PriceType, PriceType::None);
    EXPECT_EQ(item.ProductType, ProductType::None);
    EXPECT_EQ(item.SaleType, SaleType::None);
    EXPECT_EQ(item.Sale->RoundingType, RoundingType::None);
    EXPECT_EQ(shop.Preset.Key, PresetKey::None);
}

// In contrast to unknown enum words, a value of the wrong type is not replaced by a default: one
// bad member rejects the whole catalogue.
TEST(CatalogueRecords, AMalformedMemberFailsTheCatalogue) {
    const char* cases[] = {
        R"({"product":{"content":[{"payload":"{\"a\":1}"}]}})", // payload as a string
        R"({"product":{"content":[{"quantity":"5"}]}})",
        R"({"price":{"value":"cheap"}})",
        R"({"remaining_purchases":"many"})",
    };
    for (const char* item : cases) EXPECT_THROW(Read(Catalogue(item)), Engine::FormatError) << item;
    // A valid_to must be a whole number within range: the first two values are out of range, 1.5
    // is not whole and "soon" is text. The item list is empty, so only the preset can cause the
    // failure.
    for (const char* validTo : {"1000000000000000", "-3000000000", "1.5", "\"soon\""})
        EXPECT_THROW(Read(Catalogue("", std::string(R"("preset":{"valid_to":)") + validTo + "},")), Engine::FormatError)
            << validTo;
}

TEST(CatalogueRecords, ValuesReadAsTheirTypes) {
    const Shop shop = Read(Catalogue(R"({"price":{"store_product_id":"A","value":4.99},
        "product":{"content":[{"uuid":"u","item_type":"gacha_box","quantity":2147483647,
                               "backup":[{"item_type":"coins","quantity":5}]}]}})",
                                     R"("preset":{"key":"discounted","valid_to":1700000000,"localisations":[{"disclaimer_text":"d"}]},)"));
    const ShopItem& item = shop.Sections.at("main").Items[0];
    // The fraction is cut off and not rounded: 4.99 gives 4 in game currency, while the USD value
    // keeps it.
    EXPECT_EQ(item.Price.GameCurrency(), 4);
    EXPECT_FLOAT_EQ(item.Price.UsdCurrency(), 4.99f);
    // The largest signed 32-bit value, which has to be read without overflow.
    EXPECT_EQ(item.ItemProduct.ItemContent[0].Quantity, 2147483647);
    EXPECT_EQ(item.ItemProduct.ItemContent[0].Backup[0].ItemType, "coins");
    EXPECT_EQ(shop.Preset.Key, PresetKey::Discounted);
    EXPECT_EQ(shop.Preset.ValidTo().ToUnixTimeSeconds(), 1700000000);
    EXPECT_EQ(shop.Preset.Localisations[0].DisclaimerText, "d");
}

struct CatalogueFileTest : LiveOpsTest {};

TEST_F(CatalogueFileTest, ASpacedPayloadIsHeldCompactAndStoredAsTheSameObject) {
    const Shop shop = Read(Catalogue(R"({"product":{"content":[{"payload": { "chest" : [1, 2],
        "tier": "gold" }}]}})"));
    const auto& content = shop.Sections.at("main").Items[0].ItemProduct.ItemContent[0];
    // Only whitespace outside the quoted strings goes; the order of the members is kept.
    EXPECT_EQ(content.Payload, R"({"chest":[1,2],"tier":"gold"})");

    ShopCache cache(logger);
    cache.CacheShop(std::make_shared<const Shop>(shop));
    const Json stored = Json::parse(Engine::AtomicFile::Read(cache.FilePath()).content);
    // In memory the payload is a string, but the file has to hold it as a nested object, because a
    // payload given as a string is refused on reading.
    EXPECT_EQ(stored["sections"]["main"]["items"][0]["product"]["content"][0]["payload"],
              Json::parse(R"({"chest":[1,2],"tier":"gold"})"));
    const auto back = cache.LoadShop();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Sections.at("main").Items[0].ItemProduct.ItemContent[0].Payload, content.Payload);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Files] Cache shop Shop."));
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
