/*
 * Builds properties and texture-setting nodes over a material that is fixed or held in a property.
 * The two properties resolve the material at every get and set. The four SetTextureAsNode
 * overloads share Binding, which does the reads and leaves the final call to a small lambda, so
 * the order of reads and errors is the same for names, identifiers, plain textures and render
 * textures.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/MaterialExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace BehaviorTree::Engine::MaterialExtensions {

using ::Engine::Color;
using ::Engine::Material;
using ::Engine::RenderTexture;
using ::Engine::Texture;

namespace {

constexpr const char* kWhat = "material";

// Name, Value and Bind are deduced from the arguments, so one body serves string and int
// identifiers and both texture types. The lambda is not mutable, so its captures are const and are
// read rather than used up, which lets the node run again.
template <typename Name, typename Value, typename Bind>
NodePtr Binding(MaterialArg material, Arg<Name> nameID, Arg<Value> value, Bind bind) {
    return std::make_shared<ActionNode>(
        [material = std::move(material), nameID = std::move(nameID), value = std::move(value), bind = std::move(bind)] {
            // Pending fetches the material without rejecting a null one. The test waits for Use
            // below, so an unassigned name or texture property is reported before a missing
            // material.
            const std::shared_ptr<Material> target = Detail::Pending(material);
            const Name name = Detail::ReadBound(nameID, "shader property");
            Value texture = Detail::ReadBound(value, "texture");
            // Use turns the pointer into a reference and raises if it is null. The local `target`
            // keeps the material alive during the call, even if the held property changes
            // meanwhile.
            bind(Detail::Use(target, kWhat), name, std::move(texture));
        });
}

} // namespace

// The material is copied into both lambdas rather than moved, because getter and setter each need
// their own argument. Each access reads it afresh, so a get and a later set may reach different
// materials if the held property changed in between.
StatePropertyPtr<Color> ColorAsProperty(MaterialArg material) {
    return std::make_shared<AnonymousStateProperty<Color>>(
        [material] { return Detail::Use(Detail::ReadBound(material, kWhat), kWhat).GetColor(); },
        [material](Color colour) { Detail::Use(Detail::ReadBound(material, kWhat), kWhat).SetColor(colour); });
}

StatePropertyPtr<std::shared_ptr<Texture>> MainTextureAsProperty(MaterialArg material) {
    return std::make_shared<AnonymousStateProperty<std::shared_ptr<Texture>>>(
        [material] { return Detail::Use(Detail::ReadBound(material, kWhat), kWhat).MainTexture(); },
        [material](std::shared_ptr<Texture> texture) {
            Detail::Use(Detail::ReadBound(material, kWhat), kWhat).SetMainTexture(std::move(texture));
        });
}

NodePtr SetTextureAsNode(MaterialArg material, Arg<std::string> nameID, Arg<std::shared_ptr<Texture>> value) {
    return Binding(std::move(material), std::move(nameID), std::move(value),
                   [](Material& m, const std::string& name, std::shared_ptr<Texture> texture) {
                       // The view points into the string that Binding keeps as a local for the
                       // length of this call.
                       m.SetTexture(std::string_view(name), std::move(texture));
                   });
}

NodePtr SetTextureAsNode(MaterialArg material, Arg<int> nameID, Arg<std::shared_ptr<Texture>> value) {
    return Binding(std::move(material), std::move(nameID), std::move(value),
                   [](Material& m, int id, std::shared_ptr<Texture> texture) { m.SetTexture(id, std::move(texture)); });
}

NodePtr SetTextureAsNode(MaterialArg material, Arg<std::string> nameID, Arg<std::shared_ptr<RenderTexture>> value,
                         ::Engine::RenderTextureSubElement element) {
    // The surface is captured by value when the node is built, while the material, name and
    // texture are read on each run.
    return Binding(std::move(material), std::move(nameID), std::move(value),
                   [element](Material& m, const std::string& name, std::shared_ptr<RenderTexture> texture) {
                       m.SetTexture(std::string_view(name), std::move(texture), element);
                   });
}

NodePtr SetTextureAsNode(MaterialArg material, Arg<int> nameID, Arg<std::shared_ptr<RenderTexture>> value,
                         ::Engine::RenderTextureSubElement element) {
    return Binding(std::move(material), std::move(nameID), std::move(value),
                   [element](Material& m, int id, std::shared_ptr<RenderTexture> texture) {
                       m.SetTexture(id, std::move(texture), element);
                   });
}

} // namespace BehaviorTree::Engine::MaterialExtensions
