/*
 * Runs the purchase report commands against recording outlets and compares what was recorded with
 * expected text. A table row holds a lambda that works on a fresh PurchaseFixture, builds a
 * command from Sources() and calls Execute; the test then turns the recorded platform and
 * attribution events into strings with DescribeEvent and DescribeAttribution. The strings list
 * payload keys in order, so a changed key order fails as well as a changed value. A second test
 * makes the platform outlet throw and checks that the exception comes out of Execute.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/packages/liveops/ShopItems.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

using SolVendar::LiveOpsSdk::ShopItem;

// A shop "cfg_3" with id 9 whose store list holds the coins pack and the big bundle.
class StubShop final : public IShopAnalyticsSource {
public:
    std::vector<std::vector<std::string>> SectionProductIds() const override { return {}; }
    std::string ConfigRef() const override { return "cfg_3"; }
    int CatalogId() const override { return 9; }
    // Order matters here: the bundle stands at index 1, which the rows expect as position=1, and a
    // product that is not in the list is reported as -1. The entries are app store ids, not the
    // shorter product ids such as bundle_big.
    std::vector<std::string> StoreProductIds() const override { return {"com.game.coins", "com.game.bundle_big"}; }
};

// The typed fixture's profile (level 5, 120 coins, hand 1, shuffle 3, hammer 2) with 4
// purchases and league score 250, in the lobby, with the purchase's rewards.
struct PurchaseFixture : TypedAnalyticsCommandsFixture {
    std::shared_ptr<ReceivedPurchaseRewards> rewards = std::make_shared<ReceivedPurchaseRewards>();

    // The base's members are built before this body runs, so they can be changed here. A row that
    // needs another activity sets it again before it calls Execute.
    PurchaseFixture() {
        // Comes out as ordinal=4 in the success and failure reports; the score below comes out as
        // leaderboard_level=250 in the started reports.
        profile->PurchaseCount = 4;
        profile->SetLeagueScore(250);
        currentActivity->SetValue("Lobby");
    }
    PurchaseAnalyticsSources Sources() {
        return {outlets.Outlets(), profile, std::make_shared<StubShop>(), rewards, currentActivity};
    }
    struct Granted {
        std::int64_t id;
        const char* type;
        std::int64_t quantity;
    };
    // Supplies what a success report shows as item_type and user_reward_id, so it has to run
    // before Execute. The started and failure payloads have neither key, and their rows skip it.
    void Grant(std::vector<Granted> granted) {
        std::vector<SolVendar::Rewards::UserReward> list;
        for (const Granted& g : granted) {
            SolVendar::Rewards::UserReward reward;
            reward.Id = g.id;
            reward.Reward = SolVendar::Rewards::Reward(g.type, g.quantity);
            list.push_back(reward);
        }
        rewards->SetValue(std::move(list));
    }
};

// The float price shows as 4.99f in the platform payload and as plain 4.99 in the attribution map.
ShopItem Bundle() { return SolVendar::LiveOpsSdk::Testing::StoreItem("bundle_big", "com.game.bundle_big", 4.99f); }
ShopItem NoAds() { return SolVendar::LiveOpsSdk::Testing::StoreItem("noads", "com.game.noads", 1.99f); }

// One report to run and the events it must leave behind. An empty list demands that nothing was
// recorded; it does not skip the check.
struct PurchaseCase {
    const char* what;
    std::function<void(PurchaseFixture&)> run;
    std::vector<std::string> platform;
    std::vector<std::string> attribution;
};

const std::vector<PurchaseCase>& PurchaseCases() {
    // Built once, on the first call, then shared; the lambdas capture nothing, so rows hold no
    // state between runs. Neighbouring raw strings without a comma join into one event text, so a
    // piece that ends between two keys needs its trailing space.
    static const std::vector<PurchaseCase> cases = {
        {"started in the lobby: booster balances, \"source \" Lobby, no game type",
         [](PurchaseFixture& f) { SendPurchaseStartedAnalyticsCommand(f.Sources()).Execute({Bundle(), "Shop"}); },
         {R"(Store_Product_Purchase_Started | product_id=bundle_big | - | Shop | balance_type="SC" balance=120 balance_hand=1 )"
          R"(balance_shuffle=3 balance_hammer=2 app_store_id="com.game.bundle_big" dollar_value=4.99f catalog_id=9 )"
          R"(leaderboard_level=250 level=5 source ="Lobby")"},
         {}},
        {"piggy bank started in a level: no booster balances, \"source \" Game_Screen",
         [](PurchaseFixture& f) {
             // Replaces the constructor's Lobby, which turns the expected source into Game_Screen.
             // The key itself ends in a space, as does transaction_id, hence the gap before the
             // equals sign.
             f.currentActivity->SetValue("GameField");
             SendPiggyBankPurchaseStartedAnalyticsCommand(f.Sources()).Execute({Bundle(), "Piggy_Bank"});
         },
         {R"(Store_Product_Purchase_Started | product_id=bundle_big | - | Piggy_Bank | balance_type="SC" balance=120 )"
          R"(app_store_id="com.game.bundle_big" dollar_value=4.99f catalog_id=9 leaderboard_level=250 level=5 source ="Game_Screen")"},
         {}},
        {"success with three rewards: Bundle, no user_reward_id; af_purchase as text with the inventory as JSON text",
         [](PurchaseFixture& f) {
             f.Grant({{11, "coins", 500}, {12, "powerup_hammer", 1}, {13, "infinite_life", 3600}});
             // The three numbers are hand, hammer and shuffle: 0, 1, 2 come back in
             // powerup_inventory. They are separate from balance_hand=1, balance_hammer=2 and
             // balance_shuffle=3, which come from the profile. view=null is expected on the
             // platform only.
             SendPurchaseSuccessAnalyticsCommand(f.Sources()).Execute({Bundle(), 0, 1, 2, "Shop", {"com.game.bundle_big", "tx-1"}});
         },
         {R"(Store_Product_Purchase_Success | shops_catalog_product_id=bundle_big | - | Shop | config_ref="cfg_3" balance_type="SC" )"
          R"(balance=120 balance_hand=1 balance_shuffle=3 balance_hammer=2 app_store_id="com.game.bundle_big" dollar_value=4.99f )"
          R"(transaction_id ="tx-1" level=5 ordinal=4 item_type="Bundle" position=1 view=null )"
          R"(powerup_inventory={"powerup_hand":0,"powerup_hammer":1,"powerup_shuffle":2})"},
         {R"(af_purchase {config_ref=cfg_3 balance_type=SC balance=120 balance_hand=1 balance_shuffle=3 balance_hammer=2 )"
          R"(app_store_id=com.game.bundle_big dollar_value=4.99 transaction_id =tx-1 level=5 ordinal=4 item_type=Bundle position=1 )"
          R"(powerup_inventory={"powerup_hand":0,"powerup_hammer":1,"powerup_shuffle":2}})"}},
        {"success with one reward: its type and its 64-bit id",
         [](PurchaseFixture& f) {
             // This id does not fit in 32 bits, so a narrowing on the way would change
             // user_reward_id in both events.
             f.Grant({{123456789012, "coins", 500}});
             SendPurchaseSuccessAnalyticsCommand(f.Sources()).Execute({Bundle(), 1, 2, 0, "Game_Screen", {"com.game.bundle_big", "tx-9"}});
         },
         {R"(Store_Product_Purchase_Success | shops_catalog_product_id=bundle_big | - | Game_Screen | config_ref="cfg_3" )"
          R"(balance_type="SC" balance=120 balance_hand=1 balance_shuffle=3 balance_hammer=2 app_store_id="com.game.bundle_big" )"
          R"(dollar_value=4.99f transaction_id ="tx-9" level=5 ordinal=4 item_type="coins" position=1 view=null )"
          R"(powerup_inventory={"powerup_hand":1,"powerup_hammer":2,"powerup_shuffle":0} user_reward_id=123456789012)"},
         {R"(af_purchase {config_ref=cfg_3 balance_type=SC balance=120 balance_hand=1 balance_shuffle=3 balance_hammer=2 )"
          R"(app_store_id=com.game.bundle_big dollar_value=4.99 transaction_id =tx-9 level=5 ordinal=4 item_type=coins position=1 )"
          R"(powerup_inventory={"powerup_hand":1,"powerup_hammer":2,"powerup_shuffle":0} user_reward_id=123456789012})"}},
        {"piggy-bank success with one reward",
         [](PurchaseFixture& f) {
             f.Grant({{77, "coins", 2000}});
             // This input carries no booster counts, and the expected text has no
             // powerup_inventory, position or booster balances.
             SendPiggyBankPurchaseSuccessAnalyticsCommand(f.Sources()).Execute({Bundle(), "Piggy_Bank", {"com.game.bundle_big", "tx-2"}});
         },
         {R"(Store_Product_Purchase_Success | shops_catalog_product_id=bundle_big | - | Piggy_Bank | config_ref="cfg_3" )"
          R"(balance_type="SC" balance=120 app_store_id="com.game.bundle_big" dollar_value=4.99f transaction_id ="tx-2" level=5 )"
          R"(ordinal=4 item_type="coins" view=null user_reward_id=77)"},
         {R"(af_purchase {config_ref=cfg_3 balance_type=SC balance=120 app_store_id=com.game.bundle_big dollar_value=4.99 )"
          R"(transaction_id =tx-2 level=5 ordinal=4 item_type=coins user_reward_id=77})"}},
        {"failure of a product missing from the shop's list: position -1, screen Shop, no attribution",
         [](PurchaseFixture& f) {
             // Several inputs do not reach the event: the screen is Shop although Lobby is passed,
             // and the counts 1, 2, 3 and the empty transaction id have no key. The booster
             // balances shown are the profile's.
             SendPurchaseFailureAnalyticsCommand(f.Sources()).Execute({NoAds(), 1, 2, 3, {"com.game.noads", ""}, "user cancelled", "Lobby"});
         },
         {R"(Store_Product_Purchase_Failure | product_id=noads | - | Shop | config_ref="cfg_3" balance_type="SC" balance=120 )"
          R"(balance_hand=1 balance_shuffle=3 balance_hammer=2 app_store_id="com.game.noads" dollar_value=1.99f level=5 ordinal=4 )"
          R"(position=-1 catalog_id=9 view=null error="user cancelled")"},
         {}},
        {"piggy-bank failure",
         [](PurchaseFixture& f) { SendPiggyBankPurchaseFailureAnalyticsCommand(f.Sources()).Execute({Bundle(), {"com.game.bundle_big", ""}, "timeout", "Piggy_Bank"}); },
         {R"(Store_Product_Purchase_Failure | product_id=bundle_big | - | Shop | config_ref="cfg_3" balance_type="SC" balance=120 )"
          R"(app_store_id="com.game.bundle_big" dollar_value=4.99f level=5 ordinal=4 position=1 catalog_id=9 view=null error="timeout")"},
         {}},
    };
    return cases;
}

TEST(SendPurchaseAnalyticsCommandsTest, EachReportLogsItsPayload) {
    for (const PurchaseCase& row : PurchaseCases()) {
        SCOPED_TRACE(row.what);
        // A new fixture for each row, because rows change the activity and the rewards, and
        // recorded events would otherwise pile up.
        PurchaseFixture f;
        row.run(f);
        std::vector<std::string> platform, attribution;
        for (const auto& event : f.outlets.platform) platform.push_back(DescribeEvent(event));
        for (const auto& event : f.outlets.attribution) attribution.push_back(DescribeAttribution(event));
        EXPECT_EQ(platform, row.platform);
        EXPECT_EQ(attribution, row.attribution);
    }
}

// The reports have no guard: a failing platform call reaches the caller, and a success report
// then sends no af_purchase.
TEST(SendPurchaseAnalyticsCommandsTest, APlatformFailureReachesTheCaller) {
    PurchaseFixture f;
    f.outlets.platformThrows = true;
    EXPECT_THROW(SendPurchaseSuccessAnalyticsCommand(f.Sources()).Execute({Bundle(), 0, 0, 0, "Shop", {"com.game.bundle_big", "tx"}}), std::runtime_error);
    // The flag is still set, and EXPECT_THROW has caught the first exception, so this call is
    // tested on its own.
    EXPECT_THROW(SendPurchaseFailureAnalyticsCommand(f.Sources()).Execute({Bundle(), 0, 0, 0, {"com.game.bundle_big", "tx"}, "x", "Shop"}), std::runtime_error);
    // Failure reports send no attribution even when they succeed, so this check bears on the
    // success report above.
    EXPECT_TRUE(f.outlets.attribution.empty());
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
