/*
 * Answers the confirm tap of the level's restart popup: the sequence copies the lives, reports the
 * tap, then either runs the restart tree or swaps the popup for the lives popup. Build hands the
 * services and scene references to its nodes, so they must be set, by the scene builder or by
 * Inject, before the tree is built.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelButtonHandlerBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

void RestartLevelButtonHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr RestartLevelButtonHandlerBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    const auto profile = m_playerProfile;
    // Shared by two lambdas: the first step fills it on each run and the condition reads that
    // copy, while infinite lives are read from the profile at the check itself. With 0 lives but
    // infinite lives the restart still runs; without a profile the count is 0 and the lives popup
    // follows.
    const auto lives = std::make_shared<int>(0);
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::Action([profile, lives] { *lives = profile ? profile->PlayerLives() : 0; }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Confirm_Retry", "Retry"),
        BehaviorTree::BehaviorTreeIf::Create(
            TreeNodes::Condition([profile, lives] { return *lives > 0 || (profile && profile->HasInfiniteLives()); }))
            ->Then(TreeNodes::RunTree(m_restartLevelBehaviorTree, "The level's restart tree"))
            ->Else(std::make_shared<BehaviorTree::Sequence>(NodeList{
                TreeNodes::Action([view = m_popupView] {
                    if (view) TreeNodes::SetActive(view->Content, false);
                }),
                Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, m_gameModeState, "Restore_Lives", "Lose_Screen"),
                TreeNodes::RunTree(m_showLivesPopupBehaviorTree, "The lives popup's show tree"),
            })),
    });
}

} // namespace Client::Runtime
