/*
 * Exposes the settings of a scroll view as properties that forward to its getters and setters.
 * Factories pass the target, a shared label and two lambdas to Detail::View, so the target is
 * handled alike in all of them. Values go through without clamping or conversion, and this code
 * keeps no copy of them.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/ScrollRectExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::ScrollRectExtensions {

using ::Engine::Ref;
using ::Engine::ScrollRect;

namespace {
constexpr const char* kWhat = "scroll view";
}

StatePropertyPtr<bool> InertiaAsProperty(Arg<Ref<ScrollRect>> scrollRect) {
    return Detail::View<bool>(
        std::move(scrollRect), kWhat, [](ScrollRect& o) { return o.Inertia(); },
        [](ScrollRect& o, bool value) { o.SetInertia(value); });
}

// The number reaches the setter as given; any limit on it has to come from the scroll view or the
// caller.
StatePropertyPtr<float> ElasticityAsProperty(Arg<Ref<ScrollRect>> scrollRect) {
    return Detail::View<float>(
        std::move(scrollRect), kWhat, [](ScrollRect& o) { return o.Elasticity(); },
        [](ScrollRect& o, float value) { o.SetElasticity(value); });
}

StatePropertyPtr<float> DecelerationRateAsProperty(Arg<Ref<ScrollRect>> scrollRect) {
    return Detail::View<float>(
        std::move(scrollRect), kWhat, [](ScrollRect& o) { return o.DecelerationRate(); },
        [](ScrollRect& o, float value) { o.SetDecelerationRate(value); });
}

StatePropertyPtr<float> ScrollSensitivityAsProperty(Arg<Ref<ScrollRect>> scrollRect) {
    return Detail::View<float>(
        std::move(scrollRect), kWhat, [](ScrollRect& o) { return o.ScrollSensitivity(); },
        [](ScrollRect& o, float value) { o.SetScrollSensitivity(value); });
}

// The value is itself a reference: a write makes the scroll view use another rectangle and does
// not alter the old one. To change the rectangle's own settings, use the views over rectangle
// transforms.
StatePropertyPtr<::Engine::Ref<::Engine::RectTransform>> ViewportAsProperty(Arg<Ref<ScrollRect>> scrollRect) {
    return Detail::View<::Engine::Ref<::Engine::RectTransform>>(
        std::move(scrollRect), kWhat, [](ScrollRect& o) { return o.Viewport(); },
        [](ScrollRect& o, ::Engine::Ref<::Engine::RectTransform> value) { o.SetViewport(std::move(value)); });
}

// A second name for the same view. It forwards instead of repeating the lambdas, so the two cannot
// drift apart.
StatePropertyPtr<bool> Inertia(Arg<Ref<ScrollRect>> scrollRect) { return InertiaAsProperty(std::move(scrollRect)); }

// The enum is written as ScrollRect::MovementType throughout because the bare name is this
// function's in the namespace.
StatePropertyPtr<ScrollRect::MovementType> MovementType(Arg<Ref<ScrollRect>> scrollRect) {
    return Detail::View<ScrollRect::MovementType>(
        std::move(scrollRect), kWhat, [](ScrollRect& s) { return s.GetMovementType(); },
        [](ScrollRect& s, ScrollRect::MovementType type) { s.SetMovementType(type); });
}

} // namespace BehaviorTree::Engine::ScrollRectExtensions
