/*
 * Presses the daily challenge cheat page's one action through the debug menu and checks what it
 * writes to the profile's record. The fixture registers the page before a test body runs, and the
 * tests put their own record, or none, into the shared profile first.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/DailyChallengeDebugClass.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

const std::string DailyChallengePage = "Client.Cheats.DailyChallengeDebugClass";

struct DailyChallengePageTest : ProgressPagesTest {
    // Initialised after the base's members, which Register needs: it uses the game's context and
    // adds the page to the base's list.
    std::shared_ptr<DailyChallengeDebugClass> page = Register<DailyChallengeDebugClass>();
};

TEST_F(DailyChallengePageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(DailyChallengePage), (Lines{
                               "DAILY CHALLENGE | - | Progress | Progress |  | value",
                               "DAILY CHALLENGE | - | AddRewardProgress | Add progress |  | action",
                           }));
    EXPECT_EQ(Read(DailyChallengePage + ".Progress"), 1);
}

// The amount set in the menu goes onto the milestone progress as stored; the record's other
// bookkeeping (the previous progress the track animates from, the chests received) stays.
TEST_F(DailyChallengePageTest, AddsTheAmountToTheStoredMilestoneProgressOnly) {
    auto data = std::make_shared<Runtime::DailyChallengeData>();
    data->PreviousRewardProgress = 2;
    data->ReceivedRewardsNum = 1;
    profile->SetDailyChallengeData(data);

    // The amount is still the page's initial 1 here, so a new record goes from 0 to 1.
    Press(DailyChallengePage + ".AddRewardProgress");
    EXPECT_EQ(data->RewardProgress(), 1);
    auto amount = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugValue>(Item(DailyChallengePage + ".Progress"));
    ASSERT_TRUE(amount);
    amount->SetValue(4);
    Press(DailyChallengePage + ".AddRewardProgress");
    // 1 from the first press plus 4; an action that overwrote the progress would leave 4.
    EXPECT_EQ(data->RewardProgress(), 5);
    EXPECT_EQ(data->PreviousRewardProgress, 2);
    EXPECT_EQ(data->ReceivedRewardsNum, 1);
}

TEST_F(DailyChallengePageTest, WithoutARecordItLogsAndChangesNothing) {
    // Takes away any record the profile held, so the action has nothing to add to.
    profile->SetDailyChallengeData(nullptr);
    Press(DailyChallengePage + ".AddRewardProgress");
    EXPECT_EQ(profile->DailyChallengeData(), nullptr);
    EXPECT_TRUE(log->Contains("DailyChallengeDebugClass: the profile holds no daily challenge record"));
}

} // namespace
} // namespace Client::Cheats::Testing
