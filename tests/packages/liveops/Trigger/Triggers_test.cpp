/*
 * Compares the name and arguments of the trigger types with literal text, then looks closer at two
 * of them: which price a shop item payment takes, and which moment an app open carries. Triggers
 * are built directly and turned into text by a helper, so no queue, user or server takes part. The
 * app open test puts a fake clock in place first, because its trigger takes the time from there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Time/FakeClock.h"
#include "packages/liveops/Trigger/ITime.h"
#include "packages/liveops/Trigger/Triggers.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// Gives the name, a space and the arguments as JSON, or "null" for a trigger that has none. The
// expected texts list the keys alphabetically, whatever the order of the constructor's parameters.
std::string Text(const ILiveOpsTrigger& trigger) {
    return trigger.Name() + " " + (trigger.Arguments() ? Engine::DumpJson(Json(*trigger.Arguments())) : "null");
}

ShopItem Item(const std::string& json) {
    // A named local, so that it lives until the conversion in the return statement is done.
    Engine::StrictJsonReading strict;
    return Json::parse(json).get<ShopItem>();
}

TEST(Triggers, NamesAndArguments) {
    // The prices in these tests, such as 1.5 and 0.5, are exact in binary. A value like 0.1f is
    // not and could print with extra digits.
    PaymentSuccessTrigger withCatalogue(1.5f, "shop", "t-1");
    withCatalogue.SetCatalogProductId(4000000000u);
    struct Case {
        // A reference keeps the derived trigger whole where a BaseTrigger copy would cut it. The
        // triggers therefore have to be named locals that outlive the table; a temporary written
        // in a row would be gone before the loop.
        const ILiveOpsTrigger& trigger;
        const char* text;
    };
    const AppInstallTrigger install(1700000000);
    const CreativeActionTrigger action(3000000000, "buy_button");
    // Shares the name "creative_action" with the plain one. The different numbers show which
    // parameter lands where: 2 is the position, -1 the index and 3 the iteration, and the negative
    // index is passed on as it is.
    const SequentialOfferCreativeActionTrigger sequential(7, "chain", 2, -1, 3);
    const CreativeDismissedTrigger dismissed(8);
    const CreativesReceivedTrigger received({1, 3000000000});
    const GachaChestReceivedTrigger chest("box-1", 9000000000);
    const PaymentSuccessTrigger payment(0.5f, "main");
    const PiggyBreakSuccessTrigger piggyBreak(11);
    const PiggyOptInTrigger optIn(12);
    // Built with false, it has no arguments at all, which is written as null and differs from an
    // empty object.
    const BaseTrigger bare("custom", false);
    const std::vector<Case> cases{
        {install, R"(app_install {"ts":1700000000})"},
        {action, R"(creative_action {"id":3000000000,"layout_internal_name":"buy_button"})"},
        {sequential, R"(creative_action {"id":7,"index":-1,"iteration":3,"layout_internal_name":"chain","position":2})"},
        {dismissed, R"(creative_dismissed {"id":8})"},
        {received, R"(creative_received {"ids":[1,3000000000]})"},
        {chest, R"(gacha_chest_received {"chest_uid":"box-1","quantity":9000000000})"},
        {payment, R"(payment_success {"price":0.5,"section":"main"})"},
        {withCatalogue, R"(payment_success {"catalog_product_id":4000000000,"price":1.5,"section":"shop","transaction_id":"t-1"})"},
        {piggyBreak, R"(piggy_break_success {"id":11})"},
        {optIn, R"(piggy_opt_in {"id":12})"},
        {bare, "custom null"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.trigger), c.text);
    EXPECT_EQ(Engine::DumpJson(Json(bare)), R"({"name":"custom","arguments":null})");
}

TEST(Triggers, AShopItemPaymentIsPricedBySaleWhenThereIsOne) {
    const ShopItem regular = Item(R"({"price":{"store_product_id":"A","value":2.5}})");
    const ShopItem onSale = Item(R"({"price":{"store_product_id":"A","value":2.5},"sale":{"price":{"store_product_id":"B","value":1.25}}})");
    // A sale that brings no price leaves the regular 2.5 in force; its percents do not change the
    // amount.
    const ShopItem saleWithoutPrice = Item(R"({"price":{"value":2.5},"sale":{"percents":150}})");
    EXPECT_EQ(Text(ShopItemPaymentSuccessTrigger("shop", regular, std::nullopt, std::nullopt)), R"(payment_success {"price":2.5,"section":"shop"})");
    const ShopItemPaymentSuccessTrigger sale("offers", onSale, "t-9", 77u);
    EXPECT_EQ(Text(sale), R"(payment_success {"catalog_product_id":77,"price":1.25,"section":"offers","transaction_id":"t-9"})");
    // The sale price 1.25 goes into the arguments only; the item kept by the trigger still has its
    // regular price, that of product "A".
    EXPECT_EQ(sale.ShopItem().Price.StoreProductId, "A");
    EXPECT_EQ(Text(ShopItemPaymentSuccessTrigger("shop", saleWithoutPrice, std::nullopt, std::nullopt)),
              R"(payment_success {"price":2.5,"section":"shop"})");
}

TEST(Triggers, AppOpenAtMidnightUtcCarriesWholeDays) {
    // The clock stands at midnight UTC with five hours as its second value. If those hours leaked
    // into the timestamp, the remainder below would be 5 * 3600 = 18000 instead of 0.
    auto clock = std::make_shared<Engine::FakeClock>(Engine::DateTime(2026, 3, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc),
                                                     Engine::TimeSpan::FromHours(5));
    // Has to be in place before the trigger is built, and stays until the end of the test for the
    // LiveOpsTime checks.
    Engine::ScopedClock scoped{clock};
    const AppOpenTrigger open;
    const std::int64_t ts = open.Arguments()->at("ts").get<std::int64_t>();
    EXPECT_EQ(ts % 86400, 0);
    EXPECT_EQ(ts, Engine::DateTime(2026, 3, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc).ToUnixTimeSeconds());
    EXPECT_EQ(LiveOpsTime().GetNowDataTime(), Engine::DateTime(2026, 3, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    // The kind has its own check, so the test does not depend on whether comparing two times looks
    // at it.
    EXPECT_EQ(LiveOpsTime().GetNowDataTime().Kind(), Engine::DateTimeKind::Utc);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
