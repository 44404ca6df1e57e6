/*
 * Checks how UpdatePlayerLivesBehaviorTree gives lives back as time passes. The first test calls
 * its static arithmetic alone, with no profile or tree. The others put a state into the fixture's
 * profile, start the tree, step frames and read back the lives, the time of the last update and
 * the analytics events. Each frame moves the test clock by 0.01 s, so expected times are worked
 * out from the clock before the frame runs. The last test lets the scene and the container supply
 * what the others hand to the tree directly.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"

#include "game/Sources/Runtime/Activities/LivesCounter/LivesCounterScene.h"
#include "game/Sources/Runtime/Activities/LivesCounter/UpdatePlayerLivesBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/Header/ProfileTreeTest.h"

namespace Client::Runtime::Testing {
namespace {

struct UpdatePlayerLivesTest : ProfileTreeTest {
    // Fills the tree's fields by hand in place of the container. The tests call it once the
    // profile is in its starting state and before the first Frames call, so the first pass already
    // sees both.
    UpdatePlayerLivesBehaviorTree& Start() {
        auto& tree = Started<UpdatePlayerLivesBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_gameConfigurationProvider = configuration;
        tree.m_sendLivesUpdateAnalyticsEventCommand =
            std::make_shared<Analytics::SendLivesUpdateAnalyticsEventCommand>(analytics.sender, profile, analytics.gameMode);
        return tree;
    }
    // The balance is the number of lives after the restore, not the number added. The level is
    // fixed at 5 in the text, so it matches only while the fixture's profile stands at that level.
    std::string Restored(int amount, int balance) const {
        return "Item_Transaction | amount=" + std::to_string(amount) + " | Journey | Restore_Lives | level=5 itemtype=\"Life\" balance=" +
               std::to_string(balance) + " type=\"in_game\"";
    }
};

TEST(UpdatePlayerLivesRestorable, TheQuotientIsFlooredCappedAndSafe) {
    // Serves as both the missing and the expected count in the 1e300 case. Converting a double
    // beyond the int range to int is undefined in C++, so the quotient has to be limited before it
    // is converted.
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        double elapsed;
        int interval, missing, restored;
    };
    // 4000 / 1800 is 2.2, floored to 2 and below the 3 missing; 18000 / 1800 is 10, capped at the
    // 2 missing. A huge but finite quotient gives the cap, while an infinite or NaN elapsed time
    // gives 0.
    const Case cases[] = {
        {"4000 s at 1800 s a life", 4000, 1800, 3, 2},
        {"ten intervals, two missing", 18000, 1800, 2, 2},
        {"under one interval", 1799.9, 1800, 3, 0},
        {"exactly one interval", 1800, 1800, 3, 1},
        {"clock set back", -4000, 1800, 3, 0},
        {"interval 0", 1e9, 0, 3, 0},
        {"negative interval", 1e9, -60, 3, 0},
        {"an infinite elapsed time", std::numeric_limits<double>::infinity(), 1, 3, 0},
        {"not a number", std::nan(""), 1800, 3, 0},
        {"a quotient past the int range", 1e300, 1, most, most},
        {"a quotient far below the int range", -1e300, 1, 3, 0},
        {"nothing missing", 1e6, 1, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdatePlayerLivesBehaviorTree::RestorableLives(c.elapsed, c.interval, c.missing), c.restored) << c.what;
}

// One pass of the tree over one profile state: the lives, the last update, the flag and the
// events after it.
TEST_F(UpdatePlayerLivesTest, OnePassBringsTheLivesUpToDate) {
    // The fields after lives_after have defaults, so a row that expects no stamp, flag or event
    // can stop there. Rows are filled by position, so a new field in the middle shifts the values
    // of each row.
    struct Case {
        const char* what;
        int lives;
        double sinceUpdate; // seconds from the last update to now
        int interval = Interval;
        std::optional<double> infiniteFor; // seconds of infinite lives left; none: no infinite lives
        int lives_after;
        bool stamped = false; // the last update becomes now
        bool infinite_after = false;
        int restoredEvent = 0; // the amount of the one event; 0: none
    };
    const Case cases[] = {
        {"3 missing, 4000 s", 2, 4000, Interval, std::nullopt, 4, true, false, 2},
        {"2 missing, 10 intervals", 3, 18000, Interval, std::nullopt, 5, true, false, 2},
        {"under one interval", 3, 1799, Interval, std::nullopt, 3},
        {"at the maximum", 5, 18000, Interval, std::nullopt, 5},
        {"above the maximum", 7, 18000, Interval, std::nullopt, 7},
        {"infinite lives ahead", 1, 18000, Interval, 60.0, 1, false, true},
        {"infinite lives over: exactly the maximum", 2, 18000, Interval, -1.0, 5, true},
        {"infinite lives over above the maximum", 7, 10, Interval, -1.0, 5, true},
        {"clock set back", 1, -3600, Interval, std::nullopt, 1},
        {"interval 0, a huge elapsed time", 1, 1e10, 0, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlayer(MaxLives, c.interval);
        // Events are compared as a whole list below, so those of the previous case must go first.
        analytics.outlets.platform.clear();
        // Taken before the frame runs, as the stamp is compared for exact equality. The assertion
        // after the frame confirms the prediction, and without it a wrong clock step would look
        // like a wrong stamp.
        const Engine::DateTime now = clock->UtcNow().AddSeconds(0.01); // the next frame's
        const Engine::DateTime updated = now.AddSeconds(-c.sinceUpdate);
        profile->SetPlayerLives(c.lives);
        profile->SetPlayerLivesLastUpdateTime(updated);
        profile->SetHasInfiniteLives(c.infiniteFor.has_value());
        // Without infinite lives the due time of an earlier case stays in the profile; only the
        // flag is reset.
        if (c.infiniteFor) profile->SetInfiniteLivesDueTime(now.AddSeconds(*c.infiniteFor));
        auto& tree = Start();
        Frames(1);
        ASSERT_EQ(clock->UtcNow(), now);
        EXPECT_EQ(profile->PlayerLives(), c.lives_after);
        // An unchanged time matters as much as a stamped one: with 1799 s gone, a stamp without a
        // restore would throw away almost a whole interval of waiting.
        EXPECT_EQ(profile->PlayerLivesLastUpdateTime(), c.stamped ? now : updated);
        EXPECT_EQ(profile->HasInfiniteLives(), c.infinite_after);
        EXPECT_EQ(Events(), c.restoredEvent ? std::vector<std::string>{Restored(c.restoredEvent, c.lives_after)} : std::vector<std::string>{});
        // The tree goes before the next case starts its own, so that two trees do not work on one
        // profile. The frame after it moves the clock as well, which is why each case takes its
        // now afresh.
        Engine::GameObject::Destroy(&tree.GetGameObject());
        Frames(1);
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

// The rest of the interval is lost at a restore: the next life comes a full interval later, with
// one event each time; lives lost in between are counted from the loss.
TEST_F(UpdatePlayerLivesTest, TheNextLifeComesOneFullIntervalAfterARestore) {
    profile->SetPlayerLives(2);
    // 4000 s are two intervals of 1800 s and 400 s over, so the lives go from 2 to 4.
    profile->SetPlayerLivesLastUpdateTime(start.AddSeconds(-4000));
    Start();
    Frames(1);
    ASSERT_EQ(profile->PlayerLives(), 4);
    const Engine::DateTime restoredAt = profile->PlayerLivesLastUpdateTime();
    // Had the 400 s been carried over, the life would be due after 1400 s and show here. The 12
    // frames add only 0.12 s, which keeps the clock short of the full interval.
    clock->SetUtcNow(restoredAt.AddSeconds(Interval - 1));
    Frames(12);
    EXPECT_EQ(profile->PlayerLives(), 4) << "the 400 s left over were not kept";
    clock->SetUtcNow(restoredAt.AddSeconds(Interval));
    Frames(12);
    EXPECT_EQ(profile->PlayerLives(), 5);
    EXPECT_EQ(Events(), (std::vector<std::string>{Restored(2, 4), Restored(1, 5)}));
    clock->SetUtcNow(restoredAt.AddSeconds(10 * Interval));
    Frames(12);
    EXPECT_EQ(profile->PlayerLives(), 5);
    EXPECT_EQ(Events().size(), 2u) << "nothing past the maximum";
}

// The due time of infinite lives equal to now is not over yet; the next pass past it fills.
TEST_F(UpdatePlayerLivesTest, InfiniteLivesEndOnlyOnceTheirDueTimeIsPast) {
    profile->SetPlayerLives(1);
    profile->SetHasInfiniteLives(true);
    profile->SetInfiniteLivesDueTime(start.AddSeconds(0.01)); // the first frame's now
    int changes = 0;
    // Counts the signals, to show that the lives jump from 1 to the maximum in one change and not
    // life by life.
    const Engine::Connection counted = profile->PlayerLivesChanged.Connect([&](int) { ++changes; });
    Start();
    Frames(1);
    EXPECT_TRUE(profile->HasInfiniteLives());
    EXPECT_EQ(profile->PlayerLives(), 1);
    Frames(12);
    EXPECT_FALSE(profile->HasInfiniteLives());
    EXPECT_EQ(profile->PlayerLives(), MaxLives);
    EXPECT_EQ(changes, 1);
    // The fill at the end of infinite lives sends no restore event, unlike lives regained by
    // waiting.
    EXPECT_TRUE(Events().empty());
}

// The maximum of the comparison is the one read at build; the interval is read at every pass.
TEST_F(UpdatePlayerLivesTest, TheIntervalIsReadAtEveryPass) {
    profile->SetPlayerLives(3);
    profile->SetPlayerLivesLastUpdateTime(start);
    Start();
    Frames(2);
    // Changed while the tree is running. 61 s hold one interval of 60 s, so one life comes back;
    // under the earlier interval of 1800 s there would be none.
    SetPlayer(MaxLives, 60);
    clock->SetUtcNow(start.AddSeconds(61));
    Frames(12);
    EXPECT_EQ(profile->PlayerLives(), 4);
}

// The "LivesCounter" scene starts the tree from the scene's services.
TEST_F(UpdatePlayerLivesTest, TheLivesCounterSceneRunsTheTree) {
    // A local struct has no access to the fixture's members by itself, so it reaches them through
    // the test pointer, which must be set before InstallApplication runs.
    struct Bindings final : Engine::IInstaller {
        UpdatePlayerLivesTest* test = nullptr;
        void InstallBindings(Engine::DiContainer& container) override {
            container.Bind<PlayerProfile>().FromInstance(test->profile);
            container.Bind<GameConfigurationProvider>().FromInstance(test->configuration);
            container.Bind<Analytics::SendLivesUpdateAnalyticsEventCommand>().FromInstance(
                std::make_shared<Analytics::SendLivesUpdateAnalyticsEventCommand>(test->analytics.sender, test->profile, test->analytics.gameMode));
        }
    } bindings;
    bindings.test = this;
    runtime.InstallApplication(bindings);
    runtime.Scenes().Registry().Register(LivesCounterScene::Name, LivesCounterScene::Build);
    profile->SetPlayerLives(4);
    // Exactly one interval has passed, enough for the one missing life.
    profile->SetPlayerLivesLastUpdateTime(start.AddSeconds(-Interval));
    runtime.Scenes().LoadSceneAsync(LivesCounterScene::Name, Engine::LoadSceneMode::Additive);
    // The load is asynchronous, so several frames are run for the scene to come up and its tree to
    // make a pass.
    Frames(5);
    EXPECT_EQ(profile->PlayerLives(), 5);
    EXPECT_EQ(Events(), (std::vector<std::string>{Restored(1, 5)}));
}

} // namespace
} // namespace Client::Runtime::Testing
