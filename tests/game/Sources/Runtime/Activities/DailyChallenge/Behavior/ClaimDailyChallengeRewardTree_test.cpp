#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/MilestoneTrackWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

struct ClaimTest : MilestoneTrackWorld {
    // Opens the window and lets the track play out.
    void OpenAndPlay() {
        Open();
        Ms(1000);
        Events();
    }
};

// The first chest of targets 3, 7, 15: its coins granted and reported, ReceivedRewardsNum 1,
// the counter at the balance, the overlay hidden; the next opening shows milestone 0 claimed.
TEST_F(ClaimTest, AClaimGrantsAndReportsTheChestAndHidesTheOverlay) {
    Progress(2, 3, 0);
    OpenAndPlay();
    ASSERT_TRUE(OverlayShown());
    Claim();
    EXPECT_EQ(profile->SoftCurrency(), 220);
    EXPECT_EQ(Data().ReceivedRewardsNum, 1);
    EXPECT_EQ(counter->value, 220);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Events(), Strings{"Currency_Transaction | amount=100 | Daily_Challenge | Calendar | currency=\"HC\" type=\"dc_chest\" level=5 balance=220 "
                                "previous_balance=120 itemtype=\"\" total_progress=3"});
    Close();
    Open();
    EXPECT_EQ(Mark(0), "checked 0.6");
    EXPECT_TRUE(Chests().empty());
}

// Two chests pending: one claim grants the first unclaimed milestone and hides the overlay;
// the next opening presents the second.
TEST_F(ClaimTest, OfTwoPendingChestsAClaimGrantsTheFirstAndTheNextOpeningShowsTheSecond) {
    Progress(7, 7, 0);
    OpenAndPlay();
    EXPECT_EQ(Chests(), (Strings{"0: coins 100", "1: coins 200"}));
    Claim();
    EXPECT_EQ(profile->SoftCurrency(), 220);
    EXPECT_EQ(Data().ReceivedRewardsNum, 1);
    EXPECT_FALSE(OverlayShown());
    Close();
    Open();
    Ms(100);
    EXPECT_EQ(Chests(), Strings{"1: coins 200"});
    EXPECT_TRUE(OverlayShown());
}

// The last chest: the three values back to 0, the regular track, Event_Start with its last
// target, and the window redraws the new, empty track.
TEST_F(ClaimTest, TheLastClaimStartsTheRegularTrackAndRedrawsIt) {
    Progress(15, 15, 2);
    OpenAndPlay();
    ASSERT_EQ(Chests(), Strings{"2: coins 300"});
    Claim();
    EXPECT_EQ(profile->SoftCurrency(), 420);
    EXPECT_EQ(Data().RewardProgress(), 0);
    EXPECT_EQ(Data().PreviousRewardProgress, 0);
    EXPECT_EQ(Data().ReceivedRewardsNum, 0);
    ASSERT_TRUE(Data().Milestones());
    EXPECT_EQ(Data().Milestones()->back().Target, 25);
    const Strings events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "Event_Start | challenge_id=dc_march | Daily_Challenge | Calendar | type=\"DailyChallenge\" level=5 subtype=25");
    driver.Step(2, std::chrono::nanoseconds(0));
    EXPECT_EQ((Strings{Label(0), Label(1), Label(2)}), (Strings{"5", "15", "25"}));
    EXPECT_EQ((Strings{Mark(0), Mark(1), Mark(2)}), (Strings{"open 1", "open 1", "open 1"}));
    EXPECT_FLOAT_EQ(Slider(0), 0.0f);
    EXPECT_EQ(Chests().size(), 1u) << "no chest on the new track";
}

// A claim with no chest left (every chest already claimed) grants nothing and is logged.
TEST_F(ClaimTest, AClaimWithoutAChestGrantsNothing) {
    Progress(15, 15, 3);
    Open();
    view->RewardClaimOverlay()->SetActive(true);
    driver.Step(1, std::chrono::nanoseconds(0));
    Claim();
    EXPECT_EQ(profile->SoftCurrency(), 120);
    EXPECT_EQ(Data().ReceivedRewardsNum, 3);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Lines(Engine::LogLevel::Error), Strings{"Daily challenge: no chest to claim (3 claimed of 3)"});
}

} // namespace
} // namespace Client::Runtime::Testing
