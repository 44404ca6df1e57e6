/*
 * Carries out the change to the selected tab by loading or unloading scenes and switching the shop
 * state. Awake fills a table from tab to builder, Build picks one entry by the tab selected at
 * that moment, and the builder lists its steps for Transition to wrap. The block state is shared:
 * it is tested at the start of a transition and set and cleared by the steps, so their order
 * matters.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationHandlerBehaviorTree.h"

#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;
namespace SceneManagerBT = BehaviorTree::Engine::EngineBT::SceneManagerBT;

void LobbyNavigationHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_lobbyNavigationBlockState, container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
}

// Must run before Build, which finds no builder in an empty table. The functions capture this, and
// a clone copies the ones bound to its source; assigning the whole table here binds them to this
// component.
void LobbyNavigationHandlerBehaviorTree::Awake() {
    m_builders = {
        {LobbyNavigation::Shop, [this] { return OpenShop(); }},
        {LobbyNavigation::Leaderboard, [this] { return OpenLeaderboard(); }},
        {LobbyNavigation::Home, [this] { return OpenHome(); }},
    };
}

// The tab is fixed for the tree being built, so this relies on the cache being off; a cached tree
// would repeat the transition of the first tab.
NodePtr LobbyNavigationHandlerBehaviorTree::Build() {
    const LobbyNavigation tab = Engine::Deref(m_selectedLobbyNavigationState, "m_selectedLobbyNavigationState").Value();
    const auto builder = m_builders.find(tab);
    if (builder == m_builders.end())
        throw Engine::KeyNotFoundError("The lobby navigation has no transition for the tab " + std::to_string(static_cast<int>(tab)) + ".");
    return builder->second();
}

// Takes the steps by value because it puts the block test in front of them. The test has to
// precede a step that sets the block, or the transition would stop itself. A failed test ends the
// sequence before any step, and the outer decorator reports that as success.
NodePtr LobbyNavigationHandlerBehaviorTree::Transition(NodeList steps) const {
    const auto block = m_lobbyNavigationBlockState;
    steps.insert(steps.begin(), Condition([block] { return !Engine::Deref(block, "m_lobbyNavigationBlockState").Value(); }));
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(steps)));
}

// The value is fixed when the node is made, but the state is written only when the node runs, so a
// builder can list both the setting and the clearing in advance.
NodePtr LobbyNavigationHandlerBehaviorTree::SetBlock(bool blocked) const {
    return Action([block = m_lobbyNavigationBlockState, blocked] { Engine::Deref(block, "m_lobbyNavigationBlockState").SetValue(blocked); });
}

NodePtr LobbyNavigationHandlerBehaviorTree::SetShopActive(bool active) const {
    return Action([shop = m_shopActiveState, active] { Engine::Deref(shop, "m_shopActiveState").SetValue(active); });
}

// The decorator keeps this step from ending the surrounding sequence, whether the scene is not
// loaded or its unload fails. The loader is dereferenced while building, unlike the states, which
// are dereferenced when their nodes run.
NodePtr LobbyNavigationHandlerBehaviorTree::UnloadLeaderboardIfLoaded() const {
    const auto& loader = Engine::Deref(m_assetSceneLoader, "m_assetSceneLoader");
    return std::make_shared<BehaviorTree::AlwaysSuccess>(
        BehaviorTree::BehaviorTreeIf::Create(loader.IsSceneLoaded(LeaderboardScene))->Then(loader.UnloadSceneAsync(LeaderboardScene)));
}

// The leaderboard is unloaded before the popup test, so it goes away even when the popup then
// stops the shop from opening. The popup test stands before SetBlock(true), so stopping there
// leaves the block as it was.
NodePtr LobbyNavigationHandlerBehaviorTree::OpenShop() const {
    const auto& loader = Engine::Deref(m_assetSceneLoader, "m_assetSceneLoader");
    return Transition({
        UnloadLeaderboardIfLoaded(),
        std::make_shared<BehaviorTree::Inverter>(loader.IsSceneLoaded(LivesPopupScene)),
        SetBlock(true),
        Action([send = m_sendShopOpenAnalyticsEventCommand] {
            // An unset command skips the event but not the opening of the shop.
            if (send) send->Execute({"Lobby"});
        }),
        SetShopActive(true),
        SetBlock(false),
    });
}

// Making the lobby scene active comes after the block is cleared, so a lobby that is not loaded,
// or a failure in that last step, cannot leave the navigation blocked.
NodePtr LobbyNavigationHandlerBehaviorTree::OpenHome() const {
    const auto& loader = Engine::Deref(m_assetSceneLoader, "m_assetSceneLoader");
    return Transition({
        UnloadLeaderboardIfLoaded(),
        SetBlock(true),
        SetShopActive(false),
        SetBlock(false),
        BehaviorTree::BehaviorTreeIf::Create(loader.IsSceneLoaded(LobbyScene))->Then(SceneManagerBT::SetActiveSceneAsNode(LobbyScene)),
    });
}

// The test for a loaded scene precedes the block, so selecting the tab again neither loads a
// second copy nor touches the block. UntilSuccess repeats the engine's check until it reports the
// scene loaded, and only then is the shop switched off, so the shop state stays unchanged during
// the load.
NodePtr LobbyNavigationHandlerBehaviorTree::OpenLeaderboard() const {
    const auto& loader = Engine::Deref(m_assetSceneLoader, "m_assetSceneLoader");
    return Transition({
        std::make_shared<BehaviorTree::Inverter>(loader.IsSceneLoaded(LeaderboardScene)),
        SetBlock(true),
        loader.LoadSceneAsync(LeaderboardScene),
        std::make_shared<BehaviorTree::UntilSuccess>(SceneManagerBT::IsSceneLoadedAsNode(LeaderboardScene)),
        SetShopActive(false),
        SetBlock(false),
    });
}

} // namespace Client::Runtime
