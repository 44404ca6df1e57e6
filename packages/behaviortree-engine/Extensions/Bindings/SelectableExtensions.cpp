#include "packages/behaviortree-engine/Extensions/Bindings/SelectableExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::SelectableExtensions {

using ::Engine::Ref;
using ::Engine::Selectable;

namespace {
constexpr const char* kWhat = "selectable";
}

StatePropertyPtr<bool> InteractableAsProperty(Arg<Ref<Selectable>> variable) {
    return Detail::View<bool>(
        std::move(variable), kWhat, [](Selectable& o) { return o.Interactable(); },
        [](Selectable& o, bool value) { o.SetInteractable(value); });
}

StatePropertyPtr<::Engine::Selectable::Transition> TransitionAsProperty(Arg<Ref<Selectable>> variable) {
    return Detail::View<::Engine::Selectable::Transition>(
        std::move(variable), kWhat, [](Selectable& o) { return o.GetTransition(); },
        [](Selectable& o, ::Engine::Selectable::Transition value) { o.SetTransition(value); });
}

} // namespace BehaviorTree::Engine::SelectableExtensions
