/*
 * Exposes an engine object's name as a read-write property that resolves its target on every
 * access. Both closures hold their own copy of the argument, so neither depends on the other or on
 * the caller's.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/ObjectExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"

namespace BehaviorTree::Engine::ObjectExtensions {

StatePropertyPtr<std::string> NameAsProperty(Arg<::Engine::Ref<::Engine::Object>> engineObject) {
    return std::make_shared<AnonymousStateProperty<std::string>>(
        [engineObject] { return Detail::ReadBound(engineObject, "engine object")->Name(); },
        [engineObject](std::string name) { Detail::ReadBound(engineObject, "engine object")->SetName(std::move(name)); });
}

} // namespace BehaviorTree::Engine::ObjectExtensions
