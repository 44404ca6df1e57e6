/*
 * Opens the leaderboard scene on a league that has ended and checks the reward panel: when it
 * comes, what its slots show and what a claim pays out. A test first sets the rewards on Bronze(),
 * then Open fixes the league, fills the table with the player at the given place and loads the
 * scene. Claim presses the button and lets time run, after which the tests read the profile, the
 * recorded reports and the sent events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeaderboardLeagueRewardPanelView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueRewardPanelBehaviorTrees.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"
#include "tests/game/Sources/Runtime/System/VersionCheck/StartupStandIns.h"

namespace Client::Runtime::Testing {
namespace {

// The leaderboard scene over the ended "bronze" league, its grant over a recording of the
// profile's reports and the league's Event_Complete over the recording outlets.
struct LeagueRewardPanelTest : LeaderboardSceneWorld {
    // Shared with the reset command bound in the constructor, so a test can count the lines that a
    // claim reported.
    std::shared_ptr<RecordingAnalytics> reports = std::make_shared<RecordingAnalytics>();

    LeagueRewardPanelTest() {
        auto& app = runtime.ApplicationContext();
        app.BindInstance<ICreateLeagueCommand>(create);
        app.BindInstance<LeaderboardSaveFile>(file);
        app.BindInstance<ResetLeagueProgressCommand>(
            std::make_shared<ResetLeagueProgressCommand>(leagues, create, profile, reports, folder.path));
        app.BindInstance<Analytics::SendEventCompleteAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventCompleteAnalyticsEventCommand>(sender, profile));
        // The league lasts seven days, so a start eight days back means it is already over when
        // the scene loads.
        profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(8));
        Bronze().LeagueName = "Bronze";
    }
    void Open(int place) {
        // Rewards have to be set on Bronze() before this point, as the pinned league is a snapshot
        // that includes them.
        Pin("bronze");
        Table(30, place);
        Load();
        Run(3);
    }
    // Looks at the whole chain of parents, so an object that is active itself but sits under a
    // hidden parent counts as not shown.
    bool Shown(const std::string& name) { return Object(name)->ActiveInHierarchy(); }
    std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        // Inactive slots are skipped, so the length of the result is the number of rewards on
        // display.
        for (const auto& item : Find<LeaderboardLeagueRewardPanelView>()->m_rewardViews)
            if (item->GetGameObject().ActiveSelf()) slots.push_back(item->m_count->GetText());
        return slots;
    }
    void Claim() {
        Object("Claim")->GetComponent<Engine::Button>()->onClick.Invoke();
        Run(3);
    }
};

TEST_F(LeagueRewardPanelTest, APlaceEntryIsShownAndClaimedOnceBeforeTheOutcome) {
    Bronze().LeaguePlaceRewards.Set(3, RewardsMap{{"coins", 500}, {"powerup_low", 2}});
    // The balance is compared with this starting value, so the test does not depend on how many
    // coins a new profile has.
    const int coins = profile->SoftCurrency();
    Open(3);
    ASSERT_TRUE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("NextLeagueScreen")) << "the outcome waits for the claim";
    EXPECT_EQ(Slots(), (std::vector<std::string>{"x500", "x2"}));
    const auto& views = Find<LeaderboardLeagueRewardPanelView>()->m_rewardViews;
    const auto icons = Find<ShowLeaderboardLeagueRewardPanelBehaviorTree>()->m_leaderboardLeagueRewardIconCollection;
    // Both icons must exist before the comparisons below, since two null sprites would also be
    // equal. The reward "powerup_low" is drawn with the icon "powerup_shuffle" and raises the
    // shuffle count.
    ASSERT_TRUE(icons->Find("coins") && icons->Find("powerup_shuffle"));
    EXPECT_EQ(views[0]->m_icon->GetSprite(), icons->Find("coins"));
    EXPECT_EQ(views[1]->m_icon->GetSprite(), icons->Find("powerup_shuffle"));
    EXPECT_EQ(Find<LeaderboardLeagueRewardPanelView>()->m_title->GetText(), "Bronze");
    EXPECT_EQ(Find<LeaderboardLeagueRewardPanelView>()->m_trophyIcon->GetSprite(), TrophyOf("bronze"));

    // One frame separates this tap from the next, so the second arrives before the three seconds
    // that Claim allows have run. The balance must grow by 500, not 1000.
    Object("Claim")->GetComponent<Engine::Button>()->onClick.Invoke();
    frames.Step(1);
    Claim(); // mended: a second tap paid again
    EXPECT_EQ(profile->SoftCurrency(), coins + 500);
    EXPECT_EQ(profile->ShufflePowerupsNumber(), 2);
    EXPECT_TRUE(profile->LeagueRewardTaken());
    EXPECT_EQ(reports->lines.size(), 2u) << ::testing::PrintToString(reports->lines);
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_TRUE(Shown("NextLeagueScreen"));
    const auto interactions = Interactions();
    EXPECT_EQ(interactions.front(), "League/ClaimReward");
    int completes = 0;
    for (const auto& event : outlets.platform)
        if (event.name == "Event_Complete") {
            ++completes;
            EXPECT_NE(Analytics::Testing::DescribeEvent(event).find("event_id=bronze"), std::string::npos);
        }
    // Without this count the loop would pass on an empty event list, having compared no event_id.
    EXPECT_GE(completes, 1);
}

// Reward due: a place entry (also an empty one), else RewardUp within the top places only; a
// taken reward never again.
TEST_F(LeagueRewardPanelTest, TheRewardDueRuleDecidesWhetherThePanelComes) {
    struct Case {
        int place;
        bool entry;
        bool rewardUp;
        bool taken;
        bool panel;
    };
    // Places 5 and 6 differ in nothing but the place and mark the limit for RewardUp. Place 8 is
    // outside it, yet its entry brings the panel. Place 3 has both rewards due and is held back by
    // the taken flag alone.
    for (const Case c : {Case{5, false, true, false, true}, Case{6, false, true, false, false}, Case{8, true, false, false, true},
                         Case{3, true, true, true, false}}) {
        SCOPED_TRACE(c.place);
        // The configuration outlives a single case, so entries and RewardUp are set afresh each
        // time, or the entry for place 8 would remain for the next case.
        Bronze().LeaguePlaceRewards = {};
        // The map is empty on purpose: the presence of the entry decides, not its content.
        if (c.entry) Bronze().LeaguePlaceRewards.Set(c.place, RewardsMap{});
        Bronze().RewardUp = c.rewardUp ? RewardsMap{{"coins", 100}} : RewardsMap{};
        profile->SetLeagueRewardTaken(c.taken);
        Open(c.place);
        EXPECT_EQ(Shown("RewardPanel"), c.panel);
        Unload();
    }
}

TEST_F(LeagueRewardPanelTest, SpareSlotsKeepTheirStateAndInfiniteLivesShowAsHours) {
    // No place entry is set, so place 1 falls back to RewardUp. The amount is in seconds: 7200 /
    // 3600 gives the "2h" in the slot.
    Bronze().RewardUp = RewardsMap{{"infinite_life", 7200}};
    Open(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"2h"}));
    // Cleared before the claim, so a true value afterwards comes from the grant.
    profile->SetHasInfiniteLives(false);
    Claim();
    EXPECT_TRUE(profile->HasInfiniteLives());
    // Claim runs three seconds after the tap, so the moment of the tap is now minus 3 s. The
    // bounds of 7199.9 and 7201 s leave room for the length of the frames.
    const auto claimed = LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromSeconds(3);
    EXPECT_GE(profile->InfiniteLivesDueTime(), claimed + Engine::TimeSpan::FromSeconds(7199.9)) << "two hours from the claim";
    EXPECT_LE(profile->InfiniteLivesDueTime(), claimed + Engine::TimeSpan::FromSeconds(7201));
}

} // namespace
} // namespace Client::Runtime::Testing
