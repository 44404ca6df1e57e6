/*
 * Builds the sequence that takes the player from the lobby's coins counter to the shop: close the
 * lives popup, report the press, then write two shared states. No shop scene is loaded here; the
 * switch is made by the state changes alone. Inject must run before Build, which makes the
 * loader's nodes at once.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenShopFromLobbyBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

void OpenShopFromLobbyBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr OpenShopFromLobbyBehaviorTree::Build() {
    using namespace BehaviorTree;
    // The loader is needed while the tree is built, whereas the two states are captured as
    // pointers and dereferenced when their nodes run. The leading :: is required because the using
    // directive makes a bare Engine ambiguous with BehaviorTree::Engine.
    const BehaviorTree::Engine::Assets::AssetSceneLoader& loader = ::Engine::Deref(m_sceneLoader, "m_sceneLoader");
    // The shop's active flag is set before the tab, so code that reacts to the tab change already
    // finds the shop marked active.
    return std::make_shared<Sequence>(NodeList{
        BehaviorTreeIf::Create(loader.IsSceneLoaded(LivesPopupScene))->Then(loader.UnloadScene(LivesPopupScene)),
        std::make_shared<Sequence>(NodeList{
            AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, Analytics::GameTypes::Journey, "Shop", "Lobby_Coins_Press"),
            AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", "CoinsCounter"),
        }),
        std::make_shared<ActionNode>([shop = m_shopActiveState] { ::Engine::Deref(shop, "m_shopActiveState").SetValue(true); }),
        std::make_shared<ActionNode>([tab = m_selectedLobbyNavigationState] {
            ::Engine::Deref(tab, "m_selectedLobbyNavigationState").SetValue(LobbyNavigation::Shop);
        }),
    });
}

} // namespace Client::Runtime
