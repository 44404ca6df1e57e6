#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelWinBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level is won (set by the win check; the tools read it until the level-won flow lands).
class LevelWonState final : public ChangedValueState<bool> {};

// The win check, built once; always succeeds. When every target is met (LevelWin):
// the level file saved, the profile saved, Game_End Win unless the level was won when the
// component started, LevelWonState set, and the win sequence started on its own run
// instruction (it waits for the win effect; the turn that won does not). A save that throws
// is logged and ends that check; the next check tries again. Once both saves have passed,
// later checks of this component do nothing (a late turn after the win).
// Services left unset are resolved from the scene when it is injected; still unbound ones are
// skipped. Counts its runs (tools, tests).
class LevelWinDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ShowFieldChangesCommand> m_showFieldChangesCommand; // the counters and the level
    std::shared_ptr<LevelWonState> m_levelWonState;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<IProfileSaveCommand> m_savePlayerProfileCommand;
    std::shared_ptr<ILevelEndAnalytics> m_analytics;
    Engine::Ref<LevelWinBehaviorTree> m_levelWinBehaviorTree;

    int Checks() const noexcept { return *m_checks; }
    // The nine comparisons of the counters with the level's targets.
    bool LevelWin() const;
    bool WonOnOpen() const noexcept { return *m_wonOnOpen; }

    void Start() override { *m_wonOnOpen = LevelWin(); }
    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showFieldChangesCommand);
        map.Remap(m_levelWinBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<int> m_checks = std::make_shared<int>(0);
    std::shared_ptr<bool> m_wonOnOpen = std::make_shared<bool>(false);
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

// The loss check, built once; always succeeds. Stops while LoseLevelState is set (the level
// is already lost) or when no target is open. A full board: LoseLevelState set, the loss
// counted in the profile (the day's entry of CurrentDCLevelsLoseNumber in the daily
// challenge, else CurrentLevelLoseNumber), LevelStuckCountState + 1, the level file saved,
// the profile saved, the game-over popup, a playing danger warning completed and hidden.
// A save that throws is logged and the steps after it are skipped. Otherwise the danger tree.
// Services left unset are resolved from the scene when it is injected. Counts its runs.
class GameOverDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<ShowFieldChangesCommand> m_showFieldChangesCommand; // the counters and the level
    std::shared_ptr<LoseLevelState> m_loseLevelState;
    std::shared_ptr<LevelWonState> m_levelWonState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<Analytics::LevelStuckCountState> m_levelStuckCountState;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<IProfileSaveCommand> m_savePlayerProfileCommand;
    std::shared_ptr<ILevelEndPopups> m_popups;
    Engine::Ref<DangerEffectBehaviorTree> m_dangerEffectTree;

    int Checks() const noexcept { return *m_checks; }
    // Every cell whose lock is None holds chips.
    static bool BoardIsFull(const GameFieldView& field);

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_gameFieldView);
        map.Remap(m_showFieldChangesCommand);
        map.Remap(m_dangerEffectTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<int> m_checks = std::make_shared<int>(0);
};

} // namespace Client::Runtime
