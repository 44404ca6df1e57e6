/*
 * Tests the onboarding arrow and the trees around it: how the command chooses a target cell and a
 * slot, the curve it draws, and when the tutorial is loaded, passed and unloaded. OnBoardingTest
 * adds a second scene holding the command to the playable board, and StartBoard must run before
 * Draw because it hands the board's cells and slots to the command. The result of a turn reaches
 * the tutorial through the WasMerging state: false leads to a redraw, true to the pass. Scene
 * loads, unloads and funnel events end in recorders that the tests read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math/Quaternion.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/System/Async/EngineAsync.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using BehaviorTree::NodeStatus;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;
namespace Assets = BehaviorTree::Engine::Assets;

// Only notes the requested names and loads nothing. A test that needs a scene to count as loaded
// has to enter it in the loaded state itself.
struct RecordingLoads final : Assets::ILoadSceneAsAssetCommand {
    std::vector<std::string> names;
    void Execute(std::string name) override { names.push_back(std::move(name)); }
};
struct RecordingUnloads final : Assets::IUnloadSceneAsAssetCommand {
    std::vector<std::string> names;
    void Execute(std::string name) override { names.push_back(std::move(name)); }
};
// Keeps the events in the order they were sent, so a test can check both their content and that
// there was just one.
struct RecordingFunnel final : OnBoardingTutorial::FunnelCommand {
    std::vector<Analytics::FunnelAnalyticsEventData> sent;
    void Execute(Analytics::FunnelAnalyticsEventData data) override { sent.push_back(std::move(data)); }
};

// A playable board with the arrow command on a scene of its own, as the tutorial scene holds it.
struct OnBoardingTest : TurnTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameConfiguration> configuration = std::make_shared<GameConfiguration>();
    std::shared_ptr<Assets::LoadedScenesState> loaded = std::make_shared<Assets::LoadedScenesState>();
    std::shared_ptr<RecordingLoads> loads = std::make_shared<RecordingLoads>();
    std::shared_ptr<RecordingUnloads> unloads = std::make_shared<RecordingUnloads>();
    // Members are initialised in the order of their declaration, so loaded, loads and unloads have
    // to stay above the loader that is built from them.
    std::shared_ptr<Assets::AssetSceneLoader> loader = std::make_shared<Assets::AssetSceneLoader>(loaded, loads, unloads);
    std::shared_ptr<RecordingFunnel> funnel = std::make_shared<RecordingFunnel>();
    Engine::Scene tutorial = runtime.Scenes().CreateScene(OnBoardingTutorial::SceneName);
    Engine::Ref<CreateOnBoardingTutorialLineCommand> command;
    Engine::Ref<Engine::LineRenderer> line;
    Engine::Ref<Engine::Transform> arrow;

    OnBoardingTest() {
        // Level 2 is left out on purpose, so that the place in the list and the level number
        // differ: the third entry is level 3.
        configuration->TutorialLevels = std::vector<int>{0, 1, 3};
        // New objects go to the active scene. Making the tutorial scene active for a while puts
        // the command, the line and the arrow there, so they disappear when it is unloaded.
        runtime.Scenes().SetActiveScene(tutorial);
        Engine::GameObject& root = Engine::GameObject::Create("OnBoardingTutorial");
        line = Engine::GameObject::Create("Line", &root.GetTransform()).AddComponent<Engine::LineRenderer>();
        // Starts hidden, so a line seen active after Draw was shown by the command.
        line->GetGameObject().SetActive(false);
        arrow = &Engine::GameObject::Create("Arrow", &root.GetTransform()).GetTransform();
        command = root.AddComponent<CreateOnBoardingTutorialLineCommand>();
        command->m_playerProfile = profile;
        command->m_gameConfigurationProvider = std::make_shared<FixedConfigurationProvider<GameConfiguration>>(configuration);
        command->m_lineRenderer = line;
        command->m_arrowObject = arrow;
        // Switches back, or the board started later would be built in the tutorial scene and go
        // down with it.
        runtime.Scenes().SetActiveScene(scene);
    }

    // Starts the board: (0,0) "a" is the start cell; (0,-1) and (1,0) are free, (2,0) holds "c".
    void StartBoard(std::vector<std::string> cells = {"pos:0.0;stack:a", "pos:0.-1", "pos:1.0", "pos:2.0;stack:c"},
                    std::vector<std::string> hand = {"ac", "ab", "cb"}) {
        Start(Level(cells), MakeHand(hand));
        // The cells and slots exist only after Start, so they can't be wired in the constructor. A
        // later StartBoard points the command at the new board in the same way.
        command->m_cells = board.cellsParent;
        command->m_banks = board.banks;
    }

    // Runs the command on the application's source to its end.
    void Draw(int maxFrames = 200) {
        // A failed ASSERT leaves only this helper and not the calling test, so the checks after a
        // failed Draw still run. The frame limit keeps a command that goes on waiting from hanging
        // the test.
        Engine::Task<> task = command->Execute(EngineAsync::ApplicationCancellationTokenSource());
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_FALSE(task.IsFaulted());
    }
    // Needs a chosen target, so call it only after an arrow has been drawn.
    FieldCoordinates Target() const { return command->m_targetCellView->FieldCoordinates(); }
    int Slot() const {
        // Finds the chosen slot by identity and gives its index, or -1 if the command has chosen
        // none of the board's slots.
        for (std::size_t i = 0; i < play->Slots.size(); ++i)
            if (play->Slots[i] == command->m_targetBankView) return static_cast<int>(i);
        return -1;
    }
};

// The priority arrow applies only before the first arrow and only on the first tutorial level;
// elsewhere the matching picks the first adjacent free cell whose neighbour tops a slot.
TEST_F(OnBoardingTest, FirstArrowPriorityAndMatching) {
    struct Case {
        const char* name;
        int currentLevel;
        FieldCoordinates target;
        int slot;
    };
    // The last letter of a hand string is the top chip, so {"ac", "ab", "cb"} shows c, b, b. On
    // level 0 the priority takes (0,-1) and slot 1, the first topped by 'b'. On level 1 the
    // matching finds (1,0) beside the "c" of (2,0), and slot 0 is topped by 'c'.
    for (const Case& c : {Case{"first tutorial level: the priority cell and the 'b' stack", 0, {0, -1}, 1},
                          Case{"a later tutorial level: (1,0) touches 'c', which tops slot 0", 1, {1, 0}, 0}}) {
        SCOPED_TRACE(c.name);
        profile->SetCurrentLevel(c.currentLevel);
        StartBoard();
        auto script = std::make_shared<Engine::ScriptedRandomSource>();
        Engine::ScopedRandomSource scripted(script); // any draw fails the case
        Draw();
        EXPECT_EQ(Target(), c.target);
        EXPECT_EQ(Slot(), c.slot);
        EXPECT_TRUE(line->GetGameObject().ActiveSelf());
        EXPECT_EQ(line->PositionCount(), 25);
        // The last point has to lie exactly on the target cell, with no tolerance.
        EXPECT_EQ(line->Positions().back(), board.fieldView->GetCell(c.target)->GetTransform().Position());
        EXPECT_FALSE(script->Failed()) << script->Failure();

        // A valid arrow would be kept as it is, so the targets are emptied to force a new choice.
        command->m_targetCellView = {};
        command->m_targetBankView = {};
        if (c.currentLevel == 0) {
            Draw(); // the second arrow: no priority any more
            EXPECT_EQ(Target(), (FieldCoordinates{1, 0}));
            EXPECT_EQ(Slot(), 0);
        }
        // The command lives in the tutorial scene and outlasts the board. Its choices still belong
        // to the old board, and the priority is used up, so each field is reset by hand before the
        // next case.
        NewBoard();
        command->m_isPriorityTryUsed = false;
        command->m_startCellWithChips = {};
        command->m_targetCellView = {};
        command->m_targetBankView = {};
    }
}

TEST_F(OnBoardingTest, NoMatchDrawsAnAdjacentCellAndASlotAtRandom) {
    profile->SetCurrentLevel(3);
    // Every slot is topped by 'b' and the board holds only an "a", so no cell and slot match and
    // the choice falls to chance. (3,3) is free but lies apart from the stack, so it must not be
    // among the candidates.
    StartBoard({"pos:0.0;stack:a", "pos:0.-1", "pos:1.0", "pos:3.3"}, {"b", "bb", "cb"});
    // The first draw picks the cell and the second the slot, both counted from 0: 1 gives (1,0)
    // out of (0,-1) and (1,0), and 2 gives the third slot.
    auto script = std::make_shared<Engine::ScriptedRandomSource>(std::initializer_list<double>{1, 2});
    Engine::ScopedRandomSource scripted(script);
    Draw();
    EXPECT_EQ(Target(), (FieldCoordinates{1, 0})) << "the second of the two adjacent free cells, not (3,3)";
    EXPECT_EQ(Slot(), 2);
    // Nothing is left over, so exactly the two scripted numbers were drawn.
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_FALSE(script->Failed()) << script->Failure();
}

// A turn that moved no chips redraws through the check tree; an arrow whose cell is still
// empty and whose slot still holds chips is kept exactly.
TEST_F(OnBoardingTest, ATurnWithoutChipMovesKeepsAValidArrow) {
    profile->SetCurrentLevel(1);
    StartBoard();
    Draw();
    const std::vector<Engine::Vector3> before = line->Positions();
    const Engine::Vector3 head = arrow->Position();

    Engine::GameObject& checks = Engine::GameObject::Create("Checks");
    // The object stays inactive until its components are wired to each other, so none of them
    // starts with empty fields.
    checks.SetActive(false);
    auto& checkTree = checks.AddComponent<CheckPassOnBoardingTutorialBehaviorTree>();
    checkTree.m_wasMergingOnGameFieldState = play->WasMerging;
    checkTree.m_createOnBoardingTutorialLineCommand = command;
    auto& instruction = checks.AddComponent<BehaviorTreeYieldInstruction>();
    auto& runner = checks.AddComponent<CheckPassOnBoardingTutorialRunner>();
    runner.m_state = play->WasMerging;
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&checkTree);
    runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
    checks.SetActive(true);
    Frame();
    // The script is empty, so a new random choice would show up as a failure.
    auto script = std::make_shared<Engine::ScriptedRandomSource>();
    Engine::ScopedRandomSource scripted(script);
    // Wipes the drawn line but leaves the arrow valid. A redraw would bring back 25 points, so a
    // line that is still empty proves that the arrow was kept.
    line->SetPositions({});
    play->WasMerging->SetValue(false);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    EXPECT_TRUE(line->Positions().empty()) << "kept: nothing was drawn again";
    EXPECT_EQ(arrow->Position(), head);
    EXPECT_EQ(Target(), (FieldCoordinates{1, 0}));
    EXPECT_FALSE(script->Failed()) << script->Failure();
    // Confirms that the first Draw did produce a line; without it the empty line above would prove
    // nothing.
    EXPECT_EQ(before.size(), 25u);
}

TEST_F(OnBoardingTest, WithoutAFreeCellThePolylineHidesUntilOneFreesUp) {
    profile->SetCurrentLevel(1);
    // Both neighbours of the start cell are ruled out in different ways: (0,-1) is locked and
    // (1,0) holds a chip.
    StartBoard({"pos:0.0;stack:a", "pos:0.-1;m:5", "pos:1.0;stack:c"});
    // Shown by hand, so that the check below sees the command hide it and not just its hidden
    // state from the start.
    line->GetGameObject().SetActive(true);
    Engine::Task<> task = command->Execute(EngineAsync::ApplicationCancellationTokenSource());
    for (int i = 0; i < 30; ++i) Frame();
    // Having no free cell is no error: the command keeps waiting and ends only once it can draw.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(line->GetGameObject().ActiveSelf());
    // Opens the cell directly, without any moves. The waiting command must notice it by itself
    // within five frames.
    board.fieldView->GetCell({0, -1})->UnlockCell();
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(Target(), (FieldCoordinates{0, -1}));
    EXPECT_TRUE(line->GetGameObject().ActiveSelf());
}

// P0 (0,0,0), P2 (10,0,0), offset 3: n = (0,1,0), P1 = (9,3,0). t = 1/25 gives
// 2(0.96)(0.04)(9,3) + 0.04²(10,0) = (0.7072, 0.2304); t = 24/25 gives (9.9072, 0.2304); the
// last segment (0.0928, -0.2304) points at -68.06°, so the head turns to -38.06°.
TEST_F(OnBoardingTest, TheCurveOfAWorkedCase) {
    Engine::GameObject& from = Engine::GameObject::Create("From");
    Engine::GameObject& to = Engine::GameObject::Create("To");
    to.GetTransform().SetPosition({10, 0, 0});
    // Sets both ends by hand and calls DrawLine directly, so the curve is tested without a board
    // or a choice of target.
    command->m_startPoint = &from.GetTransform();
    command->m_endPoint = &to.GetTransform();
    command->DrawLine();
    ASSERT_EQ(command->m_points.size(), 25u);
    // The list begins at t = 1/25 and not at the start point itself. Index 23 therefore holds t =
    // 24/25, and the 25th point is the end.
    EXPECT_NEAR(command->m_points.front().x, 0.7072f, 1e-4f);
    EXPECT_NEAR(command->m_points.front().y, 0.2304f, 1e-4f);
    EXPECT_NEAR(command->m_points[23].x, 9.9072f, 1e-4f);
    EXPECT_NEAR(command->m_points[23].y, 0.2304f, 1e-4f);
    EXPECT_NEAR(command->m_points.back().x, 10.0f, 1e-4f);
    EXPECT_NEAR(command->m_points.back().y, 0.0f, 1e-4f);
    EXPECT_EQ(line->Positions(), command->m_points);
    EXPECT_NEAR(arrow->Position().x, 10.0f, 1e-4f);
    // The head sits 0.06 above the end of the curve, so it does not share the last point's
    // position.
    EXPECT_NEAR(arrow->Position().y, 0.06f, 1e-4f);
    const float radians = -38.06f * 3.14159265f / 180.0f;
    // Turns the x axis by the rotation and compares directions. Comparing quaternion components
    // would be fragile, since q and -q are the same rotation.
    const Engine::Vector3 pointing = arrow->Rotation() * Engine::Vector3{1, 0, 0};
    EXPECT_NEAR(pointing.x, std::cos(radians), 1e-3f);
    EXPECT_NEAR(pointing.y, std::sin(radians), 1e-3f);

    to.GetTransform().SetPosition({0, 0, 0}); // no direction: the side vector is zero
    command->DrawLine();
    // Start and end coincide, so there is no length to divide by. The points must all be the
    // origin; a NaN would fail the comparison, as it equals nothing.
    for (const Engine::Vector3& point : command->m_points) EXPECT_EQ(point, (Engine::Vector3{0, 0, 0}));
    // Without an end point the old curve must be cleared and not left standing.
    command->m_endPoint = {};
    command->DrawLine();
    EXPECT_TRUE(command->m_points.empty());
}

TEST_F(OnBoardingTest, TheFirstTurnWithChipMovesPasses) {
    // Starting at 1, a single pass gives 2, and a pass counted twice would show as 3.
    profile->SetOnBoardingTutorialPassCount(1);
    Engine::GameObject& checks = Engine::GameObject::Create("Checks");
    checks.SetActive(false);
    auto& pass = checks.AddComponent<PassOnBoardingTutorialBehaviorTree>();
    pass.m_playerProfile = profile;
    pass.m_sceneLoader = loader;
    pass.m_sendFunnelAnalyticsEventCommand = funnel;
    auto& check = checks.AddComponent<CheckPassOnBoardingTutorialBehaviorTree>();
    // A state of its own replaces the board's, so the result of a turn can be written without
    // playing one.
    auto merged = std::make_shared<WasMergingOnGameFieldState>();
    check.m_wasMergingOnGameFieldState = merged;
    // Only the pass tree is wired and no line command, because a turn that moved chips must not
    // need to draw anything.
    check.m_passOnBoardingTutorialBehaviorTree = pass;
    auto& instruction = checks.AddComponent<BehaviorTreeYieldInstruction>();
    auto& runner = checks.AddComponent<CheckPassOnBoardingTutorialRunner>();
    runner.m_state = merged;
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&check);
    runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
    checks.SetActive(true);
    Frame();
    merged->SetValue(true);
    Frame();
    ASSERT_EQ(funnel->sent.size(), 1u);
    EXPECT_EQ(funnel->sent[0].FunnelName, "Gameplay_Tutorial1_Complete");
    EXPECT_EQ(funnel->sent[0].ScreenName, "Game_Screen");
    EXPECT_EQ(profile->OnBoardingTutorialPassCount(), 2);
    EXPECT_EQ(unloads->names, (std::vector<std::string>{"OnBordingTutorial"}));
}

// Played turns: a drop that moves no chips redraws the arrow; the first that moves chips passes.
TEST_F(OnBoardingTest, PlayedTurnsRedrawThenPass) {
    profile->SetCurrentLevel(1);
    profile->SetOnBoardingTutorialPassCount(1);
    // The hand is arranged for two different turns: 'b' finds no match beside the "a", and "ac"
    // brings a 'c' on top to the "c" of (2,0).
    StartBoard({"pos:0.0;stack:a", "pos:0.-1", "pos:1.0", "pos:2.0;stack:c"}, {"b", "ac", "cb"});
    Engine::GameObject& checks = Engine::GameObject::Create("Checks");
    checks.SetActive(false);
    auto& pass = checks.AddComponent<PassOnBoardingTutorialBehaviorTree>();
    pass.m_playerProfile = profile;
    pass.m_sceneLoader = loader;
    pass.m_sendFunnelAnalyticsEventCommand = funnel;
    auto& check = checks.AddComponent<CheckPassOnBoardingTutorialBehaviorTree>();
    check.m_wasMergingOnGameFieldState = play->WasMerging;
    check.m_passOnBoardingTutorialBehaviorTree = pass;
    check.m_createOnBoardingTutorialLineCommand = command;
    auto& instruction = checks.AddComponent<BehaviorTreeYieldInstruction>();
    auto& runner = checks.AddComponent<CheckPassOnBoardingTutorialRunner>();
    runner.m_state = play->WasMerging;
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&check);
    runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
    checks.SetActive(true);

    // No arrow has been drawn up to here, so a target found after this turn can come only from the
    // redraw.
    ASSERT_TRUE(drag->Drop(0, {0, -1})); // 'b' beside 'a': nothing moves
    Settle();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(funnel->sent.empty());
    ASSERT_TRUE(command->m_targetCellView) << "the arrow was drawn after the turn";
    // The drop has taken (0,-1), which leaves (1,0) as the free cell beside the start.
    EXPECT_EQ(Target(), (FieldCoordinates{1, 0}));

    ASSERT_TRUE(drag->Drop(1, {1, 0})); // 'c' beside 'c': chips move
    Settle();
    for (int i = 0; i < 5; ++i) Frame();
    // Exactly one event over both turns: the first turn sent none, and the second may not send it
    // twice.
    ASSERT_EQ(funnel->sent.size(), 1u);
    EXPECT_EQ(funnel->sent[0].FunnelName, "Gameplay_Tutorial1_Complete");
    EXPECT_EQ(profile->OnBoardingTutorialPassCount(), 2);
    EXPECT_EQ(unloads->names, (std::vector<std::string>{"OnBordingTutorial"}));
}

TEST_F(OnBoardingTest, TheTutorialLoadsOnlyOnTheDueJourneyLevel) {
    auto mode = std::make_shared<GameModeState>();
    Engine::GameObject& object = Engine::GameObject::Create("Loader");
    auto& tree = object.AddComponent<LoadOnBoardingTutorialBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_sceneLoader = loader;
    tree.m_gameConfigurationProvider = std::make_shared<FixedConfigurationProvider<GameConfiguration>>(configuration);
    tree.m_gameModeState = mode;
    struct Case {
        int level, passCount;
        GameMode mode;
        bool loads;
    };
    // The rows fit a due level that is the entry of {0, 1, 3} at the pass count: count 2 makes
    // level 3 due, and count 0 makes level 0 due. Levels before and after the due one load
    // nothing, and neither does the due level outside the Journey mode.
    const Case cases[] = {
        {0, 2, GameMode::Journey, false}, {1, 2, GameMode::Journey, false},       {2, 2, GameMode::Journey, false},
        {3, 2, GameMode::Journey, true},  {4, 2, GameMode::Journey, false},       {0, 0, GameMode::Journey, true},
        {1, 0, GameMode::Journey, false} /* level 0 lost unpassed: not offered again */,
        {3, 2, GameMode::DailyChallenge, false} /* mended */,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", count " << c.passCount << ", mode " << static_cast<int>(c.mode));
        profile->SetCurrentLevel(c.level);
        profile->SetOnBoardingTutorialPassCount(c.passCount);
        mode->SetValue(c.mode);
        // The recorder is shared by all rows, so it is emptied before each run to make the count
        // belong to that row.
        loads->names.clear();
        BehaviorTree::NodePtr node = tree.Execute();
        node->OnStart();
        // The tree succeeds whether or not it loads something, so a level without a tutorial does
        // not fail the tree that contains it.
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        node->OnEnd();
        EXPECT_EQ(loads->names.size(), c.loads ? 1u : 0u);
    }
}

TEST_F(OnBoardingTest, TheWatcherUnloadsTheTutorialWhenTheGameFieldGoesOrTheLobbyIsCurrent) {
    // Each pass sets off one trigger alone. In the lobby pass the game field's entry stays loaded,
    // and in the other the activity stays "GameField", so neither condition can stand in for the
    // other.
    for (const bool lobby : {false, true}) {
        SCOPED_TRACE(lobby);
        // An entry with an empty handle is enough to make the game field count as loaded; no real
        // scene is involved.
        loaded->Value()->emplace(OnBoardingTutorial::GameFieldSceneName, Engine::AssetSceneHandle());
        auto activity = std::make_shared<CurrentActivityState>();
        activity->SetValue(std::string("GameField"));
        Engine::GameObject& object = Engine::GameObject::Create("Watcher");
        auto& tree = object.AddComponent<UnloadOnBoardingTutorialCheckerBehaviorTree>();
        tree.m_sceneLoader = loader;
        tree.m_currentActivityState = activity;
        auto& instruction = object.AddComponent<BehaviorTreeYieldInstruction>();
        instruction.Run(tree.Execute());
        for (int i = 0; i < 5; ++i) Frame();
        // With the game field loaded and current, the watcher must go on running and may not
        // unload anything early.
        EXPECT_EQ(instruction.Status(), NodeStatus::Running);
        EXPECT_TRUE(unloads->names.empty());
        if (lobby) activity->SetValue(std::string("Lobby"));
        else loaded->Value()->erase(OnBoardingTutorial::GameFieldSceneName);
        Frame();
        EXPECT_EQ(instruction.Status(), NodeStatus::Success);
        EXPECT_EQ(unloads->names, (std::vector<std::string>{"OnBordingTutorial"}));
        // The unload recorder and the loaded state outlive the pass, so both are emptied.
        // Otherwise the next pass would already find an unload recorded before its trigger.
        unloads->names.clear();
        loaded->Value()->clear();
    }
}

// Mended: the command is linked with its scene's lifetime. Waiting for a slot when the
// tutorial scene goes (the game field unloading) ends it quietly; nothing resumes later.
TEST_F(OnBoardingTest, UnloadingWhileTheCommandWaitsForASlotEndsItQuietly) {
    profile->SetCurrentLevel(1);
    StartBoard();
    // An object without children offers no slot, so the command finds a target cell but stays
    // waiting for chips. It is created in the board's scene and so survives the unloading of the
    // tutorial scene.
    Engine::GameObject& emptyHand = Engine::GameObject::Create("EmptyHand");
    command->m_banks = &emptyHand.GetTransform();
    // Taken before the command runs, so that a wait it leaves behind would show as a surplus.
    const std::size_t timersBefore = dispatcher->PendingTimerCount();
    Engine::Task<> task = command->Execute(EngineAsync::ApplicationCancellationTokenSource());
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_FALSE(task.IsCompleted()) << "waiting frame by frame for a slot with chips";

    runtime.Scenes().UnloadSceneAsync(tutorial);
    Frame();
    EXPECT_TRUE(task.IsCompleted()) << "ended by the scene's lifetime in the frame the scene went, not by a later wait";
    EXPECT_FALSE(task.IsFaulted());
    // The reference tests false once its object is destroyed, so from here on the command may no
    // longer be used.
    EXPECT_FALSE(command) << "the command's object went with its scene";
    EXPECT_FALSE(log->Contains("Cell is null!"));
    EXPECT_FALSE(log->Contains("onboarding arrow failed"));
    for (int i = 0; i < 10; ++i) Frame();
    // At most as many and not exactly as many, since timers that were pending before may have run
    // out during these frames.
    EXPECT_LE(dispatcher->PendingTimerCount(), timersBefore) << "no wait of the command is left to resume";
}

} // namespace
} // namespace Client::Runtime::Testing
