/*
 * Checks what happens to a running level when the window loses focus, the app pauses or quits, and
 * the level save is deleted. The fixture adds the quit handler and the saver to a level started by
 * StartWired, with recorders in place of analytics and file commands. Each test clears the journal
 * or counts entries after an interruption, and lets a frame pass so that the components can react.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DeleteLevelSaveBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/SaveGameField.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

struct LevelInterruptionTest : LevelEndTest {
    Engine::Ref<GameSceneApplicationQuitHandler> handler;
    Engine::Ref<SaveGameField> saver;

    // Makes two stacked cells in row 0 and `free` empty ones in row 2, so free = 0 gives a board
    // with no empty cell. The score is set after the level has started; a score of 10 meets the
    // target of 10. The closing frame lets the two new components start before a test interrupts
    // them.
    void StartWithHandlers(int free, int score) {
        std::vector<std::string> cells = {"pos:0.0;stack:a", "pos:1.0;stack:b"};
        for (int i = 0; i < free; ++i) cells.push_back("pos:" + std::to_string(i) + ".2");
        StartWired(TurnTest::Level(cells, {{"TargetScore", 10}}));
        play->States.Score->SetValue(score);
        Engine::GameObject& object = Engine::GameObject::Create("GameSceneApplicationQuitHandler", &board.root->GetTransform());
        handler = object.AddComponent<GameSceneApplicationQuitHandler>();
        handler->m_gameFieldView = board.fieldView;
        handler->m_showFieldChangesCommand = play->Playback;
        handler->m_analytics = std::make_shared<RecordingLevelEndAnalytics>(journal);
        saver = object.AddComponent<SaveGameField>();
        saver->m_saveGameStateCommand = levelFile;
        Frame();
    }
    // A frame follows each change, so the loss is handled on its own before the focus comes back.
    void LoseAndRegainFocus() {
        input->SetFocus(false);
        Frame();
        input->SetFocus(true);
        Frame();
    }
};

TEST_F(LevelInterruptionTest, FocusChangesAreReportedOnlyForALevelInPlay) {
    struct Case {
        const char* name;
        int free, score;
        bool active;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a level in play", 1, 0, true, {"GameEnd:Discontinue", "GameStart:Continue:Game_resume"}},
        {"a full board: the game-over popup is up", 0, 0, true, {}},
        {"every target met", 1, 10, true, {}},
        {"an inactive handler", 1, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithHandlers(c.free, c.score);
        // The handler has already started by now, so this case covers one that is switched off
        // later. The saver shares the object and goes inactive too.
        handler->GetGameObject().SetActive(c.active);
        // Drops what starting the level may have written, so the comparison covers the focus
        // changes alone.
        journal->calls.clear();
        LoseAndRegainFocus();
        EXPECT_EQ(journal->calls, c.calls);
        // The next case starts a level of its own and needs a fresh board for it.
        NewBoard();
    }
}

TEST_F(LevelInterruptionTest, PauseAndQuitSaveTheLevelAndResumeDoesNot) {
    StartWithHandlers(1, 0);
    journal->calls.clear();
    runtime.App().NotifyPause(true);
    Frame();
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"SaveLevel"}));
    runtime.App().NotifyPause(false);
    Frame();
    EXPECT_EQ(journal->Count("SaveLevel"), 1);

    // A window closed in the middle of a level quits without a pause.
    input->RequestQuit();
    runtime.Run(1);
    // The second entry comes from the quit; the first is still the one from the pause.
    EXPECT_EQ(journal->Count("SaveLevel"), 2);
}

TEST_F(LevelInterruptionTest, AFailedPauseSaveIsLogged) {
    StartWithHandlers(1, 0);
    levelFile->failSaves = 1;
    runtime.App().NotifyPause(true);
    Frame();
    // The logged line carries the exception's own text, which shows that the recorder's error was
    // caught and reported rather than lost.
    EXPECT_TRUE(log->Contains("Level save failed: disk full"));
}

TEST_F(LevelInterruptionTest, TheDeleteTreeDeletesOrLogsAndFails) {
    StartWithHandlers(1, 0);
    auto& tree = handler->GetGameObject().AddComponent<DeleteLevelSaveBehaviorTree>();
    tree.m_deleteLevelSaveCommand = levelFile;
    EXPECT_EQ(tree.Execute()->Execute(), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(journal->Count("DeleteLevel"), 1);
    // This second tree gets no delete command on purpose: it has to log and return Failure instead
    // of ending the test with an exception.
    auto& unwired = handler->GetGameObject().AddComponent<DeleteLevelSaveBehaviorTree>();
    EXPECT_EQ(unwired.Execute()->Execute(), BehaviorTree::NodeStatus::Failure);
    EXPECT_TRUE(log->Contains("Level save delete failed"));
}

} // namespace
} // namespace Client::Runtime::Testing
