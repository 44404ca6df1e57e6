#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"
#include "tests/game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherTest.h"

namespace Client::Runtime::Testing {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// One script of the hand-shake: requests, frames and checks, one per line.
//   load <name> | unload <name> | reload | debug on | run <frames>
//   trace <entries...>   the trace since the last check ("+scene", "-scene", "changed:name")
//   list <names...>      AllLoadedActivitiesList, in order
//   switched true|false  SwitchedFromDifferentActivityState
//   ready true|false     NextActivityIsReadyState
//   error <text>         the log holds an error line containing the text
struct HandshakeCase {
    const char* name;
    bool debugAtWake;
    std::vector<std::string> script;
};

void PrintTo(const HandshakeCase& row, std::ostream* out) { *out << row.name; }

class HandshakeTrace : public ActivityDispatcherTest, public ::testing::WithParamInterface<HandshakeCase> {
protected:
    void Play(const std::string& line) {
        SCOPED_TRACE(line);
        std::vector<std::string> words = Words(line);
        const std::string verb = words.front();
        words.erase(words.begin());
        const std::string argument = words.empty() ? "" : words.front();
        if (verb == "load") {
            Dispatcher<ILoadNextActivityCommand>()->Execute(argument);
        } else if (verb == "unload") {
            Dispatcher<IUnloadActivityCommand>()->Execute(argument);
        } else if (verb == "reload") {
            Dispatcher<IReloadCurrentActivityCommand>()->Execute();
        } else if (verb == "debug") {
            debugSwitch->EnableDebugMenu();
        } else if (verb == "run") {
            driver.Step(std::stoi(argument));
        } else if (verb == "trace") {
            EXPECT_EQ(TakeTrace(), words);
        } else if (verb == "list") {
            EXPECT_EQ(LoadedActivities(), words);
        } else if (verb == "switched") {
            EXPECT_EQ(Dispatcher<SwitchedFromDifferentActivityState>()->Value(), argument == "true");
        } else if (verb == "ready") {
            EXPECT_EQ(App<NextActivityIsReadyState>()->Value(), argument == "true");
        } else if (verb == "error") {
            EXPECT_TRUE(log->Contains(line.substr(line.find(' ') + 1)));
        } else {
            FAIL() << "unknown script line";
        }
    }
};

TEST_P(HandshakeTrace, FollowsTheScript) {
    if (GetParam().debugAtWake) debugSwitch->EnableDebugMenu();
    StartDispatcher();
    for (const std::string& line : GetParam().script) Play(line);
}

// Every load is given far more frames than it needs; "run 1" steps show what holds while a
// branch is still running.
INSTANTIATE_TEST_SUITE_P(
    ActivityDispatcher, HandshakeTrace,
    ::testing::Values(
        HandshakeCase{"NothingBeforeTheFirstRequest", false,
                      {"run 30", "trace", "list", "switched false", "ready false"}},
        HandshakeCase{"FirstRequestLoadsTheLobbyThroughTheQueue", false,
                      {"load Lobby", "ready false", "run 1", "list Lobby", "trace changed:Lobby", "run 20",
                       "trace +Lobby +LobbyNavigation", "list Lobby", "switched false", "ready true"}},
        HandshakeCase{"LobbyToGameFieldKeepsBothListedUntilTheUnloadEnds", false,
                      {"load Lobby", "run 20", "trace changed:Lobby +Lobby +LobbyNavigation", "load GameField",
                       "ready false", "run 20", "trace changed:GameField +Activity_Main", "list Lobby GameField",
                       "switched true", "ready true", "unload Lobby", "run 1", "trace -Lobby -LobbyNavigation",
                       "list Lobby GameField", "run 20", "list GameField", "trace", "switched true"}},
        HandshakeCase{"ReloadUnloadsTheGameFieldCompletelyBeforeLoadingItAgain", true,
                      {"load Lobby", "run 20", "load GameField", "run 20", "unload Lobby", "run 20",
                       "trace changed:Lobby +Lobby +LobbyNavigation changed:GameField +Activity_Main +DebugInfo "
                       "-Lobby -LobbyNavigation",
                       "switched true", "reload", "run 1", "switched false", "run 20",
                       "trace -Activity_Main -DebugInfo +Activity_Main +DebugInfo", "list GameField", "switched false",
                       "ready true"}},
        HandshakeCase{"UnloadBeforeTheLoadEndedIsServedRightAfterIt", false,
                      {"load Lobby", "run 1", "unload Lobby", "run 20",
                       "trace changed:Lobby +Lobby +LobbyNavigation -Lobby -LobbyNavigation", "list"}},
        HandshakeCase{"UnloadOfAnActivityNotLoadedStaysPendingUntilItsLoadEnds", false,
                      {"load Lobby", "unload GameField", "run 30", "trace changed:Lobby +Lobby +LobbyNavigation",
                       "list Lobby", "load GameField", "run 30", "trace changed:GameField +Activity_Main -Activity_Main",
                       "list Lobby", "switched true"}},
        HandshakeCase{"SecondLoadRequestBeforeTheFirstIsServedReplacesIt", false,
                      {"load Lobby", "load GameField", "run 30", "trace changed:Lobby changed:GameField +Activity_Main",
                       "list GameField", "switched false"}},
        HandshakeCase{"RequestDuringALoadIsServedAfterIt", false,
                      {"load Lobby", "run 1", "load GameField", "run 30",
                       "trace changed:Lobby changed:GameField +Lobby +LobbyNavigation +Activity_Main",
                       "list Lobby GameField", "switched true"}},
        HandshakeCase{"AskingForTheCurrentLoadedActivityOnlyClearsTheReadyFlag", false,
                      {"load Lobby", "run 20", "ready true", "trace changed:Lobby +Lobby +LobbyNavigation", "load Lobby",
                       "ready false", "run 30", "trace changed:Lobby", "ready false", "list Lobby"}},
        HandshakeCase{"DebugSwitchTurnedOnAfterWakeLeavesTheGameFieldOneScene", false,
                      {"debug on", "load GameField", "run 30", "trace changed:GameField +Activity_Main",
                       "list GameField"}},
        HandshakeCase{"UnknownNameRaisesAndTheNextValidRequestIsServed", false,
                      {"load Shop", "run 3", "error There is no activity 'Shop' to load", "trace changed:Shop",
                       "load Lobby", "run 30", "trace changed:Lobby +Lobby +LobbyNavigation", "list Lobby",
                       "switched false"}}),
    [](const ::testing::TestParamInfo<HandshakeCase>& info) { return std::string(info.param.name); });

// The scenes the dispatcher loads resolve its commands and states through its context, and
// the application's states through it; the command they get serves requests.
TEST_F(ActivityDispatcherTest, ActivitySceneResolvesTheDispatcherBindings) {
    StartDispatcher();
    Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    ASSERT_TRUE(scenes.GetSceneByName("Lobby").IsLoaded());
    Engine::GameObject& root = *scenes.GetSceneByName("Lobby").GetRootGameObjects().front();
    auto tree = root.GetComponent<ReadyAfterTicksTree>();
    ASSERT_TRUE(tree);

    EXPECT_EQ(tree->loadNextActivity, Dispatcher<ILoadNextActivityCommand>());
    EXPECT_EQ(tree->allLoadedActivities, Dispatcher<AllLoadedActivitiesList>());
    EXPECT_EQ(tree->ready, App<NextActivityIsReadyState>());
    EXPECT_EQ(Context("Lobby").Resolve<IUnloadActivityCommand>(), Dispatcher<IUnloadActivityCommand>());

    TakeTrace();
    // as a lobby tree asks for the switch
    BehaviorTree::CommandExtensions::ExecuteAsNode(tree->loadNextActivity, std::string("GameField"))->Execute();
    driver.Step(20);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"changed:GameField", "+Activity_Main"}));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

// A reload asked for before any activity was loaded raises once (logged by the instruction);
// the request is gone and the loop goes on.
TEST_F(ActivityDispatcherTest, ReloadBeforeAnyLoadRaisesOnceAndTheLoopGoesOn) {
    StartDispatcher();
    Dispatcher<IReloadCurrentActivityCommand>()->Execute();
    driver.Step(10);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("The current activity absent has not been loaded; there is nothing to reload."));

    Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"changed:Lobby", "+Lobby", "+LobbyNavigation"}));
}

// There is no time-out: a scene that never reports loaded keeps the load branch running, and
// no other request is served meanwhile. Here the loader's table already names
// "LobbyNavigation", so the queue refuses it and the engine never opens it.
TEST_F(ActivityDispatcherTest, SceneThatNeverLoadsHoldsTheDispatcher) {
    App<BTE::Assets::LoadedScenesState>()->Scenes().emplace("LobbyNavigation", Engine::AssetSceneHandle());
    StartDispatcher();
    Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
    driver.Step(30);
    EXPECT_TRUE(log->Contains("The scene LobbyNavigation is already loaded!"));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"changed:Lobby", "+Lobby"}));

    Dispatcher<IUnloadActivityCommand>()->Execute("Lobby");
    Dispatcher<IReloadCurrentActivityCommand>()->Execute();
    driver.Step(30);
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{});
    EXPECT_EQ(LoadedActivities(), std::vector<std::string>{"Lobby"});
    EXPECT_TRUE(scenes.GetSceneByName("Lobby").IsLoaded());
}

} // namespace
} // namespace Client::Runtime::Testing
