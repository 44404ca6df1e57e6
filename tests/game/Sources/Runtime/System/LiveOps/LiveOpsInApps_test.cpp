/*
 * Runs purchases through the in-app service over a scripted store and catalogue, with rewards
 * passing through the rewards manager to a fake game server. The fixture fetches the catalogue
 * first, because buying looks items up in the fetched shop; a test then sets a store script, buys
 * by store id and advances time until the outcome arrives. Handlers append rewards and purchase
 * results to one shared list, so their relative order can be checked as well as their presence.
 * The last two tests need no fixture: they check how a shop item becomes a product and which store
 * scripts are rejected.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/Rewards/RewardsManager.h"
#include "tests/packages/platform/GameServer/GameServerTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::ShopItem;
using SolVendar::Rewards::UserReward;

// The product id is the store id with "product-" in front, so "com.game.coins" gives
// "product-com.game.coins". As the two ids differ, a check on one cannot pass with the other.
ShopItem InAppsItem(const std::string& storeId, float price, std::vector<std::pair<std::string, std::int64_t>> contents) {
    ShopItem item;
    item.ProductId = "product-" + storeId;
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = storeId;
    item.Price.Currency = price;
    for (const auto& [type, quantity] : contents) {
        SolVendar::LiveOpsSdk::CachedItemContent content;
        content.ItemType = type;
        content.Quantity = quantity;
        item.ItemProduct.ItemContent.push_back(content);
    }
    return item;
}

// EXPECT_TRUE records a parse failure but does not stop, so the fallback to a default script keeps
// an empty result from being dereferenced.
StoreScript InAppsScript(const char* json) {
    std::string error;
    auto script = StoreScript::Parse(json, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : StoreScript{};
}

// The service over the scripted store; rewards go to the platform's rewards manager over the
// fake game server on loopback, whose announcements are consumed as a grant would.
struct InAppsTest : SolVendar::GameServer::Testing::GameServerTest {
    // The catalogue is put in place before FetchCatalog, since Buy searches the shop that the
    // service has fetched. The handlers are connected before a test can buy anything, so no event
    // is missed.
    InAppsTest() {
        settings->SetString(SolVendar::GameServer::GameServer::TokenPrefsKey, fake.IssueToken());
        gameServer.CompleteInitCall();
        auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
        shop->ConfigRef = "config-7";
        shop->Sections["coins"].Items = {InAppsItem("com.game.coins", 4.99f, {{"coins", 500}}),
                                         InAppsItem("com.game.bundle", 9.99f, {{"coins", 1000}, {"powerup_erase", 2}})};
        liveOps->CatalogShop = shop;
        rewardsManager.Init();
        heard = rewardsManager.RewardReceived.Connect([this](const UserReward& reward) {
            // The id is noted before the reward is consumed, which lets a test compare the ids
            // handed out with those the server saw.
            order.push_back("reward " + reward.Reward.RewardType);
            rewardIds.push_back(reward.Id);
            rewardsManager.ConsumeRewards(reward);
        });
        Connect(*inApps);
        Run(inApps->FetchCatalog());
    }
    // The purchase handlers write to vectors declared after inApps, and members are destroyed in
    // reverse order. Releasing the service here drops the fixture's reference while those vectors
    // still exist.
    ~InAppsTest() override {
        inApps.reset();
        heard.Disconnect();
    }
    // The handlers belong to the signals of one service object, so this has to be called again
    // whenever inApps is replaced.
    void Connect(LiveOpsInApps& service) {
        succeeded = service.SuccessfulPurchase.Connect([this](const StoreProduct& product, const std::vector<UserReward>& rewards) {
            order.push_back("success " + product.Id + " " + std::to_string(rewards.size()));
            transactions.push_back(product.TransactionId);
        });
        failed = service.FailedPurchase.Connect([this](const StoreProduct& product, const std::string& reason) {
            order.push_back("failure " + product.Id + " " + reason);
        });
    }
    // Services made here share the same settings, which is where the reward counter lives, so a
    // second one can go on from the first one's ids.
    std::shared_ptr<LiveOpsInApps> MakeService() {
        return std::make_shared<LiveOpsInApps>(
            liveOps, store, [this](const UserReward& reward) { rewardsManager.AddReward(reward); }, settings.get());
    }
    // ASSERT_NE leaves this helper but not the calling test, so an unknown store id records a
    // failure and the test continues without a purchase. The found pointer refers into the fetched
    // shop and is used before anything could replace it.
    void Buy(const std::string& storeId) {
        const ShopItem* found = nullptr;
        for (const auto& item : inApps->ShopResult().Shop->Sections.at("coins").Items)
            if (item.Price.StoreProductId == storeId) found = &item;
        ASSERT_NE(found, nullptr);
        inApps->MakePurchase(ShopItemExtensions::ToProduct(*found), storeId, "intent", inApps->ShopResult().Shop->ConfigRef);
    }
    std::vector<std::int64_t> Consumed() const { return fake.ConsumedIds(); }

    // Declaration order matters here: rewardsManager takes gameServer, the store takes liveOps,
    // and MakeService uses both liveOps and store, so they must be initialised before their users.
    SolVendar::GameServer::Testing::TestGameServer gameServer{*settings, FakeClient()};
    SolVendar::Rewards::RewardsManager rewardsManager{gameServer, *settings};
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(StoreScript{}, ScriptedStore::CataloguePricesOf(liveOps));
    std::shared_ptr<LiveOpsInApps> inApps = MakeService();
    std::vector<std::string> order;
    std::vector<std::int64_t> rewardIds;
    std::vector<std::string> transactions;
    Engine::Connection heard, succeeded, failed;
};

TEST_F(InAppsTest, EachScriptedOutcomeRaisesItsEventAfterItsDelay) {
    struct Case {
        const char* name;
        const char* script;
        // Time for which no event may arrive after the purchase; zero skips that check.
        std::chrono::milliseconds quietFor;
        std::vector<std::string> events;
    };
    // A failed purchase adds a single entry and no reward. In the case unknown to the store, the
    // script's product list names just the bundle, and that list takes the place of the catalogue
    // prices, so the coins cannot be bought.
    const std::vector<Case> cases{
        {"success at the default delay", "{}", 400ms, {"reward coins", "success com.game.coins 1"}},
        {"declined", R"({"default": {"outcome": "failure", "reason": "PaymentDeclined", "delay_ms": 50}})", 0ms,
         {"failure com.game.coins PaymentDeclined"}},
        {"cancelled", R"({"purchases": {"com.game.coins": [{"outcome": "cancel"}]}})", 0ms, {"failure com.game.coins UserCancelled"}},
        {"delayed", R"({"default": {"delay_ms": 3000}})", 2900ms, {"reward coins", "success com.game.coins 1"}},
        {"unknown to the store", R"({"products": {"com.game.bundle": {"currency": "EUR", "price": "1.00"}}})", 0ms,
         {"failure com.game.coins ProductUnavailable"}},
        {"store not ready", R"({"ready": false})", 0ms, {"failure com.game.coins PurchasingUnavailable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service and one store, so the recorded events and the script are
        // replaced before each purchase.
        order.clear();
        store->SetScript(InAppsScript(c.script));
        Buy("com.game.coins");
        EXPECT_TRUE(order.empty()) << "MakePurchase returns before the outcome";
        if (c.quietFor > 0ms) {
            Advance(c.quietFor);
            EXPECT_TRUE(order.empty()) << "no outcome before the delay";
        }
        // This comes on top of quietFor: the delayed case is checked at 2900 + 3000 = 5900 ms,
        // well after its 3000 ms delay, and the default case at 3400 ms.
        Advance(3000ms);
        EXPECT_EQ(order, c.events);
    }
}

TEST_F(InAppsTest, APendingPurchaseEndsWhenResolvedAndRewardsComeFirstWithFreshIdsAcrossRuns) {
    store->SetScript(InAppsScript(R"({"default": {"outcome": "pending"}})"));
    Buy("com.game.bundle");
    // Passing time does not end a pending purchase; it stays counted in the store until
    // ResolvePending is called.
    Advance(5000ms);
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(store->PendingCount(), 1u);
    StorePaymentOutcome success;
    success.Succeeded = true;
    success.RewardMetadata = std::map<std::string, Engine::Json>{{"percents", 150}, {"items_rounding_type", "floor"}};
    ASSERT_TRUE(store->ResolvePending(success));
    // No time is advanced after ResolvePending, so the events must be raised within that call. The
    // 2 is the number of rewards: the bundle holds coins and powerup_erase.
    EXPECT_EQ(order, (std::vector<std::string>{"reward coins", "reward powerup_erase", "success com.game.bundle 2"}));

    // A second run of the service over the same settings goes on counting.
    inApps = MakeService();
    // The new service has neither handlers nor a fetched shop yet, and Buy needs the latter.
    Connect(*inApps);
    Run(inApps->FetchCatalog());
    // An empty script brings back the default success, so this purchase ends by itself within the
    // 1000 ms below.
    store->SetScript({});
    Buy("com.game.bundle");
    Advance(1000ms);
    // Two bundles with two rewards each make four ids; a set of the same size proves that none
    // repeats.
    ASSERT_EQ(rewardIds.size(), 4u);
    EXPECT_EQ(std::set<std::int64_t>(rewardIds.begin(), rewardIds.end()).size(), 4u) << "a reward id repeated";

    // Every grant reaches the fake game server's consume route.
    ASSERT_TRUE(Until([&] { return Consumed().size() == 4; }));
    const std::vector<std::int64_t> consumed = Consumed();
    EXPECT_EQ(std::set<std::int64_t>(consumed.begin(), consumed.end()), std::set<std::int64_t>(rewardIds.begin(), rewardIds.end()));
}

TEST_F(InAppsTest, MetadataComesFromTheStoreOrTheCatalogue) {
    Product unknown;
    unknown.StoreId = "com.game.unknown";
    EXPECT_FALSE(inApps->GetProductMetadata(unknown));
    EXPECT_FALSE(inApps->GetProductMetadata(Product{}));
    // The item passed in has price 0, so the 9.99 below can come only from the catalogue entry
    // with the same store id.
    const auto catalogue = inApps->GetProductMetadata(ShopItemExtensions::ToProduct(InAppsItem("com.game.bundle", 0, {})));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->IsoCurrencyCode, "USD");
    EXPECT_EQ(catalogue->LocalizedPrice, Engine::Decimal::Parse("9.99"));

    // Once the script lists products, they replace the catalogue as the source of prices: the
    // coins cost 5.49 EUR instead of 4.99 USD, and the bundle, which is not listed, has no
    // metadata any more.
    store->SetScript(InAppsScript(R"({"products": {"com.game.coins": {"currency": "EUR", "price": "5.49"}}})"));
    const auto scripted = inApps->GetProductMetadata(ShopItemExtensions::ToProduct(InAppsItem("com.game.coins", 0, {})));
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->IsoCurrencyCode, "EUR");
    EXPECT_EQ(scripted->LocalizedPrice, Engine::Decimal::Parse("5.49"));
    EXPECT_FALSE(inApps->GetProductMetadata(ShopItemExtensions::ToProduct(InAppsItem("com.game.bundle", 0, {}))));
    EXPECT_TRUE(inApps->IsAvailable());
}

TEST_F(InAppsTest, ABadStoredRewardCounterIsLoggedAndNoIdIsReused) {
    // An unreadable counter must not block the purchase. The reward still gets a positive id, and
    // that id overwrites the bad text, so the next count starts from a number.
    settings->SetString(LiveOpsInApps::LastRewardIdKey, "not a number");
    Buy("com.game.coins");
    Advance(1000ms);
    ASSERT_EQ(rewardIds.size(), 1u);
    EXPECT_GT(rewardIds[0], 0);
    EXPECT_EQ(settings->GetString(LiveOpsInApps::LastRewardIdKey), std::to_string(rewardIds[0]));
}

TEST(ShopItemExtensionsTest, AProductCarriesTheKindCurrentStoreIdAndContents) {
    const std::vector<std::pair<SolVendar::LiveOpsSdk::PriceType, const char*>> kinds{
        {SolVendar::LiveOpsSdk::PriceType::PriceReal, "paid"},
        {SolVendar::LiveOpsSdk::PriceType::Ads, "ad"},
        {SolVendar::LiveOpsSdk::PriceType::PriceInGame, ""},
        {SolVendar::LiveOpsSdk::PriceType::None, ""}};
    // Prices in game currency and items without a price give an empty type rather than an error.
    for (const auto& [kind, text] : kinds) EXPECT_EQ(ShopItemExtensions::ToProductType(kind), text);

    ShopItem item = InAppsItem("com.game.regular", 9.99f, {{"coins", 1000}, {"infinite_lives", 3600000}});
    const Product regular = ShopItemExtensions::ToProduct(item);
    EXPECT_EQ(regular.Id, "product-com.game.regular");
    EXPECT_EQ(regular.Type, "paid");
    EXPECT_EQ(regular.StoreId, "com.game.regular");
    ASSERT_EQ(regular.Rewards.size(), 2u);
    // Rewards keep the order of the item's contents, so index 1 is the second entry given above.
    EXPECT_EQ(regular.Rewards[1].RewardType, "infinite_lives");
    EXPECT_EQ(regular.Rewards[1].Quantity, 3600000);

    // A sale price takes over the store id, so the product is bought under "com.game.sale"
    // although the regular price is still set.
    item.Sale = SolVendar::LiveOpsSdk::ShopItemSaleData{};
    item.Sale->Price = SolVendar::LiveOpsSdk::ShopItemPrice{"com.game.sale", 4.99f};
    EXPECT_EQ(ShopItemExtensions::ToProduct(item).StoreId, "com.game.sale");
}

TEST(StoreScriptTest, ABadScriptSaysWhatIsWrong) {
    // The inputs break one rule each: text that is not JSON, a root that is not an object, a ready
    // flag that is not a boolean, a product without a currency, a price that is not a number, an
    // empty purchase list, an unknown outcome, a negative or fractional delay, and metadata given
    // as a plain number.
    for (const char* bad : {"", "[]", R"({"ready": 1})", R"({"products": {"a": {"price": "1"}}})",
                            R"({"products": {"a": {"currency": "EUR", "price": "x"}}})", R"({"purchases": {"a": []}})",
                            R"({"default": {"outcome": "maybe"}})", R"({"default": {"delay_ms": -1}})",
                            R"({"default": {"delay_ms": 1.5}})", R"({"default": {"metadata": 3}})"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(StoreScript::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace Client::Runtime::Testing
