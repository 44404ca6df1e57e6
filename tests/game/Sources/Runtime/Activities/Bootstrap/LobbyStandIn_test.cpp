#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Bootstrap/LobbyStandIn.h"
#include "game/Sources/Runtime/Activities/GameField/States/GameModeState.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"

namespace Client::Runtime::Testing {
namespace {

// A returning player boots offline into the lobby and presses Play: the dispatcher switches to
// "GameField" with the pending Game_Start (Continue only with a saved level, sent by the game
// field's start-up) and the journey mode, the press is reported, the lobby goes; a second press while the
// first runs changes nothing.
TEST(LobbyStandInTest, PlaySwitchesToTheGameFieldWithThePendingStart) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a level left unfinished" : "nothing saved");
        BootWorld world;
        world.device.reachability = Engine::NetworkReachability::NotReachable;
        world.SeedProfile(3, 2);
        if (saved) std::ofstream(world.data.path / "saved_level.json") << "{}";
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "Lobby"; })) << world.Story();
        ASSERT_TRUE(world.Until([&] { return !world.IsOpen("System_Bootstrap"); })) << world.Story();
        EXPECT_EQ(world.App<Analytics::GameStartAnalyticsDataState>()->Value(), std::nullopt);

        Engine::Ref<LobbyPlayBehaviorTree> play = world.runtime->Scenes().FindObjectOfType<LobbyPlayBehaviorTree>();
        ASSERT_TRUE(play);
        EXPECT_EQ(play->GetGameObject().Name(), LobbyStandIn::PlayButtonName);
        Engine::Ref<Engine::Button> button = play->GetGameObject().GetComponent<Engine::Button>();
        ASSERT_TRUE(button);
        button->onClick.Invoke();
        button->onClick.Invoke();

        ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "GameField"; })) << world.Story();
        // The game field's start-up sends the pending Game_Start and clears it.
        EXPECT_TRUE(world.Until([&] { return !world.App<Analytics::GameStartAnalyticsDataState>()->Value(); })) << world.Story();
        std::vector<const SolVendar::Analytics::Event*> starts;
        for (const auto& event : world.events->events)
            if (event.Name == "Game_Start") starts.push_back(&event);
        ASSERT_EQ(starts.size(), 1u) << world.Story();
        EXPECT_EQ(starts[0]->ArgumentValue, std::optional<std::string>(saved ? "Continue" : "New"));
        EXPECT_EQ(world.App<GameModeState>()->Value(), GameMode::Journey);

        std::vector<const SolVendar::Analytics::Event*> presses;
        for (const auto& event : world.events->events)
            if (event.Name == "Screen_Interaction") presses.push_back(&event);
        ASSERT_EQ(presses.size(), 1u) << world.Story();
        EXPECT_EQ(presses[0]->ArgumentType, std::optional<std::string>("screen_element"));
        EXPECT_EQ(presses[0]->ArgumentValue, std::optional<std::string>("PlayButton"));
        EXPECT_EQ(presses[0]->ScreenName, std::optional<std::string>("Lobby"));
        EXPECT_TRUE(world.Until([&] { return !world.IsOpen("Lobby"); })) << world.Story();
        EXPECT_GE(world.At("+Activity_Main"), 0) << world.Story();
    }
}

} // namespace
} // namespace Client::Runtime::Testing
