/*
 * Builds the three trees that drive the lives popup from the lobby: opening its scene, closing it,
 * and refilling lives from inside it. Open and close work on the same scene name through the
 * asset-scene loader, and Inject fills in the services that were not set beforehand. The refill
 * tree delegates payment to another tree, then reads the shop state to decide whether the popup
 * closes or is filled again.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/LobbyLivesPopupTrees.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// The loader is checked while the tree is being built, so a missing one becomes a node that logs
// when it runs.
NodePtr Unload(const std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader>& loader) {
    if (loader) return loader->UnloadScene(LivesPopupSceneName);
    return TreeNodes::Action([] { Engine::Log::Error("The lives popup cannot close: no asset-scene loader"); });
}

NodePtr Loaded() { return BehaviorTree::Engine::EngineBT::SceneManagerBT::IsSceneLoadedAsNode(LivesPopupSceneName); }

} // namespace

void OpenLivesPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr OpenLivesPopupBehaviorTree::Build() {
    // The sequence stops at its first failing step, so with the shop active or the popup already
    // loaded no analytics are sent and no second load starts. A missing shop state counts as
    // closed.
    NodeList steps{
        TreeNodes::Condition([shop = m_shopActiveState] { return !shop || !shop->Value(); }),
        std::make_shared<BehaviorTree::Inverter>(Loaded()),
        Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, m_gameModeState, Analytics::Screens::LivesPopup, "Lobby_Lives_Counter"),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::Lobby, "Lives"),
    };
    // The fallback is a condition that returns false, not an action, so the sequence ends before
    // the last step looks up a scene that was not loaded.
    if (m_assetSceneLoader) steps.push_back(m_assetSceneLoader->LoadSceneAsync(LivesPopupSceneName));
    else steps.push_back(TreeNodes::Condition([] {
        Engine::Log::Error("The lives popup cannot open: no asset-scene loader");
        return false;
    }));
    // This has to follow the load, because the scene is looked up by name among the manager's
    // scenes.
    steps.push_back(TreeNodes::Action([] {
        Engine::SceneManager& scenes = Engine::SceneManager::Current();
        scenes.SetActiveScene(scenes.GetSceneByName(LivesPopupSceneName));
    }));
    // A guard that fails is a normal outcome here, so AlwaysSuccess keeps it from reaching the
    // caller as a failure.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(steps)));
}

void HideLivesPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr HideLivesPopupBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::LivesPopup, "close"),
        Unload(m_assetSceneLoader),
    });
}

void RestoreLivesFromLobbyBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr RestoreLivesFromLobbyBehaviorTree::Build() {
    // The refill tree must run first because it may set the shop state tested below. If the shop
    // is not active, or the popup scene is not loaded, the selector falls through to the fill
    // tree.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::RunTree(m_restoreLivesBehaviorTree, "The refill tree"),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::LivesPopup, "RestoreLivesPaid"),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                TreeNodes::Condition([shop = m_shopActiveState] { return shop && shop->Value(); }),
                Loaded(),
                Unload(m_assetSceneLoader),
            }),
            TreeNodes::RunTree(m_livesPopupBehaviorTree, "The lives popup's fill"),
        })),
    });
}

} // namespace Client::Runtime
