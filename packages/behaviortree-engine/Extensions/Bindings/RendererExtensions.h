#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// The renderer's own material, fixed or held: a read gives the material last assigned, or
// else this renderer's copy of its shared material (made by the renderer at the first
// read); a write assigns it. Missing and destroyed renderers raise their errors at the access.
namespace BehaviorTree::Engine::RendererExtensions {

StatePropertyPtr<std::shared_ptr<::Engine::Material>>
MaterialAsProperty(Arg<::Engine::Ref<::Engine::Renderer>> renderer);

} // namespace BehaviorTree::Engine::RendererExtensions
