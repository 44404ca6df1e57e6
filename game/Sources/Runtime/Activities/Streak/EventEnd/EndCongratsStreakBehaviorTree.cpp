/*
 * Builds a two-step tree that reports the congratulation's close and then switches its overlay
 * off.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/EndCongratsStreakBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// The command is resolved here because Build passes its current value into the node; setting it
// after the build would not reach that node.
void EndCongratsStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// The report stands first in the Sequence, so the overlay is switched off only after that step has
// succeeded.
BehaviorTree::NodePtr EndCongratsStreakBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "CloseCongratulation"),
        StreakEventEndNodes::SetActive(m_congratsStreakOverlay, false),
    });
}

} // namespace Client::Runtime
