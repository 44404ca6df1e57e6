/*
 * Exposes a renderer's material as a property by forwarding reads and writes through the shared
 * view helper.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/RendererExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::RendererExtensions {

using ::Engine::Ref;
using ::Engine::Renderer;

namespace {
constexpr const char* kWhat = "renderer";
}

StatePropertyPtr<std::shared_ptr<::Engine::Material>> MaterialAsProperty(Arg<Ref<Renderer>> renderer) {
    // Reads go through GetMaterial, so even a read can make the renderer create its copy. The
    // setter passes on the shared pointer, not a clone, so edits to that material reach its other
    // holders.
    return Detail::View<std::shared_ptr<::Engine::Material>>(
        std::move(renderer), kWhat, [](Renderer& o) { return o.GetMaterial(); },
        [](Renderer& o, std::shared_ptr<::Engine::Material> value) { o.SetMaterial(std::move(value)); });
}

} // namespace BehaviorTree::Engine::RendererExtensions
