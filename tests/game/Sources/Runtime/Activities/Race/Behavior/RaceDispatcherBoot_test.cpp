#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime::Testing {
namespace {

// A port nobody listens on (below the ephemeral range the fake servers take): the offline
// start-up's requests are refused.
constexpr const char* Refused = "http://127.0.0.1:1";

// A returning player past the race's unlock level who left the game during a stage: a first
// start joins one (every other feature of the lobby seen, so that the lobby shows nothing of
// its own) and quits; the files it leaves are the second start's.
BootStorage PlayerInARunningStage() {
    BootWorld first(Refused);
    first.device.reachability = Engine::NetworkReachability::NotReachable;
    first.SeedProfile(30, 2);
    first.Boot();
    EXPECT_TRUE(first.Until([&] { return first.Ready() && !first.IsOpen(BootstrapScenes::Bootstrap); })) << first.Story();
    auto profile = first.App<PlayerProfile>();
    SeeLobbyFeatures(*profile);
    SeeNewAvatars(*profile);
    if (!profile->RaceData) profile->RaceData = std::make_shared<RaceData>();
    profile->RaceData->Unlocked = true;
    first.App<RaceService>()->StartRaceStage();
    EXPECT_TRUE(profile->RaceData->StageStarted) << first.Story();
    SavePlayerProfileCommand save(profile, first.data.path);
    save.Execute();
    EXPECT_TRUE(save.WaitUntilWritten(5s));
    return first.storage;
}

// The real start-up, offline, of that player: the dispatcher outlives "System_Bootstrap"; the
// lobby's race button opens the running stage's track, whose close leads back to the lobby; the
// dispatcher goes on through the switch to the game field, counts a won level as one step and
// moves the bots once a check period has passed.
TEST(RaceDispatcherBoot, TheDispatcherOfTheStartUpDrivesAStageWhateverIsShown) {
    BootStorage kept = PlayerInARunningStage();
    ASSERT_FALSE(::testing::Test::HasFailure());
    BootWorld world(Refused, kept);
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    Engine::Screen::SetSize(720, 1280);
    auto renderer = std::make_shared<Engine::HeadlessRenderer>();
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Testing::PlayerEye eye{*renderer, *input, [&] { world.Frame(); }};
    world.Boot();
    world.runtime->SetRenderer(renderer);
    world.runtime->SetInputSource(input);
    ASSERT_TRUE(world.Until([&] { return world.Ready() && !world.IsOpen(BootstrapScenes::Bootstrap); })) << world.Story();
    ASSERT_TRUE(world.runtime->Scenes().FindObjectOfType<RaceDispatcherBehaviorTree>()) << "it survives its scene's unload";

    auto profile = world.App<PlayerProfile>();
    ASSERT_TRUE(profile->RaceData && profile->RaceData->StageStarted) << "the stage of the last run goes on" << world.Story();
    const RaceStage& stage = *profile->RaceData->CurrentRaceStage;
    const auto player = [&] { return (*stage.Racers.Find(RaceService::PlayerKey))->CurrentRacePosition; };
    EXPECT_EQ(player(), 0);

    // The lobby's race button opens the stage's track, whose close leads back.
    const auto lobbyReleased = [&] {
        const Engine::Scene lobby = world.runtime->Scenes().GetSceneByName("Lobby");
        return lobby.IsLoaded() && lobby.Container() && !lobby.Container()->Resolve<LobbyNavigationBlockState>()->Value();
    };
    ASSERT_TRUE(world.Until([&] { return lobbyReleased() && static_cast<bool>(eye.Shows("Race")); })) << world.Story();
    ASSERT_TRUE(eye.TapText("Race"));
    ASSERT_TRUE(world.Until([&] { return world.IsOpen(RaceScene::Name) && static_cast<bool>(eye.Shows(RaceScene::CloseText)); }))
        << world.Story();
    EXPECT_FALSE(eye.Shows("Start")) << "no join screen while a stage runs";
    world.Until([] { return false; }, 1s); // the cars drive to their places
    EXPECT_TRUE(eye.ShowsAt("Level2", std::to_string(stage.StartLevel))) << "the player's car at the stage's start";
    ASSERT_TRUE(eye.TapText(RaceScene::CloseText));
    ASSERT_TRUE(world.Until([&] { return !world.IsOpen(RaceScene::Name); })) << world.Story();
    world.Frame();
    EXPECT_TRUE(eye.Shows("Play")) << "the lobby is back";
    EXPECT_TRUE(profile->RaceData->StageStarted) << "closing the screen leaves the stage running";

    // The activity dispatcher's switches, as Play and the level's way out ask for them.
    const auto switchTo = [&](const char* activity) {
        world.App<NextActivityIsReadyState>()->SetValue(false);
        world.runtime->Scenes().GetSceneByName(ActivityScenes::DispatcherScene).Container()->Resolve<ILoadNextActivityCommand>()->Execute(activity);
    };
    switchTo("GameField");
    ASSERT_TRUE(world.Until([&] { return world.IsOpen("Activity_Main"); })) << world.Story();
    profile->SetCurrentLevel(31);
    ASSERT_TRUE(world.Until([&] { return player() == 1; })) << world.Story();
    EXPECT_TRUE(world.App<ShowLobbyRaceUpdateState>()->Value());
    world.Until([] { return false; }, 200ms);
    EXPECT_EQ(player(), 1) << "one level, one step";

    switchTo("Lobby");
    world.clock->Advance(Engine::TimeSpan::FromSeconds(601));
    ASSERT_TRUE(world.Until([&] { return stage.RaceBotsUpdateCount == 1; })) << world.Story();
    EXPECT_FALSE(profile->RaceData->StageFinished);
}

} // namespace
} // namespace Client::Runtime::Testing
