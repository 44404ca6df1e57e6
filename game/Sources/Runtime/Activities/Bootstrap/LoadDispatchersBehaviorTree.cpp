/*
 * Loads the long-lived dispatcher scenes through one parallel node with six parts, four by the
 * scene manager and two by the asset loader. Inject has to run before Build, because Build decides
 * by the injected loader what the asset parts are. Awake separates the object from its scene, so
 * the tree can outlive the scene it started in.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/LoadDispatchersBehaviorTree.h"

#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void LoadDispatchersBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // The loader is optional here: without a binding the pointer stays null, and Build deals with
    // that.
    m_assetSceneLoader = container.TryResolve<BehaviorTree::Engine::Assets::AssetSceneLoader>();
}

void LoadDispatchersBehaviorTree::Awake() {
    Engine::GameObject& object = GetGameObject();
    // Detached from its parent first, so that the object is kept as a root of its own and does not
    // depend on a parent that goes with the scene.
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
}

BehaviorTree::NodePtr LoadDispatchersBehaviorTree::Build() {
    using namespace BootstrapScenes;
    // Additive, since these scenes join the ones already open and must not replace them.
    const auto plain = [](std::string name) {
        return OpenScenes::LoadUnlessOpen(
            name, BehaviorTree::Engine::EngineBT::SceneManagerBT::LoadSceneAsNode(name, Engine::LoadSceneMode::Additive));
    };
    const auto asset = [this](std::string name) -> BehaviorTree::NodePtr {
        // A missing loader gives a node that throws when it runs, not while the tree is built, so
        // Build still returns all six parts.
        if (!m_assetSceneLoader)
            return std::make_shared<BehaviorTree::ActionNode>(
                [] { throw Engine::InvalidOperationError("LoadDispatchersBehaviorTree: no AssetSceneLoader is bound"); });
        return OpenScenes::LoadUnlessOpen(name, m_assetSceneLoader->LoadSceneAsync(name));
    };
    return std::make_shared<BehaviorTree::Parallel>(BehaviorTree::NodeList{
        plain(CheckConnectionDispatcher),
        plain(StreakDispatcher),
        plain(DailyRewardsDispatcher),
        plain(AdBreakDispatcher),
        asset(LivesCounter),
        asset(LeagueLeaderboardChecker),
    });
}

} // namespace Client::Runtime
