#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelPayoutCommands.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/ShopRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/StoreWorldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The store world's lobby (its piggy bank holding 120 coins) and a journey long enough to play
// the bank's unlock level from Play; the player at that level.
struct PiggyBankLevelWinTest : StoreWorldRun<ShopRun> {
    int UnlockLevel() { return App<GameConfigurationProvider>()->Configuration()->PiggyBankUnlockLevel; }
    int PassCoins() { return App<GameConfigurationProvider>()->Configuration()->PiggyBankLevelPassCoinsAmount; }

    // Every trigger the fake received from the game's install, as "<key> <arguments>".
    std::vector<std::string> Triggers() {
        std::vector<std::string> seen;
        for (const std::string& install : liveOps.InstallIds())
            for (const auto& trigger : liveOps.Triggers(install)) seen.push_back(trigger["key"].get<std::string>() + " " + trigger["arguments"].dump());
        return seen;
    }
    int Received(const std::string& key) {
        int count = 0;
        for (const std::string& seen : Triggers()) count += seen.rfind(key + " ", 0) == 0 ? 1 : 0;
        return count;
    }
    // The icon's "CoinsArrived" shown (its coins effect playing).
    bool CoinsArrive() {
        Engine::GameObject* coins = InLobby("CoinsArrived");
        return coins && coins->ActiveInHierarchy();
    }
};

// A level won at the unlock level, the bank available: its payout sends
// "contribute_piggy_level_win" {"amount": PiggyBankLevelPassCoinsAmount} to the fake; back in the
// lobby the reloaded icon plays its coins effect once and the contribution is spent (0). The
// first visit, before any win, plays none.
TEST_F(PiggyBankLevelWinTest, AWonLevelIsContributedAndTheLobbysIconPlaysItsCoins) {
    ASSERT_GT(PassCoins(), 0);
    WriteJourneyStartingWith(JourneyLevel(1), UnlockLevel() + 2);
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    // The name chosen already: no change-name popup over the lobby after the win.
    App<PlayerProfile>()->NameChanged = true;
    App<PlayerProfile>()->SetCurrentLevel(UnlockLevel());
    ASSERT_NO_FATAL_FAILURE(StartPlatform());
    bool coinsBeforeTheWin = false;
    EnterLobby([&] { coinsBeforeTheWin = coinsBeforeTheWin || CoinsArrive(); });
    ASSERT_TRUE(RunUntil(
        [&] {
            coinsBeforeTheWin = coinsBeforeTheWin || CoinsArrive();
            return static_cast<bool>(eye.Shows("120"));
        },
        1500))
        << "no piggy icon is drawn:" << eye.TextsDrawn();
    ASSERT_TRUE(App<PlayerProfile>()->PiggyBankData()->IsAvailable);
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());
    Settle();
    ExpectScreenIsUsable();
    EXPECT_FALSE(coinsBeforeTheWin || CoinsArrive()) << "the icon played coins before any contribution";
    EXPECT_EQ(Received(LevelPayoutCommand::PiggyTrigger), 0);

    PlayFromLobby();
    ASSERT_NO_FATAL_FAILURE(FindLevel());
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value()) << "score " << root->Play->States.Score->Value();
    ASSERT_NO_FATAL_FAILURE(ContinueOnLevelWonPopup());

    const std::string expected = std::string(LevelPayoutCommand::PiggyTrigger) + R"( {"amount":)" + std::to_string(PassCoins()) + "}";
    ASSERT_TRUE(RunUntil([&] { return Received(LevelPayoutCommand::PiggyTrigger) > 0; }, 1500))
        << "the fake got no contribution; it got:" << ::testing::PrintToString(Triggers());
    const std::vector<std::string> received = Triggers();
    EXPECT_NE(std::find(received.begin(), received.end(), expected), received.end())
        << "want " << expected << "; the fake got:" << ::testing::PrintToString(received);
    EXPECT_EQ(Received(LevelPayoutCommand::PiggyTrigger), 1);

    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && CoinsArrive(); }, 3000))
        << "the lobby's icon never played its coins; the frame:" << eye.TextsDrawn();
    EXPECT_EQ(App<PlayerProfile>()->PiggyBankData()->ContributedAmount, 0) << "the contribution was not spent by the effect";
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("120")); }, 600)) << "no piggy icon is drawn:" << eye.TextsDrawn();
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());
    Settle();
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
