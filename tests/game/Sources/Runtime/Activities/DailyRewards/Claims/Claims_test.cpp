#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/DailyRewards/Claims/ClaimsWorld.h"

namespace Client::Runtime::Testing {
namespace {

using ::testing::HasSubstr;
using Status = BehaviorTree::NodeStatus;
using Strings = std::vector<std::string>;

using DailyRewardsFreeClaimTest = ClaimsWorld;
using DailyRewardsGrantTest = ClaimsWorld;
using DailyRewardsVideoClaimTest = ClaimsWorld;

// The free coins: the balance and the counter move by the amount, one Currency_Transaction of
// "daily_bonus", the cooldown from the claim's moment, the item's timer started; the collect
// effect is still playing when the claim has ended.
TEST_F(DailyRewardsFreeClaimTest, FreeCoinsAreGrantedReportedAndStartTheCooldown) {
    const DailyRewardItemConfiguration free = Claims::Coins(0, 50, true);
    ASSERT_EQ(ClaimFree(free), Status::Success);
    EXPECT_EQ(profile->SoftCurrency(), 150);
    EXPECT_EQ(counter->value, 150);
    EXPECT_EQ(Record().FreeRewardResetAt(), now.AddSeconds(3600));
    EXPECT_TRUE(coinsEffect->IsPlaying()) << "the claim waited for the effect";
    EXPECT_EQ(Names(), (Strings{"Screen_Interaction", "Event_Progress", "Currency_Transaction"}));
    EXPECT_THAT(Sent("Screen_Interaction").at(0), HasSubstr("screen_element=CollectFree"));
    const std::string transaction = Sent("Currency_Transaction").at(0);
    EXPECT_THAT(transaction, HasSubstr("amount=50"));
    EXPECT_THAT(transaction, HasSubstr("type=\"daily_bonus\""));
    EXPECT_THAT(transaction, HasSubstr("Daily_Rewards"));
    Frames(2);
    EXPECT_TRUE(timerView->ActiveSelf()) << "the item's cooldown timer is shown";
    EXPECT_TRUE(Errors().empty());
}

// A grant that fails leaves the cooldown unset, so the free item stays claimable.
TEST_F(DailyRewardsFreeClaimTest, AFailedGrantStartsNoCooldown) {
    ASSERT_EQ(ClaimFree(Claims::Booster(0, std::nullopt, 2, true)), Status::Failure);
    EXPECT_EQ(Record().FreeRewardResetAt(), Engine::DateTime::MinValue());
    EXPECT_EQ(Errors(), Strings{CollectRewardTree::MissingBoosterError});
}

// Infinite lives add to a period still running, else start at now; the flag goes on and the
// grant is reported as an infinite-lives Item_Transaction of the video type.
TEST_F(DailyRewardsGrantTest, InfiniteLifeExtendsARunningPeriodOrStartsOne) {
    struct Case {
        std::optional<int> runningFor;
        int expectedEnd;
    };
    for (const Case& c : {Case{600, 4200}, Case{std::nullopt, 3600}}) {
        SCOPED_TRACE(c.runningFor.value_or(-1));
        profile->SetHasInfiniteLives(c.runningFor.has_value());
        profile->SetInfiniteLivesDueTime(c.runningFor ? now.AddSeconds(*c.runningFor) : Engine::DateTime::MinValue());
        outlets.platform.clear();
        state->SetValue(Claims::Life(2, 3600));
        ASSERT_EQ(Run(collect->Execute(false)), Status::Success);
        EXPECT_TRUE(profile->HasInfiniteLives());
        EXPECT_EQ(profile->InfiniteLivesDueTime(), now.AddSeconds(c.expectedEnd));
        EXPECT_TRUE(lifeEffect->IsPlaying());
        const Strings items = Sent("Item_Transaction");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_THAT(items[0], HasSubstr("amount=3600"));
        EXPECT_THAT(items[0], HasSubstr("type=\"ad\""));
        lifeEffect->Complete();
    }
}

// Each booster kind raises its own count only and is reported with its kind.
TEST_F(DailyRewardsGrantTest, ABoosterRaisesTheCountOfItsKind) {
    for (const BoosterType kind : {BoosterType::Hammer, BoosterType::Hand, BoosterType::Shuffle}) {
        SCOPED_TRACE(static_cast<int>(kind));
        profile->SetHammerPowerupsNumber(1);
        profile->SetHandPowerupsNumber(1);
        profile->SetShufflePowerupsNumber(1);
        outlets.platform.clear();
        state->SetValue(Claims::Booster(3, kind, 3));
        ASSERT_EQ(Run(collect->Execute(true)), Status::Success);
        EXPECT_EQ(profile->HammerPowerupsNumber(), kind == BoosterType::Hammer ? 4 : 1);
        EXPECT_EQ(profile->HandPowerupsNumber(), kind == BoosterType::Hand ? 4 : 1);
        EXPECT_EQ(profile->ShufflePowerupsNumber(), kind == BoosterType::Shuffle ? 4 : 1);
        EXPECT_TRUE(boosterEffect->IsPlaying());
        const Strings items = Sent("Item_Transaction");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_THAT(items[0], HasSubstr("amount=3"));
        EXPECT_THAT(items[0], HasSubstr("type=\"daily_bonus\""));
        boosterEffect->Complete();
    }
}

// A second grant while the first one's effect still plays restarts the effect, without an error.
TEST_F(DailyRewardsGrantTest, AGrantDuringTheLastOnesEffectRestartsIt) {
    state->SetValue(Claims::Coins(1, 10));
    ASSERT_EQ(Run(collect->Execute(false)), Status::Success);
    Frames(5);
    ASSERT_TRUE(coinsEffect->IsPlaying());
    state->SetValue(Claims::Coins(2, 20));
    ASSERT_EQ(Run(collect->Execute(false)), Status::Success);
    EXPECT_TRUE(coinsEffect->IsPlaying());
    EXPECT_EQ(profile->SoftCurrency(), 130);
    EXPECT_TRUE(Errors().empty());
}

// A booster without a kind and an unknown reward type grant nothing and fail with their error.
TEST_F(DailyRewardsGrantTest, AnItemThatCannotBeGrantedFailsWithItsError) {
    struct Case {
        DailyRewardItemConfiguration item;
        const char* error;
    };
    const Case cases[] = {
        {Claims::Booster(2, std::nullopt, 3), CollectRewardTree::MissingBoosterError},
        {{2, false, static_cast<DailyRewardType>(7), std::nullopt, 3}, CollectRewardTree::UnsupportedTypeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log->Clear();
        state->SetValue(c.item);
        EXPECT_EQ(Run(collect->Execute(false)), Status::Failure);
        EXPECT_EQ(Errors(), Strings{c.error});
        EXPECT_EQ(profile->SoftCurrency(), 100);
        EXPECT_EQ(profile->HammerPowerupsNumber() + profile->HandPowerupsNumber() + profile->ShufflePowerupsNumber(), 0);
    }
}

// Event_Progress for every claim (the ladder's count, the id, whether the free item cools
// down); Event_Complete after it only for the largest id.
TEST_F(DailyRewardsGrantTest, TheLargestIdCompletesTheLadder) {
    state->SetValue(Claims::Coins(3, 30));
    ASSERT_EQ(Run(collect->Execute(false)), Status::Success);
    EXPECT_EQ(Names(), (Strings{"Event_Progress", "Currency_Transaction"}));
    const std::string progress = Sent("Event_Progress").at(0);
    EXPECT_THAT(progress, HasSubstr("Id=3"));
    EXPECT_THAT(progress, HasSubstr("Daily_Rewards"));
    EXPECT_THAT(progress, HasSubstr("mission_objective=6 progress=3 objective_count=1"));
    EXPECT_THAT(progress, HasSubstr("is_free_claimed=False"));

    outlets.platform.clear();
    Record().SetFreeRewardResetAt(now.AddSeconds(60));
    state->SetValue(Claims::Coins(5, 50));
    ASSERT_EQ(Run(collect->Execute(false)), Status::Success);
    EXPECT_EQ(Names(), (Strings{"Event_Progress", "Event_Complete", "Currency_Transaction"}));
    EXPECT_THAT(Sent("Event_Progress").at(0), HasSubstr("is_free_claimed=True"));
    EXPECT_THAT(Sent("Event_Complete").at(0), HasSubstr("event_id=5"));
}

// A watched video: the claimed view on, the progress object off again, the cycle started by
// the first claim only, the grant reported as "ad", the item's id recorded.
TEST_F(DailyRewardsVideoClaimTest, TheFirstVideoClaimStartsTheCycleAndTheSecondKeepsIt) {
    ASSERT_EQ(ClaimVideo(Claims::Coins(1, 10)), Status::Success);
    const Engine::DateTime cycleEnd = Record().AllRewardsResetAt;
    EXPECT_GE(cycleEnd, now.AddSeconds(7200));
    EXPECT_LE(cycleEnd, now.AddSeconds(7201));
    EXPECT_EQ(Record().CompletedRvRewardId(), 1);
    EXPECT_EQ(profile->SoftCurrency(), 110);
    EXPECT_TRUE(view->CollectedView()->ActiveSelf());
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_FALSE(progressEffect->IsPlaying());
    ASSERT_EQ(ads->Calls.size(), 1u);
    EXPECT_EQ(ads->Calls[0].kind, "rewarded");
    EXPECT_THAT(Sent("Screen_Interaction").at(0), HasSubstr("screen_element=CollectRv"));
    EXPECT_THAT(Sent("Screen_Interaction").at(0), HasSubstr("details=\"ad_available\""));
    EXPECT_THAT(Sent("Currency_Transaction").at(0), HasSubstr("type=\"ad\""));

    clock->Advance(std::chrono::minutes(10));
    ASSERT_EQ(ClaimVideo(Claims::Coins(2, 20)), Status::Success);
    EXPECT_EQ(Record().AllRewardsResetAt, cycleEnd);
    EXPECT_EQ(Record().CompletedRvRewardId(), 2);
    EXPECT_TRUE(Errors().empty());
}

// While the video plays the claim button is off and the progress object on, its effect
// restarted.
TEST_F(DailyRewardsVideoClaimTest, TheProgressIsShownWhileTheVideoPlays) {
    state->SetValue(Claims::Coins(1, 10));
    const BehaviorTree::NodePtr tree = collectRv->Execute();
    tree->OnStart();
    Status status = tree->Execute();
    for (int i = 0; i < 3 && ads->Calls.empty(); ++i) {
        Frames(1);
        status = tree->Execute();
    }
    ASSERT_EQ(status, Status::Running);
    ASSERT_EQ(ads->Calls.size(), 1u);
    EXPECT_FALSE(view->CollectRvButtonObject()->ActiveSelf());
    EXPECT_TRUE(progress->ActiveSelf());
    EXPECT_TRUE(progressEffect->IsPlaying());
    tree->OnEnd();
}

// No video ready when the claim is first built: reported as "no_ad_available" and the video
// flow still runs (here it cannot load its waiting popup and ends unwatched).
TEST_F(DailyRewardsVideoClaimTest, WithoutAReadyVideoTheReportSaysSoAndTheFlowStarts) {
    ads->RewardedVideoReady = false;
    EXPECT_EQ(ClaimVideo(Claims::Coins(1, 10)), Status::Success);
    EXPECT_THAT(Sent("Screen_Interaction").at(0), HasSubstr("details=\"no_ad_available\""));
    EXPECT_EQ(connection->checks, 2) << "the claim's check, then the flow's";
    EXPECT_THAT(Errors(), ::testing::Contains(HasSubstr("AdLoading")));
    EXPECT_EQ(Record().CompletedRvRewardId(), 0);
    EXPECT_TRUE(view->CollectRvButtonObject()->ActiveSelf());
}

// Offline, or a check that fails (logged with its message): the connection-lost state is
// written, no video, nothing granted or recorded, the button stays.
TEST_F(DailyRewardsVideoClaimTest, WithoutAConnectionNothingChanges) {
    for (const bool checkFails : {false, true}) {
        SCOPED_TRACE(checkFails);
        connection->online = false;
        connection->fails = checkFails;
        int lost = 0;
        Engine::Connection watching = connectionLost->Changed.Connect([&] { ++lost; });
        log->Clear();
        ClaimVideo(Claims::Coins(1, 10));
        EXPECT_EQ(lost, 1);
        EXPECT_TRUE(connectionLost->Value());
        EXPECT_TRUE(ads->Calls.empty());
        EXPECT_EQ(profile->SoftCurrency(), 100);
        EXPECT_EQ(Record().CompletedRvRewardId(), 0);
        EXPECT_EQ(Record().AllRewardsResetAt, Engine::DateTime::MinValue());
        EXPECT_TRUE(view->CollectRvButtonObject()->ActiveSelf());
        if (checkFails) {
            EXPECT_EQ(Errors(), Strings{std::string("no route to host ") + CollectRvDailyRewardTree::ConnectionCheckError});
        } else {
            EXPECT_TRUE(Errors().empty());
        }
    }
}

// A skipped video: logged, the claim button back, nothing granted or recorded.
TEST_F(DailyRewardsVideoClaimTest, ASkippedVideoBringsTheButtonBack) {
    ads->DefaultScript.completed = false;
    ClaimVideo(Claims::Coins(1, 10));
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), CollectRvDailyRewardTree::SkippedError) << "the video flow logs its own line first";
    EXPECT_TRUE(view->CollectRvButtonObject()->ActiveSelf());
    EXPECT_FALSE(view->CollectedView()->ActiveSelf());
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_EQ(profile->SoftCurrency(), 100);
    EXPECT_EQ(Record().CompletedRvRewardId(), 0);
    EXPECT_EQ(Record().AllRewardsResetAt, Engine::DateTime::MinValue());
    EXPECT_TRUE(Sent("Event_Progress").empty());
}

} // namespace
} // namespace Client::Runtime::Testing
