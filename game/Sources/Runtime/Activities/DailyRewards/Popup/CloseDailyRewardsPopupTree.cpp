/*
 * Reports the close press and then unloads the popup scene, which also ends the wait in
 * OpenDailyRewardsTree and so brings the lobby's header views back.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/CloseDailyRewardsPopupTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void CloseDailyRewardsPopupTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr CloseDailyRewardsPopupTree::Build() {
    // The loader is needed already while the tree is built, whereas the sender is looked at only
    // when its step runs.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([command = m_sendScreenInteractionAnalyticsEventCommand] {
            // Without a sender the event is skipped and the sequence still goes on to the unload,
            // so the popup can be closed without analytics.
            if (!command) return;
            SendLevelAnalytics([&] { command->Execute({Element, ScreenName, std::nullopt, nullptr}); });
        }),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(DailyRewardsPopupScene::Name),
    });
}

} // namespace Client::Runtime
