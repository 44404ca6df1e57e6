#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over a material, fixed or held. A missing material raises MissingObjectError at
// the access; in SetTextureAsNode only after the name and the texture have been read.
namespace BehaviorTree::Engine::MaterialExtensions {

using MaterialArg = Arg<std::shared_ptr<::Engine::Material>>;

// The material's main colour and main texture.
StatePropertyPtr<::Engine::Color> ColorAsProperty(MaterialArg material);
StatePropertyPtr<std::shared_ptr<::Engine::Texture>> MainTextureAsProperty(MaterialArg material);

// Binds the texture to the shader property, by name or by identifier, once per run (the
// material, then the name, then the texture read); Success. Name and texture go to the
// material unchanged.
NodePtr SetTextureAsNode(MaterialArg material, Arg<std::string> nameID, Arg<std::shared_ptr<::Engine::Texture>> value);
NodePtr SetTextureAsNode(MaterialArg material, Arg<int> nameID, Arg<std::shared_ptr<::Engine::Texture>> value);
// The same with one surface of a render texture; the surface is fixed.
NodePtr SetTextureAsNode(MaterialArg material, Arg<std::string> nameID,
                         Arg<std::shared_ptr<::Engine::RenderTexture>> value,
                         ::Engine::RenderTextureSubElement element);
NodePtr SetTextureAsNode(MaterialArg material, Arg<int> nameID, Arg<std::shared_ptr<::Engine::RenderTexture>> value,
                         ::Engine::RenderTextureSubElement element);

} // namespace BehaviorTree::Engine::MaterialExtensions
