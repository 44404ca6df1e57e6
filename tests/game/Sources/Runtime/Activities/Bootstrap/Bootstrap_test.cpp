#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Client::Runtime::Testing {
namespace {

const std::vector<std::string> DispatcherScenes = {"CheckConnectionDispatcher", "StreakDispatcher", "DailyRewardsDispatcher",
                                                   "AdBreakDispatcher",         "LivesCounter",     "LeagueLeaderboardChecker"};

// The url of a loopback port that nobody listens on any more.
std::string ClosedPort() {
    Fakes::FakeGameServer gone;
    gone.Start();
    std::string url = gone.BaseUrl();
    gone.Stop();
    return url;
}

// Per situation: the first activity, whether the init call counted, the bounds of the virtual
// time at which the activity is ready, and the start-up's visible order.
TEST(BootstrapTest, EachSituationEndsInItsFirstActivity) {
    struct Case {
        const char* name;
        enum { Online, Offline, ServerDown } network;
        int level; // -1: an empty folder (a new player)
        bool savedLevel;
        const char* activity;
        bool initCallSucceeded;
        double readyAfterMs; // at least
        double readyBeforeMs;
    };
    const std::vector<Case> cases = {
        {"online, level 3", Case::Online, 3, false, "Lobby", true, 0, 3000},
        {"offline, new player", Case::Offline, -1, false, "GameField", false, 0, 1500},
        {"offline, unfinished first level", Case::Offline, -1, true, "GameField", false, 0, 1500},
        {"servers down, level 3", Case::ServerDown, 3, false, "Lobby", false, 3000, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fakes::FakeGameServer server;
        std::string url;
        if (c.network == Case::Online) {
            server.Start();
            url = server.BaseUrl();
        } else if (c.network == Case::ServerDown) {
            url = ClosedPort();
        }
        BootWorld world(url);
        world.device.reachability =
            c.network == Case::Offline ? Engine::NetworkReachability::NotReachable : Engine::NetworkReachability::LocalNetwork;
        if (c.level >= 0) world.SeedProfile(c.level, 2);
        if (c.savedLevel) std::ofstream(world.data.path / "saved_level.json") << "{}";
        world.Boot();

        ASSERT_TRUE(world.Until([&] { return world.Ready(); })) << "no first activity: " << world.Story();
        const double readyAt = world.VirtualMs();
        EXPECT_EQ(world.Activity(), c.activity);
        EXPECT_TRUE(world.runtime->Scenes().FindObjectOfType<LoaderBehaviorTree>(true)) << "the loading screen is still up";
        EXPECT_GE(readyAt, c.readyAfterMs);
        EXPECT_LT(readyAt, c.readyBeforeMs);
        EXPECT_EQ(world.App<InitCallSucceeded>()->Value(), c.initCallSucceeded);
        auto profile = world.App<PlayerProfile>();
        EXPECT_EQ(profile->SessionsCount, c.level >= 0 ? 3 : 1) << "the session is counted once";

        // The long-lived scenes, the activity's scenes after the dispatcher and "Background".
        EXPECT_TRUE(world.Until([&] {
            for (const auto& scene : DispatcherScenes)
                if (!world.IsOpen(scene)) return false;
            return !world.IsOpen("System_Bootstrap");
        })) << "the dispatcher scenes open and the start-up scene goes";
        const std::string first = c.level >= 0 ? "+Lobby" : "+Activity_Main";
        ASSERT_GE(world.At(first), 0);
        EXPECT_LT(world.At("+ActivityDispatcher"), world.At(first));
        EXPECT_LT(world.At("+Background"), world.At("+StartActivityLoading"));
        EXPECT_LT(world.At("+StartActivityLoading"), world.At(first));
        EXPECT_GE(world.At("-System_Bootstrap"), 0);
        for (const auto& scene : {"System_Audio", "System_GUI_Camera", "System_Input", "WeeklyQuestsDispatcher"})
            EXPECT_TRUE(world.IsOpen(scene)) << scene;

        std::vector<std::string> triggers;
        for (const auto& call : world.liveOps->Calls)
            if (call.name == "Trigger") triggers.push_back(call.key);
        if (c.level >= 0) {
            EXPECT_TRUE(triggers.empty());
        } else {
            EXPECT_EQ(triggers, (std::vector<std::string>{"creative_load", "creative_load_2"}));
            // The start-up's record reaches the game field's start-up, which sends Game_Start
            // with it and clears it.
            ASSERT_TRUE(world.Until([&] { return world.SentPayload("Game_Start") != nullptr; }, 5s)) << world.Story();
            const auto start = world.SentPayload("Game_Start");
            EXPECT_EQ(start->value("source", ""), "Loading_Screen") << start->dump();
            std::optional<std::string> startType;
            for (const auto& e : world.events->events)
                if (e.Name == "Game_Start") startType = e.ArgumentValue;
            EXPECT_EQ(startType, std::optional<std::string>(c.savedLevel ? "Continue" : "New"));
            EXPECT_FALSE(world.App<Analytics::GameStartAnalyticsDataState>()->Value().has_value());
        }
        if (c.network == Case::Online) {
            EXPECT_EQ(server.Http().Requests("/api/v4/install_init").size(), 1u);
        }

        // The loading screen ends with the start events and goes.
        ASSERT_TRUE(world.Until([&] { return world.SentPayload("App_Start") != nullptr; }, 10s)) << world.Story();
        const auto appStart = world.SentPayload("App_Start");
        EXPECT_EQ(appStart->value("timeout", false), !c.initCallSucceeded);
        EXPECT_EQ(appStart->value("first_startup", false), c.level < 0);
        // A new player's first level has started by then: its round's id replaces the loader's.
        if (c.level >= 0) EXPECT_EQ(appStart->value("game_round_id", 0), c.level + 1);
        else EXPECT_EQ(appStart->value("game_round_id", std::string()), world.SentPayload("Game_Start")->value("game_round_id", std::string("none")));
        ASSERT_NE(world.SentPayload("Currency_Balance"), nullptr);
        EXPECT_TRUE(world.Until([&] { return !world.runtime->Scenes().FindObjectOfType<LoaderBehaviorTree>(true); }, 2s))
            << "the loading screen is destroyed after its fade-out";
    }
}

// An ad break shown before the dispatcher scenes load has opened "AdBreakDispatcher" already:
// it stays the only one.
TEST(BootstrapTest, AnAdBreakDispatcherOpenedEarlierStaysTheOnlyOne) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.Boot();
    ASSERT_TRUE(world.runtime->Scenes().LoadSceneAsync("AdBreakDispatcher", Engine::LoadSceneMode::Additive));
    ASSERT_TRUE(world.Until([&] { return world.IsOpen("LeagueLeaderboardChecker") && !world.IsOpen("System_Bootstrap"); }));
    world.Until([] { return false; }, 2000ms);
    EXPECT_EQ(world.OpenCount("AdBreakDispatcher"), 1);
}

} // namespace
} // namespace Client::Runtime::Testing
