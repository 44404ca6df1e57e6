/*
 * Checks how creatives and the responses around them are read from JSON and written back. Fixture
 * files supply full creatives, while short inline texts each isolate one member. The tests
 * separate what is tolerated from what is rejected: unknown creative and element types fall back
 * and keep the rest, but a value of the wrong kind or out of range fails the whole record with a
 * FormatError. Store product ids are derived from the layout during reading, so they are checked
 * together with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "tests/packages/liveops/Network/Data/DataFixtures.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

CreativeModel Creative(const std::string& text) { return JSON::Deserialize<CreativeModel>(text); }

// Needs a creative that has a layout. The reference points into that creative's layout, so the
// creative must stay alive while it is used.
const IElementLayout& Element(const CreativeModel& creative, std::size_t index) { return *creative.Layout->at(index); }

TEST(CreativeRecords, AnUnknownCreativeTypeReadsAsNoneAndKeepsTheRest) {
    const CreativeModel creative = Creative(DataFixture("creative.json"));
    EXPECT_EQ(creative.CreativeType, ManifestCreativeType::None);
    EXPECT_EQ(creative.Id, 12);
    EXPECT_EQ(creative.VariantId, 3u);
    EXPECT_EQ(creative.ConfigRef, "spring");
    EXPECT_EQ(creative.InternalName, "spring_offer");
    EXPECT_EQ(creative.DownloadFileModel.AssetBundle.AssetBundleManifestUrl, "https://files.invalid/spring.manifest");
    EXPECT_EQ(creative.DownloadFileModel.AssetBundle.AssetBundleUrl, "https://files.invalid/spring");
    ASSERT_TRUE(creative.Layout);
    EXPECT_EQ(creative.Layout->size(), 11u);
    // A number, an array and a string with a capital and a trailing blank: none matches a known
    // name exactly, and none fails the creative.
    for (const char* type : {R"(7)", R"(["offer"])", R"("Offer ")"})
        EXPECT_EQ(Creative(std::string(R"({"internal_name":"x","type":)") + type + "}").CreativeType, ManifestCreativeType::None) << type;
    // The counterpart to the cases above: a name that matches exactly does give its type.
    EXPECT_EQ(Creative(R"({"type":"quit_offer"})").CreativeType, ManifestCreativeType::QuitOffer);
}

TEST(CreativeRecords, LayoutElementsAreChosenByType) {
    const CreativeModel creative = Creative(DataFixture("creative.json"));
    const auto* offer = As<OfferContainerLayoutValue>(Element(creative, 0));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->InternalName, "offer_1");
    EXPECT_EQ(offer->Value.CurrentPrice().StoreProductId, "B");
    const auto* piggyOffer = As<PiggyOfferContainerLayoutValue>(Element(creative, 4));
    ASSERT_NE(piggyOffer, nullptr);
    // As compares the exact value type, so a piggy offer isn't taken for an ordinary offer even
    // though both hold an offer.
    EXPECT_EQ(As<OfferContainerLayoutValue>(*piggyOffer), nullptr); // not exactly an offer container
    EXPECT_EQ(piggyOffer->Value.Price.StoreProductId, "E");

    const auto* missing = As<TimerLayoutValue>(Element(creative, 5));
    const auto* epoch = As<TimerLayoutValue>(Element(creative, 6));
    ASSERT_TRUE(missing && epoch);
    // An absent time reads as MinValue, which keeps it distinct from the next element, whose time
    // really is the start of 1970.
    EXPECT_EQ(missing->Value.TimeStamp, Engine::DateTime::MinValue());
    EXPECT_EQ(epoch->Value.TimeStamp, Engine::DateTime(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(epoch->Value.TimeStamp.Kind(), Engine::DateTimeKind::Utc);

    const IElementLayout& unknown = Element(creative, 7);
    // An unknown element type still takes its place in the layout, so later indexes don't shift.
    // Its type text is kept for writing back, but its name is not.
    EXPECT_NE(dynamic_cast<const FallbackElementLayout*>(&unknown), nullptr);
    EXPECT_EQ(unknown.Type, "spinner");
    EXPECT_EQ(unknown.InternalName, ""); // whatever it carried

    EXPECT_EQ(As<TextLayoutValue>(Element(creative, 8))->Value.Text, "Spring sale");
    const auto* picture = As<PictureLayoutValue>(Element(creative, 9));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Value.Url, "https://files.invalid/hero.png");
    // Reading sets the URL and leaves the texture null.
    EXPECT_EQ(picture->Value.PictureTexture, nullptr);
    const auto* pig = As<PiggyBankContainerLayoutValue>(Element(creative, 10));
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->Value.AccumulatedAmount, 40u);
    EXPECT_EQ(pig->Value.MaxAmount, 100u);
    EXPECT_EQ(pig->Value.MinAmount, 20u);
}

TEST(CreativeRecords, StoreProductIdsComeFromExactStoreOfferContainers) {
    // A (regular, then on sale with B), A again; the currency, ads and piggy offers add nothing.
    EXPECT_EQ(Creative(DataFixture("creative.json")).StoreProductIds, (std::vector<std::string>{"A", "B"}));
    const CreativeModel chain = Creative(DataFixture("sequential_offers.json"));
    ASSERT_TRUE(chain.StoreProductIds);
    // A layout without store offers gives an empty list, whereas a missing or null layout, checked
    // at the end of this test, gives no list at all. Code that reads the ids must allow for both.
    EXPECT_TRUE(chain.StoreProductIds->empty());
    const auto* group = As<SequentialOffersLayoutValue>(Element(chain, 0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Value.CurrentOfferPosition, 1u);
    ASSERT_EQ(group->Value.Offers.size(), 2u);
    // The position above is 1 and the group has two offers; the product ids inside such a group
    // are not added to StoreProductIds.
    EXPECT_EQ(group->Value.Offers[1].Price.StoreProductId, "G");
    EXPECT_FALSE(Creative(R"({"id":1})").StoreProductIds);
    EXPECT_FALSE(Creative(R"({"id":1,"layout":null})").StoreProductIds);
}

TEST(CreativeRecords, AWrittenCreativeReadsBackTheSame) {
    const CreativeModel creative = Creative(DataFixture("creative.json"));
    const std::string written = Engine::DumpJson(Json(creative));
    const CreativeModel again = Creative(written);
    // Compared with the first written text, not with the fixture, because reading already drops
    // some things, such as the name of an unknown creative type. From then on, reading and writing
    // must change nothing.
    EXPECT_EQ(Engine::DumpJson(Json(again)), written);
    EXPECT_EQ(again.StoreProductIds, creative.StoreProductIds);
    // The fallback element and the absent time must survive the round trip too, as neither has an
    // ordinary value to write.
    EXPECT_EQ(again.Layout->at(7)->Type, "spinner");
    EXPECT_EQ(As<TimerLayoutValue>(*again.Layout->at(5))->Value.TimeStamp, Engine::DateTime::MinValue());
    EXPECT_EQ(Json::parse(written).at("type"), nullptr); // None has no wire name

    // The two opt-in flags don't appear in the output. The braces 1, 9, 5 are written as
    // accumulated 1, maximum 9 and minimum 5, the last under the key min_break_amount.
    const Json opted = ElementLayout<OptInPiggyBankContainerLayoutValue>(
                           "piggy_bank_container", "pig", {PiggyBankOptIn{true, false}, PiggyBankContainerLayoutValue{1, 9, 5}})
                           .ToJson();
    EXPECT_EQ(Engine::DumpJson(opted),
              R"({"type":"piggy_bank_container","internal_name":"pig","value":{"accumulated_amount":1,"max_amount":9,"min_break_amount":5}})");
}

// Each text has one bad member, at the top level or deep in the layout, and the whole creative
// must fail. Some sit just past a limit: 9223372036854775808 is 2^63, one more than a signed
// 64-bit id can hold, and 4294967296 is 2^32, one more than a 32-bit variant id can hold.
TEST(CreativeRecords, AMalformedMemberFailsTheCreative) {
    const char* cases[] = {
        R"({"id":"12"})",
        R"({"id":9223372036854775808})",
        R"({"variant_id":-1})",
        R"({"variant_id":4294967296})",
        R"({"layout":{}})",
        R"({"layout":[7]})",
        R"({"layout":[{"type":"timer","value":{"timer":1000000000000000}}]})",
        R"({"layout":[{"type":"timer","value":{"timer":"soon"}}]})",
        R"({"layout":[{"type":"text","value":{"text":5}}]})",
        R"({"layout":[{"type":"piggy_bank_container","value":{"max_amount":-5}}]})",
        R"({"layout":[{"type":"offer_container","value":{"product":{"content":[{"payload":"{}"}]}}}]})",
        R"({"file":{"asset_bundle":{"url":3}}})",
    };
    for (const char* text : cases) EXPECT_THROW(Creative(text), Engine::FormatError) << text;
}

// A number that is no integer in its member's range fails its record, as a negative variant
// does; it no longer reads as 0 with a warning. A whole number written with a fraction or an
// exponent reads as that integer.
TEST(CreativeRecords, ANumberThatIsNoIntegerInItsMembersRangeFailsItsRecord) {
    // One JSON member, which the loop wraps in braces to make a complete creative, with the id
    // expected from it.
    struct Case {
        const char* member; // the text after {"
        std::optional<std::int64_t> id; // what "id" reads as; none: the record fails
    };
    // 1.2e1 is exactly 12 and -9.2e18 lies just above the signed 64-bit minimum of about -9.22e18,
    // so both are read. 18446744073709551616 is 2^64 and fits no 64-bit integer. The variant_id
    // 4.0 row expects an id of 0 because its text has no id and the member keeps its default.
    const Case cases[] = {
        {R"("id":1e300)", std::nullopt},
        {R"("id":-1e300)", std::nullopt},
        {R"("id":18446744073709551616)", std::nullopt},
        {R"("id":9223372036854775808.0)", std::nullopt},
        {R"("id":1.5)", std::nullopt},
        {R"("id":-0.25)", std::nullopt},
        {R"("id":12)", 12},
        {R"("id":12.0)", 12},
        {R"("id":1.2e1)", 12},
        {R"("id":-9.2e18)", -9200000000000000000},
        {R"("variant_id":1e300)", std::nullopt},
        {R"("variant_id":18446744073709551616)", std::nullopt},
        {R"("variant_id":4294967296.0)", std::nullopt},
        {R"("variant_id":2.5)", std::nullopt},
        {R"("variant_id":4.0)", 0},
        {R"("layout":[{"type":"piggy_bank_container","value":{"max_amount":1e300}}])", std::nullopt},
        {R"("layout":[{"type":"offer_container_group","value":{"current_position":18446744073709551616}}])", std::nullopt},
        {R"("layout":[{"type":"timer","value":{"timer":1e300}}])", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("{") + c.member + "}";
        SCOPED_TRACE(text);
        // Created anew for each case, so the warning count below belongs to this text alone.
        Engine::ScopedLogCapture log;
        if (!c.id) {
            EXPECT_THROW(Creative(text), Engine::FormatError);
            continue;
        }
        EXPECT_EQ(Creative(text).Id, *c.id);
        EXPECT_EQ(log.Sink().Count(Engine::LogLevel::Warning), 0u);
    }
    // The table compares ids only, so the variant's own value is checked here.
    EXPECT_EQ(Creative(R"({"variant_id":4.0})").VariantId, 4u);
}

// The same for the lasting creative and the piggy bank around the creatives.
TEST(CreativeRecords, AnIdOutOfRangeFailsTheLastingCreativeAndThePiggyBank) {
    // Two values too large, one too far below zero and one fraction. The bad id is nested in a
    // list in one response and in a single object in the other, and both responses must fail as a
    // whole.
    for (const char* id : {"1e300", "18446744073709551616", "-1e300", "0.5"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(JSON::Deserialize<LiveOpsCampaignsResponse>(std::string(R"({"lasting_creatives":[{"id":)") + id + "}]}"),
                     Engine::FormatError);
        EXPECT_THROW(JSON::Deserialize<PiggyBankResponse>(std::string(R"({"piggy_bank":{"id":)") + id + "}}"), Engine::FormatError);
    }
    // 7.0 is a whole number, so the same nesting reads without error; the failures above therefore
    // come from the ids and not from the surrounding text.
    EXPECT_EQ(JSON::Deserialize<LiveOpsCampaignsResponse>(R"({"lasting_creatives":[{"id":7.0}]})").LastingCreativeModels->at(0).Id, 7);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
