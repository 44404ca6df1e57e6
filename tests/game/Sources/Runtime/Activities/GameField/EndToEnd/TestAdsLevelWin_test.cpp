#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdCard.h"
#include "packages/ads/AdManager/AdManager.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/TestAdsRun.h"

namespace Client::Runtime::Testing {
namespace {

// The level-completion placement shows every time.
constexpr const char* LevelCompletionAlways =
    R"("ad_remote_config": {"placements": {"level_completion": {"interstitial_probability": 1, "interstitial_back_to_back_frequency": -1}}})";

// A journey level won with the test ads filling: the win brings the test ad's card before the
// level-won popup, and the popup is usable once the card is gone.
struct TestAdsLevelWinTest : GameFieldRunTest {
    TestAdsRun ads{runtime.Settings()};
};

TEST_F(TestAdsLevelWinTest, AWonLevelShowsTheTestAdThenTheUsableWonPopup) {
    EnterLobby();
    ads.Start(true, LevelCompletionAlways);
    ASSERT_TRUE(RunUntil([&] { return ads.ads->HasCachedInterstitial(); })) << "the test ads never filled the interstitial";
    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(TestAdCard::Title)); })) << "the win brought no test ad";
    EXPECT_TRUE(eye.Shows("Interstitial"));
    EXPECT_TRUE(eye.TapText(TestAdCard::Title));
    Frame();
    EXPECT_TRUE(eye.Shows(TestAdCard::Title)) << "a tap on the card ends it early";
    const ::testing::AssertionResult below = eye.TapText("Continue");
    EXPECT_FALSE(below) << "a tap on the card reached the level-won popup";
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(TestAdCard::Title); })) << "the card stayed";
    ContinueOnLevelWonPopup();
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("Continue"); })) << "Continue did not close the popup";
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
