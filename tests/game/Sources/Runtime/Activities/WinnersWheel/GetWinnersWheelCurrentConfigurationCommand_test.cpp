/*
 * Checks which wheel tier is in force for a profile, given its spin count and the level its cycle
 * started at. Tiers with a run count are tried first, in list order, against a running sum of
 * runs; once the spins reach that sum, the start level decides. Serve replaces the provider's
 * configuration, and InForce writes both inputs into the profile and runs the command, so a test
 * can serve several lists in turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"

namespace Client::Runtime {
namespace {

// The defaults leave a tier open to every level from 0; a run range of 0 and -1 makes it
// uncounted.
WinnersWheelLevelConfig Tier(std::string id, int minRuns, int maxRuns, int startLevelMin = 0, int amount = 5) {
    WinnersWheelLevelConfig tier;
    tier.Id = std::move(id);
    tier.EventMinRuns = minRuns;
    tier.EventMaxRuns = maxRuns;
    tier.StartLevelMin = startLevelMin;
    tier.ProgressAmount = amount;
    return tier;
}

struct TierCommandTest : ::testing::Test {
    Engine::ScopedLogCapture log;
    std::shared_ptr<WinnersWheelConfigurationProvider> provider = std::make_shared<WinnersWheelConfigurationProvider>();
    // Shares the provider with Serve, which is how a new list reaches the same command; the
    // provider must be declared first.
    GetWinnersWheelCurrentConfigurationCommand command{provider};
    PlayerProfile profile{"Player 1"};

    void Serve(std::vector<WinnersWheelLevelConfig> tiers) {
        WinnersWheelConfiguration configuration;
        configuration.WinnerWheelRewards = std::move(tiers);
        provider->SetDownloaded(std::make_shared<const WinnersWheelConfiguration>(std::move(configuration)));
    }
    std::string InForce(int spins, int levelStartedAt) {
        profile.WinnersWheelData()->TotalSpinsCount = spins;
        profile.WinnersWheelData()->LevelStartedAt = levelStartedAt;
        const auto tier = command.Execute(profile);
        return tier ? tier->Id : "<none>";
    }
};

// A (1 run), B (2 to 4 runs), then C and D by the level the cycle started at.
TEST_F(TierCommandTest, CountedTiersServeTheirRunsInTurnThenTheLevelRuleDecides) {
    // The running sum is 1 after A and 5 after B, so A serves spin 0 and B spins 1 to 4.
    Serve({Tier("A", 1, 1), Tier("B", 2, 4), Tier("C", 0, -1), Tier("D", 0, -1, 200)});
    struct Case {
        int spins, levelStartedAt;
        const char* tier;
    } cases[] = {
        {0, 0, "A"},   {1, 0, "B"},   {4, 0, "B"}, // strictly below the running sum 5
        {5, 0, "C"},   {5, 199, "C"}, {5, 200, "D"}, {40, 350, "D"},
        {0, 500, "A"}, // the counted pass wins over the level rule
    };
    for (const Case& c : cases) EXPECT_EQ(InForce(c.spins, c.levelStartedAt), c.tier) << c.spins << " spins from level " << c.levelStartedAt;
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(TierCommandTest, ARunCountIsTheMaximumFromTwoOnElseTheMinimum) {
    struct Case {
        // With 3/1 the maximum is below two, so the minimum gives 3 runs, spins 0 to 2. With 3/2
        // the maximum wins although it is smaller, giving spins 0 and 1.
        int minRuns, maxRuns, lastSpinOfFirst;
    } cases[] = {{3, 0, 2}, {3, 1, 2}, {3, 2, 1}, {1, 6, 5}};
    for (const Case& c : cases) {
        // The single run of "next" catches exactly the spin after the first tier's last one, so a
        // count off by one in either direction shows.
        Serve({Tier("first", c.minRuns, c.maxRuns), Tier("next", 1, 1), Tier("rest", 0, -1)});
        EXPECT_EQ(InForce(c.lastSpinOfFirst, 0), "first") << c.minRuns << "/" << c.maxRuns;
        EXPECT_EQ(InForce(c.lastSpinOfFirst + 1, 0), "next") << c.minRuns << "/" << c.maxRuns;
    }
}

TEST_F(TierCommandTest, UncountedTiersAreChosenByLevelFromTheFirstSpinWhereverTheyStand) {
    Serve({Tier("low", 0, -1, 0), Tier("high", 0, -1, 50)});
    EXPECT_EQ(InForce(0, 0), "low");
    EXPECT_EQ(InForce(0, 50), "high");
    Serve({Tier("late", 0, -1, 0), Tier("counted", 2, 2)});
    EXPECT_EQ(InForce(0, 0), "counted") << "a -1 tier in front is skipped by the count";
    // The two runs are used up at spin 2, yet counted tiers still take part in the level rule.
    // Both start at level 0, so the later one wins.
    EXPECT_EQ(InForce(2, 0), "counted") << "the level rule takes the last tier at or below the level";
}

TEST_F(TierCommandTest, NoQualifyingTierGivesTheFirstAndNoTiersGiveNoneBothLogged) {
    // Level 5 is below both start levels, 10 and 20.
    Serve({Tier("first", 0, -1, 10), Tier("second", 0, -1, 20)});
    EXPECT_EQ(InForce(3, 5), "first");
    EXPECT_TRUE(log->Contains("no tier for 3 spins from level 5"));
    Serve({});
    EXPECT_EQ(InForce(0, 0), "<none>");
    EXPECT_TRUE(log->Contains("lists no tier"));
}

TEST_F(TierCommandTest, TheConfigurationIsReadAtEveryCall) {
    Serve({Tier("old", 0, -1)});
    EXPECT_EQ(InForce(0, 0), "old");
    Serve({Tier("new", 0, -1)});
    EXPECT_EQ(InForce(0, 0), "new");
    // The reward list must follow the served configuration as well, not a copy kept from the first
    // call.
    ASSERT_EQ(command.RewardList().size(), 1u);
    EXPECT_EQ(command.RewardList()[0].Id, "new");
}

} // namespace
} // namespace Client::Runtime
