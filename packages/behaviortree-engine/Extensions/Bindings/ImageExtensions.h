#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over a UI image, fixed or held; missing and destroyed targets as in
// GraphicExtensions. Values go to the image's own setters (the fill amount is clamped there).
namespace BehaviorTree::Engine::ImageExtensions {

using ImageArg = Arg<::Engine::Ref<::Engine::Image>>;

StatePropertyPtr<std::shared_ptr<::Engine::Sprite>> SpriteAsProperty(ImageArg image);
StatePropertyPtr<::Engine::Image::Type> TypeAsProperty(ImageArg image);
StatePropertyPtr<::Engine::Image::FillMethod> FillMethodAsProperty(ImageArg image);
StatePropertyPtr<float> FillAmountAsProperty(ImageArg image);
// The image's layout sizes at each read.
ReadOnlyPropertyPtr<float> MinWidthAsProperty(ImageArg image);
ReadOnlyPropertyPtr<float> MinHeightAsProperty(ImageArg image);
ReadOnlyPropertyPtr<float> PreferredWidthAsProperty(ImageArg image);
ReadOnlyPropertyPtr<float> PreferredHeightAsProperty(ImageArg image);

} // namespace BehaviorTree::Engine::ImageExtensions
