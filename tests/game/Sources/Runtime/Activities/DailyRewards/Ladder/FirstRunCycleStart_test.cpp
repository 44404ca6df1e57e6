#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/State/FirstRunState.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"

namespace Client::Runtime::Testing {
namespace {

// The ladder's cycle starts sent to the platform analytics, as "argument | screen".
std::vector<std::string> CycleStarts(BootWorld& world) {
    std::vector<std::string> starts;
    for (const auto& event : world.events->events) {
        if (event.Name != "Event_Start" || !event.Payload) continue;
        if (SolVendar::Analytics::ToJson(*event.Payload).value("type", "") != "DailyRewards") continue;
        starts.push_back(event.ArgumentType.value_or("-") + "=" + event.ArgumentValue.value_or("-") + " | " +
                         event.ScreenName.value_or("-"));
    }
    return starts;
}

// Mended: the start-up counts the session before "DailyRewardsDispatcher" loads, so a check of
// SessionsCount 0 there never saw a new player; the run that began with 0 sends the first
// cycle start once, a returning player's none.
TEST(DailyRewardsFirstRun, OnlyTheRunThatBeganAsANewPlayersSendsTheFirstCycleStart) {
    struct Case {
        const char* name;
        int level; // -1: a new player
        std::vector<std::string> starts;
    };
    const std::vector<Case> cases = {
        {"a new player", -1, {"event_id= | Game_Screen"}},
        {"a returning player", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootWorld world;
        world.device.reachability = Engine::NetworkReachability::NotReachable;
        if (c.level >= 0) world.SeedProfile(c.level, 2);
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.IsOpen("DailyRewardsDispatcher") && !world.IsOpen("System_Bootstrap"); }))
            << world.Story();
        world.Until([] { return false; }, 1000ms);
        EXPECT_GE(world.App<PlayerProfile>()->SessionsCount, 1) << "counted before the dispatcher's first tick";
        EXPECT_EQ(world.App<FirstRunState>()->Value(), c.level < 0);
        EXPECT_EQ(CycleStarts(world), c.starts);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
