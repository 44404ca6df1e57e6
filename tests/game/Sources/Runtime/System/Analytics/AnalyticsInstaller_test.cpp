/*
 * Checks the analytics bindings from two sides. The dispatcher tests run the application and
 * compare what the lobby, game-field and application containers resolve. The installer tests run
 * the installer on a bare container and swap the process-wide platform facade for one with a
 * recording tracker, so they judge the events that arrive at the platform. That facade is shared
 * state: each of these tests puts the previous one back. Profile, mode, shop and activity are
 * bound by the test before the installer runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendConfigurationResetAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "tests/game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"
#include "tests/packages/liveops/ShopItems.h"

namespace Client::Runtime::Testing {
namespace {

// The application-wide analytics bindings that exist so far, in installation order.
using AnalyticsBindings = std::tuple<Analytics::SendGenericAnalyticsEventCommand, GameStartTimeState, UsedPowerups,
                                     UsedReviveState, UsedPlayOnState, UsedRvUnlockState, Analytics::GameStartAnalyticsDataState>;

// The lobby and the game field resolve one instance of each, the application's; a value written
// from the lobby is there in the game field.
TEST_F(ActivityDispatcherTest, AnalyticsBindingsAreOneInstanceForLobbyAndGameField) {
    StartDispatcher();
    Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    // Written before the game field is loaded, so the same values read there later must have come
    // through a shared instance.
    Context("Lobby").Resolve<UsedReviveState>()->SetValue(2);
    Context("Lobby").Resolve<Analytics::GameStartAnalyticsDataState>()->SetValue(
        Analytics::SendGameStartAnalyticsCommand::EventData{Analytics::LevelPlayStatus::Continue, "Lobby"});
    // Pointers to void let instances of unrelated types share one list. Holding them also keeps
    // each instance alive, so a later object cannot take over a freed address and pass for the
    // same one.
    std::vector<std::shared_ptr<void>> fromLobby;
    // The null tuple pointer only carries the list of types and is never dereferenced. The fold
    // resolves them from left to right, which fixes the order of the list.
    [&]<typename... T>(std::tuple<T...>*) {
        (fromLobby.push_back(Context("Lobby").Resolve<T>()), ...);
    }(static_cast<AnalyticsBindings*>(nullptr));

    // The game field is loaded before the lobby is unloaded, as two separate requests with twenty
    // frames each to complete. The assertion below makes sure the lobby is really gone, so the
    // comparison does not lean on its container.
    Dispatcher<ILoadNextActivityCommand>()->Execute("GameField");
    driver.Step(20);
    Dispatcher<IUnloadActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    ASSERT_FALSE(scenes.GetSceneByName("Lobby").IsValid());
    std::size_t index = 0;
    // Takes the next stored pointer on each call, so it has to run over the same tuple in the same
    // order as the list was filled. The check for null comes first because two null pointers would
    // compare equal. The game field's context goes by its scene name, Activity_Main, not by its
    // activity name.
    const auto check = [&]<typename T>(T*) {
        const std::shared_ptr<void> lobby = fromLobby[index++];
        EXPECT_TRUE(lobby) << Engine::TypeNameOf<T>();
        EXPECT_EQ(std::shared_ptr<void>(Context("Activity_Main").Resolve<T>()), lobby) << Engine::TypeNameOf<T>();
        EXPECT_EQ(std::shared_ptr<void>(App<T>()), lobby) << Engine::TypeNameOf<T>();
    };
    [&]<typename... T>(std::tuple<T...>*) { (check(static_cast<T*>(nullptr)), ...); }(static_cast<AnalyticsBindings*>(nullptr));
    EXPECT_EQ(Context("Activity_Main").Resolve<UsedReviveState>()->Value(), 2);
    const auto pending = Context("Activity_Main").Resolve<Analytics::GameStartAnalyticsDataState>()->Value();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->LevelPlayStatus, Analytics::LevelPlayStatus::Continue);
    EXPECT_EQ(pending->Source, "Lobby");
}

// A fresh application starts them empty.
TEST_F(ActivityDispatcherTest, AnalyticsStatesStartEmpty) {
    // No pending game start is an absent value, while the counters and the start time read zero
    // from the beginning.
    EXPECT_FALSE(App<Analytics::GameStartAnalyticsDataState>()->Value());
    EXPECT_TRUE(App<UsedPowerups>()->Value().empty());
    EXPECT_EQ(App<UsedPlayOnState>()->Value(), 0);
    EXPECT_EQ(App<UsedRvUnlockState>()->Value(), 0);
    EXPECT_EQ(App<GameStartTimeState>()->Value(), 0.0f);
}

} // namespace
} // namespace Client::Runtime::Testing

namespace Client::Runtime::Testing {
namespace {

// Records what reaches the platform facade, which the bound sender's outlets reach.
class FacadeTrace final : public SolVendar::Analytics::AnalyticsTracker {
public:
    // In order of arrival. The tests read it after sending, and it stays valid after the facade is
    // swapped back because the test holds the tracker itself.
    std::vector<SolVendar::Analytics::Event> events;
    std::string Name() const override { return "FacadeTrace"; }

protected:
    // Keeps the whole event and ignores the time passed along with it.
    void LogEventImplementation(SolVendar::Analytics::Event e, std::optional<Engine::DateTime>) override { events.push_back(std::move(e)); }
};

// The typed commands, once per container, all over the one bound sender and the bound profile
// and game mode: an event from any of them reaches the platform with the profile's level and
// the game type of the mode (the bound one where the command reads the current mode).
TEST(AnalyticsInstallerTest, TypedCommandsShareTheSenderProfileAndMode) {
    // Kept for the restore further down. Up to that point the test uses only non-fatal
    // expectations, since a fatal one would return early and leave the recording facade in place
    // for later tests.
    const auto previous = SolVendar::Analytics::Analytics::SharedPointer();
    auto facade = std::make_shared<SolVendar::Analytics::Analytics>();
    auto trace = std::make_shared<FacadeTrace>();
    facade->AddTracker(trace);
    SolVendar::Analytics::Analytics::SetShared(facade);

    Engine::DiContainer container;
    auto profile = Analytics::Testing::TypedAnalyticsCommandsFixture::MakeProfile();
    auto mode = std::make_shared<GameModeState>();
    // The bound mode differs from the Journey mode that the rewards command is given below, so the
    // game type of an event shows which of the two it was taken from.
    mode->SetValue(GameMode::DailyChallenge);
    container.Bind<PlayerProfile>().FromInstance(profile);
    container.Bind<GameModeState>().FromInstance(mode);
    Analytics::AnalyticsInstaller installer;
    installer.InstallBindings(container);

    auto lives = container.Resolve<Analytics::SendLivesUpdateAnalyticsEventCommand>();
    // Resolving a second time must give the same command, not a new one.
    EXPECT_EQ(container.Resolve<Analytics::SendLivesUpdateAnalyticsEventCommand>(), lives);
    // No mode is passed here, so the event takes the bound one and goes out as Daily_Challenge.
    lives->Execute({-1, "Restart_Level", -1, "game_end"});
    // One call with two rewards sends two events in the order of the list: the coins as a
    // Currency_Transaction, the power-up as an Item_Transaction. Both carry the Journey mode given
    // in the call, not the bound one.
    container.Resolve<Analytics::SendRewardsAnalyticsCommand>()->Execute(
        {{{"coins", 5}, {"powerup_hand", 1}}, "Shop", "reward", GameMode::Journey, nullptr, "reward"});
    // An absent mode falls back to the bound one, so this event is a Daily_Challenge one as well.
    container.Resolve<Analytics::SendScreenInteractionAnalyticsEventCommand>()->Execute({"Play", "Lobby", std::nullopt, nullptr});
    // This event and the objective's end are sent without a game type, which the list of names
    // below shows as a dash.
    container.Resolve<Analytics::SendConfigurationResetAnalyticsEventCommand>()->Execute({"Leagues"});
    container.Resolve<Analytics::SendObjectiveEndAnalyticsEventCommand>()->Execute({"objective_id", "q", nullptr});
    {
        // The capture covers this one call, so the count of one can only come from it. The error
        // ends up in the log and does not reach the caller.
        Engine::ScopedLogCapture log;
        container.Resolve<Analytics::SendShopOpenAnalyticsEventCommand>()->Execute({"Lobby"}); // no shop: logged, not sent
        EXPECT_EQ(log->ExceptionCount(), 1u);
    }
    // Restored before the results are compared. The trace still holds the events.
    SolVendar::Analytics::Analytics::SetShared(previous);

    std::vector<std::string> names;
    for (const auto& e : trace->events) names.push_back(e.Name + " " + e.GameType.value_or("-"));
    EXPECT_EQ(names, (std::vector<std::string>{"Item_Transaction Daily_Challenge", "Currency_Transaction Journey",
                                               "Item_Transaction Journey", "Screen_Interaction Daily_Challenge",
                                               "Event_Configuration_Reset -", "Objective_End -"}));
    // Not every event has a level, so only those that carry the key are checked against the
    // profile's level.
    for (const auto& e : trace->events)
        if (e.Payload && e.Payload->Find("level")) {
            EXPECT_EQ(*e.Payload->Find("level"), SolVendar::Analytics::PayloadValue(5));
        }
}

// Sends through the installer's bindings into a trace of the platform facade.
struct InstalledAnalytics {
    // Initialised before the constructor body replaces the shared facade, so it holds the one to
    // go back to.
    std::shared_ptr<SolVendar::Analytics::Analytics> previous = SolVendar::Analytics::Analytics::SharedPointer();
    std::shared_ptr<FacadeTrace> trace = std::make_shared<FacadeTrace>();
    Engine::DiContainer container;

    // Swaps the facade and binds the profile, but does not install yet: a test adds its own shop,
    // mode or activity first and then calls Install.
    InstalledAnalytics() {
        auto facade = std::make_shared<SolVendar::Analytics::Analytics>();
        facade->AddTracker(trace);
        SolVendar::Analytics::Analytics::SetShared(facade);
        container.Bind<PlayerProfile>().FromInstance(Analytics::Testing::TypedAnalyticsCommandsFixture::MakeProfile());
    }
    // Restoring in the destructor also covers a test that returns early from a failed ASSERT.
    ~InstalledAnalytics() { SolVendar::Analytics::Analytics::SetShared(previous); }
    // Called once per object, after the test's own bindings. The installer is a local and is gone
    // on return, so what it set up has to live on in the container.
    void Install() {
        Analytics::AnalyticsInstaller installer;
        installer.InstallBindings(container);
    }
};

// Store_Open reads the live-operations shop (its sections in the answer's order) and the client's
// creatives when they are bound.
TEST(AnalyticsInstallerTest, ShopOpenReadsTheShopStateAndTheClientsCreatives) {
    InstalledAnalytics a;
    auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
    shop->Id = 9;
    shop->ConfigRef = "cfg_3";
    // The section named with b is added before the one with a, so the expected
    // bundle_1,coins_s,coins_m holds only if the sections keep the order they were added in.
    // Sorting them by name would put the coins first.
    shop->Sections["b_bundles"].Items = {SolVendar::LiveOpsSdk::Testing::StoreItem("bundle_1", "com.bundle_1", 9.99f)};
    shop->Sections["a_coins"].Items = {SolVendar::LiveOpsSdk::Testing::StoreItem("coins_s", "com.coins_s", 0.99f),
                                     SolVendar::LiveOpsSdk::Testing::StoreItem("coins_m", "com.coins_m", 1.99f)};
    auto state = std::make_shared<ShopState>();
    state->SetValue(shop);
    auto client = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    // The ids of the held creatives are joined in their order, which gives the ccv_id text 4,8.
    client->HeldCreatives = {SolVendar::LiveOpsSdk::Testing::NewCreative(4), SolVendar::LiveOpsSdk::Testing::NewCreative(8)};
    a.container.Bind<ShopState>().FromInstance(state);
    a.container.Bind<SolVendar::LiveOpsSdk::LiveOps>().FromInstance(client);
    a.Install();
    a.container.Resolve<Analytics::SendShopOpenAnalyticsEventCommand>()->Execute({"Lobby"});
    ASSERT_EQ(a.trace->events.size(), 1u);
    const auto& e = a.trace->events[0];
    EXPECT_EQ(e.ArgumentValue, "bundle_1,coins_s,coins_m");
    ASSERT_TRUE(e.Payload);
    EXPECT_EQ(*e.Payload->Find("catalog_id"), SolVendar::Analytics::PayloadValue(9));
    EXPECT_EQ(*e.Payload->Find("config_ref"), SolVendar::Analytics::PayloadValue("cfg_3"));
    EXPECT_EQ(*e.Payload->Find("ccv_id"), SolVendar::Analytics::PayloadValue("4,8"));
}

// Before the shop preload has stored a shop, Store_Open logs and sends nothing.
TEST(AnalyticsInstallerTest, ShopOpenBeforeTheShopIsFetchedSendsNothing) {
    InstalledAnalytics a;
    // Here the state is bound but holds no shop, unlike the earlier test where no shop state is
    // bound at all. Both end in one logged exception and no event.
    a.container.Bind<ShopState>().FromInstance(std::make_shared<ShopState>());
    a.Install();
    Engine::ScopedLogCapture log;
    a.container.Resolve<Analytics::SendShopOpenAnalyticsEventCommand>()->Execute({"Lobby"});
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(a.trace->events.empty());
}

struct SwitchCase {
    const char* what;
    // The mode as text, or nothing when the caller leaves the choice to the current mode.
    std::optional<std::string> mode;
    std::string gameType;
    // How many warnings the call may log. This is what tells a recognised text from one that fell
    // back to the current mode.
    std::size_t warnings;
};

// The settings switches' screen interactions reach the typed command: the element, the screen,
// the extra entries as text; a mode by member name or game type, none or an unknown text (warned)
// for the current one.
TEST(AnalyticsInstallerTest, SettingsSwitchInteractionsGoThroughTheTypedCommand) {
    // The current mode is the daily challenge in each row. The Journey row therefore proves that
    // the text is used. The Daily_Challenge row gives the same game type as a fallback would, and
    // only its zero warnings show that the text was understood; Arcade gives that game type with
    // one warning.
    const SwitchCase cases[] = {
        {"no mode: the current one", std::nullopt, "Daily_Challenge", 0},
        {"a member name", "Journey", "Journey", 0},
        {"a game type", "Daily_Challenge", "Daily_Challenge", 0},
        {"unknown text", "Arcade", "Daily_Challenge", 1},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new container, facade and trace for each row, so the event count starts at zero and
        // the previous facade is back before the next row begins.
        InstalledAnalytics a;
        auto mode = std::make_shared<GameModeState>();
        mode->SetValue(GameMode::DailyChallenge);
        a.container.Bind<GameModeState>().FromInstance(mode);
        a.Install();
        Engine::ScopedLogCapture log;
        // Resolved by its interface, so the call passes through the conversion from the text mode
        // to the typed command.
        a.container.Resolve<Analytics::ISendScreenInteractionAnalyticsEventCommand>()->Execute(
            {"Music", "Settings", c.mode, {{"from", "on"}, {"to", "off"}}});
        ASSERT_EQ(a.trace->events.size(), 1u);
        const auto& e = a.trace->events[0];
        EXPECT_EQ(e.Name, "Screen_Interaction");
        EXPECT_EQ(e.ArgumentType, "screen_element");
        EXPECT_EQ(e.ArgumentValue, "Music");
        EXPECT_EQ(e.ScreenName, "Settings");
        EXPECT_EQ(e.GameType, c.gameType);
        ASSERT_TRUE(e.Payload);
        // The payload is compared as a whole, so an added entry, such as the profile's level,
        // would fail here.
        EXPECT_EQ(*e.Payload, (SolVendar::Analytics::ObjectPayload{{"from", SolVendar::Analytics::PayloadValue("on")},
                                                                   {"to", SolVendar::Analytics::PayloadValue("off")}}));
        // Counts warnings only. The event is sent in the unknown-text row too.
        EXPECT_EQ(log->Count(Engine::LogLevel::Warning), c.warnings);
    }
}

// The purchase reports are bound once each over the shop state and the current activity (the
// success reports' attribution copy needs the platform's attribution service: their own tests).
TEST(AnalyticsInstallerTest, PurchaseReportsReadTheBoundShopAndActivity) {
    InstalledAnalytics a;
    auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
    // The failure report looks the item up in this list. Its product com.bundle_1 is the second
    // entry, so the position expected below is 1, counted from zero.
    shop->StoreProductIds = {"com.coins_s", "com.bundle_1"};
    auto state = std::make_shared<ShopState>();
    state->SetValue(shop);
    auto activity = std::make_shared<CurrentActivityState>();
    activity->SetValue("Lobby");
    a.container.Bind<ShopState>().FromInstance(state);
    // One instance under both its own type and its interface, so a command finds the same activity
    // whichever of the two it asks for.
    a.container.Bind<CurrentActivityState, ICurrentActivityState>().FromInstance(activity);
    a.Install();
    auto failure = a.container.Resolve<Analytics::SendPurchaseFailureAnalyticsCommand>();
    EXPECT_EQ(a.container.Resolve<Analytics::SendPurchaseFailureAnalyticsCommand>(), failure);
    failure->Execute({SolVendar::LiveOpsSdk::Testing::StoreItem("bundle_1", "com.bundle_1", 9.99f), 0, 0, 0, {"com.bundle_1", ""}, "cancelled", "Shop"});
    // The source expected in this event is Lobby, which comes from the bound activity and not from
    // the Piggy_Bank text passed here.
    a.container.Resolve<Analytics::SendPiggyBankPurchaseStartedAnalyticsCommand>()->Execute(
        {SolVendar::LiveOpsSdk::Testing::StoreItem("piggy", "com.piggy", 2.99f), "Piggy_Bank"});
    ASSERT_EQ(a.trace->events.size(), 2u);
    EXPECT_EQ(*a.trace->events[0].Payload->Find("position"), SolVendar::Analytics::PayloadValue(1));
    // The failure report carries no game type. No game mode was bound in this test either.
    EXPECT_FALSE(a.trace->events[0].GameType);
    EXPECT_EQ(*a.trace->events[1].Payload->Find("source "), SolVendar::Analytics::PayloadValue("Lobby"));
}

} // namespace
} // namespace Client::Runtime::Testing
