/*
 * Builds the small trees that show and close a booster's tooltip and its unlock popup. Build
 * copies the members it needs into the nodes, so the analytics sender has to be injected before
 * Build runs; one set later does not reach a tree already built. The two trees that report a press
 * share SendInteraction and place it first, ahead of any visible change.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTooltipBehaviorTrees.h"

#include <string>

#include "engine/Core/Enum.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHudBehaviorTrees.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

namespace {

BehaviorTree::NodePtr SendInteraction(std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> sender,
                                      std::function<std::string()> element) {
    // The element is passed as a function so its text is made when the node runs, inside the
    // guarded send. Without a sender it is not called at all.
    return std::make_shared<BehaviorTree::ActionNode>([sender, element] {
        if (!sender) return;
        SendLevelAnalytics([&] { sender->Execute({element(), Analytics::Screens::GameScreen, std::nullopt, nullptr}); });
    });
}

} // namespace

void ShowBoosterTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ShowBoosterTooltipBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        SendInteraction(m_sendScreenInteractionAnalyticsEventCommand,
                        [view = m_powerupView] { return "Locked_Booster_" + std::string(Engine::Enum::Name(view->BoosterType)); }),
        PowerupHud::SetActive(m_tooltip, true),
    });
}

BehaviorTree::NodePtr HideBoosterUnlockTooltipBehaviorTree::Build() { return PowerupHud::SetActive(m_tooltip, false); }

void HideBoosterPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideBoosterPopupBehaviorTree::Build() {
    const auto fly = m_powerupFlyEffect;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        SendInteraction(m_sendScreenInteractionAnalyticsEventCommand, [] { return std::string("BoosterTutorialClose"); }),
        std::make_shared<BehaviorTree::ActionNode>([fly] {
            if (fly) fly->Play();
        }),
        std::make_shared<BehaviorTree::FuncNode>([fly] {
            // Running holds the sequence here, which keeps the popup active under the effect. Play
            // has to come first: if this were polled before it, IsPlaying could still be false and
            // the popup would close with no wait.
            return fly && fly->IsPlaying() ? BehaviorTree::NodeStatus::Running : BehaviorTree::NodeStatus::Success;
        }),
        PowerupHud::SetActive(m_popup, false),
    });
}

} // namespace Client::Runtime
