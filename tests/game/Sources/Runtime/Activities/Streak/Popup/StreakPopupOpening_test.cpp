#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupParts.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Activities/Streak/Views/SavedHexidentsView.h"
#include "tests/game/Sources/Runtime/Activities/Streak/Popup/StreakPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The opening sequence of the real popup, run as a player sees it.
struct StreakPopupOpeningTest : StreakPopupTest {
    std::string Counter() { return InPopup<StreakPlayerView>()->m_savedHexidentsView->m_counterText->GetText(); }
    // Whether the figure stands on the point of `wins`.
    ::testing::AssertionResult StandsOn(int wins) {
        const auto points = InPopup<StreakPointsState>();
        const Engine::Vector3 at = InPopup<StreakPlayerView>()->GetTransform().Position(), want = (*points)[wins]->m_jumpPoint->Position();
        if (std::abs(at.x - want.x) < 1e-3f && std::abs(at.y - want.y) < 1e-3f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the figure is at (" << at.x << ", " << at.y << "), point " << wins << " at (" << want.x
                                             << ", " << want.y << ")";
    }
};

// Joined with 2 wins shown and 7 won, nothing claimed: the figure walks to milestone 3, its
// overlay pays it (the counter "3/10"), then to 6 ("6/10"), then on to 7; each claim is pressed
// where drawn, and the opening ends with both milestones paid and 7 shown.
TEST_F(StreakPopupOpeningTest, TheFigureWalksToEachWaitingMilestoneAndItsRewardIsPaid) {
    profile->Streak()->Join();
    profile->Streak()->SetProgress(7);
    profile->Streak()->SetPrevProgress(2);
    const int coins = profile->SoftCurrency();
    Open();
    std::vector<std::string> counters;
    for (int paid = 0; paid < 2; ++paid) {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(StreakPopupParts::ClaimText)); }, 1500)) << eye.TextsDrawn();
        for (int i = 0; i < 60; ++i) eye.Wait(); // the items appear
        counters.push_back(Counter());
        ExpectScreenIsUsable();
        ASSERT_TRUE(eye.TapText(StreakPopupParts::ClaimText));
    }
    ASSERT_TRUE(RunUntil([&] { return Opened(); }, 1500)) << "the opening never ended";
    eye.Wait();
    EXPECT_EQ(counters, (std::vector<std::string>{"3/10", "6/10"}));
    EXPECT_TRUE(StandsOn(7));
    EXPECT_EQ(profile->Streak()->PrevProgress(), 7);
    EXPECT_EQ(profile->SoftCurrency(), coins + 30 + 60);
    const auto& rewards = *profile->Streak()->Rewards();
    EXPECT_TRUE(rewards[0].second && rewards[1].second && !rewards[2].second) << "3 and 6 paid, 10 not reached";
    EXPECT_EQ(Counter(), "6/10");
    EXPECT_TRUE(eye.Shows("6/10")) << eye.TextsDrawn();
    EXPECT_FALSE(eye.Shows(StreakPopupParts::ClaimText));
    ExpectScreenIsUsable();
}

// An offered streak waits at the join panel, the play button hidden; after "Join" the figure
// falls onto the first point without the popup reopening, the counter "0/10" and the
// milestones' targets drawn, and the opening ends.
TEST_F(StreakPopupOpeningTest, AnOfferedStreakWaitsForTheJoinThenTheFigureFallsOntoThePath) {
    Open();
    for (int i = 0; i < 30; ++i) eye.Wait();
    EXPECT_FALSE(Opened()) << "the opening waits for the join";
    EXPECT_FALSE(PopupDrawn("PlayButton"));
    ASSERT_TRUE(eye.TapText("Join"));
    ASSERT_TRUE(RunUntil([&] { return Opened(); }, 800)) << "the opening never ended after the join";
    for (int i = 0; i < 30; ++i) eye.Wait();
    EXPECT_TRUE(profile->Streak()->Joined());
    EXPECT_TRUE(StandsOn(0));
    EXPECT_TRUE(eye.Shows("0/10")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("3")) << eye.TextsDrawn();
    EXPECT_TRUE(PopupDrawn("PlayButton"));
    ExpectScreenIsUsable();
}

// The first visit shows the event's info before any reward, its open reported under "Lobby";
// once "Got it" is pressed where drawn the record is unlocked and the waiting reward follows.
TEST_F(StreakPopupOpeningTest, TheFirstVisitExplainsTheEventBeforeAnyReward) {
    profile->Streak()->Unlocked = false;
    profile->Streak()->Join();
    profile->Streak()->SetProgress(3);
    profile->Streak()->SetPrevProgress(3);
    analytics.Take();
    Open();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(StreakPopupParts::InfoCloseText)); }, 100)) << eye.TextsDrawn();
    for (int i = 0; i < 200; ++i) eye.Wait();
    EXPECT_FALSE(eye.Shows(StreakPopupParts::ClaimText)) << "no reward before the info closes";
    EXPECT_FALSE(profile->Streak()->Unlocked);
    EXPECT_TRUE(Sent("Screen_Interaction screen_element=OpenInfo game=Journey screen=Lobby {}"));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText(StreakPopupParts::InfoCloseText));
    ASSERT_TRUE(RunUntil([&] { return profile->Streak()->Unlocked; }, 100));
    EXPECT_TRUE(Sent("Screen_Interaction screen_element=CloseInfo game=Journey screen=Streak_Popup {}"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(StreakPopupParts::ClaimText)); }, 1500)) << eye.TextsDrawn();
}

} // namespace
} // namespace Client::Runtime::Testing
