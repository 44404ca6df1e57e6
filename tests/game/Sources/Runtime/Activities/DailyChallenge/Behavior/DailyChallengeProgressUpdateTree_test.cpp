#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/MilestoneTrackWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

struct ProgressTreeTest : MilestoneTrackWorld {};

// Targets 3, 7, 15, a third day won since the last opening: slider 0 shows 2/3 at the start
// and fills to 1 within a third of a second, milestone 0 takes its checkbox and alpha 0.6, the
// day's cell plays its completion, the progress is marked shown and chest 0 is presented.
TEST_F(ProgressTreeTest, AWonDayFillsTheSliderChecksTheMilestoneAndPresentsItsChest) {
    Progress(2, 3, 0);
    Data().LastPlayedDayNum = 3;
    Open();
    EXPECT_NEAR(Slider(0), 2.0f / 3.0f, 0.02f);
    EXPECT_FALSE(Interactable()) << "not interactable while the track plays";
    EXPECT_EQ((Strings{Label(0), Label(1), Label(2)}), (Strings{"3", "7", "15"}));
    Ms(150);
    EXPECT_LT(Slider(0), 1.0f);
    EXPECT_EQ(Mark(0), "open 1");
    Ms(250);
    EXPECT_FLOAT_EQ(Slider(0), 1.0f);
    EXPECT_EQ(Mark(0), "checked 0.6");
    EXPECT_EQ(Mark(1), "open 1");
    EXPECT_EQ(CompletedEffects(), std::vector<int>{3});
    EXPECT_EQ(Data().PreviousRewardProgress, 3);
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Chests(), Strings{"0: coins 100"});
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Events(), Strings{"Event_Progress | chalenge_id=dc_march | Daily_Challenge | Calendar | type=\"DailyChallenge\" progress=1 total_progress=3"});
}

// Chest 0 claimed, a fourth day won: slider 0 stays full and checked, slider 1 fills from 0
// to a quarter; no chest.
TEST_F(ProgressTreeTest, TheNextSegmentFillsByItsOwnLength) {
    Progress(3, 4, 1);
    Open();
    EXPECT_FLOAT_EQ(Slider(0), 1.0f);
    EXPECT_EQ(Mark(0), "checked 0.6");
    EXPECT_FLOAT_EQ(Slider(1), 0.0f);
    Ms(400);
    EXPECT_FLOAT_EQ(Slider(1), 0.25f);
    EXPECT_EQ(Mark(1), "open 1");
    EXPECT_TRUE(Chests().empty());
    EXPECT_FALSE(OverlayShown());
}

// Nothing new since the last opening: no completion, no fill, no event; an unclaimed reached
// chest is presented again, and two of them one after the other.
TEST_F(ProgressTreeTest, PendingChestsArePresentedAgainInOrderWithoutReplayingTheDay) {
    Progress(7, 7, 0);
    Open();
    Ms(100);
    EXPECT_TRUE(CompletedEffects().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_NEAR(Slider(0), 1.0f, 1e-6);
    EXPECT_EQ(Mark(0), "open 1") << "reached, not claimed";
    EXPECT_EQ(Chests(), (Strings{"0: coins 100", "1: coins 200"}));
}

// The cell of the completion: LastPlayedDayNum, day 1 below 2; a day this month lacks (31 in
// April, left from March) has no cell: nothing plays, a warning, and the sequence goes on.
TEST_F(ProgressTreeTest, TheCompletionPlaysOnTheLastPlayedDayOrDayOneAndIsSkippedWithoutACell) {
    struct Case {
        const char* name;
        int month;
        int lastPlayed;
        std::vector<int> played;
    };
    const Case cases[] = {
        {"no level started this month", 3, -1, {1}},
        {"day 1", 3, 1, {1}},
        {"day 12", 3, 12, {12}},
        {"the 31st in a 30-day month", 4, 31, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->SetUtcNow(Engine::DateTime(2026, c.month, 20, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
        Track({3, 7, 15});
        Data().PreviousRewardProgress = 0;
        Data().LastPlayedDayNum = c.lastPlayed;
        Data().UpdateDayStatus(Engine::DateTime(2026, c.month, 1, Engine::DateTimeKind::Local), DailyChallengeDayStatus::Completed);
        log->Clear();
        Open();
        Ms(400);
        EXPECT_EQ(CompletedEffects(), c.played);
        EXPECT_EQ(Data().PreviousRewardProgress, Data().RewardProgress()) << "the sequence completed";
        EXPECT_TRUE(Interactable());
        EXPECT_EQ(Lines(Engine::LogLevel::Warning).size(), c.played.empty() ? 1u : 0u);
        Close();
        Data().RemoveProgression(Engine::DateTime(2026, c.month, 1, Engine::DateTimeKind::Local));
    }
}

// "total_progress" counts this month's completed days only; reaching the last target also
// sends Event_Complete with "challenge_id".
TEST_F(ProgressTreeTest, ReachingTheLastTargetSendsEventCompleteAndTheProgressCountsThisMonth) {
    Progress(14, 15, 2, 4);
    Open();
    Ms(1000);
    EXPECT_EQ(Events(), (Strings{
                            "Event_Progress | chalenge_id=dc_march | Daily_Challenge | Calendar | type=\"DailyChallenge\" progress=1 total_progress=11",
                            "Event_Complete | challenge_id=dc_march | Daily_Challenge | Calendar | type=\"DailyChallenge\" level=5",
                        }));
    EXPECT_EQ(Chests(), Strings{"2: coins 300"});
}

// Every chest claimed: the track is drawn claimed and nothing plays.
TEST_F(ProgressTreeTest, AClaimedTrackIsDrawnAndNothingPlays) {
    Progress(14, 15, 3);
    Open();
    Ms(500);
    EXPECT_EQ((Strings{Mark(0), Mark(1), Mark(2)}), (Strings{"checked 0.6", "checked 0.6", "checked 0.6"}));
    EXPECT_TRUE(Chests().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Data().PreviousRewardProgress, 14) << "left for the next chest's opening";
}

// The server's track unchecked: equal targets make a segment of length 0, which counts as
// full (no division by 0); a first target of 0 likewise.
TEST_F(ProgressTreeTest, ASegmentOfLengthZeroCountsAsFull) {
    struct Case {
        const char* name;
        std::vector<int> targets;
        int previous, progress, received, slider;
        Strings chests;
    };
    const Case cases[] = {
        {"targets 3, 3, 7 at 3", {3, 3, 7}, 3, 3, 1, 1, {"1: coins 200"}},
        {"targets 0, 5 at 0", {0, 5}, 0, 0, 0, 0, {"0: coins 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Track(c.targets);
        Progress(c.previous, c.progress, c.received);
        Open();
        Ms(100);
        EXPECT_FALSE(std::isnan(Slider(c.slider)));
        EXPECT_FLOAT_EQ(Slider(c.slider), 1.0f);
        EXPECT_EQ(Chests(), c.chests);
        Close();
    }
}

// A 2-day track in 3 slots hides the third; five milestones in three slots draw three, log the
// mismatch once per window (also when the tree runs again), and still present a reached chest
// past the slots.
TEST_F(ProgressTreeTest, OnlyMilestonesWithAViewAndASliderAreDrawn) {
    Track({3, 10});
    Open();
    EXPECT_EQ((Strings{Mark(0), Mark(1), Mark(2)}), (Strings{"open 1", "open 1", "-"}));
    EXPECT_FALSE(view->ProgressSliders()[2]->GetGameObject().ActiveSelf());
    Close();

    Track({1, 2, 3, 4, 5});
    Progress(4, 4, 3);
    log->Clear();
    Open();
    Ms(100);
    EXPECT_EQ((Strings{Mark(0), Mark(1), Mark(2)}), (Strings{"checked 0.6", "checked 0.6", "checked 0.6"}));
    EXPECT_EQ(Chests(), Strings{"3: coins 400"});
    start->Run(progress->ProgressTree());
    driver.Step(2, std::chrono::nanoseconds(0));
    EXPECT_EQ(Lines(Engine::LogLevel::Error),
              Strings{"Daily challenge: the track has 5 milestones, the window 3 milestone views and 3 sliders; only 3 are drawn"});
}

} // namespace
} // namespace Client::Runtime::Testing
