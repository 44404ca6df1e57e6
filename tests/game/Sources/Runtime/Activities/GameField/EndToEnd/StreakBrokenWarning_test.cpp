#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

constexpr int RowPlayOnCost = 40;
constexpr const char* Title = "Hot streak";

// The row level lost by drops as drawn, holding a joined streak of milestones 5, 10 and 20
// (5 and 10 claimed), streaks unlocked from level 0; the game-over popup's "Close" tapped.
struct StreakWarningTest : GameFieldRunTest {
    std::shared_ptr<Engine::Testing::ScriptedAdManager> scriptedAds = Engine::Testing::ScriptedAdManager::Install();
    Engine::Testing::ScriptedAdManager& ads = *scriptedAds;

    const StreakBrokenWarningPopup& Warning() { return root->Parts.StreakWarning; }
    bool WarningShown() { return Warning().View->m_content->ActiveInHierarchy(); }
    bool GameOverShown() { return root->Parts.GameOver.View->m_content->ActiveInHierarchy(); }
    bool RestartShown() { return root->Parts.RestartPopup.View->Content->ActiveInHierarchy(); }

    // Level one lost with `coins` and `earlierLosses`, then "Close" on the game-over popup.
    void LoseAndClose(int wins, int coins = 500, int earlierLosses = 0, bool configured = true) {
        PlayLevelOne(RowLevel(RowPlayOnCost));
        App<PlayerProfile>()->SetSoftCurrency(coins);
        App<PlayerProfile>()->SetCurrentLevelLoseNumber(earlierLosses);
        DropToTheEnd();
        ASSERT_TRUE(root->Play->Lost->Value()) << "the level was not lost";
        ASSERT_TRUE(RunUntil([&] { return GameOverShown(); })) << "the game-over popup never showed";
        auto& close = *root->Parts.GameOver.Close;
        auto configuration = std::make_shared<GameConfiguration>(*close.m_gameConfiguration);
        configuration->StreakUnlockLevel = 0;
        close.m_gameConfiguration = configuration;
        InstallRunningStreak(*App<PlayerProfile>(), *App<StreaksConfigurationProvider>(), StreakEvent("warned", Title, {5, 10, 20}), wins,
                             10, configured);
        Frame();
        analytics.Take();
        ASSERT_TRUE(eye.TapText("Close"));
        ASSERT_TRUE(RunUntil([&] { return !GameOverShown(); }, 20));
        RunUntil([&] { return WarningShown() || RestartShown(); }, 20);
        Frame();
    }
    // Per strip item: '-' off, 'o' drawn and unlit, '*' drawn and lit.
    std::string Strip() {
        std::string shown;
        for (const auto& item : Warning().View->m_streakProgressLabelItems)
            shown += !item->GetGameObject().ActiveInHierarchy() ? '-' : eye.DrawnArea(*item->m_active) ? '*' : 'o';
        return shown;
    }
    std::string Details(const std::string& element) {
        for (const auto& event : analytics.outlets->platform)
            if (event.name == "Screen_Interaction" && event.argumentValue == element && event.payload)
                for (const auto& [key, value] : *event.payload)
                    if (key == "details") return Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
        return "";
    }
    int Count(const std::vector<std::string>& lines, const std::string& start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
};

// Progress 12 of 5, 10, 20 on a first loss: the title, a ten-step strip with two steps lit,
// the chest of the last milestone, the revive and the base price, as drawn.
TEST_F(StreakWarningTest, ALossInsideAStretchShowsTheWarningAsDrawn) {
    LoseAndClose(12);
    ASSERT_TRUE(WarningShown()) << "the warning never showed";
    EXPECT_FALSE(RestartShown());
    EXPECT_TRUE(eye.Shows(Title));
    EXPECT_EQ(Strip(), "**oooooooo");
    EXPECT_EQ(Warning().View->m_reward->GetSprite(), App<StreakChestIcons>()->GetIconData(2, 3).Closed);
    EXPECT_TRUE(eye.ShowsAt("PlayOnPriceText", std::to_string(RowPlayOnCost)));
    EXPECT_TRUE(eye.Shows("Revive"));
    EXPECT_TRUE(App<AdBreakSceneLoadingBlocked>()->Value());
    ExpectScreenIsUsable();
}

TEST_F(StreakWarningTest, ASecondLossHidesTheReviveAndDoublesThePrice) {
    LoseAndClose(12, 500, 1);
    ASSERT_TRUE(WarningShown());
    EXPECT_TRUE(eye.ShowsAt("PlayOnPriceText", std::to_string(2 * RowPlayOnCost)));
    EXPECT_TRUE(eye.TextsReading("Revive").empty());
    ExpectScreenIsUsable();
}

// A stretch without a win (progress on a milestone) goes to the restart popup at once.
TEST_F(StreakWarningTest, NoWinInTheStretchGoesStraightToTheRestartPopup) {
    LoseAndClose(10);
    EXPECT_TRUE(RunUntil([&] { return RestartShown(); }, 20));
    EXPECT_FALSE(WarningShown());
}

// A streak whose configuration is gone: logged, and the restart popup instead of the warning.
TEST_F(StreakWarningTest, WithoutTheStreaksConfigurationTheRestartPopupShows) {
    LoseAndClose(12, 500, 0, false);
    EXPECT_TRUE(RunUntil([&] { return RestartShown(); }, 20));
    EXPECT_FALSE(WarningShown());
    EXPECT_TRUE(log->Contains("the restart-level popup shows instead of the streak warning"));
}

// A balance equal to the price: the play-on leaves 0 coins, reports minus the price with the
// moves made, and the level goes on.
TEST_F(StreakWarningTest, PlayOnWithExactlyThePriceLetsTheLevelGoOn) {
    LoseAndClose(12, RowPlayOnCost);
    ASSERT_TRUE(WarningShown());
    ASSERT_TRUE(eye.TapText("Play on"));
    ASSERT_TRUE(RunUntil([&] { return !root->Play->Lost->Value() && root->Play->Idle(); }, 200)) << "the level never went on";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 0);
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(App<PlayerProfile>()->Streak()->Progress(), 12) << "the streak is untouched";
    const std::vector<std::string> lines = analytics.Take();
    EXPECT_EQ(Count(lines, "Screen_Interaction screen_element=PlayOn game=Journey screen=Streak_Warning"), 1);
    EXPECT_EQ(Count(lines, "Currency_Transaction amount=" + std::to_string(-RowPlayOnCost) + " game=Journey screen=Game_Screen"), 1);
    std::string moves;
    for (const auto& event : analytics.outlets->platform)
        if (event.name == "Currency_Transaction" && event.payload)
            for (const auto& [key, value] : *event.payload)
                if (key == "move_count") moves = Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
    EXPECT_EQ(moves, std::to_string(root->Play->Moves->Value())) << "the moves made";
    ExpectLevelIsUsable();
}

TEST_F(StreakWarningTest, PlayOnShortOfCoinsOpensTheShopOverTheWarning) {
    LoseAndClose(12, RowPlayOnCost - 1);
    ASSERT_TRUE(eye.TapText("Play on"));
    ASSERT_TRUE(RunUntil([&] { return App<ShopActiveState>()->Value(); }, 20)) << "the shop was not opened";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), RowPlayOnCost - 1);
    EXPECT_FALSE(root->Play->PlayOnUsed->Value());
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(Count(analytics.Take(), "Currency_Transaction"), 0);
}

// A watched video revives the level; one closed early gives the revive button back.
TEST_F(StreakWarningTest, TheReviveShowsAVideoAndGivesTheButtonBackWhenClosedEarly) {
    ads.RewardedVideoReady = true;
    ads.DefaultScript = {false, false, std::chrono::milliseconds(100)};
    LoseAndClose(12);
    ASSERT_TRUE(eye.TapText("Revive"));
    ASSERT_TRUE(RunUntil([&] { return !Warning().ReviveButton->IsInteractable(); }, 50));
    ASSERT_TRUE(RunUntil([&] { return Warning().ReviveButton->IsInteractable(); }, 300)) << "the revive was not given back";
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(root->Play->ReviveUsed->Value());
    EXPECT_EQ(Details("Revive"), "ad_available");

    ads.DefaultScript = {false, true, std::chrono::milliseconds(100)};
    Frame();
    ASSERT_TRUE(eye.TapText("Revive"));
    ASSERT_TRUE(RunUntil([&] { return root->Play->UsedRevive->Value() == 1 && !root->Play->Lost->Value() && root->Play->Idle(); }, 300))
        << "the revive never ended";
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(App<PlayerProfile>()->Streak()->Progress(), 12);
}

TEST_F(StreakWarningTest, AReviveWithoutACachedVideoSaysSo) {
    ads.RewardedVideoReady = false;
    ads.DefaultScript = {true, false, std::chrono::milliseconds(0)};
    LoseAndClose(12);
    ASSERT_TRUE(eye.TapText("Revive"));
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(Details("Revive"), "no_ad_available");
}

// Offline (the site stopped): ConnectionLostState, no video, the warning stays with its revive.
TEST_F(StreakWarningTest, AReviveOfflineReportsTheConnectionLost) {
    LoseAndClose(12);
    site.Stop();
    App<ConnectionLostState>()->SetValue(false);
    ASSERT_TRUE(eye.TapText("Revive"));
    ASSERT_TRUE(RunUntil([&] { return App<ConnectionLostState>()->Value(); }, 300));
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(WarningShown());
    EXPECT_TRUE(Warning().ReviveButton->IsInteractable());
    EXPECT_FALSE(Loaded(ShowRewardedVideoTree::AdLoadingScene));
    EXPECT_FALSE(root->Play->ReviveUsed->Value());
}

// A check that throws (an address the web layer refuses) is logged with the warning's line
// and counts as no connection.
TEST_F(StreakWarningTest, AReviveWhoseCheckThrowsLogsItAndReportsTheConnectionLost) {
    LoseAndClose(12);
    CheckInternetConnectionCommand::CheckedUrl = site.Url("/").replace(0, 4, "ftp");
    App<ConnectionLostState>()->SetValue(false);
    ASSERT_TRUE(eye.TapText("Revive"));
    ASSERT_TRUE(RunUntil([&] { return App<ConnectionLostState>()->Value(); }, 300));
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(root->Play->ReviveUsed->Value());
    bool logged = false;
    for (const auto& entry : log->Entries())
        logged = logged || (entry.level == Engine::LogLevel::Error && entry.message.ends_with(" Check internet connection before streak revive"));
    EXPECT_TRUE(logged) << "the failed check is not logged";
}

// Close: the restart-level popup shows, then the warning goes; the ad break stays blocked.
// "Retry" there drops the wins to the last milestone reached.
TEST_F(StreakWarningTest, CloseLeadsToTheRestartPopupWhoseRetryDropsTheWins) {
    LoseAndClose(12);
    ASSERT_TRUE(WarningShown());
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return RestartShown() && !WarningShown(); }, 50));
    EXPECT_EQ(Count(analytics.Take(), "Screen_Interaction screen_element=Close game=Journey screen=Streak_Warning"), 1);
    EXPECT_TRUE(App<AdBreakSceneLoadingBlocked>()->Value());
    Frame();
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return App<PlayerProfile>()->Streak()->Progress() == 10; }, 300)) << "the wins were not dropped";
}

} // namespace
} // namespace Client::Runtime::Testing
