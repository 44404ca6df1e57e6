/*
 * Takes one lobby through three states of the ad input blocker: off, on, and off again. What is
 * drawn, what a tap reaches and which analytics events arrive are checked along the way.
 */
#include <string>
#include <vector>

#include <algorithm>
#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/Ads/AdBlockerOverlay.h"
#include "packages/ads/AdBlocker/AdBlocker.h"
#include "packages/ads/Providers/DefaultAdBlocker.h"
#include "packages/platform/Analytics/Analytics.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The ad input blocker of "System_Input" over the lobby: while on, it is drawn over everything,
// takes every press (Play among them) and reports each tap; off, it is neither drawn nor in the way.
TEST_F(EndToEndTest, TheAdBlockerHoldsTheLobbyWhileOn) {
    std::vector<std::string> platformEvents;
    // The sink's callback writes into platformEvents by reference, so the vector is declared first
    // and outlives the sink.
    SolVendar::Analytics::ScopedAnalyticsSink sink(
        [&platformEvents](const SolVendar::Analytics::AnalyticsEvent& e) { platformEvents.push_back(e.name); });
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Play")); })) << "the Play button never appeared";
    const auto overlay = Scenes().FindObjectOfType<SolVendar::Ads::AdBlocker>(true);
    ASSERT_TRUE(overlay) << "System_Input holds no ad blocker";
    const Engine::GameObject& cover = overlay->button->GetGameObject();
    EXPECT_TRUE(eye.DrawnBy(cover).empty()) << "drawn while no ad is on screen";

    SolVendar::Ads::DefaultAdBlocker blocker;
    blocker.Enable();
    Frame();
    ExpectScreenIsUsable();
    // The result is kept because its message matters too: the refused tap has to name the
    // blocker's button as what lies in the way.
    const ::testing::AssertionResult play = eye.TapText("Play");
    EXPECT_FALSE(play);
    EXPECT_NE(std::string(play.message()).find(AdBlockerOverlay::ButtonName), std::string::npos) << play.message();
    // Drops the events of the lobby's entry and of the refused tap, so that the count of 2 below
    // comes from the two taps alone.
    platformEvents.clear();
    EXPECT_TRUE(eye.TapObject(cover));
    EXPECT_TRUE(eye.TapObject(cover));
    // An activity opened by mistake would need some frames to load; without them the check of the
    // loaded activities could pass too early.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(std::count(platformEvents.begin(), platformEvents.end(), "Ad_Blocker_Click"), 2);
    EXPECT_EQ(LoadedActivities(), std::vector<std::string>{"Lobby"}) << "a tap on the blocker opened something";

    blocker.Disable();
    Frame();
    EXPECT_TRUE(eye.DrawnBy(cover).empty());
    ExpectScreenIsUsable();
    PlayFromLobby();
}

} // namespace
} // namespace Client::Runtime::Testing
