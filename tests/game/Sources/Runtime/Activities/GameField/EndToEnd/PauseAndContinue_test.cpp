#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The chips of every cell by "X, Y", bottom first (the symbols are ASCII).
using BoardText = std::map<std::string, std::string>;
BoardText Chips(const ReadonlyFieldModel& model) {
    BoardText chips;
    for (const auto& [coordinates, cell] : model.FieldCells())
        for (Chip chip : cell.Chips) chips[coordinates.ToString()].push_back(static_cast<char>(chip));
    return chips;
}
BoardText Chips(const GameFieldView& field) {
    BoardText chips;
    for (const auto& [coordinates, cell] : field.FieldCells()) {
        std::string stack;
        for (const Engine::Ref<ChipView>& chip : cell->ChipsStackView()->Chips()) stack.push_back(static_cast<char>(chip->ChipColor()));
        std::reverse(stack.begin(), stack.end());
        if (!stack.empty()) chips[coordinates.ToString()] = stack;
    }
    return chips;
}

// During a scoring turn's playback the application is paused: the scene writes the level
// file. The game quits and starts again in a new runtime on the same data folder, and Play in
// the new lobby starts the same level again: it continues
// (Game_Start Continue) with the score the saved one plus what the turn still added, the moves
// kept and the board after that turn; the file is gone and no new attempt is counted. The
// platform analytics match the golden list and no error is logged.
TEST_F(GameFieldRunTest, APauseInTheMiddleOfATurnContinuesAtTheNextStart) {
    nlohmann::ordered_json level = JourneyLevel(1);
    level["TargetScore"] = 1000; // no win at the turn that is cut off
    PlayLevelOne(level);
    GameFieldPlay& play = *root->Play;
    const int attempt = App<PlayerProfile>()->LevelAttemptNumber;
    ASSERT_FALSE(std::filesystem::exists(SavedLevelFile()));

    // Drops until a turn that scores is being played back, then the application pauses.
    bool paused = false;
    for (int drops = 0; drops < 60 && !paused && !Ended(); ++drops) {
        ASSERT_TRUE(DrawnDrops::DropOnFreeCell(eye, play, root->Board)) << "no drop left before a scoring turn";
        for (int i = 0; i < 300 && !paused && !play.Idle(); ++i) {
            if (play.Result->Value() && play.States.ScoreAddition->Value() > 0) {
                runtime.App().NotifyPause(true);
                Frame(); // the pause reaches the scene: the level is written now, mid-turn
                paused = true;
            } else {
                Frame();
            }
        }
        if (!paused) {
            ASSERT_TRUE(RunUntil([&] { return play.Idle(); }));
        }
    }
    ASSERT_TRUE(paused) << "no scoring turn before the level ended";
    ASSERT_TRUE(std::filesystem::exists(SavedLevelFile())) << "the pause wrote no level file";
    ASSERT_TRUE(play.Result->Value()) << "the turn was still being played back";
    ASSERT_TRUE(play.FieldModel->Value());
    const BoardText postTurn = Chips(*play.FieldModel->Value());
    EXPECT_NE(Chips(*root->Board.fieldView), postTurn) << "the views were still in the middle of the turn";

    const int savedScore = play.States.Score->Value();
    const int addition = play.States.ScoreAddition->Value();
    const int moves = play.Moves->Value();

    // The game quits while paused and starts again: a new application context over the same
    // data folder and stored settings, a new dispatcher and the lobby; only the files carry
    // the level over.
    QuitAndStartAgain();
    ASSERT_TRUE(std::filesystem::exists(SavedLevelFile()));
    EnterLobby();
    PlayFromLobby();
    FindLevel();
    GameFieldPlay& next = *root->Play;
    EXPECT_EQ(next.States.Score->Value(), savedScore + addition);
    EXPECT_EQ(next.Moves->Value(), moves);
    ASSERT_TRUE(next.FieldModel->Value());
    EXPECT_EQ(Chips(*next.FieldModel->Value()), postTurn);
    EXPECT_EQ(Chips(*root->Board.fieldView), postTurn) << "the board shows the board after the turn";
    EXPECT_FALSE(std::filesystem::exists(SavedLevelFile())) << "the start-up deletes the file it continued";
    EXPECT_EQ(App<PlayerProfile>()->LevelAttemptNumber, attempt) << "a continued level is not a new attempt";
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("pause_continue.trace")));
    ExpectNoErrorLogged();
}

// A game field built without the player's files (a tool's level) writes no level file when
// the application pauses or quits.
struct WithoutPlayerFilesTest : GameFieldRunTest {
    WithoutPlayerFilesTest()
        : GameFieldRunTest([](BTE::Assets::GameSceneTable& table) {
              GameFieldScene::Options options;
              options.PlayerFiles = false;
              table.SetBuilder(GameFieldScene::Name, GameFieldScene::Builder(options));
          }) {}
};

TEST_F(WithoutPlayerFilesTest, APauseAndAQuitWriteNoLevelFile) {
    EnterLobby();
    PlayFromLobby();
    FindLevel();
    ASSERT_TRUE(DrawnDrops::DropOnFreeCell(eye, *root->Play, root->Board));
    ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); }));
    runtime.App().NotifyPause(true);
    Frame();
    drag.reset();
    runtime.Shutdown();
    EXPECT_FALSE(std::filesystem::exists(SavedLevelFile()));
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
