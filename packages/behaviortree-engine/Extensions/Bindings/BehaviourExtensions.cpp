/*
 * Wraps a behaviour argument in properties whose lambdas resolve it through ReadBound at each
 * access, so no flag is cached here.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/BehaviourExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::BehaviourExtensions {

using ::Engine::Behaviour;
using ::Engine::Ref;

StatePropertyPtr<bool> EnabledAsProperty(Arg<Ref<Behaviour>> behaviour) {
    // Both lambdas copy behaviour: moving it into one could leave the other with a moved-from
    // argument.
    return std::make_shared<AnonymousStateProperty<bool>>(
        [behaviour] { return Detail::ReadBound(behaviour, "behaviour")->Enabled(); },
        [behaviour](bool enabled) { Detail::ReadBound(behaviour, "behaviour")->SetEnabled(enabled); });
}

ReadOnlyPropertyPtr<bool> IsActiveAndEnabledAsProperty(Arg<Ref<Behaviour>> behaviour) {
    // Only one lambda needs the argument here, so it is moved in.
    return std::make_shared<FuncStateProperty<bool>>(
        [behaviour = std::move(behaviour)] { return Detail::ReadBound(behaviour, "behaviour")->IsActiveAndEnabled(); });
}

} // namespace BehaviorTree::Engine::BehaviourExtensions
