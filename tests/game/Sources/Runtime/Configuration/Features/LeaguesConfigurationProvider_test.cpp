#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

// Sets A (EventMinRuns 3, StartLevelMax 40) then B (EventMinRuns 0, StartLevelMax -1).
constexpr const char* BuiltIn = R"({"LeaguesSet":{
    "A":{"Leagues":[{"LeagueId":"a1","LeagueSize":10},{"LeagueId":"shared","LeagueSize":11}],"EventMinRuns":3,"StartLevelMax":40},
    "B":{"Leagues":[{"LeagueId":"b1","LeagueSize":20},{"LeagueId":"shared","LeagueSize":21}],"EventMinRuns":0,"StartLevelMax":-1}},
    "Version":1})";

LeaguesConfiguration Downloaded(int version, bool withLeagues) {
    LeaguesConfiguration c;
    c.Version = version;
    LeaguesSetConfiguration set;
    if (withLeagues) {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = "remote";
        league.LeagueSize = 99;
        set.Leagues.push_back(league);
    }
    c.LeaguesSet.Set("R", set);
    return c;
}

struct LeaguesProviderTest : Testing::ProfileTest {
    Engine::ScopedResourceCatalogue resources{{{"LeaguesConfiguration", BuiltIn}}};
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<const LeaguesConfiguration> downloaded;
    LeaguesConfigurationProvider provider{profile, folder.path, [this] { return downloaded; }};

    std::filesystem::path Snapshot() const { return folder.path / "current_league_configuration"; }
    void WriteSnapshot(std::string_view id, int size) {
        LeagueLeaderboardConfiguration c;
        c.LeagueId = std::string(id);
        c.LeagueSize = size;
        ASSERT_TRUE(provider.SaveLeagueConfiguration(c));
    }
};

TEST_F(LeaguesProviderTest, OnlyADownloadedVersionTwoWithLeaguesIsTaken) {
    struct Case {
        const char* name;
        std::optional<LeaguesConfiguration> download;
        const char* firstSet;
    };
    const std::vector<Case> cases = {
        {"none", std::nullopt, "A"},
        {"version 1", Downloaded(1, true), "A"},
        {"version 2 without leagues", Downloaded(2, false), "A"},
        {"version 2", Downloaded(2, true), "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        downloaded = c.download ? std::make_shared<const LeaguesConfiguration>(*c.download) : nullptr;
        LeaguesConfigurationProvider fresh(profile, folder.path, [this] { return downloaded; });
        const auto configuration = fresh.GetConfiguration();
        ASSERT_NE(configuration, nullptr);
        EXPECT_EQ(configuration->LeaguesSet.front().first, c.firstSet);
        // Kept for the run, even when the registry would now give another record.
        downloaded = std::make_shared<const LeaguesConfiguration>(Downloaded(2, true));
        EXPECT_EQ(fresh.GetConfiguration(), configuration);
    }
}

// Over the run's registry: gated until the download registered the record, then the
// registered record by the version rule.
TEST_F(LeaguesProviderTest, OverTheRegistryItWaitsForTheDownloadAndReadsItsRecord) {
    struct Case {
        const char* name;
        std::optional<LeaguesConfiguration> download;
        const char* firstSet;
    };
    const std::vector<Case> cases = {
        {"registered absent", std::nullopt, "A"},
        {"version 1", Downloaded(1, true), "A"},
        {"version 2", Downloaded(2, true), "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto registry = std::make_shared<DownloadedConfigurations>();
        LeaguesConfigurationProvider fresh(profile, folder.path, registry);
        EXPECT_THROW(fresh.Configuration(), Engine::InvalidOperationError);
        registry->Register(c.download ? std::make_shared<const LeaguesConfiguration>(*c.download) : nullptr);
        ASSERT_NE(fresh.Configuration(), nullptr);
        EXPECT_EQ(fresh.Configuration()->LeaguesSet.front().first, c.firstSet);
    }
}

TEST_F(LeaguesProviderTest, NextSet) {
    struct Case {
        int runs;
        int level;
        const char* set;
    };
    for (const Case& c : std::vector<Case>{{2, 100, "A"}, {5, 10, "A"}, {5, 100, "B"}, {0, 0, "A"}}) {
        profile->LeagueRunsCount = c.runs;
        profile->SetCurrentLevel(c.level);
        const auto next = provider.GetNextLeagueSetConfiguration();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->first, c.set) << c.runs << " runs at level " << c.level;
    }
    // No set qualifies: the first.
    Engine::ScopedResourceCatalogue strict{{{"LeaguesConfiguration",
                                             R"({"LeaguesSet":{"X":{"EventMinRuns":1,"StartLevelMax":5},"Y":{"EventMinRuns":1,"StartLevelMax":5}}})"}}};
    LeaguesConfigurationProvider other(profile, folder.path);
    EXPECT_EQ(other.GetNextLeagueSetConfiguration()->first, "X");
}

TEST_F(LeaguesProviderTest, Snapshot) {
    // No file: from the profile's set, logged, nothing cached.
    profile->LeagueSetId = "B";
    EXPECT_EQ(provider.ActiveLeagueLeaderboardConfiguration("shared")->LeagueSize, 21);
    EXPECT_TRUE(Logged(Errors(), "No saved configuration for League shared"));
    EXPECT_EQ(provider.GetCachedLeagueConfiguration(), nullptr);

    // A file: read once and cached while the same id is asked for.
    WriteSnapshot("whatever", 7);
    const auto pinned = provider.ActiveLeagueLeaderboardConfiguration("shared");
    EXPECT_EQ(pinned->LeagueSize, 7); // the id inside the file is not compared
    Testing::WriteAll(Snapshot(), R"({"LeagueSize":8})");
    EXPECT_EQ(provider.ActiveLeagueLeaderboardConfiguration("shared"), pinned);
    // Another id reads the file again.
    EXPECT_EQ(provider.ActiveLeagueLeaderboardConfiguration("b1")->LeagueSize, 8);
    EXPECT_EQ(provider.GetCachedLeagueConfiguration()->LeagueSize, 8);
    provider.ResetCachedLeague();
    Testing::WriteAll(Snapshot(), R"({"LeagueSize":9})");
    EXPECT_EQ(provider.ActiveLeagueLeaderboardConfiguration("b1")->LeagueSize, 9);

    // A write stopped before its rename leaves the old snapshot.
    {
        Engine::AtomicFileWriter writer(Snapshot(), R"({"LeagueSize":10})");
        ASSERT_TRUE(writer.Ok());
        writer.Abandon();
    }
    EXPECT_EQ(provider.GetCachedLeagueConfiguration()->LeagueSize, 9);

    // A damaged file: logged with its name, served as none, left in place.
    provider.ResetCachedLeague();
    Testing::WriteAll(Snapshot(), "{\"LeagueSize\":");
    EXPECT_EQ(provider.GetCachedLeagueConfiguration(), nullptr);
    EXPECT_EQ(provider.ActiveLeagueLeaderboardConfiguration("b1")->LeagueSize, 20);
    EXPECT_TRUE(Logged(Errors(), "current_league_configuration"));
    EXPECT_TRUE(std::filesystem::exists(Snapshot()));

    provider.DeleteLeagueConfiguration();
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
    provider.DeleteLeagueConfiguration(); // nothing to delete
}

TEST_F(LeaguesProviderTest, WithoutSnapshotOrSetTheLeagueOfThatIdElseTheFirstLeague) {
    struct Case {
        std::optional<std::string> setId;
        const char* league;
        int size;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "b1", 20},    // a new player: the league of that id in any set
        {"A", "shared", 11},          // the player's set first
        {"missing", "shared", 11},    // file order
        {"A", "b1", 20},              // not in the player's set
        {std::nullopt, "gone", 10},   // in no set: the first league of the first set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        profile->LeagueSetId = c.setId;
        const auto league = provider.ActiveLeagueLeaderboardConfiguration(c.league);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->LeagueSize, c.size);
        // Nothing cached: a snapshot written now is read by the next call.
        WriteSnapshot("x", 1);
        EXPECT_EQ(provider.ActiveLeagueLeaderboardConfiguration(c.league)->LeagueSize, 1);
        provider.DeleteLeagueConfiguration();
        provider.ResetCachedLeague();
    }
}

TEST_F(LeaguesProviderTest, WithoutAnyConfigurationNothingIsServed) {
    Engine::ScopedResourceCatalogue empty{{{"LeaguesConfiguration", "not json"}}};
    LeaguesConfigurationProvider bare(profile, folder.path);
    EXPECT_EQ(bare.ActiveLeagueLeaderboardConfiguration("x"), nullptr);
    EXPECT_FALSE(bare.GetNextLeagueSetConfiguration().has_value());
    EXPECT_TRUE(Logged(Errors(), "Failed to load JSON file: LeaguesConfiguration"));
}

} // namespace
} // namespace Client::Runtime
