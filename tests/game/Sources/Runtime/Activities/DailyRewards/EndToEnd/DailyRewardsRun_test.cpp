#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButton.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/EndToEnd/DailyRewardsRunTest.h"

namespace Client::Runtime::Testing {
namespace {

namespace Popup = DailyRewardsPopupScene;

// The index of the first line of `lines` at or after `from` that holds `text`; lines.size()
// when none does.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

// A fresh profile's whole visit: the lobby button found by its badge and tapped where drawn,
// the free coins and the first video item claimed where drawn, the popup closed; the header's
// coins and lives come back, the record and the coins survive a restart, and the trace holds
// the opening and both claims in order.
TEST_F(DailyRewardsRunTest, AFreshPlayerClaimsTheFreeCoinsAndAVideoItemFromTheLobbyButton) {
    EnterLobbyWithRewards();
    if (HasFatalFailure()) return;
    KeepSavingTheProfile();
    EXPECT_TRUE(ButtonDraws(std::to_string(LadderItems))) << "the badge counts every item: " << ::testing::PrintToString(ButtonTexts());
    EXPECT_EQ(ButtonCountdown(), "") << "nothing to wait for";
    ASSERT_TRUE(Drawn(LobbyCoins()) && Drawn(LobbyLives())) << "the header before";
    ExpectScreenIsUsable();
    const std::size_t before = analytics.Lines().size();

    OpenPopup();
    if (HasFatalFailure()) return;
    ExpectScreenIsUsable();
    for (const char* text : {"20", "50", "x1", "1h", Popup::FreeClaimText, Popup::VideoClaimText})
        EXPECT_TRUE(eye.Shows(text)) << text;
    EXPECT_TRUE(eye.ShowsAt(Popup::CoinsTextObject, std::to_string(Coins)));
    EXPECT_FALSE(Drawn(LobbyCoins())) << "the lobby's coins give way to the popup's";
    EXPECT_FALSE(Drawn(LobbyLives())) << "the lobby's lives give way to the popup's";

    // The free coins.
    ASSERT_TRUE(TapItem(0, Popup::ItemFreeCollectButtonObject));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.ShowsAt(Popup::CoinsTextObject, std::to_string(Coins + FreeCoins))); }, 100))
        << eye.TextsDrawn();
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), Coins + FreeCoins);
    const Engine::DateTime freeClaimed = clock->UtcNow();
    EXPECT_GE(Data().FreeRewardResetAt(), freeClaimed.AddSeconds(86400 - 1));
    EXPECT_LE(Data().FreeRewardResetAt(), freeClaimed.AddSeconds(86400));
    ASSERT_TRUE(RunUntil([&] { return !Drawn(Item(0, Popup::ItemFreeCollectButtonObject)); }, 150)) << "the free button stayed";
    EXPECT_TRUE(Drawn(Item(0, Popup::ItemFreeTimerObject))) << "the cooldown is shown";
    ExpectScreenIsUsable();

    // The first video item.
    const Engine::DateTime videoTapped = clock->UtcNow();
    ASSERT_TRUE(TapItem(1, Popup::ItemCollectRvButtonObject));
    ASSERT_TRUE(RunUntil([&] { return Data().CompletedRvRewardId() == 1; }, 200)) << "the video claim never completed";
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.ShowsAt(Popup::CoinsTextObject, std::to_string(Coins + FreeCoins + VideoCoins))); },
                         100))
        << eye.TextsDrawn();
    const Engine::DateTime cycleStarted = Data().AllRewardsResetAt;
    EXPECT_GE(cycleStarted, videoTapped.AddSeconds(86400)) << "the first video claim starts the cycle";
    EXPECT_LE(cycleStarted, clock->UtcNow().AddSeconds(86400));
    ASSERT_TRUE(RunUntil([&] { return Drawn(Item(1, Popup::ItemCollectedObject)) && Drawn(Item(2, Popup::ItemCollectRvButtonObject)); }, 60))
        << "item 1 claimed, item 2 claimable: " << eye.TextsDrawn();
    EXPECT_FALSE(Drawn(Item(1, Popup::ItemCollectRvButtonObject)));
    EXPECT_TRUE(Drawn(Item(3, Popup::ItemCollectRvInactiveObject))) << "item 3 still locked";
    ExpectScreenIsUsable();

    ASSERT_TRUE(ClosePopup());
    EXPECT_TRUE(RunUntil([&] { return Drawn(LobbyCoins()) && Drawn(LobbyLives()); }, 30)) << "the header's views are not back";
    EXPECT_TRUE(eye.Shows(std::to_string(Coins + FreeCoins + VideoCoins))) << eye.TextsDrawn();
    // Free item cooling down, items 2 and 3 open.
    EXPECT_TRUE(RunUntil([&] { return ButtonDraws("2"); }, 30)) << ::testing::PrintToString(ButtonTexts());
    ExpectScreenIsUsable();
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    const std::vector<std::string> lines = analytics.Lines();
    std::size_t at = before;
    for (const char* step : {"Screen_Shown game=Journey screen=Daily_Rewards {source=Lobby}", "screen_element=CollectFree", "Event_Progress",
                             "Currency_Transaction", "screen_element=CollectRv"}) {
        const std::size_t found = IndexOf(lines, step, at);
        EXPECT_LT(found, lines.size()) << "'" << step << "' missing or out of order in:\n" << ::testing::PrintToString(lines);
        if (found < lines.size()) at = found + 1;
    }
    EXPECT_EQ(PayloadOf("Currency_Transaction", "type"), (std::vector<std::string>{"daily_bonus", "ad"}));

    const Engine::DateTime freeAgain = Data().FreeRewardResetAt();
    QuitAndStartAgain();
    auto saved = App<PlayerProfile>();
    EXPECT_EQ(saved->SoftCurrency(), Coins + FreeCoins + VideoCoins);
    ASSERT_TRUE(saved->DailyRewards());
    EXPECT_EQ(saved->DailyRewards()->CompletedRvRewardId(), 1);
    EXPECT_EQ(saved->DailyRewards()->FreeRewardResetAt(), freeAgain);
    EXPECT_EQ(saved->DailyRewards()->AllRewardsResetAt, cycleStarted);
}

// The button's two looks over the real lobby, the whole row claimed, the free item cooling
// down until 18:00 and the cycle running until 20:00: the countdown to the earlier, 18:00,
// without a badge, tapped where drawn; at 18:00 the badge of the free item and the countdown
// to 20:00; at 20:00 the claim look with the whole ladder open, all without a visit.
TEST_F(DailyRewardsRunTest, TheButtonCountsDownToTheEarlierResetAndTurnsBackAtItsEnd) {
    EnterLobbyWithRewards([](DailyRewardsData& data) {
        data.SetFreeRewardResetAt(Start().AddHours(8));   // 18:00
        data.AllRewardsResetAt = Start().AddHours(10);    // 20:00
        data.SetCompletedRvRewardId(3);                   // the whole row claimed
    });
    if (HasFatalFailure()) return;
    const std::string countdown = ButtonCountdown();
    EXPECT_TRUE(CountsTo(countdown, Start().AddHours(8))) << "counts to 18:00: " << ::testing::PrintToString(ButtonTexts());
    EXPECT_FALSE(ButtonDraws("0")) << "nothing is open: no badge";
    ExpectScreenIsUsable();

    ASSERT_FALSE(countdown.empty());
    ASSERT_TRUE(eye.TapText(countdown)) << "the countdown is where the button takes a press";
    ASSERT_TRUE(RunUntil([&] { return PopupUsable(); }, 300)) << "the popup never came up:" << eye.TextsDrawn();
    ExpectScreenIsUsable();
    EXPECT_TRUE(Drawn(Item(0, Popup::ItemFreeTimerObject))) << "the free item cools down";
    for (int item = 1; item <= 3; ++item) {
        EXPECT_TRUE(Drawn(Item(item, Popup::ItemCollectedObject))) << "item " << item;
        EXPECT_FALSE(Drawn(Item(item, Popup::ItemCollectRvButtonObject))) << "item " << item;
    }
    ASSERT_TRUE(ClosePopup());

    // The cooldown over: the free item open, the countdown now to the cycle's end.
    clock->SetUtcNow(Start().AddHours(8).AddSeconds(1));
    ASSERT_TRUE(RunUntil([&] { return ButtonDraws("1"); }, 150)) << "only the free item is open: " << ::testing::PrintToString(ButtonTexts());
    EXPECT_EQ(Data().FreeRewardResetAt(), Engine::DateTime()) << "the dispatcher cleared the cooldown";
    EXPECT_TRUE(CountsTo(ButtonCountdown(), Start().AddHours(10))) << "counts to 20:00: " << ::testing::PrintToString(ButtonTexts());
    ExpectScreenIsUsable();

    // The cycle over: nothing to wait for, the whole ladder open.
    clock->SetUtcNow(Start().AddHours(10).AddSeconds(1));
    ASSERT_TRUE(RunUntil([&] { return ButtonCountdown().empty(); }, 150)) << ::testing::PrintToString(ButtonTexts());
    EXPECT_TRUE(RunUntil([&] { return ButtonDraws(std::to_string(LadderItems)); }, 30)) << ::testing::PrintToString(ButtonTexts());
    EXPECT_TRUE(ButtonDraws(DailyRewardsLobbyButton::ClaimText)) << ::testing::PrintToString(ButtonTexts());
    ExpectScreenIsUsable();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The cycle ends while the popup is open, two items claimed: the dispatcher reports the cycle
// with the claimed id and what was left, clears it and starts the next; the open popup's
// items turn claimable again without a new visit. Whichever ticks first on the cycle's last
// frame, the popup's cycle timer or the dispatcher (loaded before the popup, as at start-up,
// or after it), the report is the same.
struct CycleEndRunTest : DailyRewardsRunTest, ::testing::WithParamInterface<bool> {};

TEST_P(CycleEndRunTest, ACycleEndingWhileThePopupIsOpenIsReportedWithItsClaims) {
    const bool dispatcherFirst = GetParam();
    EnterLobbyWithRewards(
        [](DailyRewardsData& data) { data.SetCompletedRvRewardId(2); }, dispatcherFirst);
    if (HasFatalFailure()) return;
    const Engine::DateTime cycleEnd = clock->UtcNow().AddSeconds(30);
    Data().AllRewardsResetAt = cycleEnd;
    OpenPopup();
    if (HasFatalFailure()) return;
    if (!dispatcherFirst) LoadDispatcher();
    if (HasFatalFailure()) return;
    ASSERT_NE(InPopup(Popup::RvTimerObject), nullptr);
    const std::vector<std::string> timer = TextsBelow(*InPopup(Popup::RvTimerObject));
    EXPECT_TRUE(!timer.empty() && CountsTo(timer.back(), cycleEnd)) << ::testing::PrintToString(timer);
    ASSERT_TRUE(Drawn(Item(3, Popup::ItemCollectRvButtonObject))) << "item 3 claimable";
    const std::size_t endsBefore = analytics.Named("Event_End").size();

    clock->SetUtcNow(cycleEnd.AddSeconds(1));
    ASSERT_TRUE(RunUntil([&] { return analytics.Named("Event_End").size() > endsBefore; }, 20)) << "the cycle's end was not reported";
    for (int i = 0; i < 10; ++i) Frame();

    const std::vector<std::string> ends = analytics.Named("Event_End");
    ASSERT_EQ(ends.size(), endsBefore + 1) << "one end";
    EXPECT_NE(ends.back().find("event_id=2 "), std::string::npos) << ends.back();
    EXPECT_EQ(PayloadOf("Event_End", "mission_objective").back(), std::to_string(LadderItems - 2));
    const std::vector<std::string> lines = analytics.Lines();
    EXPECT_LT(IndexOf(lines, "Event_End", 0), lines.size());
    EXPECT_LT(IndexOf(lines, "Event_Start", IndexOf(lines, "Event_End", 0)), lines.size()) << "the next cycle starts after the end";
    EXPECT_EQ(Data().CompletedRvRewardId(), 0);
    EXPECT_EQ(Data().AllRewardsResetAt, Engine::DateTime());

    ASSERT_TRUE(RunUntil([&] { return Drawn(Item(1, Popup::ItemCollectRvButtonObject)); }, 150)) << "item 1 is not claimable again";
    for (int item = 1; item <= 3; ++item) {
        EXPECT_FALSE(Drawn(Item(item, Popup::ItemCollectedObject))) << "item " << item;
    }
    EXPECT_TRUE(Drawn(Item(2, Popup::ItemCollectRvInactiveObject)));
    EXPECT_FALSE(Drawn(InPopup(Popup::RvTimerObject))) << "the cycle's timer ended";
    ExpectScreenIsUsable();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(TickOrder, CycleEndRunTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "DispatcherFirst" : "PopupFirst"; });

} // namespace
} // namespace Client::Runtime::Testing
