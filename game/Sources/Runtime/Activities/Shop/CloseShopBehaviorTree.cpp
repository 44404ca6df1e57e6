#include "game/Sources/Runtime/Activities/Shop/CloseShopBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void CloseShopBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
}

BehaviorTree::NodePtr CloseShopBehaviorTree::Build() {
    using TreeNodes::Action;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([shop = m_shopActiveState] { Engine::Deref(shop, "m_shopActiveState").SetValue(false); }),
        Action([current = m_currentActivityState, tab = m_selectedLobbyNavigationState] {
            if (current && current->Value() == std::optional<std::string>("Lobby"))
                Engine::Deref(tab, "m_selectedLobbyNavigationState").SetValue(LobbyNavigation::Home);
        }),
    });
}

} // namespace Client::Runtime
