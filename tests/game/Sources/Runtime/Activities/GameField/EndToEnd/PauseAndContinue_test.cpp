#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/SaveGameField.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/RestoreSavedLevelCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/ScriptedDrops.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

// A journey level over the code-built play whose start-up, pause save and restore use the real
// level file in the test's persistent-data folder; "quitting" drops the whole board.
struct ContinueTest : TurnTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<UsedPowerups> powerups = std::make_shared<UsedPowerups>();
    std::shared_ptr<UsedRvUnlockState> rvUnlocks = std::make_shared<UsedRvUnlockState>();
    std::shared_ptr<GameStartTimeState> startTime = std::make_shared<GameStartTimeState>();
    std::shared_ptr<Analytics::LevelStuckCountState> stuck = std::make_shared<Analytics::LevelStuckCountState>();
    std::shared_ptr<Analytics::AlarmCountState> alarms = std::make_shared<Analytics::AlarmCountState>();
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();

    std::filesystem::path LevelFile() const { return dataFolder.path / "saved_level.json"; }

    // Builds the play over the level, wires the level file and runs the start-up until the
    // level has appeared.
    void Open(std::shared_ptr<LevelConfiguration> level) {
        HandTest::Rig rig(level);
        auto context = std::make_shared<InvisibleHandContext>();
        context->Level = level;
        context->Configuration = rig.Context->Configuration;
        context->StackGeneration = rig.Context->StackGeneration;
        context->BankStackInjections = rig.Context->BankStackInjections;
        sounds = board.root->AddComponent<RecordingSounds>();
        play = GameFieldPlay::Build(board, {level, PlaybackTest::DefaultConfiguration(), context, sounds, haptics, nullptr, quests});
        const FieldChangesPlaybackStates& s = play->States;
        RestoreSavedLevelCommand::States restore{play->OverrideNextHand, powerups, play->UsedRevive, play->UsedPlayOn, rvUnlocks,
                                                 startTime, s.Score, s.Coins, s.Gems, s.HeartGems, s.StarGems, s.Wood, s.Eggs,
                                                 s.EggsBrown, s.SleepingTiles, play->Brc, play->Moves, play->LastHand, stuck, alarms,
                                                 nullptr};
        SaveGameStateCommand::States save;
        save.Level = level;
        save.FieldModel = play->FieldModel;
        save.Score = s.Score;
        save.Coins = s.Coins;
        save.Gems = s.Gems;
        save.HeartGems = s.HeartGems;
        save.StarGems = s.StarGems;
        save.SleepingTiles = s.SleepingTiles;
        save.Wood = s.Wood;
        save.Eggs = s.Eggs;
        save.EggsBrown = s.EggsBrown;
        save.ScoreAddition = s.ScoreAddition;
        save.WoodAddition = s.WoodAddition;
        save.EggsAddition = s.EggsAddition;
        save.EggsBrownAddition = s.EggsBrownAddition;
        save.SleepingTileAddition = s.SleepingTileAddition;
        save.CoinsAddition = s.CoinsAddition;
        save.GemsAddition = s.GemsAddition;
        save.HeartGemsAddition = s.HeartGemsAddition;
        save.StarGemsAddition = s.StarGemsAddition;
        save.Moves = play->Moves;
        save.Brc = play->Brc;
        save.OverrideNextHand = play->OverrideNextHand;
        save.LastHand = play->LastHand;
        save.Powerups = powerups;
        save.UsedRvUnlock = rvUnlocks;
        save.UsedRevive = play->UsedRevive;
        save.UsedPlayOn = play->UsedPlayOn;
        save.GameStartTime = startTime;
        save.Stuck = stuck;
        save.Alarm = alarms;
        save.TurnResult = play->Result;
        save.Profile = profile;
        auto remove = std::make_shared<DeleteLevelSaveCommand>(mode, nullptr);
        auto saver = std::make_shared<SaveGameStateCommand>(play->Slots, std::make_shared<WriteJourneyLevelSaveCommand>(), save);
        board.root->AddComponent<SaveGameField>().m_saveGameStateCommand = std::make_shared<LevelFileCommands>(saver, remove);

        LevelStartupBehaviorTree& startup = *play->Startup;
        startup.m_usedPowerups = powerups;
        startup.m_usedReviveState = play->UsedRevive;
        startup.m_loadGameSaveCommand = std::make_shared<LoadJourneyGameSaveCommand>();
        startup.m_restoreSavedLevelCommand = std::make_shared<RestoreSavedLevelCommand>(restore);
        startup.m_deleteLevelSaveCommand = remove;
        startup.m_playerProfile = profile;
        startup.m_gameModeState = mode;
        startup.m_nextActivityIsReadyState = ready;
        Frame();
        play->RunStartup();
        for (int i = 0; i < 6000 && !play->Appeared->Value(); ++i) Frame();
        ASSERT_TRUE(play->Appeared->Value()) << "the level never appeared";
        drag = std::make_unique<ScriptedStackDrag>(*play, *input, [this] { Frame(); });
        Settle();
    }

    // The chips of every cell by "X, Y", bottom first (the symbols are ASCII).
    using BoardText = std::map<std::string, std::string>;
    static BoardText Chips(const ReadonlyFieldModel& model) {
        BoardText chips;
        for (const auto& [coordinates, cell] : model.FieldCells())
            for (Chip chip : cell.Chips) chips[coordinates.ToString()].push_back(static_cast<char>(chip));
        return chips;
    }
    BoardText BoardChips() const {
        BoardText chips;
        for (const auto& [coordinates, cell] : board.fieldView->FieldCells()) {
            std::string stack;
            for (const Engine::Ref<ChipView>& chip : cell->ChipsStackView()->Chips()) stack.push_back(static_cast<char>(chip->ChipColor()));
            std::reverse(stack.begin(), stack.end());
            if (!stack.empty()) chips[coordinates.ToString()] = stack;
        }
        return chips;
    }
};

// Paused in the middle of a turn's playback, the level is written; after a quit the next start
// of the same level continues it: the counters are the saved ones plus what the turn still
// added, the board is the board after that turn, the moves are kept and the file is gone.
TEST_F(ContinueTest, APauseInTheMiddleOfATurnContinuesAfterAQuit) {
    auto level = TurnTest::Level({"pos:0.0", "pos:1.0", "pos:2.0", "pos:0.1", "pos:1.1", "pos:2.1", "pos:0.2", "pos:1.2", "pos:2.2"},
                                 {{"Colors", {"a", "b"}}});
    Open(level);
    ASSERT_FALSE(std::filesystem::exists(LevelFile()));

    // Drops until a turn that scores is being played back, then the application pauses.
    bool paused = false;
    for (int drops = 0; drops < 60 && !paused; ++drops) {
        ASSERT_TRUE(ScriptedDrops::DropOnFreeCell(*play, board, *drag)) << "no drop left before a scoring turn";
        for (int i = 0; i < 300 && !paused && !play->Idle(); ++i) {
            if (play->Result->Value() && play->States.ScoreAddition->Value() > 0) {
                runtime.App().NotifyPause(true);
                Frame(); // the pause reaches the level: it is written now, mid-turn
                paused = true;
            } else {
                Frame();
            }
        }
        if (!paused) Settle();
    }
    ASSERT_TRUE(paused) << "no scoring turn in 60 drops";
    ASSERT_TRUE(std::filesystem::exists(LevelFile()));
    const int savedScore = play->States.Score->Value();
    const int addition = play->States.ScoreAddition->Value();
    const int moves = play->Moves->Value();
    ASSERT_TRUE(play->Result->Value()) << "the turn was still being played back";
    ASSERT_TRUE(play->FieldModel->Value());
    const auto postTurn = Chips(*play->FieldModel->Value());
    EXPECT_NE(BoardChips(), postTurn) << "the views were still in the middle of the turn";

    NewBoard(); // the quit: everything of the level is gone but its file
    runtime.App().NotifyPause(false);
    Frame();
    Open(level);
    EXPECT_EQ(play->States.Score->Value(), savedScore + addition);
    EXPECT_EQ(play->Moves->Value(), moves);
    EXPECT_EQ(BoardChips(), postTurn);
    EXPECT_FALSE(std::filesystem::exists(LevelFile())) << "the start-up deletes the file it continued";
    EXPECT_EQ(profile->LevelAttemptNumber, 1) << "a continued level is not a new attempt";
}

} // namespace
} // namespace Client::Runtime::Testing
