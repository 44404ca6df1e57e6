#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowEndStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakEventEndOverlays.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupParts.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPopupView.h"
#include "tests/game/Sources/Runtime/Activities/Streak/Popup/StreakPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The milestones reached, as Objective_End reports them.
TEST(StreakEndGoal, CountsTheMilestonesReached) {
    const std::vector<int> targets{5, 10, 20};
    const struct {
        int progress;
        int goal;
    } cases[] = {{3, 0}, {5, 1}, {12, 2}, {20, 3}, {25, 3}};
    for (const auto& c : cases) EXPECT_EQ(ShowEndStreakBehaviorTree::GoalReached(c.progress, targets), c.goal) << c.progress;
}

// The countdown and the overlays that close an event, in the real popup over the lobby.
struct StreakEventEndTest : StreakPopupTest {
    std::string Countdown() { return InPopup<StreakPopupView>()->m_timerText->GetText(); }
    bool Shown(const std::string& overlay) {
        Engine::GameObject* object = PopupObject(overlay);
        return object && object->ActiveInHierarchy();
    }
    // A joined streak ending in `seconds`, with `wins` won and shown and the milestones below
    // them paid.
    void Joined(int seconds, int wins, bool congratulated) {
        profile->Streak()->Set("streak_1", Milestones(), seconds, false);
        profile->Streak()->Join();
        profile->Streak()->SetProgress(wins);
        profile->Streak()->SetPrevProgress(wins);
        for (int target : {3, 6, 10})
            if (target <= wins) profile->Streak()->SetStreakRewardClaimed(target);
        if (congratulated) profile->Streak()->SetCongratsWasShown();
    }
    const Analytics::Testing::RecordingAnalyticsOutlets::PlatformEvent* Event(const std::string& name) {
        for (const auto& event : analytics.outlets->platform)
            if (event.name == name) return &event;
        return nullptr;
    }
};

// The countdown reads the record's end at every tick: two days and more in days and hours, less
// in hours, minutes and seconds of two digits each.
TEST_F(StreakEventEndTest, TheCountdownWritesTheTimeLeftInItsTwoForms) {
    Joined((2 * 24 + 5) * 3600 + 600, 1, false);
    Open();
    eye.Wait();
    EXPECT_EQ(Countdown(), "2d 5h");
    EXPECT_TRUE(eye.Shows("2d 5h"));
    profile->Streak()->Set("streak_1", Milestones(), 3 * 3600 + 4 * 60 + 5, false);
    ASSERT_TRUE(RunUntil([&] { return Countdown() != "2d 5h"; }, 150));
    EXPECT_TRUE(std::regex_match(Countdown(), std::regex("03:04:0[45]"))) << Countdown();
    eye.Wait();
    EXPECT_TRUE(eye.Shows(Countdown()));
}

// Opened after the end with 4 wins: "Ended" at once, the end overlay with the strip's text, the
// counter 3/10, Objective_End with one milestone reached and 4 levels, the event finished; its
// "OK" (no new event) closes the popup.
TEST_F(StreakEventEndTest, AnEventOverBeforeTheOpeningShowsTheEndOverlay) {
    Joined(-60, 4, false);
    analytics.Take();
    Open();
    ASSERT_TRUE(RunUntil([&] { return Shown("EndOverlay") && profile->Streak()->Finished(); }, 300)) << eye.TextsDrawn();
    eye.Wait();
    EXPECT_EQ(Countdown(), "Ended");
    EXPECT_TRUE(eye.Shows("Streak Event is now over")) << eye.TextsDrawn();
    EXPECT_FALSE(Shown("CompleteOverlay"));
    const auto* end = Event("Objective_End");
    ASSERT_TRUE(end);
    EXPECT_EQ(AnalyticsTrace::Line(*end),
              "Objective_End objective_id=objective_1 game=- screen=- {config_ref,theming,event_name,goal_reached,levels_completed,objective}");
    const auto& payload = *end->payload;
    for (const auto& [key, value] : payload) {
        if (key == "goal_reached") {
            ASSERT_TRUE(value.As<std::string>());
            EXPECT_EQ(*value.As<std::string>(), "1");
        }
        if (key == "levels_completed") {
            EXPECT_FALSE(value.As<std::string>()) << "a number";
            EXPECT_EQ(Analytics::SendGenericAnalyticsEventCommand::TextOf(value), "4");
        }
    }
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText(StreakEventEndOverlays::EndCloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100)) << "the popup never closed";
    EXPECT_TRUE(Sent("Screen_Interaction screen_element=CloseStreakEnd game=Journey screen=Streak_Popup {}"));
}

// Opened after the end with the path complete and congratulated: the completion, not the end.
TEST_F(StreakEventEndTest, ACompletedEventOverBeforeTheOpeningShowsTheCompletion) {
    Joined(-60, 10, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Shown("CompleteOverlay") && profile->Streak()->Finished(); }, 300)) << eye.TextsDrawn();
    EXPECT_FALSE(Shown("EndOverlay"));
    EXPECT_EQ(Countdown(), "Ended");
}

// The path completed and not yet congratulated: the congratulation (counter 10/10, the event's
// completion reported), then on "Continue" the completion, which finishes the event; "Done"
// closes the popup.
TEST_F(StreakEventEndTest, CompletingThePathCongratulatesThenCompletes) {
    Joined(TwoDaysFiveHours, 10, false);
    analytics.Take();
    Open();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(StreakEventEndOverlays::CongratsCloseText)); }, 300)) << eye.TextsDrawn();
    EXPECT_TRUE(profile->Streak()->CongratsWasShown());
    EXPECT_FALSE(profile->Streak()->Finished());
    EXPECT_FALSE(PopupDrawn("PlayButton"));
    const auto lines = analytics.Take();
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Event_Complete event_id=streak_1 game=Journey screen=Streak_Popup {config_ref,theming,event_name}"));
    EXPECT_TRUE(has("Objective_Complete objective_id=objective_1 game=- screen=- {config_ref,theming,event_name,objective}"));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText(StreakEventEndOverlays::CongratsCloseText));
    ASSERT_TRUE(RunUntil([&] { return Shown("CompleteOverlay") && profile->Streak()->Finished(); }, 100));
    EXPECT_TRUE(Opened());
    eye.Wait();
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText(StreakEventEndOverlays::CompleteCloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100)) << "the popup never closed";
}

// A later visit before the end, congratulated: the completed panel with the event's title.
TEST_F(StreakEventEndTest, ALaterVisitShowsTheCompletedPanel) {
    Joined(TwoDaysFiveHours, 10, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Opened(); }, 300));
    eye.Wait();
    EXPECT_TRUE(PopupDrawn("CompleteAfterCongratsPanel"));
    EXPECT_TRUE(eye.Shows("You have successfully completed Lava Run event!")) << eye.TextsDrawn();
    EXPECT_FALSE(Shown("CompleteOverlay"));
}

// The end passing while the popup is open: a complete path gets the completion (nothing new
// while the congratulation is up), an incomplete one the end overlay; the end overlay's "OK"
// after the dispatcher started a new event opens the popup again for it.
TEST_F(StreakEventEndTest, TheEndPassingWhileOpenHandsOverToTheRightOverlay) {
    Joined(3, 10, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Shown("CompleteOverlay"); }, 800)) << Countdown();
    EXPECT_FALSE(Shown("EndOverlay"));
    ASSERT_TRUE(eye.TapText(StreakEventEndOverlays::CompleteCloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100));
    for (int i = 0; i < 10; ++i) eye.Wait();

    Joined(3, 4, false);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Shown("EndOverlay"); }, 800)) << Countdown();
    EXPECT_FALSE(Shown("CompleteOverlay"));
    profile->Streak()->Set("streak_1", Milestones(), TwoDaysFiveHours, false);
    eye.Wait();
    ASSERT_TRUE(eye.TapText(StreakEventEndOverlays::EndCloseText));
    ASSERT_TRUE(RunUntil([&] { return !Shown("EndOverlay") && eye.Shows("Join"); }, 400)) << eye.TextsDrawn();
    EXPECT_TRUE(Loaded("StreakPopup")) << "opened again, not closed";
    EXPECT_TRUE(std::regex_match(Countdown(), std::regex("2d 5h"))) << Countdown();
}

// A close with the countdown and hexidents running leaves nothing behind: no end tree and
// nothing logged once the end date passes.
TEST_F(StreakEventEndTest, AClosedPopupGetsNoMoreWrites) {
    Joined(2, 4, false);
    profile->Streak()->SetProgress(6); // milestone 6 waits: its hexidents fly
    Open();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(StreakPopupParts::ClaimText)); }, 400)) << eye.TextsDrawn();
    // The reward overlay covers "Close": the player claims first, then closes.
    ASSERT_TRUE(eye.TapText(StreakPopupParts::ClaimText));
    Engine::Vector2 at;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.FindTextControl("Close", at)); }, 200));
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100));
    log->Clear();
    analytics.Take();
    RunUntil([] { return false; }, 400);
    EXPECT_TRUE(analytics.Named("Objective_End").empty()) << "no end tree ran";
    std::string logged;
    for (const auto& entry : log->Entries())
        if (entry.level <= Engine::LogLevel::Warning && entry.message.find("[SVDSDK]") != 0) logged += "\n" + entry.message;
    EXPECT_EQ(logged, "");
}

} // namespace
} // namespace Client::Runtime::Testing
