/*
 * Exposes the settings of a canvas group as two-way properties, each made by handing Detail::View
 * the group, a shared label and a capture-free getter and setter. The group argument is moved into
 * the view, so the builders keep nothing themselves.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/CanvasGroupExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::CanvasGroupExtensions {

using ::Engine::CanvasGroup;
using ::Engine::Ref;

namespace {
constexpr const char* kWhat = "canvas group";
}

StatePropertyPtr<bool> InteractableAsProperty(Arg<Ref<CanvasGroup>> canvasGroup) {
    return Detail::View<bool>(
        std::move(canvasGroup), kWhat, [](CanvasGroup& o) { return o.Interactable(); },
        [](CanvasGroup& o, bool value) { o.SetInteractable(value); });
}

// ColorExtensions has a function of the same name that edits one channel of a colour property;
// this one calls SetAlpha on the group, so the namespace matters at the call.
StatePropertyPtr<float> AlphaAsProperty(Arg<Ref<CanvasGroup>> canvasGroup) {
    return Detail::View<float>(
        std::move(canvasGroup), kWhat, [](CanvasGroup& o) { return o.Alpha(); },
        [](CanvasGroup& o, float value) { o.SetAlpha(value); });
}

StatePropertyPtr<bool> BlocksRaycastsAsProperty(Arg<Ref<CanvasGroup>> canvasGroup) {
    return Detail::View<bool>(
        std::move(canvasGroup), kWhat, [](CanvasGroup& o) { return o.BlocksRaycasts(); },
        [](CanvasGroup& o, bool value) { o.SetBlocksRaycasts(value); });
}

StatePropertyPtr<bool> IgnoreParentGroupsAsProperty(Arg<Ref<CanvasGroup>> canvasGroup) {
    return Detail::View<bool>(
        std::move(canvasGroup), kWhat, [](CanvasGroup& o) { return o.IgnoreParentGroups(); },
        [](CanvasGroup& o, bool value) { o.SetIgnoreParentGroups(value); });
}

} // namespace BehaviorTree::Engine::CanvasGroupExtensions
