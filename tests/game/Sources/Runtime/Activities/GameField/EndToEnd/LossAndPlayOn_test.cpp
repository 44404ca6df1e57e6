#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The order in which the loss check calls the scene's own level file, profile save and
// popups; each call is passed on.
struct CallOrder {
    std::vector<std::string> calls;

    struct LevelFile final : ILevelFileCommands {
        LevelFile(std::shared_ptr<ILevelFileCommands> inner, CallOrder* order) : inner(std::move(inner)), order(order) {}
        std::shared_ptr<ILevelFileCommands> inner;
        CallOrder* order;
        void SaveLevel() override {
            order->calls.push_back("SaveLevel");
            inner->SaveLevel();
        }
        void DeleteLevel() override {
            order->calls.push_back("DeleteLevel");
            inner->DeleteLevel();
        }
    };
    struct Profile final : IProfileSaveCommand {
        Profile(std::shared_ptr<IProfileSaveCommand> inner, CallOrder* order) : inner(std::move(inner)), order(order) {}
        std::shared_ptr<IProfileSaveCommand> inner;
        CallOrder* order;
        void SaveProfile() override {
            order->calls.push_back("SaveProfile");
            inner->SaveProfile();
        }
        bool SaveProfileAndWait() override {
            order->calls.push_back("SaveProfile");
            return inner->SaveProfileAndWait();
        }
    };
    struct Popups final : ILevelEndPopups {
        Popups(std::shared_ptr<ILevelEndPopups> inner, CallOrder* order) : inner(std::move(inner)), order(order) {}
        std::shared_ptr<ILevelEndPopups> inner;
        CallOrder* order;
        void ShowGameOver() override {
            order->calls.push_back("GameOverPopup");
            inner->ShowGameOver();
        }
        void ShowLevelWon() override {
            order->calls.push_back("LevelWonPopup");
            inner->ShowLevelWon();
        }
    };

    // Puts itself between the loss check and its services (the check builds its tree again).
    void Watch(GameOverDispatcherBehaviorTree& check) {
        check.m_levelFileCommands = std::make_shared<LevelFile>(check.m_levelFileCommands, this);
        check.m_savePlayerProfileCommand = std::make_shared<Profile>(check.m_savePlayerProfileCommand, this);
        check.m_popups = std::make_shared<Popups>(check.m_popups, this);
        check.ClearCache();
    }
};

constexpr int PlayOnCost = 40;

// Play in the lobby, drops fill the board with the target open: the loss is counted, the
// stuck count is 1, the level file is written before the profile and the game-over popup
// shows what is missing, the lives and the price. Its play-on, tapped where it is drawn, pays
// the price, empties four cells, sends Game_Start PlayOn and deletes the file; further drops
// win the level. The platform analytics match the golden list and no error is logged.
TEST_F(GameFieldRunTest, AFullBoardLosesAndAPlayOnLetsTheLevelBeWon) {
    PlayLevelOne(RowLevel(PlayOnCost));
    App<PlayerProfile>()->SetSoftCurrency(PlayOnCost + 5);
    GameFieldPlay& play = *root->Play;
    CallOrder order;
    order.Watch(*play.LossCheck);
    ASSERT_FALSE(std::filesystem::exists(SavedLevelFile()));

    const int lossDrops = DropToTheEnd();
    ASSERT_TRUE(play.Lost->Value()) << "no loss after " << lossDrops << " drops; score " << play.States.Score->Value();
    EXPECT_LT(play.States.Score->Value(), TargetScore) << "the target is still open";
    EXPECT_EQ(EmptyOpenCells(), 0);
    EXPECT_EQ(order.calls, (std::vector<std::string>{"SaveLevel", "SaveProfile", "GameOverPopup"}));
    EXPECT_TRUE(std::filesystem::exists(SavedLevelFile())) << "the lost level is written";
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 1);
    EXPECT_EQ(Scene<Analytics::LevelStuckCountState>()->Value(), 1);

    const GameOverPopup& popup = root->Parts.GameOver;
    ASSERT_TRUE(RunUntil([&] { return popup.View->m_content->ActiveInHierarchy(); })) << "the game-over popup never showed";
    Frame();
    ExpectScreenIsUsable();
    EXPECT_TRUE(eye.ShowsAt("PlayOnPriceText", std::to_string(PlayOnCost)));
    EXPECT_TRUE(eye.ShowsAt("Amount", std::to_string(TargetScore - play.States.Score->Value()))) << "the missing score";
    EXPECT_TRUE(eye.Shows("Revive")) << "the first loss offers a revive";
    EXPECT_TRUE(eye.Shows("Out of space"));
    EXPECT_FALSE(ScriptedDrops::DropOnFreeCell(play, root->Board, *drag)) << "a lost level takes no drop";

    ASSERT_TRUE(eye.TapText("Play on"));
    ASSERT_TRUE(RunUntil([&] { return !play.PlayOnUsed->Value() && !play.Lost->Value() && play.Idle(); }))
        << "the play-on never ended";
    EXPECT_FALSE(popup.View->m_content->ActiveInHierarchy()) << "the play-on hides the popup";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 5);
    EXPECT_EQ(EmptyOpenCells(), 4);
    EXPECT_EQ(play.UsedPlayOn->Value(), 1);
    EXPECT_FALSE(std::filesystem::exists(SavedLevelFile())) << "the play-on deletes the level file";

    const int winDrops = DropToTheEnd();
    ASSERT_TRUE(play.Won->Value()) << "not won after " << winDrops << " more drops; score " << play.States.Score->Value()
                                   << (play.Lost->Value() ? ", lost again" : "");
    EXPECT_TRUE(RunUntil([&] { return root->Parts.WonPopup.View->GetGameObject().ActiveInHierarchy(); }))
        << "the level-won popup never showed";
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 1) << "the win leaves the loss count to the payout";
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("loss_play_on_win.trace")));
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
