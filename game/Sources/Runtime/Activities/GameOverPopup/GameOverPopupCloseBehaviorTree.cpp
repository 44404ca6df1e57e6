/*
 * Builds the tree that runs when the player closes the popup: it reports the press, then takes the
 * journey branch or, when that fails, the daily one. Inject fills the services first, and Build
 * captures them in the nodes. The journey branch chooses between the restart popup and the streak
 * warning by restartInstead; the daily branch records where the exit came from and runs the exit
 * tree. Both branches hide the popup's content.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupCloseBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

namespace {

using namespace GameOverNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// Keeps a failed popup step from being read as a choice. Without it a failed restart popup would
// make the selector show the streak warning as well, and a failed warning would fail the journey
// branch, skip the hiding and start the daily exit.
NodePtr Succeed(NodePtr node) { return std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(node)); }

} // namespace

GameOverPopupCloseBehaviorTree::StreakAnalysis GameOverPopupCloseBehaviorTree::AnalyseStreak(const Streak* streak,
                                                                                             const StreakConfiguration* configuration) {
    StreakAnalysis analysis;
    if (!streak || !streak->Id()) return analysis;
    const StreakMilestoneSegment segment = StreakMilestoneSegment::Of(streak, configuration);
    analysis.configured = configuration != nullptr;
    analysis.progressSinceMilestone = segment.Inside;
    analysis.lastMilestone = segment.LastMilestone;
    return analysis;
}

void GameOverPopupCloseBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_exitToLobbyBehaviorTree, container);
    Engine::ResolveIfUnset(m_restartLevelPopup, container);
    Engine::ResolveIfUnset(m_streakBrokenWarningPopup, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The provider is optional: without one the configuration stays null, and Build then uses 0 as
    // the unlock level.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_exitToLobbySourceState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr GameOverPopupCloseBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    // The raw pointer is used only while Build runs; restartInstead captures the profile and asks
    // it for the streak again, so no node holds this pointer.
    const Streak* streak = profile ? profile->Streak().get() : nullptr;
    const std::shared_ptr<const StreakConfiguration> configuration =
        StreakMilestoneSegment::ActiveConfiguration(streak, m_streaksConfigurationProvider.get(), "GameOverPopupCloseBehaviorTree");
    const StreakAnalysis analysis = AnalyseStreak(streak, configuration.get());
    const int unlockLevel = m_gameConfiguration ? m_gameConfiguration->StreakUnlockLevel : 0;
    const auto view = m_popupView;
    const auto modeState = m_gameModeState;
    const auto hide = Action([view] {
        if (view) SetActive(view->m_content, false);
    });

    // The level, progress and end date are read when the node runs, but the analysis and the
    // unlock level are those of Build. With an unlock level of 20, level 12 gives the restart
    // popup at the first test. At level 25, a streak with an id, progress past its last milestone
    // and an end date still ahead fails every test and leads to the warning.
    const auto restartInstead = [profile, analysis, unlockLevel] {
        if (!profile || profile->CurrentLevel() < unlockLevel) return true;
        const auto& current = profile->Streak();
        if (!current || !current->Id()) return true;
        if (analysis.progressSinceMilestone == 0) return true;
        if (analysis.configured && current->Progress() == analysis.lastMilestone) return true;
        return current->EndDate() < Engine::DateTime::UtcNow();
    };
    NodePtr journey = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([modeState] { return !modeState || modeState->Value() == GameMode::Journey; }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Condition(restartInstead),
                Succeed(std::make_shared<LoggedStep>("Restart-level popup", [popup = m_restartLevelPopup] {
                    if (popup) popup->ShowRestartLevelPopup();
                })),
            }),
            Succeed(std::make_shared<LoggedStep>("Streak-broken warning", [popup = m_streakBrokenWarningPopup] {
                if (popup) popup->ShowStreakBrokenWarningPopup();
            })),
        }),
        hide,
    });
    // The source is written before the exit tree starts, so it is in place by then. Without an
    // exit tree the branch ends after hiding the content.
    NodeList daily{
        Action([source = m_exitToLobbySourceState] {
            if (source) source->SetValue(LevelExitSource::GameOverDailyChallengeLevel);
        }),
        hide,
    };
    if (m_exitToLobbyBehaviorTree)
        daily.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(m_exitToLobbyBehaviorTree.Get())));

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        SendAnalytics([send = m_sendScreenInteractionAnalyticsEventCommand] {
            if (send) send->Execute({"Close", Analytics::Screens::LoseScreen, std::nullopt, nullptr});
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::move(journey),
            std::make_shared<BehaviorTree::Sequence>(std::move(daily)),
        }),
    });
}

} // namespace Client::Runtime
