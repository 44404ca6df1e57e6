#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over a sprite renderer, fixed or held (read first at every access). The material
// views work on the shared materials: a read makes no copy, a write replaces what the
// renderer uses. Missing and destroyed renderers raise their errors at the access.
namespace BehaviorTree::Engine::SpriteRendererExtensions {

StatePropertyPtr<std::shared_ptr<::Engine::Sprite>>
SpriteAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<::Engine::Color> ColorAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<bool> FlipXAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<bool> FlipYAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<::Engine::Vector2> SizeAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<::Engine::SpriteTileMode> TileModeAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<int> SortingOrderAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<std::string> SortingLayerNameAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<std::shared_ptr<::Engine::Material>>
SharedMaterialAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);
StatePropertyPtr<std::vector<std::shared_ptr<::Engine::Material>>>
SharedMaterialsAsProperty(Arg<::Engine::Ref<::Engine::SpriteRenderer>> renderer);

} // namespace BehaviorTree::Engine::SpriteRendererExtensions
