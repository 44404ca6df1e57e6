#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/States/LevelUsageStates.h"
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
