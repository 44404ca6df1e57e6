/*
 * Follows the streaks provider from its readiness gate to the snapshot of the running streak.
 * GetStreaksConfiguration prefers the received record and otherwise reads the built-in resource at
 * each call. ActiveConfiguration goes by the profile's streak id: a cached or saved snapshot comes
 * first, then the received event with that id, then null. Only a configuration read from the file
 * is cached, so the tests compare pointers to see a cache hit and reset the cache to force a read.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

StreakConfiguration Event(std::string id, int duration) {
    StreakConfiguration c;
    c.Id = std::move(id);
    c.Duration = duration;
    return c;
}

struct StreaksProviderTest : Testing::ProfileTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    // Starts as not ready, which the gate test relies on. The other tests leave it so, hence
    // ActiveConfiguration and the snapshot calls must work without it.
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>();
    StreaksConfigurationProvider provider{profile, ready, folder.path};

    std::filesystem::path Snapshot() const { return folder.path / "current_streak_configuration"; }
    // The tests vary only the id, by which the provider picks an event and notices that the streak
    // has changed.
    void StartStreak(const std::string& id) { profile->Streak()->Set(id, {}, 60, false); }
};

TEST_F(StreaksProviderTest, GateThenReceivedElseTheResourceReadAnew) {
    try {
        (void)provider.GetStreaksConfiguration();
        ADD_FAILURE() << "served before live operations were ready";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "LTEs configurations wasn't downloaded yet. Configuration provider should not be used before "
                     "LiveOpsEventsService finish configurations download");
    }
    ready->SetValue(true);
    // Ready, but with nothing received and no resource in place: the answer is null and a logged
    // error, no longer an exception.
    EXPECT_EQ(provider.GetStreaksConfiguration(), nullptr);
    EXPECT_TRUE(Logged(Errors(), "Failed to load JSON file: StreaksConfiguration"));
    {
        Engine::ScopedResourceCatalogue resources{{{"StreaksConfiguration", R"({"StreaksBreakInterval":5})"}}};
        EXPECT_EQ(provider.GetStreaksConfiguration()->StreaksBreakInterval, 5);
        resources.Set("StreaksConfiguration", R"({"StreaksBreakInterval":6})");
        EXPECT_EQ(provider.GetStreaksConfiguration()->StreaksBreakInterval, 6); // not kept
        provider.SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector{Event("1", 1)}, 9));
        // The resource still says 6, so 9 shows that the received record wins.
        EXPECT_EQ(provider.GetStreaksConfiguration()->StreaksBreakInterval, 9);
    }
}

TEST_F(StreaksProviderTest, ActiveConfigurationAndItsSnapshot) {
    provider.SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector{Event("1", 10), Event("2", 20)}, 0));
    // No streak id.
    EXPECT_EQ(provider.ActiveConfiguration(), nullptr);
    EXPECT_TRUE(Logged(Errors(), "PlayerProfile.Streak is null!"));

    // No file: the received event, logged each time, nothing cached.
    StartStreak("2");
    EXPECT_EQ(provider.ActiveConfiguration()->Duration, 20);
    // The fallback must not be cached, or a snapshot saved later for the same id would go unread.
    EXPECT_EQ(provider.CachedStreakConfiguration(), nullptr);
    StartStreak("3");
    // Only events 1 and 2 were received, so id 3 has neither a file nor an event.
    EXPECT_EQ(provider.ActiveConfiguration(), nullptr);
    EXPECT_TRUE(Logged(Errors(), "No saved configuration for Streak 3"));

    // A file: read once while the id stays.
    ASSERT_TRUE(provider.SaveStreakConfiguration(Event("3", 30)));
    const auto pinned = provider.ActiveConfiguration();
    EXPECT_EQ(pinned->Duration, 30);
    ASSERT_TRUE(provider.SaveStreakConfiguration(Event("3", 31)));
    // The file now says 31, but saving does not refresh the cache: the same object with 30 is
    // returned while the id stays 3.
    EXPECT_EQ(provider.ActiveConfiguration(), pinned);
    // A changed streak id reads the file again.
    StartStreak("1");
    // The file was saved for event 3 and is served for streak 1 all the same, as its id is not
    // compared. The received event 1 would have given 10.
    EXPECT_EQ(provider.ActiveConfiguration()->Duration, 31);

    // A write stopped before its rename.
    {
        Engine::AtomicFileWriter writer(Snapshot(), R"({"Duration":32})");
        writer.Abandon();
    }
    // Without this the cached object would answer and the file would not be looked at.
    provider.ResetCachedStreak();
    EXPECT_EQ(provider.ActiveConfiguration()->Duration, 31);

    // A damaged file: logged, as none (the received event serves), left in place.
    provider.ResetCachedStreak();
    Testing::WriteAll(Snapshot(), "{\"Duration\"");
    // The streak id is still 1, so the received event 1 with duration 10 steps in.
    EXPECT_EQ(provider.ActiveConfiguration()->Duration, 10);
    EXPECT_TRUE(Logged(Errors(), "current_streak_configuration"));
    EXPECT_TRUE(std::filesystem::exists(Snapshot()));
    // ... also for the setter that live operations call.
    EXPECT_NO_THROW(provider.SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>()));
    EXPECT_EQ(provider.CachedStreakConfiguration(), nullptr);

    provider.DeleteStreakConfiguration();
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
}

TEST_F(StreaksProviderTest, TheSetterLoadsAnExistingSnapshot) {
    ASSERT_TRUE(provider.SaveStreakConfiguration(Event("4", 40)));
    provider.SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>());
    // Filled by the setter alone: no streak was started and ActiveConfiguration was not called.
    ASSERT_NE(provider.CachedStreakConfiguration(), nullptr);
    EXPECT_EQ(provider.CachedStreakConfiguration()->Duration, 40);
}

TEST_F(StreaksProviderTest, ConfigurationProperties) {
    auto shared = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder.path);
    // The three nodes are built before the streak starts and are not rebuilt, so each value must
    // be worked out when it is read.
    const auto active = StreakConfigurationProviderExtensions::ActiveConfigurationAsNode(shared);
    const auto onStart = StreakConfigurationProviderExtensions::StreakAutoShowNumberOnGameStart(active);
    const auto winStreak = StreakConfigurationProviderExtensions::WinStreak(active);
    StartStreak("5");
    // With no active configuration the number falls back to 0 and the rewards to an empty
    // sequence.
    EXPECT_EQ(onStart->Value(), 0);
    EXPECT_EQ(winStreak->Value().Count(), 0u);
    StreakConfiguration c = Event("5", 1);
    c.StreakAutoShowNumberOnGameStart = 2;
    c.WinStreak.Set(3, RewardsMap{{"coins", 5}});
    c.WinStreak.Set(1, RewardsMap{{"coins", 1}});
    ASSERT_TRUE(shared->SaveStreakConfiguration(c));
    // The same nodes now see the saved file, which works because the earlier miss was not cached.
    EXPECT_EQ(onStart->Value(), 2);
    const auto read = Testing::ToVector(winStreak->Value());
    ASSERT_EQ(read.size(), 2u);
    // Key 3 was set before key 1 and must still come first after the trip through the file, so the
    // map keeps insertion order and does not sort.
    EXPECT_EQ(read[0].first, 3); // in the configuration's order
}

} // namespace
} // namespace Client::Runtime
