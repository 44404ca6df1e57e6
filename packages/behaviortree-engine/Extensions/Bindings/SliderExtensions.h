#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over a slider, fixed or held. Writes go through the slider's setters: the value is
// clamped into the range (rounded for whole numbers) and listeners hear of a change only;
// a normalised value is clamped to 0..1 and mapped onto the range.
namespace BehaviorTree::Engine::SliderExtensions {

StatePropertyPtr<float> ValueAsProperty(Arg<::Engine::Ref<::Engine::Slider>> slider);
StatePropertyPtr<float> MinValueAsProperty(Arg<::Engine::Ref<::Engine::Slider>> slider);
StatePropertyPtr<float> MaxValueAsProperty(Arg<::Engine::Ref<::Engine::Slider>> slider);
StatePropertyPtr<bool> WholeNumbersAsProperty(Arg<::Engine::Ref<::Engine::Slider>> slider);
StatePropertyPtr<float> NormalizedValueAsProperty(Arg<::Engine::Ref<::Engine::Slider>> slider);
StatePropertyPtr<::Engine::Slider::Direction> DirectionAsProperty(Arg<::Engine::Ref<::Engine::Slider>> slider);

} // namespace BehaviorTree::Engine::SliderExtensions
