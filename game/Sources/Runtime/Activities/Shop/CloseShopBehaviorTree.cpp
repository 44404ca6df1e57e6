/*
 * Builds the tree that leaves the shop and returns to the activity it was opened over. It first
 * clears the shop's active flag, then a selector compares the current activity with the known
 * ones, and the matching branch reports the screen and activates its scene. Apart from the game
 * type, the states are read or written when the nodes run, so the kept tree follows later changes.
 * The header only forward-declares these states, so their full definitions are included here.
 */
#include "game/Sources/Runtime/Activities/Shop/CloseShopBehaviorTree.h"

#include <optional>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScreenScenes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Scenes/SetSceneActive.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using TreeNodes::Action;
using TreeNodes::Condition;

// The base class goes first. Fields that were set beforehand keep their value.
void CloseShopBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr CloseShopBehaviorTree::Build() {
    // Without a mode state the events are sent as Journey.
    const std::string gameType = Analytics::GameModeName(m_gameModeState ? m_gameModeState->Value() : GameMode::Journey);
    const auto current = m_currentActivityState;
    // Makes a condition that reads the activity anew at each check. A null state matches no name,
    // so the selector falls through to its last child. The name is captured as a bare pointer, so
    // pass a string literal or something else that outlives the tree.
    const auto isCurrent = [current](const char* activity) {
        return Condition([current, activity] { return current && current->Value() == std::optional<std::string>(activity); });
    };
    // The flag is cleared before the selector, so it is false whichever branch runs. The final
    // ReturnSuccess lets the close succeed when no activity matches or when a matching branch
    // fails part way.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([shop = m_shopActiveState] { Engine::Deref(shop, "m_shopActiveState").SetValue(false); }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                isCurrent("Lobby"),
                Action([tab = m_selectedLobbyNavigationState] {
                    // Optional, unlike the shop state above, which goes through Deref: without it
                    // the branch still reports the screen and switches the scene.
                    if (tab) tab->SetValue(LobbyNavigation::Home);
                }),
                AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, gameType, "Lobby", "Shop"),
                std::make_shared<BehaviorTree::Engine::SetSceneActive>(ShopScreenScenes::Lobby),
            }),
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                isCurrent("GameField"),
                AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, gameType, "Game_Screen", "Shop"),
                std::make_shared<BehaviorTree::Engine::SetSceneActive>(ShopScreenScenes::GameField),
            }),
            std::make_shared<BehaviorTree::ReturnSuccess>(),
        }),
    });
}

} // namespace Client::Runtime
