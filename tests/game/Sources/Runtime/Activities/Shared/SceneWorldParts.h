#pragma once

#include <memory>

#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneUnloaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/ScenesInstaller.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"

namespace Client::Runtime::Testing {

// The asset-scene loader's services in the active scene.
struct SceneLoading {
    Engine::GameObject* services = nullptr; // "SceneLoading": the load queue's tree and the installer
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader;
};

// Starts the load and unload queues on objects of their own in the active scene, installs them
// into the application context and resolves the loader from it.
inline SceneLoading InstallSceneLoading(Engine::Runtime& runtime) {
    namespace Assets = BehaviorTree::Engine::Assets;
    Engine::GameObject& services = Engine::GameObject::Create("SceneLoading");
    auto& load = StartedTree<Assets::AssetSceneLoaderBehaviorTree>(services);
    Engine::GameObject& unloading = Engine::GameObject::Create("SceneUnloading");
    auto& unload = StartedTree<Assets::AssetSceneUnloaderBehaviorTree>(unloading);
    auto& installer = services.AddComponent<Assets::ScenesInstaller>();
    installer.m_sceneLoader = Engine::Ref<Assets::AssetSceneLoaderBehaviorTree>(&load);
    installer.m_sceneUnloader = Engine::Ref<Assets::AssetSceneUnloaderBehaviorTree>(&unload);
    runtime.InstallApplication(installer);
    runtime.ApplicationContext().Inject(load);
    runtime.ApplicationContext().Inject(unload);
    return {&services, runtime.ApplicationContext().Resolve<Assets::AssetSceneLoader>()};
}

// The device's push permission, as the test sets it.
struct ScriptedPushPermission final : SolVendar::PushNotifications::IPushNotificationsPermissions {
    using Status = SolVendar::PushNotifications::PermissionStatus;
    Status status = Status::Authorized;
    Engine::Task<Status> RequestPermission() override { co_return status; }
    Status GetPermissionStatus() const override { return status; }
    void Init() override {}
};

} // namespace Client::Runtime::Testing
