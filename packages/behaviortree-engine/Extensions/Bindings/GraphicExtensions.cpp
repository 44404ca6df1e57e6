/*
 * Turns a UI graphic, given directly or through a property, into state properties and one action
 * node. The property builders pass the argument, a label and small lambdas to Detail::View where
 * there is a setter, or to Detail::Computed where there is a getter alone. The lambdas receive a
 * resolved Graphic&, so they hold no lookup or error handling of their own. SetNativeSizeAsNode
 * works differently: it takes a fixed Ref and tests it at build time.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/GraphicExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace BehaviorTree::Engine::GraphicExtensions {

using ::Engine::Color;
using ::Engine::Graphic;
using ::Engine::Material;
using ::Engine::Ref;

namespace {
constexpr const char* kWhat = "graphic";
}

StatePropertyPtr<Color> ColorAsProperty(GraphicArg graphic) {
    return Detail::View<Color>(
        std::move(graphic), kWhat, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); });
}

StatePropertyPtr<bool> RaycastTargetAsProperty(GraphicArg graphic) {
    return Detail::View<bool>(
        std::move(graphic), kWhat, [](Graphic& g) { return g.RaycastTarget(); },
        [](Graphic& g, bool target) { g.SetRaycastTarget(target); });
}

ReadOnlyPropertyPtr<std::shared_ptr<::Engine::Texture>> MainTextureAsProperty(GraphicArg graphic) {
    return Detail::Computed<std::shared_ptr<::Engine::Texture>>(std::move(graphic), kWhat,
                                                                [](Graphic& g) { return g.MainTexture(); });
}

ReadOnlyPropertyPtr<std::shared_ptr<Material>> MaterialAsProperty(GraphicArg graphic) {
    return Detail::View<std::shared_ptr<Material>>(
        std::move(graphic), kWhat, [](Graphic& g) { return g.GetMaterial(); },
        [](Graphic& g, std::shared_ptr<Material> material) { g.SetMaterial(std::move(material)); });
}

// The getter ignores its graphic because the default material comes from a static call. The target
// is still resolved first, so a missing graphic raises here too.
ReadOnlyPropertyPtr<std::shared_ptr<Material>> DefaultMaterialAsProperty(GraphicArg graphic) {
    return Detail::Computed<std::shared_ptr<Material>>(std::move(graphic), kWhat,
                                                       [](Graphic&) { return Graphic::DefaultMaterial(); });
}

ReadOnlyPropertyPtr<Ref<::Engine::Canvas>> CanvasAsProperty(GraphicArg graphic) {
    return Detail::Computed<Ref<::Engine::Canvas>>(std::move(graphic), kWhat, [](Graphic& g) { return g.GetCanvas(); });
}

// The result is wrapped in a Ref explicitly, so the property hands out a handle rather than what
// the getter returns.
ReadOnlyPropertyPtr<Ref<::Engine::CanvasRenderer>> CanvasRendererAsProperty(GraphicArg graphic) {
    return Detail::Computed<Ref<::Engine::CanvasRenderer>>(
        std::move(graphic), kWhat, [](Graphic& g) { return Ref<::Engine::CanvasRenderer>(g.GetCanvasRenderer()); });
}

ReadOnlyPropertyPtr<Ref<::Engine::RectTransform>> RectTransformAsProperty(GraphicArg graphic) {
    return Detail::Computed<Ref<::Engine::RectTransform>>(
        std::move(graphic), kWhat, [](Graphic& g) { return Ref<::Engine::RectTransform>(g.GetRectTransform()); });
}

ReadOnlyPropertyPtr<int> DepthAsProperty(GraphicArg graphic) {
    return Detail::Computed<int>(std::move(graphic), kWhat, [](Graphic& g) { return g.Depth(); });
}

NodePtr SetNativeSizeAsNode(Ref<Graphic> graphic) {
    // This must stay ahead of the move into the lambda, after which the parameter may be empty.
    graphic.Value(); // the one builder that checks its target while the tree is built
    // The Ref is followed again on each run, since the test above speaks for the moment of
    // building alone.
    return std::make_shared<ActionNode>([graphic = std::move(graphic)] { graphic->SetNativeSize(); });
}

} // namespace BehaviorTree::Engine::GraphicExtensions
