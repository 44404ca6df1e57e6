/*
 * Drives the test ads over a running lobby, from request through fill or failure to the card on
 * screen. Each test enters the lobby, starts the ads and then advances frames, since fills,
 * failures and the card's end come only as frames pass.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/Ads/TestAds/TestAdCard.h"
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdsDriver.h"
#include "packages/ads/AdManager/AdManager.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/TestAdsRun.h"

namespace Client::Runtime::Testing {
namespace {

// The test ads over the lobby.
struct TestAdsTest : EndToEndTest {
    TestAdsRun run{runtime.Settings()};
    // A reference to the member, not a copy: it is bound while the pointer is still null and sees
    // the manager that StartAds creates later.
    std::shared_ptr<SolVendar::Ads::AdManager>& ads = run.ads;

    void StartAds(bool fill) { run.Start(fill); }
    void RunSeconds(double seconds) {
        // Rounds down to whole frames: 0.5 s at 16 ms a frame is 31.25, so 31 frames run.
        const int frames = static_cast<int>(seconds * 1000.0 / static_cast<double>(frameLength.count()));
        for (int i = 0; i < frames; ++i) Frame();
    }
};

TEST_F(TestAdsTest, TheDriverFillsEachRequestASecondAfterIt) {
    EnterLobby();
    StartAds(true);
    RunSeconds(0.5);
    ASSERT_TRUE(ads->Initialized());
    EXPECT_FALSE(ads->HasCachedInterstitial());
    // The two waits straddle the one-second fill: nothing is cached at 0.5 s, and the ad is there
    // by about 1.2 s.
    RunSeconds(0.7);
    ASSERT_TRUE(ads->HasCachedInterstitial());
    const auto& unit = ads->InterstitialAdUnits().back();
    EXPECT_EQ(unit->AdInfo().NetworkName, "dummy");
    EXPECT_DOUBLE_EQ(unit->AdInfo().Revenue, TestAdsDriver::Revenue);
}

TEST_F(TestAdsTest, WithoutFillEveryRequestFails) {
    EnterLobby();
    StartAds(false);
    // Long enough for the first failure, short enough that the retry count still reads 1.
    RunSeconds(1.5);
    EXPECT_FALSE(ads->HasCachedInterstitial());
    EXPECT_FALSE(ads->SlotLoader("interstitial")->IsLoading());
    EXPECT_EQ(ads->SlotLoader("interstitial")->RetryCount(), 1) << "the pass failed: the slot waits";
}

// A test-provider impression shows the card over the lobby for 2 s: its three texts drawn,
// Play unreachable below it, then the lobby usable again.
TEST_F(TestAdsTest, AnImpressionShowsTheTestAdCardForTwoSeconds) {
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Play")); })) << "the Play button never appeared";
    StartAds(true);
    RunSeconds(1.5);
    ASSERT_TRUE(ads->HasCachedInterstitial());
    const SolVendar::Ads::AdShowResult shown = ads->ShowInterstitial("level_completion");
    ASSERT_TRUE(shown.WasShown);
    EXPECT_TRUE(shown.Task.IsCompleted()) << "the card never holds the show";
    Frame();
    EXPECT_TRUE(eye.Shows(TestAdCard::Title));
    EXPECT_TRUE(eye.Shows("Interstitial"));
    EXPECT_TRUE(eye.Shows(shown.Info->AdUnit));
    // The tap is expected to fail because the card covers Play; the loaded activities then confirm
    // that nothing opened.
    const ::testing::AssertionResult play = eye.TapText("Play");
    EXPECT_FALSE(play) << "a tap on the card reached the lobby";
    EXPECT_EQ(LoadedActivities(), std::vector<std::string>{"Lobby"});
    // Just past the card's two seconds, so it must be gone before the lobby is tapped.
    RunSeconds(2.1);
    EXPECT_FALSE(eye.Shows(TestAdCard::Title));
    ExpectScreenIsUsable();
    PlayFromLobby();
}

} // namespace
} // namespace Client::Runtime::Testing
