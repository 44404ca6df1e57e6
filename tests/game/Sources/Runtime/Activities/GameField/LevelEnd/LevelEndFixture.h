/*
 * Builds a playable level whose end-of-level services write to one shared journal, so a test can
 * check both which services were called and in what order. StartWired must run first, because it
 * fills in play, the danger tree, the win sequence and the drag helper that the other methods and
 * the tests use. A test then changes the score or the cells and calls EndTurn, which runs the win
 * check and then the loss check. Both checks hold the same level file, profile save and popup
 * recorders.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelWinBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndRecorders.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {

// A playable level whose win and loss checks, danger tree and profile are wired to recording
// stand-ins; counters and cells are scripted by the test.
struct LevelEndTest : TurnTest {
    // Stays declared above levelFile, whose initialiser copies this pointer; members are
    // initialised in declaration order, so the other way round the recorder would copy a pointer
    // that is not yet built.
    std::shared_ptr<LevelEndJournal> journal = std::make_shared<LevelEndJournal>();
    std::shared_ptr<RecordingLevelFile> levelFile = std::make_shared<RecordingLevelFile>(journal);
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<DailyChallengeDateState> day = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<Analytics::LevelStuckCountState> stuck = std::make_shared<Analytics::LevelStuckCountState>();
    std::shared_ptr<Analytics::AlarmCountState> alarms = std::make_shared<Analytics::AlarmCountState>();
    std::shared_ptr<GameConfiguration> configuration = PlaybackTest::DefaultConfiguration();
    Engine::Ref<DangerEffectBehaviorTree> danger;
    Engine::Ref<Effects::WaitEffect> show;
    Engine::Ref<Effects::WaitEffect> hide;
    Engine::Ref<LevelWinBehaviorTree> winSequence; // no win effect: it runs through at once

    // Builds the play, wires the services, lets the checks start, then starts the level.
    void StartWired(std::shared_ptr<LevelConfiguration> level, std::optional<Hand> hand = std::nullopt) {
        HandTest::Rig rig(level);
        auto context = std::make_shared<InvisibleHandContext>();
        context->Level = level;
        context->Configuration = rig.Context->Configuration;
        context->StackGeneration = rig.Context->StackGeneration;
        context->BankStackInjections = rig.Context->BankStackInjections;
        // Set before Build, and on the same object the danger tree receives below, so the play and
        // the tree work from one threshold.
        configuration->EmptyCellsToAlarmHint = 3;
        GameFieldPlay::Services services{level, configuration, context};
        services.Quests = quests;
        play = GameFieldPlay::Build(board, services);

        // The effects and the danger tree sit on the win check's own object, so they live and go
        // inactive with it.
        Engine::GameObject& effects = play->WinCheck->GetGameObject();
        show = effects.AddComponent<Effects::WaitEffect>().SetDuration(500);
        hide = effects.AddComponent<Effects::WaitEffect>().SetDuration(500);
        auto& tree = effects.AddComponent<DangerEffectBehaviorTree>();
        tree.m_showDangerEffect = Engine::Ref<Effects::Effect<>>(show.Get());
        tree.m_hideDangerEffect = Engine::Ref<Effects::Effect<>>(hide.Get());
        tree.m_gameFieldView = board.fieldView;
        tree.m_alarmCountState = alarms;
        tree.m_playerProfile = profile;
        tree.m_gameConfiguration = configuration;
        danger = tree;

        auto profileSave = std::make_shared<RecordingProfileSave>(journal);
        auto popups = std::make_shared<RecordingPopups>(journal);
        LevelWinDispatcherBehaviorTree& win = *play->WinCheck;
        win.m_levelFileCommands = levelFile;
        win.m_savePlayerProfileCommand = profileSave;
        win.m_analytics = std::make_shared<RecordingLevelEndAnalytics>(journal);
        Engine::GameObject& sequence = Engine::GameObject::Create("LevelWin", &board.root->GetTransform());
        winSequence = sequence.AddComponent<LevelWinBehaviorTree>();
        winSequence->m_popups = popups;
        win.m_levelWinBehaviorTree = winSequence;
        GameOverDispatcherBehaviorTree& loss = *play->LossCheck;
        loss.m_playerProfile = profile;
        loss.m_gameModeState = mode;
        loss.m_dailyChallengeDateState = day;
        loss.m_levelStuckCountState = stuck;
        loss.m_levelFileCommands = levelFile;
        loss.m_savePlayerProfileCommand = profileSave;
        loss.m_popups = popups;
        loss.m_dangerEffectTree = danger;
        // Has to come after the wiring, so that the checks start with their services set, and
        // before StartLevel, so that they are running when the level opens.
        Frame(); // the checks start: won on open is taken here
        play->StartLevel(board, std::move(hand));
        // The drag helper gets this fixture's Frame as its way to let time pass. It is built anew
        // on each call, as it refers to the current play.
        drag = std::make_unique<ScriptedStackDrag>(*play, *input, [this] { Frame(); });
        Settle();
    }

    // Runs a node that must finish in a single Execute: a node that answers Running fails the
    // expectation. The expectation does not abort, so OnEnd still follows OnStart.
    static void Tick(const BehaviorTree::NodePtr& node) {
        node->OnStart();
        EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
        node->OnEnd();
    }
    // The end of a turn: the win check, then the loss check.
    void EndTurn() {
        Tick(play->WinCheck->Execute());
        Tick(play->LossCheck->Execute());
    }

    // Leaves `free` cells free among the cells without chips: the others are locked by moves.
    void SetFreeCells(int free) {
        // Goes through the cells in the map's own order and unlocks the first ones it meets. With
        // free = 1 and three empty cells, the first gets None and brings free to 0, and the other
        // two get Moves. Cells with chips are skipped and keep their lock; if free exceeds the
        // number of empty cells, all of those end up unlocked.
        for (const auto& [coordinates, cell] : board.fieldView->FieldCells()) {
            if (cell->ChipsStackView()->ChipsCount() > 0) continue;
            cell->SetLockType(free > 0 ? CellLockType::None : CellLockType::Moves);
            free -= free > 0 ? 1 : 0;
        }
    }
};

} // namespace Client::Runtime::Testing
