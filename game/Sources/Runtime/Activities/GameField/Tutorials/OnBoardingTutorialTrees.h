#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/Activities/GameField/LevelStateRunners.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CreateOnBoardingTutorialLineCommand.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/commands/Commands/INoResponseCommand.h"

// The gameplay tutorial of the first levels: the loader in the game field, and the trees of
// the tutorial scene "OnBordingTutorial" (OnBoardingTutorialScene).
namespace Client::Runtime {

namespace OnBoardingTutorial {
inline constexpr const char* SceneName = "OnBordingTutorial";
inline constexpr const char* GameFieldSceneName = "Activity_Main";
using FunnelCommand = Commands::INoResponseCommand<Analytics::FunnelAnalyticsEventData>;

// The level is due for its tutorial: a journey level (in the daily challenge none is) that
// is in TutorialLevels at the position OnBoardingTutorialPassCount.
bool IsDue(const GameConfiguration* configuration, const PlayerProfile& profile, GameMode mode);
} // namespace OnBoardingTutorial

// In the game field: queues the load of "OnBordingTutorial" when the level is due (read
// when run; the tree does not wait for the load); Success either way. Started by the level
// start-up on its own instruction after the level's appearance.
class LoadOnBoardingTutorialBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    std::shared_ptr<GameModeState> m_gameModeState; // none: the journey

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadOnBoardingTutorialBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The funnel "Gameplay_Tutorial{count}_Start" ("Game_Screen", journey), 1000 ms, a wait
// (every tick) for GameBoardTutorialTriggerState, then the arrow command with the
// application's source (a failure is logged; the tree then fails).
class StartOnBoardingTutorialBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<CreateOnBoardingTutorialLineCommand> m_createOnBoardingTutorialLineCommand;
    std::shared_ptr<GameBoardTutorialTriggerState> m_gameBoardTutorialTriggerState;
    std::shared_ptr<OnBoardingTutorial::FunnelCommand> m_sendFunnelAnalyticsEventCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StartOnBoardingTutorialBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_createOnBoardingTutorialLineCommand); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The funnel "Gameplay_Tutorial{count}_Complete" with the count before it grows, the count
// + 1 in the profile (saved by the next profile save), the tutorial scene's unload queued.
class PassOnBoardingTutorialBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<OnBoardingTutorial::FunnelCommand> m_sendFunnelAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PassOnBoardingTutorialBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// After a turn: a turn that moved chips runs the pass tree; otherwise the arrow command
// again (a failure is logged; the tree then fails). Built anew for every turn.
class CheckPassOnBoardingTutorialBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<WasMergingOnGameFieldState> m_wasMergingOnGameFieldState;
    Engine::Ref<PassOnBoardingTutorialBehaviorTree> m_passOnBoardingTutorialBehaviorTree;
    Engine::Ref<CreateOnBoardingTutorialLineCommand> m_createOnBoardingTutorialLineCommand;

    CheckPassOnBoardingTutorialBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<CheckPassOnBoardingTutorialBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_passOnBoardingTutorialBehaviorTree);
        map.Remap(m_createOnBoardingTutorialLineCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// Starts the check tree on every write of WasMergingOnGameFieldState while enabled.
class CheckPassOnBoardingTutorialRunner final : public LevelStateChangedRunner<WasMergingOnGameFieldState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CheckPassOnBoardingTutorialRunner>(*this); }
};

// Checks every tick until "Activity_Main" is no longer loaded or the current activity is
// "Lobby", then queues the tutorial scene's unload; Success.
class UnloadOnBoardingTutorialCheckerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<ICurrentActivityState> m_currentActivityState;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<UnloadOnBoardingTutorialCheckerBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
