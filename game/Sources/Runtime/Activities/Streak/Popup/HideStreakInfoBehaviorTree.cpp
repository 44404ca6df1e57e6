/*
 * Builds a two-step sequence that reports the close and then switches the info object off.
 * `InitStreakBehaviorTree::ShowUnlock` waits for its own info object to go inactive, so this step
 * ends that wait when both refer to the same object.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/HideStreakInfoBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void HideStreakInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideStreakInfoBehaviorTree::Build() {
    // The actions hold copies of the fields as they are at build, so a later change of
    // `m_infoObject` does not reach a built tree.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "CloseInfo"),
        TreeNodes::Action([info = m_infoObject] { TreeNodes::SetActive(info, false); }),
    });
}

} // namespace Client::Runtime
