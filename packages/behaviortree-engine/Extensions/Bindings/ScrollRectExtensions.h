#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over the settings of a scroll view, fixed or held; missing and destroyed targets as
// in RectTransformExtensions.
namespace BehaviorTree::Engine::ScrollRectExtensions {

StatePropertyPtr<bool> InertiaAsProperty(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);
StatePropertyPtr<float> ElasticityAsProperty(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);
StatePropertyPtr<float> DecelerationRateAsProperty(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);
StatePropertyPtr<float> ScrollSensitivityAsProperty(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);
StatePropertyPtr<::Engine::Ref<::Engine::RectTransform>>
ViewportAsProperty(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);

// The bare-named views of the same settings: the inertia flag and the movement type.
StatePropertyPtr<bool> Inertia(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);
StatePropertyPtr<::Engine::ScrollRect::MovementType> MovementType(Arg<::Engine::Ref<::Engine::ScrollRect>> scrollRect);

} // namespace BehaviorTree::Engine::ScrollRectExtensions
