/*
 * Builds the sequence that starts the level again, from the optional ad through the cost in lives
 * and the cleared counters to the deleted save and the reload. Injection has to run before Build,
 * because the lambdas capture copies of the service pointers, while the state behind them is read
 * when each step runs. Nothing is rolled back: if deleting the save fails, the life is already
 * taken and the counters are already cleared.
 */
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/RestartLevelBehaviorTree.h"

#include <stdexcept>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Scene.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;

} // namespace

void RestartLevelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_profileAnalytics, container);
    Engine::ResolveIfUnset(m_levelAnalytics, container);
    Engine::ResolveIfUnset(m_streakProgress, container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_reloadCurrentActivityCommand, container);
}

BehaviorTree::NodePtr RestartLevelBehaviorTree::Build() {
    const Engine::Scene scene = GetGameObject().GetScene();
    // Decided once, while the tree is built, from the scene that holds this component.
    const bool midLevel = scene.Name() == SettingsPopupScene;
    const auto profile = m_playerProfile;
    const auto mode = m_gameModeState;
    // An unset mode state counts as no daily challenge, so the journey branches run.
    const auto dailyChallenge = [mode] { return mode && mode->Value() == GameMode::DailyChallenge; };

    std::shared_ptr<BehaviorTree::StateProperty<bool>> shown;
    BehaviorTree::NodeList steps;
    // The selector stops at its first success, so a player with no ads never reaches the second
    // child. AlwaysSuccess is needed because a failed interstitial would otherwise fail the
    // selector and end the whole sequence before the restart.
    steps.push_back(std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ConditionNode>([profile] { return profile && profile->HasNoAds(); }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(
            AdsBT::ShowInterstitial(AdsBT::InterstitialPlacements::RestartLevel, BehaviorTree::Out(shown), scene.LifetimeToken())),
    }));
    steps.push_back(Action([profile, moves = m_levelMovesState, analytics = m_profileAnalytics] {
        if (!profile || profile->PlayerLives() <= 0 || profile->HasInfiniteLives()) return;
        profile->SetPlayerLivesLastUpdateTime(Engine::DateTime::UtcNow());
        // The guard above keeps this from going below zero: 1 life becomes 0, and at 0 the step
        // has already returned.
        profile->SetPlayerLives(profile->PlayerLives() - 1);
        // Without a moves state the count is sent as -1, which keeps it apart from a real count of
        // 0.
        if (analytics)
            SendLevelAnalytics([&] { analytics->SendLivesUpdate({-1, "Restart_Level", "game_end", moves ? moves->Value() : -1}); });
    }));
    steps.push_back(Action([profile, dailyChallenge, date = m_dailyChallengeDateState] {
        if (!profile) return;
        if (dailyChallenge()) {
            const Engine::DateTime day = date ? date->Value() : Engine::DateTime{};
            // The lookup guards the write: a day without an entry stays without one instead of
            // gaining a 0.
            if (profile->CurrentDCLevelsLoseNumber.Find(day)) profile->CurrentDCLevelsLoseNumber.Set(day, 0);
        } else {
            profile->SetCurrentLevelLoseNumber(0);
        }
    }));
    steps.push_back(Action([profile, dailyChallenge, streak = m_streakProgress, quests = m_weeklyQuestsObserver] {
        // The three resets below are independent of each other: without a profile, the streak
        // progress and the quest are still reset.
        if (dailyChallenge()) return;
        if (profile) profile->SetWinStreak(0);
        if (streak) streak->ResetStreakProgress();
        if (quests) quests->Notify("complete_levels_in_row", 0);
    }));
    steps.push_back(Action([midLevel, analytics = m_levelAnalytics] {
        if (midLevel && analytics) SendLevelAnalytics([&] { analytics->SendGameEnd(LevelEndReason::Restart); });
    }));
    steps.push_back(Action([start = m_gameStartAnalyticsDataState] {
        // Has to be set before the reload at the end, so that the value is in place when the
        // activity starts again.
        if (start) start->SetValue(Analytics::SendGameStartAnalyticsCommand::EventData{Analytics::LevelPlayStatus::Restart, "Restart"});
    }));
    steps.push_back(std::make_shared<LoggedStep>("Level save delete", [file = m_levelFileCommands] {
        // Other steps skip an unset service, but this one throws to make the step fail, so the
        // reload is not reached while the old save is still there.
        if (!file) throw std::runtime_error("no level file command");
        file->DeleteLevel();
    }));
    steps.push_back(Action([reload = m_reloadCurrentActivityCommand] {
        if (reload) reload->Execute();
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
