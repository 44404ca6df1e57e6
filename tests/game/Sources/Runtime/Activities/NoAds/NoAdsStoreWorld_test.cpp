#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/NoAds/NoAdsPopupTrees.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "tests/game/Sources/Runtime/Activities/NoAds/NoAdsRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/StoreWorldRun.h"

namespace Client::Runtime::Testing {
namespace {

constexpr const char* ConsumeRoute = "/api/v4/rewards/consume";

// The "NoAds" popup of the lobby over the live-operations client the game builds, talking to
// the store world; the rewards go to the platform's rewards manager over the fake game server.
struct NoAdsStoreWorldTest : StoreWorldRun<NoAdsRun> {
    // The platform and live operations started, then the lobby with the ad-free button and the
    // "NoAds" popup opened by it, found by its days and the store's price.
    void OpenOffer() {
        ASSERT_NO_FATAL_FAILURE(StartPlatform());
        Open(1000);
        ASSERT_TRUE(eye.TapText("No Ads"));
        ASSERT_TRUE(RunUntil([&] { return Loaded(NoAdsSceneName) && eye.Shows("Remove ads for 7 days"); }, 200));
        EXPECT_TRUE(eye.Shows("USD 2.99"));
    }
};

TEST_F(NoAdsStoreWorldTest, BuyingTheOfferSavesTheAdFreeEndConsumesTheRewardAndTakesTheButtonAway) {
    ASSERT_NO_FATAL_FAILURE(OpenOffer());
    ASSERT_TRUE(eye.TapText("Buy"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PurchasePopups::SuccessTitle)); }, 300))
        << "the success popup never showed";
    const std::vector<SolVendar::Rewards::UserReward> rewards = App<ReceivedPurchaseRewards>()->Value();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Reward.RewardType, "noads");

    ASSERT_TRUE(RunUntil([&] { return !gameServer.ConsumedIds().empty(); }, 1000)) << "the reward never reached the game server";
    EXPECT_EQ(gameServer.ConsumedIds(), std::vector<std::int64_t>{rewards[0].Id});
    const std::shared_ptr<PlayerProfile> saved = SavedProfile();
    ASSERT_TRUE(saved) << "the profile file reads as none";
    EXPECT_TRUE(saved->HasNoAds());
    EXPECT_EQ(saved->NoAdsEndDate(), Engine::DateTime::Today().AddDays(7));
    EXPECT_EQ(App<PlayerProfile>()->PurchaseCount, 1);
    EXPECT_EQ(FailureReasons(), std::vector<std::string>{});

    ASSERT_TRUE(RunUntil([&] { return !Loaded(NoAdsSceneName); }, 100)) << "the purchase did not close the offer";
    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::SuccessTitle); }, 50));
    EXPECT_TRUE(RunUntil([&] { return !eye.Shows("No Ads"); }, 100)) << "the header still offers the ad-free period";
    ExpectScreenIsUsable();
}

// The store cancels: the failed popup over the offer, nothing granted, saved or consumed, and
// the cancellation reported. (The popups are modal; closing them is NoAdsEndToEndTest's.)
TEST_F(NoAdsStoreWorldTest, ACancelledPurchaseShowsTheFailedPopupAndReportsTheCancellationWithoutAGrant) {
    ScriptStore(R"({"default": {"outcome": "cancel", "delay_ms": 300}})");
    ASSERT_NO_FATAL_FAILURE(OpenOffer());
    const int coins = App<PlayerProfile>()->SoftCurrency();
    ASSERT_TRUE(eye.TapText("Buy"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PurchasePopups::FailedText)); }, 300))
        << "the failed popup never showed";
    EXPECT_FALSE(eye.Shows(PurchasePopups::SuccessTitle));
    EXPECT_EQ(FailureReasons(), std::vector<std::string>{"UserCancelled"}) << ::testing::PrintToString(analytics.Lines());
    EXPECT_TRUE(App<ReceivedPurchaseRewards>()->Value().empty());
    EXPECT_FALSE(App<PlayerProfile>()->HasNoAds());
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins);
    EXPECT_EQ(App<PlayerProfile>()->PurchaseCount, 0);

    // Frames for a consume or a save that should not come.
    RunUntil([] { return false; }, 50);
    EXPECT_EQ(gameServer.Http().Count(ConsumeRoute), 0u);
    const std::shared_ptr<PlayerProfile> saved = SavedProfile();
    ASSERT_TRUE(saved) << "the profile file reads as none";
    EXPECT_FALSE(saved->HasNoAds());
    EXPECT_EQ(saved->PurchaseCount, 0);
    EXPECT_TRUE(Loaded(NoAdsSceneName)) << "a failure leaves the offer open";
}

} // namespace
} // namespace Client::Runtime::Testing
