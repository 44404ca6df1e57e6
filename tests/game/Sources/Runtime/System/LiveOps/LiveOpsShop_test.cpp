/*
 * Exercises price lookup, purchases, start-up commands and container bindings over the scripted
 * client and store of the shared fixture. A derived fixture adds a catalogue of three coin items,
 * one of them on sale, and a process delegate that reads prices and buys through the purchase
 * service. Purchases and catalogue fetches stay open until the fake clock moves, so tests look at
 * the open task first and then run time forward. The remaining tests cover object lifetime, the
 * order of the shop's start-up reads, the attribute command and what the installer creates and
 * shares.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"
#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInstaller.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsOfferCreatives.h"
#include "game/Sources/Runtime/System/LiveOps/SetAttributeCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/System/LiveOps/LiveOpsTest.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::Shop;
using SolVendar::LiveOpsSdk::ShopItem;

// The contents are fixed at 500 coins, which the purchase test expects on delivery. The reward id
// is stored as text, so 14 becomes the Uuid "14".
ShopItem Item(const std::string& product, const std::string& storeId, float price, std::int64_t rewardId) {
    ShopItem item;
    item.ProductId = product;
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = storeId;
    item.Price.Currency = price;
    SolVendar::LiveOpsSdk::CachedItemContent content;
    content.Uuid = std::to_string(rewardId);
    content.ItemType = "coins";
    content.Quantity = 500;
    item.ItemProduct.ItemContent.push_back(content);
    return item;
}

struct ShopTest : LiveOpsTest {
    // The callback reads videoReady through this at the time of the call, so a test can flip the
    // flag later. The flag is declared after the delegate and is not yet initialised while the
    // delegate is built, so the callback must not run during construction.
    ZorvikLiveOpsProcessDelegate delegate{inApps, [this] { return videoReady; }};
    bool videoReady = false;

    ShopTest() {
        auto shop = std::make_shared<Shop>();
        shop->Id = 3;
        // This item has two store ids with two prices, 9.99 regular and 2.49 on sale, so a lookup
        // shows which price an id leads to.
        auto onSale = Item("coins_sale", "com.game.coins_regular", 9.99f, 14);
        onSale.Sale = SolVendar::LiveOpsSdk::ShopItemSaleData{};
        onSale.Sale->Price = SolVendar::LiveOpsSdk::ShopItemPrice{"com.game.coins_sale", 2.49f};
        shop->Sections["coins"].Items = {Item("coins_small", "com.game.coins_small", 4.99f, 11),
                                         Item("coins_big", "com.game.coins_big", 19.99f, 12), onSale};
        // The shop must be set before the fetch, because the service answers from what it fetched.
        // With the client's default answer the fetch is complete at once, without running the
        // dispatcher.
        client->CatalogShop = shop;
        Engine::Task<> fetched = inApps->FetchCatalog();
        EXPECT_TRUE(fetched.IsCompleted());
    }
    // Keeps warnings only, in the order they were logged, so tests can compare the whole list and
    // notice an extra line.
    std::vector<std::string> Warnings() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Warning) lines.push_back(entry.message);
        return lines;
    }
};

TEST_F(ShopTest, StoreProductMetadata) {
    const auto known = delegate.GetStoreProductMetadata("com.game.coins_big");
    EXPECT_EQ(known.LocalizedPriceString, "$19.99");
    EXPECT_EQ(known.LocalizedPrice, Engine::Decimal::Parse("19.99"));
    EXPECT_EQ(known.IsoCurrencyCode, "$");
    // An item is found by its sale's store id too, and priced from that price.
    EXPECT_EQ(delegate.GetStoreProductMetadata("com.game.coins_sale").LocalizedPriceString, "$2.49");
    // The regular id of an item on sale still gives the regular price, so the sale does not hide
    // it.
    EXPECT_EQ(delegate.GetStoreProductMetadata("com.game.coins_regular").LocalizedPriceString, "$9.99");

    for (const std::string id : {"com.game.unknown", ""}) {
        SCOPED_TRACE(id);
        // Clearing the log lets the comparison below demand exactly one warning for each id. For
        // the empty id the message simply ends after "product ".
        log->Clear();
        const auto unknown = delegate.GetStoreProductMetadata(id);
        EXPECT_EQ(unknown.LocalizedPriceString, "");
        EXPECT_EQ(unknown.LocalizedPrice, Engine::Decimal());
        EXPECT_EQ(unknown.IsoCurrencyCode, "");
        EXPECT_EQ(Warnings(), std::vector<std::string>{"GetStoreProductMetadata : IAP not initialized for product " + id});
    }
}

TEST_F(ShopTest, APriceTheDecimalCannotHoldIsLoggedWithTheEmptyResult) {
    auto shop = std::make_shared<Shop>();
    // 3.0e38 still fits a float, whose limit is about 3.4e38, but not the decimal type that the
    // price is converted to.
    shop->Sections["odd"].Items = {Item("huge", "com.game.huge", 3.0e38f, 1)};
    // The delegate prices items from the fetched shop, so the new catalogue has no effect until it
    // is fetched again.
    client->CatalogShop = shop;
    (void)inApps->FetchCatalog();
    const auto result = delegate.GetStoreProductMetadata("com.game.huge");
    EXPECT_EQ(result.LocalizedPriceString, "");
    EXPECT_EQ(result.LocalizedPrice, Engine::Decimal());
    // The conversion failure does not reach the caller: the result is empty and the error goes to
    // the log.
    EXPECT_FALSE(Errors().empty());
}

TEST_F(ShopTest, TranslationShowsTheKeyWarningOncePerKeyAndVideoReadinessIsPassedOn) {
    // Without translation tables the key is the text, so a localised popup still shows.
    EXPECT_EQ(delegate.GetTranslation("title"), "title");
    // Repeats a key on purpose: three lookups of two keys leave two warnings.
    EXPECT_EQ(delegate.GetTranslation("title"), "title");
    EXPECT_EQ(delegate.GetTranslation("body"), "body");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"No translation for \"title\": the key is shown.",
                                                    "No translation for \"body\": the key is shown."}));
    EXPECT_FALSE(delegate.HasCachedRewardedVideo());
    videoReady = true;
    EXPECT_TRUE(delegate.HasCachedRewardedVideo());

    auto ads = std::make_shared<Engine::Testing::ScriptedAdManager>();
    SolVendar::SDK::SetAds(ads);
    // Built without a callback, the delegate asks the ad manager registered with the SDK. The flag
    // is changed after construction, so the answer must be read anew at each call.
    ZorvikLiveOpsProcessDelegate platform{inApps};
    ads->RewardedVideoReady = false;
    EXPECT_FALSE(platform.HasCachedRewardedVideo());
    ads->RewardedVideoReady = true;
    EXPECT_TRUE(platform.HasCachedRewardedVideo());
}

TEST_F(ShopTest, APurchaseEndsWithTheStoresEventForItsProduct) {
    struct Case {
        const char* name;
        ShopItem item;
        const char* script;
        bool bought;
    };
    // The cases cover three ways to end: the store accepts, the store refuses with a scripted
    // reason, and the store does not know the product. Both failures complete the task with false
    // rather than faulting it.
    const std::vector<Case> cases{
        {"bought", Item("coins_small", "com.game.coins_small", 4.99f, 11), "{}", true},
        {"refused by the store", Item("coins_big", "com.game.coins_big", 19.99f, 12),
         R"({"purchases": {"com.game.coins_big": [{"outcome": "failure", "reason": "PaymentDeclined"}]}})", false},
        {"not in the catalogue", Item("gems", "com.game.gems", 1.99f, 13), "{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        store->SetScript(*StoreScript::Parse(c.script, error));
        // The fixture's list grows across purchases, so it is emptied to let the size check below
        // count this purchase alone.
        deliveredRewards.clear();
        int otherEvents = 0;
        // Counts successes of any product, including the later purchase, which the final check
        // relies on.
        Engine::Connection other = inApps->SuccessfulPurchase.Connect([&](const Client::Runtime::StoreProduct&, const auto&) { ++otherEvents; });
        Engine::Task<bool> purchase = delegate.MakePurchase(c.item);
        EXPECT_FALSE(purchase.IsCompleted()) << "the store answers later";
        // The 2000 ms are fake-clock time. RunUntil does not report a timeout, so completion is
        // asserted before Result() is read.
        RunUntil([&] { return purchase.IsCompleted(); }, 2000);
        ASSERT_TRUE(purchase.IsCompleted());
        EXPECT_EQ(purchase.Result(), c.bought);
        ASSERT_EQ(deliveredRewards.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(deliveredRewards[0].Reward.RewardType, "coins");
            EXPECT_EQ(deliveredRewards[0].Reward.Quantity, 500);
        }
        // A later purchase of another product leaves the ended one alone.
        store->SetScript({});
        Engine::Task<bool> later = delegate.MakePurchase(Item("coins_big", "com.game.coins_big", 19.99f, 12));
        RunUntil([&] { return later.IsCompleted(); }, 2000);
        EXPECT_TRUE(later.Result());
        // The later purchase always adds one success, and the first adds one only if it was
        // bought: 1 + 1 = 2, otherwise 0 + 1 = 1.
        EXPECT_EQ(otherEvents, c.bought ? 2 : 1);
    }
}

// The client holds its delegate, and the service is built on the client. If the delegate in turn
// held the service strongly, the three could keep each other alive; the expired weak pointer shows
// that no such ring exists.
TEST_F(LiveOpsTest, TheDelegateDoesNotKeepTheClientAlive) {
    auto ownClient = std::make_shared<ScriptedLiveOps>();
    auto ownStore = std::make_shared<LiveOpsInApps>(ownClient, store, [](const SolVendar::Rewards::UserReward&) {}, &storeSettings);
    ownClient->SetProcessDelegate(std::make_shared<ZorvikLiveOpsProcessDelegate>(ownStore, [] { return true; }));
    const std::weak_ptr<ScriptedLiveOps> weakClient = ownClient;
    // This reference keeps the delegate alive after its client is gone, for the checks that
    // follow.
    const auto processDelegate = ownClient->ProcessDelegate();
    ownClient.reset();
    ownStore.reset();
    EXPECT_TRUE(weakClient.expired());

    // A delegate that outlives its store fails quietly.
    EXPECT_EQ(processDelegate->GetStoreProductMetadata("com.game.coins_small").LocalizedPriceString, "");
    EXPECT_FALSE(Errors().empty());
    // A price lookup without the service returns an empty result, whereas a purchase gives a
    // faulted task. Video readiness comes from the callback and does not need the service.
    const Engine::Task<bool> purchase = processDelegate->MakePurchase(Item("coins_small", "com.game.coins_small", 4.99f, 11));
    EXPECT_TRUE(purchase.IsFaulted());
    EXPECT_TRUE(processDelegate->HasCachedRewardedVideo());
}

// The cached init-call response first: a fake whose answer the test releases.
class HeldInitCallResponse final : public IGetCachedInitCallResponseCommand {
public:
    // The task handed out stays open until a test sets a result here, so the state before the
    // response can be examined.
    Engine::TaskCompletionSource<InitCallResponsePtr> answer;
    // Counts asynchronous requests only; Execute() returns null without touching it.
    int asked = 0;
    InitCallResponsePtr Execute() override { return nullptr; }
    Engine::Task<InitCallResponsePtr> ExecuteAsync() override {
        ++asked;
        return answer.Task();
    }
};

TEST_F(LiveOpsTest, InitShopReadsTheCachedResponseBeforeTheCatalogue) {
    auto cached = std::make_shared<HeldInitCallResponse>();
    InitShopCommand command(cached, inApps);
    auto shop = std::make_shared<Shop>();
    shop->ConfigRef = "shop-1";
    client->CatalogShop = shop;
    // The catalogue answers after 20 ms with no error, which leaves time to see the task still
    // open.
    client->CatalogAnswer = {20ms, false, nullptr};

    Engine::Task<ShopPtr> task = command.Execute(Engine::CancellationToken::None());
    // The command asks for the cached response as soon as it is executed, and must not call the
    // client before that response arrives.
    EXPECT_EQ(cached->asked, 1);
    EXPECT_TRUE(client->Calls.empty());
    // A null response is enough to continue: the command waits for the answer but does not need
    // its content. Drain then runs the continuation that calls the client.
    cached->answer.SetResult(nullptr);
    dispatcher.Drain();
    EXPECT_EQ(client->CallNames(), std::vector<std::string>{"LoadShopAsync"});
    EXPECT_FALSE(task.IsCompleted());
    RunUntil([&] { return task.IsCompleted(); }, 100);
    ASSERT_TRUE(task.IsCompleted() && !task.IsFaulted());
    EXPECT_EQ(task.Result(), shop);

    client->CatalogAnswer = {5ms, false, std::make_exception_ptr(Engine::IoError("no catalogue"))};
    auto again = std::make_shared<HeldInitCallResponse>();
    // The response is already there before execution, so the 5 ms catalogue error is the one thing
    // left to wait for.
    again->answer.SetResult(nullptr);
    // The command is a temporary that is destroyed at the end of this statement, while the
    // catalogue's answer is still to come. The task must therefore hold whatever it needs to
    // finish.
    Engine::Task<ShopPtr> failing = InitShopCommand(again, inApps).Execute(Engine::CancellationToken::None());
    RunUntil([&] { return failing.IsCompleted(); }, 100);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(failing.Exception()), Engine::IoError);
}

TEST_F(LiveOpsTest, SetAttributePassesItsKeyAndTheValue) {
    Engine::DiContainer container;
    container.Bind<SolVendar::LiveOpsSdk::LiveOps>().FromInstance(std::static_pointer_cast<SolVendar::LiveOpsSdk::LiveOps>(client));
    auto command = std::make_shared<SetAttributeCommand>();
    command->m_key = "session_count";
    // Inject takes the client from the container, so it has to come before Execute; the key is set
    // on the command itself.
    command->Inject(container);
    command->Execute(12);
    ASSERT_EQ(client->Calls.size(), 1u);
    EXPECT_EQ(client->Calls[0].name, "SetAttribute");
    EXPECT_EQ(client->Calls[0].key, "session_count");
    EXPECT_EQ(client->Calls[0].value, Engine::Json(12));
}

TEST_F(LiveOpsTest, TheInstallerBindsOneOfEachAndMakesTheEventsServiceAtOnce) {
    Engine::DiContainer container;
    int servicesMade = 0;
    // The provider comes from a counting factory, which reveals when something that depends on it
    // is built: not during Install, but once in ResolveNonLazy.
    container.Bind<StreaksConfigurationProvider>().FromMethod([&](Engine::DiContainer&) {
        ++servicesMade;
        return streaks;
    });
    container.Bind<RaceConfigurationProvider>().FromInstance(race);
    container.Bind<IGetCachedInitCallResponseCommand>().FromInstance(std::static_pointer_cast<IGetCachedInitCallResponseCommand>(std::make_shared<HeldInitCallResponse>()));
    LiveOpsInstaller installer;
    container.Install(installer);
    EXPECT_EQ(servicesMade, 0);
    container.ResolveNonLazy();
    EXPECT_EQ(servicesMade, 1);

    // The casts look behind the interfaces to check which concrete class was bound; a wrong
    // binding gives null.
    EXPECT_NE(dynamic_cast<SolVendar::LiveOpsSdk::LiveOpsClient*>(container.Resolve<SolVendar::LiveOpsSdk::LiveOps>().get()), nullptr);
    EXPECT_NE(dynamic_cast<LiveOpsOfferCreatives*>(container.Resolve<IOfferCreatives>().get()), nullptr);
    EXPECT_EQ(container.Resolve<IOfferCreatives>(), container.Resolve<IOfferCreatives>());
    EXPECT_EQ(container.Resolve<LiveOpsInApps>(), container.Resolve<LiveOpsInApps>());
    // The command is reachable by its own type and by its interface, and both must lead to the
    // same object.
    EXPECT_EQ(container.Resolve<InitShopCommand>().get(),
              dynamic_cast<InitShopCommand*>(container.Resolve<Commands::IAsyncCommand<ShopPtr>>().get()));
    EXPECT_EQ(container.Resolve<InitializeLiveOpsCommand>(), container.Resolve<InitializeLiveOpsCommand>());
    EXPECT_FALSE(container.Resolve<LiveOpsReadyState>()->Value());
    EXPECT_EQ(container.Resolve<ShopState>()->Value(), nullptr);
    EXPECT_TRUE(container.Resolve<ReceivedPurchaseRewards>()->Value().empty());
    EXPECT_FALSE(container.Resolve<ShopInputBlockedState>()->Value());
    EXPECT_FALSE(container.Resolve<SpecialOfferReceivedState>()->Value());

    auto active = container.Resolve<ShopActiveState>();
    int changes = 0;
    Engine::Connection counted = active->Changed.Connect([&] { ++changes; });
    // Setting the current value again raises nothing. Starting from false, the four assignments
    // change the value twice: to true at the second and back to false at the fourth.
    for (const bool value : {false, true, true, false}) active->SetValue(value);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Client::Runtime::Testing
