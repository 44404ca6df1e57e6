#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

constexpr int PlayOnCost = 40;
constexpr int LifePrice = 100; // the built-in player configuration's

// The row level lost with no lives left, and the popups that lead from its game-over popup to
// a new attempt, each used where it is drawn.
struct SessionPopupsTest : GameFieldRunTest {
    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = Engine::Testing::ScriptedAdManager::Install();
    ~SessionPopupsTest() override { SolVendar::SDK::SetAds(nullptr); }
    const RestartLevelPopup& Restart() { return root->Parts.RestartPopup; }
    const LivesPopup& Lives() { return root->Parts.Lives; }
    bool GameOverShown() { return root->Parts.GameOver.View->m_content->ActiveInHierarchy(); }
    bool RestartShown() { return Restart().View->Content->ActiveInHierarchy(); }
    bool LivesShown() { return Lives().Root->ActiveInHierarchy(); }

    void LoseLevelOneWithoutLives(int coins) {
        PlayLevelOne(RowLevel(PlayOnCost));
        App<PlayerProfile>()->SetSoftCurrency(coins);
        App<PlayerProfile>()->SetPlayerLives(0);
        App<PlayerProfile>()->SetCurrentLevelLoseNumber(1); // no revive: the close is the way on
        DropToTheEnd();
        ASSERT_TRUE(root->Play->Lost->Value()) << "the level was not lost";
        ASSERT_TRUE(RunUntil([&] { return GameOverShown(); })) << "the game-over popup never showed";
        Frame();
    }
    // The game-over popup closed, the restart popup shown and usable.
    void CloseToTheRestartPopup() {
        ASSERT_TRUE(eye.TapText("Close"));
        ASSERT_TRUE(RunUntil([&] { return RestartShown() && !GameOverShown(); }, 60)) << "the restart-level popup never showed";
        Frame();
        ExpectScreenIsUsable();
        EXPECT_TRUE(eye.Shows("Retry level"));
        EXPECT_TRUE(eye.Shows("No lives left"));
    }
    // Retry without lives: the lives popup instead, offering every life.
    void RetryToTheLivesPopup() {
        ASSERT_TRUE(eye.TapText("Retry"));
        ASSERT_TRUE(RunUntil([&] { return LivesShown() && !RestartShown() && Lives().Group->Alpha() == 1.0f; }, 60))
            << "the lives popup never showed; alpha " << Lives().Group->Alpha();
        Frame();
        ExpectScreenIsUsable();
        EXPECT_TRUE(eye.Shows("Out of lives"));
        EXPECT_TRUE(eye.ShowsAt("RestorePrice", std::to_string(5 * LifePrice)));
        EXPECT_TRUE(eye.ShowsAt("RestoreAmountText", "+5"));
        EXPECT_TRUE(eye.Shows("Free life"));
    }
    // The restart reloads the level: the old scene goes, the new one appears.
    void WaitForTheRestartedLevel() {
        const Engine::Ref<GameFieldSceneRoot> old = root;
        if (!RunUntil([&] { return !old; })) {
            for (const auto& entry : log->Entries()) ADD_FAILURE() << entry.message;
            FAIL() << "the level was not reloaded";
        }
        FindLevel();
    }
    int Count(const std::vector<std::string>& lines, const std::string& start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
};

// Lost with no lives and 500 coins: close, retry, and the lives popup's refill pays 500 for
// five lives, restarts the level (a life taken for the new attempt) and the level is won. The
// trace holds the refill's transactions, Game_Start Restart and the Game_End of the win.
TEST_F(SessionPopupsTest, ALostLevelWithoutLivesIsRefilledForCoinsRestartedAndWon) {
    LoseLevelOneWithoutLives(5 * LifePrice);
    CloseToTheRestartPopup();
    RetryToTheLivesPopup();
    WriteJourneyStartingWith(JourneyLevel(1)); // the new attempt can be won
    ASSERT_TRUE(eye.TapText("Refill"));
    WaitForTheRestartedLevel();
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 0);
    EXPECT_EQ(App<PlayerProfile>()->PlayerLives(), 4) << "five lives, one taken by the restart";
    const int drops = DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value()) << "not won after " << drops << " drops";
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("lives_refill_restart_win.trace")));
    ExpectNoErrorLogged();
}

// Each close goes one popup back: the restart popup's to the game-over popup (no second
// Game_End), the lives popup's to the restart popup. Short of coins, the refill opens the shop
// and charges nothing.
TEST_F(SessionPopupsTest, ClosesLeadBackAndARefillShortOfCoinsOpensTheShop) {
    LoseLevelOneWithoutLives(5 * LifePrice - 1);
    analytics.Take();
    CloseToTheRestartPopup();
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return GameOverShown() && !RestartShown(); }, 60)) << "the game-over popup did not come back";
    EXPECT_EQ(Count(analytics.Take(), "Game_End"), 0) << "no second Game_End for the same loss";
    Frame();
    CloseToTheRestartPopup();
    RetryToTheLivesPopup();
    ASSERT_TRUE(eye.TapText("Refill"));
    ASSERT_TRUE(RunUntil([&] { return App<ShopActiveState>()->Value(); }, 60)) << "the shop never opened";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 5 * LifePrice - 1);
    EXPECT_EQ(App<PlayerProfile>()->PlayerLives(), 0);
    App<ShopActiveState>()->SetValue(false);
    RunUntil([] { return false; }, 5);
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return RestartShown() && !LivesShown(); }, 60)) << "the lives popup's close leads to the restart popup";
}

// A free life watched to the end: one life, then the restart, which takes it for the attempt.
TEST_F(SessionPopupsTest, AFreeLifeForAVideoRestartsTheLevel) {
    ads->RewardedVideoReady = true;
    LoseLevelOneWithoutLives(0);
    analytics.Take();
    CloseToTheRestartPopup();
    RetryToTheLivesPopup();
    ASSERT_TRUE(eye.TapText("Free life"));
    ASSERT_TRUE(RunUntil([&] { return App<PlayerProfile>()->PlayerLives() == 1; }, 600)) << "no life for the video";
    WaitForTheRestartedLevel();
    EXPECT_EQ(App<PlayerProfile>()->PlayerLives(), 0) << "the restart takes the life";
    const std::vector<std::string> trace = analytics.Take();
    EXPECT_EQ(Count(trace, "Screen_Interaction screen_element=RestoreLifeAd"), 1);
    EXPECT_EQ(Count(trace, "Game_Start"), 1);
}

} // namespace
} // namespace Client::Runtime::Testing
