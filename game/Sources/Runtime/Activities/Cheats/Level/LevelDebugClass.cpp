#include "game/Sources/Runtime/Activities/Cheats/Level/LevelDebugClass.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/RuntimeLocals.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelWinBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowGameOverPopupBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/DebugLoadLevelId.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Configuration/LevelConfigurationInstaller.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace Client::Cheats {

using namespace Client::Runtime;
namespace BTE = BehaviorTree::Engine;

namespace {

// The position of the first level with the id; none when there is none.
std::optional<int> PositionInOrder(const LevelsOrderConfiguration& order, const std::string& id) {
    const auto found = std::find_if(order.Levels.begin(), order.Levels.end(),
                                    [&](const LevelsOrderConfiguration::Entry& entry) { return entry.first == id; });
    if (found == order.Levels.end()) return std::nullopt;
    return static_cast<int>(found - order.Levels.begin());
}

std::optional<int> PositionInLevels(const LevelsConfiguration& levels, const std::string& id) {
    if (!levels.Levels) return std::nullopt;
    const auto& list = *levels.Levels;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& level) { return level && level->Id() == id; });
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

// Starts the tree through the tree runner of its object; without one, on the object's own run
// instruction, as the level's own checks start it. A tree still running is not started again.
void RunOnItsObject(const Engine::Ref<BTE::ComponentBehaviorTree<>>& tree) {
    if (const Engine::Ref<BTE::ComponentBehaviorTreeRunner> runner = tree->GetGameObject().GetComponent<BTE::ComponentBehaviorTreeRunner>()) {
        runner->Execute();
        return;
    }
    const BehaviorTree::NodePtr start = BTE::BehaviorTreeExtensions::RunWithOwnInstruction(tree);
    start->OnStart();
    start->Execute();
    start->OnEnd();
}

} // namespace

void LevelDebugClass::Inject(Engine::DiContainer& container) {
    BaseDebugClass::Inject(container);
    m_playerProfile = container.TryResolve<PlayerProfile>();
    m_reloadCurrentActivityCommand = container.TryResolve<IReloadCurrentActivityCommand>();
    m_levelsOrderConfiguration = container.TryResolve<LevelsOrderConfiguration>();
    m_levelsConfiguration = container.TryResolve<LevelsConfiguration>();
    m_levelsLoadingConfiguration = container.TryResolve<LevelsLoadingConfiguration>();
    m_debugLoadLevelId = container.TryResolve<DebugLoadLevelId>();
    m_debugDailyChallengeLoadLevelId = container.TryResolve<DebugDailyChallengeLoadLevelId>();
    m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    m_mainDebugMenu = container.TryResolve<Velostra::DebugMenu::MainDebugMenu>();
    m_levelScoreState = container.TryResolve<LevelScoreState>();
    m_collectGemsState = container.TryResolve<CollectGemsState>();
    m_collectSleepingTileState = container.TryResolve<CollectSleepingTileState>();
    m_collectStarGemsState = container.TryResolve<CollectStarGemsState>();
    m_collectHeartGemsState = container.TryResolve<CollectHeartGemsState>();
    m_levelMovesState = container.TryResolve<LevelMovesState>();
    m_loseLevelState = container.TryResolve<LoseLevelState>();
    m_dailyChallengeLevels = Engine::RuntimeLocals::Current().Get<DebugDailyChallengeLevels>();
}

void LevelDebugClass::ReloadAndClose() {
    if (m_reloadCurrentActivityCommand) m_reloadCurrentActivityCommand->Execute();
    if (m_mainDebugMenu) m_mainDebugMenu->Deactivate();
}

void LevelDebugClass::LoadLevel() {
    if (m_levelId.empty()) {
        if (m_playerProfile) {
            m_playerProfile->SetCurrentLevel(m_level);
            m_playerProfile->SetCurrentLevelLoseNumber(0);
        }
        ReloadAndClose();
        return;
    }
    if (const std::optional<int> position = m_levelsOrderConfiguration ? PositionInOrder(*m_levelsOrderConfiguration, m_levelId)
                                                                       : std::nullopt) {
        m_level = *position;
        if (m_playerProfile) {
            m_playerProfile->SetCurrentLevel(*position);
            m_playerProfile->SetCurrentLevelLoseNumber(0);
        }
        ReloadAndClose();
        return;
    }
    const bool localOnly = m_levelsLoadingConfiguration && m_levelsLoadingConfiguration->UseLocalLevelsOnly;
    if (const std::optional<int> position =
            localOnly && m_levelsConfiguration ? PositionInLevels(*m_levelsConfiguration, m_levelId) : std::nullopt) {
        m_level = *position;
        if (m_debugLoadLevelId) m_debugLoadLevelId->SetValue(m_levelId);
        ReloadAndClose();
        return;
    }
    Engine::Log::Error("No level {} in configurations!", m_level);
}

void LevelDebugClass::LoadDailyChallengeLevel() {
    if (!m_dailyChallengeLevelsConfiguration) {
        m_dailyChallengeLevelsConfiguration = m_dailyChallengeLevels->Get(
            Engine::Application::Current().PersistentDataPath() / DailyChallengeLevelsConst::DailyChallengesLevelsConfigurationPath);
        if (!m_dailyChallengeLevelsConfiguration) return;
    }
    if (!m_levelId.empty()) {
        if (!PositionInLevels(*m_dailyChallengeLevelsConfiguration, m_levelId)) {
            Engine::Log::Error("No DC level with id {}", m_levelId);
            return;
        }
        const std::optional<int> position =
            m_levelsOrderConfiguration ? PositionInOrder(*m_levelsOrderConfiguration, m_levelId) : std::nullopt;
        m_level = position.value_or(-1);
    }
    if (m_debugDailyChallengeLoadLevelId) m_debugDailyChallengeLoadLevelId->SetValue(m_levelId);
    ReloadAndClose();
}

void LevelDebugClass::PassLevel() {
    const Engine::Ref<LevelWinBehaviorTree> tree = Engine::SceneManager::Current().FindObjectOfType<LevelWinBehaviorTree>();
    if (!tree) {
        Engine::Log::Error("Can't find LevelWinBehaviorTree!");
        return;
    }
    if (m_levelMovesState && m_levelMovesState->Value() == 0) m_levelMovesState->SetValue(1);
    RunOnItsObject(Engine::Ref<BTE::ComponentBehaviorTree<>>(tree.Get()));
    if (m_mainDebugMenu) m_mainDebugMenu->Deactivate();
}

void LevelDebugClass::LoseLevel() {
    const Engine::Ref<ShowGameOverPopupBehaviorTree> tree =
        Engine::SceneManager::Current().FindObjectOfType<ShowGameOverPopupBehaviorTree>();
    if (!tree) {
        Engine::Log::Error("Can't find ShowGameOverPopupBehaviorTree!");
        return;
    }
    if (m_loseLevelState) m_loseLevelState->SetValue(true);
    if (m_playerProfile) m_playerProfile->SetCurrentLevelLoseNumber(m_playerProfile->CurrentLevelLoseNumber() + 1);
    RunOnItsObject(Engine::Ref<BTE::ComponentBehaviorTree<>>(tree.Get()));
    if (m_mainDebugMenu) m_mainDebugMenu->Deactivate();
}

void LevelDebugClass::AddScore() {
    if (!m_levelScoreState) return;
    m_levelScoreState->SetValue(m_levelScoreState->Value() + 5);
    const Engine::Ref<ScoreTargetView> view = Engine::SceneManager::Current().FindObjectOfType<ScoreTargetView>();
    if (!view) return;
    const int score = m_levelScoreState->Value();
    const int target = m_levelConfiguration ? m_levelConfiguration->TargetScore() : 0;
    if (view->ScoreText()) view->ScoreText()->SetText(fmt::format("{}/{}", score, target));
    // Without a score target there is nothing left to fill.
    if (const auto& fill = view->SliderFillEffect(); fill && fill->Slider())
        fill->Slider()->SetValue(target == 0 ? 1.0f : static_cast<float>(score) / static_cast<float>(target));
}

template <typename TView>
void LevelDebugClass::AddToTarget(const std::shared_ptr<LevelTargetCounterState>& counter, int amount) {
    if (!counter) return;
    counter->SetValue(counter->Value() + amount);
    const Engine::Ref<TView> view = Engine::SceneManager::Current().FindObjectOfType<TView>();
    if (view && view->UpdateCounter()) view->UpdateCounter()->Execute(counter->Value());
}

void LevelDebugClass::AddGem() { AddToTarget<GemsTargetView>(m_collectGemsState, 1); }
void LevelDebugClass::AddSleepingTile() { AddToTarget<SleepingTileTargetView>(m_collectSleepingTileState, 1); }
void LevelDebugClass::AddHeartGem() { AddToTarget<HeartGemsTargetView>(m_collectHeartGemsState, 1); }
void LevelDebugClass::AddStarGem() { AddToTarget<StarGemsTargetView>(m_collectStarGemsState, 1); }
void LevelDebugClass::AddGems() { AddToTarget<GemsTargetView>(m_collectGemsState, 5); }
void LevelDebugClass::AddHeartGems() { AddToTarget<HeartGemsTargetView>(m_collectHeartGemsState, 5); }
void LevelDebugClass::AddStarGems() { AddToTarget<StarGemsTargetView>(m_collectStarGemsState, 5); }
void LevelDebugClass::SubGem() { AddToTarget<GemsTargetView>(m_collectGemsState, -1); }
void LevelDebugClass::SubSleepingTile() { AddToTarget<SleepingTileTargetView>(m_collectSleepingTileState, -1); }
void LevelDebugClass::SubHeartGem() { AddToTarget<HeartGemsTargetView>(m_collectHeartGemsState, -1); }
void LevelDebugClass::SubStarGem() { AddToTarget<StarGemsTargetView>(m_collectStarGemsState, -1); }

} // namespace Client::Cheats
