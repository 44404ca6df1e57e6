/*
 * Provides one ready-wired fixture for purchase tests, in which the parts share a single profile,
 * catalogue and recording of analytics events. Members are built in declaration order, so an
 * initialiser may lean on members above it; the constructor's body then finishes the setup with
 * the token, the catalogue and the starting balances. A reward leaves the in-app service through a
 * callback into the rewards manager, which talks to the fake server. Tests judge the outcome from
 * outside: the profile file on disk, the recorded events and the ids the fake server lists as
 * consumed.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/LiveOpsAnalyticsSources.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/Rewards/RewardsManager.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Connection/ScriptedConnection.h"
#include "tests/packages/liveops/ShopItems.h"
#include "tests/packages/platform/GameServer/GameServerTest.h"

namespace Client::Runtime::Testing {

// A catalogue item of real-money price with its contents.
inline SolVendar::LiveOpsSdk::ShopItem PurchaseItem(const std::string& storeId, float price,
                                                     std::vector<std::pair<std::string, std::int64_t>> contents) {
    // The product id and the store id are kept different on purpose: "com.game.coins" gives the
    // product id "product-com.game.coins", so code that confuses the two fails to find the item.
    SolVendar::LiveOpsSdk::ShopItem item = SolVendar::LiveOpsSdk::Testing::StoreItem("product-" + storeId, storeId, price);
    // Whatever contents StoreItem supplies are dropped first, so the item holds exactly the pairs
    // passed in, in their order; an empty list gives an item with no contents.
    item.ItemProduct.ItemContent.clear();
    for (const auto& [type, quantity] : contents) {
        SolVendar::LiveOpsSdk::CachedItemContent content;
        content.ItemType = type;
        content.Quantity = quantity;
        item.ItemProduct.ItemContent.push_back(content);
    }
    return item;
}

// The money path's world: the purchase service over the scripted store and the scripted
// live-operations client, the platform's rewards manager over the fake game server on loopback,
// the store states, a profile saved into the temporary folder, and the purchase, currency and
// item reports over recording analytics.
struct PurchaseTest : SolVendar::GameServer::Testing::GameServerTest {
    PurchaseTest() {
        // The token is stored before the init call is completed, and the rewards manager is
        // initialised after both; keep this order when adding setup steps.
        settings->SetString(SolVendar::GameServer::GameServer::TokenPrefsKey, fake.IssueToken());
        gameServer.CompleteInitCall();
        rewardsManager.Init();
        auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
        shop->ConfigRef = "config-7";
        // The section receives copies, so changing the fixture's `coins` or `bundle` later in a
        // test does not change the catalogue.
        shop->Sections["coins"].Items = {coins, bundle};
        // Both pointers share one Shop. `catalogue` sees it as const, so tests read through it
        // what the live-operations client was given.
        catalogue = shop;
        liveOps->CatalogShop = shop;
        // The four starting numbers (100, 2, 3 and 1) all differ, so a mix-up between balances
        // shows up in a saved value or an event.
        profile->SetSoftCurrency(100);
        profile->SetHammerPowerupsNumber(2);
        profile->SetShufflePowerupsNumber(3);
        profile->SetHandPowerupsNumber(1);
    }

    // An inactive object for a component under test; the test activates it.
    Engine::GameObject& NewObject(const char* name) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        return object;
    }

    // The profile file's value of `key` as JSON text; "<none>" when the file is missing or has none.
    std::string SavedValue(const std::string& key) {
        // Reads the file afresh at every call and never the profile in memory, so a change that
        // was not saved yet is not seen here.
        std::ifstream in(save->MainPath());
        if (!in) return "<none>";
        std::stringstream text;
        text << in.rdbuf();
        const auto parsed = Engine::TryParseJson(text.str());
        if (!parsed.Value || !parsed.Value->contains(key)) return "<none>";
        return (*parsed.Value)[key].dump();
    }
    // Names come in the order the platform outlet recorded them, repeats included, so a test can
    // compare the sequence as well as the set.
    std::vector<std::string> EventNamesSent() const {
        std::vector<std::string> names;
        for (const auto& event : outlets.platform) names.push_back(event.name);
        return names;
    }
    int Count(const std::string& name) const {
        // The list is held in a local because both iterators must come from the same vector; two
        // calls to EventNamesSent would give two unrelated ones.
        const auto names = EventNamesSent();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Answers from the first event of that name that carries the key, passing over earlier ones
    // without a payload or without the key. When an event was sent twice with the key, the later
    // value is not visible here.
    std::string Payload(const std::string& event, const char* key) const {
        for (const auto& sent : outlets.platform)
            if (sent.name == event && sent.payload)
                if (const auto* value = sent.payload->Find(key)) return Analytics::SendGenericAnalyticsEventCommand::TextOf(*value);
        return "<none>";
    }
    std::vector<std::int64_t> Consumed() const { return fake.ConsumedIds(); }

    SolVendar::LiveOpsSdk::ShopItem coins = PurchaseItem("com.game.coins", 4.99f, {{"coins", 500}});
    // Two kinds of content in one item, a currency and a booster, let a single purchase exercise
    // both sorts of report.
    SolVendar::LiveOpsSdk::ShopItem bundle = PurchaseItem("com.game.bundle", 9.99f, {{"coins", 1000}, {"powerup_erase", 2}});
    std::shared_ptr<const SolVendar::LiveOpsSdk::Shop> catalogue;

    // The server must stay above the rewards manager, which is constructed from it; members are
    // destroyed in reverse, so the manager goes first.
    SolVendar::GameServer::Testing::TestGameServer gameServer{*settings, FakeClient()};
    SolVendar::Rewards::RewardsManager rewardsManager{gameServer, *settings};
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(StoreScript{}, ScriptedStore::CataloguePricesOf(liveOps));
    // The callback captures the fixture itself, so the service must not hand out rewards after the
    // fixture is gone. `rewardsManager` is declared above and therefore outlives this member.
    std::shared_ptr<LiveOpsInApps> inApps = std::make_shared<LiveOpsInApps>(
        liveOps, store, [this](const SolVendar::Rewards::UserReward& reward) { rewardsManager.AddReward(reward); }, settings.get());

    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    // Shares the profile pointer, so a save made after a test changes the profile works on the
    // changed object; it writes below the temporary folder.
    std::shared_ptr<SavePlayerProfileCommand> save = std::make_shared<SavePlayerProfileCommand>(profile, folder.path);
    std::shared_ptr<ShopState> shopState = std::make_shared<ShopState>();
    std::shared_ptr<ReceivedPurchaseRewards> received = std::make_shared<ReceivedPurchaseRewards>();
    std::shared_ptr<ShopInputBlockedState> blocked = std::make_shared<ShopInputBlockedState>();
    std::shared_ptr<ConnectionLostState> connectionLost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();

    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    // Every call makes a new shop state source, yet all results refer to the same profile,
    // received rewards, shop state and outlets. The initialisers below call this during
    // construction, so the members it reads must stay declared above them.
    Analytics::PurchaseAnalyticsSources Sources() {
        Analytics::PurchaseAnalyticsSources sources;
        sources.Outlets = outlets.Outlets();
        sources.Profile = profile;
        sources.Rewards = received;
        sources.Shop = std::make_shared<Analytics::ShopStateAnalyticsSource>(shopState);
        return sources;
    }
    std::shared_ptr<Analytics::SendPurchaseStartedAnalyticsCommand> started =
        std::make_shared<Analytics::SendPurchaseStartedAnalyticsCommand>(Sources());
    std::shared_ptr<Analytics::SendPurchaseSuccessAnalyticsCommand> succeeded =
        std::make_shared<Analytics::SendPurchaseSuccessAnalyticsCommand>(Sources());
    std::shared_ptr<Analytics::SendPurchaseFailureAnalyticsCommand> failed =
        std::make_shared<Analytics::SendPurchaseFailureAnalyticsCommand>(Sources());
    // This command and the two below go through the shared `sender`, while the three purchase
    // commands above take their own Sources; both routes end in the same `outlets`.
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> currency =
        std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile);
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> boosters =
        std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(sender, profile);
    std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> lives =
        std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile);
};

} // namespace Client::Runtime::Testing
