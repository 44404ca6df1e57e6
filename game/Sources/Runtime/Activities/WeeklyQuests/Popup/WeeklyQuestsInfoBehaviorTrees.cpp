/*
 * Shows and hides the info panel with two trees that share one builder, Switch, and differ only in
 * the element name they report and the state they set. Each tree holds its own panel reference and
 * sender, so both must be pointed at the same panel for one to undo the other.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsInfoBehaviorTrees.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

// The panel and the flag are captured by value, so the node does not depend on the component that
// built it. The sender must be resolved by Inject before this is called.
BehaviorTree::NodePtr Switch(const std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand>& sender,
                             const Engine::Ref<Engine::GameObject>& panel, const char* element, bool show) {
    // The interaction is reported first, and the panel changes only in the step after it.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        AnalyticsNodes::ScreenInteraction(sender, WeeklyQuestsPopupNames::Screen, element),
        WeeklyQuestsNodes::Action([panel, show] {
            // Without a panel the step does nothing, though the interaction has been reported.
            if (panel) panel->SetActive(show);
        }),
    });
}

} // namespace

void ShowWeeklyQuestsInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ShowWeeklyQuestsInfoBehaviorTree::Build() {
    return Switch(m_sendScreenInteractionAnalyticsEventCommand, m_infoPanel, "ShowInfo", true);
}

void HideWeeklyQuestsInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideWeeklyQuestsInfoBehaviorTree::Build() {
    return Switch(m_sendScreenInteractionAnalyticsEventCommand, m_infoPanel, "CloseInfo", false);
}

} // namespace Client::Runtime
