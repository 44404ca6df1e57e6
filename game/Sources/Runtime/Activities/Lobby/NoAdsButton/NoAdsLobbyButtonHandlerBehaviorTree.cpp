/*
 * Handles a press on the lobby's no-ads button as one sequence: check that the scene is not
 * loaded, play the tap effect, load the scene, report the event. A failing step ends the sequence,
 * so the event is reported only after a successful load.
 */
#include "game/Sources/Runtime/Activities/Lobby/NoAdsButton/NoAdsLobbyButtonHandlerBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void NoAdsLobbyButtonHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr NoAdsLobbyButtonHandlerBehaviorTree::Build() {
    using namespace BehaviorTree;
    // The loader is used while the tree is being built, so it must be set or injected before
    // Build.
    const BehaviorTree::Engine::Assets::AssetSceneLoader& loader = ::Engine::Deref(m_sceneLoader, "m_sceneLoader");
    // The inverter turns "already loaded" into a failure, so a second press stops here with no
    // effect, load or event. The tap effect is optional and only started, so the load does not
    // wait for it.
    return std::make_shared<Sequence>(NodeList{
        std::make_shared<Inverter>(loader.IsSceneLoaded(NoAdsScene)),
        std::make_shared<ActionNode>([tap = m_tapEffect] {
            if (tap) tap->Play();
        }),
        loader.LoadScene(NoAdsScene),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", "Open_No_Ads", GameMode::Journey),
    });
}

} // namespace Client::Runtime
