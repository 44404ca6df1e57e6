/*
 * Runs two independent preload steps in sequence, first the shop's data and then its scene. Inject
 * collects the optional services, Awake detaches the object so that a scene change does not cut
 * the work short, and Build adds a step only for a service that was found. Neither step can stop
 * the other or fail the tree.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/PreloadShopBehaviorTree.h"

#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace Client::Runtime {

namespace {

// The pointers are taken by value so that the coroutine's frame owns them across the co_await.
// Without a ShopState the command still runs and its result is dropped.
Engine::Task<> FillShop(std::shared_ptr<InitShopCommand> command, std::shared_ptr<ShopState> shop) {
    try {
        auto result = co_await command->Execute(Engine::CancellationToken::None());
        if (shop) shop->SetValue(std::move(result));
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "The shop preload");
    }
}

} // namespace

void PreloadShopBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_initShop = container.TryResolve<InitShopCommand>();
    m_shop = container.TryResolve<ShopState>();
    m_assetSceneLoader = container.TryResolve<BehaviorTree::Engine::Assets::AssetSceneLoader>();
}

void PreloadShopBehaviorTree::Awake() {
    Engine::GameObject& object = GetGameObject();
    // The object has to be a root before the next call, since keeping an object across scene loads
    // applies to roots; under a parent it would go away with that parent.
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
}

BehaviorTree::NodePtr PreloadShopBehaviorTree::Build() {
    BehaviorTree::NodeList steps;
    if (m_initShop)
        steps.push_back(std::make_shared<BehaviorTree::TaskNode>([command = m_initShop, shop = m_shop] { return FillShop(command, shop); }));
    else
        Engine::Log::Error("The shop preload: no InitShopCommand is bound");
    if (m_assetSceneLoader)
        steps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(
            OpenScenes::LoadUnlessOpen(BootstrapScenes::Shop, m_assetSceneLoader->LoadSceneAsync(BootstrapScenes::Shop))));
    // The outer wrapper makes the result independent of the steps, including when no service was
    // found and the list is empty.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(steps)));
}

} // namespace Client::Runtime
