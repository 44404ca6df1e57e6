/*
 * Checks which daily-rewards ladder is served and when it is pinned as a snapshot on disk. A
 * provider picks among the downloaded record, the snapshot and the resource, depending on whether
 * the profile shows progress. FreeTimeoutSeconds marks a ladder, so the number served tells which
 * source won. A new provider over the same profile and folder plays a restart, since a provider
 * holds its choice once made.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

std::shared_ptr<const DailyRewardsConfiguration> Ladder(int version, int freeTimeout) {
    auto c = std::make_shared<DailyRewardsConfiguration>();
    c->Version = version;
    c->FreeTimeoutSeconds = freeTimeout;
    return c;
}

struct DailyRewardsProviderTest : Testing::ProfileTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<const DailyRewardsConfiguration> downloaded;

    std::filesystem::path Snapshot() const { return folder.path / "DailyRewardsConfiguration.json"; }
    // The lambda reads the member when it is called, so a test changes the download by assigning
    // to it.
    std::unique_ptr<DailyRewardsConfigurationProvider> NewRun() {
        return std::make_unique<DailyRewardsConfigurationProvider>(profile, folder.path, [this] { return downloaded; });
    }
    // Reading through a new provider bypasses the ladder another one may hold; -1 stands for no
    // snapshot.
    int SnapshotTimeout() {
        const auto snapshot = NewRun()->GetCachedDailyRewardsConfiguration();
        return snapshot ? snapshot->FreeTimeoutSeconds : -1;
    }
};

TEST_F(DailyRewardsProviderTest, NewProfileAdoptsTheDownloadAndWritesTheSnapshot) {
    downloaded = Ladder(2, 100);
    const auto active = NewRun()->GetConfiguration();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Version, 2);
    EXPECT_EQ(SnapshotTimeout(), 100);
}

TEST_F(DailyRewardsProviderTest, Snapshot) {
    struct Case {
        const char* name;
        std::function<void(DailyRewardsProviderTest&)> arrange;
        int servedTimeout; // -1: none
        int snapshotAfter;
    };
    const Engine::DateTime taken(2024, 3, 10, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    const std::vector<Case> cases = {
        {"progress keeps the snapshot over a changed download",
         [](auto& t) {
             // The old and the new ladder both have Version 1, so the version cannot tell them
             // apart; progress is what keeps the player's ladder.
             t.profile->DailyRewards()->SetCompletedRvRewardId(2);
             t.downloaded = Ladder(1, 200);
         },
         100, 100},
        {"the free item taken with id 0 uses the snapshot",
         [taken](auto& t) {
             // Taking the free item leaves the completed id at 0, so the reset time has to count
             // as progress too.
             t.profile->DailyRewards()->SetFreeRewardResetAt(taken);
             t.downloaded = Ladder(1, 200);
         },
         100, 100},
        {"no progress adopts the newest",
         [](auto& t) { t.downloaded = Ladder(1, 200); }, 200, 200},
        {"progress without a snapshot adopts the newest",
         [](auto& t) {
             // Progress with nothing pinned has no ladder to return to, so the newest is served
             // and pinned.
             std::filesystem::remove(t.Snapshot());
             t.profile->DailyRewards()->SetCompletedRvRewardId(1);
             t.downloaded = Ladder(1, 200);
         },
         200, 200},
        {"a damaged snapshot is logged and served as none: the newest is adopted",
         [](auto& t) {
             Testing::WriteAll(t.Snapshot(), "{\"Items\":[");
             t.profile->DailyRewards()->SetCompletedRvRewardId(1);
             t.downloaded = Ladder(1, 200);
         },
         200, 200},
        {"a write stopped before its rename leaves the old snapshot",
         [](auto& t) {
             // The writer is abandoned before its rename; a result of 300 would mean that its text
             // had reached the snapshot.
             Engine::AtomicFileWriter writer(t.Snapshot(), R"({"FreeTimeoutSeconds":300})");
             writer.Abandon();
             t.profile->DailyRewards()->SetCompletedRvRewardId(1);
         },
         100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so an earlier case's snapshot is still there. A profile
        // without progress adopts the ladder of 100 and overwrites it, which gives each case the
        // same start.
        profile = std::make_shared<PlayerProfile>("Player 1");
        downloaded = Ladder(1, 100);
        ASSERT_EQ(NewRun()->GetConfiguration()->FreeTimeoutSeconds, 100); // a ladder is pinned
        c.arrange(*this);
        auto run = NewRun();
        const auto active = run->GetConfiguration();
        EXPECT_EQ(active ? active->FreeTimeoutSeconds : -1, c.servedTimeout);
        // This compares pointers: the second call has to hand out the same object, not load it
        // again.
        EXPECT_EQ(run->GetConfiguration(), active); // held for the run
        EXPECT_EQ(SnapshotTimeout(), c.snapshotAfter);
    }
    EXPECT_TRUE(Logged(Errors(), "Snapshot DailyRewardsConfiguration.json is damaged"));
}

// Over the run's registry: the not-downloaded-yet error until the download registered the
// record (also once a ladder is active), then the registered record.
TEST_F(DailyRewardsProviderTest, OverTheRegistryItWaitsForTheDownloadAndServesItsRecord) {
    auto registry = std::make_shared<DownloadedConfigurations>();
    DailyRewardsConfigurationProvider provider(profile, folder.path, registry);
    // The error is caught by hand because its exact message is part of the check.
    try {
        provider.Configuration();
        ADD_FAILURE() << "served before the download";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "Configuration DailyRewardsConfiguration wasn't downloaded yet. Configuration "
                                         "provider should not be used before DownloadGameServerConfigurationsCommand "
                                         "finish it's execution");
    }
    // The refused call pins nothing, so no half-made choice is left for the next run.
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
    // The provider was built before this registration and still finds the record, so it looks into
    // the registry when asked, not when constructed.
    registry->Register(Ladder(2, 100));
    ASSERT_NE(provider.Configuration(), nullptr);
    EXPECT_EQ(provider.Configuration()->FreeTimeoutSeconds, 100);
    EXPECT_EQ(SnapshotTimeout(), 100);
    EXPECT_EQ(provider.GetRemoteDailyRewardsConfiguration()->Version, 2);

    // The snapshot written above is still in the folder, so GetConfiguration can answer from it,
    // while Configuration insists on a download in this run.
    DailyRewardsConfigurationProvider early(profile, folder.path, std::make_shared<DownloadedConfigurations>());
    EXPECT_NE(early.GetConfiguration(), nullptr) << "only Configuration is gated";
    EXPECT_THROW(early.Configuration(), Engine::InvalidOperationError) << "also with a ladder active";
}

TEST_F(DailyRewardsProviderTest, TheResourceServesWithoutDownloadAndNothingWithoutEither) {
    EXPECT_EQ(NewRun()->GetConfiguration(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
    EXPECT_TRUE(Logged(Errors(), "Failed to load JSON file: DailyRewardsConfiguration"));

    Engine::ScopedResourceCatalogue resources{{{"DailyRewardsConfiguration", R"({"FreeTimeoutSeconds":7})"}}};
    // A ladder from the resource is pinned like a downloaded one, but it does not count as a
    // remote configuration.
    EXPECT_EQ(NewRun()->GetConfiguration()->FreeTimeoutSeconds, 7);
    EXPECT_EQ(SnapshotTimeout(), 7);
    EXPECT_EQ(NewRun()->GetRemoteDailyRewardsConfiguration(), nullptr);
}

TEST_F(DailyRewardsProviderTest, DataEventsAndTheDefault) {
    auto data = profile->DailyRewards();
    int changes = 0;
    const auto connection = data->DailyRewardsDataChanged.Connect([&] { ++changes; });
    DailyRewardsExtensions::AllRewardsResetAt(data)->SetValue(Engine::DateTime::MaxValue());
    DailyRewardsExtensions::IsNotificationsEnabled(data)->SetValue(true);
    DailyRewardsExtensions::LteAutoShowNumber(data)->SetValue(3);
    // These three properties change without raising the event. The completed id and the free reset
    // time, the two that count as progress, raise it once each.
    EXPECT_EQ(changes, 0);
    DailyRewardsExtensions::CompletedRvRewardId(data)->SetValue(2);
    DailyRewardsExtensions::FreeRewardResetAt(data)->SetValue(Engine::DateTime::MaxValue());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(data->CompletedRvRewardId(), 2);
    EXPECT_EQ(data->LteAutoShowNumber, 3);
    // Default keeps its starting values whatever was written to the profile's data.
    EXPECT_NE(data->CompletedRvRewardId(), DailyRewardsData::Default().CompletedRvRewardId());
    EXPECT_EQ(DailyRewardsData::Default().CompletedRvRewardId(), 0);
    EXPECT_EQ(DailyRewardsData::Default().FreeRewardResetAt(), Engine::DateTime::MinValue());
    EXPECT_EQ(DailyRewardsData::Default().LteAutoShowNumber, 0);
}

} // namespace
} // namespace Client::Runtime
