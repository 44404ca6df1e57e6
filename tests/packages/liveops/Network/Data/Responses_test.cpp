/*
 * Reads the campaigns, init and piggy bank answers from JSON and checks ids, dates, optional parts
 * and nested creatives field by field. Where an answer is also written back, the test dumps it,
 * reads the dump and dumps again, and expects the same text both times. Input with a wrong type or
 * a number out of range must throw Engine::FormatError for the whole answer, while a null part
 * simply leaves its optional unset.
 */
#include <gtest/gtest.h>

#include <string>

#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "tests/packages/liveops/Network/Data/DataFixtures.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// T appears only in the return type, so it cannot be deduced and each call has to name the answer
// type.
template <typename T>
T Read(const std::string& text) {
    return JSON::Deserialize<T>(text);
}

TEST(CampaignsRecords, LastingCreativesKeepIdsPositionsAndValidity) {
    const auto answer = Read<LiveOpsCampaignsResponse>(DataFixture("campaigns.json"));
    ASSERT_TRUE(answer.CreativeModels && answer.LastingCreativeModels);
    EXPECT_EQ(answer.CreativeModels->at(0).Id, -7);
    EXPECT_EQ(answer.CreativeModels->at(0).CreativeType, ManifestCreativeType::Generic);
    ASSERT_EQ(answer.LastingCreativeModels->size(), 2u);
    const LastingCreativeModel& big = answer.LastingCreativeModels->at(0);
    EXPECT_EQ(big.Id, 3000000000); // beyond 32-bit signed, kept
    EXPECT_EQ(big.VariantId, 2u);
    EXPECT_EQ(big.ConfigRef, "big");
    EXPECT_EQ(big.LobbyPosition, LobbyPosition::None); // "centre" names no side
    EXPECT_EQ(big.ValidTo, Engine::DateTime(2026, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(big.CreativeModel.InternalName, "big_offer");
    EXPECT_EQ(big.IconCreativeModel.CreativeType, ManifestCreativeType::CreativeIcon);
    // The shop creative is optional: this record goes without one, and the second record below has
    // one.
    EXPECT_FALSE(big.ShopCreativeModel);
    const LastingCreativeModel& small = answer.LastingCreativeModels->at(1);
    EXPECT_EQ(small.LobbyPosition, LobbyPosition::Left);
    EXPECT_FALSE(small.ValidTo);
    ASSERT_TRUE(small.ShopCreativeModel);
    EXPECT_EQ(small.ShopCreativeModel->CreativeType, ManifestCreativeType::ShopCreative);

    // The lasting-creatives file: written and read back unchanged, the large id as the same number.
    const std::string written = Engine::DumpJson(Json(answer));
    // Searches the written text for the plain digits, so an id written as a quoted string or in
    // exponent form fails. An id squeezed into 32 signed bits would show as -1294967296.
    EXPECT_NE(written.find(R"("id":3000000000)"), std::string::npos);
    const auto again = Read<LiveOpsCampaignsResponse>(written);
    EXPECT_EQ(again.LastingCreativeModels->at(0).Id, 3000000000);
    EXPECT_EQ(again.LastingCreativeModels->at(0).ValidTo, big.ValidTo);
    // Writing, reading and writing again must give identical text, which covers the members that
    // are not compared one by one.
    EXPECT_EQ(Engine::DumpJson(Json(again)), written);

    // Lists that are absent stay unset instead of becoming empty lists, so a caller has to test
    // the optional before using it.
    const auto empty = Read<LiveOpsCampaignsResponse>("{}");
    EXPECT_FALSE(empty.CreativeModels);
    EXPECT_FALSE(empty.LastingCreativeModels);
}

TEST(CampaignsRecords, AMalformedLastingCreativeFailsTheAnswer) {
    // The numbers sit at the edges of their types: 4294967296 is 2^32, one past the largest
    // unsigned 32-bit value, and 18446744073709551615 is 2^64 - 1, above the signed 64-bit
    // maximum. One such member is enough to fail the answer.
    for (const char* lasting : {R"({"valid_to":-1})", R"({"valid_to":4294967296})", R"({"valid_to":"tomorrow"})",
                                R"({"lobby_position":1.5})", R"({"creative":[]})", R"({"id":18446744073709551615})"})
        EXPECT_THROW(Read<LiveOpsCampaignsResponse>(std::string(R"({"lasting_creatives":[)") + lasting + "]}"), Engine::FormatError)
            << lasting;
}

TEST(InitRecords, TheInitAnswerHoldsCatalogueEventsAndDebug) {
    const auto answer = Read<InitResponse>(R"({
        "catalog": {"id": 3, "sections": {"main": {"items": [{"price_type": "store_product", "price": {"store_product_id": "A"}}]}}},
        "events": [{"event_id": 1, "type_key": "race_stages", "start_at": 1700000000}],
        "debug": {"base_host_override": "https://staging.invalid"}})");
    ASSERT_TRUE(answer.shop && answer.EventModels && answer.DebugResponse);
    // The ids are gathered while the catalogue is read: "A" stands only in the price of an item
    // inside a section, yet it comes out in a flat list on the shop.
    EXPECT_EQ(answer.shop->StoreProductIds, (std::vector<std::string>{"A"}));
    EXPECT_EQ(answer.EventModels->at(0).TypeKey, "race_stages");
    EXPECT_EQ(answer.DebugResponse->BaseHostOverride, "https://staging.invalid");
    const auto again = Read<InitResponse>(Engine::DumpJson(Json(answer)));
    EXPECT_EQ(Engine::DumpJson(Json(again)), Engine::DumpJson(Json(answer)));

    // An explicit null means no catalogue and is not an error, unlike a member of the wrong type,
    // which throws in the two checks below.
    const auto catalogue = Read<LiveOpsResponse>(R"({"catalog": null})");
    EXPECT_FALSE(catalogue.shop);
    EXPECT_THROW(Read<InitResponse>(R"({"debug": {"base_host_override": 1}})"), Engine::FormatError);
    EXPECT_THROW(Read<InitResponse>(R"({"events": [{"start_at": 1000000000000000}]})"), Engine::FormatError);
}

TEST(PiggyBankRecords, ThePiggyBankAnswerHoldsItsCreativesAndOptIn) {
    const auto answer = Read<PiggyBankResponse>(R"({"piggy_bank": {"id": 4000000000, "config_ref": "pig-1",
        "opt_in": {"required": true, "opted_in": false},
        "piggy": {"internal_name": "pig_popup", "type": "piggy",
                  "layout": [{"type": "piggy_bank_container", "internal_name": "jar", "value": {"accumulated_amount": 7}}]},
        "icon": {"internal_name": "pig_icon", "type": "piggy_icon"}}})");
    ASSERT_TRUE(answer.PiggyBank);
    const PiggyBankModel& piggy = *answer.PiggyBank;
    // Above the signed 32-bit maximum of 2147483647, so a narrower id would come back negative.
    EXPECT_EQ(piggy.Id, 4000000000);
    EXPECT_EQ(piggy.ConfigRef, "pig-1");
    EXPECT_TRUE(piggy.PiggyBankOptIn.Required);
    EXPECT_FALSE(piggy.PiggyBankOptIn.OptedIn);
    EXPECT_EQ(piggy.PiggyCreativeModel->CreativeType, ManifestCreativeType::Piggy);
    // The entry's "type" text decides which layout class is built. As casts the element back to
    // that class to reach its typed value, here the amount 7.
    EXPECT_EQ(As<PiggyBankContainerLayoutValue>(*piggy.PiggyCreativeModel->Layout->at(0))->Value.AccumulatedAmount, 7u);
    EXPECT_EQ(piggy.PiggyIconCreativeModel->InternalName, "pig_icon");
    EXPECT_FALSE(Read<PiggyBankResponse>(R"({"piggy_bank": null})").PiggyBank);
    // A string is not taken for a boolean, and the error in the nested opt-in record fails the
    // whole answer.
    EXPECT_THROW(Read<PiggyBankResponse>(R"({"piggy_bank": {"opt_in": {"required": "yes"}}})"), Engine::FormatError);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
