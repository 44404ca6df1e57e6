#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Race/Behavior/RaceDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"

namespace Client::Runtime::Testing {
namespace {

// The real start-up, offline, of a player past the race's unlock level who joins a stage in the
// lobby: the dispatcher outlives "System_Bootstrap" and the switch to the game field, counts a
// won level as one step and moves the bots once a check period has passed.
TEST(RaceDispatcherBoot, TheDispatcherOfTheStartUpDrivesAStageWhateverIsShown) {
    BootWorld world(ClosedPort());
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.SeedProfile(30, 2);
    world.Boot();
    ASSERT_TRUE(world.Until([&] { return world.Ready() && !world.IsOpen(BootstrapScenes::Bootstrap); })) << world.Story();
    ASSERT_TRUE(world.runtime->Scenes().FindObjectOfType<RaceDispatcherBehaviorTree>()) << "it survives its scene's unload";

    auto profile = world.App<PlayerProfile>();
    if (!profile->RaceData) profile->RaceData = std::make_shared<RaceData>();
    profile->RaceData->Unlocked = true;
    world.App<RaceService>()->StartRaceStage();
    ASSERT_TRUE(profile->RaceData->StageStarted) << world.Story();
    const RaceStage& stage = *profile->RaceData->CurrentRaceStage;
    const auto player = [&] { return (*stage.Racers.Find(RaceService::PlayerKey))->CurrentRacePosition; };

    world.App<CurrentActivityState>()->SetValue(std::string("GameField"));
    ASSERT_TRUE(world.Until([&] { return world.IsOpen("Activity_Main"); })) << world.Story();
    profile->SetCurrentLevel(31);
    ASSERT_TRUE(world.Until([&] { return player() == 1; })) << world.Story();
    EXPECT_TRUE(world.App<ShowLobbyRaceUpdateState>()->Value());
    world.Until([] { return false; }, 200ms);
    EXPECT_EQ(player(), 1) << "one level, one step";

    world.App<CurrentActivityState>()->SetValue(std::string("Lobby"));
    world.clock->Advance(Engine::TimeSpan::FromSeconds(601));
    ASSERT_TRUE(world.Until([&] { return stage.RaceBotsUpdateCount == 1; })) << world.Story();
    EXPECT_FALSE(profile->RaceData->StageFinished);
}

} // namespace
} // namespace Client::Runtime::Testing
