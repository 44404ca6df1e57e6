/*
 * Turns an engine scene, given as a value or through a property, into nodes and read-only
 * properties. The node builders only wrap the matching unload or activate class. The property
 * builders pair one of three small readers with Fixed or Held, which decide where the scene comes
 * from.
 */
#include "packages/behaviortree-engine/Extensions/Scenes/EngineSceneExtensions.h"

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree-engine/Extensions/Scenes/SetSceneActive.h"
#include "packages/behaviortree-engine/Extensions/Scenes/UnloadSceneAsync.h"

namespace BehaviorTree::Engine::EngineSceneExtensions {

namespace {
using ScenePtr = ReadOnlyPropertyPtr<::Engine::Scene>;

// The lambda owns its copy of the scene, so assigning another scene to the caller's variable later
// has no effect here; read is still applied again at each evaluation.
template <typename T, typename F>
ReadOnlyPropertyPtr<T> Fixed(::Engine::Scene scene, F read) {
    return std::make_shared<FuncStateProperty<T>>([scene = std::move(scene), read] { return read(scene); });
}
// The property is dereferenced at each evaluation, so the result follows whatever scene it holds
// then, and a null property raises at that point and not at build.
template <typename T, typename F>
ReadOnlyPropertyPtr<T> Held(ScenePtr scene, F read) {
    return std::make_shared<FuncStateProperty<T>>(
        [scene = std::move(scene), read] { return read(::Engine::Deref(scene, "Scene property").Value()); });
}

// These readers are shared by the Fixed and Held forms, so both report the same thing for the same
// scene.
bool Loaded(const ::Engine::Scene& scene) { return scene.IsLoaded(); }
std::string Name(const ::Engine::Scene& scene) { return scene.Name(); }
int Handle(const ::Engine::Scene& scene) { return scene.Handle(); }
} // namespace

NodePtr UnloadAsNode(::Engine::Scene variable) { return std::make_shared<UnloadSceneByInstanceAsync>(std::move(variable)); }
NodePtr UnloadAsNode(ScenePtr variable) { return std::make_shared<UnloadSceneByPropertyInstanceAsync>(std::move(variable)); }

NodePtr SetActiveAsNode(::Engine::Scene variable) { return std::make_shared<SetSceneInstanceActive>(std::move(variable)); }
NodePtr SetActiveAsNode(ScenePtr variable) { return std::make_shared<SetSceneInstanceStateActive>(std::move(variable)); }

// T is given explicitly because it appears only in the return type and cannot be deduced.
ReadOnlyPropertyPtr<bool> IsLoadedAsProperty(::Engine::Scene variable) { return Fixed<bool>(std::move(variable), Loaded); }
ReadOnlyPropertyPtr<bool> IsLoadedAsProperty(ScenePtr variable) { return Held<bool>(std::move(variable), Loaded); }
ReadOnlyPropertyPtr<std::string> NameAsProperty(::Engine::Scene variable) { return Fixed<std::string>(std::move(variable), Name); }
ReadOnlyPropertyPtr<std::string> NameAsProperty(ScenePtr variable) { return Held<std::string>(std::move(variable), Name); }
ReadOnlyPropertyPtr<int> HandleAsProperty(::Engine::Scene variable) { return Fixed<int>(std::move(variable), Handle); }
ReadOnlyPropertyPtr<int> HandleAsProperty(ScenePtr variable) { return Held<int>(std::move(variable), Handle); }

} // namespace BehaviorTree::Engine::EngineSceneExtensions
