#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelUsageStates.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"
#include "game/Sources/Runtime/System/Analytics/SendConfigurationResetAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "tests/game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherTest.h"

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
    Context("Lobby").Resolve<UsedReviveState>()->SetValue(2);
    Context("Lobby").Resolve<Analytics::GameStartAnalyticsDataState>()->SetValue(
        Analytics::SendGameStartAnalyticsCommand::EventData{Analytics::LevelPlayStatus::Continue, "Lobby"});
    std::vector<std::shared_ptr<void>> fromLobby;
    [&]<typename... T>(std::tuple<T...>*) {
        (fromLobby.push_back(Context("Lobby").Resolve<T>()), ...);
    }(static_cast<AnalyticsBindings*>(nullptr));

    Dispatcher<ILoadNextActivityCommand>()->Execute("GameField");
    driver.Step(20);
    Dispatcher<IUnloadActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    ASSERT_FALSE(scenes.GetSceneByName("Lobby").IsValid());
    std::size_t index = 0;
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
    std::vector<SolVendar::Analytics::Event> events;
    std::string Name() const override { return "FacadeTrace"; }

protected:
    void LogEventImplementation(SolVendar::Analytics::Event e, std::optional<Engine::DateTime>) override { events.push_back(std::move(e)); }
};

// The typed commands, once per container, all over the one bound sender and the bound profile
// and game mode: an event from any of them reaches the platform with the profile's level and
// the game type of the mode (the bound one where the command reads the current mode).
TEST(AnalyticsInstallerTest, TypedCommandsShareTheSenderProfileAndMode) {
    const auto previous = SolVendar::Analytics::Analytics::SharedPointer();
    auto facade = std::make_shared<SolVendar::Analytics::Analytics>();
    auto trace = std::make_shared<FacadeTrace>();
    facade->AddTracker(trace);
    SolVendar::Analytics::Analytics::SetShared(facade);

    Engine::DiContainer container;
    auto profile = Analytics::Testing::TypedAnalyticsCommandsFixture::MakeProfile();
    auto mode = std::make_shared<GameModeState>();
    mode->SetValue(GameMode::DailyChallenge);
    container.Bind<PlayerProfile>().FromInstance(profile);
    container.Bind<GameModeState>().FromInstance(mode);
    Analytics::AnalyticsInstaller installer;
    installer.InstallBindings(container);

    auto lives = container.Resolve<Analytics::SendLivesUpdateAnalyticsEventCommand>();
    EXPECT_EQ(container.Resolve<Analytics::SendLivesUpdateAnalyticsEventCommand>(), lives);
    lives->Execute({-1, "Restart_Level", -1, "game_end"});
    container.Resolve<Analytics::SendRewardsAnalyticsCommand>()->Execute(
        {{{"coins", 5}, {"powerup_hand", 1}}, "Shop", "reward", GameMode::Journey, nullptr, "reward"});
    container.Resolve<Analytics::SendScreenInteractionAnalyticsEventCommand>()->Execute({"Play", "Lobby", std::nullopt, nullptr});
    container.Resolve<Analytics::SendConfigurationResetAnalyticsEventCommand>()->Execute({"Leagues"});
    container.Resolve<Analytics::SendObjectiveEndAnalyticsEventCommand>()->Execute({"objective_id", "q", nullptr});
    {
        Engine::ScopedLogCapture log;
        container.Resolve<Analytics::SendShopOpenAnalyticsEventCommand>()->Execute({"Lobby"}); // no shop: logged, not sent
        EXPECT_EQ(log->ExceptionCount(), 1u);
    }
    SolVendar::Analytics::Analytics::SetShared(previous);

    std::vector<std::string> names;
    for (const auto& e : trace->events) names.push_back(e.Name + " " + e.GameType.value_or("-"));
    EXPECT_EQ(names, (std::vector<std::string>{"Item_Transaction Daily_Challenge", "Currency_Transaction Journey",
                                               "Item_Transaction Journey", "Screen_Interaction Daily_Challenge",
                                               "Event_Configuration_Reset -", "Objective_End -"}));
    for (const auto& e : trace->events)
        if (e.Payload && e.Payload->Find("level")) {
            EXPECT_EQ(*e.Payload->Find("level"), SolVendar::Analytics::PayloadValue(5));
        }
}

} // namespace
} // namespace Client::Runtime::Testing
