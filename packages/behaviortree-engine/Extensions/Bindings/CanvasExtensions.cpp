/*
 * Exposes canvas settings as two-way properties by giving Detail::View a target, a label, a getter
 * and a setter. The accessor lambdas capture nothing, so the canvas argument, moved into the view,
 * is the only thing that ties a property to its target. No builder checks or adjusts a value; what
 * is written goes straight to the matching canvas setter. A new setting needs the same four parts,
 * with the template argument matching the getter's result and the setter's parameter.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/CanvasExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::CanvasExtensions {

using ::Engine::Canvas;
using ::Engine::Ref;

namespace {
// Shared by all the builders below. It points to a string literal, so the pointer stays valid for
// as long as a view may keep it.
constexpr const char* kWhat = "canvas";
}

StatePropertyPtr<bool> PixelPerfectAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<bool>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.PixelPerfect(); },
        [](Canvas& o, bool value) { o.SetPixelPerfect(value); });
}

// The leading :: is needed: inside BehaviorTree::Engine, a plain Engine:: would name that inner
// namespace instead of the engine's own.
StatePropertyPtr<::Engine::RenderMode> RenderModeAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<::Engine::RenderMode>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.RenderMode(); },
        [](Canvas& o, ::Engine::RenderMode value) { o.SetRenderMode(value); });
}

StatePropertyPtr<float> PlaneDistanceAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<float>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.PlaneDistance(); },
        [](Canvas& o, float value) { o.SetPlaneDistance(value); });
}

// No range check happens here, so a zero or negative factor reaches SetScaleFactor as it is.
StatePropertyPtr<float> ScaleFactorAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<float>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.ScaleFactor(); },
        [](Canvas& o, float value) { o.SetScaleFactor(value); });
}

StatePropertyPtr<int> TargetDisplayAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<int>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.TargetDisplay(); },
        [](Canvas& o, int value) { o.SetTargetDisplay(value); });
}

// The value is itself a Ref, taken by copy and moved on to the canvas. An empty Ref is passed
// along without a test at this level.
StatePropertyPtr<::Engine::Ref<::Engine::Camera>> WorldCameraAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<::Engine::Ref<::Engine::Camera>>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.WorldCamera(); },
        [](Canvas& o, ::Engine::Ref<::Engine::Camera> value) { o.SetWorldCamera(std::move(value)); });
}

// Works on a different accessor pair from PixelPerfectAsProperty; writing through one view does
// not call the other's setter.
StatePropertyPtr<bool> OverridePixelPerfectAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<bool>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.OverridePixelPerfect(); },
        [](Canvas& o, bool value) { o.SetOverridePixelPerfect(value); });
}

// The setter takes the text by value so that it can be moved into the canvas call instead of
// copied again.
StatePropertyPtr<std::string> SortingLayerNameAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<std::string>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.SortingLayerName(); },
        [](Canvas& o, std::string value) { o.SetSortingLayerName(std::move(value)); });
}

// Carries the integer id as it is; there is no lookup here between ids and the names used by
// SortingLayerNameAsProperty.
StatePropertyPtr<int> SortingLayerIDAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<int>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.SortingLayerID(); },
        [](Canvas& o, int value) { o.SetSortingLayerID(value); });
}

StatePropertyPtr<bool> OverrideSortingAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<bool>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.OverrideSorting(); },
        [](Canvas& o, bool value) { o.SetOverrideSorting(value); });
}

StatePropertyPtr<int> SortingOrderAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<int>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.SortingOrder(); },
        [](Canvas& o, int value) { o.SetSortingOrder(value); });
}

// A write hands over the complete value and merges nothing with the current one, so a caller who
// wants to keep the present channels must read them first and include them.
StatePropertyPtr<::Engine::AdditionalCanvasShaderChannels>
AdditionalCanvasShaderChannelsAsProperty(Arg<Ref<Canvas>> canvas) {
    return Detail::View<::Engine::AdditionalCanvasShaderChannels>(
        std::move(canvas), kWhat, [](Canvas& o) { return o.AdditionalShaderChannels(); },
        [](Canvas& o, ::Engine::AdditionalCanvasShaderChannels value) { o.SetAdditionalShaderChannels(value); });
}

} // namespace BehaviorTree::Engine::CanvasExtensions
