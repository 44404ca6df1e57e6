/*
 * Registers the frame-rate and version pages, each as a single binding that covers its lifecycle
 * hooks and its own type. FpsInstaller also creates scene objects during installation, and does so
 * on each call without looking for existing ones.
 */
#include "packages/debugmenu/BuiltIn/BuiltInPagesInstallers.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"
#include "engine/Scenes/GameObject.h"
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"
#include "packages/debugmenu/BuiltIn/FpsDebugClass.h"
#include "packages/debugmenu/BuiltIn/VersionDebugClass.h"

namespace Velostra::DebugMenu {

void FpsInstaller::InstallBindings(Engine::DiContainer& container) {
    Engine::GameObject& root = Engine::GameObject::Create("FPS");
    Engine::GameObject::DontDestroyOnLoad(root);
    Engine::GameObject& counterObject = Engine::GameObject::Create("FpsCounterModel", &root.GetTransform());
    auto& counter = counterObject.AddComponent<FpsCounterModel>();
    // The counter has to live on a scene object, so it is created there first and bound as an
    // existing instance, not constructed by the container.
    container.Bind<FpsCounterModel>().FromInstance(Engine::Ref<FpsCounterModel>(&counter));
    container.Bind<Engine::IInitializable, Engine::IDisposable, FpsDebugClass>().To<FpsDebugClass>().AsSingle();
}

void VersionDebugClassInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Engine::IInitializable, Engine::IDisposable, VersionDebugClass>().To<VersionDebugClass>().AsSingle();
}

} // namespace Velostra::DebugMenu
