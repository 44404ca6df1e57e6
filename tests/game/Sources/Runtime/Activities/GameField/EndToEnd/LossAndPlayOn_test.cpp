#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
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

// A row of eleven cells: the six free ones lie apart, between cells locked until the seventh
// move, so six drops fill the board without a merge whatever the hand brings, while the score
// target is open; after a play-on the seventh drop opens the row and stacks can merge.
nlohmann::ordered_json RowLevel() {
    nlohmann::ordered_json level = EndToEndTest::JourneyLevel(1);
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int x = 0; x <= 10; ++x) cells.push_back("pos:" + std::to_string(x) + ".0" + (x % 2 == 1 ? ";m:7" : ""));
    level["Field"]["CellsString"] = cells;
    level["MaxBlockSize"] = 6;
    return level;
}

// Play in the lobby, drops fill the board with the target open: the loss is counted, the
// stuck count is 1, the level file is written before the profile and the game-over popup
// stand-in is shown. Its play-on (PlayOnUsedState, as the stand-in's answer writes it) empties
// four cells, sends Game_Start PlayOn and deletes the file; further drops win the level. The
// platform analytics match the golden list and no error is logged.
TEST_F(GameFieldRunTest, AFullBoardLosesAndAPlayOnLetsTheLevelBeWon) {
    PlayLevelOne(RowLevel());
    GameFieldPlay& play = *root->Play;
    CallOrder order;
    order.Watch(*play.LossCheck);
    const auto popups = std::dynamic_pointer_cast<LevelEndPopupsStandIn>(Scene<ILevelEndPopups>());
    ASSERT_TRUE(popups) << "the game-over popup is the stand-in";
    ASSERT_FALSE(std::filesystem::exists(SavedLevelFile()));

    const int lossDrops = DropToTheEnd();
    ASSERT_TRUE(play.Lost->Value()) << "no loss after " << lossDrops << " drops; score " << play.States.Score->Value();
    EXPECT_LT(play.States.Score->Value(), TargetScore) << "the target is still open";
    EXPECT_EQ(EmptyOpenCells(), 0);
    EXPECT_EQ(order.calls, (std::vector<std::string>{"SaveLevel", "SaveProfile", "GameOverPopup"}));
    EXPECT_EQ(popups->Calls(), std::vector<std::string>{"GameOverPopup"});
    EXPECT_TRUE(std::filesystem::exists(SavedLevelFile())) << "the lost level is written";
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 1);
    EXPECT_EQ(Scene<Analytics::LevelStuckCountState>()->Value(), 1);
    EXPECT_FALSE(ScriptedDrops::DropOnFreeCell(play, root->Board, *drag)) << "a lost level takes no drop";

    play.PlayOnUsed->SetValue(true); // the game-over stand-in's play-on
    ASSERT_TRUE(RunUntil([&] { return !play.PlayOnUsed->Value() && !play.Lost->Value() && play.Idle(); }))
        << "the play-on never ended";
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
