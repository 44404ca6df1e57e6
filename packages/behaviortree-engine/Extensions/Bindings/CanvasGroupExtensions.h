#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over a canvas group, fixed or held; values go to the group as written (alpha is not
// clamped); missing and destroyed targets as in RectTransformExtensions.
namespace BehaviorTree::Engine::CanvasGroupExtensions {

StatePropertyPtr<bool> InteractableAsProperty(Arg<::Engine::Ref<::Engine::CanvasGroup>> canvasGroup);
StatePropertyPtr<float> AlphaAsProperty(Arg<::Engine::Ref<::Engine::CanvasGroup>> canvasGroup);
StatePropertyPtr<bool> BlocksRaycastsAsProperty(Arg<::Engine::Ref<::Engine::CanvasGroup>> canvasGroup);
StatePropertyPtr<bool> IgnoreParentGroupsAsProperty(Arg<::Engine::Ref<::Engine::CanvasGroup>> canvasGroup);

} // namespace BehaviorTree::Engine::CanvasGroupExtensions
