/*
 * Builds the tree that reports the close of the completion screen and then hands over to the
 * popup's own close tree.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/HideCompleteStreakBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// Runs before Build is of use: the analytics node receives the command as it is at build time.
void HideCompleteStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// Reporting comes before closing, so the interaction is handled while the close has not yet begun.
BehaviorTree::NodePtr HideCompleteStreakBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "CloseComplete"),
        TreeNodes::RunTree(m_closeTree, "m_closeTree"),
    });
}

} // namespace Client::Runtime
