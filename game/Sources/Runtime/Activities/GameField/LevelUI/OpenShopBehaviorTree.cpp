/*
 * Builds a sequence that sends the shop-opening reports and ends by setting the shared state that
 * marks the shop as open. Inject has to fill the services before Build runs, because the action
 * lambdas copy the shared pointers as they are at that moment; a pointer assigned to the component
 * afterwards does not reach a tree already built.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelUI/OpenShopBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void OpenShopBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr OpenShopBehaviorTree::Build() {
    // Without a mode state the reports carry the Journey name.
    const std::string gameType = Analytics::GameModeName(m_gameModeState ? m_gameModeState->Value() : GameMode::Journey);
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, gameType, "Shop", Source),
        TreeNodes::Action([send = m_sendShopOpenAnalyticsEventCommand] {
            // The report is optional, so an unset command makes this step do nothing. The shop
            // state in the last step is different: it goes through Engine::Deref and is not
            // skipped when unset.
            if (send) SendLevelAnalytics([&] { send->Execute({Source}); });
        }),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Game_Screen", "CoinsCounter"),
        TreeNodes::Action([shop = m_shopActiveState] { Engine::Deref(shop, "m_shopActiveState").SetValue(true); }),
    });
}

} // namespace Client::Runtime
