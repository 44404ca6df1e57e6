/*
 * Gives read-only access to the transform and game object behind a component, looked up again at
 * each read so that a bound property may switch to another component between reads.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/ComponentExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::ComponentExtensions {

using ::Engine::Component;
using ::Engine::Ref;

// ReadBound supplies the component before the arrow is applied, and the result is wrapped in a
// Ref, so callers hold an engine reference, not a bare one.
ReadOnlyPropertyPtr<Ref<::Engine::Transform>> TransformAsProperty(Arg<Ref<Component>> component) {
    return std::make_shared<FuncStateProperty<Ref<::Engine::Transform>>>([component = std::move(component)] {
        return Ref<::Engine::Transform>(Detail::ReadBound(component, "component")->GetTransform());
    });
}

ReadOnlyPropertyPtr<Ref<::Engine::GameObject>> SceneObjectAsProperty(Arg<Ref<Component>> component) {
    return std::make_shared<FuncStateProperty<Ref<::Engine::GameObject>>>([component = std::move(component)] {
        return Ref<::Engine::GameObject>(Detail::ReadBound(component, "component")->GetGameObject());
    });
}

} // namespace BehaviorTree::Engine::ComponentExtensions
