/*
 * Builds the close as a guarded sequence: the two conditions stand first, so a failing one ends
 * the run before the event is sent or the unload requested. They look at the panels when the tree
 * runs, not when it is built.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CloseWeeklyQuestsPopupBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void CloseWeeklyQuestsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr CloseWeeklyQuestsPopupBehaviorTree::Build() {
    using namespace WeeklyQuestsNodes;
    // The panel references are captured by value, so in a cloned popup RemapReferences has to run
    // before Build for the guards to test the clone's own panels.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Condition([info = m_infoPanel] { return !Active(info); }),
        Condition([overlay = m_rewardOverlay] { return !Active(overlay); }),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, WeeklyQuestsPopupNames::Screen, "Close"),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(WeeklyQuestsPopupNames::Scene),
    });
}

} // namespace Client::Runtime
