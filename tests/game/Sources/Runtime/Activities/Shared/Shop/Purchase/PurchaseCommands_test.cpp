/*
 * Runs the purchase commands of the shop, the play-on screen and the special offer against a
 * scripted store and live-ops service. A request checks the connection, refetches the catalogue,
 * remembers the item and asks the store to buy. The outcome returns later through events that
 * every live command hears, and only a command that still remembers a matching item counts and
 * reports it. The tests therefore watch three things: the order of state writes, whether an item
 * is remembered, and which analytics events go out. Time moves only by stepping frames or
 * advancing the clock.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakeOfferPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/System/LiveOps/FetchCatalogCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::ShopItem;

// The purchase requests over the money path's world; the rewards reach no grant here, so the
// success report's item type comes from what a test puts into the received rewards.
struct RequestTest : PurchaseTest {
    RequestTest() {
        services.InApps = inApps;
        services.Shop = shopState;
        services.Rewards = received;
        services.InputBlocked = blocked;
        services.ConnectionLost = connectionLost;
        services.CheckConnection = connection;
        services.Profile = profile;
        services.Started = started;
        services.Succeeded = succeeded;
        services.Failed = failed;
        // Both handlers append to one list, so a test can check the order of writes across the two
        // states and not just their final values.
        lostWrites = connectionLost->Changed.Connect([this] { order.push_back("lost " + std::string(connectionLost->Value() ? "true" : "false")); });
        blockWrites = blocked->Changed.Connect([this] { order.push_back("block " + std::string(blocked->Value() ? "true" : "false")); });
    }

    // The services go in before the object is activated, so code that runs on enabling already
    // finds them.
    template <typename T>
    T& Add(const char* name) {
        Engine::GameObject& object = NewObject(name);
        T& command = object.template AddComponent<T>();
        command.m_services = services;
        object.SetActive(true);
        return command;
    }
    MakeOfferPurchaseCommand& AddOffer() {
        Engine::GameObject& object = NewObject("Offer");
        auto& command = object.AddComponent<MakeOfferPurchaseCommand>();
        command.m_services = services;
        object.SetActive(true);
        return command;
    }
    // A fatal ASSERT leaves only this function: after a script that does not parse, the test goes
    // on with the store's earlier script.
    void Script(const char* json) {
        std::string error;
        const auto script = StoreScript::Parse(json, error);
        ASSERT_TRUE(script) << error;
        store->SetScript(*script);
    }

    PurchaseServices services;
    std::vector<std::string> order;
    Engine::Connection lostWrites, blockWrites;
};

TEST_F(RequestTest, OfflineReleasesTheBlockThenShowsTheConnectionLostAndRemembersNothing) {
    connection->connected = false;
    // A reward left from before is put in so that the check below can tell clearing the list from
    // never touching it.
    received->SetValue({SolVendar::Rewards::UserReward{}});
    auto& command = Add<MakePurchaseCommand>("Shop");
    command.Execute(coins);
    Frames(2);
    // The input block is released first, so the connection message does not come up while input is
    // still blocked.
    EXPECT_EQ(order, (std::vector<std::string>{"block false", "lost true"}));
    EXPECT_TRUE(received->Value().empty());
    EXPECT_FALSE(command.RemembersItem());
    EXPECT_TRUE(liveOps->CallNames().empty()) << "no refetch";

    // A purchase from elsewhere then reaches no report of this command.
    connection->connected = true;
    // Bought directly through the shared purchase service. Had the command kept its item from the
    // offline attempt, it would take this success for its own and report it.
    inApps->MakePurchase(ShopItemExtensions::ToProduct(coins), "com.game.coins", "", "");
    Advance(1000ms);
    EXPECT_TRUE(outlets.platform.empty());

    // The offer's member writes only the connection state.
    order.clear();
    connection->connected = false;
    AddOffer().Execute(coins);
    Frames(2);
    // Unlike the shop's command, the offer's adds no "block false" here.
    EXPECT_EQ(order, (std::vector<std::string>{"lost true"}));
}

TEST_F(RequestTest, OnlineTheRequestRefetchesBuysAndReportsInOrder) {
    auto& command = Add<MakePurchaseCommand>("Shop");
    Engine::Connection watch = inApps->SuccessfulPurchase.Connect([&](const StoreProduct& p, const auto&) {
        order.push_back("success " + p.Id);
    });
    profile->PurchaseCount = 4;
    command.Execute(coins);
    // Far enough for the refetch and the start report, but before the store's answer, so the item
    // is still remembered.
    Frames(3);
    EXPECT_EQ(liveOps->CallNames(), std::vector<std::string>{"LoadShopAsync"});
    EXPECT_EQ(shopState->Value(), catalogue);
    EXPECT_TRUE(command.RemembersItem());
    EXPECT_EQ(EventNamesSent(), std::vector<std::string>{"Store_Product_Purchase_Started"});
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Shop"));
    EXPECT_EQ(outlets.platform[0].argumentValue, std::optional<std::string>("product-com.game.coins"));

    Advance(1000ms);
    // 4 before the request, 5 after it: the success is counted once.
    EXPECT_EQ(profile->PurchaseCount, 5);
    EXPECT_EQ(Count("Store_Product_Purchase_Success"), 1);
    EXPECT_EQ(Payload("Store_Product_Purchase_Success", "transaction_id "), "scripted-1");
    EXPECT_EQ(Payload("Store_Product_Purchase_Success", "app_store_id"), "com.game.coins");
    EXPECT_EQ(Payload("Store_Product_Purchase_Success", "balance_hammer"), "2");
    EXPECT_FALSE(command.RemembersItem());
    // The list holds nothing but the success, so an online purchase changed neither the input
    // block nor the connection state.
    EXPECT_EQ(order, std::vector<std::string>{"success com.game.coins"});
}

TEST_F(RequestTest, AFailureReportsTheReasonsNameAndOnlyTheRequesterReports) {
    // The store refuses each purchase after 50 ms, well within the second the test advances.
    Script(R"({"default": {"outcome": "failure", "reason": "PaymentDeclined", "delay_ms": 50}})");
    // Both commands listen to the same purchase service. The one that did not ask remembers no
    // item and has to stay silent.
    auto& shop = Add<MakePurchaseCommand>("Shop");
    auto& playOn = Add<MakePlayOnPurchaseCommand>("PlayOn");
    playOn.Execute(bundle);
    Advance(1000ms);
    EXPECT_EQ(Count("Store_Product_Purchase_Failure"), 1);
    EXPECT_EQ(Payload("Store_Product_Purchase_Failure", "error"), "PaymentDeclined");
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Game_Over"));
    EXPECT_FALSE(shop.RemembersItem());
    EXPECT_EQ(profile->PurchaseCount, 0);

    // An empty script brings back the store's default, a successful payment. The play-on command
    // has to have forgotten its item by now, or a second success report would follow.
    Script("{}");
    shop.Execute(coins);
    Advance(1000ms);
    EXPECT_EQ(Count("Store_Product_Purchase_Success"), 1) << "two live commands, one purchase, one report";
}

TEST_F(RequestTest, ARefetchThatThrowsOrBringsNothingReleasesTheBlockAndBuysNothing) {
    struct Case {
        const char* name;
        bool throws;
    };
    for (const Case c : {Case{"throws", true}, Case{"no catalogue", false}}) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the recorded order, the sent events and the catalogue
        // answer are all set back before each.
        order.clear();
        outlets.platform.clear();
        liveOps->CatalogAnswer = {};
        liveOps->CatalogShop = catalogue;
        // Two ways to end up without a catalogue: the load throws, or it succeeds but brings a
        // null shop. Both have to end the same way.
        if (c.throws) liveOps->CatalogAnswer.error = std::make_exception_ptr(std::runtime_error("catalogue down"));
        else liveOps->CatalogShop = nullptr;
        auto& command = Add<MakePurchaseCommand>("Shop");
        // Stands for the block set before the request, and is itself recorded as "block true". The
        // command's part is the "block false" that follows.
        blocked->SetValue(true);
        log->Clear();
        command.Execute(coins);
        Advance(1000ms);
        EXPECT_EQ(order, (std::vector<std::string>{"block true", "block false"}));
        EXPECT_FALSE(command.RemembersItem());
        // Nothing waits in the store, so the purchase was never started, not merely left
        // unreported.
        EXPECT_EQ(store->PendingCount(), 0u);
        EXPECT_TRUE(outlets.platform.empty()) << "no request, no report";
        EXPECT_GE(log->Count(Engine::LogLevel::Error), 1u);
    }
}

TEST_F(RequestTest, AFailedOfferRefetchForgetsTheItemAndAShopPurchaseCountsOnce) {
    auto& offer = AddOffer();
    liveOps->CatalogAnswer.error = std::make_exception_ptr(std::runtime_error("catalogue down"));
    offer.Execute(coins);
    Advance(500ms);
    // The same product is bought through the shop next. An offer that still remembered it would
    // claim that success too, and the count would be 2 instead of 1.
    EXPECT_FALSE(offer.RemembersItem());

    liveOps->CatalogAnswer = {};
    auto& shop = Add<MakePurchaseCommand>("Shop");
    shop.Execute(coins);
    Advance(1000ms);
    EXPECT_EQ(profile->PurchaseCount, 1);
    EXPECT_EQ(Count("Store_Product_Purchase_Success"), 1);
    // Covers the failed attempt as well: the offer sent no event under its own screen name, not
    // even a start.
    for (const auto& event : outlets.platform) EXPECT_NE(event.screenName, std::optional<std::string>("Special_Offer"));
}

TEST_F(RequestTest, TwoOfferPressesListenOnceAndHearOnlyTheirProduct) {
    auto& offer = AddOffer();
    // A pending payment stays open until the test resolves it, which lets both presses wait in the
    // store together.
    Script(R"({"default": {"outcome": "pending"}})");
    offer.Execute(bundle);
    offer.Execute(bundle);
    Advance(500ms);
    ASSERT_EQ(store->PendingCount(), 2u);

    // Another screen's purchase of another product is not the offer's.
    Script("{}");
    // The offer remembers the bundle, so a success for the coins does not match. The count of 1
    // below is the shop's alone.
    auto& shop = Add<MakePurchaseCommand>("Shop");
    shop.Execute(coins);
    Advance(1000ms);
    EXPECT_TRUE(offer.RemembersItem());
    EXPECT_EQ(profile->PurchaseCount, 1);

    StorePaymentOutcome success;
    success.Succeeded = true;
    // The first outcome raises the count from 1 to 2 and clears the remembered item, so the second
    // finds nothing to count. A handler connected twice, or an item kept, would show up as a
    // higher number.
    ASSERT_TRUE(store->ResolvePending(success));
    ASSERT_TRUE(store->ResolvePending(success));
    EXPECT_EQ(profile->PurchaseCount, 2) << "one handler: the second outcome finds nothing remembered";
    int offerReports = 0;
    for (const auto& event : outlets.platform) offerReports += event.screenName == std::optional<std::string>("Special_Offer") &&
                                                               event.name == "Store_Product_Purchase_Success";
    EXPECT_EQ(offerReports, 1);
}

TEST_F(RequestTest, TheOfferResolvesItsServicesFromItsContainer) {
    Engine::DiContainer& app = runtime.ApplicationContext();
    app.BindInstance(inApps);
    app.BindInstance(shopState);
    app.BindInstance(profile);
    app.BindInstance(connectionLost);
    // Bound under the interface, because that is the type under which the command looks it up, not
    // the test double's own.
    app.Bind<ICheckInternetConnectionCommand>().FromInstance(connection);
    app.BindInstance(started);
    Engine::GameObject& object = NewObject("Offer");
    auto& offer = object.AddComponent<MakeOfferPurchaseCommand>();
    object.SetActive(true);
    // The container is set only after activation and no services are handed over, so the command
    // has to resolve them when it executes.
    offer.m_container = &app;
    offer.Execute(coins);
    // Long enough for the start report, but the store has not yet answered, so the purchase is
    // still open when the object is disabled.
    Advance(200ms);
    EXPECT_EQ(EventNamesSent(), std::vector<std::string>{"Store_Product_Purchase_Started"});
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Special_Offer"));

    object.SetActive(false); // disabled: it hears no more
    Advance(1000ms);
    // The payment completes in the meantime, but the disabled command no longer listens and the
    // count stays at 0.
    EXPECT_EQ(profile->PurchaseCount, 0);
}

TEST_F(RequestTest, FetchCatalogWritesTheFetchedShopAndAFaultLeavesItAlone) {
    FetchCatalogCommand fetch(inApps, shopState);
    Run(fetch.Execute(Engine::CancellationToken::None()));
    EXPECT_EQ(shopState->Value(), catalogue);
    liveOps->CatalogAnswer.error = std::make_exception_ptr(std::runtime_error("catalogue down"));
    // The task is kept and inspected instead of being run to its end, so the exception stays
    // inside it and shows as a fault.
    Engine::Task<> failing = fetch.Execute(Engine::CancellationToken::None());
    Frames(2);
    EXPECT_TRUE(failing.IsFaulted());
    // The earlier shop is still there: the state is written only after a successful load, so a
    // failed refetch does not empty it.
    EXPECT_EQ(shopState->Value(), catalogue);
}

} // namespace
} // namespace Client::Runtime::Testing
