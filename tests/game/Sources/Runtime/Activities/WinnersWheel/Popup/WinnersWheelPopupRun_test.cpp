/*
 * Runs the wheel popup in its scene and checks what the player sees: message, progress, sections
 * and the ways to close it. The tests serve a tier, set the progress in the profile's wheel data
 * and then call Open, after which the popup is read through the drawn screen or through named
 * objects. The wheel data and the active state are shared with the popup, so a test can change the
 * first while it is open and watch the second fall when it closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Ui/Slider.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelRewardView.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "tests/game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelRunFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Popup = WinnersWheelRunTest;

// View i belongs to section i, so the order matters. The popup must be open, because the objects
// are looked up by name in its scene and used unchecked.
std::vector<Engine::Ref<WinnersWheelRewardView>> Views(Popup& t) {
    std::vector<Engine::Ref<WinnersWheelRewardView>> views;
    for (int i = 0; i < WinnersWheelScene::SectionViews; ++i)
        views.push_back(t.Named("Section" + std::to_string(i))->GetComponent<WinnersWheelRewardView>());
    return views;
}

// The opening shows the tier in force; each progress change lays the wheel out again.
TEST_F(Popup, TheLayoutShowsTheCallOrTheWinsMissingAndTheCappedProgress) {
    Serve({Tier("tier", 5, EightCoins())});
    // 7 of 5 is above the tier's amount: the text and the bar must stop at 5 / 5 and 1.
    Wheel().SetWinnersWheelProgress(7);
    Open();
    ExpectScreenIsUsable();
    EXPECT_TRUE(eye.Shows(UpdateWinnerWheelBehaviorTree::SpinText));
    EXPECT_TRUE(eye.Shows(WinnersWheelScene::SpinText));
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "5 / 5"));
    EXPECT_FLOAT_EQ(Named("ProgressBar")->GetComponent<Engine::Slider>()->Value(), 1.0f);
    EXPECT_EQ(analytics.Named("Screen_Shown").back(), "Screen_Shown game=Journey screen=Winners_Wheel {source=Lobby,target_score,reached_score}");
    EXPECT_TRUE(App<WinnersWheelActiveState>()->Value());

    // Only the model changes here, so the open popup has to notice it by itself within two frames.
    // 5 - 2 leaves the 3 levels of the message.
    Wheel().SetWinnersWheelProgress(2);
    Frame();
    Frame();
    EXPECT_TRUE(eye.Shows("Win 3 more levels to Spin the Wheel!"));
    EXPECT_FALSE(eye.Shows(WinnersWheelScene::SpinText)) << "the spin button is hidden";
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "2 / 5"));
    ExpectScreenIsUsable();
}

TEST_F(Popup, SectionsTurnBySixtiesOnSixViewsAndTheRestStayHidden) {
    // One list covers the kinds of text: coins with their amount, a single booster without one,
    // lives as a duration in seconds, and a name that has no icon.
    std::vector<WinnersWheelRewardConfig> six{Section("coins_ww_low", 50, 1, true), Section("powerup_low", 1), Section("infinite_life", 1800),
                                              Section("infinite_life", 3600),       Section("coins_ww_high", 500), Section("unknown_prize", 2)};
    Serve({Tier("six", 5, six)});
    Open();
    const auto views = Views(*this);
    const char* counts[] = {"x50", "", "30m", "1hr", "x500", "x2"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(views[i]->GetGameObject().ActiveSelf());
        EXPECT_EQ(views[i]->Count->GetText(), counts[i]);
        const float z = views[i]->GetGameObject().GetTransform().LocalEulerAngles().z;
        // Six sections stand 360 / 6 = 60 degrees apart, turning negative. Adding 720 before the
        // remainder lets -60 and 300 compare as the same angle: for section 1 both sides give 300.
        EXPECT_NEAR(std::fmod(z + 720.0f, 360.0f), std::fmod(720.0f - 60.0f * i, 360.0f), 0.01f);
    }
    EXPECT_TRUE(views[0]->Special->ActiveSelf());
    EXPECT_FALSE(views[1]->Special->ActiveSelf());
    // A missing icon does not hide the section; its count x2 is still checked above.
    EXPECT_EQ(views[5]->Icon->GetSprite(), nullptr) << "a name without icon shows no picture";
    EXPECT_NE(views[0]->Icon->GetSprite(), nullptr);
    // The wheel has eight views, so the last two have no section and must be switched off.
    EXPECT_FALSE(views[6]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(views[7]->GetGameObject().ActiveSelf());
    ExpectScreenIsUsable();
}

TEST_F(Popup, MoreSectionsThanViewsShowTheFirstEightAndATierOfNoProgressShowsAFullBar) {
    std::vector<WinnersWheelRewardConfig> ten = EightCoins();
    // The amounts 999 and 998 occur nowhere else, so a ninth section drawn by mistake would be
    // found by its text.
    ten.push_back(Section("coins_ww_low", 999));
    ten.push_back(Section("coins_ww_low", 998));
    Serve({Tier("ten", 0, ten)});
    Open();
    const auto views = Views(*this);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(views[i]->Count->GetText(), "x" + std::to_string(10 * (i + 1)));
    EXPECT_FALSE(eye.Shows("x999"));
    // Progress 0 of 0 has no share to compute; the bar is expected full and the log names the odd
    // amount.
    EXPECT_FLOAT_EQ(Named("ProgressBar")->GetComponent<Engine::Slider>()->Value(), 1.0f);
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "0 / 0"));
    EXPECT_TRUE(log->Contains("asks for a progress of 0"));
}

TEST_F(Popup, TheCloseAtItsDrawnButtonReportsAndGivesTheLobbyBack) {
    Serve({Tier("tier", 5, EightCoins())});
    Wheel().SetWinnersWheelProgress(3);
    Open();
    // Switched off by hand after opening, so that the true value at the end can only come from the
    // close.
    Scenes().GetSceneByName("Lobby").Container()->Resolve<SwipeDetectionState>()->SetValue(false);
    ASSERT_TRUE(eye.TapText(WinnersWheelScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(WinnersWheelScene::Scene); }, 20));
    EXPECT_EQ(analytics.Named("Screen_Interaction").back(),
              "Screen_Interaction screen_element=close game=Journey screen=Winners_Wheel {target_score,reached_score}");
    EXPECT_FALSE(App<WinnersWheelActiveState>()->Value());
    EXPECT_TRUE(Scenes().GetSceneByName("Lobby").Container()->Resolve<SwipeDetectionState>()->Value());
}

TEST_F(Popup, APressOutsideThePanelClosesIt) {
    Serve({Tier("tier", 5, EightCoins())});
    Open();
    // The touch point is taken from the drawn panel: half its left edge lies between the screen's
    // edge and the panel, at the panel's middle height.
    const auto panel = eye.DrawnArea(*Named("PopupArea"));
    ASSERT_TRUE(panel);
    // A touch on the dim beside the panel.
    input->BeginTouch(0, {panel->xMin() / 2, panel->center().y});
    // This frame lets the press be handled before the release arrives.
    Frame();
    input->EndTouch(0, {panel->xMin() / 2, panel->center().y});
    ASSERT_TRUE(RunUntil([&] { return !Loaded(WinnersWheelScene::Scene); }, 20));
    // Closing from outside must clear the same state as the close button does.
    EXPECT_FALSE(App<WinnersWheelActiveState>()->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
