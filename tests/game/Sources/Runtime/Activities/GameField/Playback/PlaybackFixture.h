/*
 * Builds a board inside an engine test and wires a playback command to it by hand, with recorders
 * in place of quests and haptics. A test makes a record with Level, passes it to Build, and then
 * works through board, playback and States. The target selection reads its model from the same
 * cell views that the playback changes, so there is no second copy to keep in step. RunUntilDone
 * steps frames until a task ends.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombRockets.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Interfaces/RecordingWeeklyQuestsObserver.h"

namespace Client::Runtime::Testing {

struct BoardActivity final : ValueState<std::optional<std::string>> {
    BoardActivity() { SetValue(std::string("GameField")); }
};

// Records the haptics asked for.
struct RecordingHaptic final : Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>> {
    std::vector<std::optional<Haptic::HapticConfig::HapticEntry>> played;
    void Execute(std::optional<Haptic::HapticConfig::HapticEntry> entry) override { played.push_back(std::move(entry)); }
};

// A board scene with the chip animations on, and a playback wired to it without a scene load.
struct PlaybackTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    std::shared_ptr<BoardActivity> activity = std::make_shared<BoardActivity>();
    std::shared_ptr<ChipColorSettings> colors = std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn());
    // Members are initialised in declaration order, so colors and activity have to stay above this
    // line, and the scene is created before the board.
    GameFieldBoard board = GameFieldBoard::Build(colors, activity);
    std::shared_ptr<LevelConfiguration> level;
    std::shared_ptr<GameConfiguration> configuration = DefaultConfiguration();
    std::shared_ptr<RecordingWeeklyQuestsObserver> quests = std::make_shared<RecordingWeeklyQuestsObserver>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<RecordingHaptic> haptics = std::make_shared<RecordingHaptic>();
    Engine::Ref<Engine::CanvasGroup> boosters;
    Engine::Ref<ShowFieldChangesCommand> playback;
    int moveChipsRuns = 0;

    // Delays are in milliseconds. One point per chip makes a removed block of 3 worth 3, and a
    // MaxMergeTime of 0 leaves flips uncapped.
    static std::shared_ptr<GameConfiguration> DefaultConfiguration() {
        auto c = std::make_shared<GameConfiguration>();
        c->ScorePerChip = 1;
        c->DelayBeforeBlockRemove = 200;
        c->DelayBetweenFlipAnimation = 50;
        c->FlipAnimationDuration = 200;
        c->MaxMergeTime = 0.0f;
        return c;
    }

    static std::shared_ptr<LevelConfiguration> Level(const std::vector<std::string>& cells,
                                                     nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        nlohmann::ordered_json json = {{"Id", "fixture"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 100000},
                                       {"MaxBlockSize", 3}};
        // Keys in extra replace the defaults above: {"TargetScore", 0} gives a level without a
        // score target, where the default of 100000 is far beyond the scores the tests play for.
        for (auto& [key, value] : extra.items()) json[key] = value;
        return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
    }

    // Builds the level's board and a playback over it.
    void Build(std::shared_ptr<LevelConfiguration> record) {
        level = std::move(record);
        board.Wire(level);
        // The cell template and the playback must share one PepperBombsTargets state. The template
        // gets it before the field is initialised, and states is moved into the command near the
        // end, after which this local must not be read.
        FieldChangesPlaybackStates states = FieldChangesPlaybackStates::Fresh(level);
        PepperBombRockets::SetTargetsState(*board.cellTemplate, states.PepperBombsTargets);
        board.initializeGameField->Execute(board.fieldView, *level);
        Engine::GameObject& object = Engine::GameObject::Create("Playback", &board.root->GetTransform());
        boosters = object.AddComponent<Engine::CanvasGroup>();
        auto& command = object.AddComponent<ShowFieldChangesCommand>();
        command.m_gameFieldView = board.fieldView;
        command.m_despawningChips = board.despawnParent;
        command.m_camera = board.boardCamera;
        command.m_powerupsCanvasGroup = boosters;
        command.m_levelConfiguration = level;
        command.m_gameConfiguration = configuration;
        command.m_weeklyQuestsObserver = quests;
        command.m_playerProfile = profile;
        command.m_playOneShotHaptic = haptics;
        command.m_hapticsConfigurationProvider = std::make_shared<HapticsConfigurationProvider>();
        command.m_despawnChipsCommand = std::make_shared<DespawnChipsCommand>(board.pool);
        auto select = std::make_shared<SelectPepperBombTargetCommand>();
        // Fills a fresh model from the views, so targets are chosen from what the board shows and
        // not from a stored copy. Once the view is gone the model is empty.
        select->m_currentFieldModeState = std::make_shared<CurrentFieldModeState>([view = board.fieldView] {
            FieldModel model;
            if (view) model.FillFromFieldView(*view);
            return model;
        });
        command.m_selectPepperBombTargetCommand = select;
        command.m_moveChipsRunner = [this] { ++moveChipsRuns; };
        command.m_states = std::move(states);
        playback = command;
    }

    // Drops the board (and its playback) for a fresh one in the same scene.
    void NewBoard() {
        // playback and level still belong to the old board afterwards, so Build has to follow.
        // Configuration, quests, haptics, profile and moveChipsRuns carry over.
        board.root->SetActive(false);
        Engine::Object::Destroy(board.root.Get());
        board = GameFieldBoard::Build(colors, activity);
    }

    FieldChangesPlaybackStates& States() { return playback->m_states; }

    // Steps 10 ms frames until the task has ended (at most `limit`).
    void RunUntilDone(const Engine::Task<>& task, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        using namespace std::chrono_literals;
        // A task that has already ended gets no frame. Running into the limit is not a failure
        // here, so callers check the task afterwards.
        for (auto t = 0ms; t < limit && !task.IsCompleted(); t += 10ms) driver.Step(1, 10ms);
    }
};

} // namespace Client::Runtime::Testing
