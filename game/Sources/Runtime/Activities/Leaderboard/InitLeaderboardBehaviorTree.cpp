/*
 * On start the component switches the active scene, and its tree is a two-step sequence: the
 * league popup, then a tutorial reveal that happens once per profile. Both steps hold copies of
 * the references they need, and the flag kept in the shared profile decides whether the second one
 * acts.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/InitLeaderboardBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

void InitLeaderboardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // Only an unset field is resolved, so a dependency assigned beforehand is kept.
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendFunnelAnalyticsEventCommand, container);
}

void InitLeaderboardBehaviorTree::Start() {
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    const Engine::Scene scene = scenes.GetSceneByName(SceneName);
    // When the scene is not loaded, the active scene stays as it was.
    if (scene.IsLoaded())
        scenes.SetActiveScene(scene);
}

BehaviorTree::NodePtr InitLeaderboardBehaviorTree::Build() {
    const auto popup = m_createLeagueLeaderboardBehaviorTree;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
            [popup] { return Engine::Deref(popup, "m_createLeagueLeaderboardBehaviorTree").Execute(); }),
        TreeNodes::Action(
            [profile = m_playerProfile, tutorial = m_tutorial, funnel = m_sendFunnelAnalyticsEventCommand] {
                // A missing profile ends the step too: with nowhere to store the flag, the
                // tutorial would come back on each run.
                if (!profile || profile->LeagueTutorialShown)
                    return;
                TreeNodes::SetActive(tutorial, true);
                profile->LeagueTutorialShown = true;
                if (funnel)
                    funnel->Execute({FunnelName, "League", GameMode::Journey});
            }),
    });
}

} // namespace Client::Runtime
